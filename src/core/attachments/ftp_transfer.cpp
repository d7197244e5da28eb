/*
 * Keeps the process's one FTP client in a function-local static and runs every call on it through
 * RunFtpCall, which carries cancellation and progress. FTP_Open must succeed first; the transfer,
 * delete and exists calls find no session otherwise. FTP_Close hands the client to RunFtpCall to
 * be destroyed. Upload and download turn the outcome's failure kind into the message the user sees
 * and stay silent after a cancel. Exceptions are caught into a run-time error report naming the
 * procedure and module.
 */
#include "core/attachments/ftp_transfer.h"

#include "core/attachments/ftp_transfer_paths.h"
#include "core/attachments/partial_upload.h"
#include "core/attachments/transfer_run.h"
#include "core/platform/app_title.h"
#include "core/platform/ftp_client.h"
#include "core/platform/user_prompts.h"

#include <QFile>

#include <exception>
#include <memory>

namespace {
const QString kModule = QStringLiteral("modFTP");
// Error numbers shown to the user: local file missing, local path not accessible, and an exception
// inside this module.
constexpr int kErrFileNotFound = 53;
constexpr int kErrPathAccess = 75;
constexpr int kErrInternal = 51;
const QString kCrLf = QStringLiteral("\r\n");

// Null means no session is open.
std::unique_ptr<FtpClient>& session() {
    static std::unique_ptr<FtpClient> current;
    return current;
}

QString errorNumber(int code) { return QStringLiteral("오류번호: ") + QString::number(code); }

void showUnknownName(const QString& title) {
    prompts().message(MsgKind::Plain, QStringLiteral("파일명을 알수 없습니다."), title);
}

// A local file that cannot be read or written is a run-time error of the procedure.
void showLocalFileError(const QString& path, const FtpOutcome& outcome, const QString& procedure) {
    // A path that no longer exists reports the not-found number; one that exists but failed
    // reports the access number.
    const bool missing = !QFile::exists(path);
    ShowError(missing ? kErrFileNotFound : kErrPathAccess, outcome.detail, procedure, kModule);
}

// A transfer reached by no open session fails like one the server refused.
FtpOutcome noSession() { return {FtpFailure::NoSession, 0, QStringLiteral("no FTP session is open")}; }
}  // namespace

bool FTP_Open(const QString& server, const QString& user, const QString& password, int port, int passive) {
    try {
        // Any earlier session is closed first, so a failed open leaves no session at all.
        FTP_Close();
        auto client = std::make_unique<FtpClient>();
        // A client without a handle cannot connect; this is reported with error number 0.
        if (!client->hasHandle()) {
            MsgWarn(QStringLiteral("인터넷 세션 열기 실패!") + kCrLf + errorNumber(0));
            return false;
        }
        const FtpEndpoint endpoint{server, port, user, password, passive == FtpPassive};
        const FtpOutcome outcome =
            RunFtpCall([&](const FtpByteProgress& watch) { return client->connect(endpoint, watch); });
        if (!outcome.ok()) {
            // A cancel while connecting is the user's choice, so no message is shown.
            if (TransferCancelled()) return false;  // the user gave up waiting: nothing to tell
            MsgWarn(QStringLiteral("서버 접속 실패!") + kCrLf + errorNumber(outcome.code));
            return false;
        }
        // The client becomes the session only after a successful connect, so session() never holds
        // an unconnected client.
        session() = std::move(client);
        return true;
    } catch (const std::exception& e) {
        ShowError(kErrInternal, QString::fromLocal8Bit(e.what()), QStringLiteral("FTP_Open"), kModule);
        return false;
    }
}

bool FTP_UPLoad(const QString& localPath, const QString& remoteDir, const QString& remoteName,
                const TransferProgress& progress) {
    try {
        // Example: C:\tmp\a.txt with an empty remoteName is written as a.txt; a local path without
        // any separator has no name and is refused.
        const QString name = remoteName.isEmpty() ? TransferFileName(localPath) : remoteName;
        if (name.isEmpty()) {
            showUnknownName(QStringLiteral("FTP Upload"));
            return false;
        }
        // Empty steps (maximum 1, value 0) reset the caller's bar before the first byte moves.
        if (progress) progress(ProgressSteps{});
        const QString remotePath = RemoteFilePath(remoteDir, name);
        const FtpOutcome outcome =
            session() ? RunFtpCall(
                            [&](const FtpByteProgress& feed) { return session()->upload(localPath, remotePath, feed); },
                            progress)
                      : noSession();
        // Without a session nothing ran, so a cancel flag left from an earlier call is not read.
        const bool cancelled = session() && TransferCancelled();
        if (!outcome.ok() && !cancelled && outcome.failure == FtpFailure::Transfer)
            MsgWarn(QStringLiteral("FTP파일 쓰기에 실패했습니다."));
        // What a broken upload wrote is no file of ours: it goes, so nobody takes it for whole.
        if (UploadLeftPartialFile(outcome.failure, cancelled))
            RunFtpCall([&](const FtpByteProgress& watch) { return session()->remove(remotePath, watch); }, {}, false);
        // A cancelled upload returns before the switch, so no further message appears.
        if (cancelled) return false;
        switch (outcome.failure) {
        case FtpFailure::None: return true;
        case FtpFailure::LocalFile: showLocalFileError(localPath, outcome, QStringLiteral("FTP_UPLoad")); return false;
        // Already reported above.
        case FtpFailure::Transfer: return false;
        // Other kinds, such as no session or a refused remote open, get the message that the
        // server folder could not be prepared, with the outcome's code.
        default:
            MsgWarn(QStringLiteral("FTP서버에 파일저장 준비중 오류가 발생했습니다.") + kCrLf +
                    QStringLiteral("존재하는 경로인지 확인바랍니다.") + kCrLf + kCrLf + errorNumber(outcome.code));
            return false;
        }
    } catch (const std::exception& e) {
        ShowError(kErrInternal, QString::fromLocal8Bit(e.what()), QStringLiteral("FTP_UPLoad"), kModule);
        return false;
    }
}

bool FTP_DownLoad(const QString& remotePath, const QString& localDir, const QString& localName,
                  const TransferProgress& progress, bool quiet) {
    try {
        const QString name = localName.isEmpty() ? TransferFileName(remotePath) : localName;
        if (name.isEmpty()) {
            showUnknownName(gAppTitle);
            return false;
        }
        const QString localPath = LocalFilePath(localDir, name);
        if (progress) progress(ProgressSteps{});
        const FtpOutcome outcome =
            session()
                ? RunFtpCall(
                      [&](const FtpByteProgress& feed) { return session()->download(remotePath, localPath, feed); },
                      progress)
                : noSession();
        if (session() && TransferCancelled()) return false;  // the copy beside the target is gone already
        switch (outcome.failure) {
        case FtpFailure::None: return true;
        case FtpFailure::LocalFile:
            showLocalFileError(localPath, outcome, QStringLiteral("FTP_DownLoad"));
            return false;
        case FtpFailure::Transfer: MsgWarn(QStringLiteral("FTP파일 읽기에 실패했습니다.")); return false;
        default:
            // quiet silences only this branch; local-file and transfer failures are still
            // reported.
            if (!quiet) MsgWarn(QStringLiteral("FTP서버에 저장된 파일을 찾을 수 없습니다."));
            return false;
        }
    } catch (const std::exception& e) {
        ShowError(kErrInternal, QString::fromLocal8Bit(e.what()), QStringLiteral("FTP_DownLoad"), kModule);
        return false;
    }
}

void FTP_Close() {
    if (!session()) return;
    // Closing says goodbye to the server and waits for its answer: off this thread too.
    std::unique_ptr<FtpClient> closing = std::move(session());
    RunFtpCall(
        [&](const FtpByteProgress&) {
            closing.reset();
            return FtpOutcome{};
        },
        {}, false);
}

bool FTP_DeleteFile(const QString& remotePath) {
    // Without an open session the result is false at once, with no server traffic.
    return session() &&
           RunFtpCall([&](const FtpByteProgress& watch) { return session()->remove(remotePath, watch); }, {}, false)
               .ok();
}

bool FTP_FileExists(const QString& remotePath) {
    // The size itself is not used, only whether the server answered the size request.
    qint64 bytes = 0;
    return session() &&
           RunFtpCall([&](const FtpByteProgress& watch) { return session()->size(remotePath, bytes, watch); }, {},
                      false)
               .ok();
}
