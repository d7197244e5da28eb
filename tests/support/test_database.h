#pragma once
#include <QString>

// The local stack's database as the tests use it: the account of the program, the schema
// and seed reloaded on demand, and a raw side connection for killing threads.
namespace TestDatabase {
inline const QString kHost = QStringLiteral("127.0.0.1");
inline const QString kUser = QStringLiteral("nv_inhouse");
inline const QString kPassword = QStringLiteral("pvtx4831");
// The schema the tests use: nv_inhouse, or REQORA_TEST_DB (a name beginning "nv_inhouse")
// so that two engineers can run database tests side by side on one server.
extern const QString kName;
inline const QString kCharSet = QStringLiteral("euckr");

// Loads schema.sql and seed.sql again (as root through the stack's socket).
bool Reload();
// Runs statements as root through the stack's socket; false on any error.
bool RootExec(const QString& sql);
// Kills a server thread from a connection of its own.
bool KillThread(qint32 threadId);
// Stops and starts the stack's MariaDB itself (its data stays), for tests of a server
// that went away; true when the server is then down, respectively answering again.
bool StopServer();
bool StartServer();
// Opens the session (DBInit) on the stack with the program's account; false on failure.
bool OpenSession(qint16 logLevel = 0);
}  // namespace TestDatabase
