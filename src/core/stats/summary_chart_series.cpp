/*
 * Turns the rows a summary sheet shows into a chart description without any query. The sheet picks
 * the chart kind and a fixed set of columns and colours. Each series takes its name from that
 * column's header and one number per data row. Totals rows are skipped, and the first cell of each
 * remaining row becomes a category label, made unique.
 */
#include "core/stats/summary_chart_series.h"

#include "core/stats/summary_actions.h"
#include "core/stats/summary_sheet_layout.h"
#include "core/support/r1c1_formula.h"

#include <QSet>

namespace {

struct ChartColumn {
    int col;
    QColor color;
};

const QColor kBlue(68, 114, 196);
const QColor kAmber(255, 192, 0);
const QColor kGrey(165, 165, 165);
const QColor kOrange(237, 125, 49);
const QColor kGreen(112, 173, 71);

// Column numbers are 1-based sheet columns, matching cellNumber and the headers lookup.
QList<ChartColumn> chartColumns(int sheet) {
    switch (sheet) {
    case kSheetByDeveloper:
    case kSheetByRequester:
    case kSheetByProduct:  // 미정, 예정, 보류, 불가, 완료
        return {{2, kBlue}, {3, kAmber}, {4, kGrey}, {5, kOrange}, {6, kGreen}};
    case kSheetDeveloper: return {{3, kGreen}, {4, kGrey}, {7, kBlue}};  // 완료, 보류, 점수
    case kSheetMonthly: return {{2, kBlue}, {3, kGreen}};                // 요청, 완료
    default: return {};
    }
}

// An axis shows one label per category, and equal labels would merge: a blank name gets a
// label, a repeated one its running number.
QStringList uniqueCategories(const QStringList& names) {
    QStringList labels;
    QSet<QString> used;
    for (const QString& name : names) {
        const QString base = name.trimmed().isEmpty() ? kSummaryChartNoName : name;
        QString label = base;
        // Names "A", blank, "A", blank give "A", kSummaryChartNoName, "A (2)" and
        // kSummaryChartNoName + " (2)". If "A (2)" is already taken, the loop goes on to "A (3)".
        for (int n = 2; used.contains(label); ++n) label = QStringLiteral("%1 (%2)").arg(base).arg(n);
        used.insert(label);
        labels << label;
    }
    return labels;
}

double cellNumber(const QStringList& cells, int col) {
    // Cells start at sheet column 1, so column c reads cells[c - 1]; a column outside the row
    // counts 0.
    if (col < 1 || col > cells.size()) return 0;
    const FormulaValue value = FormulaValue::ofCellText(cells[col - 1]);
    // Text, blank or any non-number cell value counts as 0.
    return value.kind == FormulaValue::Number ? value.number : 0;
}

}  // namespace

SummaryChartKind SummaryChartKindOf(int sheet) {
    switch (sheet) {
    case kSheetByDeveloper:
    case kSheetByRequester:
    case kSheetByProduct: return SummaryChartKind::StackedBars;
    case kSheetDeveloper: return SummaryChartKind::Bars;
    case kSheetMonthly: return SummaryChartKind::Lines;
    default: return SummaryChartKind::None;
    }
}

QList<int> SummaryChartSheets(int tab) {
    switch (tab) {
    case kTabDeveloper: return {kSheetDeveloper};
    case kTabMonthly: return {kSheetMonthly};
    case kTabStatus: return {kSheetByDeveloper, kSheetByRequester, kSheetByProduct};
    default: return {};
    }
}

SummaryChart SummaryChartOf(int sheet, const QList<SummarySheetRowTexts>& rows) {
    SummaryChart chart;
    chart.kind = SummaryChartKindOf(sheet);
    if (chart.kind == SummaryChartKind::None) return chart;
    const QStringList headers = SummarySheetHeaders(sheet);
    QStringList names;
    for (const ChartColumn& column : chartColumns(sheet))
        chart.series << SummaryChartSeries{headers.value(column.col - 1), column.col, column.color, {}};
    for (const SummarySheetRowTexts& row : rows) {
        // Names and values are appended in the same pass, so every series holds exactly one value
        // per category.
        if (row.total) continue;
        names << row.cells.value(0);
        for (SummaryChartSeries& series : chart.series) series.values << cellNumber(row.cells, series.col);
    }
    chart.categories = uniqueCategories(names);
    return chart;
}
