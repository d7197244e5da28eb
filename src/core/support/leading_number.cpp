#include "core/support/leading_number.h"

qint64 LeadingNumber(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace()) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) negative = text[i++] == u'-';
    qint64 value = 0;
    // Digits beyond 18 would overflow; no column the editor writes holds such a number.
    for (int digits = 0; i < text.size() && text[i] >= u'0' && text[i] <= u'9' && digits < 18; ++i, ++digits)
        value = value * 10 + (text[i].unicode() - u'0');
    return negative ? -value : value;
}
