/*
 * Handles the grid keys Ctrl+H, Ctrl+F, Ctrl+E and Ctrl+W. IsSpreadShortcut recognises them and
 * RunSpreadShortcut dispatches each one to the list box, the find dialog, row hiding or row
 * showing. Rows are 1-based in the grid calls but 0-based in the Qt model and selection, so
 * indexes are shifted by one each way.
 */
#include "gui/widgets/spread_shortcuts.h"

#include "core/platform/user_prompts.h"
#include "gui/dialogs/frm_find_in_spread.h"
#include "gui/widgets/spread_grid.h"

#include <QItemSelectionModel>
#include <QKeyEvent>

#include <algorithm>
#include <set>

namespace {

// A user-like move of the active cell, so the window follows it as it follows the keyboard.
void moveActiveRow(SpreadGrid* grid, int row) {
    // Columns below 1 are raised to 1, so model column 0 is used when no cell column is active.
    grid->setCurrentIndex(grid->model()->index(row - 1, std::max(grid->ActiveCol(), 1) - 1));
}

}  // namespace

bool IsSpreadShortcut(const QKeyEvent& event) {
    // The modifiers must equal Control exactly, so Ctrl+Shift+H is not a shortcut.
    if (event.modifiers() != Qt::ControlModifier) return false;
    switch (event.key()) {
    case Qt::Key_H:
    case Qt::Key_F:
    case Qt::Key_E:
    case Qt::Key_W: return true;
    default: return false;
    }
}

bool RunSpreadShortcut(SpreadGrid* grid, const QKeyEvent& event) {
    if (!IsSpreadShortcut(event)) return false;
    switch (event.key()) {
    case Qt::Key_H: ShowSpreadShortcuts(grid); break;
    case Qt::Key_F: ShowFindInSpread(grid); break;
    case Qt::Key_E: HideSelectedRows(grid); break;
    case Qt::Key_W: ShowHiddenRowsAround(grid); break;
    }
    return true;
}

void ShowSpreadShortcuts(SpreadGrid* grid) {
    const QString blankLine = QStringLiteral("\r\n\r\n");
    MsgInfo(QStringLiteral(" - Ctrl + H : 단축키 목록보기") + blankLine + QStringLiteral(" - Ctrl + F : 찾기") +
                blankLine + QStringLiteral(" - Ctrl + E : 행숨김") + blankLine +
                QStringLiteral(" - Ctrl + W : 행숨김 취소(아래/위행)"),
            QStringLiteral("시트내 단축키 목록"));
    grid->setFocus();
}

void HideSelectedRows(SpreadGrid* grid) {
    if (grid->MaxRows() < 1 || grid->ActiveRow() < 1) return;
    // The set sorts and removes duplicates; the active row is included even when it is not
    // selected, and selection rows are 0-based, hence +1.
    std::set<int> rows{grid->ActiveRow()};
    for (const QModelIndex& index : grid->selectionModel()->selectedIndexes()) rows.insert(index.row() + 1);
    for (const int row : rows) grid->SetRowHidden(row, true);

    // A shown row is first sought below the last hidden row, then above the first. For example,
    // after hiding {4, 5} with 6 already hidden, the active cell goes to 7.
    int next = *rows.rbegin() + 1;
    while (next <= grid->MaxRows() && grid->RowHidden(next)) ++next;
    if (next > grid->MaxRows()) {
        next = *rows.begin() - 1;
        while (next >= 1 && grid->RowHidden(next)) --next;
    }
    // When every row is hidden, the active cell is not moved.
    if (next >= 1) moveActiveRow(grid, next);
}

void ShowHiddenRowsAround(SpreadGrid* grid) {
    const int active = grid->ActiveRow();
    if (active < 1) return;
    // Each direction stops at the first shown row, so only the hidden block touching the active
    // row is shown.
    for (int row = active + 1; row <= grid->MaxRows() && grid->RowHidden(row); ++row) grid->SetRowHidden(row, false);
    for (int row = active - 1; row >= 1 && grid->RowHidden(row); --row) grid->SetRowHidden(row, false);
}
