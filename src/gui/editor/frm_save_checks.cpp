// The request editor's save: the controls read into the editor state, the checks in
// their order, and the INSERT or the guarded UPDATE.
#include "gui/editor/frm_save.h"

#include "core/attachments/attachment_rules.h"
#include "core/db/column_sizes.h"
#include "core/editor/issue_editor_record.h"
#include "core/editor/issue_save.h"
#include "core/editor/issue_save_checks.h"
#include "core/platform/user_prompts.h"
#include "core/requests/issue_codes.h"
#include "gui/widgets/checked_date_picker.h"
#include "gui/widgets/combo_helpers.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

// Returns the item data of the selected entry; if the list holds "ABC" and the user typed "ABCD",
// the index can still point at "ABC", but the texts differ, so the result is kNoCode.
int frmSave::ProductCode(int i) const {
    // Text typed over the list that is not one of its products names no product.
    const int index = cmbProducts[i]->currentIndex();
    if (index < 0 || cmbProducts[i]->itemText(index) != cmbProducts[i]->currentText()) return kNoCode;
    return cmbProducts[i]->itemData(index).toInt();
}

// Snapshot of the controls plus the tags and original values kept since the load; btnSave_Click
// reads it twice, the second time only for the file names an upload just tagged.
IssueEditorState frmSave::ReadEditorState() const {
    IssueEditorState s;
    s.editMode = EditMode;
    s.curIdx = CurIdx;
    s.requestAreaLocked = !requestAreaEnabled_;
    s.answerAreaLocked = !answerAreaEnabled_;
    s.requester = lblField[1]->text();
    s.requesterChanged = requesterChanged_;
    s.productCode = ProductCode();
    s.productText = cmbProducts[0]->currentText();
    s.customer = FieldText(0);
    s.requestText = FieldText(1);
    s.reqType = CmbGetItemData(cmbField[6], kNoCode);
    s.rgstStatus = CmbGetItemData(cmbField[0], kNoCode);
    s.priority = cmbField[5]->currentIndex();
    s.priorityReason = FieldText(5);
    s.worker = cmbUsers[0]->currentText();
    s.helper = cmbUsers[1]->currentText();
    s.workyn = CmbGetItemData(cmbField[1], kNoCode);
    s.workStatus = CmbGetItemData(cmbField[2], kNoCode);
    s.workStatusText = cmbField[2]->currentText();
    s.answer = FieldText(2);
    s.planDate = dpDate[0]->value();
    s.endDate = dpDate[1]->value();
    s.testPoint = cmbTestPoint->currentText();
    s.testPointMemo = cmbTestPointDesc->currentText();
    s.workPoint = cmbWorkPoint->currentText();
    s.workPointMemo = cmbWorkPointDesc->currentText();
    s.bugType = CmbGetItemData(cmbField[7], kNoCode);
    s.bugMemo = FieldText(3);
    s.leaderMemo = FieldText(6);
    // With no diary entry this gives "0", not an empty string.
    s.bizSeq = QString::number(bizLogSeq_);
    // Only slots uploaded in this session are listed; recorded slots and local paths stay empty
    // here.
    for (int i = 0; i < 3; ++i)
        if (fileTag_[i] == kSlotTagNewOnServer) s.newServerFiles[i] = txtFilePath[i]->text();
    s.orgWorkYn = OrgWorkYn;
    s.orgReqType = OrgReqType;
    s.orgAgreeSt = OrgAgreeSt;
    s.requesterDept = OrgRequesterDept;
    s.lastEditToken = lastEditToken_;
    return s;
}

// The texts the checks tidied stay in the controls, also when a later check failed.
void frmSave::writeBackTidied(const IssueEditorState& s) {
    SetFieldText(1, s.requestText);
    SetFieldText(2, s.answer);
    if (cmbWorkPointDesc->currentText() != s.workPointMemo) cmbWorkPointDesc->setEditText(s.workPointMemo);
    if (cmbWorkPoint->currentText() != s.workPoint) cmbWorkPoint->setEditText(s.workPoint);
}

// Takes the focus code from a failed check; EditorFocus::None leaves the focus where it is.
void frmSave::focusControl(int focus) {
    QWidget* target = nullptr;
    switch (EditorFocus(focus)) {
    case EditorFocus::Product: target = cmbProducts[0]; break;
    case EditorFocus::RequestText: target = txtField[1]; break;
    case EditorFocus::PriorityReason: target = txtField[5]; break;
    case EditorFocus::Progress: target = cmbField[2]; break;
    case EditorFocus::PlanDate: target = dpDate[0]; break;
    case EditorFocus::EndDate: target = dpDate[1]; break;
    case EditorFocus::Customer: target = txtField[0]; break;
    case EditorFocus::Answer: target = txtField[2]; break;
    case EditorFocus::WorkPointMemo: target = cmbWorkPointDesc; break;
    case EditorFocus::TestPointMemo: target = cmbTestPointDesc; break;
    case EditorFocus::BugMemo: target = txtField[3]; break;
    case EditorFocus::LeaderMemo: target = txtField[6]; break;
    case EditorFocus::CopyRequestText: target = txtField[4]; break;
    case EditorFocus::None: break;
    }
    if (target) target->setFocus(Qt::OtherFocusReason);
}

void frmSave::btnSave_Click() {
    // An edited request whose load did not finish has no complete row to guard or merge against,
    // so it is never saved.
    if (EditMode == EditModeEdit && !recordLoaded_) {
        MsgInfo(kReopenBeforeSaveMessage);
        return;
    }
    // The checks work on a copy and return it tidied; the tidied texts are written back before
    // anything fails.
    SaveCheckOutcome outcome = CheckIssueBeforeSave(ReadEditorState());
    writeBackTidied(outcome.state);
    // Only what the database can hold as typed is saved: no '?' for a character it lacks,
    // no text cut at the column's end.
    if (!outcome.failure) outcome.failure = CheckEditorTexts(IssueSaveTexts(outcome.state), SessionColumnSizes());
    // Either failure shows its message and moves the focus to the control it names; the dialog
    // stays open.
    if (outcome.failure) {
        MsgInfo(outcome.failure->message);
        focusControl(int(outcome.failure->focus));
        return;
    }
    if (EditMode == EditModeNew) {
        param = SaveRec(outcome.state);
        // Files go up under the new number; without one there is nowhere to put them.
        if (param) UploadFiles(true);
    } else {
        // For an edit the files go up first, so the one UPDATE can also record their stored names.
        UploadFiles(false);
        IssueEditorState withFiles = outcome.state;
        // Only the file names come from a fresh read; every other field keeps the tidied values of
        // the checks.
        withFiles.newServerFiles = ReadEditorState().newServerFiles;
        param = SaveRec(withFiles);
    }
    // After a failed save the editor keeps everything typed, including uploaded slots now tagged
    // as new on the server.
    if (!param) return;
    // The float message appears before accept(), so the caller sees `param` true only after a
    // saved row.
    prompts().floatMessage(QStringLiteral("자료를 저장하였습니다."), 500, true);
    accept();
}

// A result of 0 means the save failed. In edit mode this is taken as a refused guarded update and
// goes to the merge. A new request has no such second try.
bool frmSave::SaveRec(const IssueEditorState& state) {
    qint32 idx = SaveIssueRecord(state, user_);
    if (idx == 0 && EditMode == EditModeEdit) idx = SaveAfterConflict(state);
    if (idx == 0) return false;
    // Only an insert changes the number, so CurIdx and lblSEQ change only for a new request.
    if (EditMode == EditModeNew) {
        CurIdx = idx;
        lblSEQ->setText(QString::number(idx));
    }
    IsDirty = false;
    return true;
}
