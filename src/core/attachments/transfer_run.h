#pragma once
#include "core/attachments/transfer_progress.h"
#include "core/platform/ftp_client.h"

#include <QObject>

#include <functional>

// The FTP module's calls run on a worker thread while the calling thread's event loop goes
// on: windows keep painting and a transfer's cancel control answers. Any other user input
// waits until the call is over, so nothing else can start in the meantime (the FTP
// session is one per process). The database session never leaves the calling thread.

// One blocking call of the FTP client, handed the watch it must pass to the client.
using FtpCall = std::function<FtpOutcome(const FtpByteProgress& watch)>;

// Runs `call` off this thread and returns its outcome. `progress` (may be empty) hears the
// bytes moved in bar steps, on this thread. The call ends as failed once no byte has moved
// for the stall limit, or, when it is cancellable, on CancelTransfer().
FtpOutcome RunFtpCall(const FtpCall& call, const TransferProgress& progress = {}, bool cancellable = true);

// Asks the running cancellable call to stop; nothing when none runs.
void CancelTransfer();
// True when a cancellable call ended because the user cancelled it, since the last reset.
// Every cancellable call resets it when it starts.
bool TransferCancelled();
void ResetTransferCancelled();

// While it lives, user input still reaches `control` and its children during a call: the
// cancel button beside a progress bar.
class TransferCancelControl {
public:
    explicit TransferCancelControl(QObject* control);
    ~TransferCancelControl();
    TransferCancelControl(const TransferCancelControl&) = delete;
    TransferCancelControl& operator=(const TransferCancelControl&) = delete;

private:
    QObject* previous_;
};
