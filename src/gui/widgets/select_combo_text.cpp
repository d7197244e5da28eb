/*
 * Searches a combo box for the first entry that begins with a text, optionally adding the text as
 * an entry and selecting the result.
 */
#include "gui/widgets/select_combo_text.h"

#include <QComboBox>

int SelectComboText(QComboBox* combo, const QString& text, bool select, bool addIfMissing) {
    // The selection is cleared before any early return, so an empty text with `select` leaves
    // nothing selected.
    if (select) combo->setCurrentIndex(-1);
    if (text.isEmpty()) return -1;
    int found = -1;
    // The `found < 0` test stops the loop at the first match. With "Apple" and "Apricot", "Ap"
    // gives 0.
    for (int i = 0; i < combo->count() && found < 0; ++i)
        if (combo->itemText(i).startsWith(text, Qt::CaseSensitive)) found = i;
    if (found < 0 && addIfMissing) {
        combo->addItem(text);
        // addItem appends, so the new entry is always the last one.
        found = combo->count() - 1;
    }
    if (found >= 0 && select) combo->setCurrentIndex(found);
    return found;
}
