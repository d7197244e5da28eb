/*
 * Shows a cell's text as a percentage with one decimal when it parses as a number, and unchanged
 * otherwise.
 */
#include "gui/widgets/rate_cell_delegate.h"

QString RateCellDelegate::displayText(const QVariant& value, const QLocale&) const {
    return RateDisplayText(value.toString());
}

QString RateDisplayText(const QString& cellText) {
    bool number = false;
    const double rate = cellText.toDouble(&number);
    // Text that does not parse, the empty string included, is shown unchanged.
    if (!number) return cellText;
    // "0.8571" becomes 85.71 and prints as "85.7%". The locale argument is not used.
    return QString::number(rate * 100, 'f', 1) + QLatin1Char('%');
}
