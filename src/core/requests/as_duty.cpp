/*
 * Builds the SQL for picking the A/S duty developer and for finding a user's overdue planned
 * requests. The top name from the duty query is passed to ASDutyWorkerFrom.
 */
#include "core/requests/as_duty.h"

#include "core/db/session.h"

QString ASDutyQuery(const QDate& today) {
    // dayOfWeek runs from Monday 1 to Sunday 7, so a Wednesday steps back 4 days, a Sunday 1 day
    // and a Saturday 7 days.
    const QDate saturday = today.addDays(-(today.dayOfWeek() % 7) - 1);  // the Saturday before this week
    return QStringLiteral("SELECT worker, COUNT(*) FROM issues") + QStringLiteral(" WHERE rgst_dttm BETWEEN '") +
           SqlDay(saturday.addDays(-20)) + QStringLiteral(" 00:00:00' AND '") + SqlDay(saturday) +
           QStringLiteral(" 23:59:59'") + QStringLiteral(" AND req_type = 1") + QStringLiteral(" AND worker IN ('") +
           kASDutyFirst + QStringLiteral("','") + kASDutySecond + QStringLiteral("')") +
           QStringLiteral(" GROUP BY worker") + QStringLiteral(" ORDER BY 2 DESC") + QStringLiteral(" LIMIT 0,1");
}

// An empty name, which comes from a query with no rows, yields kASDutyFirst.
QString ASDutyWorkerFrom(const QString& topWorker) { return topWorker == kASDutyFirst ? kASDutySecond : kASDutyFirst; }

QString OverdueCondition(const QString& userName, const QDate& today) {
    return QStringLiteral(" worker='") + SqlEscape(userName) + QStringLiteral("'") +
           QStringLiteral(" and work_status=1") + QStringLiteral(" and plandate <> '' and plandate < '") +
           SqlDay(today) + QStringLiteral("'");
}
