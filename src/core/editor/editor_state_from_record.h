#pragma once
#include "core/editor/issue_editor_record.h"
#include "core/editor/issue_editor_state.h"

// The editor's controls right after it loaded a request and before the user typed: what
// a save of the untouched editor would write back.
IssueEditorState EditorStateFromRecord(const IssueEditorRecord& record);
