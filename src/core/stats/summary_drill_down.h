#pragma once
#include "core/stats/summary_filter.h"

#include <QDate>
#include <QString>
#include <optional>

// What a double click on a summary count sets in the request list's filters, so that the
// list shows the requests behind that count. Every statistic counts confirmed requests
// only, so the list's confirmation filter always goes to "confirmed".

// The list filter that takes the row's name.
enum class DrillTarget { None, Requester, Developer, Helper, Product };

struct SummaryDrillDown {
    int termEntry = 0;                   // cmbTerm: 0 every period, 1 registered, 2 completed
    QDate from, to;                      // dpTerm(0), dpTerm(1) when termEntry > 0
    std::optional<int> workStatusEntry;  // cmbCode(5): entry k is work_status k-1; unset keeps the reset state
    bool workStatusNot = false;          // chkNotCond(5)
    DrillTarget target = DrillTarget::None;
    QString name;                      // selected in the target list
    QString customer;                  // txtSearch(1)
    int testScoreEntry = 0;            // cmbPointCond(0)
    int workScoreEntry = 0;            // cmbPointCond(1)
    bool excludeInHouseTests = false;  // Check1(1)
    bool operator==(const SummaryDrillDown&) const = default;
};

// The clicked cell: its sheet row's name (column 1) and whether it is the totals row.
struct SummaryCell {
    int sheet = 0;
    int col = 0;
    int row = 0;
    QString name;
    bool totalsRow = false;
};

// Nothing for a header, a name, a column computed by a formula (no single set of requests
// lies behind it), the developer sheet's diary and points columns from column 9 on, or
// where the list's filters cannot ask for exactly the counted requests: a row without a
// name, the totals row of a sheet of people, a month counted for active users only, the
// waiting sheet's registered count.
std::optional<SummaryDrillDown> SummaryCellDrillDown(const SummaryFilter& filter, const SummaryCell& cell);
