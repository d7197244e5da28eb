#pragma once
#include "core/support/text_pool.h"

#include <QString>

#include <cstdint>
#include <vector>

// One grid column, row 0 (the header) included, stored as parallel arrays so a cell costs
// about nine bytes plus its text. Tags and cell formulas are rare: their arrays stay empty
// until a first one is set.
struct SpreadColumn {
    enum Flag : uint8_t { Bold = 1, Locked = 2 };

    std::vector<uint32_t> text;  // pool references
    std::vector<uint16_t> fore;  // palette ids, 0 = not set
    std::vector<uint16_t> back;
    std::vector<uint8_t> flags;
    std::vector<uint32_t> tag;      // pool references, empty until used
    std::vector<uint32_t> formula;  // pool references, empty until used
    TextPool pool;

    QString columnFormula;  // R1C1 formula of every data row without a cell formula
    QString id;             // the column's id text for stored layouts
    static constexpr int kDefaultWidthPx = 64;
    int widthPx = kDefaultWidthPx;
    bool hidden = false;

    explicit SpreadColumn(int rows = 0);  // rows 0..rows

    int rowCount() const { return int(text.size()) - 1; }
    void resize(int rows);
    void insertRows(int at, int n);
    void removeRows(int at, int n);
    void clearCell(int row);  // text, colours, flags, tag and cell formula
    void setString(std::vector<uint32_t>& refs, int row, QStringView value);
    QString string(const std::vector<uint32_t>& refs, int row) const;
    bool has(const std::vector<uint32_t>& refs, int row) const;  // a non-empty text
    bool equals(const std::vector<uint32_t>& refs, int row, QStringView value) const;
    // Puts rows first..first+order.size()-1 into the order given by `order` (old row numbers).
    void permuteRows(int first, const std::vector<int>& order);
    void compactIfWorthIt();
};
