#include "core/attachments/transfer_stall.h"

bool TransferStallWatch::stalled(qint64 bytes, qint64 nowMs) {
    if (bytes != lastBytes_) {  // the first report starts the clock
        lastBytes_ = bytes;
        lastMoveMs_ = nowMs;
        return false;
    }
    return nowMs - lastMoveMs_ > limitMs_;
}
