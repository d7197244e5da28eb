/*
 * Times one mariadb command-line client run per call, from process start to exit, so start-up and
 * connecting are included. A single statement goes to the client with -e. A statement list is
 * joined into one semicolon-terminated script and fed on standard input.
 */
#include "support/client_timing.h"

#include "support/test_database.h"

#include <QElapsedTimer>
#include <QProcess>

namespace {

double runClient(bool compress, const QStringList& extraArgs, const QByteArray& script) {
    QProcess client;
    client.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    client.start(
        QStringLiteral("mariadb"),
        QStringList{QStringLiteral("--no-defaults"), QStringLiteral("--batch"),
                    QStringLiteral("-h") + TestDatabase::kHost, QStringLiteral("-u") + TestDatabase::kUser,
                    QStringLiteral("-p") + TestDatabase::kPassword,
                    QStringLiteral("--default-character-set=") + TestDatabase::kCharSet,
                    compress ? QStringLiteral("--compress") : QStringLiteral("--skip-compress"), TestDatabase::kName} +
            extraArgs);
    client.write(script);
    client.closeWriteChannel();
    // Waits with no timeout. A failed run is only warned about, and its time is still returned.
    client.waitForFinished(-1);
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    // A statement the client refused would leave the rest unrun and the floor too low.
    if (client.exitCode() != 0) qWarning("mariadb: %s", client.readAllStandardError().constData());
    return seconds;
}

}  // namespace

double MariadbBatchSeconds(const QString& sql, bool compress) {
    return runClient(compress, {QStringLiteral("-e"), sql}, QByteArray());
}

double MariadbScriptSeconds(const QList<QByteArray>& statements, bool compress) {
    QByteArray script;
    for (const QByteArray& statement : statements) script += statement + ";\n";
    return runClient(compress, {}, script);
}
