/*
 * Tells FTP_UPLoad, from the failure kind and the cancel flag, whether to remove a partial remote
 * file.
 */
#include "core/attachments/partial_upload.h"

bool UploadLeftPartialFile(FtpFailure failure, bool cancelled) {
    if (failure == FtpFailure::Transfer) return true;
    return cancelled && failure == FtpFailure::RemoteOpen;
}
