#pragma once
#include <QByteArray>
#include <QList>

// The statements the program's account sends to the stack's server while a capture runs,
// read back from the server's general query log: every connection's, in the order the
// server received them, byte for byte as they came over the wire. The benchmarks replay
// them through the command-line client as the floor of what they time.
namespace StatementCapture {
// Empties the log and turns it on; false when the server refused.
bool Start();
// Turns the log off again and hands back what it caught; empty on failure.
QList<QByteArray> Stop();
}  // namespace StatementCapture

// Seconds one `mariadb --batch` process takes to run `statements` back to back on the
// test schema over TCP, its output going to /dev/null: start, connection and all.
// `compress` asks for protocol compression like the program's connection.
double MariadbScriptSeconds(const QList<QByteArray>& statements, bool compress);
