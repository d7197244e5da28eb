/*
 * Holds the logged-in user's identity in globals, which CheckLogin fills from the current row.
 */
#include "core/startup/identity.h"

QString gUserId;
QString gUserName;
qint16 gUserGroup = 0;
qint16 gUserDept = 0;
bool gUserLevelZero = false;

bool CheckLogin(const ClientRecordset& row) {
    gUserId = row.Value(QStringLiteral("id"));
    gUserName = row.Value(QStringLiteral("name"));
    gUserGroup = qint16(row.Value(QStringLiteral("groupcode")).toInt());
    gUserDept = qint16(row.Value(QStringLiteral("deptcode")).toInt());
    // Only a level that reads as 0 sets the flag; a missing or non-numeric level also converts to
    // 0 through toInt, so it counts as level zero too.
    gUserLevelZero = row.Value(QStringLiteral("level")).toInt() == 0;
    return true;
}
