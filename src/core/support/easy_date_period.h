#pragma once
#include <QDate>
#include <QString>
#include <optional>

// The arithmetic behind the quick period dialog: named periods relative to today and
// shifts of a from/to pair. Dates travel as "yyyy-mm-dd" texts in the dialog's boxes.

struct DateRange {
    QDate from;
    QDate to;
    bool operator==(const DateRange&) const = default;
};

inline constexpr int kEasyPeriodCount = 27;  // period buttons 0..26
inline constexpr int kDateShiftCount = 12;   // shift buttons 0..11, even = back, odd = forward

// Calendar arithmetic in which a month outside 1..12 rolls into the neighbouring year and
// day 0 is the last day of the previous month.
QDate DateSerial(int year, int month, int day);

// The period of button `index` (0..26) seen from `today`.
DateRange EasyDatePeriod(int index, const QDate& today);

// The pair moved by shift button `index` (0..11); nullopt when the result would leave the
// years a date box can hold.
std::optional<DateRange> ShiftDateRange(int index, const DateRange& range);

// The two period buttons that cover today: the quarter (16..19) and the half-year (20, 21).
int CurrentQuarterButton(const QDate& today);
int CurrentHalfYearButton(const QDate& today);

// Text form of the date boxes. ParseDateText accepts only a complete, existing date with a
// four-digit year; anything else (blanks of the mask, 2017-02-30) is invalid.
QString DateText(const QDate& date);
QDate ParseDateText(const QString& text);
// A box entered with an invalid or empty text starts from today.
QString DateTextOrToday(const QString& text, const QDate& today);
// The up/down control: an invalid text first becomes today, then moves by `days`.
QString StepDateText(const QString& text, int days, const QDate& today);
