#pragma once
#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

// The charts of the summary sheets, drawn from the rows the sheet holds and never from a
// query of their own: the monthly sheet as lines of requests registered and completed,
// the developer sheet as bars of completed, held and work points, the status sheets as
// bars stacked by status. The totals row stays out.
enum class SummaryChartKind { None, Lines, Bars, StackedBars };

struct SummaryChartSeries {
    QString name;  // the header of the sheet column it comes from
    int col = 0;   // that sheet column
    QColor color;
    QList<double> values;  // one per category; a blank or text cell counts 0
    bool operator==(const SummaryChartSeries&) const = default;
};

struct SummaryChart {
    SummaryChartKind kind = SummaryChartKind::None;
    QStringList categories;  // column 1 of the data rows in the sheet's order, each unique
    QList<SummaryChartSeries> series;
    bool operator==(const SummaryChart&) const = default;
};

// One sheet row as shown: its cell texts from column 1 on, and whether it is the totals row.
struct SummarySheetRowTexts {
    QStringList cells;
    bool total = false;
};

SummaryChartKind SummaryChartKindOf(int sheet);

// The sheets a statistics tab (SummaryTab) can show as charts.
QList<int> SummaryChartSheets(int tab);

SummaryChart SummaryChartOf(int sheet, const QList<SummarySheetRowTexts>& rows);

// A category label for a blank name: the axis needs a label for every bar.
inline const QString kSummaryChartNoName = QStringLiteral("(없음)");
