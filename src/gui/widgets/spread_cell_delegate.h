#pragma once
#include <QStyledItemDelegate>

// Paints a selected cell in its own text colour: the selection only tints the background,
// so a blue date or a red status keeps its meaning on the current row.
class SpreadCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};
