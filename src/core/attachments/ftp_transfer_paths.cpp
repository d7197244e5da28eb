/*
 * Splits and joins transfer paths: the name at a path's end, a remote path joined with "/", and a
 * local path without a doubled separator.
 */
#include "core/attachments/ftp_transfer_paths.h"

#include <algorithm>

QString TransferFileName(const QString& path) {
    // lastIndexOf gives -1 when a separator is absent, so max picks whichever comes last:
    // a\b/c.txt gives c.txt.
    const qsizetype cut = std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'));
    return cut < 0 ? QString() : path.mid(cut + 1);
}

QString RemoteFilePath(const QString& remoteDir, const QString& name) { return remoteDir + u'/' + name; }

QString LocalFilePath(const QString& localDir, const QString& name) {
    if (localDir.endsWith(u'/') || localDir.endsWith(u'\\')) return localDir + name;
    return localDir + u'/' + name;
}
