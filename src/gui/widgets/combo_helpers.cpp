/*
 * Reads and selects combo entries by their integer item datum, sizes the opened list from twips,
 * and copies lists through FillCombo.
 */
#include "gui/widgets/combo_helpers.h"

#include "gui/widgets/combo_fill.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace {
constexpr qreal kTwipsPerInch = 1440.0;

// Rounds to the nearest pixel: 2880 twips at 96 dpi is 2880 * 96 / 1440 = 192 pixels.
int twipsToPixels(int twips, qreal dotsPerInch) { return int(std::lround(twips * dotsPerInch / kTwipsPerInch)); }
}  // namespace

qint32 CmbGetItemData(const QComboBox* combo, qint32 defaultValue) {
    const int index = combo->currentIndex();
    // Nothing selected (index -1) gives defaultValue rather than a datum.
    return index < 0 ? defaultValue : combo->itemData(index).toInt();
}

int CmbFindItemData(QComboBox* combo, qint32 itemData, bool select) {
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->itemData(i).toInt() == itemData) {
            if (select) combo->setCurrentIndex(i);
            return i;
        }
    }
    return -1;
}

void CmbSetSize(QComboBox* combo, int widthTwips, int heightTwips) {
    const QScreen* screen = combo->screen();
    QAbstractItemView* list = combo->view();
    list->setMinimumWidth(twipsToPixels(widthTwips, screen->logicalDotsPerInchX()));
    // The opened list is as tall as the rows it shows.
    const int hinted = list->sizeHintForRow(0);
    // A list with no row 0 gives no hint, so the font height stands in, never below 1, which keeps
    // the division below from dividing by zero.
    const int rowHeight = hinted > 0 ? hinted : std::max(1, combo->fontMetrics().height());
    // Shows as many rows as fit the height, at least 1. For example, 1440 twips at 96 dpi is 96
    // pixels; over 20-pixel rows that shows 4 rows.
    combo->setMaxVisibleItems(std::max(1, twipsToPixels(heightTwips, screen->logicalDotsPerInchY()) / rowHeight));
}

void CmbCopyList(const QComboBox* source, QComboBox* target, bool keepSelection) {
    QList<ComboEntry> entries;
    for (int i = 0; i < source->count(); ++i) entries.append({source->itemText(i), source->itemData(i).toInt()});
    // Because the entries are copied in order, the source's index selects the same entry in the
    // target.
    FillCombo(target, entries, keepSelection ? source->currentIndex() : -1);
}
