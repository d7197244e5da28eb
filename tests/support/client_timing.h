#pragma once
#include <QString>

// Seconds the mariadb command-line client takes to run `sql` on the test schema over
// TCP and write the result in batch form to /dev/null: the yardstick of the read
// benchmarks. `compress` asks for protocol compression like the program's connection.
double MariadbBatchSeconds(const QString& sql, bool compress);
