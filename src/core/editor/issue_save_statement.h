#pragma once
#include "core/editor/editor_user.h"
#include "core/editor/issue_editor_state.h"

#include <QString>

// The INSERT of a new request or the UPDATE of the loaded one, from the editor's state
// after its checks passed. The UPDATE matches no row when somebody saved the request
// after it was loaded (its last_edit_dttm no longer equals the token).
QString BuildIssueSaveStatement(const IssueEditorState& state, const EditorUser& user);
QString BuildIssueInsert(const IssueEditorState& state);
QString BuildIssueUpdate(const IssueEditorState& state, const EditorUser& user);

// The first feasibility given to a request records the time of the first answer.
bool IsFirstAnswer(const IssueEditorState& state);
int AgreeForInsert(int reqType);
// A team leader's save confirms a request of a department the leader may confirm for;
// otherwise the stored value stays, unless the kind became A/S or new work.
int AgreeForUpdate(const IssueEditorState& state, const EditorUser& user);

// Shown when the statement changed no row.
inline const QString kIssueSaveFailedMessage = QStringLiteral("수정된 내용이 없거나, 자료저장을 실패하였습니다.") +
                                               QStringLiteral("\r\n\r\n") +
                                               QStringLiteral("다른 사람이 동시에 수정한 경우일 수도 있습니다.");
