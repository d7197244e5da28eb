// The main window's start: the overdue question on first activation, the daily quick
// search of the reviewing account, and the settings it keeps.
#include "core/db/session.h"
#include "core/platform/app_title.h"
#include "core/platform/clock.h"
#include "core/platform/profile_ini.h"
#include "core/platform/settings_store.h"
#include "core/requests/issue_list_row.h"
#include "core/startup/identity.h"
#include "gui/main_window/frm_main.h"
#include "gui/widgets/form_ini.h"
#include "gui/widgets/spread_grid.h"
#include "support/fixture_test.h"
#include "support/main_window_fixture.h"
#include "support/scripted_prompts.h"
#include "support/test_database.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QTest>
#include <QTextEdit>
#include <functional>

using Step = std::function<void(FrmMain&)>;
Q_DECLARE_METATYPE(Step)

namespace {

const QString kAbsent = QStringLiteral("<absent>");

QString stored(const QString& key) { return GetSetting(gAppTitle, QStringLiteral("Config"), key, kAbsent); }
void store(const QString& key, const QString& value) { SaveSetting(gAppTitle, QStringLiteral("Config"), key, value); }

QString day(const QDate& d) { return d.toString(QStringLiteral("yyyy-MM-dd")); }

}  // namespace

class TestFrmMainStartup : public FixtureTest {
    Q_OBJECT

private slots:
    // Each row names the account to log in as, an optional statement run on the seeded data first,
    // how many overdue issues the question should report (0 means no question is expected), the
    // scripted answer, and the issue idx values the list must show, in order.
    void overdueQuestionOnFirstActivation_data() {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("prepare");  // statement run before the start
        QTest::addColumn<int>("overdue");      // 0: no question
        QTest::addColumn<bool>("answerYes");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("developer, yes") << "kimcs"
                                        << "" << 2 << true << QStringList{"215", "169"};
        QTest::newRow("developer, no") << "kimcs"
                                       << "" << 2 << false << QStringList{};
        QTest::newRow("one overdue") << "leeyh"
                                     << "" << 1 << true << QStringList{"243"};
        QTest::newRow("developer without overdue") << "honggd"
                                                   << "" << 0 << false << QStringList{};
        // The statement must touch exactly one row (checked on the line below); after it this
        // account still gets no question.
        QTest::newRow("not a developer") << "tlm"
                                         << "UPDATE issues SET worker = '정태림' WHERE idx = 169" << 0 << false
                                         << QStringList{};
    }
    // The question is scripted before the window is built, so it can be answered when the window
    // is first shown; the checks after showing then depend on which answer was given.
    void overdueQuestionOnFirstActivation() {
        QFETCH(QString, user);
        QFETCH(QString, prepare);
        QFETCH(int, overdue);
        QFETCH(bool, answerYes);
        QFETCH(QStringList, listed);
        if (!prepare.isEmpty()) QVERIFY(SqlExecute(prepare) == 1);
        QVERIFY(fixture->LogInAs(user));
        ScriptedPrompts prompts;
        // Built the same way as in the window, with CRLF line breaks and the count filled in; for
        // example, 2 overdue issues give a first line reporting 2 cases. It must match exactly, as
        // the comparison below shows.
        const QString question = QStringLiteral("배포예정일이 지난 건이 %1건 있습니다.").arg(overdue) + "\r\n" +
                                 "배포예정일을 다시 잡은 후 요청자에게 변경일자를 통보바랍니다." + "\r\n\r\n" +
                                 "지금 해당 자료를 확인하겠습니까?";
        if (overdue > 0) prompts.expectQuestion(question, answerYes);
        FrmMain window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(prompts.allConsumed());
        if (overdue > 0) {
            QCOMPARE(prompts.lastText(), question);
            // The transcript's last entry records the prompt kind and title ahead of the text, so
            // this also checks which title the question is shown under.
            QVERIFY(prompts.transcript().constLast().startsWith("question: 배포예정일 만료 | "));
        }

        if (answerYes) {
            // Answering yes opens an open-ended search: term option 3 runs from 1900-01-01 to
            // yesterday, code filter 5 is set to the entry whose data is 1, and the second user
            // filter is the logged-in user.
            QCOMPARE(window.cmbTerm->currentIndex(), 3);
            QCOMPARE(window.dpTerm[0]->date(), QDate(1900, 1, 1));
            QCOMPARE(window.dpTerm[1]->date(), Today().addDays(-1));
            QCOMPARE(window.cmbCode[5]->currentData().toInt(), 1);
            QCOMPARE(window.cmbCode[10]->currentIndex(), 0);
            QCOMPARE(window.cmbUsers[1]->currentText(), gUserName);
            QCOMPARE(window.cmbEasySearch->currentIndex(), 0);
            // Order matters: in the first row 215 must come before 169.
            QCOMPARE(GridColumn(*window.spList, ListColumn::Idx), listed);
            QVERIFY(window.pnlResult[0]->isHidden());
        } else {
            // Answering no keeps the default search: term option 1 starts six days back, which
            // makes a seven-day window ending today.
            QCOMPARE(window.cmbTerm->currentIndex(), 1);
            QCOMPARE(window.dpTerm[0]->date(), Today().addDays(-6));
        }

        // Hiding and showing again raises the activation a second time, but no further question is
        // scripted.
        window.hide();
        window.show();  // asked once per start only
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }

    // The reviewing account starts each day on the last working day's completions.
    void reviewerStartsTheDayOnYesterdaysCompletions_data() {
        // An empty value means the key is never written, as on a first start ever.
        QTest::addColumn<QString>("lastRun");  // stored "LastRunDate"; empty: none
        QTest::addColumn<bool>("runs");
        const QDate today = QDate::currentDate();
        QTest::newRow("first start ever") << "" << true;
        QTest::newRow("first start today") << day(today.addDays(-1)) << true;
        // A date equal to today means the quick search already ran today, so it is skipped.
        QTest::newRow("second start today") << day(today) << false;
    }
    void reviewerStartsTheDayOnYesterdaysCompletions() {
        QFETCH(QString, lastRun);
        QFETCH(bool, runs);
        if (!lastRun.isEmpty()) store("LastRunDate", lastRun);
        QVERIFY(fixture->LogInAs("pqa"));
        ScriptedPrompts prompts;
        FrmMain window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        const QDate today = Today();
        // LastRunDate is rewritten to today in every row, including when the search does not run.
        QCOMPARE(stored("LastRunDate"), day(today));
        if (runs) {
            // On a Monday this steps back three days to the previous Friday; on any other day it
            // is yesterday. For example, a Monday the 15th gives Friday the 12th.
            const QDate completed = today.addDays(today.dayOfWeek() == Qt::Monday ? -3 : -1);
            QCOMPARE(window.cmbEasySearch->currentIndex(), 4);
            QCOMPARE(window.cmbTerm->currentIndex(), 2);
            QCOMPARE(window.dpTerm[0]->date(), completed);
            QCOMPARE(window.dpTerm[1]->date(), completed);
            // The list must hold exactly the issues whose enddate is that day, queried straight
            // from the database.
            QCOMPARE(GridColumn(*window.spList, ListColumn::Idx), IssuesWhere("a.enddate = '" + day(completed) + "'"));
        } else {
            // Without the quick search the window keeps its default search, as in the no-answer
            // case above.
            QCOMPARE(window.cmbEasySearch->currentIndex(), 0);
            QCOMPARE(window.cmbTerm->currentIndex(), 1);
            QCOMPARE(window.dpTerm[0]->date(), today.addDays(-6));
            QCOMPARE(window.dpTerm[1]->date(), today);
        }
    }

    // Settings are the user's choices: a change while the window loads or is hidden is
    // not stored.
    void settingsStoredOnlyWhenChangedWhileVisible_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<Step>("step");
        // The stored value expected after the step has run twice, once before showing and once
        // after.
        QTest::addColumn<QString>("afterTwoSteps");
        QTest::newRow("sort") << "SortType"
                              << Step([](FrmMain& w) { w.cmbSort->setCurrentIndex(1 - w.cmbSort->currentIndex()); })
                              << "0";
        QTest::newRow("font") << "cmbFont.Text"
                              << Step([](FrmMain& w) { w.cmbFont->setCurrentIndex(w.cmbFont->currentIndex() + 1); })
                              << "14";
        QTest::newRow("automatic refresh")
            << "AutoRefresh" << Step([](FrmMain& w) { w.chkAutoRefresh->click(); }) << "1";
    }
    void settingsStoredOnlyWhenChangedWhileVisible() {
        QFETCH(QString, key);
        QFETCH(Step, step);
        QFETCH(QString, afterTwoSteps);
        QVERIFY(fixture->LogInAs("tlm"));
        ScriptedPrompts prompts;
        FrmMain window;
        step(window);
        // A change made before the window is shown is not written.
        QCOMPARE(stored(key), kAbsent);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Loading on show does not write either, even though the first step already changed the
        // control.
        QCOMPARE(stored(key), kAbsent);
        step(window);
        // Only the change made while the window is visible is stored, and it is the value reached
        // after both steps.
        QCOMPARE(stored(key), afterTwoSteps);
    }

    void storedSettingsAreApplied_data() {
        QTest::addColumn<QString>("sortType");  // stored values; empty: none
        QTest::addColumn<QString>("font");
        QTest::addColumn<QString>("autoRefresh");
        QTest::addColumn<int>("sortIndex");
        QTest::addColumn<QString>("fontShown");
        QTest::addColumn<bool>("autoChecked");
        QTest::newRow("nothing stored") << ""
                                        << ""
                                        << "" << 0 << "10" << true;
        QTest::newRow("all changed") << "1"
                                     << "16"
                                     << "0" << 1 << "16" << false;
        // A size missing from the list falls back to 10 on screen, while the stored "11" is left
        // as it was (checked below).
        QTest::newRow("font not in the list") << "0"
                                              << "11"
                                              << "1" << 0 << "10" << true;
        QTest::newRow("font not a number") << ""
                                           << "abc"
                                           << "" << 0 << "10" << true;
    }
    void storedSettingsAreApplied() {
        QFETCH(QString, sortType);
        QFETCH(QString, font);
        QFETCH(QString, autoRefresh);
        QFETCH(int, sortIndex);
        QFETCH(QString, fontShown);
        QFETCH(bool, autoChecked);
        if (!sortType.isEmpty()) store("SortType", sortType);
        if (!font.isEmpty()) store("cmbFont.Text", font);
        if (!autoRefresh.isEmpty()) store("AutoRefresh", autoRefresh);
        QVERIFY(fixture->LogInAs("tlm"));
        ScriptedPrompts prompts;
        FrmMain window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QCOMPARE(window.cmbSort->currentIndex(), sortIndex);
        QCOMPARE(window.cmbFont->currentText(), fontShown);
        // Both detail text boxes take the font size shown in the combo box.
        QCOMPARE(window.txtDetail[0]->font().pointSize(), fontShown.toInt());
        QCOMPARE(window.txtDetail[1]->font().pointSize(), fontShown.toInt());
        QCOMPARE(window.chkAutoRefresh->isChecked(), autoChecked);
        // At least two rows are needed so that the first and last rows differ in the next check.
        QVERIFY(window.spList->MaxRows() > 1);
        // Sort 0 leaves the current row at the top; sort 1 puts it on the last row.
        QCOMPARE(window.spList->ActiveRow(), sortIndex == 0 ? 1 : window.spList->MaxRows());
        // Applying stored settings never writes them back; keys that were absent stay absent.
        QCOMPARE(stored("SortType"), sortType.isEmpty() ? kAbsent : sortType);
        QCOMPARE(stored("cmbFont.Text"), font.isEmpty() ? kAbsent : font);
        QCOMPARE(stored("AutoRefresh"), autoRefresh.isEmpty() ? kAbsent : autoRefresh);
    }

    // Closing ends the program: the layout is kept only when the user changed it, and the
    // next start opens at that size.
    void closingStoresAChangedLayoutAndEnds() {
        QVERIFY(fixture->LogInAs("kimcs"));
        // The file where the window's layout would be saved.
        const QString ini = FormIniPath("FrmMain");
        {
            FrmMain window;
            ScriptedPrompts door;
            // Given only the question's opening words and answered no, so no search runs before
            // closing.
            door.expectQuestion("배포예정일이 지난 건이", false);  // asked once the frame is placed
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            // QTRY keeps the event loop running until the question has been asked.
            QTRY_VERIFY(door.allConsumed());
            // Closing the main window is expected to end the program.
            door.expectEnd();
            window.close();
            QVERIFY(door.allConsumed());
            // Closing releases the database session, leaving gDB[0] null.
            QVERIFY(!gDB[0]);
            // Placing the window without a user change must not create a layout file.
            QVERIFY(!QFile::exists(ini));  // unchanged: nothing stored
        }
    }

    void resizedWindowReopensAtItsSize() {
        QVERIFY(fixture->LogInAs("kimcs"));
        QSize size;
        {
            FrmMain window;
            ScriptedPrompts door;
            door.expectQuestion("배포예정일이 지난 건이", false);  // asked once the frame is placed
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QTRY_VERIFY(door.allConsumed());
            // The new width stays above the window's minimum width, so the resize is accepted as
            // asked.
            size = QSize(window.minimumWidth() + 40, 700);  // smaller than it opens, within what it allows
            window.resize(size);
            QTRY_COMPARE(window.size(), size);
            door.expectEnd();
            window.close();
        }
        // The first window's close ended the session, so a new one is opened before a second
        // window is built.
        QVERIFY(TestDatabase::OpenSession());
        FrmMain again;
        // The size is checked without showing the window, so the saved layout must already be
        // applied when the window is constructed.
        QCOMPARE(again.size(), size);
    }
};

QTEST_MAIN(TestFrmMainStartup)
#include "test_frm_main_startup.moc"
