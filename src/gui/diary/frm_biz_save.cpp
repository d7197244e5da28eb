/*
 * Collects a diary date, a grade and a memo, and writes them as a new diary entry or over an
 * existing one. The constructor sets the defaults: record key "0", the first grade, the request's
 * date or today, and the memo template. DispRec can then replace them from a stored entry and set
 * the key to that entry's number. btnSave_Click validates the memo, and the key then picks
 * insertEntry or updateEntry; both close with accept only on success. An insert also adds the
 * entry's product row and, when that succeeds, leaves SavedRecKey and SavedButtonColor for the
 * caller.
 */
#include "gui/diary/frm_biz_save.h"

#include "core/db/column_sizes.h"
#include "core/db/session.h"
#include "core/diary/diary_entry.h"
#include "core/platform/clock.h"
#include "core/platform/user_prompts.h"
#include "core/startup/identity.h"
#include "gui/widgets/form_helpers.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace {
// The record key label doubles as the mode switch: "0" means a new entry, and any other text is
// the number to update.
const QString kNewRecKey = QStringLiteral("0");
const QColor kBlue(0, 0, 255);
const QColor kYellow(255, 255, 0);
}  // namespace

frmBizSave::frmBizSave(const QDate& requestDate, qint32 productCode, QWidget* parent)
    : QDialog(parent), productCode_(productCode) {
    setObjectName(QStringLiteral("frmBizSave"));
    setWindowTitle(QStringLiteral("업무일지 저장"));
    buildControls();
    lblRecKey->setText(kNewRecKey);
    cmbGrade->setCurrentIndex(0);
    // An invalid request date (empty date box in the editor) falls back to today.
    dpWritedate->setDate(requestDate.isValid() ? requestDate : Today());
    txtMemo->setPlainText(DiaryMemoTemplate());
}

void frmBizSave::buildControls() {
    auto* recKeyLabel = new QLabel(QStringLiteral("일지번호:"), this);
    lblRecKey = new QLabel(this);
    lblRecKey->setObjectName(QStringLiteral("lblRecKey"));
    lblRecKey->setMinimumWidth(60);

    auto* dateLabel = new QLabel(QStringLiteral("작성일:"), this);
    dpWritedate = new QDateEdit(this);
    dpWritedate->setObjectName(QStringLiteral("dpWritedate"));
    dpWritedate->setCalendarPopup(true);
    dpWritedate->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    dpWritedate->setMinimumDate(QDate(1900, 1, 1));
    dateLabel->setBuddy(dpWritedate);

    auto* gradeLabel = new QLabel(QStringLiteral("등급(&G):"), this);
    cmbGrade = new QComboBox(this);
    cmbGrade->setObjectName(QStringLiteral("cmbGrade"));
    gradeLabel->setBuddy(cmbGrade);
    // Added before the first entry is selected, so the opening grade already has its colour.
    connect(cmbGrade, &QComboBox::currentIndexChanged, this, &frmBizSave::cmbGrade_Click);
    cmbGrade->addItems(DiaryGradeNames());
    // The filter turns Enter in the grade list into moving on (see eventFilter).
    cmbGrade->installEventFilter(this);

    auto* memoLabel = new QLabel(QStringLiteral("업무내용:"), this);
    txtMemo = new QPlainTextEdit(this);
    txtMemo->setObjectName(QStringLiteral("txtMemo"));
    // Tab leaves the memo instead of typing a tab character.
    txtMemo->setTabChangesFocus(true);
    memoLabel->setBuddy(txtMemo);

    btnSave = new QPushButton(QStringLiteral("저장(&S) F2"), this);
    btnSave->setObjectName(QStringLiteral("btnSave"));
    btnClear = new QPushButton(QStringLiteral("내용삭제(&D)"), this);
    btnClear->setObjectName(QStringLiteral("btnClear"));
    btnClose = new QPushButton(QStringLiteral("닫기(&C)"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    // Enter belongs to the memo and the grade list, never to a button.
    for (QPushButton* button : {btnSave, btnClear, btnClose}) button->setAutoDefault(false);
    connect(btnSave, &QPushButton::clicked, this, &frmBizSave::btnSave_Click);
    connect(btnClear, &QPushButton::clicked, this, &frmBizSave::btnClear_Click);
    connect(btnClose, &QPushButton::clicked, this, &frmBizSave::btnClose_Click);
    // F2 saves from anywhere in the dialog, through the same slot as the button.
    new QShortcut(QKeySequence(Qt::Key_F2), this, this, &frmBizSave::btnSave_Click);

    auto* head = new QHBoxLayout;
    head->addWidget(recKeyLabel);
    head->addWidget(lblRecKey);
    head->addStretch(1);
    head->addWidget(dateLabel);
    head->addWidget(dpWritedate);
    head->addSpacing(12);
    head->addWidget(gradeLabel);
    head->addWidget(cmbGrade);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnClear);
    buttons->addStretch(1);
    buttons->addWidget(btnSave);
    buttons->addWidget(btnClose);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(head);
    layout->addWidget(memoLabel);
    layout->addWidget(txtMemo, 1);
    layout->addLayout(buttons);

    setTabOrder(dpWritedate, cmbGrade);
    setTabOrder(cmbGrade, txtMemo);
    setTabOrder(txtMemo, btnSave);
    setTabOrder(btnSave, btnClear);
    setTabOrder(btnClear, btnClose);
    resize(560, 460);
}

void frmBizSave::InsertRequestTexts(const QString& text0, const QString& text1, const QString& text2) {
    // Inserted at the cursor, so text already in the memo, such as the template, stays around it.
    txtMemo->insertPlainText(DiaryRequestText(text0, text1, text2));
}

void frmBizSave::DispRec(qint32 seq) {
    setWindowTitle(QStringLiteral("업무일지 -『 수정』"));
    std::unique_ptr<ClientRecordset> rs;
    // Fields change only when the query returns a row; otherwise the new-entry defaults stay, key
    // "0" included, so a later save inserts. The recordset is closed on both paths.
    if (SqlOpen(rs, DiaryLoadSql(seq)) > 0) {
        const DiaryEntry entry = DiaryEntryFromRow(*rs);
        lblRecKey->setText(QString::number(seq));
        dpWritedate->setDate(entry.writedate);
        // The stored grade is used directly as the list index.
        cmbGrade->setCurrentIndex(entry.grade);
        txtMemo->setPlainText(entry.memo);
    }
    CloseRecordset(rs);
}

DiaryEntry frmBizSave::readEntry() const {
    return {dpWritedate->date(), txtMemo->toPlainText(), cmbGrade->currentIndex()};
}

void frmBizSave::btnSave_Click() {
    const DiaryEntry entry = readEntry();
    // The memo's note text is checked first, then its size against the session's column sizes;
    // each refusal returns focus to the memo and leaves the dialog open.
    if (DiaryNoteText(entry.memo).isEmpty()) {
        MsgWarn(QStringLiteral("업무내용이 입력되지 않았습니다."));
        txtMemo->setFocus();
        return;
    }
    if (const auto refusal = CheckTypedTexts({DiaryTypedText(entry)}, SessionColumnSizes())) {
        MsgWarn(refusal->message);
        txtMemo->setFocus();
        return;
    }
    // Any key other than "0" is parsed back to the entry number to update.
    if (lblRecKey->text() == kNewRecKey)
        insertEntry(entry);
    else
        updateEntry(lblRecKey->text().toInt(), entry);
}

void frmBizSave::insertEntry(const DiaryEntry& entry) {
    const QString failed = QStringLiteral("저장중 오류가 발생하였습니다.");
    // An insert affecting fewer than one row ends here with nothing written.
    if (SqlExecute(DiaryInsertSql(entry, gUserId)) < 1) {
        MsgError(failed);
        return;
    }
    // The new entry's number is read straight after its insert, before the product row statement
    // runs.
    const qint32 seq = SqlInsertId();
    // Statistics find entries through their product row: an entry without one would be
    // saved yet never counted, so it is taken back and the save reported as failed.
    if (SqlExecute(DiaryPartInsertSql(seq, productCode_)) < 1) {
        SqlExecute(DiaryDeleteSql(seq));
        MsgError(failed);
        return;
    }
    lblRecKey->setText(QString::number(seq));
    prompts().floatMessage(QStringLiteral("자료가 저장되었습니다."), 500, true);
    // Only a new entry sets these; after an update SavedRecKey stays 0 and the colour stays
    // invalid, so the caller leaves its button alone.
    SavedRecKey = seq;
    SavedButtonColor = kYellow;
    accept();
}

void frmBizSave::updateEntry(qint32 seq, const DiaryEntry& entry) {
    // Fewer than one affected row counts as a failure, which is why the message names both no
    // change and an error.
    if (SqlExecute(DiaryUpdateSql(seq, entry)) < 1) {
        MsgError(QStringLiteral("수정된 내용이 없거나, 오류가 발생하였습니다."));
        return;
    }
    prompts().floatMessage(QStringLiteral("자료가 수정되었습니다."), 500, true);
    accept();
}

void frmBizSave::btnClear_Click() {
    // Only MsgYes clears the memo.
    if (MsgQuestion(QStringLiteral("업무내용을 정말 지울까요?")) == MsgYes) txtMemo->clear();
}

// The button goes through reject, the same path as Esc and the title bar.
void frmBizSave::btnClose_Click() { reject(); }

void frmBizSave::cmbGrade_Click() {
    QPalette palette = cmbGrade->palette();
    // Example: grade index 0 shows in blue and every other grade in black; both the Text and
    // ButtonText roles are set so the colour applies whichever the box uses to draw.
    const QColor text = cmbGrade->currentIndex() == 0 ? kBlue : QColor(Qt::black);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::ButtonText, text);
    cmbGrade->setPalette(palette);
}

bool frmBizSave::eventFilter(QObject* watched, QEvent* event) {
    if (watched == cmbGrade && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter on the grade list is swallowed when KeyAsTab returns true; every other key and
        // widget goes to the base filter.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && KeyAsTab(key)) return true;
    }
    return QDialog::eventFilter(watched, event);
}
