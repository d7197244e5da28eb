#include "core/platform/ftp_client.h"

#include "core/platform/codepage.h"
#include "core/platform/curl_easy.h"
#include "core/platform/ftp_url.h"

#include <QFile>
#include <QTemporaryFile>

namespace {
constexpr long kConnectTimeoutSeconds = 5;   // covers the login as well
constexpr long kResponseTimeoutSeconds = 8;  // a server that stops answering commands
constexpr long kAcceptTimeoutMs = 10000;     // active mode: the server must call back
constexpr long kStallSeconds = 30;           // below 1 byte/s for this long = dead
constexpr long kBufferBytes = 100 * 1024;    // small buffers make libcurl's FTP slow

size_t discardBody(char*, size_t size, size_t count, void*) { return size * count; }

struct UploadSource {
    QFile* file = nullptr;
    bool started = false;  // the server accepted the file and asked for data
    bool readFailed = false;
};

size_t readFromFile(char* buffer, size_t size, size_t count, void* target) {
    auto* source = static_cast<UploadSource*>(target);
    source->started = true;
    const qint64 read = source->file->read(buffer, qint64(size * count));
    if (read < 0) {
        source->readFailed = true;
        return CURL_READFUNC_ABORT;
    }
    return size_t(read);
}

struct DownloadTarget {
    QFile* file = nullptr;
    qint64 received = 0;
    bool writeFailed = false;
};

size_t writeToFile(char* data, size_t size, size_t count, void* target) {
    auto* sink = static_cast<DownloadTarget*>(target);
    const qint64 written = sink->file->write(data, qint64(size * count));
    if (written != qint64(size * count)) {
        sink->writeFailed = true;
        return 0;  // aborts the transfer
    }
    sink->received += written;
    return size * count;
}

// Renames a whole temporary copy over the target. It stays open until then: Qt may keep
// it as a file without a name, which closing would drop. It was made for the owner
// alone; the download is an ordinary file of the user's.
bool PutInPlace(QTemporaryFile& copy, const QString& target) {
    if (!copy.flush()) return false;
    if (QFile::exists(target) && !QFile::remove(target)) return false;
    if (!copy.rename(target)) return false;
    copy.setAutoRemove(false);  // the name it now has is the download's
    QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                                      QFileDevice::WriteUser | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    return true;
}

struct ProgressFeed {
    const FtpByteProgress* report = nullptr;
    qint64 total = 0;  // an upload's size; a download's comes from the server
    bool upload = false;
};

int reportProgress(void* target, curl_off_t downloadTotal, curl_off_t downloaded, curl_off_t, curl_off_t uploaded) {
    const auto* feed = static_cast<ProgressFeed*>(target);
    const bool goOn = feed->upload ? (*feed->report)(qint64(uploaded), feed->total)
                                   : (*feed->report)(qint64(downloaded), qint64(downloadTotal));
    return goOn ? 0 : 1;
}

FtpOutcome failure(FtpFailure kind, int code, const QString& detail) { return {kind, code, detail}; }

// The server would not hand the file out (missing, or not ours to read).
bool RefusedFile(int code) {
    return code == CURLE_REMOTE_FILE_NOT_FOUND || code == CURLE_FTP_COULDNT_RETR_FILE ||
           code == CURLE_REMOTE_ACCESS_DENIED;
}
}  // namespace

struct FtpClient::Session {
    CurlEasy easy = NewCurlEasy();
    FtpEndpoint endpoint;
    bool connected = false;
    QByteArray homePath;  // where the login put us, for commands that need a full path
    char errorText[CURL_ERROR_SIZE] = {};

    // A fresh set of options on the same handle: libcurl keeps the logged-in connection.
    CURL* prepare(const QString& remotePath) {
        CURL* h = easy.get();
        curl_easy_reset(h);
        errorText[0] = '\0';
        curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorText);
        curl_easy_setopt(h, CURLOPT_URL, FtpUrl(endpoint.host, endpoint.port, remotePath).constData());
        curl_easy_setopt(h, CURLOPT_USERNAME, ToCp949(endpoint.user).constData());
        curl_easy_setopt(h, CURLOPT_PASSWORD, ToCp949(endpoint.password).constData());
        curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
        curl_easy_setopt(h, CURLOPT_SERVER_RESPONSE_TIMEOUT, kResponseTimeoutSeconds);
        curl_easy_setopt(h, CURLOPT_ACCEPTTIMEOUT_MS, kAcceptTimeoutMs);
        curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, kStallSeconds);
        curl_easy_setopt(h, CURLOPT_BUFFERSIZE, kBufferBytes);
        curl_easy_setopt(h, CURLOPT_UPLOAD_BUFFERSIZE, kBufferBytes);
        if (!endpoint.passive) curl_easy_setopt(h, CURLOPT_FTPPORT, "-");
        // Without a write function libcurl prints what a size query learns to stdout.
        curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, discardBody);
        return h;
    }

    void feedProgress(CURL* h, ProgressFeed& feed) {
        if (!feed.report || !*feed.report) return;
        curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, reportProgress);
        curl_easy_setopt(h, CURLOPT_XFERINFODATA, &feed);
    }

    FtpOutcome perform(CURL* h, FtpFailure kind) {
        const CURLcode result = curl_easy_perform(h);
        if (result == CURLE_OK) return {};
        const QString why =
            errorText[0] ? QString::fromLocal8Bit(errorText) : QString::fromUtf8(curl_easy_strerror(result));
        return failure(kind, int(result), why);
    }

    FtpOutcome notConnected() const {
        return failure(FtpFailure::NoSession, 0, QStringLiteral("no FTP session is open"));
    }
};

FtpClient::FtpClient() : session_(std::make_unique<Session>()) {}
FtpClient::~FtpClient() = default;

bool FtpClient::hasHandle() const { return bool(session_->easy); }

FtpOutcome FtpClient::connect(const FtpEndpoint& endpoint, const FtpByteProgress& watch) {
    Session& s = *session_;
    s.connected = false;
    if (!s.easy) return failure(FtpFailure::NoSession, 0, QStringLiteral("libcurl could not make a handle"));
    s.endpoint = endpoint;
    CURL* h = s.prepare(QString());
    curl_easy_setopt(h, CURLOPT_NOBODY, 1L);  // log in, transfer nothing
    ProgressFeed feed{&watch};
    s.feedProgress(h, feed);
    const FtpOutcome outcome = s.perform(h, FtpFailure::Connect);
    if (!outcome.ok()) return outcome;
    const char* home = nullptr;
    curl_easy_getinfo(h, CURLINFO_FTP_ENTRY_PATH, &home);
    s.homePath = home ? QByteArray(home) : QByteArray();
    s.connected = true;
    return outcome;
}

FtpOutcome FtpClient::upload(const QString& localPath, const QString& remotePath, const FtpByteProgress& progress) {
    Session& s = *session_;
    if (!s.connected) return s.notConnected();
    // The local file is opened first, so a missing one never leaves an empty file on the server.
    QFile file(localPath);
    if (!file.open(QIODevice::ReadOnly)) return failure(FtpFailure::LocalFile, int(file.error()), file.errorString());
    UploadSource source{&file};
    ProgressFeed feed{&progress, file.size(), true};
    CURL* h = s.prepare(remotePath);
    curl_easy_setopt(h, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(h, CURLOPT_INFILESIZE_LARGE, curl_off_t(file.size()));
    curl_easy_setopt(h, CURLOPT_READFUNCTION, readFromFile);
    curl_easy_setopt(h, CURLOPT_READDATA, &source);
    curl_easy_setopt(h, CURLOPT_FTP_CREATE_MISSING_DIRS, long(CURLFTP_CREATE_DIR_RETRY));
    s.feedProgress(h, feed);
    FtpOutcome outcome = s.perform(h, FtpFailure::Transfer);
    if (!outcome.ok()) {
        if (source.readFailed) return failure(FtpFailure::LocalFile, int(file.error()), file.errorString());
        outcome.failure = source.started ? FtpFailure::Transfer : FtpFailure::RemoteOpen;
        return outcome;
    }
    // Only a file the server holds whole counts as sent. The question is part of the
    // upload: the progress stays at its end while the watch still may stop it.
    const FtpByteProgress sent = [&](qint64, qint64) { return !progress || progress(file.size(), file.size()); };
    qint64 held = -1;
    if (const FtpOutcome sized = size(remotePath, held, sent); !sized.ok() || held != file.size())
        return failure(FtpFailure::Transfer, 0,
                       QStringLiteral("the server holds %1 of %2 bytes").arg(held).arg(file.size()));
    return outcome;
}

FtpOutcome FtpClient::download(const QString& remotePath, const QString& localPath, const FtpByteProgress& progress) {
    Session& s = *session_;
    if (!s.connected) return s.notConnected();
    // The size comes with the transfer (libcurl asks for it before RETR): a separate SIZE
    // on the same path first makes libcurl 7.88 wait a second before the data connection.
    // The copy is written beside the target and takes its place only once it is whole,
    // so a broken transfer never leaves a truncated file that looks downloaded. No sync to
    // disk before the rename (QSaveFile's made a 100 MB download take twice curl's time).
    QTemporaryFile file(localPath + QStringLiteral(".XXXXXX"));
    if (!file.open()) return failure(FtpFailure::LocalFile, int(file.error()), file.errorString());
    DownloadTarget sink{&file};
    ProgressFeed feed{&progress, 0, false};
    CURL* h = s.prepare(remotePath);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, writeToFile);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &sink);
    s.feedProgress(h, feed);
    FtpOutcome outcome = s.perform(h, FtpFailure::Transfer);
    if (!outcome.ok()) {
        if (sink.writeFailed) return failure(FtpFailure::LocalFile, int(file.error()), file.errorString());
        if (sink.received == 0 && RefusedFile(outcome.code)) outcome.failure = FtpFailure::RemoteOpen;
        return outcome;  // the temporary copy goes with `file`
    }
    curl_off_t total = -1;
    curl_easy_getinfo(h, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    if (sink.received != total)
        return failure(FtpFailure::Transfer, 0,
                       QStringLiteral("received %1 of %2 bytes").arg(sink.received).arg(total));
    if (!PutInPlace(file, localPath)) return failure(FtpFailure::LocalFile, int(file.error()), file.errorString());
    return {};
}

FtpOutcome FtpClient::remove(const QString& remotePath, const FtpByteProgress& watch) {
    Session& s = *session_;
    if (!s.connected) return s.notConnected();
    // Commands run before libcurl changes folders, in whatever folder the last transfer
    // left behind, so the path is made absolute from the login folder.
    QByteArray path = s.homePath;
    if (!path.endsWith('/')) path += '/';
    const QByteArray command = "DELE " + path + FtpCommandPath(remotePath);
    curl_slist* commands = curl_slist_append(nullptr, command.constData());
    CURL* h = s.prepare(QString());
    curl_easy_setopt(h, CURLOPT_QUOTE, commands);
    curl_easy_setopt(h, CURLOPT_NOBODY, 1L);
    ProgressFeed feed{&watch};
    s.feedProgress(h, feed);
    const FtpOutcome outcome = s.perform(h, FtpFailure::Command);
    curl_easy_setopt(h, CURLOPT_QUOTE, nullptr);
    curl_slist_free_all(commands);
    return outcome;
}

FtpOutcome FtpClient::size(const QString& remotePath, qint64& bytes, const FtpByteProgress& watch) {
    Session& s = *session_;
    bytes = 0;
    if (!s.connected) return s.notConnected();
    CURL* h = s.prepare(remotePath);
    curl_easy_setopt(h, CURLOPT_NOBODY, 1L);
    ProgressFeed feed{&watch};
    s.feedProgress(h, feed);
    const FtpOutcome outcome = s.perform(h, FtpFailure::RemoteOpen);
    if (!outcome.ok()) return outcome;
    curl_off_t length = -1;
    curl_easy_getinfo(h, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    if (length < 0) return failure(FtpFailure::RemoteOpen, 0, QStringLiteral("the server did not tell the size"));
    bytes = qint64(length);
    return {};
}
