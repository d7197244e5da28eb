/*
 * Keeps the clock override and the tick source in function-local statics, so both start empty and
 * the real clock and real ticks apply until a setter fills them.
 */
#include "core/platform/clock.h"

#include <QElapsedTimer>
#include <QThread>

namespace {
QDateTime& fixedNow() {
    static QDateTime value;
    return value;
}
std::function<quint64()>& tickSource() {
    static std::function<quint64()> source;
    return source;
}
}  // namespace

QDateTime Now() { return fixedNow().isValid() ? fixedNow() : QDateTime::currentDateTime(); }
QDate Today() { return Now().date(); }
void SetClockOverride(const QDateTime& value) { fixedNow() = value; }

quint64 TickCount() {
    if (tickSource()) return tickSource()();
    // The timer starts on the first real call, so real ticks count from that moment.
    static QElapsedTimer timer = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return quint64(timer.elapsed());
}

void SetTickSource(std::function<quint64()> source) { tickSource() = std::move(source); }

void SleepMs(int milliseconds) { QThread::msleep(ulong(milliseconds)); }
