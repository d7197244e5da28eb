#pragma once
#include <QtGlobal>

#include <functional>

// A transfer's progress in the units of a progress bar: one step per 1024-byte block, at
// most 32767 steps (the bar's range), so long files advance in larger strides rather than
// running over the end.
struct ProgressSteps {
    int maximum = 1;
    int value = 0;
};
constexpr qint64 kTransferBlockBytes = 1024;
constexpr int kMaxProgressSteps = 32767;

ProgressSteps TransferProgressSteps(qint64 doneBytes, qint64 totalBytes);

// How a transfer tells its window where it is; an empty function = no progress bar.
using TransferProgress = std::function<void(const ProgressSteps&)>;
