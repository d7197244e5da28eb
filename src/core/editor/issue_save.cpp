#include "core/editor/issue_save.h"

#include "core/db/session.h"
#include "core/editor/issue_save_statement.h"
#include "core/platform/user_prompts.h"

namespace {
// A cluster node that matched the row but lost to another node's commit of it ends the
// statement with a deadlock (a certification conflict); the save was rolled back.
constexpr int kDeadlock = 1213;
}  // namespace

qint32 SaveIssueRecord(const IssueEditorState& state, const EditorUser& user) {
    const bool guarded = state.editMode != EditModeNew;
    if (guarded && gDB[0]) gDB[0]->AnsweredByCaller = kDeadlock;
    const qint32 affected = SqlExecute(BuildIssueSaveStatement(state, user));
    const int number = gDB[0] ? gDB[0]->err_no() : 0;
    if (gDB[0]) gDB[0]->AnsweredByCaller = 0;
    if (affected < 1) {
        // A statement the server refused has shown its error already; "nobody else's
        // change" is what a guarded statement that matched no row means, and one that lost
        // the row to another writer at commit as well.
        if (number == 0 || (guarded && number == kDeadlock)) MsgInfo(kIssueSaveFailedMessage);
        return 0;
    }
    return state.editMode == EditModeNew ? SqlInsertId() : state.curIdx;
}
