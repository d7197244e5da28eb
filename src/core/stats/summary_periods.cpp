/*
 * Computes the statistics' date ranges from a day the caller passes in: the counter periods, a
 * neighbouring calendar month, the start-up filter's picker dates and the year list.
 */
#include "core/stats/summary_periods.h"

SummaryPeriod CounterPeriod(int period, const QDate& today) {
    switch (period) {
    // Both ends are inclusive, so period 0 spans 31 days; for example, 31 March gives 1 March..31
    // March.
    case 0: return {today.addDays(-30), today};
    case 1: return {today.addDays(-6), today};
    default: return {today, today};
    }
}

SummaryPeriod AdjacentMonth(const QDate& day, int step) {
    // Starting from the 1st keeps addMonths from clamping a day; for example, 31 January with step
    // 1 gives 1..28 February in a common year.
    const QDate first = QDate(day.year(), day.month(), 1).addMonths(step);
    return {first, first.addMonths(1).addDays(-1)};
}

SummaryFilter DefaultSummaryFilter(const QDate& today) {
    SummaryFilter f;
    const QDate lastDecember(today.year() - 1, 12, 1);
    for (int from : {2, 4, 6}) f.dpTerm[from] = lastDecember;
    for (int to : {3, 5, 7, 9}) f.dpTerm[to] = today;
    f.dpTerm[8] = today.addDays(-30);
    f.today = today;
    return f;
}

QStringList SummaryYearEntries(int currentYear) {
    QStringList entries{QStringLiteral("YEAR")};
    for (int year = currentYear; year > currentYear - 10; --year) entries << QString::number(year);
    return entries;
}
