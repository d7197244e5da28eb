#pragma once
#include <QtGlobal>

class QComboBox;

// Reading and setting drop-down entries by their item datum.

// Item datum of the selected entry, or `defaultValue` when none is selected.
qint32 CmbGetItemData(const QComboBox* combo, qint32 defaultValue);
// Index of the first entry whose datum is `itemData`, made current when `select`; -1 when
// none matches (the current entry is then left alone).
int CmbFindItemData(QComboBox* combo, qint32 itemData, bool select);
// Size of the opened list, given in twips (1/1440 inch) of the screen's resolution.
void CmbSetSize(QComboBox* combo, int widthTwips, int heightTwips);
// Clears `target` and copies every entry of `source` with its datum; with `keepSelection`
// the target selects the source's selected index, otherwise nothing.
void CmbCopyList(const QComboBox* source, QComboBox* target, bool keepSelection);
