/*
 * Exercises the period dialog with the clock pinned to a fixed day, so every expected range can be
 * written out in advance. Before each test, init() builds a new FrmEasyDate holding a quarter and
 * waits until it is active. Each test then presses buttons or keys and compares the two date
 * boxes, reading them from then to. The period and shift tests take their expected ranges from
 * EasyDatePeriod and ShiftDateRange with the same index, so the dialog's wiring is checked against
 * those helpers. ScriptedPrompts stands in for the invalid-date message and the modal calendar and
 * dialog. The clock override is set before the first window is built and removed after the last
 * test.
 */
#include "core/platform/clock.h"
#include "core/support/easy_date_period.h"
#include "gui/dialogs/frm_calendar.h"
#include "gui/dialogs/frm_easy_date.h"
#include "gui/widgets/up_down_buttons.h"
#include "support/scripted_prompts.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {
// The padding spaces and the line break are part of the text, which is compared exactly with the
// message that is shown.
const QString kBadDateText = QStringLiteral("날짜의 입력형식이 잘못 되었거나,          \r\n존재하지 않는 날짜입니다.");
// Period buttons, up/down presses on an empty box and the calendar on an empty box all take this
// day as today, through the clock override.
const QDate kToday(2017, 3, 31);  // a Friday

// The raw text of both boxes in from, to order, ready to compare with a two-element QStringList.
QStringList boxes(const FrmEasyDate& window) { return {window.meDate[0]->text(), window.meDate[1]->text()}; }
}  // namespace

class TestFrmEasyDate : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void controls();
    void everyPeriodButton();
    void periodButtonsFollowTheClock_data();
    void periodButtonsFollowTheClock();
    void everyShiftButton();
    void shiftRefusesAnInvalidBox();
    void leavingAnInvalidBox_data();
    void leavingAnInvalidBox();
    void keysMoveBetweenBoxes();
    void digitOverwrites();
    void upDown_data();
    void upDown();
    void calendar_data();
    void calendar();
    void showEasyDate_data();
    void showEasyDate();

private:
    void open(const QString& from, const QString& to);
    std::unique_ptr<FrmEasyDate> window_;
};

// Pinning the clock once for the whole case keeps each test on the same day; an invalid QDateTime
// removes the override.
void TestFrmEasyDate::initTestCase() { SetClockOverride(QDateTime(kToday, QTime(10, 0))); }
void TestFrmEasyDate::cleanupTestCase() { SetClockOverride(QDateTime()); }

// Replaces any earlier window, which destroys it. The test waits for activation because key
// presses and focus changes need an active window. Focus then goes to OK, so no date box starts
// with focus and no focus-out check runs by accident.
void TestFrmEasyDate::open(const QString& from, const QString& to) {
    window_ = std::make_unique<FrmEasyDate>(from, to);
    window_->show();
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    window_->cmdOK->setFocus();
}

// Every test starts from a fresh window holding the second quarter, the range that
// everyShiftButton and upDown rely on.
void TestFrmEasyDate::init() { open(QStringLiteral("2017-04-01"), QStringLiteral("2017-06-30")); }
void TestFrmEasyDate::cleanup() { window_.reset(); }

void TestFrmEasyDate::controls() {
    QCOMPARE(window_->windowTitle(), QStringLiteral("기간 간편설정"));
    QCOMPARE(window_->cmdOK->text(), QStringLiteral("확인(&O)"));
    QCOMPARE(window_->cmdClose->text(), QStringLiteral("닫기(&C)"));
    QCOMPARE(window_->cmdTermCng[2]->text(), QStringLiteral("오늘   日"));
    QCOMPARE(window_->cmdTermCng[6]->text(), QStringLiteral("이번주   "));
    QCOMPARE(window_->cmdTermCng[26]->text(), QStringLiteral("최근1년"));
    QCOMPARE(window_->cmdMvDate[4]->text(), QStringLiteral("◀"));
    QCOMPARE(window_->cmdMvDate[5]->text(), QStringLiteral("▶"));
    // Only valid dates are taken over; an empty box shows the mask.
    open(QStringLiteral("2017-02-29"), QStringLiteral("2017-03-05"));
    // 2017 is not a leap year, so the from text is refused and that box stays empty; displayText
    // shows the mask placeholders that text() would not.
    QCOMPARE(window_->meDate[0]->displayText(), QStringLiteral("____-__-__"));
    QCOMPARE(window_->meDate[1]->text(), QStringLiteral("2017-03-05"));
    window_->grab().save(QDir::temp().filePath(QStringLiteral("frm_easy_date.png")));
    // The calendar is only built and grabbed here, never executed, so the screenshot needs no
    // scripted modal.
    FrmCalendar calendar(kToday);
    calendar.grab().save(QDir::temp().filePath(QStringLiteral("frm_calendar.png")));
}

// Catches a button wired to the wrong period.
void TestFrmEasyDate::everyPeriodButton() {
    // The clicked button and the expected range share the index i. A button wired to another
    // period gives a different range and fails at that index.
    for (int i = 0; i < kEasyPeriodCount; ++i) {
        QTest::mouseClick(window_->cmdTermCng[i], Qt::LeftButton);
        const DateRange period = EasyDatePeriod(i, kToday);
        QCOMPARE(boxes(*window_), (QStringList{DateText(period.from), DateText(period.to)}));
    }
}

// Each row picks a day on which the period crosses a month, year or week boundary.
void TestFrmEasyDate::periodButtonsFollowTheClock_data() {
    QTest::addColumn<QDate>("today");
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("expected");
    // Index 9 on the 31st must give the whole previous month, and February ends on the 28th in
    // 2017.
    QTest::newRow("지난달 on 31 March") << kToday << 9 << QStringList{"2017-02-01", "2017-02-28"};
    // Index 11 in December has to roll the year over.
    QTest::newRow("다음달 in December") << QDate(2017, 12, 5) << 11 << QStringList{"2018-01-01", "2018-01-31"};
    // Index 17 in February gives a range in the previous year.
    QTest::newRow("2분기 in February") << QDate(2017, 2, 10) << 17 << QStringList{"2016-04-01", "2016-06-30"};
    // On a Sunday, index 6 runs from that Sunday to the next Saturday, so the week is taken to
    // start on Sunday.
    QTest::newRow("이번주 on a Sunday") << QDate(2017, 4, 2) << 6 << QStringList{"2017-04-02", "2017-04-08"};
}

void TestFrmEasyDate::periodButtonsFollowTheClock() {
    QFETCH(QDate, today);
    QFETCH(int, index);
    QFETCH(QStringList, expected);
    // 23:59 on the row's day is set just before the click, so the button must read the clock when
    // it is pressed. The fixed clock is restored before the comparison so later code sees the
    // usual day.
    SetClockOverride(QDateTime(today, QTime(23, 59)));
    QTest::mouseClick(window_->cmdTermCng[index], Qt::LeftButton);
    SetClockOverride(QDateTime(kToday, QTime(10, 0)));
    QCOMPARE(boxes(*window_), expected);
}

void TestFrmEasyDate::everyShiftButton() {
    const DateRange quarter{QDate(2017, 4, 1), QDate(2017, 6, 30)};
    for (int i = 0; i < kDateShiftCount; ++i) {
        // Both boxes are reset before every press, so each shift starts from the same quarter
        // instead of adding up.
        window_->meDate[0]->setText(DateText(quarter.from));
        window_->meDate[1]->setText(DateText(quarter.to));
        QTest::mouseClick(window_->cmdMvDate[i], Qt::LeftButton);
        // Dereferences the optional result, which the loop takes to hold a value for a valid
        // quarter and every shift index.
        const DateRange moved = *ShiftDateRange(i, quarter);
        QCOMPARE(boxes(*window_), (QStringList{DateText(moved.from), DateText(moved.to)}));
    }
    QCOMPARE(boxes(*window_), (QStringList{"2017-10-01", "2017-12-31"}));  // half-year forward
}

void TestFrmEasyDate::shiftRefusesAnInvalidBox() {
    // February 30 does not exist, so the shift must refuse it before it moves anything.
    window_->meDate[1]->setText(QStringLiteral("2017-02-30"));
    ScriptedPrompts script;
    script.expectMessage(kBadDateText);
    QTest::mouseClick(window_->cmdMvDate[1], Qt::LeftButton);
    QVERIFY(script.allConsumed());
    // The message's title is checked through the last line of the transcript, because
    // expectMessage matched only the text.
    QVERIFY(script.transcript().constLast().contains(QStringLiteral("날짜입력 확인")));
    QCOMPARE(window_->meDate[0]->text(), QStringLiteral("2017-04-01"));  // nothing shifted
    // Focus goes back to the refused box, so the user can correct it straight away.
    QCOMPARE(QApplication::focusWidget(), window_->meDate[1]);
}

void TestFrmEasyDate::leavingAnInvalidBox_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("leaveTo");  // "tab", or the button the focus goes to
    QTest::addColumn<bool>("refused");
    // Tab out of a box holding a date that does not exist, or a half-typed date, is refused with
    // the message. A valid leap-day date passes.
    QTest::newRow("not existing") << QStringLiteral("2017-02-29") << QStringLiteral("tab") << true;
    QTest::newRow("partly typed") << QStringLiteral("2017") << QStringLiteral("tab") << true;
    QTest::newRow("valid") << QStringLiteral("2016-02-29") << QStringLiteral("tab") << false;
    // Moving focus to close or to OK is not refused, even with the same half-typed text.
    QTest::newRow("towards 닫기") << QStringLiteral("2017") << QStringLiteral("close") << false;
    QTest::newRow("towards 확인, which checks by itself") << QStringLiteral("2017") << QStringLiteral("ok") << false;
}

void TestFrmEasyDate::leavingAnInvalidBox() {
    QFETCH(QString, typed);
    QFETCH(QString, leaveTo);
    QFETCH(bool, refused);
    window_->meDate[0]->setFocus();
    window_->meDate[0]->setText(typed);
    ScriptedPrompts script;
    if (refused) script.expectMessage(kBadDateText);
    if (leaveTo == QLatin1String("tab"))
        QTest::keyClick(window_->meDate[0], Qt::Key_Tab);
    else
        (leaveTo == QLatin1String("ok") ? window_->cmdOK : window_->cmdClose)->setFocus(Qt::MouseFocusReason);
    QVERIFY(script.allConsumed());
    // Focus stays in the first box exactly in the refused rows.
    QCOMPARE(QApplication::focusWidget() == window_->meDate[0], refused);
    // Back in the box, an invalid text has become today.
    if (refused) QCOMPARE(window_->meDate[0]->text(), QStringLiteral("2017-03-31"));
}

void TestFrmEasyDate::keysMoveBetweenBoxes() {
    window_->meDate[0]->setFocus();
    // Return moves to the next box instead of confirming the dialog; Up goes back, Down forward,
    // and Left on the second box leaves focus where it is.
    QTest::keyClick(window_->meDate[0], Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), window_->meDate[1]);
    QTest::keyClick(window_->meDate[1], Qt::Key_Up);
    QCOMPARE(QApplication::focusWidget(), window_->meDate[0]);
    QTest::keyClick(window_->meDate[0], Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), window_->meDate[1]);
    QTest::keyClick(window_->meDate[1], Qt::Key_Left);
    QCOMPARE(QApplication::focusWidget(), window_->meDate[1]);
    QVERIFY(window_->isVisible());  // Enter never confirmed the dialog
}

void TestFrmEasyDate::digitOverwrites() {
    QLineEdit* box = window_->meDate[0];
    box->setFocus();
    // Position 5 is the first month digit in yyyy-MM-dd. Typing "12" replaces the "04" of
    // 2017-04-01 instead of inserting, so the text stays ten characters long.
    box->setCursorPosition(5);
    QTest::keyClicks(box, QStringLiteral("12"));
    QCOMPARE(box->text(), QStringLiteral("2017-12-01"));
}

void TestFrmEasyDate::upDown_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<bool>("up");
    QTest::addColumn<QString>("expected");
    // 2016 is a leap year, so one day up from February 29 is March 1. One day down from New Year's
    // Day goes back into the previous year.
    QTest::newRow("up over a month end") << QStringLiteral("2016-02-29") << true << QStringLiteral("2016-03-01");
    QTest::newRow("down over New Year") << QStringLiteral("2017-01-01") << false << QStringLiteral("2016-12-31");
    // An empty box starts from the pinned today, the 31st, so a down press gives the 30th.
    QTest::newRow("empty box starts from today") << QString() << false << QStringLiteral("2017-03-30");
}

void TestFrmEasyDate::upDown() {
    QFETCH(QString, start);
    QFETCH(bool, up);
    QFETCH(QString, expected);
    window_->meDate[1]->setText(start);
    // These are the up/down buttons of the second box; the last check confirms the first box is
    // left alone.
    UpDownButtons* ud = window_->udMvDay[1];
    QTest::mouseClick(up ? ud->up : ud->down, Qt::LeftButton);
    QCOMPARE(window_->meDate[1]->text(), expected);
    QCOMPARE(window_->meDate[0]->text(), QStringLiteral("2017-04-01"));
}

void TestFrmEasyDate::calendar_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<QDate>("shown");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("expected");
    QTest::newRow("click a day") << QStringLiteral("2017-06-30") << QDate(2017, 6, 30) << QStringLiteral("click")
                                 << QStringLiteral("2017-06-13");
    QTest::newRow("Enter on a day") << QStringLiteral("2017-06-30") << QDate(2017, 6, 30) << QStringLiteral("enter")
                                    << QStringLiteral("2017-06-13");
    // Escape rejects the calendar, so the box keeps its date even though the 13th was selected
    // inside it.
    QTest::newRow("Escape changes nothing") << QStringLiteral("2017-06-30") << QDate(2017, 6, 30)
                                            << QStringLiteral("escape") << QStringLiteral("2017-06-30");
    // An empty box opens the calendar on the pinned today, and after Escape the box stays empty
    // and still shows the mask.
    QTest::newRow("empty box shows today")
        << QString() << kToday << QStringLiteral("escape") << QStringLiteral("____-__-__");
}

void TestFrmEasyDate::calendar() {
    QFETCH(QString, start);
    QFETCH(QDate, shown);
    QFETCH(QString, how);
    QFETCH(QString, expected);
    window_->meDate[1]->setText(start);
    ScriptedPrompts script;
    QDate seen;
    // The handler shows the calendar and records the date it opened on. It then selects the 13th
    // and ends the dialog by the row's means. Its return value stands in for the modal's result
    // code.
    script.expectModal([&](QDialog& dialog) -> int {
        auto& calendar = static_cast<FrmCalendar&>(dialog);
        calendar.show();
        seen = calendar.calMonth->selectedDate();
        calendar.calMonth->setSelectedDate(QDate(2017, 6, 13));
        if (how == QLatin1String("click"))
            calendar.chooseDay(QDate(2017, 6, 13));  // what a day's click sends
        else if (how == QLatin1String("enter"))
            QTest::keyClick(calendar.calMonth->focusProxy(), Qt::Key_Return);
        else
            QTest::keyClick(&calendar, Qt::Key_Escape);
        return calendar.result();
    });
    QTest::mouseClick(window_->cmdCaln[1], Qt::LeftButton);
    QVERIFY(script.allConsumed());
    // The calendar opens on the date in the box, or on today when the box is empty.
    QCOMPARE(seen, shown);
    QCOMPARE(window_->meDate[1]->displayText(), expected);
}

void TestFrmEasyDate::showEasyDate_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("confirmed");
    QTest::addColumn<QStringList>("after");
    QTest::newRow("period then 확인") << QStringLiteral("ok") << true << QStringList{"2017-02-01", "2017-02-28"};
    // Closing leaves the caller's strings as they were, including the unparsable "bad", even
    // though a period was picked inside.
    QTest::newRow("period then 닫기") << QStringLiteral("close") << false << QStringList{"bad", "2017-01-31"};
    QTest::newRow("확인 with an empty box stays open")
        << QStringLiteral("ok-empty") << false << QStringList{"bad", "2017-01-31"};
}

void TestFrmEasyDate::showEasyDate() {
    QFETCH(QString, action);
    QFETCH(bool, confirmed);
    QFETCH(QStringList, after);
    // Drops init's window, because ShowEasyDate builds its own, which the scripted modal handler
    // receives.
    window_.reset();
    QString from = QStringLiteral("bad");
    QString to = QStringLiteral("2017-01-31");
    ScriptedPrompts script;
    bool stayedOpen = false;
    script.expectModal([&](QDialog& dialog) -> int {
        auto& window = static_cast<FrmEasyDate&>(dialog);
        // The "bad" from text leaves the first box empty, so OK raises the invalid-date message
        // and leaves the dialog neither accepted nor Confirmed. Close then ends it.
        if (action == QLatin1String("ok-empty")) {
            window.cmdOK_Click();
            stayedOpen = window.result() != QDialog::Accepted && !window.Confirmed;
            window.cmdClose_Click();
            return window.result();
        }
        // Index 9 on the pinned day is the previous month, which gives the expected strings in the
        // ok row.
        window.cmdTermCng_Click(9);
        action == QLatin1String("ok") ? window.cmdOK_Click() : window.cmdClose_Click();
        return window.result();
    });
    if (action == QLatin1String("ok-empty")) script.expectMessage(kBadDateText);
    // ShowEasyDate returns whether OK confirmed the dialog; the strings after it show that from
    // and to were written back only in that case.
    QCOMPARE(ShowEasyDate(nullptr, from, to), confirmed);
    QVERIFY(script.allConsumed());
    QCOMPARE(stayedOpen, action == QLatin1String("ok-empty"));
    QCOMPARE((QStringList{from, to}), after);
}

QTEST_MAIN(TestFrmEasyDate)
#include "test_frm_easy_date.moc"
