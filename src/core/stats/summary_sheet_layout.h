#pragma once
#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

// The fixed layout of the seven summary sheets spSum(0)..spSum(6): their column headers,
// the columns computed by formulas, the columns the totals row adds up, and the order
// their rows are sorted in after a fill.
inline constexpr int kSummarySheetCount = 7;

// Sheets by what they show.
enum SummarySheetIndex {
    kSheetByDeveloper = 0,
    kSheetByRequester = 1,
    kSheetByProduct = 2,
    kSheetInHouseTests = 3,
    kSheetDeveloper = 4,
    kSheetMonthly = 5,
    kSheetWaiting = 6,
};

inline const QString kSummaryTotalLabel = QStringLiteral("[합계]");
inline const QColor kSummaryTotalColor{224, 240, 224};

// Row 0 of the sheet, column 1 first.
QStringList SummarySheetHeaders(int sheet);

// Relative R1C1 formulas set for every row of a column, the totals row included.
struct SummaryColumnFormula {
    int col;
    QString r1c1;
    bool operator==(const SummaryColumnFormula&) const = default;
};
QList<SummaryColumnFormula> SummarySheetFormulas(int sheet);
bool IsSummaryFormulaColumn(int sheet, int col);

// Columns whose quotient is a rate (shown as a percentage).
QList<int> SummarySheetRateColumns(int sheet);

// Columns the totals row adds up by value, ascending; empty for a sheet without totals.
QList<int> SummarySheetTotalledColumns(int sheet);

// How the rows of a freshly filled sheet are ordered; empty keeps the statement's order.
struct SummarySortKey {
    int col;
    bool ascending;
    bool operator==(const SummarySortKey&) const = default;
};
QList<SummarySortKey> SummarySheetSortKeys(int sheet);
