/*
 * Snapshots the process-wide login globals into a plain EditorUser value.
 */
#include "core/editor/editor_user.h"

#include "core/startup/identity.h"

EditorUser CurrentEditorUser() { return {gUserId, gUserName, gUserGroup, gUserDept, gUserLevelZero}; }
