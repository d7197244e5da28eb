#pragma once
#include "core/editor/editor_user.h"
#include "core/editor/issue_editor_state.h"

#include <QtGlobal>

// Runs the save statement of a checked editor state. On success returns the request's
// number (the new one for an insert); when no row changed, or the update lost the row to
// another server's commit (a deadlock), it shows kIssueSaveFailedMessage, when the server
// refused the statement otherwise only its error, and
// returns 0; the editor stays open as it is.
qint32 SaveIssueRecord(const IssueEditorState& state, const EditorUser& user);
