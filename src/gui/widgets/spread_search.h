#pragma once
#include <QPoint>
#include <QString>

#include <functional>
#include <optional>

// The texts of a grid as the find command reads them.
struct SpreadSearchGrid {
    int rows = 0;
    int cols = 0;
    std::function<QString(int col, int row)> text;
    std::function<bool(int col)> colHidden;
};

enum class SpreadSearchDirection { AcrossRows = 0, DownColumns = 1 };

// The next cell (x = col, y = row) after the active one whose text contains `what`
// (equals it with wholeCell), ignoring case, wrapping round once to the active cell
// itself; hidden columns are passed over. Down columns: the rest of the active column,
// then each following column from the top, then columns 1 to the active one from the top.
// Across rows: the rest of the active row, then each following row from column 1, then
// rows 1 to the active one. An empty `what` finds nothing.
std::optional<QPoint> FindInSpreadGrid(const SpreadSearchGrid& grid, const QString& what,
                                       SpreadSearchDirection direction, bool wholeCell, int activeCol, int activeRow);
