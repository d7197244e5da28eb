#pragma once
#include "core/db/client_recordset.h"

#include <QString>

// Who is logged in; set once by the login and read by every window.
extern QString gUserId;
extern QString gUserName;
extern qint16 gUserGroup;    // 1 = development team
extern qint16 gUserDept;     // 1 consulting, 2 development, 3 sales
extern bool gUserLevelZero;  // team leaders

// Stores the identity of the user row the result set stands on.
bool CheckLogin(const ClientRecordset& row);
