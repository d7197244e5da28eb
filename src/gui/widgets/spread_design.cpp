/*
 * Gives a grid the shared look: frame, header and selection colours, optional read-only single-row
 * selection, header-click sorting, text tooltips and alternating row colours.
 * RememberDesignDefaults is called after the style sheet is set but before the row and colour
 * settings. The font size and row height saved there are what ApplyDesignDefaults later restores.
 * With clearRows, the grid is emptied, and the corner cell, which SpreadGrid paints with the text
 * of cell (0, 0), is labelled when row headers are visible.
 */
#include "gui/widgets/spread_design.h"

#include "gui/widgets/even_row_color.h"
#include "gui/widgets/spread_grid.h"

#include <QHeaderView>

void CommonSpreadDesign(SpreadGrid* grid, bool readOnly, bool clearRows, bool sortable, bool singleRow, bool oddEven) {
    grid->setFrameShape(QFrame::StyledPanel);
    if (readOnly) {
        if (singleRow) {
            grid->setSelectionBehavior(QAbstractItemView::SelectRows);
            grid->setSelectionMode(QAbstractItemView::SingleSelection);
            grid->setTabKeyNavigation(false);  // rows are chosen whole: Tab goes on to the next control
        }
        // SetAllLocked also removes every edit trigger, so a read-only grid never opens an editor.
        grid->SetAllLocked(true);
    }
    grid->SetUserSortable(sortable);
    // Clickable headers are what raise the clicks that SpreadGrid turns into sorting when it is
    // sortable.
    grid->horizontalHeader()->setSectionsClickable(true);
    grid->setStyleSheet(QStringLiteral(
        "QHeaderView::section { background-color: rgb(204, 226, 244); color: black;"
        " border: 0px; border-right: 1px solid rgb(160, 180, 200); border-bottom: 1px solid rgb(160, 180, 200);"
        " padding: 0px 2px; }"
        "QTableCornerButton::section { background-color: rgb(204, 226, 244); border: 0px;"
        " border-right: 1px solid rgb(160, 180, 200); border-bottom: 1px solid rgb(160, 180, 200); }"
        "QTableView { selection-background-color: rgb(254, 254, 186);"
        " gridline-color: rgb(208, 215, 229); }"));
    grid->RememberDesignDefaults();
    grid->SetTextTips(true);
    // Zero rows empties the grid while keeping the header row, which holds row 0.
    if (clearRows) grid->SetMaxRows(0);
    if (oddEven) grid->SetOddEvenColors(true, Qt::white, Qt::black, EvenRowColor(), Qt::black);
    // Cell (0, 0) is the corner above the row numbers, so this labels that column of numbers.
    if (clearRows && grid->RowHeadersShown()) grid->SetText(0, 0, QStringLiteral("No"));
}
