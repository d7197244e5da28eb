/*
 * Grows the issues table by re-inserting copies of its lowest-numbered rows until it holds the
 * requested count.
 */
#include "support/request_seeding.h"

#include "core/db/session.h"

#include <QString>
#include <QtGlobal>

bool SeedRequests(int count) {
    const QString columns = QStringLiteral(
        "rgst_dttm, rgster, appcode, req_type, rgst_conts, custname, rgst_status, priority, priority_reason, "
        "worker, workyn, work_conts, work_status, agree_st, plandate, enddate, reply_dttm, bizseq, last_edit_dttm, "
        "rate_pt, rate_pt_memo, helper, work_rate_pt, work_rate_pt_memo, bug_type, bug_conts, work_level, "
        "filename1, filename2, filename3, testver_type, testver_dttm, leadermemo");
    // Each round at most doubles the table, so a few statements reach any size.
    for (int have = SqlCount("issues", QString()); have > 0 && have < count; have = SqlCount("issues", QString())) {
        // idx is left out of the column list, so copies do not carry the originals' numbers; 10
        // rows and a count of 25 take one round of 10, then one of 5.
        if (SqlExecute(QStringLiteral("INSERT INTO issues (%1) SELECT %1 FROM issues ORDER BY idx LIMIT %2")
                           .arg(columns)
                           .arg(qMin(have, count - have))) <= 0)
            return false;
    }
    // An empty table never grows and a larger one is never trimmed, so either fails here unless it
    // already matches.
    return SqlCount("issues", QString()) == count;
}
