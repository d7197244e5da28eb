#pragma once
#include <QByteArray>
#include <QString>

// The FTP server expects names in code page 949. In a URL every path segment goes out as
// its cp949 bytes, percent-encoded, so libcurl puts exactly those bytes on the wire; the
// "/" between segments stays a separator. `remotePath` is relative to the account's home.
QByteArray FtpUrl(const QString& host, int port, const QString& remotePath);

// A path as raw command text (DELE and the like take bytes, not a URL).
QByteArray FtpCommandPath(const QString& remotePath);
