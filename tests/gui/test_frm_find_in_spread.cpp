/*
 * Checks the search dialog over a 3×3 grid filled as in the table above. searchOrder sets the
 * active cell and runs a single find, then reads the new active cell. That shows where the search
 * resumes, which way it moves, how it wraps to the start, and how it treats hidden columns and the
 * whole-cell option. noMatchIsReported covers the failure message on an empty grid and a missing
 * word. remembersItsSettingsBetweenOpenings shows that ShowFindInSpread restores the last text,
 * direction and whole-cell flag.
 */
#include "gui/dialogs/frm_find_in_spread.h"
#include "gui/widgets/spread_grid.h"
#include "support/scripted_prompts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

//        C1     C2     C3
//   R1   "ab"   "x"    "ab"
//   R2   "x"    "ABc"  "x"
//   R3   "ab"   "x"    "x"
class TestFrmFindInSpread : public QObject {
    Q_OBJECT

    static void fill(SpreadGrid& grid) {
        // The cells are listed row by row; for example, i = 4 goes to column 4 % 3 + 1 = 2, row 4
        // / 3 + 1 = 2, which holds "ABc".
        const QStringList cells = {"ab", "x", "ab", "x", "ABc", "x", "ab", "x", "x"};
        grid.SetMaxCols(3);
        grid.SetMaxRows(3);
        // SetText takes the column first and then the row, matching the QPoint(col, row)
        // convention used below.
        for (int i = 0; i < cells.size(); ++i) grid.SetText(i % 3 + 1, i / 3 + 1, cells[i]);
    }

private slots:
    void searchOrder_data() {
        QTest::addColumn<int>("direction");
        QTest::addColumn<bool>("whole");
        QTest::addColumn<int>("hiddenCol");
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("found");  // (0, 0) = none
        // Directions go through the data table as int and are cast back when the dialog is built.
        const int down = int(SpreadSearchDirection::DownColumns), across = int(SpreadSearchDirection::AcrossRows);
        QTest::newRow("down: rest of the column") << down << false << 0 << QPoint(1, 1) << QPoint(1, 3);
        // After the end of column 1 the search goes to the top of column 2. "ABc" at (2, 2)
        // matches "ab" there, so a partial match counts and case is ignored.
        QTest::newRow("down: next column from the top") << down << false << 0 << QPoint(1, 3) << QPoint(2, 2);
        QTest::newRow("down: following column") << down << false << 0 << QPoint(2, 2) << QPoint(3, 1);
        // From the last match the search wraps to the top of column 1.
        QTest::newRow("down: wraps to column 1") << down << false << 0 << QPoint(3, 1) << QPoint(1, 1);
        // With column 2 hidden, "ABc" is never reached, so the next match is (3, 1).
        QTest::newRow("down: hidden column skipped") << down << false << 2 << QPoint(1, 3) << QPoint(3, 1);
        // Whole-cell mode rejects "ABc", which only contains the word, so the search goes on to
        // (3, 1).
        QTest::newRow("down: whole cell") << down << true << 0 << QPoint(1, 3) << QPoint(3, 1);
        QTest::newRow("across: rest of the row") << across << false << 0 << QPoint(1, 1) << QPoint(3, 1);
        QTest::newRow("across: next row from column 1") << across << false << 0 << QPoint(3, 1) << QPoint(2, 2);
        QTest::newRow("across: following row") << across << false << 0 << QPoint(2, 2) << QPoint(1, 3);
        QTest::newRow("across: wraps to row 1") << across << false << 0 << QPoint(1, 3) << QPoint(1, 1);
        // Hiding column 3 passes over (3, 1), so from (1, 1) the next match across the rows is (2,
        // 2).
        QTest::newRow("across: hidden column passed over") << across << false << 3 << QPoint(1, 1) << QPoint(2, 2);
        // Across rows from (3, 1), whole-cell mode skips "ABc" and lands on (1, 3).
        QTest::newRow("across: whole cell") << across << true << 0 << QPoint(3, 1) << QPoint(1, 3);
    }
    void searchOrder() {
        QFETCH(int, direction);
        QFETCH(bool, whole);
        QFETCH(int, hiddenCol);
        QFETCH(QPoint, from);
        QFETCH(QPoint, found);
        SpreadGrid grid;
        fill(grid);
        if (hiddenCol) grid.SetColHidden(hiddenCol, true);
        // The search starts after the active cell, never on it, as the rows above show.
        grid.SetActiveCell(from.x(), from.y());
        // The settings are brace-built in the order text, direction, whole cell.
        FrmFindInSpread dialog(&grid, {"ab", SpreadSearchDirection(direction), whole});
        dialog.cmdFind_Click();
        QCOMPARE(QPoint(grid.ActiveCol(), grid.ActiveRow()), found);
    }

    void noMatchIsReported() {
        ScriptedPrompts script;
        SpreadGrid empty;
        empty.SetMaxCols(3);
        // Three columns and no rows filled gives a grid with nothing to match.
        FrmFindInSpread onEmpty(&empty, {"ab", SpreadSearchDirection::DownColumns, false});
        script.expectMessage("일치하는 데이터가 없습니다.");
        onEmpty.cmdFind_Click();
        // The failure title is checked through the transcript, because expectMessage matched only
        // the text.
        QVERIFY(script.transcript().last().contains("검색실패"));

        SpreadGrid grid;
        fill(grid);
        FrmFindInSpread dialog(&grid, {"zz", SpreadSearchDirection::AcrossRows, false});
        script.expectMessage("일치하는 데이터가 없습니다.");
        dialog.cmdFind_Click();
        QVERIFY(script.allConsumed());
    }

    void remembersItsSettingsBetweenOpenings() {
        ScriptedPrompts script;
        SpreadGrid grid;
        fill(grid);
        // With whole cell set, "abc" matches only "ABc" at (2, 2), so whole-cell matching still
        // ignores case.
        script.expectModal([](QDialog& window) {
            auto& dialog = static_cast<FrmFindInSpread&>(window);
            dialog.txtFindWd->setText("abc");
            dialog.cboFindDir->setCurrentIndex(int(SpreadSearchDirection::AcrossRows));
            dialog.chkSameAll->setChecked(true);
            dialog.cmdFind_Click();
            return 0;
        });
        ShowFindInSpread(&grid);
        QCOMPARE(QPoint(grid.ActiveCol(), grid.ActiveRow()), QPoint(2, 2));

        // The second opening does no search; it only reads the settings that the dialog was opened
        // with.
        FindInSpreadSettings restored;
        script.expectModal([&](QDialog& window) {
            restored = static_cast<FrmFindInSpread&>(window).settings();
            return 0;
        });
        ShowFindInSpread(&grid);
        QCOMPARE(restored.text, QStringLiteral("abc"));
        QCOMPARE(restored.direction, SpreadSearchDirection::AcrossRows);
        QVERIFY(restored.wholeCell);
    }
};

QTEST_MAIN(TestFrmFindInSpread)
#include "test_frm_find_in_spread.moc"
