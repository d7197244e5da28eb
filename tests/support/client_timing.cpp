#include "support/client_timing.h"

#include "support/test_database.h"

#include <QElapsedTimer>
#include <QProcess>

double MariadbBatchSeconds(const QString& sql, bool compress) {
    QProcess client;
    client.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    client.start(
        QStringLiteral("mariadb"),
        {QStringLiteral("--no-defaults"), QStringLiteral("--batch"), QStringLiteral("-h") + TestDatabase::kHost,
         QStringLiteral("-u") + TestDatabase::kUser, QStringLiteral("-p") + TestDatabase::kPassword,
         QStringLiteral("--default-character-set=") + TestDatabase::kCharSet,
         compress ? QStringLiteral("--compress") : QStringLiteral("--skip-compress"), TestDatabase::kName,
         QStringLiteral("-e"), sql});
    client.waitForFinished(-1);
    return double(timer.nsecsElapsed()) / 1e9;
}
