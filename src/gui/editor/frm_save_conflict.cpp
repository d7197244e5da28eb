// The request editor after its guarded update matched no row: the row as stored now is
// read back, and when somebody saved it meanwhile the merge panel shows what differs and
// saves the merged request under the row's new last-edit time. A writer who gets in
// between again is caught the same way.
#include "gui/editor/frm_save.h"

#include "core/editor/issue_save.h"
#include "core/editor/issue_save_merge.h"
#include "core/platform/user_prompts.h"
#include "gui/editor/frm_save_merge.h"

qint32 frmSave::SaveAfterConflict(const IssueEditorState& refused) {
    IssueEditorState mine = refused;
    IssueEditorRecord base = loadedRecord_;
    for (;;) {
        std::optional<DbError> failure;
        const std::optional<IssueEditorRecord> stored = LoadIssueEditorRecord(CurIdx, &failure);
        if (failure)
            ShowError(failure->number, failure->description, QStringLiteral("SaveAfterConflict"),
                      QStringLiteral("frmSave"), QStringLiteral("Form"));
        // Gone, unreadable, or not saved by anybody since: there is nothing to merge with.
        if (!stored || stored->lastEditDttm == mine.lastEditToken) return 0;
        const MergeValues loaded = StoredMergeValues(base);
        frmSaveMerge panel(CompareForMerge(loaded, StoredMergeValues(*stored), EditorMergeValues(mine, loaded)),
                           stored->lastEditDttm, this);
        if (prompts().runModal(panel) != QDialog::Accepted) return 0;  // the editor keeps what was typed
        mine = MergedEditorState(mine, *stored, panel.rows());
        base = *stored;
        if (const qint32 idx = SaveIssueRecord(mine, user_)) return idx;
    }
}
