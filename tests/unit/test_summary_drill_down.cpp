// The requests behind a summary count, decided without a window: the period a monthly
// cell stands for, the totals row, and the cells that stand for no requests.
#include "stats/summary_drill_down.h"
#include "stats/summary_sheet_layout.h"

#include <QTest>

// Calls SummaryCellDrillDown with fixed filters and cell positions and checks the drill-down it
// returns. QTEST_APPLESS_MAIN creates no application object, so no window or database is involved.
class TestSummaryDrillDown : public QObject {
    Q_OBJECT

    static SummaryFilter filter() {
        // Entries 6 and 7 of dpTerm are the bounds that the totals row is expected to return as
        // its period.
        SummaryFilter f;
        f.dpTerm[6] = QDate(2023, 11, 1);
        f.dpTerm[7] = QDate(2024, 3, 10);
        return f;
    }

private slots:
    void monthlyPeriods_data() {
        QTest::addColumn<QString>("month");
        QTest::addColumn<bool>("totals");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        // A month label yields its calendar month, with the month's last day included.
        QTest::newRow("December") << "2023-12" << false << QDate(2023, 12, 1) << QDate(2023, 12, 31);
        // 2024 is a leap year, so February's last day must come out as the 29th.
        QTest::newRow("leap February") << "2024-02" << false << QDate(2024, 2, 1) << QDate(2024, 2, 29);
        QTest::newRow("totals row: the sheet's whole period") << kSummaryTotalLabel << true << QDate(2023, 11, 1)
                                                              << QDate(2024, 3, 10);
    }
    void monthlyPeriods() {
        QFETCH(QString, month);
        QFETCH(bool, totals);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        // The cell position (column 2, row 3) is the same for every row; only the label and the
        // totals flag vary.
        const auto d = SummaryCellDrillDown(filter(), {kSheetMonthly, 2, 3, month, totals});
        QVERIFY(d);
        // Every monthly cell is expected to use term entry 1 and no target, so it stands for a
        // period rather than a person.
        QCOMPARE(d->termEntry, 1);
        QCOMPARE(d->from, from);
        QCOMPARE(d->to, to);
        QCOMPARE(d->target, DrillTarget::None);
    }

    void monthlySheetOfOneDeveloperListsThatDeveloper() {
        SummaryFilter f = filter();
        // With cmbUsers3 set to one developer, the monthly sheet is expected to drill down to that
        // developer with work status entry 3.
        f.cmbUsers3 = QStringLiteral("김철수");
        const auto d = SummaryCellDrillDown(f, {kSheetMonthly, 5, 1, QStringLiteral("2024-01"), false});
        QVERIFY(d);
        QCOMPARE(d->target, DrillTarget::Developer);
        QCOMPARE(d->name, QStringLiteral("김철수"));
        QCOMPARE(d->workStatusEntry, std::optional<int>(3));
    }

    void cellsWithoutRequests_data() {
        QTest::addColumn<int>("sheet");
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("name");
        // Each row gives a sheet, column, row and row name for which SummaryCellDrillDown must
        // return nothing at all.
        QTest::newRow("header") << 0 << 2 << 0 << "";
        QTest::newRow("name column") << 0 << 1 << 1 << "김철수";
        QTest::newRow("row total") << 0 << 7 << 1 << "김철수";
        QTest::newRow("open count") << 4 << 6 << 1 << "김철수";
        QTest::newRow("diary A/S") << 4 << 9 << 1 << "김철수";
        QTest::newRow("waiting rate") << 6 << 6 << 1 << "김철수";
        // An empty name stands for a row that belongs to no developer.
        QTest::newRow("unassigned row") << 6 << 2 << 1 << "";
        QTest::newRow("no such sheet") << 7 << 2 << 1 << "김철수";
    }
    void cellsWithoutRequests() {
        QFETCH(int, sheet);
        QFETCH(int, col);
        QFETCH(int, row);
        QFETCH(QString, name);
        // The totals flag is false in every case, so these cells are rejected by position alone.
        QVERIFY(!SummaryCellDrillDown(filter(), {sheet, col, row, name, false}));
    }
};

QTEST_APPLESS_MAIN(TestSummaryDrillDown)
#include "test_summary_drill_down.moc"
