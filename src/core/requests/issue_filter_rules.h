#pragma once
#include <QString>

// Knock-on rules between filter controls, and what a filter change does to the list.

// The customer box follows the test-score list: test scores exist only on in-house tests.
QString CustomerForTestScoreChoice(int testScoreIndex);

// A level-0 user outside the development team who picks an agree condition reviews their
// own department: the requester goes back to "(전체)" and cmbDept takes the department.
bool AgreeChoiceSelectsOwnDepartment(int agreeIndex, int userGroup, bool userLevelZero);

enum class FilterChangeAction {
    Ignore,     // the window is not shown yet
    MarkStale,  // empty the list and show kConditionsChangedNotice until the next refresh
    Refresh,    // refresh at once
};
// suppressed: a quick search or reset is changing several controls in a row.
FilterChangeAction FilterChangeActionFor(bool windowVisible, bool autoRefresh, bool suppressed);

inline const QString kConditionsChangedNotice = QStringLiteral("검색조건이 변경되었습니다. 조회버튼을 눌러주세요.");
