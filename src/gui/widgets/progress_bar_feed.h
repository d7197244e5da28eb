#pragma once
#include "core/attachments/transfer_progress.h"

class QProgressBar;

// Shows a transfer's progress on `bar` (the transfer runs off the window's thread, so the
// windows paint meanwhile). A null bar gives no progress at all.
TransferProgress ProgressBarFeed(QProgressBar* bar);
