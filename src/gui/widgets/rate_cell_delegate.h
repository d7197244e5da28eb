#pragma once
#include "gui/widgets/spread_cell_delegate.h"

// Shows a cell holding a quotient as a percentage with one decimal ("85.7%"); the cell
// keeps the plain quotient, and anything that is not a number is shown as it stands.
class RateCellDelegate : public SpreadCellDelegate {
public:
    using SpreadCellDelegate::SpreadCellDelegate;
    QString displayText(const QVariant& value, const QLocale& locale) const override;
};

// The text RateCellDelegate shows for a cell text.
QString RateDisplayText(const QString& cellText);
