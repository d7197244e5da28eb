#include "support/statement_capture.h"

#include "support/test_database.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <optional>

namespace {

// Runs `sql` as root through the stack's socket; the rows in batch form, or none on failure.
std::optional<QByteArray> rootQuery(const QByteArray& sql) {
    QProcess client;
    client.start(
        QStringLiteral("mariadb"),
        {QStringLiteral("--no-defaults"), QStringLiteral("-S"), QStringLiteral(REQORA_STACK_DIR "/mysql/mysqld.sock"),
         QStringLiteral("-uroot"), QStringLiteral("--batch"), QStringLiteral("--skip-column-names")});
    if (!client.waitForStarted(10000)) return std::nullopt;
    client.write(sql);
    client.closeWriteChannel();
    if (!client.waitForFinished(60000) || client.exitStatus() != QProcess::NormalExit || client.exitCode() != 0) {
        qWarning("mariadb: %s", client.readAllStandardError().constData());
        return std::nullopt;
    }
    return client.readAllStandardOutput();
}

}  // namespace

namespace StatementCapture {

namespace {
const QString kLogFile = QStringLiteral(REQORA_STACK_DIR "/mysql/statements.log");
}

bool Start() {
    QFile::remove(kLogFile);
    return rootQuery("SET GLOBAL general_log = OFF; SET GLOBAL log_output = 'FILE'; SET GLOBAL general_log_file = '" +
                     kLogFile.toUtf8() + "'; SET GLOBAL general_log = ON;")
        .has_value();
}

// The file log keeps each statement byte for byte as it arrived (the table log would turn
// it into its own character set and spoil the Korean text): a line is "[time] id command
// <tab> argument", and a statement that spans lines goes on without a prefix.
QList<QByteArray> Stop() {
    QList<QByteArray> statements;
    if (!rootQuery("SET GLOBAL general_log = OFF;")) return statements;
    QFile file(kLogFile);
    if (!file.open(QIODevice::ReadOnly)) return statements;
    static const QRegularExpression entry(QStringLiteral("^(?:\\d{6}\\s+\\d{1,2}:\\d{2}:\\d{2})?\\s+(\\d+) (\\w+)\\t"));
    const QByteArray account = TestDatabase::kUser.toUtf8() + '@';
    // Connections opened before the capture show no Connect line: only those opened by
    // another account (root's, which turns the log off) are left out.
    QSet<QByteArray> others;
    bool continuing = false;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QRegularExpressionMatch match = entry.match(QString::fromLatin1(line));
        if (!match.hasMatch()) {
            if (continuing) statements.last() += '\n' + line;
            continue;
        }
        const QByteArray id = match.captured(1).toLatin1();
        const QString command = match.captured(2);
        const QByteArray argument = line.mid(match.capturedLength());
        if (command == QLatin1String("Connect") && !argument.startsWith(account)) others.insert(id);
        continuing = command == QLatin1String("Query") && !others.contains(id);
        if (continuing) statements << argument;
    }
    file.close();
    QFile::remove(kLogFile);
    return statements;
}

}  // namespace StatementCapture
