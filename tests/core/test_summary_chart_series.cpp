// Sheet rows turned into chart series without a window: which columns each chart draws,
// the totals row left out, blank and text cells as 0, and a label for every bar.
#include "core/stats/summary_chart_series.h"
#include "core/stats/summary_sheet_layout.h"

#include <QTest>

using Rows = QList<SummarySheetRowTexts>;
using Values = QList<QList<double>>;
// Registers the enum with Qt's metatype system, which QTest::addColumn<SummaryChartKind> and
// QFETCH need in order to store and read the expected chart kind in the data table.
Q_DECLARE_METATYPE(SummaryChartKind)

class TestSummaryChartSeries : public QObject {
    Q_OBJECT

    static SummarySheetRowTexts row(const QString& cells, bool total = false) {
        // Splits on '|' and keeps empty pieces, so "2026-02|4||||" yields six cells, five of them
        // blank. The flag marks the row as the totals row that the chart must leave out.
        return {cells.split(QLatin1Char('|')), total};
    }

private slots:
    void seriesFromRows_data() {
        QTest::addColumn<int>("sheet");
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<SummaryChartKind>("kind");
        QTest::addColumn<QStringList>("categories");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<Values>("values");

        // The first series reads 5 and 4 from the second cell of each month row. The second reads
        // 3 from January and 0 from February, whose third cell is blank. The flagged totals row
        // yields no category.
        QTest::newRow("monthly: registered and completed, totals row out")
            << int(kSheetMonthly)
            << Rows{row("2026-01|5|3|12.5|1||1"), row("2026-02|4||||"), row("[합계]|9|3|12.5|1|0|1", true)}
            << SummaryChartKind::Lines << QStringList{"2026-01", "2026-02"} << QStringList{"요청", "완료"}
            << Values{{5, 4}, {3, 0}};
        // The second row has only a name and one number, so every charted cell past it is missing
        // and counts 0. The first row supplies its third, fourth and seventh cells: 44, 6 and
        // 87.5.
        QTest::newRow("developer: completed, held, points; a short row counts 0")
            << int(kSheetDeveloper)
            << Rows{row("김철수|72|44|6|3|19|87.5|8|11|1|107|0.6111"), row("박정훈|3"),
                    row("[합계]|75|44|6|3|22|87.5|8|11|1|107|0.5867", true)}
            << SummaryChartKind::Bars << QStringList{"김철수", "박정훈"} << QStringList{"완료", "보류", "점수"}
            << Values{{44, 0}, {6, 0}, {87.5, 0}};
        // The first blank name and the first ERP keep their plain labels, and each repeat gets a "
        // (2)" suffix. The text "#VALUE!" in the second row's sixth cell charts as 0. The seventh
        // cell feeds no series.
        QTest::newRow("status by product: every status; blank and repeated names labelled")
            << int(kSheetByProduct)
            << Rows{row("|1|2|3|4|5|15"), row("ERP|||1||#VALUE!|1"), row("|0|0|0|0|1|1"), row("ERP|2||||")}
            << SummaryChartKind::StackedBars << QStringList{"(없음)", "ERP", "(없음) (2)", "ERP (2)"}
            << QStringList{"미정", "예정", "보류", "불가", "완료"}
            << Values{{1, 0, 0, 2}, {2, 0, 0, 0}, {3, 1, 0, 0}, {4, 0, 0, 0}, {5, 0, 1, 0}};
        // With no rows, every status series is still built from the sheet layout, each holding an
        // empty value list.
        QTest::newRow("status by developer without rows")
            << int(kSheetByDeveloper) << Rows{} << SummaryChartKind::StackedBars << QStringList{}
            << QStringList{"미정", "예정", "보류", "불가", "완료"} << Values{{}, {}, {}, {}, {}};
        // Out-of-range indexes 7 and -1 are treated like the two sheets without a chart. Even with
        // a row given, the result has kind None and no categories or series.
        for (int sheet : {int(kSheetInHouseTests), int(kSheetWaiting), 7, -1})
            QTest::addRow("no chart for sheet %d", sheet) << sheet << Rows{row("김철수|1|2")} << SummaryChartKind::None
                                                          << QStringList{} << QStringList{} << Values{};
    }
    void seriesFromRows() {
        QFETCH(int, sheet);
        QFETCH(Rows, rows);
        QFETCH(SummaryChartKind, kind);
        QFETCH(QStringList, categories);
        QFETCH(QStringList, names);
        QFETCH(Values, values);
        // Builds the chart only from a sheet index and row texts, so no widget or model is
        // involved.
        const SummaryChart chart = SummaryChartOf(sheet, rows);
        QCOMPARE(chart.kind, kind);
        QCOMPARE(chart.categories, categories);
        QStringList shownNames;
        Values shownValues;
        for (const SummaryChartSeries& series : chart.series) {
            shownNames << series.name;
            shownValues << series.values;
            // The series col counts from 1, so the header it names sits at index col - 1.
            // QList::value returns an empty string for an out-of-range index, which makes a wrong
            // col fail this comparison.
            QCOMPARE(series.name, SummarySheetHeaders(sheet).value(series.col - 1));
        }
        QCOMPARE(shownNames, names);
        QCOMPARE(shownValues, values);
    }
};

// Runs without a QApplication, so chart building must not need a GUI object.
QTEST_APPLESS_MAIN(TestSummaryChartSeries)
#include "test_summary_chart_series.moc"
