/*
 * Drives the local HTTP server's address checker through files in the stack's http folder.
 * answer() writes the body and status it replies with, and requestLines() reads the non-empty
 * lines of its request log. The constructor empties that log; the destructor restores the stack's
 * own answer and removes the status file.
 */
#include "support/address_checker.h"

#include <QFile>

namespace {
QString file(const char* name) { return QStringLiteral(REQORA_STACK_DIR "/http/") + QLatin1String(name); }

bool write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray stackAnswer() {
    QFile f(QStringLiteral(REQORA_SOURCE_DIR "/stack/server_address.json"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
}  // namespace

AddressChecker::AddressChecker() { write(file("requests.log"), {}); }

AddressChecker::~AddressChecker() {
    write(file("server_address.json"), stackAnswer());
    QFile::remove(file("status_code"));
}

bool AddressChecker::answer(const QByteArray& body, int status) const {
    return write(file("server_address.json"), body) && write(file("status_code"), QByteArray::number(status));
}

QStringList AddressChecker::requestLines() const {
    QFile f(file("requests.log"));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}
