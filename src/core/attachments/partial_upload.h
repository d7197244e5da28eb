#pragma once
#include "core/platform/ftp_client.h"

// Whether a failed upload may have left part of the file on the server, to be deleted:
// the server had begun to take it when the transfer broke off, or the user cancelled once
// the server may have opened it.
bool UploadLeftPartialFile(FtpFailure failure, bool cancelled);
