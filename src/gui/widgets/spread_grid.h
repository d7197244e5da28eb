#pragma once
#include "gui/widgets/spread_model.h"

#include <QTableView>

#include <functional>

class QAbstractButton;

// The program's one grid control: a table view over SpreadModel. Columns and rows count
// from 1 and every cell operation takes (col, row) in that order; row 0 is the header row
// and column 0 the row-number column; col or row -1 in a setter means all of them.
//
// Redraw off (SetRedraw(false)) stops painting and every model signal until redraw is
// switched on again, which publishes once: fills of any size are written silently.
//
// Units: column widths in characters of 8 pixels (the unit of stored layouts), row
// heights in pixels, font sizes in points.
class SpreadGrid : public QTableView {
    Q_OBJECT
public:
    static constexpr double kPixelsPerWidthUnit = 8.0;

    explicit SpreadGrid(QWidget* parent = nullptr);
    SpreadModel* spreadModel() const { return model_; }

    int MaxRows() const { return model_->maxRows(); }
    int MaxCols() const { return model_->maxCols(); }
    void SetMaxRows(int rows);
    void SetMaxCols(int cols);

    QString Text(int col, int row) const { return model_->text(col, row); }
    void SetText(int col, int row, const QString& text);
    QColor ForeColor(int col, int row) const { return model_->foreColor(col, row); }
    QColor BackColor(int col, int row) const { return model_->backColor(col, row); }
    void SetForeColor(int col, int row, const QColor& color);
    void SetBackColor(int col, int row, const QColor& color);
    void SetOddEvenColors(bool on, const QColor& oddBack, const QColor& oddFore, const QColor& evenBack,
                          const QColor& evenFore);
    bool Bold(int col, int row) const { return model_->isBold(col, row); }
    void SetBold(int col, int row, bool bold);
    bool Locked(int col, int row) const { return model_->isLocked(col, row); }
    void SetLocked(int col, int row, bool locked);
    void SetAllLocked(bool locked);
    QString CellTag(int col, int row) const { return model_->tag(col, row); }
    void SetCellTag(int col, int row, const QString& tag) { model_->setTag(col, row, tag); }
    QString RowTag(int row) const { return model_->tag(0, row); }  // tag of the row-header cell
    void SetRowTag(int row, const QString& tag) { model_->setTag(0, row, tag); }

    QString ColFormula(int col) const { return model_->columnFormula(col); }
    void SetColFormula(int col, const QString& r1c1);  // every data row, rows added later included
    QString CellFormula(int col, int row) const { return model_->cellFormula(col, row); }
    void SetCellFormula(int col, int row, const QString& r1c1);

    bool RowHidden(int row) const { return model_->isRowHidden(row); }
    void SetRowHidden(int row, bool hidden);
    bool ColHidden(int col) const { return model_->isColHidden(col); }
    void SetColHidden(int col, bool hidden);
    double ColWidth(int col) const;
    void SetColWidth(int col, double units);
    int RowHeight(int row) const;        // row 0 = the header row
    void SetRowHeight(int row, int px);  // -1 = all data rows
    double FontSize() const;
    void SetFontSize(double points);  // data cells
    void SetHeaderFontSize(double points);
    bool RowHeadersShown() const;
    void SetRowHeadersShown(bool shown);
    QString ColId(int col) const { return model_->colId(col); }
    void SetColId(int col, const QString& id) { model_->setColId(col, id); }

    void InsertRows(int at, int count);
    void DeleteRows(int at, int count);
    void InsertCols(int at, int count);
    void DeleteCols(int at, int count);
    void MoveColRange(int first, int last, int dest);
    void SortRows(int firstRow, int lastRow, const QList<SpreadSortKey>& keys);
    void ClearRange(int col1, int row1, int col2, int row2);  // texts and formatting
    int FindRow(int col, const QString& text, int fromRow = 1) const { return model_->findRow(col, text, fromRow); }

    int ActiveCol() const;
    int ActiveRow() const;
    void SetActiveCell(int col, int row);
    void ShowRowAtTop(int row);

    bool Redraw() const { return redraw_; }
    void SetRedraw(bool on);

    // Design settings.
    void SetUserSortable(bool sortable) { userSortable_ = sortable; }
    void SetTextTips(bool on) { textTips_ = on; }
    QString GridTag() const { return gridTag_; }
    void SetGridTag(const QString& tag) { gridTag_ = tag; }
    int ControlIndex() const { return controlIndex_; }  // index within a control array, -1 none
    void SetControlIndex(int index) { controlIndex_ = index; }
    void RememberDesignDefaults();
    void ApplyDesignDefaults();  // font size and row height as designed

    // Writes the shown rows and columns, header row first, as an .xlsx workbook; the
    // numbers of a data column take the Excel number format `numberFormat` gives it.
    bool ExportToXlsx(const QString& path, const QString& sheetName, QString* error = nullptr, int* cutCells = nullptr,
                      const std::function<QString(int col)>& numberFormat = {}) const;

    // The cell under a viewport position; (0, 0) when none.
    QPoint CellAt(const QPoint& viewportPos) const;

signals:
    void ActiveCellChanged(int col, int row, int previousCol, int previousRow);
    void CellDoubleClicked(int col, int row);
    void RightClicked(int col, int row);
    void BeforeUserSort(int col);
    void AfterUserSort(int col);
    void ColWidthChangedByUser(int col);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void changed();        // publish now unless redraw is off
    void layoutChanged();  // the same for row and column sizes and visibility
    void flush();
    void syncLayout();
    void applyActiveCell();
    void onCurrentChanged(const QModelIndex& current, const QModelIndex&);
    void onHeaderClicked(int section);
    void onSectionResized(int section, int oldSize, int newSize);

    SpreadModel* model_;
    QAbstractButton* corner_ = nullptr;
    bool redraw_ = true;
    bool layoutDirty_ = false;
    bool syncing_ = false;
    int activeCol_ = 1;
    int activeRow_ = 1;
    int defaultRowHeight_ = 0;
    int headerHeight_ = 0;    // 0 = as the header font needs
    int rowHeaderWidth_ = 0;  // 0 = as the row numbers need
    double designFontSize_ = 0;
    int designRowHeight_ = 0;
    bool userSortable_ = false;
    int lastSortCol_ = 0;
    bool lastSortAscending_ = false;
    bool textTips_ = false;
    QString gridTag_;
    int controlIndex_ = -1;
};
