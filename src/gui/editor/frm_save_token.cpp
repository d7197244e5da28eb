// The editor's concurrency token and the changes it writes at once, beside the save.
#include "gui/editor/frm_save.h"

#include "core/db/session.h"
#include "core/editor/last_edit_time.h"

#include <QLabel>

// Such a change moves the request's last edit time like any other. When nobody changed
// the request since the editor read it, the editor takes the new time as its token, so
// its own save still goes through; when somebody did, the change is written all the
// same and the old token stays, so the save is refused instead of overwriting theirs.
qint32 frmSave::ExecuteAtOnce(const QString& statement) {
    const qint32 affected = SqlExecute(GuardedByLastEdit(statement, lastEditToken_), true);
    if (affected < 1) return SqlExecute(statement);
    lastEditToken_ = SqlGetValue(LastEditTokenQuery(CurIdx));
    lblField[3]->setText(ShownDateTime(lastEditToken_));
    return affected;
}
