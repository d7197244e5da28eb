/*
 * Turns a home-relative path into FTP text: cp949 segments, each percent-encoded and joined by
 * slashes, for a URL, or plain cp949 bytes for commands.
 */
#include "core/platform/ftp_url.h"

#include "core/platform/codepage.h"

#include <QStringList>

QByteArray FtpUrl(const QString& host, int port, const QString& remotePath) {
    QByteArray url = "ftp://" + host.toUtf8() + ':' + QByteArray::number(port) + '/';
    const QStringList segments = remotePath.split(u'/');
    for (qsizetype i = 0; i < segments.size(); ++i) {
        if (i > 0) url += '/';
        url += ToCp949(segments[i]).toPercentEncoding();
    }
    return url;
}

QByteArray FtpCommandPath(const QString& remotePath) { return ToCp949(remotePath); }
