/*
 * Opens the session on gDBServer with the program's account after registering DBServerNamedNow for
 * failover, then loads the issue codes and the part list. DBCloseAndEnd closes the session and
 * ends the program.
 */
#include "core/startup/db_connect.h"

#include "core/db/reference_lists.h"
#include "core/db/session.h"
#include "core/platform/os_type_code.h"
#include "core/platform/user_prompts.h"
#include "core/startup/db_account.h"
#include "core/startup/db_failover.h"
#include "core/startup/server_globals.h"

bool DBConnect() {
    SetDBFailover(DBServerNamedNow);
    if (!DBInit(gDBServer, kDBAccount, kDBPassword, kDBAccount, QString(), 0, kDBCharSet)) return false;
    const int os = GetOSTypeCode();
    // Only OS type codes 1 to 79 switch SetDoMemFree on; any other code leaves it untouched.
    if (os >= 1 && os < 80) SetDoMemFree(true);
    // Because && stops early, the part list is not read when loading the issue codes fails.
    return LoadIssueCodes() && LoadPartList();
}

void DBCloseAndEnd() {
    DBClose();
    prompts().endProgram(0);
}
