// The request editor's reactions to the user's choices: proposals that follow a list
// choice, the A/S tags, the default developer, the point lists and the date pickers.
#include "gui/editor/frm_save.h"

#include "core/db/reference_lists.h"
#include "core/editor/issue_editor_reactions.h"
#include "core/platform/user_prompts.h"
#include "core/requests/issue_codes.h"
#include "gui/dialogs/frm_product_find.h"
#include "gui/main_window/frm_main.h"
#include "gui/widgets/checked_date_picker.h"
#include "gui/widgets/combo_helpers.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Whole style sheets, so setting one replaces any earlier sheet on that list, the blue text of
// SetDefaultWorker included.
const QString kWhiteList = QStringLiteral("QComboBox { background-color: rgb(255, 255, 255); }");
const QString kYellowList = QStringLiteral("QComboBox { background-color: rgb(255, 255, 0); }");
const QString kBlueText = QStringLiteral("QComboBox { color: rgb(0, 0, 255); }");

// When the text is not an exact entry, the list keeps its current selection.
void selectText(QComboBox* combo, const QString& text) {
    const int index = combo->findText(text, Qt::MatchExactly);
    if (index >= 0) combo->setCurrentIndex(index);
}

// Holds the editor's loading flag while a reaction changes other controls, so those
// changes do not react in turn.
class Reacting {
public:
    // The old value is restored rather than false, so a Reacting made while loading is already
    // true leaves it true when it ends. Copies are deleted because two copies would each restore
    // the flag.
    explicit Reacting(bool& loading) : loading_(loading), before_(loading) { loading_ = true; }
    ~Reacting() { loading_ = before_; }
    Reacting(const Reacting&) = delete;
    Reacting& operator=(const Reacting&) = delete;

private:
    bool& loading_;
    bool before_;
};

}  // namespace

// activated fires only on user action, not when code sets the index, so the list handlers here do
// not set each other off. currentTextChanged fires on changes from code as well.
void frmSave::connectReactions() {
    for (int i : {0, 1, 2, 5, 6, 7})
        connect(cmbField[i], &QComboBox::activated, this, [this, i] { cmbField_Click(i); });
    for (int i : {0, 1, 3})
        connect(cmbUsers[i], &QComboBox::activated, this, [this, i] {
            markDirty();
            paintListBackground(cmbUsers[i], 0);
        });
    // Any change to the answer developer, including one SetDefaultWorker makes from code, calls
    // applyAnswerArea.
    connect(cmbUsers[0], &QComboBox::currentTextChanged, this, [this] { applyAnswerArea(); });
    // The comparison avoids setting the text when the answer-side list already shows the
    // request-side developer.
    connect(cmbUsers[3], &QComboBox::currentTextChanged, this, [this](const QString& text) {
        if (cmbUsers[0]->currentText() != text) cmbUsers[0]->setEditText(text);
    });
    connect(cmbUsers[3], &QComboBox::activated, this, &frmSave::cmbUsers3_Click);
    connect(cmbProducts[0], &QComboBox::activated, this, &frmSave::cmbProducts0_Click);
    connect(btnProductFind[0], &QPushButton::clicked, this, &frmSave::btnProductFind_Click);
    for (int i = 0; i < 3; ++i) connect(btnASText[i], &QPushButton::clicked, this, [this, i] { btnASText_Click(i); });
    connect(cmbWorkPointDesc, &QComboBox::activated, this, &frmSave::cmbWorkPointDesc_Click);
    connect(cmbTestPointDesc, &QComboBox::currentTextChanged, this, &frmSave::cmbTestPointDesc_Change);
    connect(cmbTestPoint, &QComboBox::currentTextChanged, this, &frmSave::cmbTestPoint_Change);
    for (int i = 0; i < 2; ++i)
        connect(dpDate[i], &CheckedDatePicker::userChanged, this, [this, i] { dpDate_Change(i); });

    // Anything typed or chosen is unsaved work.
    for (int i : {0, 3, 5})
        connect(static_cast<QLineEdit*>(txtField[i]), &QLineEdit::textEdited, this, &frmSave::markDirty);
    for (int i : {1, 2, 6})
        connect(static_cast<QPlainTextEdit*>(txtField[i]), &QPlainTextEdit::textChanged, this, &frmSave::markDirty);
    for (QComboBox* box : {cmbWorkPoint, cmbWorkPointDesc, cmbTestPoint, cmbTestPointDesc, cmbTestType})
        connect(box, &QComboBox::activated, this, &frmSave::markDirty);
}

// A list shows white while it holds its default entry (or nothing), yellow otherwise.
void frmSave::paintListBackground(QComboBox* combo, int defaultPosition) {
    // For the priority list the default is PriorityNormal; for the others it is index 0. An index
    // of -1 (nothing chosen) also paints white.
    const int index = combo->currentIndex();
    combo->setStyleSheet(index == defaultPosition || index < 0 ? kWhiteList : kYellowList);
}

// Ignored while loading. Otherwise IsLoading is held true to the end, so handlers that check it,
// such as the point and date ones, stay quiet during the changes made below.
void frmSave::cmbField_Click(int i) {
    if (IsLoading) return;
    const Reacting reacting(IsLoading);
    IsDirty = true;
    paintListBackground(cmbField[i], i == 5 ? PriorityNormal : 0);
    switch (i) {
    case 5: {
        const bool high = cmbField[5]->currentIndex() == PriorityHigh;
        Label2[25]->setVisible(high);
        txtField[5]->setVisible(high);
        break;
    }
    case 1: {
        // A feasibility proposal is made only while progress is still at its first entry, so a
        // progress the user has already set is never overwritten.
        if (cmbField[2]->currentIndex() != 0) break;
        const FeasibilityProposal p =
            ProposeForFeasibility(CmbGetItemData(cmbField[1], kNoCode), cmbField[1]->currentText(),
                                  CmbGetItemData(cmbField[2], kNoCode), cmbWorkPointDesc->currentText());
        if (p.progressText) selectText(cmbField[2], *p.progressText);
        if (p.workPointMemo) cmbWorkPointDesc->setEditText(*p.workPointMemo);
        if (p.workPoint) cmbWorkPoint->setEditText(*p.workPoint);
        break;
    }
    case 2:
        // ProposeRequestStatus gets the progress code, the requester label text and the answer
        // developer; with no proposal the request state stays as it was.
        if (const auto status = ProposeRequestStatus(CmbGetItemData(cmbField[2], kNoCode), lblField[1]->text(),
                                                     cmbUsers[0]->currentText()))
            selectText(cmbField[0], *status);
        break;
    case 6: {
        // The new kind rewrites the request text and shows the A/S tags only for ReqTypeAS. The
        // default developer is proposed again only while progress is at its first entry.
        const int kind = CmbGetItemData(cmbField[6], kNoCode);
        SetFieldText(1, RequestTextForKind(kind, FieldText(1)));
        for (QPushButton* tag : btnASText) tag->setVisible(kind == ReqTypeAS);
        if (cmbField[2]->currentIndex() == 0) SetDefaultWorker();
        break;
    }
    default: break;
    }
}

// The index is applied to cmbUsers[0] as it is, so both lists must hold the same entries in the
// same order. The hand-chosen flag is later passed to ProposeDefaultWorker.
void frmSave::cmbUsers3_Click(int index) {
    cmbUsers[0]->setCurrentIndex(index);
    developerChosenByHand_ = true;
}

// A default developer is proposed only while the answer text is empty.
void frmSave::cmbProducts0_Click() {
    markDirty();
    if (FieldText(2).isEmpty()) SetDefaultWorker();
}

// A change made by the find dialog does not emit activated, so the index is compared before and
// after to run the product reaction when it changed.
void frmSave::btnProductFind_Click() {
    const int before = cmbProducts[0]->currentIndex();
    ShowProductFind(this, cmbProducts[0], btnProductFind[0]);
    if (cmbProducts[0]->currentIndex() != before) cmbProducts0_Click();
}

void frmSave::btnASText_Click(int i) {
    SetFieldText(1, ApplyASTag(FieldText(1), i));
    markDirty();
}

// An empty charge from the product's part entry is sent as "미정". With no proposal nothing changes;
// otherwise both developer lists get the proposal and the answer-side one turns blue.
void frmSave::SetDefaultWorker() {
    const QString productCode = QString::number(ProductCode());
    const QString charge = GetPartField(productCode, 2);
    const auto proposal = ProposeDefaultWorker(developerChosenByHand_, CmbGetItemData(cmbField[6], kNoCode),
                                               gASDutyWorker, charge.isEmpty() ? QStringLiteral("미정") : charge);
    if (!proposal) return;
    cmbUsers[0]->setEditText(*proposal);
    cmbUsers[0]->setStyleSheet(kBlueText);
    cmbUsers[3]->setEditText(*proposal);
}

// The note chosen and the current points go to WorkPointForNote, and its result replaces the
// points' edit text.
void frmSave::cmbWorkPointDesc_Click() {
    if (IsLoading) return;
    markDirty();
    cmbWorkPoint->setEditText(WorkPointForNote(cmbWorkPointDesc->currentText(), cmbWorkPoint->currentText()));
}

void frmSave::cmbTestPointDesc_Change() {
    if (IsLoading) return;
    markDirty();
    cmbTestPoint->setEditText(TestPointForNote(cmbTestPointDesc->currentText(), cmbTestPoint->currentText()));
}

// The customer text is rewritten only when CustomerForTestPoint returns something different, which
// avoids a needless edit of field 0.
void frmSave::cmbTestPoint_Change() {
    if (IsLoading) return;
    markDirty();
    const QString customer = CustomerForTestPoint(FieldText(0), cmbTestPoint->currentText());
    if (customer != FieldText(0)) SetFieldText(0, customer);
}

// Clearing a date still marks the form dirty but proposes nothing. For the plan date (i = 0) only
// the codes decide the proposal; the end date also passes the answer text and whether a plan date
// is set.
void frmSave::dpDate_Change(int i) {
    if (IsLoading) return;
    markDirty();
    const std::optional<QDate> date = dpDate[i]->value();
    if (!date) return;
    // Held after the dirty mark, so the list, answer and plan-date changes below do not start
    // other reactions.
    const Reacting reacting(IsLoading);
    const int feasibility = CmbGetItemData(cmbField[1], kNoCode);
    const int progress = CmbGetItemData(cmbField[2], kNoCode);
    const DateProposal p =
        i == 0 ? ProposeForPlanDate(feasibility, progress)
               : ProposeForEndDate(*date, feasibility, progress, FieldText(2), dpDate[0]->value().has_value());
    if (p.feasibilityCode) CmbFindItemData(cmbField[1], *p.feasibilityCode, true);
    if (p.progressCode) CmbFindItemData(cmbField[2], *p.progressCode, true);
    if (p.answer) SetFieldText(2, *p.answer);
    if (p.planDate) dpDate[0]->setValue(*p.planDate);
}

// A developer typed rather than picked must be one of the list.
void frmSave::checkTypedDeveloper(QComboBox* combo) {
    // The text is kept only when it is exactly the current entry. An empty text falls back to the
    // first entry, and an exact match elsewhere is selected. Any other text brings up the message
    // and stays as typed.
    const QString typed = combo->currentText();
    if (combo->currentIndex() >= 0 && combo->itemText(combo->currentIndex()) == typed) return;
    if (typed.isEmpty()) {
        if (combo->count() > 0) combo->setCurrentIndex(0);
        return;
    }
    const int index = combo->findText(typed, Qt::MatchExactly);
    if (index >= 0) {
        combo->setCurrentIndex(index);
        return;
    }
    MsgInfo(QStringLiteral("입력한 내용과 일치하는 항목을 찾을수 없습니다."));
}
