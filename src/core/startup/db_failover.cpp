/*
 * Refreshes the server address list and settings, then adopts the named database host as
 * gDBServer; an empty answer leaves gDBServer unchanged.
 */
#include "core/startup/db_failover.h"

#include "core/startup/server_address_util.h"
#include "core/startup/server_globals.h"

QString DBServerNamedNow() {
    FetchServerAddresses(QString());
    LoadServerSettings();
    const QString host = GetServerHost(QStringLiteral("사내메신저DB서버"));
    if (!host.isEmpty()) gDBServer = host;
    return host;
}
