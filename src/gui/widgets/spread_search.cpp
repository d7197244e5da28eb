#include "gui/widgets/spread_search.h"

#include <algorithm>

namespace {

bool matches(const QString& cell, const QString& what, bool wholeCell) {
    return wholeCell ? cell.compare(what, Qt::CaseInsensitive) == 0 : cell.contains(what, Qt::CaseInsensitive);
}

}  // namespace

std::optional<QPoint> FindInSpreadGrid(const SpreadSearchGrid& grid, const QString& what,
                                       SpreadSearchDirection direction, bool wholeCell, int activeCol, int activeRow) {
    // An empty search text returns nothing before any cell is read.
    if (what.isEmpty()) return std::nullopt;
    activeCol = std::clamp(activeCol, 0, grid.cols);
    activeRow = std::clamp(activeRow, 0, grid.rows);
    // An empty colHidden callback means no column is hidden.
    auto visible = [&](int col) { return col >= 1 && !(grid.colHidden && grid.colHidden(col)); };
    auto hit = [&](int col, int row) { return visible(col) && matches(grid.text(col, row), what, wholeCell); };

    if (direction == SpreadSearchDirection::DownColumns) {
        auto column = [&](int col, int fromRow) -> std::optional<QPoint> {
            if (!visible(col)) return std::nullopt;
            for (int row = fromRow; row <= grid.rows; ++row)
                if (hit(col, row)) return QPoint(col, row);
            return std::nullopt;
        };
        // The search starts below the active row, so the active cell itself is reached only in the
        // wrapping pass.
        if (auto found = column(activeCol, activeRow + 1)) return found;
        for (int col = activeCol + 1; col <= grid.cols; ++col)
            if (auto found = column(col, 1)) return found;
        for (int col = 1; col <= activeCol; ++col)
            if (auto found = column(col, 1)) return found;
        return std::nullopt;
    }

    auto row = [&](int r, int fromCol) -> std::optional<QPoint> {
        // Row 0 (the headers) is skipped, so after an active row clamped to 0 the first pass finds
        // nothing. For a 3×3 grid with the active cell (2, 2), the order is (3, 2), row 3 from
        // column 1, then rows 1 and 2.
        if (r < 1) return std::nullopt;
        for (int col = fromCol; col <= grid.cols; ++col)
            if (hit(col, r)) return QPoint(col, r);
        return std::nullopt;
    };
    if (auto found = row(activeRow, activeCol + 1)) return found;
    for (int r = activeRow + 1; r <= grid.rows; ++r)
        if (auto found = row(r, 1)) return found;
    for (int r = 1; r <= activeRow; ++r)
        if (auto found = row(r, 1)) return found;
    return std::nullopt;
}
