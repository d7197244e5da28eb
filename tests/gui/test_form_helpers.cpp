/*
 * Exercises KeyAsTab and SelectActiveText on a window of four line edits that init builds and
 * activates before each test and cleanup deletes after it. Each keyAsTab row gives a starting box,
 * a key, whether the call should report the key as handled and which box should hold focus
 * afterwards.
 */
#include "gui/widgets/form_helpers.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

// Four boxes in tab order; the third is disabled and must be skipped.
class TestFormHelpers : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void keyAsTab_data();
    void keyAsTab();
    void selectActiveText();

private:
    QWidget* window_ = nullptr;
    // Index order is both layout order and tab order; box 2 is disabled in init, so moves must
    // step over it.
    QLineEdit* box_[4] = {};
};

void TestFormHelpers::init() {
    window_ = new QWidget;
    auto* layout = new QVBoxLayout(window_);
    for (int i = 0; i < 4; ++i) {
        box_[i] = new QLineEdit(QStringLiteral("text %1").arg(i), window_);
        layout->addWidget(box_[i]);
    }
    box_[2]->setEnabled(false);
    window_->show();
    window_->activateWindow();
    // Focus only changes inside the active window, so the test stops here if the window never
    // becomes active.
    QVERIFY(QTest::qWaitForWindowActive(window_));
}

void TestFormHelpers::cleanup() {
    delete window_;
    window_ = nullptr;
}

void TestFormHelpers::keyAsTab_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("handled");
    QTest::addColumn<int>("focused");
    QTest::newRow("Enter moves on") << 0 << int(Qt::Key_Return) << true << 1;
    QTest::newRow("keypad Enter moves on") << 0 << int(Qt::Key_Enter) << true << 1;
    // Starting at box 1, Down skips disabled box 2 and lands on box 3.
    QTest::newRow("Down moves on, past a disabled box") << 1 << int(Qt::Key_Down) << true << 3;
    QTest::newRow("Up moves back") << 1 << int(Qt::Key_Up) << true << 0;
    QTest::newRow("Up moves back past a disabled box") << 3 << int(Qt::Key_Up) << true << 1;
    // Down from box 3, the last box, wraps round to box 0.
    QTest::newRow("Down wraps to the first") << 3 << int(Qt::Key_Down) << true << 0;
    QTest::newRow("Left does nothing") << 1 << int(Qt::Key_Left) << false << 1;
    QTest::newRow("Right does nothing") << 1 << int(Qt::Key_Right) << false << 1;
    QTest::newRow("a letter does nothing") << 1 << int(Qt::Key_A) << false << 1;
}

void TestFormHelpers::keyAsTab() {
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(bool, handled);
    QFETCH(int, focused);
    box_[start]->setFocus();
    QCOMPARE(QApplication::focusWidget(), box_[start]);
    // KeyAsTab gets only the key code, so it acts on whichever widget holds application focus.
    QCOMPARE(KeyAsTab(key), handled);
    QCOMPARE(QApplication::focusWidget(), box_[focused]);
}

void TestFormHelpers::selectActiveText() {
    box_[1]->setFocus();
    // The cursor is placed with nothing selected; SelectActiveText must still select all of "text
    // 1" in the focused box and leave box 0 unselected.
    box_[1]->setCursorPosition(2);
    SelectActiveText();
    QCOMPARE(box_[1]->selectedText(), QStringLiteral("text 1"));
    QVERIFY(!box_[0]->hasSelectedText());
}

QTEST_MAIN(TestFormHelpers)
#include "test_form_helpers.moc"
