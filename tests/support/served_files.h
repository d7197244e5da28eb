#pragma once
#include <QByteArray>
#include <QString>

// A folder of its own under the local HTTP server's download root, removed again when the
// fixture ends, so that tests never see each other's files.
class ServedFiles {
public:
    ServedFiles();
    ~ServedFiles();
    ServedFiles(const ServedFiles&) = delete;
    ServedFiles& operator=(const ServedFiles&) = delete;

    // Host, port and path of this folder, e.g. "127.0.0.1:18080/download/<unique>".
    QString hostAndPath() const;
    QString url(const QString& relative) const;  // "http://" + hostAndPath() + "/" + relative
    QString localPath(const QString& relative) const;
    bool put(const QString& relative, const QByteArray& bytes) const;  // creates folders as needed

private:
    QString name_;
};
