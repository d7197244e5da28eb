// The main window's request list against the seeded database, offscreen: colours of
// known rows, single-row refreshes, the detail area, the A/S duty and the grid's right
// mouse button.
#include "core/db/session.h"
#include "core/platform/clock.h"
#include "core/requests/issue_list_query.h"
#include "core/requests/issue_list_row.h"
#include "core/startup/identity.h"
#include "gui/main_window/frm_main.h"
#include "gui/widgets/spread_grid.h"
#include "support/fixture_test.h"
#include "support/main_window_fixture.h"
#include "support/scripted_prompts.h"
#include "support/test_database.h"

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

namespace {

// A default-constructed QColor is invalid, so rowColours reads it as "no colour of its own" and
// compares the cell's background with the Idx cell of the same row instead of with a fixed colour.
const QColor kNone;  // the cell keeps the grid's own colour

// Grid rows count from 1, so any result below 1 means the request number is not listed; the tests
// rely on that for unlisted and deleted numbers.
int rowOf(const FrmMain& w, const QString& idx) { return w.spList->FindRow(ListColumn::Idx, idx); }

// Entry 0 of the result is column 1. Later checks compare that first entry with lblSEQ, so column
// 1 carries the number the detail area shows.
QStringList rowTexts(const SpreadGrid& grid, int row) {
    QStringList texts;
    for (int col = 1; col <= kListColumnCount; ++col) texts << grid.Text(col, row);
    return texts;
}

// Builds a snapshot of every row's texts. Comparing two snapshots shows whether any cell changed,
// and whether rows were added, dropped or reordered.
QList<QStringList> allTexts(const SpreadGrid& grid) {
    QList<QStringList> rows;
    for (int row = 1; row <= grid.MaxRows(); ++row) rows << rowTexts(grid, row);
    return rows;
}

// The text colour a label shows, whatever way it was given.
QColor labelColour(QLabel* label) {
    // A colour set through a style sheet only reaches the palette when the widget is polished, so
    // polishing first makes the palette read valid either way.
    label->ensurePolished();
    return label->palette().color(label->foregroundRole());
}

// Grid rows are 1-based and model rows 0-based, hence row - 1. Setting the current index is what
// makes the window fill its detail area from that row.
void moveTo(FrmMain& w, int row) { w.spList->setCurrentIndex(w.spList->model()->index(row - 1, 0)); }

}  // namespace

// Each test opens its own window through the fixture and checks the grid cell by cell. SqlExecute,
// QueryColumn, ShowEverything and the server controls come from the base class or the included
// support headers. A ScriptedPrompts is created before the window in every test, so any dialog
// must be one the test announced.
class TestFrmMainList : public FixtureTest {
    Q_OBJECT
    std::unique_ptr<FrmMain> openWindow(const QString& user) { return fixture->OpenShownMainWindow(user); }

private slots:
    // Each row names one cell by an SQL condition plus a column, then gives the expected text and
    // colours. Because of MAX(idx), one row is checked even when the condition matches many.
    void rowColours_data() {
        QTest::addColumn<QString>("which");  // condition; the newest matching request is looked at
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("text");  // "*": any
        QTest::addColumn<QColor>("fore");
        QTest::addColumn<QColor>("back");
        QTest::addColumn<int>("daysLater");  // the clock moved on after loading

        // These are the only colours the list is expected to use. kNone stands for "whatever the
        // grid's plain background is".
        const QColor blue(0, 0, 255), sky(30, 144, 255), red(255, 0, 0), silver(192, 192, 192), yellow(255, 255, 0);
        const QColor black(0, 0, 0);
        // The day offset defaults to 0, so only the two midnight rows move the clock.
        auto row = [](const char* name, const QString& which, int col, const QString& text, QColor fore, QColor back,
                      int later = 0) { QTest::newRow(name) << which << col << text << fore << back << later; };
        row("registered today", "idx = 296", ListColumn::RgstDttm, "*", blue, kNone);
        row("registered yesterday", "idx = 293", ListColumn::RgstDttm, "*", sky, kNone);
        row("registered two days ago", "idx = 290", ListColumn::RgstDttm, "*", black, kNone);
        // With the clock one day ahead, each registration date drops one step. Idx 296 goes from
        // blue to sky, and idx 293 goes from sky to black, the colour of anything older.
        row("today's after midnight", "idx = 296", ListColumn::RgstDttm, "*", sky, kNone, 1);
        row("yesterday's after midnight", "idx = 293", ListColumn::RgstDttm, "*", black, kNone, 1);
        row("attachment mark", "idx = 298", ListColumn::Attach, "@", blue, kNone);
        row("no attachment", "idx = 297", ListColumn::Attach, "", black, kNone);
        row("priority 상", "idx = 296", ListColumn::Priority, "상", black, yellow);
        row("priority 하", "idx = 299", ListColumn::Priority, "하", black, kNone);
        row("A/S", "idx = 296", ListColumn::ReqType, "A/S", black, red);
        row("신규", "idx = 299", ListColumn::ReqType, "신규", red, kNone);
        row("main product", "idx = 296", ListColumn::Product, "통합ERP 회계", blue, kNone);
        row("other product", "idx = 297", ListColumn::Product, "판매관리", black, kNone);
        row("in-house test", "idx = 300", ListColumn::Customer, "사내 테스트", blue, red);
        // LIKE with the trailing "-%" matches every customer name that starts with that prefix.
        // The next row shows that the spelling without a space gets no special colour.
        row("in-house test variant", "custname LIKE '사내 테스트 -%'", ListColumn::Customer, "*", blue, red);
        row("not an in-house test", "custname = '사내테스트'", ListColumn::Customer, "사내테스트", black, kNone);
        row("agree 미확인", "idx = 297", ListColumn::Agree, "미확인", blue, kNone);
        row("agree 확인", "idx = 296", ListColumn::Agree, "확인", black, kNone);
        row("agree 반려", "idx = 295", ListColumn::Agree, "반려", red, kNone);
        row("agree 보류", "idx = 294", ListColumn::Agree, "보류", silver, kNone);
        row("workyn 미정", "idx = 296", ListColumn::Workyn, "미정", blue, kNone);
        row("workyn 가능", "idx = 298", ListColumn::Workyn, "가능", black, kNone);
        row("workyn 불가", "idx = 295", ListColumn::Workyn, "불가", silver, kNone);
        row("workyn 보류", "workyn = 3", ListColumn::Workyn, "보류", silver, kNone);
        row("workyn 견적", "workyn = 4", ListColumn::Workyn, "견적", red, kNone);
        row("work 미정", "idx = 296", ListColumn::WorkStatus, "미정", blue, kNone);
        row("work 작업예정", "idx = 298", ListColumn::WorkStatus, "작업예정", sky, kNone);
        row("work 작업보류", "work_status = 2", ListColumn::WorkStatus, "작업보류", silver, kNone);
        row("work 작업불가", "idx = 295", ListColumn::WorkStatus, "작업불가", silver, kNone);
        row("work 작업완료", "idx = 293", ListColumn::WorkStatus, "작업완료", black, kNone);
        row("request 요청", "idx = 294", ListColumn::RgstStatus, "요청", black, kNone);
        row("request 접수", "idx = 298", ListColumn::RgstStatus, "접수", blue, kNone);
        row("request 검수요청", "idx = 293", ListColumn::RgstStatus, "검수요청", red, kNone);
        row("request 검수완료", "rgst_status = 3", ListColumn::RgstStatus, "검수완료", silver, kNone);
        row("request 재요청", "rgst_status = 4", ListColumn::RgstStatus, "재요청", red, kNone);
        row("test build direct", "idx = 254", ListColumn::TestVerType, "직접전달", blue, kNone);
        row("test build regular", "idx = 293", ListColumn::TestVerType, "정기", black, kNone);
        row("no test build time", "idx = 293", ListColumn::TestVerDttm, "", black, kNone);
        row("bug score none", "idx = 300", ListColumn::RatePt, "", black, kNone);
        row("bug score zero", "rate_pt = 0", ListColumn::RatePt, "0", black, kNone);
        row("work score zero", "work_rate_pt = 0", ListColumn::WorkRatePt, "0", silver, kNone);
        // The extra condition picks a zero-score row that actually has a memo. Otherwise the memo
        // cell could be empty and say nothing about its colour.
        row("work score zero memo", "work_rate_pt = 0 AND work_rate_pt_memo <> ''", ListColumn::WorkRatePtMemo, "*",
            silver, kNone);
        row("work score none", "idx = 296", ListColumn::WorkRatePt, "", black, kNone);
    }
    void rowColours() {
        QFETCH(QString, which);
        QFETCH(int, col);
        QFETCH(QString, text);
        QFETCH(QColor, fore);
        QFETCH(QColor, back);
        QFETCH(int, daysLater);
        ScriptedPrompts prompts;
        auto window = openWindow("tlm");
        QVERIFY(window);
        // The override fixes the time at 09:00 on the shifted date, so the date comparison does
        // not depend on the hour the test runs. It is set before ShowEverything lists the rows.
        SetClockOverride(QDateTime(QDate::currentDate().addDays(daysLater), QTime(9, 0)));
        ShowEverything(*window);

        // With no match, value(0) gives an empty string, rowOf then fails, and QVERIFY2 prints the
        // condition that found nothing.
        const QString idx = QueryColumn("SELECT MAX(idx) FROM issues WHERE " + which).value(0);
        const int row = rowOf(*window, idx);
        QVERIFY2(row >= 1, qPrintable(which));
        if (text != QLatin1String("*")) QCOMPARE(window->spList->Text(col, row), text);
        QCOMPARE(window->spList->ForeColor(col, row), fore);
        // An expected background of kNone is checked against the Idx cell of the same row rather
        // than a literal colour. Whatever plain background the grid paints therefore passes.
        QCOMPARE(window->spList->BackColor(col, row),
                 back.isValid() ? back : window->spList->BackColor(ListColumn::Idx, row));
    }

    // The user's own name is blue only while that person filter is at "(전체)".
    void ownNameBlueOnlyWhileItsFilterIsAll_data() {
        // box indexes cmbUsers. The data uses 0 with the requester column, 1 with the worker
        // column and 2 with the helper column.
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("idx");
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("box");
        QTest::newRow("requester") << "tlm"
                                   << "294" << int(ListColumn::Requester) << 0;
        QTest::newRow("developer") << "kimcs"
                                   << "298" << int(ListColumn::Worker) << 1;
        QTest::newRow("helper") << "kimcs"
                                << "273" << int(ListColumn::Helper) << 2;
    }
    void ownNameBlueOnlyWhileItsFilterIsAll() {
        QFETCH(QString, user);
        QFETCH(QString, idx);
        QFETCH(int, col);
        QFETCH(int, box);
        ScriptedPrompts prompts;
        // This user's login raises a question about overdue release dates. It is answered "no" so
        // the window opens; the other user gets no such question, and announcing it for them would
        // leave the script unconsumed.
        if (user == QLatin1String("kimcs")) prompts.expectQuestion("배포예정일이 지난 건이", false);
        auto window = openWindow(user);
        QVERIFY(window);
        ShowEverything(*window);
        // At this point every person filter is still at its full setting, so the user's own name
        // is blue.
        QCOMPARE(window->spList->ForeColor(col, rowOf(*window, idx)), QColor(0, 0, 255));

        // gUserName holds the logged-in user's name. Choosing it in the combo narrows that filter,
        // and the refresh rebuilds the list, so the row is looked up again because its position
        // may change.
        window->cmbUsers[box]->setCurrentIndex(window->cmbUsers[box]->findText(gUserName));
        window->btnRefresh_Click();
        const int row = rowOf(*window, idx);
        QVERIFY(row >= 1);
        QCOMPARE(window->spList->ForeColor(col, row), QColor(0, 0, 0));
    }

    // Refresh_Row with a number that is not in the list, or not in the table at all, must touch
    // nothing. Idx 296 is also changed in the database but never refreshed, so its unchanged text
    // proves no full reload happened.
    void refreshRowOfAnUnlistedNumberChangesNothing() {
        ScriptedPrompts prompts;
        auto window = openWindow("tlm");
        QVERIFY(window);
        window->ResetFilters();
        window->btnRefresh_Click();  // registered in the last week
        // Row 2 is made active so the test can confirm the active row and lblSEQ survive the
        // calls.
        moveTo(*window, 2);
        const QList<QStringList> before = allTexts(*window->spList);
        QVERIFY(before.size() >= 5);
        QVERIFY(rowOf(*window, "1") < 1);
        // SqlExecute returns the affected row count: one listed row and one unlisted row.
        QVERIFY(SqlExecute("UPDATE issues SET custname = '바뀐업체' WHERE idx IN (1, 296)") == 2);

        window->Refresh_Row(1);
        window->Refresh_Row(99999);
        QCOMPARE(allTexts(*window->spList), before);
        QCOMPARE(window->spList->ActiveRow(), 2);
        // before[1][0] is column 1 of row 2, the number that was on show before the calls.
        QCOMPARE(window->lblSEQ->text(), before[1][0]);
    }

    // A single-row refresh replaces the row's texts and colours, black included, and
    // leaves the other rows and the active cell alone.
    void refreshRowRereadsOneRequest() {
        // Both rows start out blue, so the later black proves the refresh writes plain colours and
        // does not just skip them.
        ScriptedPrompts prompts;
        auto window = openWindow("tlm");
        QVERIFY(window);
        ShowEverything(*window);
        const int product = rowOf(*window, "214");
        const int agree = rowOf(*window, "297");
        QCOMPARE(window->spList->ForeColor(ListColumn::Product, product), QColor(0, 0, 255));
        QCOMPARE(window->spList->ForeColor(ListColumn::Agree, agree), QColor(0, 0, 255));
        moveTo(*window, 3);
        const QList<QStringList> before = allTexts(*window->spList);

        // Changing appcode changes the product text the row shows, and work_conts feeds the
        // WorkConts column.
        QVERIFY(SqlExecute("UPDATE issues SET appcode = 3, work_conts = '다시 확인함' WHERE idx = 214") == 1);
        // agree_st 1 is expected to show as "확인", with the raw value kept as the cell tag.
        QVERIFY(SqlExecute("UPDATE issues SET agree_st = 1 WHERE idx = 297") == 1);
        window->Refresh_Row(214);
        window->Refresh_Row(297);

        QCOMPARE(window->spList->Text(ListColumn::Product, product), QStringLiteral("인사관리"));
        QCOMPARE(window->spList->ForeColor(ListColumn::Product, product), QColor(0, 0, 0));
        QCOMPARE(window->spList->Text(ListColumn::WorkConts, product), QStringLiteral("다시 확인함"));
        QCOMPARE(window->spList->Text(ListColumn::Agree, agree), QStringLiteral("확인"));
        QCOMPARE(window->spList->CellTag(ListColumn::Agree, agree), QStringLiteral("1"));
        QCOMPARE(window->spList->ForeColor(ListColumn::Agree, agree), QColor(0, 0, 0));
        // The row count must not change; the loop below then checks every other row text by text.
        QCOMPARE(window->spList->MaxRows(), before.size());
        for (int row = 1; row <= before.size(); ++row)
            if (row != product && row != agree) QCOMPARE(rowTexts(*window->spList, row), before[row - 1]);
        // Row 3 stays active and its number stays in lblSEQ even though two other rows were
        // rewritten.
        QCOMPARE(window->spList->ActiveRow(), 3);
        QCOMPARE(window->lblSEQ->text(), before[2][0]);
    }

    // Refreshing a request that no longer exists keeps its grid row, so the row count holds. Every
    // cell is blanked and every colour and tag reset, and this does not count as an empty result,
    // so pnlResult[1] stays hidden.
    void refreshRowOfADeletedRequestLeavesItsRowEmpty() {
        ScriptedPrompts prompts;
        auto window = openWindow("tlm");
        QVERIFY(window);
        ShowEverything(*window);
        const int row = rowOf(*window, "298");
        const int rows = window->spList->MaxRows();
        QVERIFY(SqlExecute("DELETE FROM issues WHERE idx = 298") == 1);
        window->Refresh_Row(298);
        QCOMPARE(window->spList->MaxRows(), rows);
        QCOMPARE(rowTexts(*window->spList, row), QStringList(kListColumnCount, QString()));
        QCOMPARE(window->spList->ForeColor(ListColumn::RgstDttm, row), QColor(0, 0, 0));
        QCOMPARE(window->spList->BackColor(ListColumn::ReqType, row), window->spList->BackColor(ListColumn::Idx, row));
        QVERIFY(window->spList->CellTag(ListColumn::ReqType, row).isEmpty());
        QVERIFY(window->pnlResult[1]->isHidden());
    }

    void emptyResultShowsThePanelAndNoDetail() {
        ScriptedPrompts prompts;
        auto window = openWindow("tlm");
        QVERIFY(window);
        ShowEverything(*window);
        // Idx 214 is made current first so the detail area has content that the empty search must
        // clear.
        moveTo(*window, rowOf(*window, "214"));
        QCOMPARE(window->lblSEQ->text(), QStringLiteral("214"));

        window->txtSearch[0]->setText("어디에도없는검색어");
        // Return in the first search box runs the search. Nothing matches, so the grid has no
        // rows, pnlResult[1] replaces pnlResult[0], and every detail field is cleared.
        QTest::keyClick(window->txtSearch[0], Qt::Key_Return);
        QCOMPARE(window->spList->MaxRows(), 0);
        QVERIFY(window->pnlResult[1]->isVisible());
        QVERIFY(window->pnlResult[0]->isHidden());
        QVERIFY(window->lblSEQ->text().isEmpty());
        // These are the same label slots the detail test reads.
        for (int i : {0, 1, 2, 3, 6, 8}) QVERIFY(window->lblField[i]->text().isEmpty());
        QVERIFY(window->txtDetail[0]->toPlainText().isEmpty());
        QVERIFY(window->txtDetail[1]->toPlainText().isEmpty());
        for (int i = 0; i < 3; ++i) {
            // The download buttons fall back to their numbered default captions and are disabled;
            // the download-all button is disabled too.
            QCOMPARE(window->btnFileDownload[i]->text(), QStringLiteral("첨부파일%1").arg(i + 1));
            QVERIFY(!window->btnFileDownload[i]->isEnabled());
        }
        QVERIFY(!window->btnFileDownloadAll->isEnabled());

        // Clearing the term and refreshing must hide the empty-result panel again.
        window->txtSearch[0]->clear();
        window->btnRefresh_Click();
        QVERIFY(window->pnlResult[1]->isHidden());
    }

    // The list written while its rows arrive is, cell by cell, what the row builder makes
    // of the stored result of the same statement: texts, colours and tags, over more rows
    // than one batch, refreshed over a list already shown.
    void streamedListIsTheStoredResultCellByCell() {
        ScriptedPrompts prompts;
        auto window = openWindow("tlm");
        QVERIFY(window);
        ShowEverything(*window);
        window->btnRefresh_Click();
        // ReadFilter returns the filter the window just used. Running the same statement into a
        // stored recordset gives an independent reference result.
        const IssueFilter filter = window->ReadFilter();
        std::unique_ptr<ClientRecordset> rs;
        // The check demands more than 256 rows, so the grid must have been filled across several
        // arrivals.
        QVERIFY(SqlOpen(rs, BuildIssueListQuery(filter, 0, 0)) > 256);
        const ListFieldIndex fields(*rs);
        // Each flag is true when its person filter is empty. This is the case in which the row
        // builder may colour the user's own name.
        const ListRowContext context{.today = Today(),
                                     .userName = gUserName,
                                     .requesterAll = filter.requester.isEmpty(),
                                     .developerAll = filter.developer.isEmpty(),
                                     .helperAll = filter.helper.isEmpty()};
        const SpreadGrid& grid = *window->spList;
        // Same row count first; then each grid row r + 1 is compared with recordset row r.
        QCOMPARE(grid.MaxRows(), rs->RecordCount());
        for (qsizetype r = 0; r < rs->RecordCount(); ++r) {
            const ListRow cells = BuildIssueListRow(*rs, r, fields, context);
            const int row = int(r) + 1;
            // A cell whose expected fore or back is nullopt must show the row's plain colour,
            // taken from its Idx cell.
            const QColor plainFore = grid.ForeColor(ListColumn::Idx, row),
                         plainBack = grid.BackColor(ListColumn::Idx, row);
            for (int c = 1; c <= kListColumnCount; ++c) {
                QCOMPARE(grid.Text(c, row), cells[c].text);
                QCOMPARE(grid.CellTag(c, row), cells[c].tag);
                QCOMPARE(grid.ForeColor(c, row), cells[c].fore.value_or(plainFore));
                QCOMPARE(grid.BackColor(c, row), cells[c].back.value_or(plainBack));
            }
        }
        // The recordset is closed only after every comparison has passed.
        CloseRecordset(rs);
    }

    // A refresh the server cannot answer is one error, not "nothing matches" over an
    // emptied list; once the server is back the same refresh lists the same rows.
    void failedRefreshKeepsTheList() {
        ScriptedPrompts prompts;
        auto window = openWindow("tlm");
        QVERIFY(window);
        ShowEverything(*window);
        const QList<QStringList> before = allTexts(*window->spList);
        QVERIFY(before.size() > 100);
        moveTo(*window, 3);
        const QString current = window->lblSEQ->text();
        QVERIFY(!current.isEmpty());

        // The destructor restarts the server even when a QVERIFY below returns early, so later
        // tests still find a running database.
        struct Restart {
            ~Restart() { TestDatabase::StartServer(); }
        } restart;
        QVERIFY(TestDatabase::StopServer());
        // Exactly one message is allowed for the failed refresh. allConsumed confirms it appeared,
        // and the unchanged snapshot and hidden panel confirm the list was not emptied.
        prompts.expectMessage();
        window->btnRefresh_Click();
        QVERIFY(prompts.allConsumed());
        QCOMPARE(allTexts(*window->spList), before);
        QVERIFY(window->pnlResult[1]->isHidden());
        QCOMPARE(window->lblSEQ->text(), current);

        QVERIFY(TestDatabase::StartServer());
        // After the restart the same refresh must run without any prompt and produce the same rows
        // as before.
        window->btnRefresh_Click();
        QVERIFY(prompts.allConsumed());
        QCOMPARE(allTexts(*window->spList), before);
        QVERIFY(window->pnlResult[1]->isHidden());
    }

    void detailShowsTheCurrentRow_data() {
        QTest::addColumn<QString>("idx");
        QTest::addColumn<QStringList>("labels");  // lblSEQ, lblField 0, 1, 2, 3, 6, 8
        QTest::addColumn<QStringList>("files");   // "" for an empty slot
        QTest::addColumn<bool>("redType");
        // The first data row's own number, 298, is also the row the test starts from, so the Down
        // key has to re-select it after moving off it.
        QTest::newRow("A/S, first slot") << "298" << QStringList{"298",        "(A/S)",           " | 김민지 | ",
                                                                 "급여관리",   " | 청솔회계법인", "김철수",
                                                                 " | 작업예정"}
                                         << QStringList{"298-1-오류화면.png", "", ""} << true;
        QTest::newRow("three files") << "214" << QStringList{"214",         "(A/S)",  " | 박선주 | ", "통합ERP",
                                                             " | 가온테크", "김철수", " | 작업완료"}
                                     << QStringList{"214-1-error_log.txt", "214-2-화면캡처.jpg",
                                                    "214-3-거래명세서 양식.xlsx"}
                                     << true;
        // Only the second slot has a file, so each slot is filled and enabled on its own, not in
        // order.
        QTest::newRow("second slot only")
            << "209"
            << QStringList{"209", "(개선)", " | 강영수 | ", "통합ERP 웹", " | 하늘약국", "정수연", " | 작업예정"}
            << QStringList{"", "209-2-report.pdf", ""} << false;
        QTest::newRow("no files") << "297"
                                  << QStringList{"297",    "(개선)", " | 강영수 | ", "판매관리", " | 태양기계(주)",
                                                 "최민호", " | 미정"}
                                  << QStringList{"", "", ""} << false;
    }
    // The row is reached with the Down key from the row above it, so the detail follows keyboard
    // navigation. QVERIFY(row > 1) guarantees the row above exists.
    void detailShowsTheCurrentRow() {
        QFETCH(QString, idx);
        QFETCH(QStringList, labels);
        QFETCH(QStringList, files);
        QFETCH(bool, redType);
        ScriptedPrompts prompts;
        auto window = openWindow("tlm");
        QVERIFY(window);
        ShowEverything(*window);
        moveTo(*window, rowOf(*window, "298"));  // a row with a file first: nothing may be left over
        const int row = rowOf(*window, idx);
        QVERIFY(row > 1);
        moveTo(*window, row - 1);
        QTest::keyClick(window->spList, Qt::Key_Down);
        QCOMPARE(window->spList->ActiveRow(), row);

        const QStringList shown = {window->lblSEQ->text(),      window->lblField[0]->text(),
                                   window->lblField[1]->text(), window->lblField[2]->text(),
                                   window->lblField[3]->text(), window->lblField[6]->text(),
                                   window->lblField[8]->text()};
        QCOMPARE(shown, labels);
        auto plain = [](QString text) { return text.replace("\r\n", "\n"); };  // the box keeps bare line feeds
        QCOMPARE(window->txtDetail[0]->toPlainText(), plain(window->spList->Text(ListColumn::RgstConts, row)));
        QCOMPARE(window->txtDetail[1]->toPlainText(), plain(window->spList->Text(ListColumn::WorkConts, row)));
        QVERIFY(!window->txtDetail[0]->toPlainText().isEmpty());
        // The number label takes the colour of the registration-date cell, and lblField[8] the
        // colour of the work-status cell.
        QCOMPARE(labelColour(window->lblSEQ), window->spList->ForeColor(ListColumn::RgstDttm, row));
        QCOMPARE(labelColour(window->lblField[8]), window->spList->ForeColor(ListColumn::WorkStatus, row));
        // lblField[0] gets a red background exactly when redType is set, which is the A/S rows in
        // the data.
        QCOMPARE(window->lblField[0]->styleSheet().contains("background-color: rgb(255, 0, 0)"), redType);
        for (int i = 0; i < 3; ++i) {
            QPushButton* button = window->btnFileDownload[i];
            // A slot with a file shows its name, is enabled and carries yellow in its style sheet.
            // An empty slot keeps its numbered caption and is disabled.
            QCOMPARE(button->text(), files[i].isEmpty() ? QStringLiteral("첨부파일%1").arg(i + 1) : files[i]);
            QCOMPARE(button->isEnabled(), !files[i].isEmpty());
            QCOMPARE(button->styleSheet().contains("rgb(255, 255, 0)"), !files[i].isEmpty());
        }
        const bool anyFile = std::any_of(files.begin(), files.end(), [](const QString& f) { return !f.isEmpty(); });
        QCOMPARE(window->btnFileDownloadAll->isEnabled(), anyFile);
    }

    // Each case optionally changes the table before login, then expects the name the window picks
    // for A/S duty.
    void asDutyGoesToWhoTookFewerRequests_data() {
        QTest::addColumn<QString>("clearFirst");
        QTest::addColumn<QString>("worker");
        QTest::newRow("seeded: 김철수 took more") << ""
                                                  << "이영희";
        // With no requests both workers have zero, and the expected pick is 김철수.
        QTest::newRow("no requests at all") << "DELETE FROM issues"
                                            << "김철수";
        // Moving all of 김철수's requests to 최민호 leaves 김철수 with fewer than 이영희, so the duty goes to
        // 김철수.
        QTest::newRow("이영희 took more") << "UPDATE issues SET worker = '최민호' WHERE worker = '김철수'"
                                          << "김철수";
    }
    void asDutyGoesToWhoTookFewerRequests() {
        QFETCH(QString, clearFirst);
        QFETCH(QString, worker);
        // A change that affects no rows fails here, so the case cannot pass against an unchanged
        // table.
        if (!clearFirst.isEmpty()) QVERIFY(SqlExecute(clearFirst) > 0);
        ScriptedPrompts prompts;
        QVERIFY(fixture->LogInAs("tlm"));
        // The window is constructed directly after LogInAs rather than shown through the fixture.
        // Its result must equal gASDutyWorker, so the pick is both returned and stored globally.
        FrmMain window;
        QCOMPARE(window.GetASDutyWorker(), worker);
        QCOMPARE(gASDutyWorker, worker);
    }

    // Right button on the list: the grid menu, except on a level-0 user's 팀장확인 cell, where
    // the confirmation offers its choices or says why this request cannot take one.
    void rightButtonOnTheList_data() {
        // Conditions use the aliases a and u, so IssuesWhere must join the requests with their
        // users. A condition using either alias only works there.
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("which");  // condition; the newest matching request is pressed on
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("kind");  // "menu", "choices" (popup entries) or "refusal" (message)
        QTest::addColumn<QString>("text");
        const int agree = ListColumn::Agree;
        const QString menu = QStringLiteral("03폼 및 그리드 설정【초기화】");
        QTest::newRow("team leader, request type") << "tlm"
                                                   << "a.idx > 0" << int(ListColumn::ReqType) << "menu" << menu;
        QTest::newRow("team leader, unanswered improvement: the choices")
            << "tlm"
            << "a.req_type = 0 AND a.work_conts = ''" << agree << "choices" << QStringLiteral("01확인|02반려|03보류");
        QTest::newRow("team leader, answered improvement")
            << "tlm"
            << "a.req_type = 0 AND a.work_conts <> ''" << agree << "refusal"
            << QStringLiteral(
                   "이미 개발이 진행중이기 때문에 바로 [팀장확인]을 수정할 수 없습니다.\r\n"
                   "개발 담당자가 답변 내용을 지우면 수정가능합니다.");
        QTest::newRow("team leader, not an improvement")
            << "tlm"
            << "a.req_type <> 0" << agree << "refusal"
            << QStringLiteral("요청구분이 '개선'인 경우만 팀장확인 처리가 가능합니다.");
        QTest::newRow("level 0 of another department")
            << "zrk"
            << "u.deptcode <> 3" << agree << "refusal" << QStringLiteral("타부서 자료는 팀장확인 처리가 불가합니다.");
        QTest::newRow("staff, 팀장확인") << "parksj"
                                         << "a.idx > 0" << agree << "menu" << menu;
    }
    void rightButtonOnTheList() {
        QFETCH(QString, user);
        QFETCH(QString, which);
        QFETCH(int, col);
        QFETCH(QString, kind);
        QFETCH(QString, text);
        ScriptedPrompts prompts;
        auto window = openWindow(user);
        QVERIFY(window);
        ShowEverything(*window);
        // IssuesWhere lists the matching numbers, and its first value picks the request the right
        // button is pressed on.
        const int row = rowOf(*window, IssuesWhere(which).value(0));
        QVERIFY(row >= 1);
        // Grid columns are 1-based like rows, hence col - 1. scrollTo brings the cell into the
        // viewport so visualRect gives a point that is actually on it.
        const QModelIndex cell = window->spList->model()->index(row - 1, col - 1);
        window->spList->scrollTo(cell);
        const QPoint at = window->spList->visualRect(cell).center();
        // Expectations are registered before the event is sent because the message or popup comes
        // up while sendEvent runs. Popup entry 0 means it is dismissed without a choice.
        if (kind == QLatin1String("refusal"))
            prompts.expectMessage(text);
        else
            prompts.expectPopup(0);  // dismissed
        // The event goes to the viewport with the local point and its global mapping, as a real
        // mouse press would.
        QContextMenuEvent press(QContextMenuEvent::Mouse, at, window->spList->viewport()->mapToGlobal(at));
        QApplication::sendEvent(window->spList->viewport(), &press);
        QVERIFY(prompts.allConsumed());
        // For menus only one entry is checked with contains; choices and refusals must match the
        // whole text.
        if (kind == QLatin1String("menu"))
            QVERIFY(prompts.lastText().contains(text));
        else
            QCOMPARE(prompts.lastText(), text);
    }
};

// QTEST_MAIN creates the QApplication and runs every private slot with its _data rows. The moc
// include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestFrmMainList)
#include "test_frm_main_list.moc"
