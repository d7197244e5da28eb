#pragma once
#include "core/db/reference_lists.h"

class QComboBox;

// Drop-down lists filled from the reference tables; the item datum holds the code.
void FillCombo(QComboBox* combo, const QList<ComboEntry>& entries, int position);
void FillPartCombo(QComboBox* combo, bool withAll, int position);
void FillIssueCodeCombo(QComboBox* combo, const QString& div, bool withAll, int position);
void FillUserCombo(QComboBox* combo, qint16 dept, bool withAll, bool includeHidden);
// Copies every entry of `source` (text and item datum), then selects `position`.
void CopyComboItems(QComboBox* combo, const QComboBox* source, int position);
