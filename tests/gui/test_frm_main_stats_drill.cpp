// A double click on a summary count turns the request list into the requests behind it:
// the list's filters are set from the sheet, the row and the column, and the list then
// holds as many requests as the cell counts, never one it does not count.
#include "core/platform/clock.h"
#include "core/stats/summary_sheet_layout.h"
#include "core/support/r1c1_formula.h"
#include "gui/main_window/frm_main.h"
#include "gui/widgets/spread_grid.h"
#include "gui/widgets/spread_utils.h"
#include "support/fixture_test.h"
#include "support/main_window_fixture.h"
#include "support/scripted_prompts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

namespace {

// The numeric value of a cell's text as FormulaValue::ofCellText reads it; every count in these
// tests goes through it, so a count can be compared with the list's row count as a number.
double number(const SpreadGrid& grid, int col, int row) { return FormulaValue::ofCellText(grid.Text(col, row)).number; }

// The named data row with the highest count in the column.
int busiestRow(const SpreadGrid& grid, int col) {
    // Starts at -1 so the first row that qualifies is taken without comparing. If no row
    // qualifies, -1 is returned, and the callers reject it with QVERIFY(row >= 1) or
    // QVERIFY(clicked >= 0).
    int best = -1;
    for (int row = 1; row <= grid.MaxRows(); ++row) {
        // Skips the grand-total row and any row whose column 1 is blank, because the drill checks
        // compare a list's current text with that column-1 name.
        if (grid.RowTag(row) == kGrandTotalTag || grid.Text(1, row).isEmpty()) continue;
        // The strict greater-than keeps the earliest of equal counts: counts 3, 5, 5 in rows 1 to
        // 3 give row 2.
        if (best < 0 || number(grid, col, row) > number(grid, col, best)) best = row;
    }
    return best;
}

// Bit flags combined with |, each tested with &. For example, ThisYear | NoTests is 3. Plain (0)
// sets nothing. TotalsRow clicks the sheet's last row instead of the busiest one. NoCount replaces
// the exact count check with a range check.
enum Options { Plain = 0, ThisYear = 1, NoTests = 2, TotalsRow = 4, NoCount = 8 };

}  // namespace

// Each case fills one summary sheet, double-clicks a cell, then compares the window's list filters
// and list size with what that cell counts.
class TestFrmMainStatsDrill : public FixtureTest {
    Q_OBJECT

private slots:
    // One row per drill: the sheet and the btnSum_Click action that fills it, the clicked column,
    // Options flags, and the filter entries the click must leave.
    void drillDown_data() {
        QTest::addColumn<int>("sheet");
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("options");
        QTest::addColumn<int>("term");        // cmbTerm entry
        QTest::addColumn<int>("status");      // cmbCode(5) entry
        QTest::addColumn<bool>("notStatus");  // chkNotCond(5)
        QTest::addColumn<QString>("person");  // the list that takes the row's name
        // Pushes the eight values in the same order as the columns declared above, so each case
        // fits on one line.
        auto row = [](const char* name, int sheet, int action, int col, int options, int term, int status,
                      bool notStatus, const QString& person) {
            QTest::newRow(name) << sheet << action << col << options << term << status << notStatus << person;
        };
        row("developer's completed", 0, 0, 6, Plain, 0, 5, false, "cmbUsers_1");
        row("developer's on hold this year, no in-house tests", 0, 0, 4, ThisYear | NoTests, 1, 3, false, "cmbUsers_1");
        row("requester's planned", 1, 1, 3, Plain, 0, 2, false, "cmbUsers_0");
        row("product's completed", 2, 2, 6, Plain, 0, 5, false, "cmbProducts");
        row("registered for a developer", 4, 4, 2, NoTests, 1, 0, false, "cmbUsers_1");
        row("completed by a developer", 4, 4, 3, Plain, 2, 0, false, "cmbUsers_1");
        row("registered and held for a developer", 4, 4, 4, Plain, 1, 3, false, "cmbUsers_1");
        row("help given", 4, 4, 8, Plain, 2, 0, false, "cmbUsers_2");
        // A month row, not the totals row: the date range is later checked to be exactly that
        // month.
        row("registered in a month", 5, 5, 2, Plain, 1, 0, false, "");
        row("registered over the whole period", 5, 5, 2, TotalsRow, 1, 0, false, "");
        row("completed over the whole period", 5, 5, 3, TotalsRow, 2, 0, false, "");
        row("held over the whole period", 5, 5, 5, TotalsRow, 1, 3, false, "");
        row("impossible in a month", 5, 5, 6, Plain, 1, 4, false, "");
        // Sheet 6 is filled by action 7, the only case where the sheet index and the action
        // differ.
        row("completed by a waiting developer", 6, 7, 4, Plain, 2, 5, false, "cmbUsers_1");
        // The cell counts undecided and planned work; the status list asks for one status.
        row("a developer's waiting work of every period", 6, 7, 2, NoCount, 0, 1, false, "cmbUsers_1");
    }
    // Steps in order: log in, build the window, widen the date ranges, apply the options, fill the
    // sheet, pick the row, fix the tab, click, then check each filter and the list's row count.
    void drillDown() {
        QFETCH(int, sheet);
        QFETCH(int, action);
        QFETCH(int, col);
        QFETCH(int, options);
        QFETCH(int, term);
        QFETCH(int, status);
        QFETCH(bool, notStatus);
        QFETCH(QString, person);
        ScriptedPrompts prompts;
        // The login comes before FrmMain is constructed, so the window is built for this user.
        QVERIFY(fixture->LogInAs(QStringLiteral("tlm")));  // a team leader: no department creeps in
        FrmMain w;
        for (int from : {2, 4, 6, 8}) w.dpTerm[from]->setDate(Today().addDays(-400));
        if (options & ThisYear) w.cmbYear->setCurrentIndex(1);
        if (options & NoTests) w.chkExclude[0]->setChecked(true);
        w.btnSum_Click(action);
        SpreadGrid& grid = *w.spSum[sheet];
        // With TotalsRow the last row is clicked, which on these sheets is the totals row.
        // Otherwise the busiest named row of the clicked column is used.
        const int row = options & TotalsRow ? grid.MaxRows() : busiestRow(grid, col);
        QVERIFY(row >= 1);
        QVERIFY(number(grid, col, row) > 0);
        const int tab = sheet == 4 ? 1 : sheet == 5 ? 2 : 3;
        w.SSTab1->setCurrentIndex(tab);

        // The signal is emitted directly with the exact column and row, so the window's drill
        // handler runs without any mouse geometry.
        emit grid.CellDoubleClicked(col, row);

        QCOMPARE(w.SSTab1->currentIndex(), tab);  // the list tab is not chosen for the user
        // Every drill case expects the same entry in cmbCode[10] and the first cmbDept entry,
        // whichever sheet was clicked.
        QCOMPARE(w.cmbCode[10]->currentIndex(), 2);
        QCOMPARE(w.cmbDept->currentIndex(), 0);
        QCOMPARE(w.cmbTerm->currentIndex(), term);
        QCOMPARE(w.cmbCode[5]->currentIndex(), status);
        QCOMPARE(w.chkNotCond[5]->isChecked(), notStatus);
        QCOMPARE(w.Check1[1]->isChecked(), bool(options & NoTests));
        // Only the list whose objectName equals `person` must show the row's name. The other lists
        // must stay on their first entry. With an empty `person`, as for the monthly rows, all
        // four stay on entry 0.
        for (QComboBox* box : {w.cmbUsers[0], w.cmbUsers[1], w.cmbUsers[2], w.cmbProducts}) {
            const QString expected = box->objectName() == person ? grid.Text(1, row) : box->itemText(0);
            QCOMPARE(box->currentText(), expected);
        }
        // ThisYear must turn into a range from 1 January to 31 December of Today's year.
        if (options & ThisYear) {
            QCOMPARE(w.dpTerm[0]->date(), QDate(Today().year(), 1, 1));
            QCOMPARE(w.dpTerm[1]->date(), QDate(Today().year(), 12, 31));
        }
        // A month row's column-1 text, with "-01" appended, must parse as an ISO date. The range
        // then runs from that first day to the day before the next month starts, which is the
        // month's last day.
        if (sheet == 5 && !(options & TotalsRow)) {
            const QDate month = QDate::fromString(grid.Text(1, row) + "-01", Qt::ISODate);
            QCOMPARE(w.dpTerm[0]->date(), month);
            QCOMPARE(w.dpTerm[1]->date(), month.addMonths(1).addDays(-1));
        }
        // The monthly totals row copies its range from dpTerm[6] and dpTerm[7] instead of
        // narrowing it to one month.
        if (options & TotalsRow && sheet == 5) {
            QCOMPARE(w.dpTerm[0]->date(), w.dpTerm[6]->date());
            QCOMPARE(w.dpTerm[1]->date(), w.dpTerm[7]->date());
        }
        // Normally the list must hold exactly as many requests as the cell counts. With NoCount
        // the list can hold only part of the count, so it only has to be non-empty and no larger.
        if (!(options & NoCount))
            QCOMPARE(double(w.spList->MaxRows()), number(grid, col, row));
        else
            QVERIFY(w.spList->MaxRows() > 0 && w.spList->MaxRows() <= number(grid, col, row));
        QVERIFY(prompts.allConsumed());
    }

    // A requester's in-house test count puts the name in cmbUsers[0], fills txtSearch[1], and
    // takes its dates from dpTerm[4] and dpTerm[5].
    void inHouseTestsOfARequester() {
        QVERIFY(fixture->LogInAs(QStringLiteral("kimcs")));
        FrmMain w;
        // Only dpTerm[4] is moved back, since the copied range is compared against dpTerm[4] and
        // dpTerm[5] below.
        w.dpTerm[4]->setDate(Today().addDays(-400));
        w.btnSum_Click(3);
        SpreadGrid& grid = *w.spSum[kSheetInHouseTests];
        const int row = busiestRow(grid, 2);
        QVERIFY(row >= 1);
        emit grid.CellDoubleClicked(2, row);
        QCOMPARE(w.cmbUsers[0]->currentText(), grid.Text(1, row));
        QCOMPARE(w.txtSearch[1]->text(), QStringLiteral("사내 테스트"));
        QCOMPARE(w.cmbPointCond[0]->currentIndex(), 2);
        QCOMPARE(w.cmbTerm->currentIndex(), 1);
        QCOMPARE(w.dpTerm[0]->date(), w.dpTerm[4]->date());
        QCOMPARE(w.dpTerm[1]->date(), w.dpTerm[5]->date());
        QVERIFY(w.spList->MaxRows() > 0);
    }

    // Names, formula columns, the diary columns and headers list nothing, nor do counts the
    // list's filters cannot ask for exactly: the list and its filters stay as they were.
    void cellsWithoutRequests_data() {
        // The row column is a code: 0 is the header, -1 is the busiest row of column 2, and -2 is
        // the totals row.
        QTest::addColumn<int>("sheet");
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");  // 0 header, -1 the busiest row of column 2, -2 the totals row
        QTest::newRow("a name") << 4 << 4 << 1 << -1;
        QTest::newRow("the open count") << 4 << 4 << 6 << -1;
        QTest::newRow("A/S") << 4 << 4 << 9 << -1;
        QTest::newRow("AS도움") << 4 << 4 << 10 << -1;
        QTest::newRow("총점") << 4 << 4 << 11 << -1;
        QTest::newRow("완료율") << 4 << 4 << 12 << -1;
        QTest::newRow("a row total") << 0 << 0 << 7 << -1;
        QTest::newRow("a header") << 0 << 0 << 3 << 0;
        QTest::newRow("a score sum") << 3 << 3 << 3 << -1;
        QTest::newRow("a monthly open count") << 5 << 5 << 7 << -1;
        // A totals row of people counts named people only; the list's "(전체)" is everybody.
        QTest::newRow("help given by all") << 4 << 4 << 8 << -2;
        QTest::newRow("registered and impossible for all") << 4 << 4 << 5 << -2;
        QTest::newRow("every developer's undecided") << 0 << 0 << 2 << -2;
        QTest::newRow("waiting work of all") << 6 << 7 << 2 << -2;
        // Registered neither on hold nor impossible: the status list excludes one status only.
        QTest::newRow("a waiting developer's registered work") << 6 << 7 << 3 << -1;
    }
    // A click that lists nothing must leave the tab, the list's row count and the read filter
    // unchanged.
    void cellsWithoutRequests() {
        QFETCH(int, sheet);
        QFETCH(int, action);
        QFETCH(int, col);
        QFETCH(int, row);
        QVERIFY(fixture->LogInAs(QStringLiteral("kimcs")));
        FrmMain w;
        for (int from : {2, 4, 6}) w.dpTerm[from]->setDate(Today().addDays(-400));
        w.btnSum_Click(action);
        SpreadGrid& grid = *w.spSum[sheet];
        // For -1 the row is the busiest by column 2 whatever the clicked column is, so formula and
        // diary columns are clicked on a row that has requests.
        const int clicked = row == -2 ? grid.MaxRows() : row < 0 ? busiestRow(grid, 2) : row;
        QVERIFY(clicked >= 0);
        // A totals-row case must really hit the totals row with a nonzero count, so an unchanged
        // list cannot be explained by an empty cell.
        if (row == -2) {
            QCOMPARE(grid.RowTag(clicked), kGrandTotalTag);
            QVERIFY(number(grid, col, clicked) > 0);
        }
        // The filter and the list's row count are read before the click, to compare with
        // afterwards.
        const IssueFilter before = w.ReadFilter();
        const int listRows = w.spList->MaxRows();
        w.SSTab1->setCurrentIndex(3);
        emit grid.CellDoubleClicked(col, clicked);
        QCOMPARE(w.SSTab1->currentIndex(), 3);
        QCOMPARE(w.spList->MaxRows(), listRows);
        // Only the developer and dateMode fields of the filter are compared.
        QCOMPARE(w.ReadFilter().developer, before.developer);
        QCOMPARE(w.ReadFilter().dateMode, before.dateMode);
    }
};

QTEST_MAIN(TestFrmMainStatsDrill)
#include "test_frm_main_stats_drill.moc"
