#pragma once
#include <QtGlobal>

// When a transfer counts as dead: no byte has moved for this long. A slow line that still
// moves bytes never trips it; a server that stopped answering is given up within it.
constexpr qint64 kTransferStallMs = 8000;

// Follows the byte count of one command over time (milliseconds from any fixed start).
class TransferStallWatch {
public:
    explicit TransferStallWatch(qint64 limitMs = kTransferStallMs) : limitMs_(limitMs) {}
    // True when `bytes` has not changed for longer than the limit.
    bool stalled(qint64 bytes, qint64 nowMs);

private:
    qint64 limitMs_;
    qint64 lastBytes_ = -1;
    qint64 lastMoveMs_ = 0;
};
