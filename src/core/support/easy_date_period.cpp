/*
 * Date arithmetic for the quick period buttons and the date text boxes. DateSerial normalises an
 * out-of-range month or day, which lets month ends be written as day 0 of the next month.
 * EasyDatePeriod maps a button index to a range relative to today, and ShiftDateRange moves an
 * existing range by a day, week, month, year, quarter or half-year. The text helpers read and
 * write yyyy-MM-dd and keep results within the years 100..9999.
 */
#include "core/support/easy_date_period.h"

namespace {

const QDate kFirstBoxDate(100, 1, 1);
const QDate kLastBoxDate(9999, 12, 31);

// An invalid date fails too, so parse errors and out-of-range results share one check.
bool fitsBox(const QDate& date) { return date.isValid() && date >= kFirstBoxDate && date <= kLastBoxDate; }

DateRange wholeYear(int year) { return {QDate(year, 1, 1), QDate(year, 12, 31)}; }

// Quarters 2..4 and the second half-year mean last year's until they have begun this year.
int yearOfPeriodStartingIn(int startMonth, const QDate& today) {
    return today.month() < startMonth ? today.year() - 1 : today.year();
}

DateRange monthsOf(int year, int firstMonth, int lastMonth) {
    // Day 0 of the month after lastMonth is lastMonth's last day; for example, (2024, 1, 3) gives
    // 1 January..31 March.
    return {QDate(year, firstMonth, 1), DateSerial(year, lastMonth + 1, 0)};
}

// Month, quarter and half-year shifts: the whole previous or next period of `months`
// months, ending on a month end.
DateRange shiftByMonths(const DateRange& r, int months) {
    // The start always becomes the 1st and the end a month end; for example, 1..30 April shifted
    // by 1 gives 1..31 May.
    return {DateSerial(r.from.year(), r.from.month() + months, 1),
            DateSerial(r.to.year(), r.to.month() + months + 1, 0)};
}

}  // namespace

QDate DateSerial(int year, int month, int day) {
    const int monthsFromJanuary = month - 1;
    // Floor division for negative offsets: month 0 gives an offset of -1, a carry of -1 and an
    // index of 11, which is December of the year before. Month 13 carries 1 into January of the
    // next year.
    const int yearCarry = monthsFromJanuary >= 0 ? monthsFromJanuary / 12 : -((11 - monthsFromJanuary) / 12);
    const int monthIndex = monthsFromJanuary - yearCarry * 12;
    // The day is an offset from the 1st, so day 0 is the previous month's last day and day 32 runs
    // into the next month.
    return QDate(year + yearCarry, monthIndex + 1, 1).addDays(day - 1);
}

DateRange EasyDatePeriod(int index, const QDate& today) {
    // dayOfWeek runs from 1 for Monday to 7 for Sunday; % 7 makes Sunday 0, so weekStart is the
    // Sunday on or before today.
    const int w = today.dayOfWeek() % 7;  // Sunday = 0
    const int Y = today.year();
    const int M = today.month();
    const QDate weekStart = today.addDays(-w);
    switch (index) {
    case 0: return {today.addDays(-2), today.addDays(-2)};
    case 1: return {today.addDays(-1), today.addDays(-1)};
    case 2: return {today, today};
    case 3: return {today.addDays(1), today.addDays(1)};
    // Indexes 4..7 are whole Sunday-to-Saturday weeks: two weeks ago, last week, this week and
    // next week.
    case 4: return {weekStart.addDays(-14), weekStart.addDays(-8)};
    case 5: return {weekStart.addDays(-7), weekStart.addDays(-1)};
    case 6: return {weekStart, weekStart.addDays(6)};
    case 7: return {weekStart.addDays(7), weekStart.addDays(13)};
    // Indexes 8..11 cover two months back, last month, this month and next month. In January, M -
    // 1 is 0, and DateSerial carries it into December of last year.
    case 8: return {DateSerial(Y, M - 2, 1), DateSerial(Y, M - 1, 0)};
    case 9: return {DateSerial(Y, M - 1, 1), DateSerial(Y, M, 0)};
    case 10: return {DateSerial(Y, M, 1), DateSerial(Y, M + 1, 0)};
    case 11: return {DateSerial(Y, M + 1, 1), DateSerial(Y, M + 2, 0)};
    // Indexes 12..15 are the whole years from two years back to next year.
    case 12: return wholeYear(Y - 2);
    case 13: return wholeYear(Y - 1);
    case 14: return wholeYear(Y);
    case 15: return wholeYear(Y + 1);
    case 16: return monthsOf(Y, 1, 3);
    // For example, on 15 February this gives April..June of last year, and from 1 April on it
    // gives this year's.
    case 17: return monthsOf(yearOfPeriodStartingIn(4, today), 4, 6);
    case 18: return monthsOf(yearOfPeriodStartingIn(7, today), 7, 9);
    case 19: return monthsOf(yearOfPeriodStartingIn(10, today), 10, 12);
    case 20: return monthsOf(Y, 1, 6);
    case 21: return monthsOf(yearOfPeriodStartingIn(7, today), 7, 12);
    // Indexes 22..26 look back a number of days and include today, so index 22 covers 31 days.
    case 22: return {today.addDays(-30), today};
    case 23: return {today.addDays(-60), today};
    case 24: return {today.addDays(-90), today};
    case 25: return {today.addDays(-180), today};
    case 26: return {today.addDays(-365), today};
    default: return {};
    }
}

std::optional<DateRange> ShiftDateRange(int index, const DateRange& range) {
    if (index < 0 || index >= kDateShiftCount) return std::nullopt;
    // Even indexes move back and odd ones forward. index / 2 picks the unit: 0 a day, 1 a week, 2
    // a month, 3 a year, 4 a quarter, and 5 or more a half-year.
    const int direction = index % 2 == 0 ? -1 : 1;
    DateRange moved;
    switch (index / 2) {
    case 0: moved = {range.from.addDays(direction), range.to.addDays(direction)}; break;
    case 1: moved = {range.from.addDays(7 * direction), range.to.addDays(7 * direction)}; break;
    case 2: moved = shiftByMonths(range, direction); break;
    // 29 February moves to 28 February of a common year rather than to a date that does not exist.
    case 3: moved = {range.from.addYears(direction), range.to.addYears(direction)}; break;
    case 4: moved = shiftByMonths(range, 3 * direction); break;
    default: moved = shiftByMonths(range, 6 * direction); break;
    }
    // A result outside 100..9999 gives nullopt rather than a clipped range.
    if (!fitsBox(moved.from) || !fitsBox(moved.to)) return std::nullopt;
    return moved;
}

// Buttons 16..19 are quarters 1..4; for example, May gives 16 + 4 / 3 = 17.
int CurrentQuarterButton(const QDate& today) { return 16 + (today.month() - 1) / 3; }

int CurrentHalfYearButton(const QDate& today) { return today.month() <= 6 ? 20 : 21; }

QString DateText(const QDate& date) { return date.toString(QStringLiteral("yyyy-MM-dd")); }

QDate ParseDateText(const QString& text) {
    const QDate date = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
    return fitsBox(date) ? date : QDate();
}

QString DateTextOrToday(const QString& text, const QDate& today) {
    // Returns the text as typed when it parses, and otherwise today's date text.
    return ParseDateText(text).isValid() ? text : DateText(today);
}

QString StepDateText(const QString& text, int days, const QDate& today) {
    const QDate typed = ParseDateText(text);
    const QDate start = typed.isValid() ? typed : today;
    const QDate moved = start.addDays(days);
    // Invalid text steps from today, and a step that would leave 100..9999 keeps the start date.
    return DateText(fitsBox(moved) ? moved : start);
}
