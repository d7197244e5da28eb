// A window opened from a button: just below it, and always whole on the screen.
#include "core/support/window_placement.h"

#include <QTest>

// Every case uses a 420 × 440 window. The window goes just below the anchor, moves left or above
// when needed, and is finally clamped into the screen.
class TestWindowPlacement : public QObject {
    Q_OBJECT
private slots:
    void placeBelowAnchor_data() {
        QTest::addColumn<QRect>("anchor");
        QTest::addColumn<QPoint>("placed");
        // a window of 420 x 440 on a 1280 x 1000 screen from (0, 0)
        QTest::newRow("room below") << QRect(100, 50, 80, 24) << QPoint(100, 74);
        // x = 1100 would end at 1520, past 1280, so x becomes 1280 − 420 = 860. y is the anchor's
        // bottom, 50 + 24 = 74.
        QTest::newRow("right edge: moved left") << QRect(1100, 50, 80, 24) << QPoint(860, 74);
        QTest::newRow("exactly to the right edge") << QRect(860, 50, 80, 24) << QPoint(860, 74);
        // Placed below, the window would end at 824 + 440 = 1264, past 1000, so it goes above: 800
        // − 440 = 360.
        QTest::newRow("bottom edge: above the button") << QRect(100, 800, 80, 24) << QPoint(100, 360);
        QTest::newRow("exactly to the bottom edge") << QRect(100, 536, 80, 24) << QPoint(100, 560);
        QTest::newRow("bottom right corner") << QRect(1200, 960, 80, 24) << QPoint(860, 520);
        // Below ends at 600 + 440, past 1000, and above starts at 400 − 440, below 0, so y is
        // clamped to 1000 − 440 = 560.
        QTest::newRow("room neither below nor above") << QRect(100, 400, 80, 200) << QPoint(100, 560);
        QTest::newRow("button left of the screen") << QRect(-50, 50, 80, 24) << QPoint(0, 74);
        // The anchor's bottom is −30 + 24 = −6, which is clamped up to 0.
        QTest::newRow("button above the screen") << QRect(100, -30, 80, 24) << QPoint(100, 0);
    }
    void placeBelowAnchor() {
        QFETCH(QRect, anchor);
        QFETCH(QPoint, placed);
        const QRect screen(0, 0, 1280, 1000);
        const QPoint at = PlaceBelowAnchor(anchor, QSize(420, 440), screen);
        QCOMPARE(at, placed);
        QVERIFY(screen.contains(QRect(at, QSize(420, 440))));
    }

    void secondScreenRightOfThePrimary() {
        const QRect screen(1920, 100, 1280, 1000);
        // 3150 + 420 = 3570 passes the screen's right edge at 3200, so x = 3200 − 420 = 2780. y =
        // 120 + 20 = 140. In the next call x = 1900 is clamped up to the screen's left edge at
        // 1920.
        QCOMPARE(PlaceBelowAnchor(QRect(3150, 120, 40, 20), QSize(420, 440), screen), QPoint(2780, 140));
        QCOMPARE(PlaceBelowAnchor(QRect(1900, 120, 40, 20), QSize(420, 440), screen), QPoint(1920, 140));
    }

    // A window larger than the screen starts at its top-left corner.
    void largerThanTheScreen() {
        QCOMPARE(PlaceBelowAnchor(QRect(300, 200, 80, 24), QSize(2000, 1500), QRect(0, 0, 1280, 1000)), QPoint(0, 0));
    }
};

QTEST_APPLESS_MAIN(TestWindowPlacement)
#include "test_window_placement.moc"
