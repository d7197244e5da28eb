#pragma once
#include "core/support/r1c1_formula.h"
#include "gui/widgets/spread_column.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QFont>
#include <QHash>
#include <QList>
#include <QSet>

struct SpreadSortKey {
    int col = 1;
    bool ascending = true;
};

// The cells of one grid. Columns and rows count from 1; row 0 holds the column headers
// and column 0 the row headers. In a setter, col -1 means columns 1 to the last and
// row -1 rows 1 to the last; cells outside the grid are ignored.
//
// Changes are silent. publish() tells the attached views once: one dataChanged when only
// cell contents changed, one reset when rows or columns were added, removed or reordered.
// Until then views keep seeing the row and column counts they were last told, so a fill
// of any size costs no signal and no repaint per cell.
class SpreadModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum class Published { Nothing, Data, Reset };

    explicit SpreadModel(QObject* parent = nullptr);

    int maxRows() const { return rows_; }
    int maxCols() const { return int(cols_.size()) - 1; }
    void setMaxRows(int rows);
    void setMaxCols(int cols);

    // The shown text: for a formula cell its result.
    QString text(int col, int row) const;
    void setText(int col, int row, const QString& text);
    bool isFormulaCell(int col, int row) const;

    // Effective colours: a cell without its own colours shows black on the row's
    // odd/even colour (white when odd/even colouring is off).
    QColor foreColor(int col, int row) const;
    QColor backColor(int col, int row) const;
    void setForeColor(int col, int row, const QColor& color);  // invalid colour = back to default
    void setBackColor(int col, int row, const QColor& color);
    void setOddEvenColors(bool on, const QColor& oddBack, const QColor& oddFore, const QColor& evenBack,
                          const QColor& evenFore);

    bool isBold(int col, int row) const;
    void setBold(int col, int row, bool bold);
    bool isLocked(int col, int row) const;
    void setLocked(int col, int row, bool locked);
    void setAllLocked(bool locked);

    QString tag(int col, int row) const;
    void setTag(int col, int row, const QString& tag);

    QString columnFormula(int col) const;
    void setColumnFormula(int col, const QString& formula);  // empty = none
    QString cellFormula(int col, int row) const;
    void setCellFormula(int col, int row, const QString& formula);

    bool isRowHidden(int row) const;
    void setRowHidden(int row, bool hidden);
    int rowHeightPx(int row) const;        // 0 = the grid's default height
    void setRowHeightPx(int row, int px);  // 0 = back to the default
    bool isColHidden(int col) const;
    void setColHidden(int col, bool hidden);
    int colWidthPx(int col) const;
    void setColWidthPx(int col, int px);
    QString colId(int col) const;
    void setColId(int col, const QString& id);

    void insertRowsAt(int at, int count);
    void deleteRowsAt(int at, int count);
    void insertColsAt(int at, int count);
    void deleteColsAt(int at, int count);
    // Columns first..last replace the columns from dest on; the source columns are left
    // empty. Widths, ids and formulas travel with their columns.
    void moveColRange(int first, int last, int dest);
    // Stable sort of rows first..last by the shown texts of the key columns: numbers
    // compare as numbers and come before texts; blanks come first.
    void sortRows(int firstRow, int lastRow, const QList<SpreadSortKey>& keys);
    void clearRange(int col1, int row1, int col2, int row2);
    // First row from `fromRow` on whose text in `col` equals `text`; -1 when none.
    int findRow(int col, const QString& text, int fromRow = 1) const;

    void setCellFont(const QFont& font) { cellFont_ = font; }
    size_t storageBytes() const;

    Published publish();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

private:
    struct CellRange {
        int col1, row1, col2, row2;
        bool empty() const { return col1 > col2 || row1 > row2; }
    };
    // The cells an operation with -1 wildcards covers; empty when it reaches outside.
    CellRange cover(int col, int row) const;
    bool inside(int col, int row) const { return col >= 0 && col <= maxCols() && row >= 0 && row <= rows_; }
    template <typename Fn>
    void forCells(int col, int row, Fn fn);

    uint16_t colorId(const QColor& color);
    QColor paletteColor(uint16_t id) const { return QColor::fromRgb(palette_[id]); }

    FormulaValue cellValue(int row, int col) const;
    FormulaValue evaluate(int col, int row) const;
    QString formulaOf(int col, int row) const;

    void markData(int col1, int row1, int col2, int row2);
    void markStructure();
    void contentChanged();

    std::vector<SpreadColumn> cols_;
    int rows_ = 0;
    std::vector<uint8_t> rowHidden_;
    std::vector<uint16_t> rowHeight_;

    std::vector<QRgb> palette_;
    QHash<QRgb, uint16_t> paletteIds_;

    bool oddEven_ = false;
    uint16_t oddBack_ = 0, oddFore_ = 0, evenBack_ = 0, evenFore_ = 0;
    bool allLocked_ = false;
    QFont cellFont_;

    bool formulasPresent_ = false;
    mutable QHash<quint64, FormulaValue> formulaCache_;
    mutable QSet<quint64> evaluating_;

    int publishedRows_ = 0;
    int publishedCols_ = 0;
    bool structureDirty_ = false;
    CellRange dirty_{1, 1, 0, 0};
};
