// The main window's filters and quick searches against the seeded database, offscreen:
// the rows a filter lists, the stale list without automatic refresh, the controls each
// quick search sets, and input that must never break the statement.
#include "core/db/session.h"
#include "core/platform/clock.h"
#include "core/requests/issue_list_row.h"
#include "core/startup/identity.h"
#include "gui/dialogs/frm_easy_date.h"
#include "gui/main_window/frm_main.h"
#include "gui/widgets/spread_grid.h"
#include "support/fixture_test.h"
#include "support/main_window_fixture.h"
#include "support/scripted_prompts.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <functional>

using Setup = std::function<void(FrmMain&)>;
// Q_DECLARE_METATYPE lets QTest data columns carry a std::function, so each data row supplies code
// that sets the window's filters.
Q_DECLARE_METATYPE(Setup)

namespace {

// A fixed Wednesday for the quick-search cases; the clock is set to it, so their expected dates
// never depend on the real day.
const QDate kWednesday(2025, 6, 11);

// Picks by item data, not by position; a missing value fails the test naming the box, and the
// index is left unchanged.
void selectData(QComboBox* box, int data) {
    const int index = box->findData(data);
    QVERIFY2(index >= 0, qPrintable(box->objectName()));
    box->setCurrentIndex(index);
}

// Picks by shown text; a missing text fails the test naming that text, and the index is left
// unchanged.
void selectText(QComboBox* box, const QString& text) {
    const int index = box->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    box->setCurrentIndex(index);
}

// Mode is the period combo's index; both dates count back from Today(), so a negative count
// reaches ahead. Example: (3, 0, -7) spans today to seven days ahead.
void setPeriod(FrmMain& w, int mode, int fromDaysAgo, int toDaysAgo) {
    w.cmbTerm->setCurrentIndex(mode);
    w.dpTerm[0]->setDate(Today().addDays(-fromDaysAgo));
    w.dpTerm[1]->setDate(Today().addDays(-toDaysAgo));
}

// Hangul arrives committed by the input method, not as key presses.
void typeText(QWidget* box, const QString& text) {
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(box, &commit);
}

// List statements the session has run this hour, read from its full statement log.
int listStatementsLogged() {
    // The file name is gSQLLogFullFile, the hour from Now() and ".dat", so a test crossing an hour
    // boundary reads a different file; a missing file counts as 0.
    QFile log(gSQLLogFullFile + Now().toString("HH") + ".dat");
    if (!log.open(QIODevice::ReadOnly)) return 0;
    // The marker is passed through EncodeLogLine so it matches the statement text as it appears in
    // the log; this FROM and JOIN fragment identifies a list statement.
    const QByteArray marker = EncodeLogLine(" FROM issues a INNER JOIN user u ON a.rgster = u.name").toLatin1();
    int count = 0;
    while (!log.atEnd())
        if (log.readLine().contains(marker)) ++count;
    return count;
}

}  // namespace

class TestFrmMainFilters : public FixtureTest {
    Q_OBJECT
    std::unique_ptr<FrmMain> openWindow(const QString& user) { return fixture->OpenShownMainWindow(user); }

private slots:
    // Each row gives code that sets filters, the WHERE condition those filters should produce, and
    // the numbers the seed pins, where known; IssuesWhere runs the condition against the database,
    // so the grid is compared with the database's answer.
    void filtersListTheMatchingRows_data() {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QString>("condition");
        QTest::addColumn<QStringList>("known");

        // Period mode 1 with both dates today; the seed registers requests 296 to 300 today.
        QTest::newRow("registered today")
            << Setup([](FrmMain& w) { setPeriod(w, 1, 0, 0); }) << "DATE(a.rgst_dttm) = CURDATE()"
            << QStringList{"300", "299", "298", "297", "296"};
        QTest::newRow("completed yesterday")
            << Setup([](FrmMain& w) { setPeriod(w, 2, 1, 1); })
            << "a.enddate = DATE_FORMAT(CURDATE() - INTERVAL 1 DAY, '%Y-%m-%d')" << QStringList{};
        QTest::newRow("planned this week") << Setup([](FrmMain& w) { setPeriod(w, 3, 0, -7); })
                                           << "a.plandate BETWEEN DATE_FORMAT(CURDATE(), '%Y-%m-%d') AND "
                                              "DATE_FORMAT(CURDATE() + INTERVAL 7 DAY, '%Y-%m-%d')"
                                           << QStringList{};
        QTest::newRow("changed in three days") << Setup([](FrmMain& w) { setPeriod(w, 4, 3, 0); })
                                               << "a.last_edit_dttm >= CURDATE() - INTERVAL 3 DAY" << QStringList{};
        QTest::newRow("product") << Setup([](FrmMain& w) { selectData(w.cmbProducts, 46); }) << "a.appcode = 46"
                                 << QStringList{};
        QTest::newRow("requester") << Setup([](FrmMain& w) { selectText(w.cmbUsers[0], "박선주"); })
                                   << "a.rgster = '박선주'" << QStringList{};
        QTest::newRow("developer, planned") << Setup([](FrmMain& w) {
            selectText(w.cmbUsers[1], "김철수");
            selectData(w.cmbCode[5], 1);
        }) << "a.worker = '김철수' AND a.work_status = 1"
                                            << QStringList{};
        QTest::newRow("helper") << Setup([](FrmMain& w) { selectText(w.cmbUsers[2], "김철수"); })
                                << "a.helper = '김철수'" << QStringList{};
        QTest::newRow("department") << Setup([](FrmMain& w) { selectData(w.cmbDept, 3); }) << "u.deptcode = 3"
                                    << QStringList{};
        // Code 3 with the ≠ box ticked becomes '< 3', not '<> 3'.
        QTest::newRow("request status not done") << Setup([](FrmMain& w) {
            selectData(w.cmbCode[6], 3);
            w.chkNotCond[6]->setChecked(true);
        }) << "a.rgst_status < 3" << QStringList{};
        // Code 2 with the ≠ box becomes '<> 2', unlike code 3 above.
        QTest::newRow("request status not inspected") << Setup([](FrmMain& w) {
            selectData(w.cmbCode[6], 2);
            w.chkNotCond[6]->setChecked(true);
        }) << "a.rgst_status <> 2" << QStringList{};
        // The ≠ box on list 9 applies to that list only; list 1 with code 4 stays an equality.
        QTest::newRow("not A/S, estimate") << Setup([](FrmMain& w) {
            selectData(w.cmbCode[9], 1);
            w.chkNotCond[9]->setChecked(true);
            selectData(w.cmbCode[1], 4);
        }) << "a.req_type <> 1 AND a.workyn = 4"
                                           << QStringList{};
        // A level-0 user's agree choice also narrows the list to their own department.
        QTest::newRow("rejected, own department") << Setup([](FrmMain& w) { selectData(w.cmbCode[10], 2); })
                                                  << "a.agree_st = 2 AND u.deptcode = 1" << QStringList{};
        // Check1[3] replaces the agree choice on list 10 and the status choice on list 5 with its
        // own combined condition.
        QTest::newRow("not proceeding overrides agree and status") << Setup([](FrmMain& w) {
            selectData(w.cmbCode[10], 0);
            selectData(w.cmbCode[5], 4);
            w.Check1[3]->setChecked(true);
        }) << "(a.agree_st IN (2, 3) OR (a.agree_st = 1 AND a.work_status IN (2, 3)))"
                                                                   << QStringList{};
        QTest::newRow("attachments only") << Setup([](FrmMain& w) { w.Check1[2]->setChecked(true); })
                                          << "(a.filename1 <> '' OR a.filename2 <> '' OR a.filename3 <> '')"
                                          << QStringList{"298", "274", "214", "209", "156"};
        QTest::newRow("in-house tests out") << Setup([](FrmMain& w) { w.Check1[1]->setChecked(true); })
                                            << "a.custname NOT LIKE '사내 테스트%'" << QStringList{};
        // Index 2 of the first score box matches the in-house text anywhere in the name, while
        // Check1[1] excludes only names that begin with it.
        QTest::newRow("scored in-house tests") << Setup([](FrmMain& w) { w.cmbPointCond[0]->setCurrentIndex(2); })
                                               << "a.rate_pt > 0 AND a.custname LIKE '%사내 테스트%'" << QStringList{};
        QTest::newRow("work score zero") << Setup([](FrmMain& w) { w.cmbPointCond[1]->setCurrentIndex(3); })
                                         << "a.work_rate_pt = 0" << QStringList{};
        QTest::newRow("priority low") << Setup([](FrmMain& w) { w.cmbPriority->setCurrentIndex(3); })
                                      << "a.priority = 2" << QStringList{};
        // ' && ' separates words, and each word must occur, as one LIKE per word joined by AND.
        QTest::newRow("request words") << Setup([](FrmMain& w) { w.txtSearch[0]->setText("명세서 && 금액 && 소수점"); })
                                       << "a.rgst_conts LIKE '%명세서%' AND a.rgst_conts LIKE '%금액%' AND "
                                          "a.rgst_conts LIKE '%소수점%'"
                                       << QStringList{};
        QTest::newRow("answer mark") << Setup([](FrmMain& w) {
            w.cmbType->setCurrentIndex(1);
            w.txtSearch[0]->setText("*[우");
        }) << "a.work_conts LIKE '%*[우%'"
                                     << QStringList{};
        QTest::newRow("customer") << Setup([](FrmMain& w) { w.txtSearch[1]->setText("약국"); })
                                  << "a.custname LIKE '%약국%'" << QStringList{};
        // The name is stored through SqlEscape so the quote and backslash reach the database as
        // typed; typed unescaped into the box, it must list request 297 alone.
        QTest::newRow("customer with quote and backslash") << Setup([](FrmMain& w) {
            QVERIFY(SqlExecute("UPDATE issues SET custname = '" + SqlEscape("O'Brien\\Co") + "' WHERE idx = 297") == 1);
            w.txtSearch[1]->setText("O'Brien\\Co");
        }) << "a.idx = 297" << QStringList{"297"};
    }
    // Each case runs as tlm on a shown window: the grid's numbers must equal the database's rows
    // for the condition in the same order, the no-result panel pnlResult[1] stays hidden, row 1 is
    // current and the number label shows its number.
    void filtersListTheMatchingRows() {
        QFETCH(Setup, setup);
        QFETCH(QString, condition);
        QFETCH(QStringList, known);
        ScriptedPrompts prompts;
        auto window = openWindow("tlm");
        QVERIFY(window);
        ShowEverything(*window);
        setup(*window);
        window->btnRefresh_Click();

        const QStringList expected = IssuesWhere(condition);
        // A condition that lists nothing would pass trivially, so each case must match at least
        // one row.
        QVERIFY2(!expected.isEmpty(), "the case must list something");
        if (!known.isEmpty()) QCOMPARE(expected, known);
        QCOMPARE(GridColumn(*window->spList, ListColumn::Idx), expected);
        QVERIFY(window->pnlResult[1]->isHidden());
        QCOMPARE(window->spList->ActiveRow(), 1);
        QCOMPARE(window->lblSEQ->text(), expected.first());
    }

    // "등록순" adds no ordering; the newest request is the active one at the bottom.
    void oldestFirstActivatesTheLastRow() {
        ScriptedPrompts prompts;
        auto window = openWindow("tlm");
        QVERIFY(window);
        ShowEverything(*window);
        // Yesterday and today, listed with cmbSort at index 1.
        setPeriod(*window, 1, 1, 0);
        window->cmbSort->setCurrentIndex(1);
        window->btnRefresh_Click();
        QStringList listed = GridColumn(*window->spList, ListColumn::Idx);
        // The grid is sorted descending only to compare its contents with IssuesWhere; the order
        // itself is checked by the last row being the active one.
        std::sort(listed.begin(), listed.end(),
                  [](const QString& a, const QString& b) { return a.toInt() > b.toInt(); });
        QCOMPARE(listed, IssuesWhere("DATE(a.rgst_dttm) >= CURDATE() - INTERVAL 1 DAY"));
        QCOMPARE(window->spList->ActiveRow(), window->spList->MaxRows());
    }

    // prepare makes the change matter: the chkNotCond row first picks list 9 code 1 so that
    // ticking ≠ has something to invert, and both dpTerm rows start from a three-day period ending
    // today.
    void filterChangeMarksTheListStaleOrRefreshes_data() {
        QTest::addColumn<Setup>("prepare");
        QTest::addColumn<Setup>("change");
        const Setup none = [](FrmMain&) {};
        const Setup today = [](FrmMain& w) { setPeriod(w, 1, 3, 0); };
        QTest::newRow("cmbCode") << none << Setup([](FrmMain& w) { selectData(w.cmbCode[5], 4); });
        QTest::newRow("chkNotCond") << Setup([](FrmMain& w) { selectData(w.cmbCode[9], 1); })
                                    << Setup([](FrmMain& w) { w.chkNotCond[9]->setChecked(true); });
        QTest::newRow("Check1") << none << Setup([](FrmMain& w) { w.Check1[2]->setChecked(true); });
        QTest::newRow("cmbDept") << none << Setup([](FrmMain& w) { selectData(w.cmbDept, 1); });
        QTest::newRow("cmbPointCond(0)") << none << Setup([](FrmMain& w) { w.cmbPointCond[0]->setCurrentIndex(3); });
        QTest::newRow("cmbPointCond(1)") << none << Setup([](FrmMain& w) { w.cmbPointCond[1]->setCurrentIndex(2); });
        QTest::newRow("cmbPriority") << none << Setup([](FrmMain& w) { w.cmbPriority->setCurrentIndex(1); });
        QTest::newRow("cmbProducts") << none << Setup([](FrmMain& w) { selectData(w.cmbProducts, 2); });
        // Flips between indices 0 and 1, whichever is current.
        QTest::newRow("cmbSort") << none << Setup([](FrmMain& w) {
            w.cmbSort->setCurrentIndex(1 - w.cmbSort->currentIndex());
        });
        QTest::newRow("cmbTerm") << none << Setup([](FrmMain& w) { w.cmbTerm->setCurrentIndex(2); });
        QTest::newRow("cmbType") << Setup([](FrmMain& w) { w.txtSearch[0]->setText("확인"); })
                                 << Setup([](FrmMain& w) { w.cmbType->setCurrentIndex(1); });
        QTest::newRow("cmbUsers(0)") << none << Setup([](FrmMain& w) { selectText(w.cmbUsers[0], "김민지"); });
        QTest::newRow("cmbUsers(1)") << none << Setup([](FrmMain& w) { selectText(w.cmbUsers[1], "홍길동"); });
        QTest::newRow("cmbUsers(2)") << none << Setup([](FrmMain& w) { selectText(w.cmbUsers[2], "김철수"); });
        QTest::newRow("dpTerm(0)") << today << Setup([](FrmMain& w) { w.dpTerm[0]->setDate(Today()); });
        QTest::newRow("dpTerm(1)") << today << Setup([](FrmMain& w) { w.dpTerm[1]->setDate(Today().addDays(-1)); });
    }
    // Each case runs twice. Without automatic refresh the change empties the grid and the number
    // label and shows the stale panel pnlResult[0] until Refresh is clicked; with it the list is
    // rebuilt at once and equals a manual refresh.
    void filterChangeMarksTheListStaleOrRefreshes() {
        QFETCH(Setup, prepare);
        QFETCH(Setup, change);
        for (const bool autoRefresh : {false, true}) {
            ScriptedPrompts prompts;
            auto window = openWindow("tlm");
            QVERIFY(window);
            // click rather than setChecked, so whatever the window does on a click runs as well.
            if (window->chkAutoRefresh->isChecked() != autoRefresh) window->chkAutoRefresh->click();
            ShowEverything(*window);
            prepare(*window);
            window->btnRefresh_Click();
            const QStringList before = GridColumn(*window->spList, ListColumn::Idx);
            QVERIFY(!before.isEmpty());

            change(*window);
            if (!autoRefresh) {
                QCOMPARE(window->spList->MaxRows(), 0);
                QVERIFY(window->pnlResult[0]->isVisible());
                QVERIFY(window->pnlResult[1]->isHidden());
                QVERIFY(window->lblSEQ->text().isEmpty());
                // Goes through the button itself, unlike btnRefresh_Click, so the button's
                // connection is tested too.
                window->btnRefresh->click();
                QVERIFY(window->pnlResult[0]->isHidden());
                QVERIFY(window->spList->MaxRows() > 0);
            } else {
                QVERIFY(window->pnlResult[0]->isHidden());
                const QStringList shown = GridColumn(*window->spList, ListColumn::Idx);
                // A change that left the list the same could not tell an automatic refresh from
                // none.
                QVERIFY2(shown != before, "the change must alter the list");
                window->btnRefresh_Click();
                QCOMPARE(shown, GridColumn(*window->spList, ListColumn::Idx));
            }
        }
    }

    // Typing is not a change: Enter refreshes.
    // Both dates of a picked range change, and automatic refresh lists once, not per date.
    void pickedRangeRefreshesOnce() {
        auto window = openWindow("tlm");
        QVERIFY(window);
        window->chkAutoRefresh->setChecked(true);
        gSQLLogLevel = 2;  // the full log: every statement
        // Only the difference counts, since this hour's log may already hold earlier list
        // statements.
        const int before = listStatementsLogged();
        const QDate from = Today().addDays(-40), to = Today().addDays(-20);
        ScriptedPrompts door;
        // The date picker is answered in place, with Confirmed set and both dates filled as if the
        // user had picked the range, and 1 returned as its result.
        door.expectModal([&](QDialog& dialog) {
            auto& picker = static_cast<FrmEasyDate&>(dialog);
            picker.Confirmed = true;
            picker.DateFrom = from.toString("yyyy-MM-dd");
            picker.DateTo = to.toString("yyyy-MM-dd");
            return 1;
        });
        window->cmdAdvn[0]->click();
        QVERIFY(door.allConsumed());
        QCOMPARE(window->dpTerm[0]->date(), from);
        QCOMPARE(window->dpTerm[1]->date(), to);
        // Setting two dates is two filter changes; exactly one more list statement shows that they
        // cause a single refresh.
        QCOMPARE(listStatementsLogged() - before, 1);
        QVERIFY(window->pnlResult[0]->isHidden());  // that one is the refresh, not a stale list
    }

    // The product finder opens just below its button, and whole on the screen when the
    // button is near the screen's lower right corner.
    void productFinderOpensBelowItsButton() {
        auto window = openWindow("tlm");
        QVERIFY(window);
        QPushButton* button = window->btnProductFind;
        const QRect screen = button->screen()->availableGeometry();
        // Near `at`: the window frame's margins are the platform's.
        auto putButtonAt = [&](const QPoint& at) {
            // Moves the window by the button's offset from `at`; 10 pixels of slack allow for the
            // platform's frame.
            window->move(window->pos() + at - button->mapToGlobal(QPoint()));
            QTRY_VERIFY((button->mapToGlobal(QPoint()) - at).manhattanLength() <= 10);
        };
        auto finderRect = [&] {
            QRect placed;
            ScriptedPrompts door;
            // Records where the finder dialog sits while it is shown and closes it with 0; if no
            // dialog opened, an empty rect is returned.
            door.expectModal([&](QDialog& dialog) {
                placed = QRect(dialog.pos(), dialog.size());
                return 0;
            });
            button->click();
            return door.allConsumed() ? placed : QRect();
        };

        putButtonAt(screen.topLeft() + QPoint(20, 20));
        const QRect below = finderRect();
        // With room below, the finder's top-left is exactly the button's bottom-left in global
        // coordinates.
        QCOMPARE(below.topLeft(), button->mapToGlobal(QPoint(0, button->height())));

        // The button now sits 10 pixels from the screen's lower right corner, leaving no room
        // below it.
        putButtonAt(QPoint(screen.right() - button->width() - 10, screen.bottom() - button->height() - 10));
        const QRect corner = finderRect();
        QVERIFY(!corner.isNull());
        QVERIFY2(screen.contains(corner),
                 qPrintable(
                     QString("%1,%2 %3x%4").arg(corner.x()).arg(corner.y()).arg(corner.width()).arg(corner.height())));
        QVERIFY(corner.bottom() < button->mapToGlobal(QPoint()).y());  // above the button, no room below
    }

    // With automatic refresh off, text committed into the customer box neither reloads nor marks
    // the list stale; only Enter lists the matching rows.
    void typingInASearchBoxKeepsTheList() {
        ScriptedPrompts prompts;
        auto window = openWindow("tlm");
        QVERIFY(window);
        window->chkAutoRefresh->click();
        QVERIFY(!window->chkAutoRefresh->isChecked());
        ShowEverything(*window);
        const int rows = window->spList->MaxRows();
        typeText(window->txtSearch[1], "약국");
        QCOMPARE(window->spList->MaxRows(), rows);
        QVERIFY(window->pnlResult[0]->isHidden());
        QTest::keyClick(window->txtSearch[1], Qt::Key_Return);
        QCOMPARE(GridColumn(*window->spList, ListColumn::Idx), IssuesWhere("a.custname LIKE '%약국%'"));
    }

    void quickSearchSetsItsControls_data() {
        QTest::addColumn<QString>("user");
        QTest::addColumn<int>("preset");
        QTest::addColumn<int>("term");
        QTest::addColumn<QDate>("from");  // invalid: left as it was
        QTest::addColumn<QDate>("to");
        // "list=cN" code N, "list=eK" entry K, "!" ticks the ≠ box; other lists stay at "(전체)"
        QTest::addColumn<QString>("codes");
        QTest::addColumn<int>("textTarget");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("myNameBox");  // cmbUsers holding the user's name, -1 none

        const QDate none;
        const QDate today = kWednesday;
        // Fields follow the columns; myName says whether the user's own name box is expected to be
        // filled.
        struct Row {
            int preset, term;
            QDate from, to;
            QString codes;
            int target;
            QString text;
            bool myName;
        };
        // Presets shared by every user; per-user rows are added below. Dates count from
        // kWednesday, so today.addDays(-3) is 2025-06-08.
        const QList<Row> common = {
            {2, 2, today.addDays(-3), today, "", 0, "", true},
            {3, 4, today.addDays(-3), today, "", 0, "", true},
            {4, 1, today.addDays(-3), today, "", 0, "", false},
            {5, 3, today, today.addDays(7), "5=c4 6=c3! 9=c1!", 0, "", true},
            {6, 1, today.addDays(-100), today, "9=e1! 5=c4! 1=c3!", 0, "", false},
            {8, 4, none, none, "", 0, "", false},
            {9, 4, none, none, "", 0, "", false},
            {10, 0, none, none, "6=c3!", 0, "", false},
            {11, 0, none, none, "5=e3", 0, "", false},
            {12, 0, none, none, "1=e5 5=e3", 0, "", false},
            {13, 2, today.addDays(-1), today.addDays(-1), "", 0, "", false},
        };
        // Both users get the common rows plus presets 0, 1 and 7; the developer user also expects
        // list 10 at entry 2 on every row, their name in cmbUsers[1] rather than [0], and preset 1
        // on list 5 rather than 6.
        for (const QString& user : {QStringLiteral("parksj"), QStringLiteral("honggd")}) {
            const bool developer = user == QLatin1String("honggd");
            const QString agree = developer ? QStringLiteral(" 10=e2") : QString();
            const int myNameBox = developer ? 1 : 0;
            QList<Row> rows = common;
            // Preset 0's period ends on 2025-06-21, next week's Saturday seen from Wednesday
            // 2025-06-11.
            rows << Row{0, 3, today, QDate(2025, 6, 21), "5=c1", 0, "", true}
                 << Row{1, 1, today.addDays(-365), today, developer ? "5=e1" : "6=e1", 0, "", true}
                 << Row{7, 0, none, none, "5=e5!", 1, "*[우", true};
            for (const Row& r : rows)
                QTest::addRow("%s preset %d", qPrintable(user), r.preset)
                    << user << r.preset << r.term << r.from << r.to << (r.codes + agree).trimmed() << r.target << r.text
                    << (r.myName ? myNameBox : -1);
        }
        // pqa gets only preset 7, with list 10 at entry 2 and no name box filled.
        QTest::newRow("pqa preset 7") << "pqa" << 7 << 0 << none << none << "5=e5! 10=e2" << 1 << "*[우" << -1;
    }
    // Every filter is first moved off its default; the quick search must reset all of them, and
    // must replace the marked January period only where the row gives dates.
    void quickSearchSetsItsControls() {
        QFETCH(QString, user);
        QFETCH(int, preset);
        QFETCH(int, term);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QString, codes);
        QFETCH(int, textTarget);
        QFETCH(QString, text);
        QFETCH(int, myNameBox);

        SetClockOverride(QDateTime(kWednesday, QTime(10, 0)));
        ScriptedPrompts prompts;
        auto window = openWindow(user);
        QVERIFY(window);
        FrmMain& w = *window;
        // Filters that every quick search resets, and a period that only some replace.
        const QDate markFrom(2025, 1, 1), markTo(2025, 1, 31);
        w.cmbTerm->setCurrentIndex(4);
        w.dpTerm[0]->setDate(markFrom);
        w.dpTerm[1]->setDate(markTo);
        selectData(w.cmbProducts, 46);
        selectText(w.cmbUsers[2], "김철수");
        selectData(w.cmbDept, 1);
        selectData(w.cmbCode[9], 2);
        w.chkNotCond[9]->setChecked(true);
        for (int i = 1; i <= 3; ++i) w.Check1[i]->setChecked(true);
        w.cmbPointCond[0]->setCurrentIndex(1);
        w.cmbPointCond[1]->setCurrentIndex(1);
        w.cmbPriority->setCurrentIndex(2);
        w.cmbType->setCurrentIndex(1);
        w.txtSearch[0]->setText("abc");
        w.txtSearch[2]->setText("12");

        // Presets 0 to 7 have buttons, 10 and up are cmbEasySearch items (item = preset - 9), and
        // 8 and 9 are reached only through ApplyEasySearch. Example: preset 12 selects item 3 and
        // emits activated(3) by hand, since setCurrentIndex alone never emits activated.
        if (preset <= 7) {
            w.btnEasySearch[preset]->click();
        } else if (preset >= 10) {
            w.cmbEasySearch->setCurrentIndex(preset - 9);
            emit w.cmbEasySearch->activated(preset - 9);
        } else {
            w.ApplyEasySearch(preset);
        }

        QCOMPARE(w.cmbTerm->currentIndex(), term);
        QCOMPARE(w.dpTerm[0]->date(), from.isValid() ? from : markFrom);
        QCOMPARE(w.dpTerm[1]->date(), to.isValid() ? to : markTo);
        QMap<int, QString> wanted;
        // Example: "5=c4 6=c3!" maps 5 to "c4" and 6 to "c3!".
        for (const QString& item : codes.split(' ', Qt::SkipEmptyParts))
            wanted[item.section('=', 0, 0).toInt()] = item.section('=', 1);
        for (int list : {1, 5, 6, 9, 10}) {
            const QString want = wanted.value(list);
            QComboBox* box = w.cmbCode[list];
            // Only one digit after c or e is read, so codes and entries above 9 cannot be
            // expressed in this column.
            if (want.isEmpty())
                QCOMPARE(box->currentIndex(), 0);
            else if (want.startsWith('c'))
                QCOMPARE(box->currentData().toInt(), want.mid(1, 1).toInt());
            else
                QCOMPARE(box->currentIndex(), want.mid(1, 1).toInt());
            QCOMPARE(w.chkNotCond[list]->isChecked(), want.endsWith('!'));
        }
        QCOMPARE(w.cmbType->currentIndex(), textTarget);
        QCOMPARE(w.txtSearch[0]->text(), text);
        for (int box = 0; box < 3; ++box)
            QCOMPARE(w.cmbUsers[box]->currentText(), box == myNameBox ? gUserName : QStringLiteral("(전체)"));
        QCOMPARE(w.cmbProducts->currentIndex(), 0);
        QCOMPARE(w.cmbDept->currentIndex(), 0);
        for (int i = 1; i <= 3; ++i) QVERIFY(!w.Check1[i]->isChecked());
        QCOMPARE(w.cmbPointCond[0]->currentIndex(), 0);
        QCOMPARE(w.cmbPointCond[1]->currentIndex(), 0);
        QCOMPARE(w.cmbPriority->currentIndex(), 0);
        QVERIFY(w.txtSearch[1]->text().isEmpty());
        QVERIFY(w.txtSearch[2]->text().isEmpty());
        QVERIFY(w.pnlResult[0]->isHidden());
        // The quick-search combo stays on the chosen item, or is back at 0 after a button or
        // ApplyEasySearch.
        QCOMPARE(w.cmbEasySearch->currentIndex(), preset >= 10 ? preset - 9 : 0);
    }

    // The planned week ends on next week's Saturday; yesterday's completions are Friday's
    // on a Monday.
    void quickSearchPeriodsByWeekday_data() {
        QTest::addColumn<int>("preset");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        const QDate sunday(2025, 6, 8), monday(2025, 6, 9), tuesday(2025, 6, 10), saturday(2025, 6, 14);
        const QDate nextSaturday(2025, 6, 21);
        QTest::newRow("0 on a Sunday") << 0 << sunday << sunday << nextSaturday;
        QTest::newRow("0 on a Monday") << 0 << monday << monday << nextSaturday;
        QTest::newRow("0 on a Saturday") << 0 << saturday << saturday << nextSaturday;
        // 2025-06-09 is a Monday, so the day before's completions come from Friday 2025-06-06; on
        // Sunday they are Saturday's.
        QTest::newRow("13 on a Monday") << 13 << monday << QDate(2025, 6, 6) << QDate(2025, 6, 6);
        QTest::newRow("13 on a Tuesday") << 13 << tuesday << monday << monday;
        QTest::newRow("13 on a Sunday") << 13 << sunday << QDate(2025, 6, 7) << QDate(2025, 6, 7);
    }
    void quickSearchPeriodsByWeekday() {
        QFETCH(int, preset);
        QFETCH(QDate, today);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        SetClockOverride(QDateTime(today, QTime(9, 0)));
        ScriptedPrompts prompts;
        auto window = openWindow("tlm");
        QVERIFY(window);
        window->ApplyEasySearch(preset);
        // Preset 0 sets period mode 3 and preset 13 sets mode 2.
        QCOMPARE(window->cmbTerm->currentIndex(), preset == 0 ? 3 : 2);
        QCOMPARE(window->dpTerm[0]->date(), from);
        QCOMPARE(window->dpTerm[1]->date(), to);
    }

    // Item 4 lists the previous day's completions, Friday's on a Monday, ordered by developer;
    // both sides are sorted before comparing, since the grid's order is by developer, not by
    // number.
    void yesterdaysCompletionsSortedByDeveloper() {
        ScriptedPrompts prompts;
        auto window = openWindow("tlm");
        QVERIFY(window);
        window->cmbEasySearch->setCurrentIndex(4);
        emit window->cmbEasySearch->activated(4);
        const QDate day = Today().addDays(Today().dayOfWeek() == Qt::Monday ? -3 : -1);
        QStringList listed = GridColumn(*window->spList, ListColumn::Idx);
        QStringList expected = IssuesWhere("a.enddate = '" + day.toString("yyyy-MM-dd") + "'");
        // At least two rows, so the developer ordering is checked on more than one row.
        QVERIFY(expected.size() >= 2);
        const QStringList developers = GridColumn(*window->spList, ListColumn::Worker);
        QVERIFY(std::is_sorted(developers.begin(), developers.end()));
        std::sort(listed.begin(), listed.end());
        std::sort(expected.begin(), expected.end());
        QCOMPARE(listed, expected);
        QCOMPARE(window->lblSEQ->text(), window->spList->Text(ListColumn::Idx, window->spList->ActiveRow()));
    }

    // Typed words are found as typed: quotes, backslashes and Hangul never break the
    // statement; "%" stays a wildcard.
    void searchTextIsMatchedAsTyped_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("pieces");  // all must occur; empty: every row
        QTest::newRow("Hangul") << "명세서" << QStringList{"명세서"};
        QTest::newRow("quote") << "'" << QStringList{"'"};
        QTest::newRow("backslash") << "\\" << QStringList{"\\"};
        QTest::newRow("path with quote") << "C:\\temp\\'s" << QStringList{"C:\\temp\\'s"};
        // The text is stored in row 295, so the injection string must match it literally instead
        // of widening the query.
        QTest::newRow("quote injection") << "x' OR '1'='1" << QStringList{"x' OR '1'='1"};
        QTest::newRow("two words") << "전표 && 오류" << QStringList{"전표", "오류"};
        QTest::newRow("ampersands without blanks") << "전표&&오류" << QStringList{"전표&&오류"};
        // "%" stays a wildcard and lists every row; with no pieces, all_of is true for each row.
        QTest::newRow("percent") << "%" << QStringList{};
    }
    void searchTextIsMatchedAsTyped() {
        QFETCH(QString, typed);
        QFETCH(QStringList, pieces);
        ScriptedPrompts prompts;  // an SQL error box would be an unexpected prompt
        auto window = openWindow("tlm");
        QVERIFY(window);
        // Rows 297 and 295 get texts holding the awkward strings, stored through SqlEscape, so
        // each case has a known match.
        QVERIFY(SqlExecute("UPDATE issues SET rgst_conts = '" + SqlEscape("경로 C:\\temp\\'s 파일의 전표 오류") +
                           "' WHERE idx = 297") == 1);
        QVERIFY(SqlExecute("UPDATE issues SET rgst_conts = '" + SqlEscape("x' OR '1'='1 전표&&오류") +
                           "' WHERE idx = 295") == 1);
        ShowEverything(*window);
        window->txtSearch[0]->setText(typed);
        QTest::keyClick(window->txtSearch[0], Qt::Key_Return);

        QStringList expected;
        std::unique_ptr<ClientRecordset> rs;
        // The expected list is built in C++: every row, highest number first, whose request text
        // contains all pieces ignoring case.
        QVERIFY(SqlOpen(rs, "SELECT idx, rgst_conts FROM issues ORDER BY idx DESC") > 0);
        for (qsizetype r = 0; r < rs->RecordCount(); ++r) {
            const QString text = rs->Cell(r, 1);
            if (std::all_of(pieces.begin(), pieces.end(),
                            [&](const QString& p) { return text.contains(p, Qt::CaseInsensitive); }))
                expected << rs->Cell(r, 0);
        }
        QVERIFY(!expected.isEmpty());
        QCOMPARE(GridColumn(*window->spList, ListColumn::Idx), expected);
        // The box still shows exactly what was typed after the search.
        QCOMPARE(window->txtSearch[0]->text(), typed);
    }

    void requestNumberBoxes_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("shownFrom");
        QTest::addColumn<QStringList>("listed");  // {"*"}: the filters decide
        // Blanks and '#' are removed from the shown text; a trailing letter stays shown, yet
        // number 12 is still listed.
        QTest::newRow("blanks and #") << " #12 "
                                      << ""
                                      << "12" << QStringList{"12"};
        QTest::newRow("trailing letter") << "12a"
                                         << ""
                                         << "12a" << QStringList{"12"};
        QTest::newRow("range") << "#5"
                               << "8 "
                               << "5" << QStringList{"8", "7", "6", "5"};
        // A reversed range lists nothing and shows the no-result panel.
        QTest::newRow("reversed range") << "10"
                                        << "5"
                                        << "10" << QStringList{};
        // A number beyond every idx lists nothing instead of breaking the statement.
        QTest::newRow("beyond every number") << "99999999999"
                                             << ""
                                             << "99999999999" << QStringList{};
        // Empty or digit-free text leaves the other filters in charge: today's requests.
        QTest::newRow("empty") << ""
                               << ""
                               << "" << QStringList{"*"};
        QTest::newRow("no digits") << "abc"
                                   << ""
                                   << "abc" << QStringList{"*"};
    }
    void requestNumberBoxes() {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, shownFrom);
        QFETCH(QStringList, listed);
        ScriptedPrompts prompts;
        auto window = openWindow("tlm");
        QVERIFY(window);
        ShowEverything(*window);
        setPeriod(*window, 1, 0, 0);  // numbers ignore the filters
        window->txtSearch[2]->setText(from);
        // Box 3 is enabled only while box 2 holds text.
        QCOMPARE(window->txtSearch[3]->isEnabled(), !from.isEmpty());
        window->txtSearch[3]->setText(to);
        window->btnRefresh->click();

        QCOMPARE(window->txtSearch[2]->text(), shownFrom);
        if (listed == QStringList{"*"}) listed = IssuesWhere("DATE(a.rgst_dttm) = CURDATE()");
        QCOMPARE(GridColumn(*window->spList, ListColumn::Idx), listed);
        // The no-result panel pnlResult[1] is shown exactly when nothing is listed.
        QCOMPARE(window->pnlResult[1]->isVisible(), listed.isEmpty());
    }

    // A typed requester must match an entry when focus leaves the box: an unknown name is refused
    // with a message and reset to "(전체)" with the list kept; a known name lists that requester's
    // rows; clearing returns to "(전체)" and the full list.
    void typedPersonMustBeAnEntry() {
        ScriptedPrompts prompts;
        auto window = openWindow("tlm");
        QVERIFY(window);
        // This test is driven by focus changes, so the window must be active first.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        ShowEverything(*window);
        const QStringList all = GridColumn(*window->spList, ListColumn::Idx);
        QComboBox* requester = window->cmbUsers[0];

        auto typeAndLeave = [&](const QString& text) {
            requester->setFocus();
            requester->lineEdit()->selectAll();
            if (text.isEmpty())
                QTest::keyClick(requester->lineEdit(), Qt::Key_Delete);
            else
                typeText(requester->lineEdit(), text);
            window->txtSearch[1]->setFocus();
        };

        prompts.expectMessage("입력한 내용과 일치하는 항목을 찾을수 없습니다.");
        typeAndLeave("없는사람");
        QVERIFY(prompts.allConsumed());
        QCOMPARE(requester->currentIndex(), 0);
        QCOMPARE(requester->currentText(), QStringLiteral("(전체)"));
        QCOMPARE(GridColumn(*window->spList, ListColumn::Idx), all);

        typeAndLeave("김민지");
        QCOMPARE(requester->currentText(), QStringLiteral("김민지"));
        QCOMPARE(GridColumn(*window->spList, ListColumn::Idx), IssuesWhere("a.rgster = '김민지'"));

        typeAndLeave("");
        QCOMPARE(requester->currentIndex(), 0);
        QCOMPARE(GridColumn(*window->spList, ListColumn::Idx), all);
    }

    // A refresh reads the chosen entry, not text still being typed over it.
    void refreshReadsTheChosenPerson() {
        ScriptedPrompts prompts;
        auto window = openWindow("tlm");
        QVERIFY(window);
        ShowEverything(*window);
        selectText(window->cmbUsers[0], "김민지");
        // setEditText changes only the edit text, so the current index still points at the chosen
        // entry and the refresh uses it.
        window->cmbUsers[0]->setEditText("김민");
        window->btnRefresh_Click();
        QCOMPARE(GridColumn(*window->spList, ListColumn::Idx), IssuesWhere("a.rgster = '김민지'"));
    }
};

QTEST_MAIN(TestFrmMainFilters)
#include "test_frm_main_filters.moc"
