// The request editor's controls and their places.
#include "gui/editor/frm_save.h"

#include "core/editor/issue_copy.h"
#include "core/editor/issue_editor_reactions.h"
#include "gui/widgets/checked_date_picker.h"
#include "gui/widgets/form_helpers.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// The label is parented to the given widget, so Qt deletes it with that widget; the caller still
// has to place it in a layout.
QLabel* label(QWidget* parent, const QString& caption) { return new QLabel(caption, parent); }

// Every button this file creates comes through here, so each one gets the given object name and
// has auto-default turned off.
QPushButton* button(QWidget* parent, const QString& name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);  // Enter in a text box must not save
    return b;
}

// NoInsert stops an editable list from adding typed text as a new entry when Enter is pressed. The
// typed text stays only as edit text, which checkTypedDeveloper later matches against the entries.
// With no entries the list starts empty and its current index is -1.
QComboBox* list(QWidget* parent, const QString& name, bool editable, const QStringList& entries = {}) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(editable);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(entries);
    return box;
}

QLineEdit* lineBox(QWidget* parent, const QString& name) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    return box;
}

// With tabChangesFocus on, Tab leaves the box instead of inserting a tab, so the chain set in
// chainEditorTabOrder also runs through the multi-line boxes. minimumHeight is in pixels.
QPlainTextEdit* textBox(QWidget* parent, const QString& name, int minimumHeight) {
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(name);
    box->setTabChangesFocus(true);
    box->setMinimumHeight(minimumHeight);
    return box;
}

// Works on a copy of the label's own font, so its family and size are kept and only the weight
// changes.
void setBold(QLabel* l) {
    QFont bold = l->font();
    bold.setBold(true);
    l->setFont(bold);
}

// The message is created hidden in bold red; nothing in this file shows it.
QLabel* disableMessage(QWidget* parent, const QString& name, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0); font-weight: bold;"));
    l->hide();
    return l;
}

}  // namespace

// The build steps run in the order the areas appear on screen, and each one stores the widgets it
// creates in members. chainEditorTabOrder comes last because every widget it names must already
// exist. The stretch factors 3, 3 and 1 split spare height between the request area, the answer
// stack and the memo, so 70 spare pixels go roughly 30, 30 and 10; the header, attachments and
// command bar keep their natural height.
void frmSave::buildWindow() {
    setObjectName(QStringLiteral("frmSave"));
    setWindowTitle(kEditorCaption);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);
    layout->addLayout(buildHeaderBar());
    layout->addWidget(buildRequestArea(), 3);
    layout->addWidget(buildAttachmentArea());
    // The answer area is added to the stack first, so it is page 0 and is shown at start; the copy
    // area becomes page 1. Switching the stack's current index to 1 puts the copy area where the
    // answer was.
    QGroupBox* answer = buildAnswerArea();
    answerStack_ = new QStackedWidget(this);
    answerStack_->addWidget(answer);
    answerStack_->addWidget(buildCopyArea());
    layout->addWidget(answerStack_, 3);
    layout->addWidget(buildMemoArea(), 1);
    layout->addLayout(buildCommandBar());
    // This is only the starting size; the layouts resize the areas from it.
    resize(1000, 820);
    // Runs after every area is built, because the chain reaches into all of them.
    chainEditorTabOrder();
}

// Header: number, times, requester, work diary, test build
QHBoxLayout* frmSave::buildHeaderBar() {
    // The layout has no parent here; it becomes owned once buildWindow adds it with addLayout.
    auto* header = new QHBoxLayout;
    lblSEQ = label(this, QStringLiteral("0"));
    lblSEQ->setObjectName(QStringLiteral("lblSEQ"));
    setBold(lblSEQ);
    // Only indices 0, 1 and 3 are built. Index 1 starts with the requester caption; 0 and 3 start
    // with a date-time pattern as their text.
    for (int i : {0, 1, 3}) {
        lblField[i] = label(this, i == 1 ? QStringLiteral("요청자명") : QStringLiteral("0000-00-00 00:00"));
        lblField[i]->setObjectName(QStringLiteral("lblField_%1").arg(i));
    }
    header->addWidget(label(this, QStringLiteral("글번호:")));
    header->addWidget(lblSEQ);
    header->addSpacing(12);
    header->addWidget(label(this, QStringLiteral("등록일시:")));
    header->addWidget(lblField[0]);
    header->addSpacing(12);
    header->addWidget(label(this, QStringLiteral("수정일시:")));
    header->addWidget(lblField[3]);
    header->addSpacing(12);
    header->addWidget(label(this, QStringLiteral("요청자:")));
    header->addWidget(lblField[1]);
    header->addStretch();
    // The test-build caption, list and save button are added to the header but all start hidden.
    Label2[27] = label(this, QStringLiteral("테스트버전:"));
    cmbTestType =
        list(this, QStringLiteral("cmbTestType"), false, {QStringLiteral("정기"), QStringLiteral("직접전달")});
    Label2[27]->hide();
    cmbTestType->hide();
    btnTestVer = button(this, QStringLiteral("btnTestVer"), QStringLiteral("저장"));
    btnTestVer->hide();
    header->addWidget(Label2[27]);
    header->addWidget(cmbTestType);
    header->addWidget(btnTestVer);
    // The & makes Alt+B press this button.
    btnBizLogTo = button(this, QStringLiteral("btnBizLogTo"), QStringLiteral("업무일지 &B"));
    header->addWidget(btnBizLogTo);
    return header;
}

// fraArea(0): the requester's side
QGroupBox* frmSave::buildRequestArea() {
    // autoFillBackground makes the group box paint its palette's background, so a colour set on
    // that palette shows over the whole area.
    fraArea[0] = new QGroupBox(QStringLiteral("요청"), this);
    fraArea[0]->setObjectName(QStringLiteral("fraArea_0"));
    fraArea[0]->setAutoFillBackground(true);
    auto* request = new QGridLayout(fraArea[0]);
    request->setVerticalSpacing(3);
    // Row 0 uses seven columns: caption and customer, caption and request kind, the tag buttons,
    // then caption and request state.
    txtField[0] = lineBox(fraArea[0], QStringLiteral("txtField_0"));
    cmbField[6] = list(fraArea[0], QStringLiteral("cmbField_6"), false);
    cmbField[0] = list(fraArea[0], QStringLiteral("cmbField_0"), false);
    auto* tags = new QHBoxLayout;
    tags->setSpacing(2);
    // The three A/S tag buttons start hidden; cmbField_Click shows them when the request kind is
    // ReqTypeAS.
    for (int i = 0; i < 3; ++i) {
        btnASText[i] = button(fraArea[0], QStringLiteral("btnASText_%1").arg(i), kASTagCaptions[i]);
        btnASText[i]->hide();
        tags->addWidget(btnASText[i]);
    }
    btnMyName[0] = button(fraArea[0], QStringLiteral("btnMyName_0"), QStringLiteral("내이름"));
    btnCustomerSelf = button(fraArea[0], QStringLiteral("btnCustomerSelf"), QStringLiteral("본인요청"));
    btnCustomerSelf->hide();
    btnBeta = button(fraArea[0], QStringLiteral("btnBeta"), QStringLiteral("사내 테스트"));
    auto* customer = new QHBoxLayout;
    customer->setSpacing(2);
    customer->addWidget(txtField[0], 1);
    customer->addWidget(btnMyName[0]);
    customer->addWidget(btnCustomerSelf);
    customer->addWidget(btnBeta);
    request->addWidget(label(fraArea[0], QStringLiteral("요청업체:")), 0, 0);
    request->addLayout(customer, 0, 1);
    request->addWidget(label(fraArea[0], QStringLiteral("요청구분:")), 0, 2);
    request->addWidget(cmbField[6], 0, 3);
    request->addLayout(tags, 0, 4);
    request->addWidget(label(fraArea[0], QStringLiteral("요청상태:")), 0, 5);
    request->addWidget(cmbField[0], 0, 6);

    // The product-find button stands in column 0 as the row's caption, and its &P gives Alt+P.
    btnProductFind[0] = button(fraArea[0], QStringLiteral("btnProductFind_0"), QStringLiteral("제품명(&P):"));
    cmbProducts[0] = list(fraArea[0], QStringLiteral("cmbProducts_0"), true);
    // cmbUsers[3] is the developer list of the request side; connectReactions copies its text into
    // cmbUsers[0] on the answer side.
    cmbUsers[3] = list(fraArea[0], QStringLiteral("cmbUsers_3"), true);
    request->addWidget(btnProductFind[0], 1, 0);
    request->addWidget(cmbProducts[0], 1, 1);
    request->addWidget(label(fraArea[0], QStringLiteral("개발자:")), 1, 2);
    request->addWidget(cmbUsers[3], 1, 3);

    // The entries' positions are what cmbField_Click compares with PriorityHigh and
    // PriorityNormal, so their order matters.
    cmbField[5] = list(fraArea[0], QStringLiteral("cmbField_5"), false,
                       {QStringLiteral("상"), QStringLiteral("중"), QStringLiteral("하")});
    // The reason caption and box are shown or hidden together by cmbField_Click, depending on
    // whether the priority is high.
    Label2[25] = label(fraArea[0], QStringLiteral("사유:"));
    txtField[5] = lineBox(fraArea[0], QStringLiteral("txtField_5"));
    request->addWidget(label(fraArea[0], QStringLiteral("중요도:")), 2, 0);
    auto* priority = new QHBoxLayout;
    priority->addWidget(cmbField[5]);
    priority->addWidget(label(fraArea[0], QStringLiteral("※ 회사매출에 중대한 사안일 경우 \"상\" 선택")));
    priority->addStretch();
    request->addLayout(priority, 2, 1);
    request->addWidget(Label2[25], 2, 2);
    // The reason box spans columns 3 to 6, the rest of the row.
    request->addWidget(txtField[5], 2, 3, 1, 4);

    // Four lines at least: the whole editor then fits a screen 720 pixels high.
    txtField[1] = textBox(fraArea[0], QStringLiteral("txtField_1"), 66);
    // The cancel-request button sits under the content caption; the stretch after it keeps both at
    // the top of the cell.
    btnReqCancel = button(fraArea[0], QStringLiteral("btnReqCancel"), QStringLiteral("요청취소"));
    auto* requestCaption = new QVBoxLayout;
    requestCaption->addWidget(label(fraArea[0], QStringLiteral("요청내용:")));
    requestCaption->addWidget(btnReqCancel);
    requestCaption->addStretch();
    request->addLayout(requestCaption, 3, 0);
    // The request text spans columns 1 to 6, under every field of the rows above.
    request->addWidget(txtField[1], 3, 1, 1, 6);
    lblDisableMsg[0] = disableMessage(fraArea[0], QStringLiteral("lblDisableMsg_0"), kRequestAreaLockedMessage);
    request->addWidget(lblDisableMsg[0], 4, 1, 1, 6);
    // Spare width goes to column 1 twice as much as to column 3; the other columns keep their
    // natural width.
    request->setColumnStretch(1, 2);
    request->setColumnStretch(3, 1);
    return fraArea[0];
}

// fraDownloads: the three attachment slots
QGroupBox* frmSave::buildAttachmentArea() {
    // Builds three identical slots, i = 0 to 2, each in its own grid row with path, choose and
    // delete controls.
    fraDownloads = new QGroupBox(QStringLiteral("첨부파일"), this);
    fraDownloads->setObjectName(QStringLiteral("fraDownloads"));
    auto* files = new QGridLayout(fraDownloads);
    files->setVerticalSpacing(2);
    for (int i = 0; i < 3; ++i) {
        txtFilePath[i] = lineBox(fraDownloads, QStringLiteral("txtFilePath_%1").arg(i));
        // The path box cannot be typed into, but it still accepts drops.
        txtFilePath[i]->setReadOnly(true);
        txtFilePath[i]->setAcceptDrops(true);
        btnSelectFile[i] = button(fraDownloads, QStringLiteral("btnSelectFile_%1").arg(i), QStringLiteral("파일찾기"));
        btnDelFile[i] = button(fraDownloads, QStringLiteral("btnDelFile_%1").arg(i), QStringLiteral("X"));
        btnDelFile[i]->setFixedWidth(28);
        // Each delete button starts disabled and fixed at 28 pixels wide.
        btnDelFile[i]->setEnabled(false);
        files->addWidget(txtFilePath[i], i, 0);
        files->addWidget(btnSelectFile[i], i, 1);
        files->addWidget(btnDelFile[i], i, 2);
    }
    btnFileDownloadAll =
        button(fraDownloads, QStringLiteral("btnFileDownloadAll"), QStringLiteral("첨부파일 다운로드"));
    btnFileDownloadAll->hide();
    btnFileDownloadAll->setEnabled(false);
    // The download-all button spans rows 0 to 2 in column 3, aligned to the top. It starts both
    // hidden and disabled.
    files->addWidget(btnFileDownloadAll, 0, 3, 3, 1, Qt::AlignTop);
    files->setColumnStretch(0, 1);
    ProgressBar1 = new QProgressBar(fraDownloads);  // laid over the slot being sent
    // Neither the progress bar nor the cancel button is added to the grid, so their geometry is
    // free to be placed over a slot.
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setTextVisible(false);
    ProgressBar1->hide();
    btnCancelTransfer = button(fraDownloads, QStringLiteral("btnCancelTransfer"), QStringLiteral("취소"));
    btnCancelTransfer->hide();
    return fraDownloads;
}

// fraArea(1): the developer's side
QGroupBox* frmSave::buildAnswerArea() {
    // The answer grid has eight columns: captions in the even ones and controls in the odd ones.
    fraArea[1] = new QGroupBox(QStringLiteral("답변"), this);
    fraArea[1]->setObjectName(QStringLiteral("fraArea_1"));
    fraArea[1]->setAutoFillBackground(true);
    auto* answer = new QGridLayout(fraArea[1]);
    answer->setVerticalSpacing(3);
    cmbUsers[0] = list(fraArea[1], QStringLiteral("cmbUsers_0"), true);
    cmbUsers[1] = list(fraArea[1], QStringLiteral("cmbUsers_1"), true);
    cmbField[1] = list(fraArea[1], QStringLiteral("cmbField_1"), false);
    cmbField[2] = list(fraArea[1], QStringLiteral("cmbField_2"), false);
    answer->addWidget(label(fraArea[1], QStringLiteral("개발자:")), 0, 0);
    answer->addWidget(cmbUsers[0], 0, 1);
    answer->addWidget(label(fraArea[1], QStringLiteral("도운 개발자")), 0, 2);
    answer->addWidget(cmbUsers[1], 0, 3);
    answer->addWidget(label(fraArea[1], QStringLiteral("가능여부:")), 0, 4);
    answer->addWidget(cmbField[1], 0, 5);
    answer->addWidget(label(fraArea[1], QStringLiteral("진행상태:")), 0, 6);
    answer->addWidget(cmbField[2], 0, 7);

    // dpDate[0] is the planned release date and dpDate[1] the completion date; dpDate_Change picks
    // its proposal by this index.
    for (int i = 0; i < 2; ++i) {
        dpDate[i] = new CheckedDatePicker(fraArea[1]);
        dpDate[i]->setObjectName(QStringLiteral("dpDate_%1").arg(i));
    }
    answer->addWidget(label(fraArea[1], QStringLiteral("배포예정:")), 1, 0);
    answer->addWidget(dpDate[0], 1, 1);
    answer->addWidget(label(fraArea[1], QStringLiteral("완료일자:")), 1, 2);
    answer->addWidget(dpDate[1], 1, 3);

    // The answer tools take columns 4 to 7 of row 1, next to the two dates.
    answer->addWidget(buildAnswerTools(), 1, 4, 1, 4);

    txtField[2] = textBox(fraArea[1], QStringLiteral("txtField_2"), 66);
    auto* answerCaption = label(fraArea[1], QStringLiteral("답변내용(&D):"));
    // Setting the buddy makes the &D mnemonic move focus to the answer text.
    answerCaption->setBuddy(txtField[2]);
    answer->addWidget(answerCaption, 2, 0, Qt::AlignTop);
    answer->addWidget(txtField[2], 2, 1, 1, 7);

    Label2[3] = label(fraArea[1], QStringLiteral("작업점수(&W):"));
    // The work-point list is editable, so it can also hold a value that is not one of these
    // entries; cmbWorkPointDesc_Click writes into its edit text.
    cmbWorkPoint = list(fraArea[1], QStringLiteral("cmbWorkPoint"), true,
                        {QStringLiteral("-1"), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("3"),
                         QStringLiteral("5"), QStringLiteral("10")});
    Label2[3]->setBuddy(cmbWorkPoint);
    cmbWorkPointDesc =
        list(fraArea[1], QStringLiteral("cmbWorkPointDesc"), true,
             {QString(), QStringLiteral("사내테스트"), QStringLiteral("신제품"), QStringLiteral("주문개발"),
              QStringLiteral("단순"), QStringLiteral("버그"), QStringLiteral("보완"), QStringLiteral("요청취소"),
              QStringLiteral("중복접수"), QStringLiteral("원인불명"), QStringLiteral("-타인버그"),
              QStringLiteral("-개선"), QStringLiteral("-문제해결"), QStringLiteral("-불가확인")});
    cmbWorkPointDesc->setToolTip(QStringLiteral("작업 점수 메모"));
    // Both point lists start disabled.
    cmbWorkPoint->setEnabled(false);
    cmbWorkPointDesc->setEnabled(false);
    answer->addWidget(Label2[3], 3, 0);
    answer->addWidget(cmbWorkPoint, 3, 1);
    btnWorkPointHelp = button(fraArea[1], QStringLiteral("btnWorkPointHelp"), QStringLiteral("?"));
    btnWorkPointHelp->setFixedWidth(24);
    auto* workPointNote = new QHBoxLayout;
    workPointNote->setSpacing(2);
    workPointNote->addWidget(cmbWorkPointDesc, 1);
    workPointNote->addWidget(btnWorkPointHelp);
    answer->addLayout(workPointNote, 3, 2, 1, 2);

    // The bug-point box takes row 3, columns 4 to 7, beside the work points.
    answer->addWidget(buildBugPointBox(), 3, 4, 1, 4);

    cmbField[7] = list(fraArea[1], QStringLiteral("cmbField_7"), false);
    txtField[3] = lineBox(fraArea[1], QStringLiteral("txtField_3"));
    // The box stays in the grid and in the tab chain while hidden; Qt skips hidden widgets when
    // moving focus.
    txtField[3]->hide();
    auto* bugCaption = label(fraArea[1], QStringLiteral("버그(&G):"));
    bugCaption->setBuddy(cmbField[7]);
    answer->addWidget(bugCaption, 4, 0);
    answer->addWidget(cmbField[7], 4, 1);
    answer->addWidget(txtField[3], 4, 2, 1, 6);
    // Placed on row 5 under the whole answer area and starts hidden, like lblDisableMsg[0].
    lblDisableMsg[1] = disableMessage(fraArea[1], QStringLiteral("lblDisableMsg_1"), kAnswerAreaLockedMessage);
    answer->addWidget(lblDisableMsg[1], 5, 1, 1, 7);
    answer->setColumnStretch(1, 1);
    answer->setColumnStretch(3, 1);
    answer->setColumnStretch(7, 1);
    return fraArea[1];
}

// Fill-ins for the answer; one box so the area lock leaves the buttons' own state alone.
QWidget* frmSave::buildAnswerTools() {
    // The tools widget is parented to fraArea[1], so buildAnswerArea must have created that group
    // box first.
    auto* answerTools = new QWidget(fraArea[1]);
    answerTools->setObjectName(QStringLiteral("answerTools"));
    auto* tools = new QHBoxLayout(answerTools);
    tools->setContentsMargins(0, 0, 0, 0);
    tools->setSpacing(2);
    cmbTemplate = list(answerTools, QStringLiteral("cmbTemplate"), false);
    cmbTemplate->setMinimumWidth(130);
    tools->addWidget(cmbTemplate, 1);
    btnTime[0] = button(answerTools, QStringLiteral("btnTime_0"), QStringLiteral("&Time"));
    btnTime[1] = button(answerTools, QStringLiteral("btnTime_1"), QStringLiteral("A/S완료예정시간"));
    tools->addWidget(btnTime[0]);
    tools->addWidget(btnTime[1]);
    tools->addSpacing(6);
    // Index 0 gets "X" and indices 1 to 4 get "우1" to "우4"; all five start disabled and fixed at
    // 34 pixels wide.
    for (int i = 0; i < 5; ++i) {
        btnPrio[i] = button(answerTools, QStringLiteral("btnPrio_%1").arg(i),
                            i == 0 ? QStringLiteral("X") : QStringLiteral("우%1").arg(i));
        btnPrio[i]->setFixedWidth(34);
        btnPrio[i]->setEnabled(false);
        tools->addWidget(btnPrio[i]);
    }
    btnPrioHelp = button(answerTools, QStringLiteral("btnPrioHelp"), QStringLiteral("?"));
    btnPrioHelp->setFixedWidth(24);
    tools->addWidget(btnPrioHelp);
    return answerTools;
}

// fraBugPoint: the bug points, hidden until the user's tools show them
QGroupBox* frmSave::buildBugPointBox() {
    // Parented to fraArea[1], so this runs only from inside buildAnswerArea, after that box
    // exists.
    fraBugPoint = new QGroupBox(QStringLiteral("버그점수:"), fraArea[1]);
    fraBugPoint->setObjectName(QStringLiteral("fraBugPoint"));
    auto* bugPoint = new QHBoxLayout(fraBugPoint);
    bugPoint->setContentsMargins(4, 2, 4, 2);
    cmbTestPoint = list(fraBugPoint, QStringLiteral("cmbTestPoint"), true,
                        {QStringLiteral("-1"), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("5")});
    cmbTestPointDesc =
        list(fraBugPoint, QStringLiteral("cmbTestPointDesc"), true,
             {QString(), QStringLiteral("기준 미해당"), QStringLiteral("중복접수(#)"), QStringLiteral("요청취소"),
              QStringLiteral("-논의결과대기"), QStringLiteral("-오류확인대기")});
    cmbTestPoint->setEnabled(false);
    cmbTestPointDesc->setEnabled(false);
    bugPoint->addWidget(cmbTestPoint);
    bugPoint->addWidget(cmbTestPointDesc, 1);
    // The whole box is hidden at build time, but its two lists remain in the tab chain.
    fraBugPoint->hide();
    return fraBugPoint;
}

// frm_memo: the head of development's note
QGroupBox* frmSave::buildMemoArea() {
    // The memo area gets stretch 1 in buildWindow, but its text box is capped below.
    frm_memo = new QGroupBox(QStringLiteral("총괄팀장메모"), this);
    frm_memo->setObjectName(QStringLiteral("frm_memo"));
    auto* memo = new QHBoxLayout(frm_memo);
    memo->setContentsMargins(4, 2, 4, 2);
    // The memo box is held between 40 and 60 pixels high, so it grows only a little when the
    // window grows.
    txtField[6] = textBox(frm_memo, QStringLiteral("txtField_6"), 40);
    txtField[6]->setMaximumHeight(60);
    memo->addWidget(txtField[6]);
    btn_memo = button(frm_memo, QStringLiteral("btn_memo"), QStringLiteral("저장"));
    memo->addWidget(btn_memo, 0, Qt::AlignTop);
    return frm_memo;
}

// The command bar: copies, own-request shortcuts, the schedule, save and close
QHBoxLayout* frmSave::buildCommandBar() {
    auto* commands = new QHBoxLayout;
    // Both copy buttons take their captions from CopyCaption(i) and start hidden.
    for (int i = 0; i < 2; ++i) {
        btnCopy[i] = button(this, QStringLiteral("btnCopy_%1").arg(i), CopyCaption(i));
        btnCopy[i]->hide();
        commands->addWidget(btnCopy[i]);
    }
    // The copied-request number starts empty and hidden, bold and at least 50 pixels wide, so it
    // keeps its width once it is shown.
    lblCopyedSEQ = label(this, QString());
    lblCopyedSEQ->setObjectName(QStringLiteral("lblCopyedSEQ"));
    setBold(lblCopyedSEQ);
    lblCopyedSEQ->setMinimumWidth(50);
    lblCopyedSEQ->hide();
    commands->addWidget(lblCopyedSEQ);
    commands->addSpacing(12);
    // btnMy and btnMyDev start hidden; btnWorkSchedule is visible from the start.
    btnMy = button(this, QStringLiteral("btnMy"), QStringLiteral("&MY"));
    btnMy->hide();
    btnMyDev = button(this, QStringLiteral("btnMyDev"), QStringLiteral("본인 개발담당"));
    btnMyDev->hide();
    btnWorkSchedule = button(this, QStringLiteral("btnWorkSchedule"), QStringLiteral("일정조회"));
    commands->addWidget(btnMy);
    commands->addWidget(btnMyDev);
    commands->addWidget(btnWorkSchedule);
    // The stretch pushes save and close to the right edge; both are at least 100 pixels wide.
    commands->addStretch();
    btnSave = button(this, QStringLiteral("btnSave"), QStringLiteral("저장 F2"));
    btnClose = button(this, QStringLiteral("btnClose"), QStringLiteral("닫기(&C)"));
    btnSave->setMinimumWidth(100);
    btnClose->setMinimumWidth(100);
    commands->addWidget(btnSave);
    commands->addWidget(btnClose);
    return commands;
}

// Area by area, top to bottom, the copy area in the place of the answer.
void frmSave::chainEditorTabOrder() {
    // Qt skips hidden or disabled widgets when Tab moves focus, so one fixed chain fits both pages
    // of the answer stack and the hidden buttons.
    ChainTabOrder({cmbTestType,
                   btnTestVer,
                   btnBizLogTo,
                   txtField[0],
                   btnMyName[0],
                   btnCustomerSelf,
                   btnBeta,
                   cmbField[6],
                   btnASText[0],
                   btnASText[1],
                   btnASText[2],
                   cmbField[0],
                   btnProductFind[0],
                   cmbProducts[0],
                   cmbUsers[3],
                   cmbField[5],
                   txtField[5],
                   btnReqCancel,
                   txtField[1],
                   txtFilePath[0],
                   btnSelectFile[0],
                   btnDelFile[0],
                   btnFileDownloadAll,
                   txtFilePath[1],
                   btnSelectFile[1],
                   btnDelFile[1],
                   txtFilePath[2],
                   btnSelectFile[2],
                   btnDelFile[2],
                   cmbUsers[0],
                   cmbUsers[1],
                   cmbField[1],
                   cmbField[2],
                   dpDate[0],
                   dpDate[1],
                   cmbTemplate,
                   btnTime[0],
                   btnTime[1],
                   btnPrio[0],
                   btnPrio[1],
                   btnPrio[2],
                   btnPrio[3],
                   btnPrio[4],
                   btnPrioHelp,
                   txtField[2],
                   cmbWorkPoint,
                   cmbWorkPointDesc,
                   btnWorkPointHelp,
                   cmbTestPoint,
                   cmbTestPointDesc,
                   cmbField[7],
                   txtField[3],
                   cmbProducts[1],
                   cmbUsers[2],
                   cmbField[3],
                   cmbField[4],
                   txtField[4],
                   btnCopySave,
                   btnCopyClose,
                   txtField[6],
                   btn_memo,
                   btnCopy[0],
                   btnCopy[1],
                   btnMy,
                   btnMyDev,
                   btnWorkSchedule,
                   btnSave,
                   btnClose});
}

// fraCopyArea: a copy of the request shown, with its own product, developer and answer
// state; it takes the place of fraArea(1) while shown.
QGroupBox* frmSave::buildCopyArea() {
    // The copy area's grid has seven columns, and the group box has no title.
    fraCopyArea = new QGroupBox(this);
    fraCopyArea->setObjectName(QStringLiteral("fraCopyArea"));
    auto* copy = new QGridLayout(fraCopyArea);
    copy->setVerticalSpacing(3);
    cmbProducts[1] = list(fraCopyArea, QStringLiteral("cmbProducts_1"), true);
    cmbUsers[2] = list(fraCopyArea, QStringLiteral("cmbUsers_2"), true);
    // The copy's developer list starts disabled.
    cmbUsers[2]->setEnabled(false);
    cmbField[3] = list(fraCopyArea, QStringLiteral("cmbField_3"), false);
    cmbField[4] = list(fraCopyArea, QStringLiteral("cmbField_4"), false);
    Label2[21] = label(fraCopyArea, QStringLiteral("개발자:"));
    Label2[22] = label(fraCopyArea, QStringLiteral("요청내용:"));
    Label2[23] = label(fraCopyArea, QStringLiteral("가능/진행상태:"));
    copy->addWidget(cmbProducts[1], 0, 0, 1, 2);
    copy->addWidget(Label2[21], 0, 2);
    copy->addWidget(cmbUsers[2], 0, 3);
    copy->addWidget(Label2[23], 0, 4);
    copy->addWidget(cmbField[3], 0, 5);
    copy->addWidget(cmbField[4], 0, 6);
    // At 110 pixels the copy's request text starts taller than the 66-pixel boxes, because it is
    // the only large field on that page.
    txtField[4] = textBox(fraCopyArea, QStringLiteral("txtField_4"), 110);
    copy->addWidget(Label2[22], 1, 0, Qt::AlignTop);
    copy->addWidget(txtField[4], 1, 1, 1, 6);
    btnCopySave = button(fraCopyArea, QStringLiteral("btnCopySave"), QStringLiteral("저장"));
    btnCopyClose = button(fraCopyArea, QStringLiteral("btnCopyClose"), QStringLiteral("닫기"));
    auto* commands = new QHBoxLayout;
    commands->addStretch();
    commands->addWidget(btnCopySave);
    commands->addWidget(btnCopyClose);
    // The save and close buttons span all seven columns and are pushed right by the stretch.
    copy->addLayout(commands, 2, 0, 1, 7);
    copy->setColumnStretch(1, 2);
    copy->setColumnStretch(3, 1);
    // Row 1 takes all the spare height, so the request text grows with the stack.
    copy->setRowStretch(1, 1);
    return fraCopyArea;
}
