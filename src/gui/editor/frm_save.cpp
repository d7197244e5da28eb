// The request editor: loading a request, who may change which area, and closing.
#include "gui/editor/frm_save.h"

#include "core/attachments/attachment_rules.h"
#include "core/editor/issue_editor_record.h"
#include "core/editor/last_edit_time.h"
#include "core/platform/clock.h"
#include "core/platform/user_prompts.h"
#include "core/requests/issue_codes.h"
#include "gui/widgets/checked_date_picker.h"
#include "gui/widgets/combo_fill.h"
#include "gui/widgets/combo_helpers.h"
#include "gui/widgets/form_helpers.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>

namespace {

// Background of a locked area.
const QColor kSilver(192, 192, 192);
const QString kBlueText = QStringLiteral("color: rgb(0, 0, 255);");
const QString kYellowButton = QStringLiteral("background-color: rgb(255, 255, 0);");

// The box shows `text`: its entry when there is one, else the text as typed.
void setComboText(QComboBox* combo, const QString& text) {
    // Exact match only, so a name that differs in case or spacing counts as absent.
    const int index = combo->findText(text, Qt::MatchExactly);
    if (index >= 0) {
        combo->setCurrentIndex(index);
        if (combo->isEditable()) combo->setEditText(text);
        return;
    }
    // Index -1 clears the selection; an editable box then shows the text anyway, and a fixed list
    // shows nothing. Example: a worker no longer in the developer list still appears in an
    // editable box.
    combo->setCurrentIndex(-1);
    if (combo->isEditable()) combo->setEditText(text);
}

std::optional<QDate> dateOf(const QString& text) {
    if (text.isEmpty()) return std::nullopt;
    // Only the first ten characters are parsed, so a date-time text yields its date part; empty or
    // unparsable text yields no date, which clears the picker.
    const QDate date = QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd"));
    return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
}

}  // namespace

// user_ is fixed here; every tool, lock and open-mode decision below reads it.
frmSave::frmSave(QWidget* parent) : QDialog(parent), user_(CurrentEditorUser()) {
    buildWindow();
    auto* save = new QShortcut(QKeySequence(Qt::Key_F2), this);
    // Window context: F2 saves whichever child has focus.
    save->setContext(Qt::WindowShortcut);
    connect(save, &QShortcut::activated, this, &frmSave::btnSave_Click);
    connect(btnSave, &QPushButton::clicked, this, &frmSave::btnSave_Click);
    connect(btnClose, &QPushButton::clicked, this, &frmSave::btnClose_Click);
    connect(btnBizLogTo, &QPushButton::clicked, this, &frmSave::btnBizLogTo_Click);
    // These one-line boxes get Enter-as-Tab in eventFilter.
    for (QLineEdit* box : {static_cast<QLineEdit*>(txtField[0]), static_cast<QLineEdit*>(txtField[5]),
                           static_cast<QLineEdit*>(txtField[3])})
        box->installEventFilter(this);
    // Mouse presses on this caption may unlock the product for the head of development (see
    // eventFilter).
    Label2[3]->installEventFilter(this);
    // The four developer boxes are checked when they lose focus (see eventFilter).
    for (int i : {0, 1, 2, 3}) cmbUsers[i]->installEventFilter(this);
    Form_Load();
    connectReactions();
    connectAttachments();
    connectSideCommands();
}

frmSave::~frmSave() = default;

void frmSave::Form_Load() {
    // IsLoading makes markDirty ignore every change made while filling; IsDirty is reset at the
    // end, so a fresh form closes without asking.
    IsLoading = true;
    CurIdx = 0;
    lblSEQ->setText(QStringLiteral("0"));
    EditMode = EditModeNone;
    param = false;
    OrgWorkYn = OrgReqType = OrgAgreeSt = 0;
    applyUserTools();
    // The test type starts on its first entry only for users who can see it.
    if (DecideUserTools(user_).testVersionVisible) cmbTestType->setCurrentIndex(0);
    fillLists();
    cmbField[5]->setCurrentIndex(PriorityNormal);
    Label2[25]->hide();  // a reason is asked only for "상"
    txtField[5]->hide();
    newRecordDefaults();
    loadSideCommands();
    IsDirty = false;
    IsLoading = false;
}

void frmSave::applyUserTools() {
    const EditorUserTools tools = DecideUserTools(user_);
    fraBugPoint->setVisible(tools.bugPointVisible);
    txtField[3]->setVisible(tools.bugMemoEditable);
    txtField[3]->setEnabled(tools.bugMemoEditable);
    cmbUsers[0]->setEnabled(tools.developerListsEnabled);
    cmbWorkPoint->setEnabled(tools.workPointsEnabled);
    cmbWorkPointDesc->setEnabled(tools.workPointsEnabled);
    // The leader memo frame is always shown; the tools decide only whether it can be edited.
    frm_memo->setVisible(true);
    frm_memo->setEnabled(tools.leaderMemoEnabled);
    Label2[27]->setVisible(tools.testVersionVisible);
    cmbTestType->setVisible(tools.testVersionVisible);
}

void frmSave::fillLists() {
    const std::pair<int, const char*> codeLists[] = {{0, "06"}, {1, "01"}, {2, "05"}, {6, "09"}, {7, "07"}};
    for (const auto& [i, div] : codeLists) FillIssueCodeCombo(cmbField[i], QLatin1String(div), false, -1);
    FillPartCombo(cmbProducts[0], false, -1);
    CmbSetSize(cmbProducts[0], 10000, 2500);
    // The three developer lists are one list: read once.
    const QList<ComboEntry> developers = UserComboEntries(2, true, false);
    for (int i : {0, 1, 3}) {
        FillCombo(cmbUsers[i], developers, 0);
        // The "all" entry of the developer list: none for the developer, no helper for the helper.
        if (i == 1)
            cmbUsers[i]->setItemText(0, QString());
        else
            cmbUsers[i]->removeItem(0);
        // Index -1 leaves each developer box empty until a record or the user picks one.
        cmbUsers[i]->setCurrentIndex(-1);
    }
    if (DecideUserTools(user_).tallWorkPointNotes) CmbSetSize(cmbWorkPointDesc, 0, 3000);
}

void frmSave::newRecordDefaults() {
    lblField[1]->setText(user_.name);
    // A new request starts on the first entry of each code list ("요청", "개선", "미정", ...)
    // rather than on none, which would be stored as code -1.
    for (int i : {0, 1, 2, 6, 7}) cmbField[i]->setCurrentIndex(0);
    cmbUsers[0]->setEditText(QString());
    cmbUsers[3]->setEditText(QString());
    // Text fields 1, 2, 3 and 6 (request, answer, bug note, leader memo, as DispRec fills them)
    // are emptied.
    for (int i : {1, 2, 3, 6}) SetFieldText(i, QString());
    for (QComboBox* box : {cmbTestPoint, cmbTestPointDesc, cmbWorkPoint, cmbWorkPointDesc}) box->setCurrentIndex(0);
    for (CheckedDatePicker* picker : dpDate) {
        // The pickers open on today once ticked, but start with no value.
        picker->setIdleDate(Today());
        picker->setValue(std::nullopt);
    }
    // Zero also drops the yellow colour from the diary button.
    SetBizLogSeq(0);
}

bool frmSave::OpenRec(qint32 idx) {
    // The mode, picked from idx and the user, sets the edit mode, caption and side commands before
    // anything is loaded.
    const EditorOpenMode mode = DecideOpenMode(idx, user_);
    EditMode = mode.editMode;
    setWindowTitle(mode.caption);
    applySideCommandOpenMode(mode);
    if (EditMode == EditModeNew) {
        applyAnswerArea();  // no developer yet: the answer waits for one
        return true;
    }
    btnFileDownloadAll->setVisible(mode.downloadAllVisible);
    return DispRec(idx);
}

bool frmSave::DispRec(qint32 idx) {
    // Cleared first, so a failed load never leaves the previous record marked as loaded.
    recordLoaded_ = false;
    std::optional<DbError> failure;
    const std::optional<IssueEditorRecord> loaded = LoadIssueEditorRecord(idx, &failure);
    // A database error is shown; the load can also come back empty without one, and then false
    // returns with no message.
    if (failure)
        ShowError(failure->number, failure->description, QStringLiteral("DispRec"), QStringLiteral("frmSave"),
                  QStringLiteral("Form"));
    if (!loaded) return false;
    const IssueEditorRecord& r = *loaded;
    const EditorLoadModes modes = DecideLoadModes(r, user_);
    // IsLoading keeps every setter below from marking the form dirty until it is reset at the end.
    IsLoading = true;
    CurIdx = idx;
    lblSEQ->setText(QString::number(idx));

    lblField[0]->setText(r.rgstDttm);
    // The raw last-edit value is kept; only its formatted form is shown.
    lastEditToken_ = r.lastEditDttm;
    lblField[3]->setText(ShownDateTime(r.lastEditDttm));
    lblField[3]->setStyleSheet(modes.lastEditHighlighted ? kBlueText : QString());
    OrgAgreeSt = r.agreeSt;
    OrgRequesterDept = r.rgsterDept;
    lblField[1]->setText(r.rgster);
    refreshMyDev();
    // Both developer boxes get the same worker.
    setComboText(cmbUsers[0], r.worker);
    setComboText(cmbUsers[3], r.worker);
    // The developer's text changes only when it differs from what the box showed (never for
    // a request without one), so the load decides the answer area itself.
    LockArea(1, modes.answerArea);
    setComboText(cmbUsers[1], r.helper);
    CmbFindItemData(cmbProducts[0], r.appcode, true);
    SetFieldText(0, r.custname);
    SetFieldText(1, r.rgstConts);
    CmbFindItemData(cmbField[6], r.reqType, true);
    OrgReqType = r.reqType;
    CmbFindItemData(cmbField[0], r.rgstStatus, true);
    // The priority is used as an index; a value outside the list clears the selection, e.g. 5 with
    // three entries gives -1.
    cmbField[5]->setCurrentIndex(r.priority >= 0 && r.priority < cmbField[5]->count() ? r.priority : -1);
    SetFieldText(5, r.priorityReason);
    Label2[25]->setVisible(modes.priorityReasonVisible);
    txtField[5]->setVisible(modes.priorityReasonVisible);
    CmbFindItemData(cmbField[1], r.workyn, true);
    OrgWorkYn = r.workyn;
    SetFieldText(2, r.workConts);
    setComboText(cmbTestPoint, r.ratePt);
    setComboText(cmbTestPointDesc, r.ratePtMemo);
    setComboText(cmbWorkPoint, r.workRatePt);
    setComboText(cmbWorkPointDesc, r.workRatePtMemo);
    cmbTestType->setCurrentIndex(modes.testTypeIndex);
    CmbFindItemData(cmbField[7], r.bugType, true);
    SetFieldText(3, r.bugConts);
    SetFieldText(6, r.leaderMemo);
    CmbFindItemData(cmbField[2], r.workStatus, true);
    dpDate[0]->setValue(dateOf(r.plandate));
    dpDate[1]->setValue(dateOf(r.enddate));
    SetBizLogSeq(r.bizseq);
    for (int i = 0; i < 3; ++i) {
        // A slot whose file is already on the server gets the tag, and its select button is
        // disabled.
        setSlot(i, r.filenames[i], modes.fileOnServer[i] ? kSlotTagOnServer : QString());
        btnSelectFile[i]->setEnabled(!modes.fileOnServer[i]);
    }
    btnFileDownloadAll->setEnabled(modes.downloadAllEnabled);
    for (QPushButton* tag : btnASText) tag->setVisible(modes.asTagButtonsVisible);

    if (modes.inHouseTest) {
        cmbTestPoint->setEnabled(true);
        cmbTestPointDesc->setEnabled(true);
    }
    // Only a locked request area is applied here; an open one stays as the form already has it.
    if (!modes.requestArea.enabled) LockArea(0, modes.requestArea);
    if (modes.productAndDeveloperFixed) {
        cmbProducts[0]->setEnabled(false);
        btnProductFind[0]->setEnabled(false);
        cmbUsers[3]->setEnabled(false);
    }
    IsDirty = false;
    IsLoading = false;
    loadedRecord_ = r;
    recordLoaded_ = true;
    return true;
}

void frmSave::LockArea(int area, const AreaState& state) {
    const bool enabled = state.enabled;
    QPalette palette = fraArea[area]->palette();
    // Open areas take the button colour, locked ones silver.
    palette.setColor(QPalette::Window, enabled ? this->palette().color(QPalette::Button) : kSilver);
    fraArea[area]->setPalette(palette);
    // An empty lock message keeps whatever text the label had.
    lblDisableMsg[area]->setText(state.lockMessage.isEmpty() ? lblDisableMsg[area]->text() : state.lockMessage);
    lblDisableMsg[area]->setVisible(!enabled);
    if (area == 1) {
        answerAreaEnabled_ = enabled;
        // The frame keeps its captions readable on silver: its input controls are disabled,
        // not the frame.
        for (QWidget* child : fraArea[1]->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!qobject_cast<QLabel*>(child)) child->setEnabled(enabled);
        // Opening the area must not hand out what only some users may change.
        if (enabled) applyUserTools();
        return;
    }
    // Every area other than 1 is handled as the request area.
    requestAreaEnabled_ = enabled;
    for (QWidget* w : std::initializer_list<QWidget*>{
             cmbField[6], cmbField[0], cmbProducts[0], btnProductFind[0], cmbField[5], txtField[5], fraDownloads,
             btnASText[0], btnASText[1], btnASText[2], btnBeta, btnMyName[0], btnCustomerSelf, btnReqCancel})
        w->setEnabled(enabled);
    // cmbUsers[3] is hidden, not only disabled, while the request area is locked.
    cmbUsers[3]->setVisible(enabled);
    // The text boxes turn read-only instead of disabled, so their text can still be selected and
    // copied.
    static_cast<QLineEdit*>(txtField[0])->setReadOnly(!enabled);
    static_cast<QPlainTextEdit*>(txtField[1])->setReadOnly(!enabled);
}

// The answer area follows the developer named in it; the head of development keeps both
// areas whatever happens.
void frmSave::applyAnswerArea() {
    if (user_.id == kDevHeadUserId) return;
    // The answer area is decided from the developer text, the original agreement state and the
    // user.
    LockArea(1, AnswerAreaFor(cmbUsers[0]->currentText(), OrgAgreeSt, user_));
}

void frmSave::SetBizLogSeq(qint32 seq) {
    bizLogSeq_ = seq;
    btnBizLogTo->setStyleSheet(seq != 0 ? kYellowButton : QString());
}

QString frmSave::FieldText(int i) const {
    if (auto* plain = qobject_cast<QPlainTextEdit*>(txtField[i]))
        return plain->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    if (auto* line = qobject_cast<QLineEdit*>(txtField[i])) return line->text();
    return {};
}

void frmSave::SetFieldText(int i, const QString& text) {
    if (auto* plain = qobject_cast<QPlainTextEdit*>(txtField[i])) {
        QString shown = text;
        shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        // Set only when the text differs, since setPlainText resets the cursor and undo history
        // and emits a change.
        if (plain->toPlainText() != shown) plain->setPlainText(shown);
    } else if (auto* line = qobject_cast<QLineEdit*>(txtField[i])) {
        line->setText(text);
    }
}

void frmSave::markDirty() {
    // Changes made while a record or the defaults load never count as edits.
    if (!IsLoading) IsDirty = true;
}

void frmSave::btnClose_Click() { reject(); }

void frmSave::reject() {
    // A clean form closes at once; a dirty one closes only on MsgYes.
    if (IsDirty && MsgQuestion(QStringLiteral("아직 저장되지 않았습니다.") + QStringLiteral("\r\n\r\n") +
                               QStringLiteral("정말 창을 닫을까요?")) != MsgYes)
        return;
    QDialog::reject();
}

bool frmSave::eventFilter(QObject* watched, QEvent* event) {
    // Drops on the file slots and clicks on side-command labels are tried first and consume the
    // event when they apply.
    if (slotAcceptsDrop(watched, event)) return true;
    if (sideCommandLabelClicked(watched, event)) return true;
    switch (event->type()) {
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter in a one-line box goes on to the next control instead of saving.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && qobject_cast<QLineEdit*>(watched)) return KeyAsTab(key);
        break;
    }
    case QEvent::MouseButtonPress:
        // The head of development may change the product even after the feasibility was given.
        if (watched == Label2[3] && user_.id == kDevHeadUserId) {
            cmbProducts[0]->setEnabled(true);
            btnProductFind[0]->setEnabled(true);
        }
        break;
    case QEvent::FocusOut: {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Focus lost to a popup or to another window does not count, so the typed developer is
        // checked only when focus moves elsewhere in the form.
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            for (int i : {0, 1, 2, 3})
                if (watched == cmbUsers[i]) checkTypedDeveloper(cmbUsers[i]);
        break;
    }
    default: break;
    }
    return QDialog::eventFilter(watched, event);
}
