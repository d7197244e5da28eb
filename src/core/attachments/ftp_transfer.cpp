#include "core/attachments/ftp_transfer.h"

#include "core/attachments/ftp_transfer_paths.h"
#include "core/platform/app_title.h"
#include "core/platform/ftp_client.h"
#include "core/platform/user_prompts.h"

#include <QFile>

#include <exception>
#include <memory>

namespace {
const QString kModule = QStringLiteral("modFTP");
constexpr int kErrFileNotFound = 53;
constexpr int kErrPathAccess = 75;
constexpr int kErrInternal = 51;
const QString kCrLf = QStringLiteral("\r\n");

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
    const bool missing = !QFile::exists(path);
    ShowError(missing ? kErrFileNotFound : kErrPathAccess, outcome.detail, procedure, kModule);
}

// Progress in bar steps from the client's byte counts; empty when nobody shows progress.
FtpByteProgress barFeed(const TransferProgress& progress) {
    if (!progress) return {};
    return [progress](qint64 done, qint64 total) { progress(TransferProgressSteps(done, total)); };
}

// A transfer reached by no open session fails like one the server refused.
FtpOutcome noSession() { return {FtpFailure::NoSession, 0, QStringLiteral("no FTP session is open")}; }
}  // namespace

bool FTP_Open(const QString& server, const QString& user, const QString& password, int port, int passive) {
    try {
        FTP_Close();
        auto client = std::make_unique<FtpClient>();
        if (!client->hasHandle()) {
            MsgWarn(QStringLiteral("인터넷 세션 열기 실패!") + kCrLf + errorNumber(0));
            return false;
        }
        const FtpOutcome outcome = client->connect({server, port, user, password, passive == FtpPassive});
        if (!outcome.ok()) {
            MsgWarn(QStringLiteral("서버 접속 실패!") + kCrLf + errorNumber(outcome.code));
            return false;
        }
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
        const QString name = remoteName.isEmpty() ? TransferFileName(localPath) : remoteName;
        if (name.isEmpty()) {
            showUnknownName(QStringLiteral("FTP Upload"));
            return false;
        }
        if (progress) progress(ProgressSteps{});
        const FtpByteProgress feed = barFeed(progress);
        const FtpOutcome outcome =
            session() ? session()->upload(localPath, RemoteFilePath(remoteDir, name), feed) : noSession();
        switch (outcome.failure) {
        case FtpFailure::None: return true;
        case FtpFailure::LocalFile: showLocalFileError(localPath, outcome, QStringLiteral("FTP_UPLoad")); return false;
        case FtpFailure::Transfer: MsgWarn(QStringLiteral("FTP파일 쓰기에 실패했습니다.")); return false;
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
        const FtpByteProgress feed = barFeed(progress);
        const FtpOutcome outcome = session() ? session()->download(remotePath, localPath, feed) : noSession();
        switch (outcome.failure) {
        case FtpFailure::None: return true;
        case FtpFailure::LocalFile:
            showLocalFileError(localPath, outcome, QStringLiteral("FTP_DownLoad"));
            return false;
        case FtpFailure::Transfer: MsgWarn(QStringLiteral("FTP파일 읽기에 실패했습니다.")); return false;
        default:
            if (!quiet) MsgWarn(QStringLiteral("FTP서버에 저장된 파일을 찾을 수 없습니다."));
            return false;
        }
    } catch (const std::exception& e) {
        ShowError(kErrInternal, QString::fromLocal8Bit(e.what()), QStringLiteral("FTP_DownLoad"), kModule);
        return false;
    }
}

void FTP_Close() { session().reset(); }

bool FTP_DeleteFile(const QString& remotePath) { return session() && session()->remove(remotePath).ok(); }

bool FTP_FileExists(const QString& remotePath) {
    qint64 bytes = 0;
    return session() && session()->size(remotePath, bytes).ok();
}
