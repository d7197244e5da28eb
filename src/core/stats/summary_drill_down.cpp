#include "core/stats/summary_drill_down.h"

#include "core/stats/summary_sheet_layout.h"

namespace {

constexpr int kRegistered = 1;
constexpr int kCompleted = 2;
constexpr int kScoredOnly = 2;  // "점수만" of both score lists

// cmbCode(5) entry of a work_status.
constexpr int StatusEntry(int workStatus) { return workStatus + 1; }

void SetPeriod(SummaryDrillDown& d, int entry, const QDate& from, const QDate& to) {
    d.termEntry = entry;
    d.from = from;
    d.to = to;
}

void StatusSheet(SummaryDrillDown& d, const SummaryFilter& f, const SummaryCell& cell) {
    if (f.cmbYear > 0) SetPeriod(d, kRegistered, QDate(f.cmbYear, 1, 1), QDate(f.cmbYear, 12, 31));
    d.workStatusEntry = cell.col - 1;  // columns 2..6 hold work_status 0..4
    d.target = cell.sheet == kSheetByDeveloper   ? DrillTarget::Developer
               : cell.sheet == kSheetByRequester ? DrillTarget::Requester
                                                 : DrillTarget::Product;
}

void InHouseTestSheet(SummaryDrillDown& d, const SummaryFilter& f) {
    SetPeriod(d, kRegistered, f.dpTerm[4], f.dpTerm[5]);
    d.workStatusEntry = 0;
    d.target = f.cmbTestSumSect == 0 ? DrillTarget::Requester : DrillTarget::Developer;
    d.customer = QStringLiteral("사내 테스트");
    d.testScoreEntry = kScoredOnly;
}

// Columns 2, 4 and 5 count by registration day (all of them, on hold, impossible),
// 3, 7 and 8 by completion day; 7 and 8 only requests that earned work points.
void DeveloperSheet(SummaryDrillDown& d, const SummaryFilter& f, int col) {
    const bool registered = col == 2 || col == 4 || col == 5;
    SetPeriod(d, registered ? kRegistered : kCompleted, f.dpTerm[2], f.dpTerm[3]);
    d.workStatusEntry = col == 4 ? StatusEntry(2) : col == 5 ? StatusEntry(3) : 0;
    d.target = col == 8 ? DrillTarget::Helper : DrillTarget::Developer;
    if (col == 7 || col == 8) d.workScoreEntry = kScoredOnly;
}

void MonthlySheet(SummaryDrillDown& d, const SummaryFilter& f, const SummaryCell& cell) {
    const int entry = cell.col == 3 || cell.col == 4 ? kCompleted : kRegistered;
    if (cell.totalsRow) {
        SetPeriod(d, entry, f.dpTerm[6], f.dpTerm[7]);
    } else {
        const QDate first(cell.name.left(4).toInt(), cell.name.right(2).toInt(), 1);
        SetPeriod(d, entry, first, first.addMonths(1).addDays(-1));
    }
    if (cell.col == 4) d.workScoreEntry = kScoredOnly;  // the points add up over scored completions only
    if (cell.col == 5) d.workStatusEntry = StatusEntry(2);
    if (cell.col == 6) d.workStatusEntry = StatusEntry(3);
    // Months are not people: the developer chosen for the sheet is the one counted.
    if (!f.cmbUsers3.isEmpty()) {
        d.target = DrillTarget::Developer;
        d.name = f.cmbUsers3;
    }
}

// Column 3 counts the registered requests neither on hold nor impossible; the status list
// excludes one status only, so it has no drill-down (false).
bool WaitingSheet(SummaryDrillDown& d, const SummaryFilter& f, int col) {
    if (col == 3) return false;
    if (col != 2) SetPeriod(d, col == 4 ? kCompleted : kRegistered, f.dpTerm[8], f.dpTerm[9]);
    switch (col) {
    case 2: d.workStatusEntry = StatusEntry(0); break;
    case 4: d.workStatusEntry = StatusEntry(4); break;
    case 5: d.workStatusEntry = StatusEntry(2); break;
    default: break;
    }
    d.target = DrillTarget::Developer;
    return true;
}

}  // namespace

std::optional<SummaryDrillDown> SummaryCellDrillDown(const SummaryFilter& f, const SummaryCell& cell) {
    const int columns = int(SummarySheetHeaders(cell.sheet).size());
    if (columns == 0 || cell.row < 1 || cell.col <= 1 || cell.col >= columns) return std::nullopt;
    if (IsSummaryFormulaColumn(cell.sheet, cell.col)) return std::nullopt;
    if (cell.sheet == kSheetDeveloper && cell.col >= 9) return std::nullopt;

    SummaryDrillDown d;
    d.excludeInHouseTests = f.chkExclude[0];
    switch (cell.sheet) {
    case kSheetByDeveloper:
    case kSheetByRequester:
    case kSheetByProduct: StatusSheet(d, f, cell); break;
    case kSheetInHouseTests: InHouseTestSheet(d, f); break;
    case kSheetDeveloper: DeveloperSheet(d, f, cell.col); break;
    case kSheetMonthly: MonthlySheet(d, f, cell); break;
    case kSheetWaiting:
        if (!WaitingSheet(d, f, cell.col)) return std::nullopt;
        break;
    default: return std::nullopt;
    }
    // The list can ask for one person or for everybody, and everybody is more than the
    // sheet counts: a sheet has rows for named people only (no requests without a developer
    // or helper), and with active users only none for those who left. So a totals row and a
    // row without a name open nothing, and neither does a month counted for active users only.
    if (d.target != DrillTarget::None && cell.sheet != kSheetMonthly) {
        if (cell.totalsRow || cell.name.isEmpty()) return std::nullopt;
        d.name = cell.name;
    }
    if (cell.sheet == kSheetMonthly && d.target == DrillTarget::None && f.chkExclude[1]) return std::nullopt;
    return d;
}
