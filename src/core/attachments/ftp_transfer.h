#pragma once
#include "core/attachments/transfer_progress.h"

#include <QString>

// The attachments' FTP module: one session per process, opened, used and closed within
// one command. Every failure is told to the user here; callers only look at the result.

enum FtpMode : int { FtpActive = 0, FtpPassive = 1 };

// Closes a session still open, then connects and logs in.
bool FTP_Open(const QString& server, const QString& user, const QString& password, int port, int passive);

// Writes a local file to remoteDir + "/" + remoteName (the local file's own name when
// remoteName is empty). True only when the whole file was written.
bool FTP_UPLoad(const QString& localPath, const QString& remoteDir, const QString& remoteName,
                const TransferProgress& progress = {});

// Reads remotePath into localDir + "/" + localName (the remote file's own name when
// localName is empty), replacing an existing local file only with a whole copy. `quiet`
// keeps a missing remote file from being reported.
bool FTP_DownLoad(const QString& remotePath, const QString& localDir, const QString& localName,
                  const TransferProgress& progress = {}, bool quiet = false);

void FTP_Close();

// True when the server deleted the file.
bool FTP_DeleteFile(const QString& remotePath);

// True when the server knows the file (it tells its size).
bool FTP_FileExists(const QString& remotePath);
