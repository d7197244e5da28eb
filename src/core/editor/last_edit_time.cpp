/*
 * Builds the SQL fragments of the last-edit lock and blanks the zero date of a time that was never
 * set.
 */
#include "core/editor/last_edit_time.h"

#include "core/db/session.h"

QString MoveLastEditTime() {
    // For example, a stored 10:00:05 while now() is 10:00:05 becomes 10:00:06, and a stored time
    // behind now() becomes now().
    return QStringLiteral(",last_edit_dttm=IF(last_edit_dttm >= now(), last_edit_dttm + INTERVAL 1 SECOND, now())");
}

QString GuardedByLastEdit(const QString& statement, const QString& token) {
    // Appended as " and …", so the statement must already end in a where clause.
    return statement + QStringLiteral(" and last_edit_dttm = '") + SqlEscape(token) + QLatin1Char('\'');
}

QString LastEditTokenQuery(qint32 idx) {
    return QStringLiteral("SELECT last_edit_dttm FROM issues WHERE idx = ") + QString::number(idx);
}

QString ShownDateTime(const QString& stored) {
    return stored == QStringLiteral("0000-00-00 00:00:00") ? QString() : stored;
}
