/*
 * A QTableView front end over a SpreadModel that speaks 1-based columns and rows, row 0 and column
 * 0 being the headers, and converts to the view's 0-based indexes. Every Set call changes the
 * model, then changed() publishes it at once, unless SetRedraw(false) has deferred publishing
 * until redraw is switched back on. Hidden state, widths and heights live in the model. They reach
 * the header views through syncLayout, which runs when layoutDirty_ is set or the model reports a
 * reset. The syncing_ flag marks changes the grid makes itself, so the slots do not mistake them
 * for user actions.
 */
#include "gui/widgets/spread_grid.h"

#include "core/support/xlsx_export.h"
#include "gui/widgets/spread_shortcuts.h"

#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStyleOptionHeader>
#include <QStylePainter>
#include <QToolTip>

#include <algorithm>
#include "gui/widgets/spread_cell_delegate.h"

#include <cmath>

SpreadGrid::SpreadGrid(QWidget* parent) : QTableView(parent), model_(new SpreadModel(this)) {
    setModel(model_);
    // The delegate keeps each selected cell in its own text colour.
    setItemDelegate(new SpreadCellDelegate(this));
    model_->setCellFont(font());
    // The default row height is the font's line height plus 6, for example 16 px text gives 22 px
    // rows.
    defaultRowHeight_ = fontMetrics().height() + 6;
    // A minimum of 1 lets SetRowHeight's lower bound of 1 px take effect.
    verticalHeader()->setMinimumSectionSize(1);
    // Fixed mode stops users from dragging row heights, so heights only change through
    // SetRowHeight.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(defaultRowHeight_);
    horizontalHeader()->setMinimumSectionSize(0);
    horizontalHeader()->setDefaultSectionSize(SpreadColumn::kDefaultWidthPx);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setHighlightSections(false);
    setWordWrap(false);
    RememberDesignDefaults();

    // This is the table's corner button; its paint events are redirected to eventFilter.
    corner_ = findChild<QAbstractButton*>();
    if (corner_) corner_->installEventFilter(this);

    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, &SpreadGrid::onCurrentChanged);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &SpreadGrid::onHeaderClicked);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, &SpreadGrid::onSectionResized);
    connect(this, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) { emit CellDoubleClicked(index.column() + 1, index.row() + 1); });
}

// ---- publishing ------------------------------------------------------------------------

void SpreadGrid::changed() {
    // With redraw off, changes wait in the model until SetRedraw(true) flushes them all at once.
    if (redraw_) flush();
}

void SpreadGrid::layoutChanged() {
    // The flag outlives a deferred flush, so header sizes and hidden states are synced when redraw
    // resumes.
    layoutDirty_ = true;
    changed();
}

void SpreadGrid::SetRedraw(bool on) {
    // Repeated calls with the same value do nothing, so a second "off" cannot cancel a pending
    // flush.
    if (on == redraw_) return;
    redraw_ = on;
    if (!on) {
        setUpdatesEnabled(false);
        return;
    }
    // Data is published before updates are enabled again, so the first paint already shows it.
    flush();
    setUpdatesEnabled(true);
}

void SpreadGrid::flush() {
    // The positions are read before publishing, because a reset moves the scroll bars.
    const int vertical = verticalScrollBar()->value(), horizontal = horizontalScrollBar()->value();
    const SpreadModel::Published published = model_->publish();
    if (published == SpreadModel::Published::Reset || layoutDirty_) syncLayout();
    layoutDirty_ = false;
    if (published == SpreadModel::Published::Reset) {
        // A reset forgets the scroll position and the current cell; both are the grid's
        // state, not the data's, so they come back.
        updateGeometries();
        verticalScrollBar()->setValue(vertical);
        horizontalScrollBar()->setValue(horizontal);
        applyActiveCell();
    }
}

void SpreadGrid::syncLayout() {
    // resizeSection emits sectionResized, and the flag keeps onSectionResized from storing these
    // sizes back as user widths.
    syncing_ = true;
    QHeaderView* columns = horizontalHeader();
    for (int col = 1; col <= MaxCols(); ++col) {
        const bool hidden = model_->isColHidden(col);
        columns->setSectionHidden(col - 1, hidden);
        // Hidden columns are not resized, so their stored width returns when they are shown again.
        if (!hidden && columns->sectionSize(col - 1) != model_->colWidthPx(col))
            columns->resizeSection(col - 1, model_->colWidthPx(col));
    }
    QHeaderView* rows = verticalHeader();
    for (int row = 1; row <= MaxRows(); ++row) {
        if (model_->isRowHidden(row)) {
            rows->setSectionHidden(row - 1, true);
            continue;
        }
        rows->setSectionHidden(row - 1, false);
        // A stored height of 0 means the grid's current default row height.
        const int want = model_->rowHeightPx(row) ? model_->rowHeightPx(row) : defaultRowHeight_;
        if (rows->sectionSize(row - 1) != want) rows->resizeSection(row - 1, want);
    }
    syncing_ = false;
}

// ---- size and cells --------------------------------------------------------------------

void SpreadGrid::SetMaxRows(int rows) {
    model_->setMaxRows(rows);
    changed();
}

void SpreadGrid::SetMaxCols(int cols) {
    model_->setMaxCols(cols);
    changed();
}

void SpreadGrid::SetText(int col, int row, const QString& text) {
    model_->setText(col, row, text);
    changed();
}

void SpreadGrid::SetForeColor(int col, int row, const QColor& color) {
    model_->setForeColor(col, row, color);
    changed();
}

void SpreadGrid::SetBackColor(int col, int row, const QColor& color) {
    model_->setBackColor(col, row, color);
    changed();
}

void SpreadGrid::SetOddEvenColors(bool on, const QColor& oddBack, const QColor& oddFore, const QColor& evenBack,
                                  const QColor& evenFore) {
    model_->setOddEvenColors(on, oddBack, oddFore, evenBack, evenFore);
    changed();
}

void SpreadGrid::SetBold(int col, int row, bool bold) {
    model_->setBold(col, row, bold);
    changed();
}

void SpreadGrid::SetLocked(int col, int row, bool locked) { model_->setLocked(col, row, locked); }

void SpreadGrid::SetAllLocked(bool locked) {
    model_->setAllLocked(locked);
    setEditTriggers(locked ? QAbstractItemView::NoEditTriggers
                           : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                 QAbstractItemView::AnyKeyPressed);
}

void SpreadGrid::SetColFormula(int col, const QString& r1c1) {
    model_->setColumnFormula(col, r1c1);
    changed();
}

void SpreadGrid::SetCellFormula(int col, int row, const QString& r1c1) {
    model_->setCellFormula(col, row, r1c1);
    changed();
}

// ---- rows and columns ------------------------------------------------------------------

void SpreadGrid::SetRowHidden(int row, bool hidden) {
    model_->setRowHidden(row, hidden);
    // The fast path needs the row to exist in the view as well as in the grid. Otherwise, or with
    // redraw off, a full layout sync is scheduled.
    if (redraw_ && row >= 1 && row <= MaxRows() && row <= model_->rowCount()) {
        syncing_ = true;  // one row: no need to walk them all
        verticalHeader()->setSectionHidden(row - 1, hidden);
        syncing_ = false;
        return;
    }
    layoutChanged();
}

void SpreadGrid::SetColHidden(int col, bool hidden) {
    model_->setColHidden(col, hidden);
    layoutChanged();
}

double SpreadGrid::ColWidth(int col) const {
    if (col == 0) {
        const int px = rowHeaderWidth_ ? rowHeaderWidth_ : verticalHeader()->sizeHint().width();
        // Column 0 is the row header. A width set through SetColWidth wins, otherwise the header's
        // own size hint is used. Both are in pixels, converted to width units.
        return px / kPixelsPerWidthUnit;
    }
    return model_->colWidthPx(col) / kPixelsPerWidthUnit;
}

void SpreadGrid::SetColWidth(int col, double units) {
    // Negative widths count as 0. Units are converted to whole pixels by rounding.
    const int px = int(std::lround(std::max(units, 0.0) * kPixelsPerWidthUnit));
    if (col == 0) {
        // The row header's width lives only in the view, not in the model.
        rowHeaderWidth_ = px;
        verticalHeader()->setFixedWidth(px);
        return;
    }
    model_->setColWidthPx(col, px);
    layoutChanged();
}

int SpreadGrid::RowHeight(int row) const {
    // Row 0 is the column header: a height set earlier wins, otherwise its size hint is used.
    if (row == 0) return headerHeight_ ? headerHeight_ : horizontalHeader()->sizeHint().height();
    // Row -1 and rows beyond the grid report the default height.
    if (row == -1 || row > MaxRows()) return defaultRowHeight_;
    return model_->rowHeightPx(row) ? model_->rowHeightPx(row) : defaultRowHeight_;
}

void SpreadGrid::SetRowHeight(int row, int px) {
    // Heights are kept within 1..4000 px whatever is asked.
    px = std::clamp(px, 1, 4000);
    if (row == 0) {
        headerHeight_ = px;
        horizontalHeader()->setFixedHeight(px);
        return;
    }
    if (row == -1) {
        defaultRowHeight_ = px;
        model_->setRowHeightPx(-1, 0);
        verticalHeader()->setDefaultSectionSize(px);
    } else {
        // A row set to exactly the default stores 0 and so follows later changes of the default.
        // With a default of 22, SetRowHeight(5, 22) stores 0.
        model_->setRowHeightPx(row, px == defaultRowHeight_ ? 0 : px);
    }
    layoutChanged();
}

double SpreadGrid::FontSize() const { return font().pointSizeF(); }

void SpreadGrid::SetFontSize(double points) {
    // Zero or negative sizes are ignored.
    if (points <= 0) return;
    QFont f = font();
    f.setPointSizeF(points);
    setFont(f);
    // The model gets the same font, so what it reports for cells matches the view. Row heights are
    // not changed here.
    model_->setCellFont(f);
    viewport()->update();
}

void SpreadGrid::SetHeaderFontSize(double points) {
    if (points <= 0) return;
    for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
        QFont f = header->font();
        f.setPointSizeF(points);
        header->setFont(f);
    }
}

bool SpreadGrid::RowHeadersShown() const { return !verticalHeader()->isHidden(); }

void SpreadGrid::SetRowHeadersShown(bool shown) { verticalHeader()->setVisible(shown); }

void SpreadGrid::InsertRows(int at, int count) {
    // Structural changes go through the model, and the new layout arrives with the next publish.
    model_->insertRowsAt(at, count);
    changed();
}

void SpreadGrid::DeleteRows(int at, int count) {
    model_->deleteRowsAt(at, count);
    changed();
}

void SpreadGrid::InsertCols(int at, int count) {
    model_->insertColsAt(at, count);
    changed();
}

void SpreadGrid::DeleteCols(int at, int count) {
    model_->deleteColsAt(at, count);
    changed();
}

void SpreadGrid::MoveColRange(int first, int last, int dest) {
    model_->moveColRange(first, last, dest);
    changed();
}

void SpreadGrid::SortRows(int firstRow, int lastRow, const QList<SpreadSortKey>& keys) {
    model_->sortRows(firstRow, lastRow, keys);
    changed();
}

void SpreadGrid::ClearRange(int col1, int row1, int col2, int row2) {
    model_->clearRange(col1, row1, col2, row2);
    changed();
}

// ---- active cell -----------------------------------------------------------------------

int SpreadGrid::ActiveCol() const { return std::min(activeCol_, MaxCols()); }
int SpreadGrid::ActiveRow() const { return std::min(activeRow_, MaxRows()); }

void SpreadGrid::SetActiveCell(int col, int row) {
    // Column or row 0 would be a header, so such a request is ignored.
    if (col < 1 || row < 1) return;
    activeCol_ = col;
    activeRow_ = row;
    // With redraw off, only the stored position changes.
    if (redraw_) applyActiveCell();
}

void SpreadGrid::applyActiveCell() {
    syncing_ = true;
    // With zero rows or columns the clamped position gives an invalid index, so the view's current
    // cell is cleared instead.
    const QModelIndex index = model_->index(ActiveRow() - 1, ActiveCol() - 1);
    // syncing_ around setCurrentIndex keeps onCurrentChanged from reporting this as a user move.
    if (index.isValid()) {
        setCurrentIndex(index);
    } else {
        selectionModel()->clearCurrentIndex();
    }
    syncing_ = false;
}

void SpreadGrid::ShowRowAtTop(int row) {
    // A column of at least 1 is used, so the row can be scrolled to even when no column is active.
    const QModelIndex index = model_->index(row - 1, std::max(ActiveCol(), 1) - 1);
    if (index.isValid()) scrollTo(index, QAbstractItemView::PositionAtTop);
}

void SpreadGrid::onCurrentChanged(const QModelIndex& current, const QModelIndex&) {
    if (syncing_ || !current.isValid()) return;
    // The previous position is read through the clamped getters before being overwritten, so
    // listeners get both old and new.
    const int previousCol = ActiveCol(), previousRow = ActiveRow();
    activeCol_ = current.column() + 1;
    activeRow_ = current.row() + 1;
    emit ActiveCellChanged(activeCol_, activeRow_, previousCol, previousRow);
}

QPoint SpreadGrid::CellAt(const QPoint& viewportPos) const {
    const QModelIndex index = indexAt(viewportPos);
    // A null QPoint (0, 0) means no cell under the point, for example the empty area below the
    // last row.
    return index.isValid() ? QPoint(index.column() + 1, index.row() + 1) : QPoint();
}

// ---- design ----------------------------------------------------------------------------

void SpreadGrid::RememberDesignDefaults() {
    designFontSize_ = FontSize();
    // RowHeight(-1) returns the current default row height.
    designRowHeight_ = RowHeight(-1);
}

void SpreadGrid::ApplyDesignDefaults() {
    SetFontSize(designFontSize_);
    SetHeaderFontSize(designFontSize_);
    // Going through SetRowHeight(-1) also resets the model's row heights via its -1 call and
    // schedules a layout sync.
    SetRowHeight(-1, designRowHeight_);
    // Clearing the header height makes RowHeight(0) fall back to the size hint. The min/max reset
    // undoes setFixedHeight from SetRowHeight(0).
    headerHeight_ = 0;
    horizontalHeader()->setMinimumHeight(0);
    horizontalHeader()->setMaximumHeight(QWIDGETSIZE_MAX);
}

// ---- events ----------------------------------------------------------------------------

void SpreadGrid::onHeaderClicked(int section) {
    if (!userSortable_) return;
    const int col = section + 1;
    emit BeforeUserSort(col);
    // The first click on a column sorts ascending, and a second click on the same column sorts
    // descending. A third click sorts ascending again, because after a descending sort
    // lastSortAscending_ is false.
    const bool ascending = !(lastSortCol_ == col && lastSortAscending_);
    // Rows 1..MaxRows are sorted, so the header row 0 stays in place.
    SortRows(1, MaxRows(), {{col, ascending}});
    lastSortCol_ = col;
    lastSortAscending_ = ascending;
    horizontalHeader()->setSortIndicatorShown(true);
    horizontalHeader()->setSortIndicator(section, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    emit AfterUserSort(col);
}

void SpreadGrid::onSectionResized(int section, int, int newSize) {
    // Only user drags reach the model. Resizes made by syncLayout arrive with syncing_ set.
    if (syncing_ || newSize == 0) return;  // 0 = the section was hidden, not resized
    model_->setColWidthPx(section + 1, newSize);
    emit ColWidthChangedByUser(section + 1);
}

bool SpreadGrid::event(QEvent* event) {
    // The grid's own keys win over a window's shortcut of the same key.
    if (event->type() == QEvent::ShortcutOverride && IsSpreadShortcut(*static_cast<QKeyEvent*>(event))) {
        // Accepting the override makes Qt deliver the key to keyPressEvent instead of firing the
        // window's shortcut.
        event->accept();
        return true;
    }
    return QTableView::event(event);
}

void SpreadGrid::keyPressEvent(QKeyEvent* event) {
    // Grid shortcuts are tried first; any other key goes to the normal table handling.
    if (RunSpreadShortcut(this, *event)) {
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

bool SpreadGrid::eventFilter(QObject* watched, QEvent* event) {
    // The corner cell shows the text of cell (0, 0), which the stock corner button cannot.
    if (watched == corner_ && event->type() == QEvent::Paint) {
        QStylePainter painter(corner_);
        QStyleOptionHeader option;
        option.initFrom(corner_);
        option.rect = corner_->rect();
        option.text = Text(0, 0);
        option.textAlignment = Qt::AlignCenter;
        option.position = QStyleOptionHeader::OnlyOneSection;
        option.state |= QStyle::State_Raised;
        painter.drawControl(QStyle::CE_Header, option);
        // Returning true stops the corner button from painting its usual empty face over this.
        return true;
    }
    return QTableView::eventFilter(watched, event);
}

bool SpreadGrid::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip && textTips_) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex index = indexAt(help->pos());
        const QString text = index.isValid() ? index.data().toString() : QString();
        const QRect rect = visualRect(index);
        // A tip appears only when the text is wider than the cell minus 6 px, that is when it is
        // cut off. Text 70 px wide in a 64 px cell gets one.
        if (!text.isEmpty() && fontMetrics().horizontalAdvance(text) > rect.width() - 6) {
            // Passing the cell's rect makes the tooltip disappear when the mouse leaves that cell.
            QToolTip::showText(help->globalPos(), text, viewport(), rect);
        } else {
            QToolTip::hideText();
        }
        // The tooltip event is always taken here, so the view's own item tooltips never show while
        // textTips_ is on.
        return true;
    }
    return QTableView::viewportEvent(event);
}

void SpreadGrid::contextMenuEvent(QContextMenuEvent* event) {
    const QPoint cell = CellAt(event->pos());
    // No menu is built here; listeners get the cell, or (0, 0) when the click missed every cell.
    emit RightClicked(cell.x(), cell.y());
    event->accept();
}

// ---- export ----------------------------------------------------------------------------

bool SpreadGrid::ExportToXlsx(const QString& path, const QString& sheetName, QString* error, int* cutCells,
                              const std::function<QString(int col)>& numberFormat) const {
    // Only visible columns and rows are exported, in on-screen order.
    std::vector<int> cols, rows;
    for (int col = 1; col <= MaxCols(); ++col)
        if (!ColHidden(col)) cols.push_back(col);
    for (int row = 1; row <= MaxRows(); ++row)
        if (!RowHidden(row)) rows.push_back(row);

    XlsxTable table;
    table.rows = int(rows.size());
    table.cols = int(cols.size());
    // Row index r = 0 is the header, and r from 1 on maps to the visible rows. With rows 2 and 4
    // hidden out of 1..4, r = 2 is row 3. These lambdas capture locals by reference and are valid
    // only during WriteXlsx below.
    table.cell = [&](int r, int c) {
        const int col = cols[size_t(c)], row = r == 0 ? 0 : rows[size_t(r - 1)];
        XlsxCell cell;
        cell.text = Text(col, row);
        cell.bold = row == 0 || Bold(col, row);
        if (row > 0) {
            const QColor fore = ForeColor(col, row), back = BackColor(col, row);
            // Only colours that differ from black text on white are written, so plain cells carry
            // no colour.
            if (fore != Qt::black) cell.fore = fore;
            if (back != Qt::white) cell.back = back;
            if (numberFormat) cell.numberFormat = numberFormat(col);
        }
        return cell;
    };
    // Widths go out in the grid's width units, as ColWidth reports them.
    table.widthChars = [&](int c) { return ColWidth(cols[size_t(c)]); };
    return WriteXlsx(path, sheetName, table, error, cutCells);
}
