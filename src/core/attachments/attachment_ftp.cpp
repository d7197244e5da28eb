/*
 * Attachment commands built on the transfer module's single FTP session, opened with the fixed
 * account against gFTPServer. Transfers open it in passive mode and deletions in active mode. Each
 * command opens the session, works and closes it, except AttachmentDeletionRun, which keeps one
 * session across many removals until it is destroyed. Before any deletion, the issues table is
 * asked whether another request still names the same stored file, so requests sharing a file keep
 * it.
 */
#include "core/attachments/attachment_ftp.h"

#include "core/attachments/attachment_rules.h"
#include "core/attachments/ftp_account.h"
#include "core/attachments/ftp_transfer.h"
#include "core/attachments/ftp_transfer_paths.h"
#include "core/attachments/transfer_run.h"
#include "core/db/session.h"
#include "core/platform/program_folder.h"
#include "core/platform/user_prompts.h"
#include "core/startup/server_globals.h"

#include <QDir>
#include <QFileInfo>

namespace {
bool openSession(int mode) { return FTP_Open(gFTPServer, kFtpUser, kFtpPassword, kFtpPort, mode); }
}  // namespace

QString AttachDownloadFolder() { return ProgramFolder() + QStringLiteral("/download"); }

bool UploadOneFile(const QString& localPath, const QString& storedName, const TransferProgress& progress) {
    // Cleared first, so a false from the size check below never reads as a cancel left from an
    // earlier transfer.
    ResetTransferCancelled();
    if (AttachTooLarge(QFileInfo(localPath).size())) {
        MsgInfo(kAttachTooLargeMessage);
        return false;
    }
    if (!openSession(FtpPassive)) return false;
    const bool uploaded = FTP_UPLoad(localPath, kAttachRemoteDir, storedName, progress);
    FTP_Close();
    return uploaded;
}

bool DelFtpFile(const QString& remotePath) {
    if (!openSession(FtpActive)) return false;
    FTP_DeleteFile(remotePath);
    FTP_Close();
    return true;
}

bool DeleteAttachmentOf(qint32 idx, const QString& storedName) {
    // A count above zero means another request (idx itself excluded) names the file; it stays and
    // the call counts as done.
    if (SqlCount(QStringLiteral("issues"), OtherRequestsNamingCondition(storedName, idx)) > 0) return true;
    return DelFtpFile(AttachRemotePath(storedName));
}

AttachmentDeletionRun::~AttachmentDeletionRun() {
    if (open_) FTP_Close();
}

bool AttachmentDeletionRun::remove(qint32 idx, const QString& storedName) {
    if (SqlCount(QStringLiteral("issues"), OtherRequestsNamingCondition(storedName, idx)) > 0) return true;
    // Once the session could not be opened, later calls fail at once instead of trying to connect
    // again for every file.
    if (sessionFailed_) return false;
    if (!open_) {
        open_ = openSession(FtpActive);
        sessionFailed_ = !open_;
        if (!open_) return false;
    }
    const QString path = AttachRemotePath(storedName);
    // A refused DELE is a failure only while the file is still there.
    return FTP_DeleteFile(path) || !FTP_FileExists(path);
}

bool FtpDownloadFile(const QString& localDir, const QString& storedName, const TransferProgress& progress) {
    if (!openSession(FtpPassive)) return false;
    // An empty local name keeps the stored name; quiet is false, so a missing remote file is
    // reported.
    const bool downloaded = FTP_DownLoad(AttachRemotePath(storedName), localDir, QString(), progress, false);
    FTP_Close();
    return downloaded;
}

void DownloadAttachFile(const QString& storedName, const TransferProgress& progress) {
    const QString folder = AttachDownloadFolder();
    const QString local = LocalFilePath(folder, storedName);
    // An existing local copy is revealed as it is, with no session opened.
    if (!QFileInfo::exists(local)) {
        QDir().mkpath(folder);
        if (!FtpDownloadFile(folder, storedName, progress)) {
            // A cancelled download was the user's choice and is not reported.
            if (!TransferCancelled()) MsgInfo(kAttachDownloadFailedMessage);
            return;
        }
    }
    prompts().revealFile(local);
}

void DownloadAllAttachFiles(const QStringList& storedNames, const TransferProgress& progress) {
    if (!openSession(FtpPassive)) return;
    const QString folder = AttachDownloadFolder();
    QDir().mkpath(folder);
    QString firstPresent;
    for (qsizetype k = 0; k < storedNames.size(); ++k) {
        const QString& name = storedNames[k];
        if (name.isEmpty()) continue;
        const QString local = LocalFilePath(folder, name);
        bool present = QFileInfo::exists(local);
        if (!present) {
            present = FTP_DownLoad(AttachRemotePath(name), folder, QString(), progress, false);
            if (!present && TransferCancelled()) break;  // the user stopped the whole command
            // k + 1 is the 1-based position in the list, and empty names still count, so the
            // number shown follows the caller's order.
            if (!present) MsgInfo(AttachDownloadFailedMessage(int(k) + 1));
        }
        // Copies found locally and fresh downloads both count; the first of them is revealed after
        // the session is closed.
        if (present && firstPresent.isEmpty()) firstPresent = local;
    }
    FTP_Close();
    if (!firstPresent.isEmpty()) prompts().revealFile(firstPresent);
}
