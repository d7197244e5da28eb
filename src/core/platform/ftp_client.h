#pragma once
#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>

// One FTP session over libcurl: it logs in once and every later command reuses that
// connection (libcurl keeps it open between commands on the same handle). Binary
// transfers only. Calls block; a session may move between threads, one call at a time.
// Remote paths are relative to the account's home, "/" separated, sent in code page 949.

struct FtpEndpoint {
    QString host;
    int port = 21;
    QString user;
    QString password;
    bool passive = true;  // false: active mode, the server connects back to us
};

enum class FtpFailure {
    None,
    NoSession,   // libcurl could not make a handle, or no successful connect yet
    Connect,     // server unreachable, silent or refusing the login
    RemoteOpen,  // the server refused to start the transfer (missing file, bad path)
    Transfer,    // the transfer began and broke off
    LocalFile,   // the local file could not be read or written
    Command,     // a command (DELE) was refused
};

struct FtpOutcome {
    FtpFailure failure = FtpFailure::None;
    int code = 0;    // libcurl's error number, or the local file error
    QString detail;  // why, for logs and messages
    bool ok() const { return failure == FtpFailure::None; }
};

// done and total in bytes; called repeatedly during a command, also while it waits (at
// least once a second). Returning false ends the command as failed.
using FtpByteProgress = std::function<bool(qint64 done, qint64 total)>;

class FtpClient {
public:
    FtpClient();
    ~FtpClient();
    FtpClient(const FtpClient&) = delete;
    FtpClient& operator=(const FtpClient&) = delete;

    bool hasHandle() const;
    // Connects and logs in; later commands use this endpoint.
    FtpOutcome connect(const FtpEndpoint& endpoint, const FtpByteProgress& watch = {});
    // Writes the local file to `remotePath`, creating missing remote folders.
    FtpOutcome upload(const QString& localPath, const QString& remotePath, const FtpByteProgress& progress);
    // Reads `remotePath` into `localPath`; the local file is replaced only by a whole copy.
    FtpOutcome download(const QString& remotePath, const QString& localPath, const FtpByteProgress& progress);
    FtpOutcome remove(const QString& remotePath, const FtpByteProgress& watch = {});
    FtpOutcome size(const QString& remotePath, qint64& bytes, const FtpByteProgress& watch = {});

private:
    struct Session;  // the libcurl handle stays inside the platform layer
    std::unique_ptr<Session> session_;
};
