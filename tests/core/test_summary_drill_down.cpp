// The requests behind a summary count, decided without a window: the period a monthly
// cell stands for, the totals row, and the cells that stand for no requests.
#include "core/stats/summary_drill_down.h"
#include "core/stats/summary_sheet_layout.h"

#include <QTest>

// Checks which requests a clicked summary cell asks for. A result of std::nullopt means no list
// opens.
class TestSummaryDrillDown : public QObject {
    Q_OBJECT

    static SummaryFilter filter() {
        SummaryFilter f;
        // Indexes 6 and 7 bound the monthly sheet. The totals-row case below expects exactly this
        // span back.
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
        // The cell for a month label spans that calendar month from its first to its last day, and
        // the leap-year February row checks that it ends on the 29th.
        QTest::newRow("December") << "2023-12" << false << QDate(2023, 12, 1) << QDate(2023, 12, 31);
        QTest::newRow("leap February") << "2024-02" << false << QDate(2024, 2, 1) << QDate(2024, 2, 29);
        QTest::newRow("totals row: the sheet's whole period")
            << kSummaryTotalLabel << true << QDate(2023, 11, 1) << QDate(2024, 3, 10);
    }
    void monthlyPeriods() {
        QFETCH(QString, month);
        QFETCH(bool, totals);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        // The cell fields are sheet, column, row, the row's name and the totals flag. Column 2
        // gives term entry 1 and no person target whatever month is picked.
        const auto d = SummaryCellDrillDown(filter(), {kSheetMonthly, 2, 3, month, totals});
        QVERIFY(d);
        QCOMPARE(d->termEntry, 1);
        QCOMPARE(d->from, from);
        QCOMPARE(d->to, to);
        QCOMPARE(d->target, DrillTarget::None);
    }

    // A monthly sheet limited to one developer through cmbUsers3 lists that developer's requests.
    // Its fifth column asks for status entry 3.
    void monthlySheetOfOneDeveloperListsThatDeveloper() {
        SummaryFilter f = filter();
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
        // Row 0 is the header row, so it has no name and no count behind it.
        QTest::newRow("header") << 0 << 2 << 0 << "";
        // Column 1 holds the row's name rather than a count.
        QTest::newRow("name column") << 0 << 1 << 1 << "김철수";
        QTest::newRow("row total") << 0 << 7 << 1 << "김철수";
        QTest::newRow("open count") << 4 << 6 << 1 << "김철수";
        QTest::newRow("diary A/S") << 4 << 9 << 1 << "김철수";
        QTest::newRow("waiting rate") << 6 << 6 << 1 << "김철수";
        QTest::newRow("unassigned row") << 6 << 2 << 1 << "";
        // Sheet 7 lies past the last sheet, so its cells open nothing even with a valid column and
        // name.
        QTest::newRow("no such sheet") << 7 << 2 << 1 << "김철수";
    }
    void cellsWithoutRequests() {
        QFETCH(int, sheet);
        QFETCH(int, col);
        QFETCH(int, row);
        QFETCH(QString, name);
        QVERIFY(!SummaryCellDrillDown(filter(), {sheet, col, row, name, false}));
    }

    // Where the list would hold requests the cell does not count, nothing opens: totals rows
    // of people (no row counts requests without a developer or helper), a month counted for
    // active users only, the waiting sheet's registered count (neither held nor impossible).
    void countsTheListCannotAskFor_data() {
        QTest::addColumn<int>("sheet");
        QTest::addColumn<int>("col");
        QTest::addColumn<bool>("totals");
        QTest::addColumn<bool>("activeUsersOnly");
        QTest::addColumn<QString>("monthlyDeveloper");
        QTest::addColumn<bool>("opens");
        // An empty name leaves the monthly sheet covering every developer.
        const QString nobody;
        QTest::newRow("developers' undecided, totals") << 0 << 2 << true << false << nobody << false;
        QTest::newRow("developers' undecided, one developer") << 0 << 2 << false << false << nobody << true;
        QTest::newRow("help given, totals") << 4 << 8 << true << false << nobody << false;
        QTest::newRow("help given, one helper") << 4 << 8 << false << false << nobody << true;
        QTest::newRow("registered, totals") << 4 << 2 << true << false << nobody << false;
        QTest::newRow("registered, one developer, active users only") << 4 << 2 << false << true << nobody << true;
        QTest::newRow("waiting, totals") << 6 << 2 << true << false << nobody << false;
        QTest::newRow("waiting sheet's registered") << 6 << 3 << false << false << nobody << false;
        QTest::newRow("waiting sheet's held") << 6 << 5 << false << false << nobody << true;
        QTest::newRow("month") << 5 << 2 << false << false << nobody << true;
        // Unlike the totals rows of people, the monthly totals row still opens, since it maps to
        // the sheet's whole period.
        QTest::newRow("month, totals") << 5 << 3 << true << false << nobody << true;
        // With active users only ticked and no developer chosen, a month cell opens nothing.
        QTest::newRow("month, active users only") << 5 << 2 << false << true << nobody << false;
        QTest::newRow("month, totals, active users only") << 5 << 3 << true << true << nobody << false;
        // Choosing a single developer makes the month cell open again, even with active users only
        // ticked.
        QTest::newRow("month of one developer, active users only") << 5 << 2 << false << true << "김철수" << true;
    }
    void countsTheListCannotAskFor() {
        QFETCH(int, sheet);
        QFETCH(int, col);
        QFETCH(bool, totals);
        QFETCH(bool, activeUsersOnly);
        QFETCH(QString, monthlyDeveloper);
        QFETCH(bool, opens);
        SummaryFilter f = filter();
        f.chkExclude[1] = activeUsersOnly;
        f.cmbUsers3 = monthlyDeveloper;
        // The totals label is used for totals rows and a month label on the monthly sheet; a
        // person's name is used elsewhere. Row 2 is kept fixed because only the name and flag
        // vary.
        const QString name = totals                   ? kSummaryTotalLabel
                             : sheet == kSheetMonthly ? QStringLiteral("2024-01")
                                                      : QStringLiteral("김철수");
        QCOMPARE(bool(SummaryCellDrillDown(f, {sheet, col, 2, name, totals})), opens);
    }

    // The monthly points add up scored completions: the list asks for those only.
    void monthlyPointsListScoredCompletions() {
        // Column 4 asks for term entry 2 with score entry 2, whereas column 2 asks for term entry
        // 1.
        const auto d = SummaryCellDrillDown(filter(), {kSheetMonthly, 4, 2, QStringLiteral("2024-01"), false});
        QVERIFY(d);
        QCOMPARE(d->termEntry, 2);
        QCOMPARE(d->workScoreEntry, 2);
    }
};

QTEST_APPLESS_MAIN(TestSummaryDrillDown)
#include "test_summary_drill_down.moc"
