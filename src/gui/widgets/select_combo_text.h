#pragma once
#include <QString>

class QComboBox;

// Finds the first entry whose text begins with `text` (exact comparison of that many
// leading characters). With `select` the selection is cleared first and the found entry
// selected; when none matches and addIfMissing is set, `text` becomes a new entry (selected
// with `select`). An empty text finds nothing. Returns the entry's index or -1.
int SelectComboText(QComboBox* combo, const QString& text, bool select, bool addIfMissing);
