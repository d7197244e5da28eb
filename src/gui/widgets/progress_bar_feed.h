#pragma once
#include "core/attachments/transfer_progress.h"

class QProgressBar;

// Shows a blocking transfer's progress on `bar` and lets the windows repaint meanwhile
// (user input waits until the transfer is over). A null bar gives no progress at all.
TransferProgress ProgressBarFeed(QProgressBar* bar);
