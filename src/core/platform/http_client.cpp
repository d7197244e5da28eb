/*
 * Runs blocking HTTP requests over libcurl easy handles. newRequest gives every handle the same
 * redirect, time-out, stall and no-cache settings. HttpGet gathers the body in memory and reports
 * either the status or libcurl's error text. HttpDownload streams into a QSaveFile that is
 * committed only after a complete 200 answer.
 */
#include "core/platform/http_client.h"

#include "core/platform/curl_easy.h"

#include <QSaveFile>
#include <QUrl>

#include <memory>

namespace {
constexpr long kConnectTimeoutSeconds = 3;
constexpr long kGetTimeoutSeconds = 5;  // address lists and version texts are tiny
constexpr long kDownloadTimeoutSeconds = 600;
// With LOW_SPEED_LIMIT at 1 byte/s, a transfer that moves less than that for 5 seconds in a row
// ends with a time-out error, even well inside the total limit.
constexpr long kStallSeconds = 5;  // below 1 byte/s for this long = dead

struct ListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
using HeaderList = std::unique_ptr<curl_slist, ListDeleter>;

size_t appendToBuffer(char* data, size_t size, size_t count, void* target) {
    static_cast<QByteArray*>(target)->append(data, qsizetype(size * count));
    return size * count;
}

size_t appendToFile(char* data, size_t size, size_t count, void* target) {
    const qint64 written = static_cast<QSaveFile*>(target)->write(data, qint64(size * count));
    // Returning fewer bytes than libcurl offered makes it abort with a write error, so a failed
    // disk write ends the download instead of committing a short file.
    return written == qint64(size * count) ? size * count : 0;  // 0 aborts the transfer
}

// Non-ASCII path parts (the update folder is Korean) must go out percent-encoded.
QByteArray encodedUrl(const QString& url) { return QUrl(url, QUrl::TolerantMode).toEncoded(); }

// The caller owns headers because libcurl keeps only the list's pointer, and the list has to stay
// alive until curl_easy_perform returns.
CurlEasy newRequest(const QByteArray& url, HeaderList& headers, long totalTimeoutSeconds) {
    CurlEasy easy = NewCurlEasy();
    if (!easy) return easy;
    CURL* h = easy.get();
    curl_easy_setopt(h, CURLOPT_URL, url.constData());
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
    curl_easy_setopt(h, CURLOPT_TIMEOUT, totalTimeoutSeconds);
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, kStallSeconds);
    headers.reset(curl_slist_append(nullptr, "Cache-Control: no-cache"));
    headers.reset(curl_slist_append(headers.release(), "Pragma: no-cache"));
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.get());
    return easy;
}

long responseCode(CURL* h) {
    long status = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    return status;
}
}  // namespace

HttpResponse HttpGet(const QString& url, const QString& userAgent) {
    HttpResponse response;
    const QByteArray address = encodedUrl(url);
    const QByteArray agent = userAgent.toUtf8();
    HeaderList headers;
    CurlEasy easy = newRequest(address, headers, kGetTimeoutSeconds);
    if (!easy) {
        response.error = QStringLiteral("libcurl could not start a request");
        return response;
    }
    if (!agent.isEmpty()) curl_easy_setopt(easy.get(), CURLOPT_USERAGENT, agent.constData());
    curl_easy_setopt(easy.get(), CURLOPT_WRITEFUNCTION, appendToBuffer);
    curl_easy_setopt(easy.get(), CURLOPT_WRITEDATA, &response.body);
    const CURLcode result = curl_easy_perform(easy.get());
    if (result != CURLE_OK) {
        response.error = QString::fromUtf8(curl_easy_strerror(result));
        // A partial body from an aborted transfer is dropped, so the caller never sees half an
        // answer, and status stays 0.
        response.body.clear();
        return response;
    }
    response.status = int(responseCode(easy.get()));
    return response;
}

bool HttpDownload(const QString& url, const QString& path, QString* error) {
    auto fail = [error](const QString& why) {
        if (error) *error = why;
        return false;
    };
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return fail(file.errorString());
    const QByteArray address = encodedUrl(url);
    HeaderList headers;
    CurlEasy easy = newRequest(address, headers, kDownloadTimeoutSeconds);
    if (!easy) return fail(QStringLiteral("libcurl could not start a request"));
    curl_easy_setopt(easy.get(), CURLOPT_FAILONERROR, 1L);  // an error page is not the file
    curl_easy_setopt(easy.get(), CURLOPT_WRITEFUNCTION, appendToFile);
    curl_easy_setopt(easy.get(), CURLOPT_WRITEDATA, &file);
    const CURLcode result = curl_easy_perform(easy.get());
    const long status = responseCode(easy.get());
    // FAILONERROR turns a status of 400 or more into CURLE_HTTP_RETURNED_ERROR. That case falls
    // through to the status check, so the message names the code, e.g. "HTTP status 404".
    if (result != CURLE_OK && result != CURLE_HTTP_RETURNED_ERROR) {
        file.cancelWriting();
        return fail(QString::fromUtf8(curl_easy_strerror(result)));
    }
    // Anything but 200, e.g. 204, discards the written bytes and leaves an existing file
    // untouched.
    if (status != 200) {
        file.cancelWriting();
        return fail(QStringLiteral("HTTP status %1").arg(status));
    }
    if (!file.commit()) return fail(file.errorString());
    return true;
}
