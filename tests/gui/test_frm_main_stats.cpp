// The main window's statistics against the seeded database, offscreen: every sheet fills
// with its headers, computes its formula columns and ends in a totals row that adds up;
// pages fill when first shown; month moves roll over the year; the check boxes, the year
// and a right press on the refresh button run their statistics; some controls are only
// for developers or the administrator.
#include "core/db/session.h"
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
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

double number(const SpreadGrid& grid, int col, int row) { return FormulaValue::ofCellText(grid.Text(col, row)).number; }

// The sum of a column over the rows above the totals row.
double sumAbove(const SpreadGrid& grid, int col) {
    double sum = 0;
    for (int row = 1; row < grid.MaxRows(); ++row) sum += number(grid, col, row);
    return sum;
}

int totalsRows(const SpreadGrid& grid) {
    int rows = 0;
    for (int row = 1; row <= grid.MaxRows(); ++row) rows += grid.Text(1, row) == kSummaryTotalLabel;
    return rows;
}

qint64 count(const QString& condition) {
    return SqlGetValue(QStringLiteral("SELECT count(*) FROM issues AS i WHERE i.agree_st = 1") + condition)
        .toLongLong();
}

// What a formula column must show for the row's other cells.
QString expectedFormula(int sheet, int col, const SpreadGrid& g, int row) {
    auto n = [&](int c) { return number(g, c, row); };
    auto quotient = [](double a, double b) { return b == 0 ? QStringLiteral("#DIV/0!") : FormatFormulaNumber(a / b); };
    switch (sheet) {
    case kSheetByDeveloper:
    case kSheetByRequester:
    case kSheetByProduct: return FormatFormulaNumber(n(2) + n(3) + n(4) + n(5) + n(6));
    case kSheetDeveloper:
        if (col == 6) return FormatFormulaNumber(n(2) - n(3) - n(4) - n(5));
        if (col == 11) return FormatFormulaNumber(n(7) + n(8) + n(9) + n(10));
        return quotient(n(3), n(2));
    case kSheetMonthly: return FormatFormulaNumber(n(2) - n(3) - n(5) - n(6));
    default: return quotient(n(4), n(3));
    }
}

}  // namespace

class TestFrmMainStats : public FixtureTest {
    Q_OBJECT

    // Loaded but not shown: the first showing's overdue question stays out of these tests.
    std::unique_ptr<FrmMain> openWindow(const QString& user) { return fixture->OpenUnshownMainWindow(user); }

private slots:
    void sheetFills_data() {
        QTest::addColumn<int>("sheet");
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("headers");
        QTest::addColumn<QList<int>>("formulas");
        QTest::addColumn<QList<int>>("totalled");  // summed by value in the totals row; none: no totals row
        QTest::newRow("by developer") << 0 << 0 << "개발자 미정 예정 보류 불가 완료 합계" << QList<int>{7}
                                      << QList<int>{2, 3, 4, 5, 6};
        QTest::newRow("by requester") << 1 << 1 << "요청자 미정 예정 보류 불가 완료 합계" << QList<int>{7}
                                      << QList<int>{};
        QTest::newRow("by product") << 2 << 2 << "제품명 미정 예정 보류 불가 완료 합계" << QList<int>{7}
                                    << QList<int>{};
        QTest::newRow("in-house tests") << 3 << 3 << "사원명 건수 점수" << QList<int>{} << QList<int>{};
        QTest::newRow("developer") << 4 << 4 << "개발자 요청 완료 보류 불가 미결 점수 도움 A/S AS도움 총점 완료율"
                                   << QList<int>{6, 11, 12} << QList<int>{2, 3, 4, 5, 7, 8, 9, 10};
        QTest::newRow("monthly") << 5 << 5 << "년월 요청 완료 점수 보류 불가 미결" << QList<int>{7}
                                 << QList<int>{2, 3, 4, 5, 6};
        QTest::newRow("waiting") << 6 << 7 << "개발자 대기 요청 완료 보류 완료율" << QList<int>{6}
                                 << QList<int>{2, 3, 4, 5};
    }
    void sheetFills() {
        QFETCH(int, sheet);
        QFETCH(int, action);
        QFETCH(QString, headers);
        QFETCH(QList<int>, formulas);
        QFETCH(QList<int>, totalled);
        const bool totals = !totalled.isEmpty();
        ScriptedPrompts prompts;  // a failing statement would show its error
        auto w = openWindow(QStringLiteral("kimcs"));
        QVERIFY(w);
        w->dpTerm[4]->setDate(Today().addDays(-400));
        w->btnSum_Click(action);
        w->btnSum_Click(action);  // a second run replaces the rows, totals row included
        const SpreadGrid& grid = *w->spSum[sheet];

        QStringList shown;
        for (int col = 1; col <= grid.MaxCols(); ++col) shown << grid.Text(col, 0);
        QCOMPARE(shown.join(' '), headers);
        QVERIFY(grid.MaxRows() >= 3);
        QCOMPARE(totalsRows(grid), totals ? 1 : 0);
        for (int row = 1; row <= grid.MaxRows(); ++row) {
            for (int col : formulas) QCOMPARE(grid.Text(col, row), expectedFormula(sheet, col, grid, row));
        }
        if (!totals) return;
        const int last = grid.MaxRows();
        QCOMPARE(grid.Text(1, last), kSummaryTotalLabel);
        QCOMPARE(grid.RowTag(last), kGrandTotalTag);
        QCOMPARE(grid.BackColor(5, last), QColor(224, 240, 224));
        QVERIFY(grid.Bold(2, last) && grid.Locked(2, last));
        for (int col : totalled) QCOMPARE(number(grid, col, last), sumAbove(grid, col));
    }

    // The grand total of the developer status sheet is every confirmed request someone
    // works on; in-house tests leave it when the box is clicked, a hidden developer's row
    // when the administrator asks for active users only.
    void checkBoxesAndYearRefreshTheSheets() {
        ScriptedPrompts prompts;
        auto w = openWindow(QStringLiteral("pqa"));
        QVERIFY(w);
        const SpreadGrid& byDeveloper = *w->spSum[kSheetByDeveloper];
        auto grandTotal = [&] { return number(byDeveloper, 7, byDeveloper.MaxRows()); };
        const QString assigned = QStringLiteral(" AND i.worker <> ''");
        QCOMPARE(grandTotal(), double(count(assigned)));
        QVERIFY(byDeveloper.FindRow(1, QStringLiteral("서민준")) >= 1);

        w->chkExclude[0]->click();
        const QString noTests = QStringLiteral(" AND i.custname NOT LIKE '사내 테스트%'");
        QCOMPARE(grandTotal(), double(count(assigned + noTests)));
        QVERIFY(count(assigned + noTests) < count(assigned));
        QVERIFY(w->spSum[kSheetDeveloper]->MaxRows() > 0);  // every sheet ran
        QVERIFY(w->spSum[kSheetMonthly]->MaxRows() > 0);

        w->chkExclude[1]->click();
        QCOMPARE(byDeveloper.FindRow(1, QStringLiteral("서민준")), -1);

        const QString year = QString::number(Today().year());
        w->cmbYear->setCurrentIndex(w->cmbYear->findText(year));
        QCOMPARE(grandTotal(),
                 double(count(assigned + noTests + " AND i.rgst_dttm LIKE '" + year + "%'" +
                              " AND EXISTS (SELECT 1 FROM user u WHERE u.name = i.worker AND u.hidden = 0)")));
        QVERIFY(prompts.allConsumed());
    }

    void countersAtStart() {
        auto w = openWindow(QStringLiteral("kimcs"));
        QVERIFY(w);
        QCOMPARE(w->lblSummary[0]->text(), QString::number(count(QStringLiteral(" AND i.work_status IN (0,1)"))));
        const QString today = Today().toString(QStringLiteral("yyyy-MM-dd"));
        const qint64 registered = count(" AND i.rgst_dttm BETWEEN '" + today + " 00:00:00' AND '" + today +
                                        " 23:59:59' AND work_status NOT IN (2,3)");
        const qint64 completed = count(" AND i.enddate = '" + today + "'");
        QCOMPARE(w->lblSummary[7]->text(), QString::number(registered));
        QCOMPARE(w->lblSummary[8]->text(), QString::number(completed));
        QVERIFY(w->lblSummary[9]->text().endsWith('%'));
    }

    // Showing a page fills it only while it is empty: what it shows is kept otherwise.
    void pagesFillWhenFirstShown_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("sheet");
        QTest::newRow("developer page") << 1 << int(kSheetDeveloper);
        QTest::newRow("monthly page") << 2 << int(kSheetMonthly);
    }
    void pagesFillWhenFirstShown() {
        QFETCH(int, tab);
        QFETCH(int, sheet);
        auto w = openWindow(QStringLiteral("kimcs"));
        QVERIFY(w);
        SpreadGrid& grid = *w->spSum[sheet];
        QCOMPARE(grid.MaxRows(), 0);
        w->SSTab1->setCurrentIndex(tab);
        QVERIFY(grid.MaxRows() > 1);
        grid.SetText(2, 1, QStringLiteral("kept"));
        w->SSTab1->setCurrentIndex(0);
        w->SSTab1->setCurrentIndex(tab);
        QCOMPARE(grid.Text(2, 1), QStringLiteral("kept"));
    }

    void monthMoves_data() {
        QTest::addColumn<QDate>("to");
        QTest::addColumn<int>("button");
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QDate>("last");
        QTest::newRow("back into last year") << QDate(2024, 1, 15) << 0 << QDate(2023, 12, 1) << QDate(2023, 12, 31);
        QTest::newRow("on into next year") << QDate(2023, 12, 10) << 1 << QDate(2024, 1, 1) << QDate(2024, 1, 31);
        QTest::newRow("back to a leap February") << QDate(2024, 3, 31) << 0 << QDate(2024, 2, 1) << QDate(2024, 2, 29);
        QTest::newRow("this month from the last")
            << Today().addMonths(-1) << 1 << QDate(Today().year(), Today().month(), 1)
            << QDate(Today().year(), Today().month(), Today().daysInMonth());
    }
    void monthMoves() {
        QFETCH(QDate, to);
        QFETCH(int, button);
        QFETCH(QDate, first);
        QFETCH(QDate, last);
        auto w = openWindow(QStringLiteral("kimcs"));
        QVERIFY(w);
        SpreadGrid& grid = *w->spSum[kSheetDeveloper];
        grid.SetMaxRows(1);
        grid.SetText(1, 1, QStringLiteral("stale"));
        w->dpTerm[3]->setDate(to);
        w->btnMonthMove[button]->click();
        QCOMPARE(w->dpTerm[2]->date(), first);
        QCOMPARE(w->dpTerm[3]->date(), last);
        QCOMPARE(grid.FindRow(1, QStringLiteral("stale")), -1);  // refreshed for the new month
        const QString registered = " AND i.rgst_dttm BETWEEN '" + first.toString(Qt::ISODate) + " 00:00:00' AND '" +
                                   last.toString(Qt::ISODate) + " 23:59:59'";
        const double rows = count(registered + " AND i.worker <> ''");
        QCOMPARE(grid.MaxRows() > 0 ? number(grid, 2, grid.MaxRows()) : 0.0, rows);
    }

    void controlsByUser_data() {
        QTest::addColumn<QString>("user");
        QTest::addColumn<bool>("waiting");     // Frame2: developers (group 1)
        QTest::addColumn<bool>("activeOnly");  // chkExclude(1), lblExclude(1): pqa
        QTest::newRow("developer") << "kimcs" << true << false;
        QTest::newRow("administrator") << "pqa" << true << true;
        QTest::newRow("consultant") << "tlm" << false << false;
    }
    void controlsByUser() {
        QFETCH(QString, user);
        QFETCH(bool, waiting);
        QFETCH(bool, activeOnly);
        auto w = openWindow(user);
        QVERIFY(w);
        QCOMPARE(!w->Frame2->isHidden(), waiting);
        QCOMPARE(!w->chkExclude[1]->isHidden(), activeOnly);
        QCOMPARE(!w->lblExclude[1]->isHidden(), activeOnly);
        QVERIFY(!w->chkExclude[0]->isHidden());
    }

    // The in-house tally counts scored tests by requester, or by developer once "개발자 기준"
    // is chosen (choosing runs it again); hidden users have no row on either side.
    void inHouseTestsByRequesterOrDeveloper() {
        ScriptedPrompts prompts;
        auto w = openWindow(QStringLiteral("kimcs"));
        QVERIFY(w);
        w->dpTerm[4]->setDate(Today().addDays(-400));
        const SpreadGrid& grid = *w->spSum[kSheetInHouseTests];
        auto rows = [&grid] {
            QStringList shown;
            for (int row = 1; row <= grid.MaxRows(); ++row) {
                shown << grid.Text(1, row) + ' ' + grid.Text(2, row) + ' ' + grid.Text(3, row);
                if (row > 1 && number(grid, 3, row) > number(grid, 3, row - 1)) shown << "(not by score)";
            }
            shown.sort();  // rows of equal score may come in either order
            return shown;
        };
        const QStringList byRequester = {"강영수 2 10", "김민지 2 6", "윤혜진 2 6", "이재훈 2 2", "조현우 1 5"};
        const QStringList byDeveloper = {"김철수 2 10", "이영희 2 6", "정수연 1 1", "최민호 2 6", "홍길동 1 1"};
        w->btnSum_Click(3);
        QCOMPARE(rows(), byRequester);
        w->cmbTestSumSect->setCurrentIndex(1);
        QCOMPARE(rows(), byDeveloper);
        w->btnSum_Click(3);
        QCOMPARE(rows(), byDeveloper);
        w->cmbTestSumSect->setCurrentIndex(0);
        QCOMPARE(rows(), byRequester);
    }

    // The totals row leaves before a user sort and comes back after it, once.
    void userSortKeepsOneTotalsRow_data() {
        QTest::addColumn<int>("sheet");
        QTest::addColumn<int>("action");
        QTest::addColumn<QList<int>>("totalled");
        QTest::newRow("by developer") << 0 << 0 << QList<int>{2, 3, 4, 5, 6};
        QTest::newRow("developer") << 4 << 4 << QList<int>{2, 3, 4, 5, 7, 8, 9, 10};
        QTest::newRow("monthly") << 5 << 5 << QList<int>{2, 3, 4, 5, 6};
        QTest::newRow("waiting") << 6 << 7 << QList<int>{2, 3, 4, 5};
    }
    void userSortKeepsOneTotalsRow() {
        QFETCH(int, sheet);
        QFETCH(int, action);
        QFETCH(QList<int>, totalled);
        auto w = openWindow(QStringLiteral("kimcs"));
        QVERIFY(w);
        w->btnSum_Click(action);
        SpreadGrid& grid = *w->spSum[sheet];
        const int rows = grid.MaxRows();
        QVERIFY(rows >= 3);
        for (int click = 0; click < 2; ++click) {
            emit grid.horizontalHeader()->sectionClicked(1);  // column 2, ascending then descending
            QCOMPARE(grid.MaxRows(), rows);
            QCOMPARE(totalsRows(grid), 1);
            QCOMPARE(grid.Text(1, rows), kSummaryTotalLabel);
            for (int col : totalled) QCOMPARE(number(grid, col, rows), sumAbove(grid, col));
        }
        QVERIFY(number(grid, 2, 1) >= number(grid, 2, rows - 1));  // descending
    }

    // A right press on the refresh button refreshes the list, the page shown, the
    // counters and the waiting sheet.
    void rightPressOnRefreshButton() {
        auto w = openWindow(QStringLiteral("kimcs"));
        QVERIFY(w);
        w->SSTab1->setCurrentIndex(1);
        for (int sheet : {int(kSheetDeveloper), int(kSheetWaiting)}) {
            w->spSum[sheet]->SetMaxRows(1);
            w->spSum[sheet]->SetText(1, 1, QStringLiteral("stale"));
        }
        w->lblSummary[0]->setText(QStringLiteral("stale"));
        w->spList->SetMaxRows(0);
        QTest::mousePress(w->btnRefresh, Qt::RightButton);
        for (int sheet : {int(kSheetDeveloper), int(kSheetWaiting)})
            QCOMPARE(w->spSum[sheet]->FindRow(1, QStringLiteral("stale")), -1);
        QVERIFY(w->lblSummary[0]->text() != QLatin1String("stale"));
        QVERIFY(w->spList->MaxRows() > 0);
    }
};

QTEST_MAIN(TestFrmMainStats)
#include "test_frm_main_stats.moc"
