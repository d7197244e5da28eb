#include "core/editor/issue_save.h"

#include "core/db/session.h"
#include "core/editor/issue_save_statement.h"
#include "core/platform/user_prompts.h"

qint32 SaveIssueRecord(const IssueEditorState& state, const EditorUser& user) {
    if (SqlExecute(BuildIssueSaveStatement(state, user)) < 1) {
        // A statement the server refused has shown its error already; "nobody else's
        // change" is only what a statement that matched no row can mean.
        const bool refused = gDB[0] && gDB[0]->err_no() != 0;
        if (!refused) MsgInfo(kIssueSaveFailedMessage);
        return 0;
    }
    return state.editMode == EditModeNew ? SqlInsertId() : state.curIdx;
}
