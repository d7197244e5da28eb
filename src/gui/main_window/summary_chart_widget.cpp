/*
 * Draws one summary sheet's rows as a Qt chart shown in the sheet's place. The constructor builds
 * the chart and view, then connects the grid model's reset and data-change signals to
 * sheetChanged. sheetChanged marks the chart stale and redraws only while the widget is active;
 * SetActive catches up on a stale chart when it is shown. redraw reads the grid texts through
 * sheetRows and lets SummaryChartOf pick the chart kind and series. It drops all previous series
 * and axes, then builds lines, grouped bars or horizontal stacked bars on a category axis and a
 * value axis sized by largest and valueAxis.
 */
#include "gui/main_window/summary_chart_widget.h"

#include "core/platform/program_folder.h"
#include "core/platform/user_prompts.h"
#include "core/stats/summary_chart_series.h"
#include "core/stats/summary_sheet_export.h"
#include "gui/widgets/spread_grid.h"
#include "gui/widgets/spread_utils.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QHorizontalStackedBarSeries>
#include <QLineSeries>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>

namespace {

enum PopupCommand { kSavePicture = 1 };

// Turns every grid row into its cell texts, using 1-based rows and columns, and flags a row as a
// total when its tag is kGrandTotalTag.
QList<SummarySheetRowTexts> sheetRows(const SpreadGrid& grid) {
    QList<SummarySheetRowTexts> rows;
    rows.reserve(grid.MaxRows());
    for (int row = 1; row <= grid.MaxRows(); ++row) {
        SummarySheetRowTexts texts;
        texts.total = grid.RowTag(row) == kGrandTotalTag;
        for (int col = 1; col <= grid.MaxCols(); ++col) texts.cells << grid.Text(col, row);
        rows << texts;
    }
    return rows;
}

// Finds the height the value axis must reach: per category, the sum of all series when stacked,
// else the largest single value. For example, series values 3 and 5 at one category give 8 when
// stacked and 5 otherwise. The result is never below 0, and each series is indexed by category, so
// each series needs a value for every category.
double largest(const SummaryChart& data, bool stacked) {
    double top = 0;
    for (int i = 0; i < data.categories.size(); ++i) {
        double sum = 0;
        for (const SummaryChartSeries& series : data.series)
            sum = stacked ? sum + series.values[i] : std::max(sum, series.values[i]);
        top = std::max(top, sum);
    }
    return top;
}

// Counts start at 0 and end on a round number a little above the largest value, so the
// labels above the points stay inside the chart.
QValueAxis* valueAxis(double top) {
    auto* axis = new QValueAxis;
    // Gives headroom of 12%: a top of 50 asks for 0..56 before applyNiceNumbers rounds the ends.
    // An empty or all-zero chart gets 0..1, so the axis still has a span.
    axis->setRange(0, top > 0 ? top * 1.12 : 1);
    axis->applyNiceNumbers();
    axis->setLabelFormat(QStringLiteral("%g"));
    return axis;
}

QBarSet* barSet(const SummaryChartSeries& series, bool reversed) {
    auto* set = new QBarSet(series.name);
    set->setColor(series.color);
    set->setBorderColor(series.color.darker(115));
    QList<double> values = series.values;
    // Stacked horizontal bars pass reversed, so each series' values stay aligned with the reversed
    // category names.
    if (reversed) std::reverse(values.begin(), values.end());
    set->append(values);
    return set;
}

}  // namespace

SummaryChartWidget::SummaryChartWidget(int sheet, const SpreadGrid* grid, QWidget* parent)
    : QWidget(parent), sheet_(sheet), grid_(grid), chart_(new QChart), view_(new QChartView(chart_, this)) {
    setObjectName(QStringLiteral("chartSum_%1").arg(sheet));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    chart_->setAnimationOptions(QChart::NoAnimation);
    chart_->setTitle(SummarySheetTitle(sheet));
    QFont titleFont = chart_->titleFont();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() + 2);
    chart_->setTitleFont(titleFont);
    chart_->legend()->setAlignment(Qt::AlignTop);
    chart_->setMargins(QMargins(4, 4, 4, 4));
    view_->setRenderHint(QPainter::Antialiasing);
    // Sends the view's context-menu request to ShowPopupMenu instead of any built-in menu.
    view_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view_, &QWidget::customContextMenuRequested, this, &SummaryChartWidget::ShowPopupMenu);
    const SpreadModel* model = grid->spreadModel();
    connect(model, &QAbstractItemModel::modelReset, this, &SummaryChartWidget::sheetChanged);
    connect(model, &QAbstractItemModel::dataChanged, this, &SummaryChartWidget::sheetChanged);
}

void SummaryChartWidget::SetActive(bool active) {
    active_ = active;
    // Draws a chart whose sheet changed while hidden once, on showing; a chart that is up to date
    // is left as it is.
    if (active_ && stale_) redraw();
}

// A hidden chart only notes the change: a sheet refreshed many times while the chart is
// not looked at costs one drawing.
void SummaryChartWidget::sheetChanged() {
    stale_ = true;
    if (active_) redraw();
}

void SummaryChartWidget::redraw() {
    // Cleared first, so a redraw of an empty sheet, which returns early below, still counts as up
    // to date.
    stale_ = false;
    const SummaryChart summary = SummaryChartOf(sheet_, sheetRows(*grid_));
    // removeAllSeries deletes the old series, and the loop removes and deletes each axis. Every
    // redraw therefore starts bare, and repeated redraws do not pile up axes.
    chart_->removeAllSeries();
    for (QAbstractAxis* axis : chart_->axes()) {
        chart_->removeAxis(axis);
        delete axis;
    }
    if (summary.categories.isEmpty()) return;  // a sheet without rows: the title alone

    auto* categories = new QBarCategoryAxis;
    // Only stacked bars add series together for the value axis; lines and grouped bars need only
    // the largest single value.
    QValueAxis* values = valueAxis(largest(summary, summary.kind == SummaryChartKind::StackedBars));
    switch (summary.kind) {
    // Places line points at the category indices 0, 1, 2…, so they fall under the category axis
    // labels in order.
    case SummaryChartKind::Lines: {
        categories->append(summary.categories);
        chart_->addAxis(categories, Qt::AlignBottom);
        chart_->addAxis(values, Qt::AlignLeft);
        for (const SummaryChartSeries& s : summary.series) {
            auto* line = new QLineSeries;
            line->setName(s.name);
            QPen pen(s.color);
            pen.setWidth(3);
            line->setPen(pen);
            line->setPointsVisible(true);
            line->setPointLabelsVisible(true);
            line->setPointLabelsFormat(QStringLiteral("@yPoint"));
            // Leaves point labels unclipped, so a label above the top point may reach past the
            // plot area.
            line->setPointLabelsClipping(false);
            for (int i = 0; i < s.values.size(); ++i) line->append(i, s.values[i]);
            chart_->addSeries(line);
            line->attachAxis(categories);
            line->attachAxis(values);
        }
        break;
    }
    case SummaryChartKind::Bars: {
        auto* bars = new QBarSeries;
        for (const SummaryChartSeries& s : summary.series) bars->append(barSet(s, false));
        categories->append(summary.categories);
        // Adds the series to the chart before attaching axes, because attachAxis needs the series
        // and axis on the same chart.
        chart_->addSeries(bars);
        chart_->addAxis(categories, Qt::AlignBottom);
        chart_->addAxis(values, Qt::AlignLeft);
        bars->attachAxis(categories);
        bars->attachAxis(values);
        break;
    }
    case SummaryChartKind::StackedBars: {
        // Horizontal bars keep long names readable; the axis runs upwards, so the rows are
        // given bottom first to read in the sheet's order from the top.
        auto* bars = new QHorizontalStackedBarSeries;
        for (const SummaryChartSeries& s : summary.series) bars->append(barSet(s, true));
        // Reverses the names just as barSet reversed the values, so the n-th category from the top
        // still carries the n-th values.
        QStringList names = summary.categories;
        std::reverse(names.begin(), names.end());
        categories->append(names);
        chart_->addSeries(bars);
        chart_->addAxis(categories, Qt::AlignLeft);
        chart_->addAxis(values, Qt::AlignBottom);
        bars->attachAxis(categories);
        bars->attachAxis(values);
        break;
    }
    case SummaryChartKind::None: break;
    }
}

void SummaryChartWidget::ShowPopupMenu() {
    const int command = prompts().popupMenu(this, {QStringLiteral("01그림(PNG)으로 저장"), QStringLiteral("-"),
                                                   QStringLiteral("00메    뉴      닫    기")});
    // popupMenu returns the chosen entry's command; any choice other than kSavePicture, including
    // dismissing the menu, ends here.
    if (command != kSavePicture) return;
    // Proposes a file named after the sheet's title in the download folder under the program
    // folder.
    const QString file = prompts().saveFile(
        QStringLiteral("그림으로 저장"), QStringLiteral("PNG (*.png)"),
        ProgramFolder() + QStringLiteral("/download/") + SummarySheetTitle(sheet_) + QStringLiteral(".png"));
    // An empty name means the save dialog was cancelled.
    if (file.isEmpty()) return;
    // A failed save is reported with the path on its own line.
    if (!SavePicture(file)) MsgWarn(QStringLiteral("그림 파일을 저장하지 못했습니다.") + QStringLiteral("\r\n") + file);
}

// grab renders the view as currently shown and at its current size, so the picture matches the
// screen.
bool SummaryChartWidget::SavePicture(const QString& path) const { return view_->grab().save(path, "PNG"); }
