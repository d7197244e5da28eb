#pragma once
#include <QByteArray>
#include <QString>

// Synchronous HTTP over libcurl. Time-outs are bounded so that a dead or silent server
// cannot hold the start-up: 3 s to connect, and a transfer that stalls is abandoned.
// Responses are never taken from a cache.

struct HttpResponse {
    int status = 0;  // 0 when no answer came (no connection, time-out)
    QByteArray body;
    QString error;  // why no answer came
};

// `userAgent` empty = libcurl's own.
HttpResponse HttpGet(const QString& url, const QString& userAgent = QString());

// Saves the body of a 200 answer to `path`, replacing the file only once the whole body has
// arrived; any other outcome leaves an existing file as it was.
bool HttpDownload(const QString& url, const QString& path, QString* error = nullptr);
