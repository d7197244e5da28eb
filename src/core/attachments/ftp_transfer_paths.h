#pragma once
#include <QString>

// The file name at the end of a path: what follows its last "\" or "/". Empty when the
// path names no folder (or ends in one), which the transfers refuse as an unknown name.
QString TransferFileName(const QString& path);

// A remote path: folder + "/" + name (remote paths always use "/").
QString RemoteFilePath(const QString& remoteDir, const QString& name);

// Where a download lands: folder + "/" + name, without doubling a trailing separator.
QString LocalFilePath(const QString& localDir, const QString& name);
