/*
 * Detects another running copy with an exclusive, non-blocking flock on a per-user lock file. The
 * file is kept open for the rest of the process, so the lock lasts as long as the process does.
 * Tests can override the path, and a lock already held on the same path is reused.
 */
#include "platform/single_instance.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {
QString& overridePath() {
    static QString path;
    return path;
}

struct HeldLock {
    QString path;
    int fd = -1;
};

HeldLock& held() {
    static HeldLock lock;
    return lock;
}
}  // namespace

QString InstanceLockPath() {
    if (!overridePath().isEmpty()) return overridePath();
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) folder = QDir::tempPath();
    return folder + QLatin1String("/reqora.lock");
}

void SetInstanceLockPath(const QString& path) { overridePath() = path; }

bool AnotherInstanceRunning() {
    const QString path = InstanceLockPath();
    HeldLock& lock = held();
    // Asking again for the path already locked answers false without reopening it, because a
    // second flock through a new descriptor would be refused even within this process.
    if (lock.fd >= 0 && lock.path == path) return false;

    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    // A lock file that cannot be made says nothing about other copies: let this one run.
    if (fd < 0) return false;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Only EWOULDBLOCK means another holder; any other flock failure lets this copy run.
        const bool heldElsewhere = errno == EWOULDBLOCK;
        ::close(fd);
        return heldElsewhere;
    }
    // A lock taken on a new path replaces the old one; closing the old descriptor releases its
    // lock.
    if (lock.fd >= 0) ::close(lock.fd);
    lock = {path, fd};
    return false;
}
