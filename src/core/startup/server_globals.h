#pragma once
#include <QString>

// The deployment's own server addresses, built in at compile time; the address list of the
// server-address checker may replace them at start-up.
inline const QString kDefaultUpdateServer = QStringLiteral(REQORA_UPDATE_SERVER);
inline const QString kDefaultDBServer = QStringLiteral(REQORA_DB_HOST);
inline const QString kDefaultFTPServer = QStringLiteral(REQORA_FTP_HOST);

// The addresses in force for this run.
extern QString gUpdateServer;  // host (and port) of the update server; "http://" may be left out
extern QString gDBServer;
extern QString gFTPServer;
QString GetDBServerAddress();
