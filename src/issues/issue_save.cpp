/*
 * Runs the built save statement. Fewer than one affected row shows the failure message and returns
 * 0; otherwise it returns the new insert id or the current index.
 */
#include "issues/issue_save.h"

#include "db/session.h"
#include "issues/issue_save_statement.h"
#include "platform/user_prompts.h"

qint32 SaveIssueRecord(const IssueEditorState& state, const EditorUser& user) {
    if (SqlExecute(BuildIssueSaveStatement(state, user)) < 1) {
        MsgInfo(kIssueSaveFailedMessage);
        return 0;
    }
    return state.editMode == EditModeNew ? SqlInsertId() : state.curIdx;
}
