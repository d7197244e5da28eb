/*
 * Reads the VmHWM line of /proc/self/status, e.g. "VmHWM:  20480 kB" gives 20480. Without the file
 * or the line, the result is -1.
 */
#include "core/platform/peak_memory.h"

#include <QByteArray>
#include <QFile>

long PeakResidentKilobytes() {
    QFile status(QStringLiteral("/proc/self/status"));  // VmHWM: the high-water mark
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}
