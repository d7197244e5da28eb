#pragma once
#include <QByteArray>
#include <QString>

// The file version that a Windows executable carries in its version resource
// (the fixed part of VS_VERSIONINFO), as "major.minor.build.revision". A file with no
// version resource, or that is not a Windows executable at all, has version "0".
QString PeFileVersion(const QByteArray& fileBytes);

// A file's version: the one its version resource carries; for a file without one (a native
// program here has none) the version stamped beside it, as long as the file is still the
// one that was stamped; otherwise "0".
QString GetFileVersion(const QString& path);
// Records `version` for the file as it is now, in a small file beside it. Any later change
// of the file's content voids the stamp.
bool StampFileVersion(const QString& path, const QString& version);
