#pragma once
#include <QByteArray>
#include <QList>
#include <QString>

// The yardsticks of the benchmarks: seconds one mariadb command-line client process takes
// on the test schema over TCP, writing its results in batch form to /dev/null (start,
// connection and all). `compress` asks for protocol compression like the program's
// connection.

// Runs `sql`.
double MariadbBatchSeconds(const QString& sql, bool compress);
// Runs `statements` back to back.
double MariadbScriptSeconds(const QList<QByteArray>& statements, bool compress);
