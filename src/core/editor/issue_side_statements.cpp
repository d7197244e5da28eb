/*
 * Builds the SQL of the editor's side commands and the schedule's display text. The two updates
 * end their assignments with MoveLastEditTime and carry no last-edit guard.
 */
#include "core/editor/issue_side_statements.h"

#include "core/db/session.h"
#include "core/editor/last_edit_time.h"

QString WorkScheduleQuery(const QString& developer) {
    // Counts the developer's requests whose work_status is 1, one row per plandate, earliest date
    // first.
    return QStringLiteral("SELECT plandate, count(*) cnt") + QStringLiteral(" FROM issues") +
           QStringLiteral(" where worker='") + SqlEscape(developer) + QStringLiteral("'") +
           QStringLiteral(" and work_status=1") + QStringLiteral(" group by plandate") +
           QStringLiteral(" order by plandate");
}

QString WorkScheduleText(const QList<ScheduleDay>& days) {
    QString text;
    // A day with count "3" gives its plandate, " ... 3 건" and CR LF; no days give an empty text.
    for (const ScheduleDay& day : days)
        text += day.plandate + QStringLiteral(" ... ") + day.count + QStringLiteral(" 건") + QStringLiteral("\r\n");
    return text;
}

QString TestVersionStatement(qint32 idx, int testType) {
    // testver_dttm takes the server's now(), not the client's clock.
    return QStringLiteral("update issues set") + QStringLiteral(" testver_type = ") + QString::number(testType) +
           QStringLiteral(" , testver_dttm = now()") + MoveLastEditTime() + QStringLiteral(" where idx = ") +
           QString::number(idx);
}

QString LeaderMemoStatement(qint32 idx, const QString& memo) {
    return QStringLiteral("update issues set") + QStringLiteral(" leadermemo='") + SqlEscape(memo) +
           QStringLiteral("'") + MoveLastEditTime() + QStringLiteral(" where idx = ") + QString::number(idx);
}
