/*
 * Holds a grid's cells column by column. cols_[0] is the row-header column, and each SpreadColumn
 * keeps per-row text, palette colour ids, flags, tags and formulas, while rowHidden_ and
 * rowHeight_ are indexed by row with index 0 for the header row. Setters change storage and only
 * record what changed: dirty_ for a rectangle of cell data, structureDirty_ for size or order.
 * publish() later turns that record into a model reset or into header and data change signals, and
 * rowCount and columnCount report only published counts, so views see new sizes only after
 * publish. Formula cells are evaluated lazily through EvaluateR1C1 and cached in formulaCache_,
 * which contentChanged clears whenever content or structure changes.
 */
#include "gui/widgets/spread_model.h"

#include <algorithm>

namespace {

constexpr int kMaxFormulaDepth = 256;  // deeper chains report an error instead of exhausting the stack

// The column goes in the high 32 bits and the row in the low 32, so every (col, row) pair has its
// own key: (2, 5) gives 0x0000000200000005.
quint64 cellKey(int col, int row) { return (quint64(uint32_t(col)) << 32) | uint32_t(row); }

// order lists old row indices in their new sequence, and order[i] lands at v[first + i]. The rows
// are copied out first so that no read sees a row that has already been overwritten.
template <typename T>
void permuteRows(std::vector<T>& v, int first, const std::vector<int>& order) {
    std::vector<T> moved;
    moved.reserve(order.size());
    for (int row : order) moved.push_back(v[size_t(row)]);
    std::copy(moved.begin(), moved.end(), v.begin() + first);
}

// Ranks make blanks sort before numbers and numbers before text in ascending order.
struct SortValue {
    int rank = 0;  // 0 blank, 1 number, 2 text
    double number = 0;
    QString text;
};

// Classifying by cell text makes "10" sort as the number 10, after 9, rather than as text before
// "9".
SortValue sortValue(const QString& text) {
    const FormulaValue v = FormulaValue::ofCellText(text);
    if (v.kind == FormulaValue::Empty) return {};
    if (v.kind == FormulaValue::Number) return {1, v.number, {}};
    return {2, 0, text};
}

// Returns a negative, zero or positive result. Numbers are compared by value, text by
// QString::compare with its default case-sensitive comparison, and two blanks compare equal.
int compareSortValues(const SortValue& a, const SortValue& b) {
    if (a.rank != b.rank) return a.rank < b.rank ? -1 : 1;
    if (a.rank == 1) return a.number < b.number ? -1 : (a.number > b.number ? 1 : 0);
    if (a.rank == 2) return a.text.compare(b.text);
    return 0;
}

}  // namespace

// A new model has zero rows and zero data columns. Only the header column and the header-row
// entries exist, and palette slot 0 is reserved so that an id of 0 means the default colour.
SpreadModel::SpreadModel(QObject* parent) : QAbstractTableModel(parent) {
    cols_.emplace_back(0);
    rowHidden_.assign(1, 0);
    rowHeight_.assign(1, 0);
    palette_.push_back(0);  // id 0 = no colour of its own
}

// ---- size ------------------------------------------------------------------------------

void SpreadModel::setMaxRows(int rows) {
    // Negative counts become 0. Each column and both row vectors keep one extra slot for the
    // header row.
    rows = std::max(rows, 0);
    if (rows == rows_) return;
    for (SpreadColumn& col : cols_) col.resize(rows);
    rowHidden_.resize(size_t(rows) + 1);
    rowHeight_.resize(size_t(rows) + 1);
    rows_ = rows;
    markStructure();
}

void SpreadModel::setMaxCols(int cols) {
    cols = std::max(cols, 0);
    if (cols == maxCols()) return;
    if (cols < maxCols()) {
        // Erasing from index cols + 1 keeps the header column plus the first cols data columns;
        // growth appends empty columns of the current row count.
        cols_.erase(cols_.begin() + cols + 1, cols_.end());
    } else {
        while (maxCols() < cols) cols_.emplace_back(rows_);
    }
    markStructure();
}

// ---- cells -----------------------------------------------------------------------------

SpreadModel::CellRange SpreadModel::cover(int col, int row) const {
    // A -1 expands to all data columns or rows, starting at 1, so headers are never included by
    // -1. An explicit 0 does select a header cell. Any corner outside the grid gives the empty
    // range {1,1,0,0}; for example, cover(-1, 3) with 5 columns spans columns 1-5 of row 3.
    const CellRange range{col == -1 ? 1 : col, row == -1 ? 1 : row, col == -1 ? maxCols() : col,
                          row == -1 ? rows_ : row};
    if (!inside(range.col1, range.row1) || !inside(range.col2, range.row2)) return {1, 1, 0, 0};
    return range;
}

template <typename Fn>
void SpreadModel::forCells(int col, int row, Fn fn) {
    // An empty range neither calls fn nor marks anything dirty.
    const CellRange range = cover(col, row);
    if (range.empty()) return;
    for (int c = range.col1; c <= range.col2; ++c)
        for (int r = range.row1; r <= range.row2; ++r) fn(cols_[size_t(c)], r);
    markData(range.col1, range.row1, range.col2, range.row2);
}

// Header cells never compute. A column formula makes every data row of its column computed,
// whether or not the row has a formula of its own.
bool SpreadModel::isFormulaCell(int col, int row) const {
    if (row < 1 || col < 1 || !inside(col, row)) return false;
    const SpreadColumn& c = cols_[size_t(col)];
    return !c.columnFormula.isEmpty() || c.has(c.formula, row);
}

QString SpreadModel::text(int col, int row) const {
    if (!inside(col, row)) return QString();
    if (isFormulaCell(col, row)) return FormulaDisplayText(evaluate(col, row));
    const SpreadColumn& c = cols_[size_t(col)];
    return c.string(c.text, row);
}

void SpreadModel::setText(int col, int row, const QString& text) {
    // The cache is cleared because a formula may read the text just written.
    forCells(col, row, [&](SpreadColumn& c, int r) { c.setString(c.text, r, text); });
    contentChanged();
}

// An invalid colour maps to 0, the default. Ids are keyed on rgb(), so colours differing only in
// alpha share one id. Once the palette is full, new colours also map to 0.
uint16_t SpreadModel::colorId(const QColor& color) {
    if (!color.isValid()) return 0;
    const QRgb rgb = color.rgb();
    const auto found = paletteIds_.constFind(rgb);
    if (found != paletteIds_.constEnd()) return *found;
    if (palette_.size() > UINT16_MAX) return 0;  // more distinct colours than any grid shows
    palette_.push_back(rgb);
    const uint16_t id = uint16_t(palette_.size() - 1);
    paletteIds_.insert(rgb, id);
    return id;
}

QColor SpreadModel::foreColor(int col, int row) const {
    if (!inside(col, row)) return Qt::black;
    // The cell's own colour wins, then the odd/even band for data cells (row % 2 nonzero is an odd
    // row), then black.
    if (const uint16_t id = cols_[size_t(col)].fore[size_t(row)]) return paletteColor(id);
    if (oddEven_ && row >= 1 && col >= 1) {
        const uint16_t id = row % 2 ? oddFore_ : evenFore_;
        if (id) return paletteColor(id);
    }
    return Qt::black;
}

QColor SpreadModel::backColor(int col, int row) const {
    if (!inside(col, row)) return Qt::white;
    if (const uint16_t id = cols_[size_t(col)].back[size_t(row)]) return paletteColor(id);
    if (oddEven_ && row >= 1 && col >= 1) {
        const uint16_t id = row % 2 ? oddBack_ : evenBack_;
        if (id) return paletteColor(id);
    }
    return Qt::white;
}

// Colour setters skip contentChanged because colours never change a formula result.
void SpreadModel::setForeColor(int col, int row, const QColor& color) {
    const uint16_t id = colorId(color);
    forCells(col, row, [&](SpreadColumn& c, int r) { c.fore[size_t(r)] = id; });
}

void SpreadModel::setBackColor(int col, int row, const QColor& color) {
    const uint16_t id = colorId(color);
    forCells(col, row, [&](SpreadColumn& c, int r) { c.back[size_t(r)] = id; });
}

void SpreadModel::setOddEvenColors(bool on, const QColor& oddBack, const QColor& oddFore, const QColor& evenBack,
                                   const QColor& evenFore) {
    oddEven_ = on;
    oddBack_ = colorId(oddBack);
    oddFore_ = colorId(oddFore);
    evenBack_ = colorId(evenBack);
    evenFore_ = colorId(evenFore);
    // Every data cell is marked, since any of them may show a band colour; header cells never take
    // band colours.
    markData(1, 1, maxCols(), rows_);
}

bool SpreadModel::isBold(int col, int row) const {
    return inside(col, row) && (cols_[size_t(col)].flags[size_t(row)] & SpreadColumn::Bold);
}

// Only the Bold bit changes; the Locked bit in the same byte is kept.
void SpreadModel::setBold(int col, int row, bool bold) {
    forCells(col, row, [&](SpreadColumn& c, int r) {
        uint8_t& f = c.flags[size_t(r)];
        f = bold ? (f | SpreadColumn::Bold) : (f & ~SpreadColumn::Bold);
    });
}

bool SpreadModel::isLocked(int col, int row) const {
    // With allLocked_ set, every position reports locked, even one outside the grid.
    return allLocked_ || (inside(col, row) && (cols_[size_t(col)].flags[size_t(row)] & SpreadColumn::Locked));
}

void SpreadModel::setLocked(int col, int row, bool locked) {
    forCells(col, row, [&](SpreadColumn& c, int r) {
        uint8_t& f = c.flags[size_t(r)];
        f = locked ? (f | SpreadColumn::Locked) : (f & ~SpreadColumn::Locked);
    });
}

// Marks nothing dirty; flags() reads the setting each time a view asks.
void SpreadModel::setAllLocked(bool locked) { allLocked_ = locked; }

QString SpreadModel::tag(int col, int row) const {
    if (!inside(col, row)) return QString();
    const SpreadColumn& c = cols_[size_t(col)];
    return c.string(c.tag, row);
}

void SpreadModel::setTag(int col, int row, const QString& tag) {
    const CellRange range = cover(col, row);
    if (range.empty()) return;
    // A tag is never shown, so setting one is no change a view needs to hear about.
    for (int c = range.col1; c <= range.col2; ++c)
        for (int r = range.row1; r <= range.row2; ++r) cols_[size_t(c)].setString(cols_[size_t(c)].tag, r, tag);
}

// ---- formulas --------------------------------------------------------------------------

QString SpreadModel::columnFormula(int col) const {
    return col >= 1 && col <= maxCols() ? cols_[size_t(col)].columnFormula : QString();
}

void SpreadModel::setColumnFormula(int col, const QString& formula) {
    if (col < 1 || col > maxCols()) return;
    cols_[size_t(col)].columnFormula = formula.trimmed();
    // formulasPresent_ is set even when the trimmed formula is empty.
    formulasPresent_ = true;
    markData(col, 1, col, rows_);
    contentChanged();
}

QString SpreadModel::cellFormula(int col, int row) const {
    if (!inside(col, row)) return QString();
    const SpreadColumn& c = cols_[size_t(col)];
    return c.string(c.formula, row);
}

void SpreadModel::setCellFormula(int col, int row, const QString& formula) {
    // An explicit header row or column is refused, while -1 still means all data rows or columns.
    if (row == 0 || col == 0) return;  // headers never compute
    forCells(col, row, [&](SpreadColumn& c, int r) { c.setString(c.formula, r, formula.trimmed()); });
    formulasPresent_ = true;
    contentChanged();
}

// A cell's own formula overrides its column's formula.
QString SpreadModel::formulaOf(int col, int row) const {
    const SpreadColumn& c = cols_[size_t(col)];
    return c.has(c.formula, row) ? c.string(c.formula, row) : c.columnFormula;
}

// The arguments are (row, col), the order the EvaluateR1C1 callback passes, unlike the rest of
// this model. A reference outside the grid gives a Reference error.
FormulaValue SpreadModel::cellValue(int row, int col) const {
    if (!inside(col, row)) return FormulaValue::ofError(FormulaError::Reference);
    if (isFormulaCell(col, row)) return evaluate(col, row);
    const SpreadColumn& c = cols_[size_t(col)];
    return FormulaValue::ofCellText(c.string(c.text, row));
}

// A cached result is returned at once. evaluating_ holds the keys of cells currently being
// evaluated, so a cell that reaches itself again yields a Circular error, as does a chain of 256
// nested evaluations. Each key is removed again before the result is cached.
FormulaValue SpreadModel::evaluate(int col, int row) const {
    const quint64 key = cellKey(col, row);
    const auto cached = formulaCache_.constFind(key);
    if (cached != formulaCache_.constEnd()) return *cached;
    if (evaluating_.contains(key) || evaluating_.size() >= kMaxFormulaDepth)
        return FormulaValue::ofError(FormulaError::Circular);
    evaluating_.insert(key);
    const FormulaValue value =
        EvaluateR1C1(formulaOf(col, row), row, col, [this](int r, int c) { return cellValue(r, c); });
    evaluating_.remove(key);
    formulaCache_.insert(key, value);
    return value;
}

void SpreadModel::contentChanged() {
    // With no formulas nothing computed can be stale, so the cache is kept.
    if (formulasPresent_) formulaCache_.clear();
}

// ---- rows and columns ------------------------------------------------------------------

bool SpreadModel::isRowHidden(int row) const { return row >= 0 && row <= rows_ && rowHidden_[size_t(row)]; }

// Row visibility and height changes mark nothing dirty, because publish() carries only cell data
// and structure.
void SpreadModel::setRowHidden(int row, bool hidden) {
    const CellRange range = cover(0, row);
    for (int r = range.row1; r <= range.row2; ++r) rowHidden_[size_t(r)] = hidden;
}

int SpreadModel::rowHeightPx(int row) const { return row >= 0 && row <= rows_ ? rowHeight_[size_t(row)] : 0; }

void SpreadModel::setRowHeightPx(int row, int px) {
    const CellRange range = cover(0, row);
    // Heights are clamped to 0-4000 so they fit the 16-bit storage.
    for (int r = range.row1; r <= range.row2; ++r) rowHeight_[size_t(r)] = uint16_t(std::clamp(px, 0, 4000));
}

bool SpreadModel::isColHidden(int col) const { return col >= 0 && col <= maxCols() && cols_[size_t(col)].hidden; }

void SpreadModel::setColHidden(int col, bool hidden) {
    const CellRange range = cover(col, 0);
    for (int c = range.col1; c <= range.col2; ++c) cols_[size_t(c)].hidden = hidden;
}

int SpreadModel::colWidthPx(int col) const { return col >= 0 && col <= maxCols() ? cols_[size_t(col)].widthPx : 0; }

void SpreadModel::setColWidthPx(int col, int px) {
    const CellRange range = cover(col, 0);
    for (int c = range.col1; c <= range.col2; ++c) cols_[size_t(c)].widthPx = std::max(px, 0);
}

QString SpreadModel::colId(int col) const { return col >= 0 && col <= maxCols() ? cols_[size_t(col)].id : QString(); }

void SpreadModel::setColId(int col, const QString& id) {
    if (col >= 0 && col <= maxCols()) cols_[size_t(col)].id = id;
}

void SpreadModel::insertRowsAt(int at, int count) {
    // at may be rows_ + 1 to append. Every column, the header column included, gains empty rows,
    // and so do the row vectors, which keeps all row indices aligned.
    if (count < 1 || at < 1 || at > rows_ + 1) return;
    for (SpreadColumn& col : cols_) col.insertRows(at, count);
    rowHidden_.insert(rowHidden_.begin() + at, size_t(count), uint8_t(0));
    rowHeight_.insert(rowHeight_.begin() + at, size_t(count), uint16_t(0));
    rows_ += count;
    markStructure();
}

void SpreadModel::deleteRowsAt(int at, int count) {
    if (at < 1 || at > rows_) return;
    // The count is clipped to the rows from at to the end: deleting 10 rows at row 8 of 10 removes
    // 3.
    count = std::min(count, rows_ - at + 1);
    if (count < 1) return;
    for (SpreadColumn& col : cols_) col.removeRows(at, count);
    rowHidden_.erase(rowHidden_.begin() + at, rowHidden_.begin() + at + count);
    rowHeight_.erase(rowHeight_.begin() + at, rowHeight_.begin() + at + count);
    rows_ -= count;
    markStructure();
}

void SpreadModel::insertColsAt(int at, int count) {
    if (count < 1 || at < 1 || at > maxCols() + 1) return;
    // New columns get the current row count; at = maxCols() + 1 appends.
    cols_.insert(cols_.begin() + at, size_t(count), SpreadColumn(rows_));
    markStructure();
}

void SpreadModel::deleteColsAt(int at, int count) {
    if (at < 1 || at > maxCols()) return;
    count = std::min(count, maxCols() - at + 1);
    if (count < 1) return;
    cols_.erase(cols_.begin() + at, cols_.begin() + at + count);
    markStructure();
}

void SpreadModel::moveColRange(int first, int last, int dest) {
    const int count = last - first + 1;
    // Nothing happens for ranges that reach past the last column, for a destination block that
    // would run past it, or for dest equal to first.
    if (first < 1 || count < 1 || last > maxCols() || dest < 1 || dest + count - 1 > maxCols() || dest == first) return;
    std::vector<SpreadColumn> block;
    block.reserve(size_t(count));
    for (int c = first; c <= last; ++c) {
        block.push_back(std::move(cols_[size_t(c)]));
        cols_[size_t(c)] = SpreadColumn(rows_);
    }
    for (int i = 0; i < count; ++i) cols_[size_t(dest + i)] = std::move(block[size_t(i)]);
    markStructure();
}

void SpreadModel::sortRows(int firstRow, int lastRow, const QList<SpreadSortKey>& keys) {
    // The row range is clipped to the data rows, and keys outside the grid are dropped; column 0
    // is still allowed as a key. Fewer than two rows or no usable key leaves the order alone.
    firstRow = std::max(firstRow, 1);
    lastRow = std::min(lastRow, rows_);
    QList<SpreadSortKey> usable;
    for (const SpreadSortKey& key : keys)
        if (key.col >= 0 && key.col <= maxCols()) usable << key;
    if (lastRow <= firstRow || usable.isEmpty()) return;

    const size_t n = size_t(lastRow - firstRow + 1), k = size_t(usable.size());
    // Values are computed once per row and key, so the comparator never re-evaluates formulas. The
    // layout is row-major: with 2 keys, row firstRow + 1, key 1 is at index 3.
    std::vector<SortValue> values(n * k);
    for (size_t i = 0; i < n; ++i)
        for (size_t j = 0; j < k; ++j) values[i * k + j] = sortValue(text(usable[qsizetype(j)].col, firstRow + int(i)));

    std::vector<int> order(n);
    for (size_t i = 0; i < n; ++i) order[i] = firstRow + int(i);
    // The first key that differs decides, and a descending key flips it. The stable sort keeps
    // rows that tie on every key in their current order.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        for (size_t j = 0; j < k; ++j) {
            const int cmp =
                compareSortValues(values[size_t(a - firstRow) * k + j], values[size_t(b - firstRow) * k + j]);
            if (cmp != 0) return usable[qsizetype(j)].ascending ? cmp < 0 : cmp > 0;
        }
        return false;
    });

    // Every column, the header column included, is permuted along with the hidden and height
    // vectors, so each row's content, visibility and height move together; the structure mark
    // forces a full reset.
    for (SpreadColumn& col : cols_) col.permuteRows(firstRow, order);
    permuteRows(rowHidden_, firstRow, order);
    permuteRows(rowHeight_, firstRow, order);
    markStructure();
}

void SpreadModel::clearRange(int col1, int row1, int col2, int row2) {
    // A -1 in col1 or row1 selects all data columns or rows and ignores the matching upper bound.
    // Lower bounds of 0 reach the header cells.
    if (col1 == -1) col1 = 1, col2 = maxCols();
    if (row1 == -1) row1 = 1, row2 = rows_;
    col1 = std::max(col1, 0);
    row1 = std::max(row1, 0);
    col2 = std::min(col2, maxCols());
    row2 = std::min(row2, rows_);
    if (col1 > col2 || row1 > row2) return;
    for (int c = col1; c <= col2; ++c)
        for (int r = row1; r <= row2; ++r) cols_[size_t(c)].clearCell(r);
    markData(col1, row1, col2, row2);
    contentChanged();
}

int SpreadModel::findRow(int col, const QString& text, int fromRow) const {
    if (col < 0 || col > maxCols()) return -1;
    const SpreadColumn& c = cols_[size_t(col)];
    // Computed columns compare displayed values. Other columns compare the stored text directly,
    // starting at row 1 at the earliest, and -1 means no match.
    const bool computed = !c.columnFormula.isEmpty() || !c.formula.empty();
    for (int row = std::max(fromRow, 1); row <= rows_; ++row) {
        if (computed ? this->text(col, row) == text : c.equals(c.text, row, text)) return row;
    }
    return -1;
}

size_t SpreadModel::storageBytes() const {
    // An estimate built from vector capacities times fixed per-entry sizes, plus each column's
    // pool.
    size_t bytes = rowHidden_.capacity() + rowHeight_.capacity() * 2 + palette_.capacity() * sizeof(QRgb);
    for (const SpreadColumn& c : cols_) {
        bytes += c.text.capacity() * 4 + c.fore.capacity() * 2 + c.back.capacity() * 2 + c.flags.capacity() +
                 c.tag.capacity() * 4 + c.formula.capacity() * 4 + c.pool.bytes();
    }
    return bytes;
}

// ---- publishing ------------------------------------------------------------------------

void SpreadModel::markData(int col1, int row1, int col2, int row2) {
    // dirty_ grows to the bounding rectangle of all marks: marks at (2,3) and (5,1) give
    // (2,1)-(5,3), so cells in between are signalled too.
    if (dirty_.empty()) {
        dirty_ = {col1, row1, col2, row2};
        return;
    }
    dirty_ = {std::min(dirty_.col1, col1), std::min(dirty_.row1, row1), std::max(dirty_.col2, col2),
              std::max(dirty_.row2, row2)};
}

void SpreadModel::markStructure() {
    structureDirty_ = true;
    contentChanged();
}

SpreadModel::Published SpreadModel::publish() {
    // Any structure change or count difference leads to a reset. Pending data marks are then
    // dropped, because a reset makes views reread everything.
    if (structureDirty_ || publishedRows_ != rows_ || publishedCols_ != maxCols()) {
        beginResetModel();
        publishedRows_ = rows_;
        publishedCols_ = maxCols();
        structureDirty_ = false;
        dirty_ = {1, 1, 0, 0};
        endResetModel();
        return Published::Reset;
    }
    if (dirty_.empty()) return Published::Nothing;
    // A formula may read any cell, so with formulas around every shown value may have moved.
    const CellRange d =
        formulasPresent_ ? CellRange{std::min(dirty_.col1, 1), std::min(dirty_.row1, 1), maxCols(), rows_} : dirty_;
    dirty_ = {1, 1, 0, 0};
    // Header parts go out as header signals and data cells as dataChanged, shifted to 0-based
    // sections. Without formulas, a dirty range (0,2)-(3,4) emits vertical sections 1-3 and
    // dataChanged from index(1,0) to index(3,2).
    if (d.row1 == 0) emit headerDataChanged(Qt::Horizontal, std::max(d.col1, 1) - 1, std::max(d.col2, 1) - 1);
    if (d.col1 == 0) emit headerDataChanged(Qt::Vertical, std::max(d.row1, 1) - 1, std::max(d.row2, 1) - 1);
    const int r1 = std::max(d.row1, 1), c1 = std::max(d.col1, 1);
    if (r1 <= d.row2 && c1 <= d.col2) emit dataChanged(index(r1 - 1, c1 - 1), index(d.row2 - 1, d.col2 - 1));
    return Published::Data;
}

// ---- the model interface ---------------------------------------------------------------

int SpreadModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : publishedRows_; }

int SpreadModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : publishedCols_; }

QVariant SpreadModel::data(const QModelIndex& index, int role) const {
    // View indices are 0-based, while model rows and columns start at 1 because index 0 is the
    // header; hence the +1.
    const int col = index.column() + 1, row = index.row() + 1;
    if (!index.isValid() || !inside(col, row)) return QVariant();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: return text(col, row);
    case Qt::ForegroundRole: return foreColor(col, row);
    case Qt::BackgroundRole: return backColor(col, row);
    case Qt::FontRole: {
        if (!isBold(col, row)) return QVariant();
        QFont bold = cellFont_;
        bold.setBold(true);
        return bold;
    }
    case Qt::TextAlignmentRole: {
        const bool number = FormulaValue::ofCellText(text(col, row)).kind == FormulaValue::Number;
        // Text that parses as a number is right-aligned and everything else left-aligned.
        return int((number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
    default: return QVariant();
    }
}

QVariant SpreadModel::headerData(int section, Qt::Orientation orientation, int role) const {
    const bool horizontal = orientation == Qt::Horizontal;
    // Horizontal section n reads row 0 of column n + 1, and vertical section n reads column 0 of
    // row n + 1.
    const int col = horizontal ? section + 1 : 0, row = horizontal ? 0 : section + 1;
    if (!inside(col, row)) return QVariant();
    if (role == Qt::DisplayRole) {
        const QString shown = text(col, row);
        // An empty row-header text shows the row number instead; an empty column header stays
        // empty.
        return shown.isEmpty() && !horizontal ? QString::number(row) : shown;
    }
    if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
    if (role == Qt::FontRole && isBold(col, row)) {
        QFont bold = cellFont_;
        bold.setBold(true);
        return bold;
    }
    return QVariant();
}

Qt::ItemFlags SpreadModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    const int col = index.column() + 1, row = index.row() + 1;
    // Locked cells and computed cells are never editable.
    if (!isLocked(col, row) && !isFormulaCell(col, row)) f |= Qt::ItemIsEditable;
    return f;
}

bool SpreadModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable)) return false;
    setText(index.column() + 1, index.row() + 1, value.toString());
    // The edit is published at once so the view shows it. A pending structure change is left for
    // the next publish instead of resetting the model from inside an edit.
    if (!structureDirty_) publish();
    return true;
}
