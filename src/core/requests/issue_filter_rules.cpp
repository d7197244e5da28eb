/*
 * Pure decisions the filter bar asks for when one control changes another or when a filter change
 * affects the list.
 */
#include "core/requests/issue_filter_rules.h"

QString CustomerForTestScoreChoice(int testScoreIndex) {
    return testScoreIndex == 0 ? QString() : QStringLiteral("사내 테스트");
}

bool AgreeChoiceSelectsOwnDepartment(int agreeIndex, int userGroup, bool userLevelZero) {
    return agreeIndex >= 1 && userGroup == 0 && userLevelZero;
}

FilterChangeAction FilterChangeActionFor(bool windowVisible, bool autoRefresh, bool suppressed) {
    // Visibility is checked first, so a hidden window ignores every change.
    if (!windowVisible) return FilterChangeAction::Ignore;
    if (!autoRefresh || suppressed) return FilterChangeAction::MarkStale;
    return FilterChangeAction::Refresh;
}
