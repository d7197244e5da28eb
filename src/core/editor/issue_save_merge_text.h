#pragma once
#include "core/editor/issue_save_merge.h"

#include <QString>

// How the merge panel names a field and shows a value: codes by their names, the
// importance by its word, nothing as "(없음)".
QString MergeFieldCaption(MergeField field);
QString MergeValueText(MergeField field, const QString& value);
// What the panel does with a field nobody needs to be asked about.
QString MergeDecisionText(MergeDecision decision);
