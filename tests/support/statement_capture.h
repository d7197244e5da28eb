#pragma once
#include <QByteArray>
#include <QList>

// The statements the program's account sends to the stack's server while a capture runs,
// read back from the server's general query log: every connection's, in the order the
// server received them, byte for byte as they came over the wire. The benchmarks replay
// them through the command-line client (MariadbScriptSeconds) as the floor of what they
// time.
namespace StatementCapture {
// Empties the log and turns it on; false when the server refused.
bool Start();
// Turns the log off again and hands back what it caught; empty on failure.
QList<QByteArray> Stop();
}  // namespace StatementCapture
