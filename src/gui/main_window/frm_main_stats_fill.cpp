// The main window's summary actions: each runs its statements, writes the sheet rows or
// the counters, sorts and adds the totals row; the sheets' formulas and totals.
#include "gui/main_window/frm_main.h"

#include "core/db/session.h"
#include "core/stats/summary_counters.h"
#include "core/stats/summary_queries.h"
#include "core/stats/summary_sheet_layout.h"
#include "core/support/r1c1_formula.h"
#include "gui/widgets/spread_design.h"
#include "gui/widgets/spread_grid.h"
#include "gui/widgets/spread_utils.h"

#include <QApplication>
#include <QLabel>

namespace {

// A statement's rows copied out of the session; empty when it failed (the session has
// shown why) or found nothing.
ClientRecordset OpenRows(const QString& sql) {
    std::unique_ptr<ClientRecordset> rs;
    ClientRecordset rows;
    if (SqlOpen(rs, sql) >= 1 && rs) rows = *rs;
    CloseRecordset(rs);
    return rows;
}

struct BusyCursor {
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
};

qint64 CountOf(const QString& sql) { return SqlGetValue(sql).toLongLong(); }

}  // namespace

void FrmMain::SetSheetFormulas() {
    for (int sheet = 0; sheet < kSummarySheetCount; ++sheet) {
        CommonSpreadDesign(spSum[sheet], true, true, true, false, true);
        for (const SummaryColumnFormula& formula : SummarySheetFormulas(sheet))
            spSum[sheet]->SetColFormula(formula.col, formula.r1c1);
    }
}

void FrmMain::btnSum_Click(int index) {
    switch (index) {
    case 3: FillInHouseTestSheet(); break;
    case 4: FillDeveloperSheet(); break;
    case 5: FillMonthlySheet(); break;
    case 6: RefreshSummaryLabels(); break;
    case 7: FillWaitingSheet(); break;
    default: FillStatusSheet(index); break;
    }
}

// Rows in one pass with redraw off; the formula columns compute by themselves. A sheet
// without rows is not sorted and gets no totals row.
void FrmMain::writeSummarySheet(int sheet, const SummarySheet& rows) {
    SpreadGrid* grid = spSum[sheet];
    grid->SetRedraw(false);
    grid->SetMaxRows(0);  // nothing of the previous run stays, its totals row included
    grid->SetMaxRows(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        grid->SetText(1, r + 1, rows[r].name);
        for (auto value = rows[r].values.cbegin(); value != rows[r].values.cend(); ++value)
            grid->SetText(value.key(), r + 1, FormatFormulaNumber(value.value()));
    }
    if (!rows.isEmpty()) {
        QList<SpreadSortKey> keys;
        for (const SummarySortKey& key : SummarySheetSortKeys(sheet)) keys << SpreadSortKey{key.col, key.ascending};
        if (!keys.isEmpty()) grid->SortRows(1, grid->MaxRows(), keys);
        AddSheetTotals(sheet);
    }
    grid->SetRedraw(true);
}

void FrmMain::FillStatusSheet(int sheet) {
    const QString sql = StatusSheetQuery(ReadSummaryFilter(), sheet);
    if (sql.isEmpty()) return;  // no sheet groups by this index
    const BusyCursor busy;
    writeSummarySheet(sheet, StatusSheetRows(OpenRows(sql), sheet));
}

void FrmMain::FillInHouseTestSheet() {
    const BusyCursor busy;
    writeSummarySheet(kSheetInHouseTests, InHouseTestSheetRows(OpenRows(InHouseTestSheetQuery(ReadSummaryFilter()))));
}

void FrmMain::FillDeveloperSheet() {
    const BusyCursor busy;
    writeSummarySheet(kSheetDeveloper, DeveloperSheetRows(OpenRows(DeveloperSheetQuery(ReadSummaryFilter()))));
}

void FrmMain::FillMonthlySheet() {
    const BusyCursor busy;
    writeSummarySheet(kSheetMonthly, MonthlySheetRows(OpenRows(MonthlySheetQuery(ReadSummaryFilter()))));
}

void FrmMain::RefreshSummaryLabels() {
    const SummaryFilter filter = ReadSummaryFilter();
    SummaryCounts counts;
    counts.openWork = CountOf(OpenWorkCountQuery(filter));
    for (int p = 0; p < kSummaryPeriods; ++p) {
        counts.registered[p] = CountOf(RegisteredCountQuery(filter, p));
        counts.completed[p] = CountOf(CompletedCountQuery(filter, p));
    }
    const std::array<QString, 10> texts = SummaryLabelTexts(counts);
    for (int i = 0; i < 10; ++i) lblSummary[i]->setText(texts[i]);
}

// The developers registered in the period make the rows; the other statements only fill
// in the rows already there.
void FrmMain::FillWaitingSheet() {
    const BusyCursor busy;
    const std::array<WaitingStatement, 4> statements = WaitingSheetQueries(ReadSummaryFilter());
    SummarySheet rows = WaitingSheetRows(OpenRows(statements[0].sql));
    if (!rows.isEmpty())
        for (int i = 1; i < int(statements.size()); ++i)
            MergeWaitingCounts(rows, OpenRows(statements[i].sql), statements[i].column);
    writeSummarySheet(kSheetWaiting, rows);
}

void FrmMain::AddSheetTotals(int sheet) {
    if (sheet < 0 || sheet >= kSummarySheetCount) return;
    const QList<int> columns = SummarySheetTotalledColumns(sheet);
    if (columns.isEmpty()) return;
    SpreadGrid* grid = spSum[sheet];
    if (grid->MaxRows() < 1) return;  // nothing to total
    AddTotalRow(grid, 1, true, kSummaryTotalLabel, kSummaryTotalColor, -1);
    for (int col : columns) SetColSumFormula(grid, col, true, -1);
}

// The totals row leaves before a user sort and comes back after it, so that it stays
// last and never adds itself up.
void FrmMain::spSum_BeforeUserSort(int sheet) {
    SpreadGrid* grid = spSum[sheet];
    const int last = grid->MaxRows();
    if (last >= 1 && grid->RowTag(last) == kGrandTotalTag) grid->SetMaxRows(last - 1);
}
