// The real prompt door as a Korean user meets it: Korean standard buttons, the program's
// title on every box that has none of its own, and the focus given back only where it can go.
#include "app/program_entry.h"
#include "core/platform/app_title.h"
#include "gui/widgets/qt_prompts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>

namespace {

// Chooses which of the door's three calls a data row drives; the data column stores it as an int.
enum class Box { Message, Question, Input };

// What the watcher read off the box: its title, and the captions of its visible buttons in sorted
// order.
struct Seen {
    QString title;
    QStringList buttons;
};

// Once the door's box is up, reads its title and button captions, then lets `answer`
// close it. Polls from inside the box's own event loop.
class BoxWatcher : public QObject {
public:
    // The timer starts in the constructor, so the watcher must exist before the door call that
    // blocks on the box.
    explicit BoxWatcher(std::function<void(QDialog&)> answer) : answer_(std::move(answer)) {
        connect(&timer_, &QTimer::timeout, this, [this] {
            auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!box) return;
            // Stopped before reading, so a later tick cannot answer this box again or answer a
            // later one.
            timer_.stop();
            seen.title = box->windowTitle();
            for (QAbstractButton* button : box->findChildren<QAbstractButton*>())
                if (button->isVisible()) seen.buttons << button->text();
            // Sorting makes the check independent of button layout, so the expected lists are
            // written in sorted order.
            seen.buttons.sort();
            answer_(*box);
        });
        timer_.start(5);
    }
    Seen seen;

private:
    QTimer timer_;
    std::function<void(QDialog&)> answer_;
};

// Matches the caption exactly, including the & mnemonic marker, and returns null when no button
// reads that way.
QAbstractButton* buttonReading(QDialog& box, const QString& caption) {
    for (QAbstractButton* button : box.findChildren<QAbstractButton*>())
        if (button->text() == caption) return button;
    return nullptr;
}

}  // namespace

class TestQtPrompts : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { PrepareApplication(); }

    // shownTitle is the title the box must show: the given title, or gAppTitle when the given one
    // is empty. press is the caption to click, and it decides what the door call must return.
    void boxesSpeakKorean_data() {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("shownTitle");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QString>("press");
        const QStringList yesNo = {QStringLiteral("아니요(&N)"), QStringLiteral("예(&Y)")};
        const QStringList okCancel = {QStringLiteral("취소"), QStringLiteral("확인")};
        QTest::newRow("message with its own title")
            << int(Box::Message) << QStringLiteral("검색실패") << QStringLiteral("검색실패")
            << QStringList{QStringLiteral("확인")} << QStringLiteral("확인");
        QTest::newRow("question without a title")
            << int(Box::Question) << QString() << gAppTitle << yesNo << QStringLiteral("예(&Y)");
        QTest::newRow("question answered No") << int(Box::Question) << QStringLiteral("중복실행")
                                              << QStringLiteral("중복실행") << yesNo << QStringLiteral("아니요(&N)");
        QTest::newRow("input without a title (the bulk close's date)")
            << int(Box::Input) << QString() << gAppTitle << okCancel << QStringLiteral("확인");
        QTest::newRow("input cancelled") << int(Box::Input) << QStringLiteral("즐겨찾기") << QStringLiteral("즐겨찾기")
                                         << okCancel << QStringLiteral("취소");
    }
    void boxesSpeakKorean() {
        QFETCH(int, box);
        QFETCH(QString, title);
        QFETCH(QString, shownTitle);
        QFETCH(QStringList, buttons);
        QFETCH(QString, press);
        QWidget owner;
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        QtPrompts door;
        bool pressed = false;
        // If the caption is not found, the box is still closed by rejecting it, so the call
        // returns and the pressed check below fails instead of the test hanging.
        BoxWatcher watcher([&](QDialog& shown) {
            QAbstractButton* button = buttonReading(shown, press);
            if (button) {
                pressed = true;
                button->click();
            } else {
                shown.reject();
            }
        });
        switch (Box(box)) {
        case Box::Message: door.message(MsgKind::Info, QStringLiteral("일치하는 데이터가 없습니다."), title); break;
        case Box::Question:
            // The question must return true exactly when the pressed caption starts with 예 (yes).
            QCOMPARE(door.question(QStringLiteral("새창으로 프로그램을 하나 더 실행하시겠습니까?"), title, false),
                     press.startsWith(QStringLiteral("예")));
            break;
        case Box::Input:
            // The input must return a value exactly when 확인 (OK) was pressed.
            QCOMPARE(door.input(QStringLiteral("완료일자?"), title, QStringLiteral("2026-12-13")).has_value(),
                     press == QStringLiteral("확인"));
            break;
        }
        QCOMPARE(watcher.seen.title, shownTitle);
        QCOMPARE(watcher.seen.buttons, buttons);
        QVERIFY(pressed);
    }

    // A box whose answer hid or disabled the control that had the focus hands the focus on
    // to the next control instead.
    void focusReturnsOnlyWhereItCanGo_data() {
        QTest::addColumn<bool>("hide");
        QTest::addColumn<bool>("disable");
        // returns says whether the focus goes back to first after the box closes; in the hidden
        // and disabled rows it must move on to second.
        QTest::addColumn<bool>("returns");
        QTest::newRow("unchanged") << false << false << true;
        QTest::newRow("hidden") << true << false << false;
        QTest::newRow("disabled") << false << true << false;
    }
    void focusReturnsOnlyWhereItCanGo() {
        QFETCH(bool, hide);
        QFETCH(bool, disable);
        QFETCH(bool, returns);
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* first = new QLineEdit(&window);
        auto* second = new QLineEdit(&window);
        layout->addWidget(first);
        layout->addWidget(second);
        window.show();
        // Waits for the window to be active, not only exposed, because focus is given within the
        // active window; QTRY_COMPARE then waits for the focus change to arrive.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        first->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), first);
        QtPrompts door;
        // first is hidden or disabled while the box is still up, so the door must check first's
        // state at the moment it gives the focus back.
        BoxWatcher watcher([&](QDialog& shown) {
            if (hide) first->hide();
            if (disable) first->setEnabled(false);
            shown.accept();
        });
        // message blocks until the watcher accepts the box, so the focus check below runs only
        // after the box has closed.
        door.message(MsgKind::Warning, QStringLiteral("입력값이 숫자가 아닙니다."), QString());
        // The window's own focus: where the keys go once it is active again.
        QCOMPARE(window.focusWidget(), returns ? first : second);
    }
};

QTEST_MAIN(TestQtPrompts)
#include "test_qt_prompts.moc"
