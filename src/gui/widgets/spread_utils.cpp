/*
 * Grid helpers: total rows, column sums, moving a block of columns, and cell reads at the active
 * cell. AddTotalRow adds a locked, coloured row tagged kGrandTotalTag. SetColSumFormula writes an
 * R1C1 SUM formula, or hands over to SetColSumFormula2, which writes the sum as text. Those row
 * tags decide which rows SetColSumFormula2 adds up.
 */
#include "gui/widgets/spread_utils.h"

#include "core/support/r1c1_formula.h"
#include "gui/widgets/spread_grid.h"

namespace {

// Passed as col or row to GetCellText or GetCellTag to mean the active cell's column or row.
constexpr int kActive = -2;

void resolveActive(const SpreadGrid* grid, int& col, int& row) {
    if (col == kActive) col = grid->ActiveCol();
    if (row == kActive) row = grid->ActiveRow();
}

// Text that is not a number counts as 0 in a sum.
double numberOf(const QString& text) {
    const FormulaValue v = FormulaValue::ofCellText(text);
    return v.kind == FormulaValue::Number ? v.number : 0;
}

}  // namespace

void AddTotalRow(SpreadGrid* grid, int labelCol, bool bold, const QString& label, const QColor& color, int position) {
    // -1 appends at the end; any other value must be an existing row, before which the new row is
    // inserted.
    if (position > grid->MaxRows() || (position < 1 && position != -1)) return;
    int row;
    if (position == -1) {
        grid->SetMaxRows(grid->MaxRows() + 1);
        row = grid->MaxRows();
    } else {
        grid->InsertRows(position, 1);
        row = position;
    }
    grid->SetText(labelCol, row, label);
    grid->SetBackColor(-1, row, color);
    grid->SetLocked(-1, row, true);
    grid->SetRowTag(row, kGrandTotalTag);
    if (bold) {
        grid->SetBold(-1, row, true);
        // Column 0 is made bold only when row headers are hidden.
        if (!grid->RowHeadersShown()) grid->SetBold(0, row, true);
    }
    if (grid->MaxRows() > 1) {
        // An appended row copies the height of the row above it; an inserted row copies the height
        // of the last row.
        const int neighbour = position == -1 ? row - 1 : grid->MaxRows();
        grid->SetRowHeight(row, grid->RowHeight(neighbour));
    }
}

void SetColSumFormula(SpreadGrid* grid, int col, bool valueMode, int row) {
    const int last = grid->MaxRows();
    if (row == -1) row = last;
    if (row < 1 || row > last) return;
    // A grid of one row has nothing to add up, and "R1C:R0C" would reach into the header.
    if (valueMode || last == 1) {
        SetColSumFormula2(grid, col, row);
        return;
    }
    const QString c = QString::number(col);
    // With column 3, last = 10 and row = 4, the formula is SUM(R1C3:R3C3)+SUM(R5C3:R10C3), which
    // leaves out the total's own row.
    auto sum = [&](int from, int to) { return QStringLiteral("SUM(R%1C%2:R%3C%2)").arg(from).arg(c).arg(to); };
    QString formula;
    if (row == last) {
        formula = sum(1, row - 1);
    } else if (row == 1) {
        formula = sum(2, last);
    } else {
        formula = sum(1, row - 1) + QLatin1Char('+') + sum(row + 1, last);
    }
    grid->SetCellFormula(col, row, formula);
}

void SetColSumFormula2(SpreadGrid* grid, int col, int row) {
    const int last = grid->MaxRows();
    if (row == -1) row = last;
    if (row < 1 || row > last) return;
    double total = 0;
    // A total in the last row adds every row above it except subtotal rows. Any other row also
    // leaves out grand-total rows and itself.
    if (row == last) {
        for (int r = 1; r < last; ++r)
            if (grid->RowTag(r) != kSubtotalTag) total += numberOf(grid->Text(col, r));
    } else {
        for (int r = 1; r <= last; ++r) {
            const QString tag = grid->RowTag(r);
            if (r != row && tag != kSubtotalTag && tag != kGrandTotalTag) total += numberOf(grid->Text(col, r));
        }
    }
    grid->SetText(col, row, FormatFormulaNumber(total));
}

void SpreadMyMoveCols(SpreadGrid* grid, int first, int last, int dest) {
    const int count = last - first + 1;
    if (count < 1 || first < 1 || last > grid->MaxCols() || dest < 1 || dest > grid->MaxCols() + 1) return;
    // A destination from first to last+1 leaves the block where it already is.
    if (dest >= first && dest <= last + 1) return;  // already in place
    const bool redraw = grid->Redraw();
    grid->SetRedraw(false);
    grid->InsertCols(dest, count);
    // Inserting at or before the block pushes it right by count. Example: first=5, last=6, dest=2
    // inserts at 2, moves 7..8 to 2..3, then deletes 7..8. With first=2, last=3, dest=6, the block
    // ends at 4..5 after the deletion.
    const int from = dest <= first ? first + count : first;
    grid->MoveColRange(from, from + count - 1, dest);
    grid->DeleteCols(from, count);
    // Redraw returns to whatever it was before, not forced on.
    grid->SetRedraw(redraw);
}

QString GetCellText(const SpreadGrid* grid, int col, int row) {
    resolveActive(grid, col, row);
    return grid->Text(col, row);
}

QString GetCellTag(const SpreadGrid* grid, int col, int row) {
    resolveActive(grid, col, row);
    return grid->CellTag(col, row);
}
