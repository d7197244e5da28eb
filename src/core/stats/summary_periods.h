#pragma once
#include "core/stats/summary_filter.h"

#include <QDate>
#include <QStringList>

// Date arithmetic of the statistics: the counters' periods, the month steps of the
// developer sheet and the filter the statistics start with.
struct SummaryPeriod {
    QDate first, last;
    bool operator==(const SummaryPeriod&) const = default;
};

inline constexpr int kSummaryPeriods = 3;  // 0 "한달", 1 "한주", 2 "오늘"
SummaryPeriod CounterPeriod(int period, const QDate& today);

// The whole calendar month before (step -1) or after (step 1) the month of `day`.
SummaryPeriod AdjacentMonth(const QDate& day, int step);

// The statistics' filter at start-up: the sheets from 1 December of the previous year,
// the waiting sheet over the last 30 days, every year, all developers, by requester.
SummaryFilter DefaultSummaryFilter(const QDate& today);

// The entries of cmbYear: "YEAR" (every year), then this year and the nine before it.
QStringList SummaryYearEntries(int currentYear);
