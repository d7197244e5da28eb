/*
 * Turns a transfer's byte counts into progress-bar steps of one 1024-byte block each, capped at
 * the bar's range.
 */
#include "core/attachments/transfer_progress.h"

#include <algorithm>

ProgressSteps TransferProgressSteps(qint64 doneBytes, qint64 totalBytes) {
    ProgressSteps steps;
    // Example: 5120 KB gives 5120 steps; 100 MB is 102400 blocks, held to 32767; under 1024 bytes
    // still gives one step.
    steps.maximum = int(std::clamp<qint64>(totalBytes / kTransferBlockBytes, 1, kMaxProgressSteps));
    if (totalBytes <= 0) {  // nothing to move is done at once
        steps.value = steps.maximum;
        return steps;
    }
    const qint64 done = std::clamp<qint64>(doneBytes, 0, totalBytes);
    // done * maximum stays far inside qint64, since maximum is at most 32767.
    steps.value = int(done * steps.maximum / totalBytes);
    return steps;
}
