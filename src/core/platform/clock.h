#pragma once
#include <QDate>
#include <QDateTime>
#include <functional>

// Today, now and the tick count, overridable so that tests can stand on a chosen day
// (a Monday, a month end) or make a statement take exactly 3 seconds.
QDateTime Now();
QDate Today();
void SetClockOverride(const QDateTime& fixedNow);  // invalid = the real clock again

quint64 TickCount();                                  // milliseconds, monotonic
void SetTickSource(std::function<quint64()> source);  // empty = the real tick count
void SleepMs(int milliseconds);
