// The statistics pages' charts against the seeded database, offscreen: a page's check box
// shows the charts in place of the sheets, each chart draws exactly the sheet's cells and
// follows every refresh, and its popup menu saves it as a picture.
#include "core/stats/summary_actions.h"
#include "core/stats/summary_chart_series.h"
#include "core/stats/summary_sheet_layout.h"
#include "core/support/r1c1_formula.h"
#include "gui/main_window/frm_main.h"
#include "gui/main_window/summary_chart_widget.h"
#include "gui/widgets/spread_grid.h"
#include "gui/widgets/spread_utils.h"
#include "support/fixture_test.h"
#include "support/main_window_fixture.h"
#include "support/scripted_prompts.h"

#include <QAbstractBarSeries>
#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QImage>
#include <QLineSeries>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {

// What a chart shows, in reading order (left to right, or top down for horizontal bars):
// the category labels and each series' values by its name.
struct Drawn {
    QStringList categories;
    QMap<QString, QList<double>> values;
};

Drawn chartValues(const SummaryChartWidget& widget) {
    Drawn drawn;
    bool upwards = false;  // categories on the left axis run bottom up
    for (QAbstractAxis* axis : widget.Chart()->axes())
        if (auto* names = qobject_cast<QBarCategoryAxis*>(axis)) {
            drawn.categories = names->categories();
            upwards = axis->alignment() == Qt::AlignLeft;
        }
    for (QAbstractSeries* series : widget.Chart()->series()) {
        if (auto* line = qobject_cast<QLineSeries*>(series)) {
            for (const QPointF& point : line->points()) drawn.values[line->name()] << point.y();
        } else if (auto* bars = qobject_cast<QAbstractBarSeries*>(series)) {
            for (QBarSet* set : bars->barSets())
                for (int i = 0; i < set->count(); ++i) drawn.values[set->label()] << set->at(i);
        }
    }
    if (upwards) {
        std::reverse(drawn.categories.begin(), drawn.categories.end());
        for (QList<double>& values : drawn.values) std::reverse(values.begin(), values.end());
    }
    return drawn;
}

// The same from the sheet: the names and the cells of `cols` in every row but the totals
// row. A blank name has a label of its own in the chart.
Drawn sheetValues(const SpreadGrid& grid, const QList<int>& cols, const QStringList& labels) {
    Drawn sheet;
    for (int row = 1; row <= grid.MaxRows(); ++row) {
        if (grid.RowTag(row) == kGrandTotalTag) continue;
        const QString name = grid.Text(1, row);
        const QString label = labels.value(sheet.categories.size());
        sheet.categories << (name.isEmpty() && label.startsWith(kSummaryChartNoName) ? label : name);
        for (int col : cols) sheet.values[grid.Text(col, 0)] << FormulaValue::ofCellText(grid.Text(col, row)).number;
    }
    return sheet;
}

void rightClick(SummaryChartWidget& chart) {
    QWidget* viewport = chart.View()->viewport();
    const QPoint at(viewport->width() / 2, viewport->height() / 2);
    QContextMenuEvent press(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
    QApplication::sendEvent(viewport, &press);
}

}  // namespace

class TestFrmMainStatsCharts : public FixtureTest {
    Q_OBJECT

    // Loaded but not shown: the first showing's overdue question stays out of these tests.
    std::unique_ptr<FrmMain> openWindow(const QString& user) { return fixture->OpenUnshownMainWindow(user); }

private slots:
    void chartDrawsTheSheetsCells_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("sheet");
        QTest::addColumn<QList<int>>("cols");
        QTest::newRow("developer: completed, held, points")
            << int(kTabDeveloper) << int(kSheetDeveloper) << QList<int>{3, 4, 7};
        QTest::newRow("monthly: registered, completed") << int(kTabMonthly) << int(kSheetMonthly) << QList<int>{2, 3};
        QTest::newRow("status by developer") << int(kTabStatus) << int(kSheetByDeveloper) << QList<int>{2, 3, 4, 5, 6};
        QTest::newRow("status by requester") << int(kTabStatus) << int(kSheetByRequester) << QList<int>{2, 3, 4, 5, 6};
        QTest::newRow("status by product") << int(kTabStatus) << int(kSheetByProduct) << QList<int>{2, 3, 4, 5, 6};
    }
    // The sheet is filled while its chart is hidden, the chart shown, then the sheet
    // refreshed with other figures; at each step the chart holds exactly the sheet's cells.
    void chartDrawsTheSheetsCells() {
        QFETCH(int, tab);
        QFETCH(int, sheet);
        QFETCH(QList<int>, cols);
        ScriptedPrompts prompts;  // a failing statement would show its error
        auto w = openWindow(QStringLiteral("pqa"));
        QVERIFY(w);
        const SpreadGrid& grid = *w->spSum[sheet];
        SummaryChartWidget& chart = *w->chartSum[sheet];
        w->btnSum_Click(sheet == kSheetDeveloper ? 4 : sheet == kSheetMonthly ? 5 : sheet);
        QVERIFY(grid.MaxRows() >= 3);
        QVERIFY(chart.isHidden());

        w->chkChart[tab]->click();
        QVERIFY(!chart.isHidden());
        QVERIFY(grid.isHidden());
        const Drawn drawn = chartValues(chart);
        const Drawn before = sheetValues(grid, cols, drawn.categories);
        QCOMPARE(before.values.size(), cols.size());
        QCOMPARE(before.categories.size(), grid.MaxRows() - (grid.RowTag(grid.MaxRows()) == kGrandTotalTag ? 1 : 0));
        QCOMPARE(drawn.categories, before.categories);
        QCOMPARE(drawn.values, before.values);

        w->chkExclude[0]->click();  // in-house tests out: every sheet refreshes
        const Drawn redrawn = chartValues(chart);
        const Drawn after = sheetValues(grid, cols, redrawn.categories);
        QVERIFY(after.values != before.values);
        QCOMPARE(redrawn.categories, after.categories);
        QCOMPARE(redrawn.values, after.values);

        w->chkChart[tab]->click();
        QVERIFY(chart.isHidden());
        QVERIFY(!grid.isHidden());
        QVERIFY(prompts.allConsumed());
    }

    // One box shows all charts of its page, and only those.
    void toggleShowsItsPagesCharts() {
        auto w = openWindow(QStringLiteral("kimcs"));
        QVERIFY(w);
        w->chkChart[kTabStatus]->click();
        for (int sheet = 0; sheet < kSummarySheetCount; ++sheet) {
            const bool charted = sheet <= kSheetByProduct;
            QCOMPARE(w->chartSum[sheet] != nullptr,
                     sheet <= kSheetByProduct || sheet == kSheetDeveloper || sheet == kSheetMonthly);
            QCOMPARE(w->spSum[sheet]->isHidden(), charted);
            if (w->chartSum[sheet]) QCOMPARE(w->chartSum[sheet]->isHidden(), !charted);
        }
    }

    void popupSavesThePicture() {
        QTemporaryDir dir;
        ScriptedPrompts prompts;
        auto w = openWindow(QStringLiteral("kimcs"));
        QVERIFY(w);
        w->SSTab1->setCurrentIndex(kTabMonthly);
        w->chkChart[kTabMonthly]->click();
        SummaryChartWidget& chart = *w->chartSum[kSheetMonthly];
        chart.resize(900, 500);

        const QString file = dir.filePath(QStringLiteral("월별 실적.png"));
        prompts.expectPopup(1).expectSaveFile(file);
        rightClick(chart);
        QVERIFY(prompts.allConsumed());
        const QImage picture(file, "PNG");
        QCOMPARE(picture.size(), chart.View()->size());

        const QString nowhere = dir.filePath(QStringLiteral("없는 폴더/월별 실적.png"));
        prompts.expectPopup(1).expectSaveFile(nowhere).expectMessage(
            QStringLiteral("그림 파일을 저장하지 못했습니다."));
        rightClick(chart);
        QVERIFY(prompts.allConsumed());
        QVERIFY(!QFile::exists(nowhere));

        prompts.expectPopup(0);  // dismissed: nothing asked, nothing saved
        rightClick(chart);
        QVERIFY(prompts.allConsumed());
    }
};

QTEST_MAIN(TestFrmMainStatsCharts)
#include "test_frm_main_stats_charts.moc"
