#include "stats/summary_drill_down.h"

#include "stats/summary_sheet_layout.h"

namespace {

constexpr int kAllPeriods = 0;
constexpr int kRegistered = 1;
constexpr int kCompleted = 2;
constexpr int kScoredOnly = 2;   // "점수만" of both score lists

// cmbCode(5) entry of a work_status.
constexpr int StatusEntry(int workStatus) { return workStatus + 1; }

void SetPeriod(SummaryDrillDown& d, int entry, const QDate& from, const QDate& to) {
    d.termEntry = entry;
    d.from = from;
    d.to = to;
}

void StatusSheet(SummaryDrillDown& d, const SummaryFilter& f, const SummaryCell& cell) {
    if (f.cmbYear > 0) SetPeriod(d, kRegistered, QDate(f.cmbYear, 1, 1), QDate(f.cmbYear, 12, 31));
    d.workStatusEntry = cell.col - 1;   // columns 2..6 hold work_status 0..4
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
    if (cell.col == 5) d.workStatusEntry = StatusEntry(2);
    if (cell.col == 6) d.workStatusEntry = StatusEntry(3);
    // Months are not people: the developer chosen for the sheet is the one counted.
    if (!f.cmbUsers3.isEmpty()) {
        d.target = DrillTarget::Developer;
        d.name = f.cmbUsers3;
    }
}

void WaitingSheet(SummaryDrillDown& d, const SummaryFilter& f, int col) {
    if (col != 2) SetPeriod(d, col == 4 ? kCompleted : kRegistered, f.dpTerm[8], f.dpTerm[9]);
    switch (col) {
    case 2: d.workStatusEntry = StatusEntry(0); break;
    case 3:
        d.workStatusEntry = StatusEntry(2);
        d.workStatusNot = true;
        break;
    case 4: d.workStatusEntry = StatusEntry(4); break;
    case 5: d.workStatusEntry = StatusEntry(2); break;
    default: break;
    }
    d.target = DrillTarget::Developer;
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
    case kSheetWaiting: WaitingSheet(d, f, cell.col); break;
    default: return std::nullopt;
    }
    // The totals row counts everybody: it has no name to filter by. A row without a name
    // (requests nobody is assigned to) cannot be asked for: the lists' "(전체)" is everybody.
    if (d.target != DrillTarget::None && cell.sheet != kSheetMonthly) {
        if (cell.totalsRow) d.target = DrillTarget::None;
        else if (cell.name.isEmpty()) return std::nullopt;
        else d.name = cell.name;
    }
    return d;
}
