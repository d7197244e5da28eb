// The keys the grid's shortcut list names, pressed on the main window's request list
// against the seeded database, offscreen.
#include "core/requests/issue_list_row.h"
#include "gui/dialogs/frm_find_in_spread.h"
#include "gui/main_window/frm_main.h"
#include "gui/widgets/spread_grid.h"
#include "support/fixture_test.h"
#include "support/main_window_fixture.h"
#include "support/scripted_prompts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace {

// Lists the 1-based rows the grid has hidden, for comparison with the expected hidden rows.
QList<int> hiddenRows(const SpreadGrid& grid) {
    QList<int> rows;
    for (int row = 1; row <= grid.MaxRows(); ++row)
        if (grid.RowHidden(row)) rows << row;
    return rows;
}

}  // namespace

class TestSpreadShortcuts : public FixtureTest {
    Q_OBJECT

private slots:
    void keysOfTheList_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QList<int>>("hiddenBefore");
        QTest::addColumn<int>("activeBefore");
        QTest::addColumn<bool>("listShown");  // the information box with the keys
        QTest::addColumn<int>("findRow");     // the row whose number the find dialog looks for; 0 none
        QTest::addColumn<QList<int>>("hiddenAfter");
        QTest::addColumn<int>("activeAfter");
        // Ctrl+H only shows the key list; no row is hidden and the active row stays at 2.
        QTest::newRow("Ctrl+H lists the keys") << int(Qt::Key_H) << QList<int>{} << 2 << true << 0 << QList<int>{} << 2;
        // Ctrl+F from row 1 searches for row 6's number and lands there.
        QTest::newRow("Ctrl+F finds in this grid")
            << int(Qt::Key_F) << QList<int>{} << 1 << false << 6 << QList<int>{} << 6;
        QTest::newRow("Ctrl+E hides the active row")
            << int(Qt::Key_E) << QList<int>{} << 2 << false << 0 << QList<int>{2} << 3;
        // Row 3 is already hidden, so hiding row 2 moves the active row past row 3 to row 4.
        QTest::newRow("Ctrl+E moves past rows already hidden")
            << int(Qt::Key_E) << QList<int>{3} << 2 << false << 0 << QList<int>{2, 3} << 4;
        // With row 3 active, the hidden run below it (4, 5) and the one above it (2) are shown.
        // Row 7 stays hidden because visible row 6 ends the run below.
        QTest::newRow("Ctrl+W shows the hidden rows below and above")
            << int(Qt::Key_W) << QList<int>{2, 4, 5, 7} << 3 << false << 0 << QList<int>{7} << 3;
    }
    void keysOfTheList() {
        QFETCH(int, key);
        QFETCH(QList<int>, hiddenBefore);
        QFETCH(int, activeBefore);
        QFETCH(bool, listShown);
        QFETCH(int, findRow);
        QFETCH(QList<int>, hiddenAfter);
        QFETCH(int, activeAfter);
        ScriptedPrompts door;
        auto window = fixture->OpenShownMainWindow(QStringLiteral("parksj"));
        QVERIFY(window);
        ShowEverything(*window);
        SpreadGrid* grid = window->spList;
        // The data rows refer to row 7, so the list needs at least 8 rows.
        QVERIFY(grid->MaxRows() >= 8);
        for (const int row : hiddenBefore) grid->SetRowHidden(row, true);
        // Grid rows are 1-based while model rows are 0-based, hence the -1.
        grid->setCurrentIndex(grid->model()->index(activeBefore - 1, 0));
        // The window must be active and the grid must have focus, or the key press below never
        // reaches the grid's shortcut handling.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        grid->setFocus();
        QTRY_VERIFY(grid->hasFocus());

        if (listShown) door.expectMessage(QStringLiteral(" - Ctrl + W : 행숨김 취소(아래/위행)"));
        // The number is read before the key press, because a find moves the active row.
        const QString number = findRow ? grid->Text(ListColumn::Idx, findRow) : QString();
        if (findRow) {
            // The find dialog is modal, so the search is filled in and run from inside the
            // scripted modal handler; any other modal is closed at once.
            door.expectModal([&](QDialog& modal) {
                auto* dialog = qobject_cast<FrmFindInSpread*>(&modal);
                if (!dialog) return 0;
                dialog->txtFindWd->setText(number);
                dialog->cboFindDir->setCurrentIndex(int(SpreadSearchDirection::DownColumns));
                dialog->chkSameAll->setChecked(true);
                dialog->cmdFind_Click();
                return 0;
            });
        }
        QTest::keyClick(grid, Qt::Key(key), Qt::ControlModifier);

        QVERIFY(door.allConsumed());
        // The key list's title is checked separately, because the transcript entry starts with the
        // message title.
        if (listShown) QVERIFY(door.transcript().last().startsWith(QStringLiteral("message: 시트내 단축키 목록 | ")));
        QCOMPARE(hiddenRows(*grid), hiddenAfter);
        QCOMPARE(grid->ActiveRow(), activeAfter);
        if (findRow) QCOMPARE(grid->Text(ListColumn::Idx, grid->ActiveRow()), number);
    }
};

QTEST_MAIN(TestSpreadShortcuts)
#include "test_spread_shortcuts.moc"
