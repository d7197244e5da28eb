#pragma once
#include "core/stats/summary_filter.h"
#include "core/stats/summary_periods.h"

#include <QDate>
#include <QString>
#include <array>

// The statements behind the statistics sheets and counters. Every statistic counts only
// confirmed requests (agree_st = 1); the check boxes of the filter add their conditions
// where each sheet allows them.

// Requests by progress status, grouped by developer (sheet 0), requester (1) or product
// (2). Any other sheet has no grouping column and yields the empty text: nothing to run.
QString StatusSheetQuery(const SummaryFilter& filter, int sheet);

// Scored in-house test requests of dpTerm(4)..dpTerm(5) by requester or developer; the
// check boxes do not apply and hidden users never count.
QString InHouseTestSheetQuery(const SummaryFilter& filter);

// Per developer over dpTerm(2)..dpTerm(3): registered by status, completed, work points,
// help given, diary A/S and diary help entries, as rows (kind, name, status, value)
// ordered by name. Diary entries never count before 1 December 2017.
QString DeveloperSheetQuery(const SummaryFilter& filter);

// Per month over dpTerm(6)..dpTerm(7): registered by status, completed and work points,
// as rows (kind, "yyyy-mm", status, value) ordered by month.
QString MonthlySheetQuery(const SummaryFilter& filter);

// The counters: open work now, and for each counter period registered and completed requests.
QString OpenWorkCountQuery(const SummaryFilter& filter);
QString RegisteredCountQuery(const SummaryFilter& filter, int period);
QString CompletedCountQuery(const SummaryFilter& filter, int period);

// The waiting sheet's four statements over dpTerm(8)..dpTerm(9), run in this order; the
// first decides the rows, each writes its count into its sheet column.
struct WaitingStatement {
    QString sql;
    int column = 0;
};
std::array<WaitingStatement, 4> WaitingSheetQueries(const SummaryFilter& filter);
