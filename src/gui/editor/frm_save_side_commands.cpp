// The request editor's side commands: fill-ins for the request and the answer, the help
// texts, the developer's schedule, the test build and the head's memo written at once,
// the requester replaced, request numbers copied, and a copy of the request saved.
#include "gui/editor/frm_save.h"

#include "core/requests/request_number_copy.h"

#include "core/attachments/attachment_rules.h"
#include "core/db/column_sizes.h"
#include "core/db/reference_lists.h"
#include "core/db/session.h"
#include "core/editor/issue_copy.h"
#include "core/editor/issue_editor_reactions.h"
#include "core/editor/issue_editor_side_commands.h"
#include "core/editor/issue_save_checks.h"
#include "core/editor/issue_side_statements.h"
#include "core/platform/clock.h"
#include "core/platform/user_prompts.h"
#include "core/requests/issue_codes.h"
#include "gui/widgets/combo_fill.h"
#include "gui/widgets/combo_helpers.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>

namespace {

// Style sheet that paints a combo box's text blue. It is applied to cmbUsers[0] when the user
// takes a request over and to cmbUsers[2] when a product picks its developer, so a choice made by
// the code stands out. Nothing in this file removes it again.
const QString kBlueList = QStringLiteral("QComboBox { color: rgb(0, 0, 255); }");

// Keeps only the display text of each entry, in list order, so the user lists can be passed to
// SplitTemplateEntries and RequesterCandidates, which take plain names.
QStringList entryTexts(const QList<ComboEntry>& entries) {
    QStringList texts;
    for (const ComboEntry& entry : entries) texts << entry.text;
    return texts;
}

// The box shows `name`: its entry when there is one, else the name as typed.
void showName(QComboBox* combo, const QString& name) {
    // The order matters here. setCurrentIndex first selects the exact match, or clears the
    // selection when findText returns -1. setEditText then writes the name over whatever that
    // left, so the box shows a name that is not in the list, too.
    combo->setCurrentIndex(combo->findText(name, Qt::MatchExactly));
    combo->setEditText(name);
}

}  // namespace

// One DecideUserTools result drives all the per-user switches, so btnMy and btnTestVer always
// appear or hide together. refreshMyDev comes last because it reads the requester label, not the
// combos filled here.
void frmSave::loadSideCommands() {
    const EditorUserTools tools = DecideUserTools(user_);
    btnMy->setVisible(tools.testVersionVisible);
    btnTestVer->setVisible(tools.testVersionVisible);
    btnCustomerSelf->setVisible(tools.customerSelfVisible);
    for (QPushButton* prio : btnPrio) prio->setEnabled(tools.workPointsEnabled);
    cmbUsers[2]->setEnabled(tools.developerListsEnabled);
    btnCopy[0]->setVisible(CopyAllowed(CopySplitRequest, user_));

    // Answer templates are always listed. Split templates are added after them only when the
    // user's tools allow it, and they are built from the names in user list 2. Index -1 leaves
    // nothing selected, so the first activation already inserts text.
    cmbTemplate->addItems(AnswerTemplates());
    if (tools.splitTemplates) cmbTemplate->addItems(SplitTemplateEntries(entryTexts(UserComboEntries(2, true, false))));
    cmbTemplate->setCurrentIndex(-1);

    // The copy area's product and developer boxes take the same items as the main boxes.
    // btnCopy_Click relies on this when it carries the main product's index straight over to
    // cmbProducts[1].
    CopyComboItems(cmbProducts[1], cmbProducts[0], -1);
    CmbSetSize(cmbProducts[1], 10000, 2500);
    CopyComboItems(cmbUsers[2], cmbUsers[0], -1);
    // cmbField[3] and cmbField[4] are the copy's lists that btnCopySave_Click reads into workyn
    // and workStatus. They are filled from issue code groups "01" and "05".
    FillIssueCodeCombo(cmbField[3], QStringLiteral("01"), false, 0);
    FillIssueCodeCombo(cmbField[4], QStringLiteral("05"), false, 0);
    refreshMyDev();
}

// btnMyName[0] and btnCustomerSelf share one handler. In the loops, the index is captured by
// value, so each priority, time and copy button passes its own index. btnCopyClose leaves the copy
// area without saving anything.
void frmSave::connectSideCommands() {
    connect(btnMy, &QPushButton::clicked, this, &frmSave::btnMy_Click);
    connect(btnMyDev, &QPushButton::clicked, this, &frmSave::btnMyDev_Click);
    connect(btnMyName[0], &QPushButton::clicked, this, &frmSave::btnMyName_Click);
    connect(btnCustomerSelf, &QPushButton::clicked, this, &frmSave::btnMyName_Click);
    connect(btnBeta, &QPushButton::clicked, this, &frmSave::btnBeta_Click);
    connect(btnReqCancel, &QPushButton::clicked, this, &frmSave::btnReqCancel_Click);
    for (int i = 0; i < 5; ++i) connect(btnPrio[i], &QPushButton::clicked, this, [this, i] { btnPrio_Click(i); });
    connect(btnPrioHelp, &QPushButton::clicked, this, [] { MsgInfo(PriorityHelpText()); });
    connect(btnWorkPointHelp, &QPushButton::clicked, this, [] { MsgInfo(WorkPointHelpText()); });
    for (int i = 0; i < 2; ++i) connect(btnTime[i], &QPushButton::clicked, this, [this, i] { btnTime_Click(i); });
    connect(btnWorkSchedule, &QPushButton::clicked, this, &frmSave::btnWorkSchedule_Click);
    connect(btnTestVer, &QPushButton::clicked, this, &frmSave::btnTestVer_Click);
    connect(btn_memo, &QPushButton::clicked, this, &frmSave::btn_memo_Click);
    connect(cmbTemplate, &QComboBox::activated, this, &frmSave::cmbTemplate_Click);
    for (int i = 0; i < 2; ++i) connect(btnCopy[i], &QPushButton::clicked, this, [this, i] { btnCopy_Click(i); });
    connect(btnCopySave, &QPushButton::clicked, this, &frmSave::btnCopySave_Click);
    connect(btnCopyClose, &QPushButton::clicked, this, [this] { answerStack_->setCurrentWidget(fraArea[1]); });
    connect(cmbField[3], &QComboBox::activated, this, &frmSave::cmbField3_Click);
    connect(cmbProducts[1], &QComboBox::activated, this, &frmSave::cmbProducts1_Click);
    // These are plain labels, so the form watches their events to make them clickable.
    // sideCommandLabelClicked decides what a release on each one means.
    for (QLabel* clickable : {lblSEQ, lblCopyedSEQ, lblField[1]}) clickable->installEventFilter(this);
}

// The split-by-developer copy button and the label that shows the copied number appear and hide
// together.
void frmSave::applySideCommandOpenMode(const EditorOpenMode& mode) {
    btnCopy[1]->setVisible(mode.splitByDeveloperVisible);
    lblCopyedSEQ->setVisible(mode.splitByDeveloperVisible);
    // The test build is recorded on a stored request only.
    btnTestVer->setEnabled(mode.editMode == EditModeEdit);
}

// Called at load and after the requester changes, because whether btnMyDev shows depends on the
// requester label's text.
void frmSave::refreshMyDev() { btnMyDev->setVisible(MyDevVisibleFor(lblField[1]->text(), user_)); }

// Acts on the release, not the press. It returns true only for a release on one of the three
// labels, which consumes that event. Any other event or widget returns false, so normal handling
// goes on.
bool frmSave::sideCommandLabelClicked(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseButtonRelease) return false;
    if (watched == lblSEQ || watched == lblCopyedSEQ) {
        copyNumber(static_cast<QLabel*>(watched));
        return true;
    }
    if (watched == lblField[1]) {
        lblField1_Click();
        return true;
    }
    return false;
}

// The form is marked changed even when the name is not in the list and only shows as typed.
void frmSave::selectDeveloper(const QString& name) {
    showName(cmbUsers[0], name);
    markDirty();
}

// txtField[2] is the answer box. insertPlainText puts the text at the cursor and replaces any
// selection. Focus goes back so typing continues right after the inserted text.
void frmSave::insertIntoAnswer(const QString& text) {
    auto* answer = static_cast<QPlainTextEdit*>(txtField[2]);
    answer->insertPlainText(text);
    answer->setFocus(Qt::OtherFocusReason);
}

// A refusal stops before anything changes. Otherwise the user becomes the developer and the list
// turns blue. Answering Yes saves the whole request now; any other answer leaves the change
// pending for a later save.
void frmSave::btnMy_Click() {
    if (const auto refusal = TakeOverRefusal(cmbUsers[0]->currentText(), cmbField[1]->currentIndex(), user_)) {
        MsgInfo(*refusal);
        return;
    }
    selectDeveloper(user_.name);
    cmbUsers[0]->setStyleSheet(kBlueList);
    if (MsgQuestion(kTakeOverSaveQuestion, kTakeOverSaveTitle) == MsgYes) btnSave_Click();
}

// The question comes first, so a refusal based on field 2's text is shown only after the user has
// said Yes.
void frmSave::btnMyDev_Click() {
    if (MsgQuestion(kSelfDeveloperQuestion) != MsgYes) return;
    if (!SelfDeveloperAllowed(FieldText(2))) {
        MsgInfo(kSelfDeveloperRefusal);
        return;
    }
    selectDeveloper(user_.name);
}

// OwnRequestFor decides from the requester and the current work-point memo. The customer field is
// always overwritten, and the memo list goes back to its first entry only when the result asks for
// it.
void frmSave::btnMyName_Click() {
    const OwnRequestFill fill = OwnRequestFor(lblField[1]->text(), cmbWorkPointDesc->currentText());
    SetFieldText(0, fill.customer);
    if (fill.clearWorkPointMemo) cmbWorkPointDesc->setCurrentIndex(0);
    markDirty();
}

// If the in-house memo is not in the list, findText gives -1 and the memo list is left with no
// selection.
void frmSave::btnBeta_Click() {
    SetFieldText(0, kInHouseTestCustomerText);
    cmbTestPoint->setEnabled(true);
    cmbTestPointDesc->setEnabled(true);
    cmbWorkPointDesc->setCurrentIndex(cmbWorkPointDesc->findText(kInHouseTestWorkPointMemo));
    markDirty();
}

// Unlike btnMyDev, only an explicit No stops here; any other answer goes on. Field 1's text is
// then replaced, not appended to.
void frmSave::btnReqCancel_Click() {
    if (MsgQuestion(kCancelRequestQuestion, kCancelRequestTitle) == MsgNo) return;
    SetFieldText(1, kCancelledRequestText);
    markDirty();
}

// i runs from 0 to 4, one value per button. The mark is applied to field 2's current text each
// time, so repeated clicks each pass through ApplyPriorityMark.
void frmSave::btnPrio_Click(int i) {
    SetFieldText(2, ApplyPriorityMark(FieldText(2), i));
    markDirty();
}

// Button 0 inserts a stamp of the current date and time. Button 1 inserts a completion time worked
// out from field 1's text and the current time of day.
void frmSave::btnTime_Click(int i) {
    insertIntoAnswer(i == 0 ? TimeStampText(Now()) : CompletionTimeText(FieldText(1), Now().time()));
}

void frmSave::cmbTemplate_Click(int index) {
    insertIntoAnswer(cmbTemplate->itemText(index));
    // Clearing the choice lets the same template be inserted again.
    cmbTemplate->setCurrentIndex(-1);  // the same text may be chosen again
}

// The first two columns of each row become one ScheduleDay. The recordset is closed before any
// message box opens, and an empty result gets its own message instead of an empty schedule.
void frmSave::btnWorkSchedule_Click() {
    std::unique_ptr<ClientRecordset> rs;
    SqlOpen(rs, WorkScheduleQuery(user_.name));
    if (!rs) return;  // the failed statement has been reported
    QList<ScheduleDay> days;
    for (; !rs->Eof(); rs->MoveNext()) days.append({rs->Value(0), rs->Value(1)});
    CloseRecordset(rs);
    if (days.isEmpty())
        MsgInfo(kNoWorkScheduleMessage);
    else
        MsgInfo(WorkScheduleText(days), kWorkScheduleTitle);
}

// A request not stored yet (CurIdx 0) gets nothing. ExecuteAtOnce writes immediately, apart from
// the save, and the message appears only when at least one row changed.
void frmSave::btnTestVer_Click() {
    if (CurIdx == 0) return;
    if (ExecuteAtOnce(TestVersionStatement(CurIdx, cmbTestType->currentIndex())) > 0) MsgInfo(kTestVersionDoneMessage);
}

// Field 6 is checked against the column sizes before it is written at once. A failed check has
// already shown its message and moved focus.
void frmSave::btn_memo_Click() {
    if (CurIdx == 0) {
        MsgInfo(kLeaderMemoNewRequestMessage);
        return;
    }
    if (!typedTextsFit({{EditorFocus::LeaderMemo, FieldText(6)}})) return;
    if (ExecuteAtOnce(LeaderMemoStatement(CurIdx, FieldText(6))) > 0) MsgInfo(kLeaderMemoSavedMessage);
}

// Only the first failure is reported: its message is shown and focus moves to the control it
// names. The caller must stop when this returns false.
bool frmSave::typedTextsFit(const EditorTexts& texts) {
    const auto failure = CheckEditorTexts(texts, SessionColumnSizes());
    if (!failure) return true;
    MsgInfo(failure->message);
    focusControl(int(failure->focus));
    return false;
}

// The candidates come from the full user list (group -1). A refusal is checked before the user is
// prompted. The input starts empty, and a cancelled prompt returns nothing.
void frmSave::lblField1_Click() {
    const QStringList candidates = RequesterCandidates(entryTexts(UserComboEntries(-1, true, false)));
    if (const auto refusal = RequesterChangeRefusal(lblField[1]->text(), candidates, user_)) {
        MsgInfo(*refusal);
        return;
    }
    const auto typed = prompts().input(RequesterChoicePrompt(candidates), RequesterChoiceTitle(), QString());
    if (!typed) return;
    const auto chosen = RequesterForNumber(*typed, candidates);
    // An answer that matches no candidate, or that names the current requester, changes nothing.
    if (!chosen || *chosen == lblField[1]->text()) return;
    lblField[1]->setText(*chosen);
    // The flag records the change for the save. refreshMyDev follows because btnMyDev's visibility
    // depends on the requester. A stored request is saved right away; a new one waits for the
    // normal save.
    requesterChanged_ = true;
    refreshMyDev();
    markDirty();
    if (EditMode == EditModeEdit) btnSave_Click();
}

void frmSave::copyNumber(const QLabel* number) { CopyRequestNumber(number->text()); }

// A copy the user may not make is ignored without a message. A new request is refused with the
// copy's caption. A product already chosen in the copy area is kept, and only an empty choice
// takes the main product's index. Feasibility and progress go back to their first entries, and the
// copy text is built from CurIdx and field 1 before the copy area is shown.
void frmSave::btnCopy_Click(int i) {
    if (!CopyAllowed(i, user_)) return;
    const QString caption = CopyCaption(i);
    if (CurIdx == 0) {
        MsgInfo(CopyRefusedForNewMessage(caption));
        return;
    }
    fraCopyArea->setTitle(caption);
    if (cmbProducts[1]->currentIndex() < 0) cmbProducts[1]->setCurrentIndex(cmbProducts[0]->currentIndex());
    showName(cmbUsers[2], cmbUsers[0]->currentText());
    cmbField[3]->setCurrentIndex(0);
    cmbField[4]->setCurrentIndex(0);
    SetFieldText(4, CopyRequestText(CurIdx, FieldText(1)));
    answerStack_->setCurrentWidget(fraCopyArea);
}

// The copy needs a product, and the customer and copy texts must fit their columns. Only
// attachment slots tagged as on the server pass their file names on. The insert goes through
// SqlExecute rather than ExecuteAtOnce, so this editor's edit token is not touched.
void frmSave::btnCopySave_Click() {
    IssueCopy copy;
    copy.productCode = ProductCode(1);
    if (copy.productCode == kNoCode) {
        MsgInfo(kCopyProductMessage);
        cmbProducts[1]->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!typedTextsFit({{EditorFocus::Customer, FieldText(0)}, {EditorFocus::CopyRequestText, FieldText(4)}})) return;
    copy.requester = lblField[1]->text();
    copy.reqType = OrgReqType;
    copy.requestText = FieldText(4);
    copy.customer = FieldText(0);
    copy.worker = cmbUsers[2]->currentText();
    copy.workyn = CmbGetItemData(cmbField[3], FeasibilityUndecided);
    copy.workStatus = CmbGetItemData(cmbField[4], WorkUndecided);
    for (int i = 0; i < 3; ++i)
        if (fileTag_[i] == kSlotTagOnServer) copy.filenames[i] = txtFilePath[i]->text();
    if (SqlExecute(BuildIssueCopyInsert(copy)) < 1) {
        MsgInfo(kCopyFailedMessage);
        return;
    }
    // The new request's number goes to lblCopyedSEQ, where a click copies it.
    lblCopyedSEQ->setText(QString::number(SqlInsertId()));
    prompts().floatMessage(kCopiedNotice, 500, false);
    answerStack_->setCurrentWidget(fraArea[1]);
}

// A proposal is applied only while progress is still at its first entry, as btnCopy_Click leaves
// it, so a progress the user picked is never overwritten. If the proposed text is not listed,
// findText's -1 clears the box.
void frmSave::cmbField3_Click() {
    if (cmbField[4]->currentIndex() != 0) return;
    const FeasibilityProposal p =
        ProposeForFeasibility(CmbGetItemData(cmbField[3], kNoCode), cmbField[3]->currentText(),
                              CmbGetItemData(cmbField[4], kNoCode), QString());
    if (p.progressText) cmbField[4]->setCurrentIndex(cmbField[4]->findText(*p.progressText, Qt::MatchExactly));
}

void frmSave::cmbProducts1_Click() {
    // Field 2 of the product's part record names the developer in charge. When it is empty, a
    // fixed placeholder name is shown instead.
    const QString charge = GetPartField(QString::number(ProductCode(1)), 2);
    showName(cmbUsers[2], charge.isEmpty() ? QStringLiteral("미정") : charge);
    cmbUsers[2]->setStyleSheet(kBlueList);
}
