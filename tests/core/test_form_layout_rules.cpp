/*
 * Exercises the rules that turn stored layout text back into a window's geometry and its grid
 * settings. Each Stored* function reads one saved value and gives an empty optional when the text
 * is not a number or is out of its range, so the design value stays. RestoreFormPosition applies
 * the saved left, top, width, height and window state key by key over the design geometry. If the
 * result would not show on any screen it falls back to the design geometry as a whole.
 * StoredColumnOrder replays saved column positions over the design order.
 */
#include "core/support/form_layout_rules.h"

#include <QTest>

namespace {
// The design geometry that restoring falls back to, and a single 1920×1080 primary screen.
const QRect kDesign(100, 100, 800, 600);
const QList<QRect> kScreens{QRect(0, 0, 1920, 1080)};
}  // namespace

class TestFormLayoutRules : public QObject {
    Q_OBJECT
private slots:
    // Every parser's result is reduced to one double, with -1 for an empty optional, so one table
    // covers all four kinds.
    void storedValues_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("expected");  // -1 = ignored
        // Widths are trimmed and must be positive and finite. Very large values such as 99999 are
        // rejected too.
        QTest::newRow("width") << "width"
                               << " 12.5 " << 12.5;
        QTest::newRow("width 0") << "width"
                                 << "0" << -1.0;
        QTest::newRow("width negative") << "width"
                                        << "-3" << -1.0;
        QTest::newRow("width huge") << "width"
                                    << "99999" << -1.0;
        QTest::newRow("width text") << "width"
                                    << "wide" << -1.0;
        QTest::newRow("width empty") << "width"
                                     << "" << -1.0;
        QTest::newRow("width inf") << "width"
                                   << "inf" << -1.0;
        QTest::newRow("width nan") << "width"
                                   << "nan" << -1.0;
        // Font sizes of 3 and 61 are rejected while 12 and 60 are accepted. A 0 means the design
        // size, and text after the number rejects the whole value.
        QTest::newRow("font") << "font"
                              << "12" << 12.0;
        QTest::newRow("font 0 = design") << "font"
                                         << "0" << -1.0;
        QTest::newRow("font too small") << "font"
                                        << "3" << -1.0;
        QTest::newRow("font too big") << "font"
                                      << "61" << -1.0;
        QTest::newRow("font edge") << "font"
                                   << "60" << 60.0;
        QTest::newRow("font trailing text") << "font"
                                            << "12pt" << -1.0;
        // Row heights are rounded, so 24.6 becomes 25. A 0 keeps the design height and 301 is too
        // big.
        QTest::newRow("row height") << "row"
                                    << "25" << 25.0;
        QTest::newRow("row height rounds") << "row"
                                           << "24.6" << 25.0;
        QTest::newRow("row height 0 = design") << "row"
                                               << "0" << -1.0;
        QTest::newRow("row height too big") << "row"
                                            << "301" << -1.0;
        // Locations are whole positions from 1 up to the column count passed in, here 5. Fractions
        // and overflowing numbers are rejected.
        QTest::newRow("location") << "location"
                                  << "3" << 3.0;
        QTest::newRow("location last") << "location"
                                       << "5" << 5.0;
        QTest::newRow("location past the end") << "location"
                                               << "6" << -1.0;
        QTest::newRow("location 0") << "location"
                                    << "0" << -1.0;
        QTest::newRow("location fraction") << "location"
                                           << "2.5" << -1.0;
        QTest::newRow("location huge") << "location"
                                       << "1e300" << -1.0;
    }
    void storedValues() {
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QFETCH(double, expected);
        std::optional<double> value;
        if (kind == "width") value = StoredColWidth(text);
        if (kind == "font") value = StoredFontSize(text);
        if (kind == "row") {
            // The row height and location results are converted to double for the shared
            // comparison.
            if (const auto v = StoredRowHeight(text)) value = *v;
        }
        if (kind == "location") {
            if (const auto v = StoredColLocation(text, 5)) value = *v;
        }
        QCOMPARE(value.value_or(-1.0), expected);
    }

    // After trimming, only a first character of "1" turns a flag on. Any other text, including
    // "yes", is off.
    void flags_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("on");
        QTest::newRow("1") << "1" << true;
        QTest::newRow("only the first character counts") << "10" << true;
        QTest::newRow("blanks trimmed") << " 1" << true;
        QTest::newRow("0") << "0" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("yes") << "yes" << false;
    }
    void flags() {
        QFETCH(QString, text);
        QFETCH(bool, on);
        QCOMPARE(StoredFlagOn(text), on);
    }

    // The stored list holds left, top, width, height and window state in that order, each as raw
    // text. keepSize keeps the design size, and negativeLeft allows a left edge below 0.
    void formPosition_data() {
        QTest::addColumn<QStringList>("stored");  // left, top, width, height, state
        QTest::addColumn<bool>("keepSize");
        QTest::addColumn<bool>("negativeLeft");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<bool>("maximised");
        QTest::newRow("all applied") << QStringList{"200", "150", "1000", "700", "0"} << false << false
                                     << QRect(200, 150, 1000, 700) << false;
        // State "2" restores maximised but still applies the saved normal geometry, so
        // un-maximising returns to it. State "1", minimised, is not restored.
        QTest::newRow("maximised keeps the normal size")
            << QStringList{"200", "150", "1000", "700", "2"} << false << false << QRect(200, 150, 1000, 700) << true;
        QTest::newRow("minimised is not restored")
            << QStringList{"200", "150", "1000", "700", "1"} << false << false << QRect(200, 150, 1000, 700) << false;
        QTest::newRow("keep size") << QStringList{"200", "150", "1000", "700", ""} << true << false
                                   << QRect(200, 150, 800, 600) << false;
        // A left or top of 0 counts as unset and keeps the design value. A negative left is used
        // only when negativeLeft is true.
        QTest::newRow("left 0 ignored") << QStringList{"0", "150", "", "", ""} << false << false
                                        << QRect(100, 150, 800, 600) << false;
        QTest::newRow("left 0 ignored, negative allowed")
            << QStringList{"0", "150", "", "", ""} << false << true << QRect(100, 150, 800, 600) << false;
        QTest::newRow("negative left ignored")
            << QStringList{"-500", "150", "", "", ""} << false << false << QRect(100, 150, 800, 600) << false;
        // The window straddles the left edge: still grippable on the primary screen.
        QTest::newRow("negative left allowed")
            << QStringList{"-500", "150", "", "", ""} << false << true << QRect(-500, 150, 800, 600) << false;
        QTest::newRow("top 0 ignored") << QStringList{"200", "0", "", "", ""} << false << false
                                       << QRect(200, 100, 800, 600) << false;
        // Each key is checked on its own: text left and width are ignored while the valid top and
        // height still apply.
        QTest::newRow("text ignored key by key")
            << QStringList{"abc", "150", "wide", "700", "max"} << false << false << QRect(100, 150, 800, 700) << false;
        QTest::newRow("zero and negative sizes ignored")
            << QStringList{"", "", "0", "-20", ""} << false << false << QRect(100, 100, 800, 600) << false;
        // A left of 5000 is past the 1920-wide screen, so the whole design geometry is used. The
        // maximised state is still taken from the stored state.
        QTest::newRow("off every screen: design geometry")
            << QStringList{"5000", "150", "1000", "700", "2"} << false << false << QRect(100, 100, 800, 600) << true;
        QTest::newRow("wholly left of the screens: design geometry")
            << QStringList{"-2000", "150", "1000", "700", ""} << false << true << QRect(100, 100, 800, 600) << false;
        // A top of 1075 would leave only a few pixels on the 1080-high screen, and the row expects
        // the design geometry.
        QTest::newRow("below the screens: design geometry")
            << QStringList{"200", "1075", "", "", ""} << false << false << QRect(100, 100, 800, 600) << false;
        // Values past what a window can take, such as 1e12 or 1e300, are ignored rather than cut
        // down to fit.
        QTest::newRow("beyond the window system: ignored") << QStringList{"1e12", "99999999", "1e300", "70000", ""}
                                                           << false << false << QRect(100, 100, 800, 600) << false;
    }
    void formPosition() {
        QFETCH(QStringList, stored);
        QFETCH(bool, keepSize);
        QFETCH(bool, negativeLeft);
        QFETCH(QRect, geometry);
        QFETCH(bool, maximised);
        const StoredFormPosition values{stored[0], stored[1], stored[2], stored[3], stored[4]};
        const RestoredFormPosition restored = RestoreFormPosition(values, kDesign, keepSize, negativeLeft, kScreens);
        QCOMPARE(restored.geometry, geometry);
        QCOMPARE(restored.maximised, maximised);
    }

    // A second monitor sits at negative x. A window saved on it is restored there only while that
    // screen is in the list.
    void secondScreenLeftOfThePrimary() {
        const QList<QRect> screens{QRect(0, 0, 1920, 1080), QRect(-1280, 0, 1280, 1024)};
        const StoredFormPosition values{"-1200", "50", "1000", "700", "0"};
        QCOMPARE(RestoreFormPosition(values, kDesign, false, true, screens).geometry, QRect(-1200, 50, 1000, 700));
        // The same file after that monitor was unplugged.
        QCOMPARE(RestoreFormPosition(values, kDesign, false, true, {screens[0]}).geometry, kDesign);
    }

    // Each location entry maps an id to a 1-based target position. The result lists the original
    // 1-based column numbers in their new display order.
    void columnOrder_data() {
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QStringList>("locations");  // "id=t"
        QTest::addColumn<QList<int>>("order");
        QTest::newRow("none") << QStringList{"a", "b", "c"} << QStringList{} << QList<int>{1, 2, 3};
        QTest::newRow("to the right lands at t")
            << QStringList{"a", "b", "c", "d"} << QStringList{"a=3"} << QList<int>{2, 3, 1, 4};
        QTest::newRow("to the left") << QStringList{"a", "b", "c", "d"} << QStringList{"d=1"} << QList<int>{4, 1, 2, 3};
        // Moves are applied one at a time in the ids' order. From a,b,c,d, a=4 gives b,c,d,a, then
        // d=1 gives d,b,c,a, which is 4,2,3,1.
        QTest::newRow("moves in the ids' first order")
            << QStringList{"a", "b", "c", "d"} << QStringList{"a=4", "d=1"} << QList<int>{4, 2, 3, 1};
        QTest::newRow("a full stored order")
            << QStringList{"a", "b", "c"} << QStringList{"a=3", "b=2", "c=1"} << QList<int>{3, 2, 1};
        QTest::newRow("unknown ids and bad positions ignored")
            << QStringList{"a", "b", "c"} << QStringList{"zz=1", "a=0", "b=9"} << QList<int>{1, 2, 3};
        // With a repeated id, only its first column moves, so a,x,x with x=1 becomes x,a,x.
        QTest::newRow("duplicate ids move the first holder")
            << QStringList{"a", "x", "x"} << QStringList{"x=1"} << QList<int>{2, 1, 3};
    }
    void columnOrder() {
        QFETCH(QStringList, ids);
        QFETCH(QStringList, locations);
        QFETCH(QList<int>, order);
        QHash<QString, int> byId;
        // Text that is not a number becomes 0 through toInt, which the rows expect to be ignored
        // like any position out of range.
        for (const QString& entry : locations) byId.insert(entry.section('=', 0, 0), entry.section('=', 1).toInt());
        QCOMPARE(StoredColumnOrder(ids, byId), order);
    }
};

QTEST_APPLESS_MAIN(TestFormLayoutRules)
#include "test_form_layout_rules.moc"
