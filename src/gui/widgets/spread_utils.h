#pragma once
#include <QColor>
#include <QString>

class SpreadGrid;

// Row-header tags that mark total rows.
inline const QString kSubtotalTag = QStringLiteral("subtot");
inline const QString kGrandTotalTag = QStringLiteral("gndtot");

// Adds a locked, coloured grand-total row carrying `label` in labelCol: appended with
// position -1, else inserted at position. Nothing happens for a position past the last row.
void AddTotalRow(SpreadGrid* grid, int labelCol, bool bold, const QString& label, const QColor& color, int position);
// Puts the column's total into `row` (-1 = the last row): as a SUM formula over the rows
// around it, or in value mode as a written value (SetColSumFormula2).
void SetColSumFormula(SpreadGrid* grid, int col, bool valueMode, int row);
// Writes the sum of the column's numbers into `row` (-1 = the last row). Into the last
// row it sums the rows above, skipping subtotal rows; into any other row it sums every
// other row, skipping subtotal and grand-total rows.
void SetColSumFormula2(SpreadGrid* grid, int col, int row);
// Moves columns first..last so that they stand before what was column dest.
void SpreadMyMoveCols(SpreadGrid* grid, int first, int last, int dest);
// A cell's text or tag; -2 for col or row means the active one.
QString GetCellText(const SpreadGrid* grid, int col, int row);
QString GetCellTag(const SpreadGrid* grid, int col, int row);
