/*
 * Lets a selected cell keep the text colour the model gave it instead of the style's highlight
 * text colour.
 */
#include "gui/widgets/spread_cell_delegate.h"

void SpreadCellDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    // This runs after the base call, which has already put the cell's own foreground into the Text
    // colour, so that colour is copied over the highlight one.
    option->palette.setColor(QPalette::HighlightedText, option->palette.color(QPalette::Text));
}
