/*
 * Stores one grid column as parallel per-row arrays, row 0 being the header, with all text kept in
 * the column's TextPool and referenced by number. Reference 0 means no text. The tag and formula
 * arrays stay empty until setString first stores a non-empty value in them, and the helpers here
 * leave empty arrays empty. Any method that drops or replaces references releases them in the pool
 * first. Methods that release may then compact the pool, which is given all three reference
 * arrays.
 */
#include "gui/widgets/spread_column.h"

namespace {

template <typename T>
void resizeUsed(std::vector<T>& v, size_t n) {
    // An array still unused stays empty, so a resize does not allocate tags or formulas nobody has
    // set.
    if (!v.empty()) v.resize(n);
}

template <typename T>
void insertUsed(std::vector<T>& v, int at, int n) {
    // New rows get value-initialised entries, which is 0: no text and no colour.
    if (!v.empty()) v.insert(v.begin() + at, size_t(n), T{});
}

template <typename T>
void eraseUsed(std::vector<T>& v, int at, int n) {
    if (!v.empty()) v.erase(v.begin() + at, v.begin() + at + n);
}

template <typename T>
void permute(std::vector<T>& v, int first, const std::vector<int>& order) {
    if (v.empty()) return;
    // The values are gathered into a copy first, because writing them straight back would
    // overwrite rows that later entries of `order` still read.
    std::vector<T> moved;
    moved.reserve(order.size());
    for (int row : order) moved.push_back(v[size_t(row)]);
    std::copy(moved.begin(), moved.end(), v.begin() + first);
}

}  // namespace

SpreadColumn::SpreadColumn(int rows) { resize(rows); }

void SpreadColumn::resize(int rows) {
    // One more than `rows`, for the header row: SpreadColumn(5) holds rows 0..5.
    const size_t n = size_t(rows) + 1;
    // Runs only when shrinking. References of the dropped rows are released before the arrays are
    // cut, or the pool would keep their text.
    for (size_t row = n; row < text.size(); ++row) {
        pool.release(text[row]);
        if (!tag.empty()) pool.release(tag[row]);
        if (!formula.empty()) pool.release(formula[row]);
    }
    text.resize(n);
    fore.resize(n);
    back.resize(n);
    flags.resize(n);
    resizeUsed(tag, n);
    resizeUsed(formula, n);
    compactIfWorthIt();
}

void SpreadColumn::insertRows(int at, int n) {
    // Inserted rows start with reference 0 and no colours or flags. Nothing is released here, so
    // there is no compaction.
    text.insert(text.begin() + at, size_t(n), 0u);
    fore.insert(fore.begin() + at, size_t(n), uint16_t(0));
    back.insert(back.begin() + at, size_t(n), uint16_t(0));
    flags.insert(flags.begin() + at, size_t(n), uint8_t(0));
    insertUsed(tag, at, n);
    insertUsed(formula, at, n);
}

void SpreadColumn::removeRows(int at, int n) {
    // Clearing each cell first releases its pool references, which the erase below would otherwise
    // discard without releasing.
    for (int row = at; row < at + n; ++row) clearCell(row);
    text.erase(text.begin() + at, text.begin() + at + n);
    fore.erase(fore.begin() + at, fore.begin() + at + n);
    back.erase(back.begin() + at, back.begin() + at + n);
    flags.erase(flags.begin() + at, flags.begin() + at + n);
    eraseUsed(tag, at, n);
    eraseUsed(formula, at, n);
    compactIfWorthIt();
}

void SpreadColumn::clearCell(int row) {
    setString(text, row, {});
    fore[size_t(row)] = back[size_t(row)] = 0;
    flags[size_t(row)] = 0;
    if (!tag.empty()) setString(tag, row, {});
    if (!formula.empty()) setString(formula, row, {});
}

void SpreadColumn::setString(std::vector<uint32_t>& refs, int row, QStringView value) {
    // An unused array is created only for a non-empty value, sized to the current row count.
    // Clearing a cell in a column without tags allocates nothing.
    if (refs.empty()) {
        if (value.isEmpty()) return;
        refs.assign(text.size(), 0u);
    }
    uint32_t& ref = refs[size_t(row)];
    // Storing the same text again leaves the pool and the reference as they are.
    if (pool.equals(ref, value)) return;
    // The old text is released before the new one is added, so the cell never holds two
    // references.
    pool.release(ref);
    ref = pool.add(value);
    compactIfWorthIt();
}

QString SpreadColumn::string(const std::vector<uint32_t>& refs, int row) const {
    // An unused array reads as empty text for every row.
    return refs.empty() ? QString() : pool.text(refs[size_t(row)]);
}

bool SpreadColumn::has(const std::vector<uint32_t>& refs, int row) const {
    return !refs.empty() && refs[size_t(row)] != 0;
}

bool SpreadColumn::equals(const std::vector<uint32_t>& refs, int row, QStringView value) const {
    // With no array, a row holds empty text, so only an empty value matches.
    return refs.empty() ? value.isEmpty() : pool.equals(refs[size_t(row)], value);
}

void SpreadColumn::permuteRows(int first, const std::vector<int>& order) {
    // Reference arrays are reordered as plain numbers. Every reference stays in use, so nothing is
    // released.
    permute(text, first, order);
    permute(fore, first, order);
    permute(back, first, order);
    permute(flags, first, order);
    permute(tag, first, order);
    permute(formula, first, order);
}

void SpreadColumn::compactIfWorthIt() {
    // Cheap to call often: the pool decides whether compaction is due.
    if (pool.wantsCompaction()) pool.compact({&text, &tag, &formula});
}
