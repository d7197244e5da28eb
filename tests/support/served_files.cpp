/*
 * Gives each instance a folder named by a fresh UUID under the stack's HTTP download directory.
 * The constructor creates the folder and the destructor deletes it recursively. url and localPath
 * map the same relative name to the served address and to the file on disk, so a test writes with
 * put and fetches through url.
 */
#include "support/served_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

namespace {
const QString kServerRoot = QStringLiteral("127.0.0.1:18080/download");
QString downloadRoot() { return QStringLiteral(REQORA_STACK_DIR "/http/download"); }
}  // namespace

ServedFiles::ServedFiles() : name_(QUuid::createUuid().toString(QUuid::WithoutBraces)) {
    QDir().mkpath(localPath(QString()));
}

ServedFiles::~ServedFiles() { QDir(localPath(QString())).removeRecursively(); }

QString ServedFiles::hostAndPath() const { return kServerRoot + QLatin1Char('/') + name_; }

QString ServedFiles::url(const QString& relative) const {
    return QStringLiteral("http://") + hostAndPath() + QLatin1Char('/') + relative;
}

QString ServedFiles::localPath(const QString& relative) const {
    return downloadRoot() + QLatin1Char('/') + name_ + QLatin1Char('/') + relative;
}

bool ServedFiles::put(const QString& relative, const QByteArray& bytes) const {
    const QString path = localPath(relative);
    // Creates intermediate folders for relative names that contain slashes, e.g. "a/b.txt".
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A short write counts as failure.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
