/*
 * Drives the local stack's MariaDB from tests by spawning processes. The mariadb client runs as
 * root over the stack's Unix socket for reloads and raw statements, and bash sources the stack
 * script to stop and start the server. The schema name is read from REQORA_TEST_DB once at
 * start-up and defaults to nv_inhouse. OpenSession is the only call that goes through the
 * program's own DBInit, using the program's account and the euckr character set.
 */
#include "support/test_database.h"

#include "core/db/session.h"

#include <QFile>
#include <QProcess>

namespace TestDatabase {
const QString kName = qEnvironmentVariable("REQORA_TEST_DB", QStringLiteral("nv_inhouse"));
}

namespace {

QString socketPath() { return QStringLiteral(REQORA_STACK_DIR "/mysql/mysqld.sock"); }

bool runClient(const QByteArray& input, const QString& database = TestDatabase::kName) {
    QProcess client;
    QStringList arguments = {QStringLiteral("--no-defaults"), QStringLiteral("-S"), socketPath(),
                             QStringLiteral("-uroot"), QStringLiteral("--default-character-set=utf8mb4")};
    // An empty database name connects without a default schema, which Reload needs in order to
    // create the schema before it exists.
    if (!database.isEmpty()) arguments << database;
    client.start(QStringLiteral("mariadb"), arguments);
    if (!client.waitForStarted(10000)) return false;
    client.write(input);
    client.closeWriteChannel();
    // A client still running after 60 seconds counts as failure, and its stderr is not logged in
    // that case.
    if (!client.waitForFinished(60000)) return false;
    // Stderr is logged on a non-zero exit code; the result additionally requires a normal exit.
    if (client.exitCode() != 0) qWarning("mariadb: %s", client.readAllStandardError().constData());
    return client.exitStatus() == QProcess::NormalExit && client.exitCode() == 0;
}

// Runs one function of the stack script, as ./dev would.
bool runStack(const QString& function) {
    QProcess shell;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ROOT"), QStringLiteral(REQORA_SOURCE_DIR));
    env.insert(QStringLiteral("STACK_ROOT"), QStringLiteral(REQORA_STACK_DIR));
    shell.setProcessEnvironment(env);
    // The && runs the function only if sourcing the stack script succeeded.
    shell.start(QStringLiteral("bash"),
                {QStringLiteral("-c"), QStringLiteral("source \"$ROOT/stack/stack.sh\" && ") + function});
    if (!shell.waitForFinished(60000)) return false;
    if (shell.exitCode() != 0) qWarning("stack: %s", shell.readAllStandardError().constData());
    return shell.exitStatus() == QProcess::NormalExit && shell.exitCode() == 0;
}

QByteArray fixture(const char* name) {
    QFile f(QStringLiteral(REQORA_SOURCE_DIR "/tests/fixtures/") + QLatin1String(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

namespace TestDatabase {

bool Reload() {
    const QByteArray name = kName.toUtf8();
    // The first client call runs without a default database: it creates the schema with euckr and
    // grants the program's account rights on it. The fixtures then load into that schema. An
    // unreadable fixture becomes an empty block rather than an error.
    return runClient("CREATE DATABASE IF NOT EXISTS " + name +
                         " DEFAULT CHARACTER SET euckr;\n"
                         "GRANT ALL ON " +
                         name + ".* TO 'nv_inhouse'@'%';\n",
                     QString()) &&
           runClient(fixture("schema.sql") + "\n" + fixture("seed.sql"));
}

bool RootExec(const QString& sql) { return runClient(sql.toUtf8()); }

// Succeeds only when stop_service succeeds and the negated own_pid check then succeeds too.
bool StopServer() { return runStack(QStringLiteral("stop_service mariadb && ! own_pid mariadb")); }

bool StartServer() { return runStack(QStringLiteral("db_up")); }

// KILL goes through a fresh root client rather than the session, so the killed thread can be the
// session's own.
bool KillThread(qint32 threadId) { return RootExec(QStringLiteral("KILL %1;").arg(threadId)); }

bool OpenSession(qint16 logLevel) { return DBInit(kHost, kUser, kPassword, kName, QString(), logLevel, kCharSet); }

}  // namespace TestDatabase
