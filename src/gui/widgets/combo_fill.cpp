/*
 * Fills drop-down lists from entry lists, either read from the reference tables or copied from
 * another combo. Every fill goes through FillCombo, so each one clears, adds and selects the same
 * way.
 */
#include "gui/widgets/combo_fill.h"

#include <QComboBox>
#include <QSignalBlocker>

void FillCombo(QComboBox* combo, const QList<ComboEntry>& entries, int position) {
    {
        const QSignalBlocker quiet(combo);  // one change signal for the selection, not one per entry
        combo->clear();
        for (const ComboEntry& e : entries) combo->addItem(e.text, e.data);
        // With signals blocked, adding items makes index 0 current. Resetting to -1 makes the
        // setCurrentIndex below a real change, so it emits one signal even for position 0.
        combo->setCurrentIndex(-1);
    }
    // A position past the end selects nothing: 5 on a three-entry list gives -1.
    combo->setCurrentIndex(position < combo->count() ? position : -1);
}

void FillPartCombo(QComboBox* combo, bool withAll, int position) {
    FillCombo(combo, PartComboEntries(withAll), position);
}

void FillIssueCodeCombo(QComboBox* combo, const QString& div, bool withAll, int position) {
    FillCombo(combo, IssueCodeComboEntries(div, withAll), position);
}

void FillUserCombo(QComboBox* combo, qint16 dept, bool withAll, bool includeHidden) {
    FillCombo(combo, UserComboEntries(dept, withAll, includeHidden), 0);
}

void CopyComboItems(QComboBox* combo, const QComboBox* source, int position) {
    QList<ComboEntry> entries;
    // Item data are read as int, so a datum that is not a number copies as 0.
    for (int i = 0; i < source->count(); ++i) entries.append({source->itemText(i), source->itemData(i).toInt()});
    FillCombo(combo, entries, position);
}
