#pragma once
#include <QByteArray>
#include <QString>

// The file version that a Windows executable carries in its version resource
// (the fixed part of VS_VERSIONINFO), as "major.minor.build.revision". A file with no
// version resource, or that is not a Windows executable at all, has version "0".
QString PeFileVersion(const QByteArray& fileBytes);
QString GetFileVersion(const QString& path);
