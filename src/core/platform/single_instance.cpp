#include "core/platform/single_instance.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <cerrno>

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

// Takes (or turns the exclusive lock of the check into) this copy's shared lock. Another
// copy holds the exclusive lock only between its own check and this step, so a refusal
// passes within moments; one that persists is a copy that never lets go, and waiting for
// it would hold up the start.
bool holdShared(int fd) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (::flock(fd, LOCK_SH | LOCK_NB) == 0) return true;
        if (errno != EWOULDBLOCK) return false;
        ::usleep(10000);
    }
    return false;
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
    if (lock.fd >= 0 && lock.path == path) return false;

    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    // A lock file that cannot be made says nothing about other copies: let this one run.
    if (fd < 0) return false;
    // Every running copy holds a shared lock, so an exclusive one is granted only when no
    // other copy runs, however many started and in what order they end.
    const bool another = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    if (another && errno != EWOULDBLOCK) {
        ::close(fd);
        return false;
    }
    if (!holdShared(fd)) {
        ::close(fd);
        return another;
    }
    if (lock.fd >= 0) ::close(lock.fd);
    lock = {path, fd};
    return another;
}
