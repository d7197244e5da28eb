#pragma once
#include "core/attachments/transfer_progress.h"

#include <QString>
#include <QStringList>

// The attachment commands over the FTP module: each opens its own session, transfers and
// closes it. Failures are told to the user; callers look only at the result. The caller
// shows its progress bar around a call and hides it afterwards.

// Where downloads land: the program folder's "download" folder.
QString AttachDownloadFolder();

// Uploads a local file under its stored name; refuses files over the size limit. After a
// false, TransferCancelled() tells whether the user cancelled it (nothing was told then).
bool UploadOneFile(const QString& localPath, const QString& storedName, const TransferProgress& progress = {});

// True when the FTP session could be opened; the deletion's own result is not looked at
// (a file already gone is as good as deleted).
bool DelFtpFile(const QString& remotePath);

// Deletes request idx's attachment from the server unless another request still names the
// same file; true when it is gone or kept for that other request.
bool DeleteAttachmentOf(qint32 idx, const QString& storedName);

// Deletes many requests' attachments over one FTP session, opened at the first file that
// must go and closed with this object. Files another request still names stay.
class AttachmentDeletionRun {
public:
    AttachmentDeletionRun() = default;
    ~AttachmentDeletionRun();
    AttachmentDeletionRun(const AttachmentDeletionRun&) = delete;
    AttachmentDeletionRun& operator=(const AttachmentDeletionRun&) = delete;

    // True when the file is no longer on the server (deleted now, or gone before) or is
    // kept for another request; false when it is still there or no session could be opened.
    bool remove(qint32 idx, const QString& storedName);
    // The server could not be reached: later files cannot go either.
    bool sessionFailed() const { return sessionFailed_; }

private:
    bool open_ = false;
    bool sessionFailed_ = false;
};

bool FtpDownloadFile(const QString& localDir, const QString& storedName, const TransferProgress& progress = {});

// Downloads one attachment into the download folder unless a copy is there already, then
// reveals it in the file manager.
void DownloadAttachFile(const QString& storedName, const TransferProgress& progress = {});

// The same for several attachments in one session (empty names are skipped); reveals the
// first file present afterwards.
void DownloadAllAttachFiles(const QStringList& storedNames, const TransferProgress& progress = {});
