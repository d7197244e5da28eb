/*
 * Looks up this computer's MAC address on the database server with the program's own account, and
 * returns the first column of the first row the allowed-PC query gives, or empty text.
 */
#include "core/startup/allowed_pc.h"

#include "core/db/db_error.h"
#include "core/db/mysql_connection.h"
#include "core/platform/mac_address.h"
#include "core/platform/user_prompts.h"
#include "core/startup/db_account.h"
#include "core/startup/login_rules.h"
#include "core/startup/server_globals.h"

QString GetAllowMyPC() {
    try {
        const QString mac = GetMyMacAddress();
        cMySQL db;
        // A refused connection returns empty text silently; only a DbError thrown inside the block
        // is shown to the user.
        if (!db.real_connect(GetDBServerAddress(), kDBAccount, kDBPassword, kDBAccount, 3306, QString(), 0, false))
            return QString();
        auto rs = db.query(AllowedPcQuery(mac));
        // A null result and a result with no rows both read as not allowed.
        return rs && !rs->Eof() ? rs->Value(0) : QString();
    } catch (const DbError& e) {
        ShowError(e.number, e.description, QStringLiteral("GetAllowMyPC"), QStringLiteral("modNorvaDBConsts"));
        return QString();
    }
}
