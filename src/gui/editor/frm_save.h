#pragma once
#include "core/editor/editor_user.h"
#include "core/editor/issue_editor_modes.h"
#include "core/editor/issue_editor_state.h"
#include "core/editor/issue_save_checks.h"

#include <QDialog>
#include <array>
#include <functional>

class CheckedDatePicker;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStackedWidget;

// The request editor "개발요청": one request registered or edited, modal. The caller loads
// it, calls OpenRec, runs it and reads `param` (and CurIdx for a new request) afterwards.
// Its parts live in frm_save*.cpp by concern: load and modes, reactions to choices,
// checks and save, attachments, side commands (fill-ins, help texts, single-column
// writes, copying the request).
class frmSave : public QDialog {
    Q_OBJECT
public:
    explicit frmSave(QWidget* parent = nullptr);  // runs Form_Load
    ~frmSave() override;

    bool param = false;  // a save succeeded
    qint32 CurIdx = 0;   // the request shown; the new number after an insert
    int EditMode = EditModeNone;
    bool IsDirty = false;

    bool OpenRec(qint32 idx);  // idx 0 = new request; false when the request is missing
    bool DispRec(qint32 idx);
    void LockArea(int area, const AreaState& state);
    void btnSave_Click();
    void btnClose_Click();

    qint32 BizLogSeq() const { return bizLogSeq_; }
    void SetBizLogSeq(qint32 seq);  // btnBizLogTo's entry number, yellow when there is one
    void btnBizLogTo_Click();       // the work diary entry of this request (frm_save_diary.cpp)

    // A text box's text with CR LF line breaks, as the database keeps it.
    QString FieldText(int i) const;
    void SetFieldText(int i, const QString& text);

    // Header
    QLabel* lblSEQ = nullptr;
    std::array<QLabel*, 4> lblField{};  // 0 registered, 1 requester, 3 last edit
    QPushButton* btnBizLogTo = nullptr;
    QComboBox* cmbTestType = nullptr;
    std::array<QLabel*, 28> Label2{};  // 3 "작업점수(&W):", 25 "사유:", 27 "테스트버전:"

    // fraArea(0) request, fraArea(1) answer
    std::array<QGroupBox*, 2> fraArea{};
    std::array<QLabel*, 2> lblDisableMsg{};
    std::array<QWidget*, 7> txtField{};            // QLineEdit 0, 3, 5; QPlainTextEdit 1, 2, 6
    std::array<QComboBox*, 8> cmbField{};          // 0, 1, 2, 5, 6, 7
    std::array<QComboBox*, 2> cmbProducts{};       // 0
    std::array<QPushButton*, 2> btnProductFind{};  // 0
    std::array<QComboBox*, 4> cmbUsers{};          // 0 developer, 1 helper, 3 developer of the request area
    std::array<QPushButton*, 3> btnASText{};
    std::array<CheckedDatePicker*, 2> dpDate{};  // 0 planned release, 1 completion
    QComboBox* cmbWorkPoint = nullptr;
    QComboBox* cmbWorkPointDesc = nullptr;
    QGroupBox* fraBugPoint = nullptr;
    QComboBox* cmbTestPoint = nullptr;
    QComboBox* cmbTestPointDesc = nullptr;
    QGroupBox* frm_memo = nullptr;

    // Attachments
    QGroupBox* fraDownloads = nullptr;
    std::array<QLineEdit*, 3> txtFilePath{};
    std::array<QPushButton*, 3> btnSelectFile{};
    std::array<QPushButton*, 3> btnDelFile{};
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton* btnCancelTransfer = nullptr;  // beside ProgressBar1 while a transfer runs
    QPushButton* btnFileDownloadAll = nullptr;

    QPushButton* btnSave = nullptr;
    QPushButton* btnClose = nullptr;

    // Side commands (frm_save_side_commands.cpp)
    QPushButton* btnMy = nullptr;
    QPushButton* btnMyDev = nullptr;
    std::array<QPushButton*, 1> btnMyName{};
    QPushButton* btnCustomerSelf = nullptr;
    QPushButton* btnBeta = nullptr;
    QPushButton* btnReqCancel = nullptr;
    std::array<QPushButton*, 5> btnPrio{};  // 0 takes the mark away, 1..4 "*[우1]" .. "[우4]"
    QPushButton* btnPrioHelp = nullptr;
    std::array<QPushButton*, 2> btnTime{};
    QPushButton* btnWorkPointHelp = nullptr;
    QPushButton* btnWorkSchedule = nullptr;
    QPushButton* btnTestVer = nullptr;
    QPushButton* btn_memo = nullptr;
    QComboBox* cmbTemplate = nullptr;
    // The copy area lies over fraArea(1) while shown: cmbProducts(1), cmbUsers(2),
    // cmbField(3), cmbField(4), txtField(4) and Label2(21..23) are its controls.
    QGroupBox* fraCopyArea = nullptr;
    std::array<QPushButton*, 2> btnCopy{};  // 0 "요청분할(복사)", 1 "담당분할(복사)"
    QPushButton* btnCopySave = nullptr;
    QPushButton* btnCopyClose = nullptr;
    QLabel* lblCopyedSEQ = nullptr;

    // Attachment slots (frm_save_attachments.cpp)
    void btnSelectFile_Click(int i);
    void DropFileOnSlot(int i, const QString& path);
    void btnDelFile_Click(int i);
    void btnFileDownloadAll_Click();
    QString SlotTag(int i) const { return fileTag_[i]; }

    void reject() override;  // closing the window asks first when something is unsaved

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // load and modes (frm_save.cpp)
    void Form_Load();
    // the window, area by area (frm_save_layout.cpp)
    void buildWindow();
    QHBoxLayout* buildHeaderBar();
    QGroupBox* buildRequestArea();
    QGroupBox* buildAttachmentArea();
    QGroupBox* buildAnswerArea();
    QWidget* buildAnswerTools();
    QGroupBox* buildBugPointBox();
    QGroupBox* buildMemoArea();
    QHBoxLayout* buildCommandBar();
    void chainEditorTabOrder();
    void fillLists();
    void applyUserTools();
    void newRecordDefaults();
    void applyAnswerArea();
    void markDirty();

    // reactions (frm_save_reactions.cpp)
    void connectReactions();
    void cmbField_Click(int i);
    void cmbUsers3_Click(int index);
    void cmbProducts0_Click();
    void btnProductFind_Click();
    void btnASText_Click(int i);
    void SetDefaultWorker();
    void cmbWorkPointDesc_Click();
    void cmbTestPointDesc_Change();
    void cmbTestPoint_Change();
    void dpDate_Change(int i);
    void checkTypedDeveloper(QComboBox* combo);
    void paintListBackground(QComboBox* combo, int defaultPosition);

    // checks and save (frm_save_checks.cpp)
    IssueEditorState ReadEditorState() const;
    void writeBackTidied(const IssueEditorState& state);
    void focusControl(int focus);
    // Tells about the first text the database cannot hold as typed; true when all fit.
    bool typedTextsFit(const EditorTexts& texts);
    bool SaveRec(const IssueEditorState& state);
    // A refused update: merge with the newer row and save again (frm_save_conflict.cpp).
    qint32 SaveAfterConflict(const IssueEditorState& refused);
    int ProductCode(int i = 0) const;  // of cmbProducts(i)

    // side commands (frm_save_side_commands.cpp)
    QGroupBox* buildCopyArea();  // frm_save_layout.cpp
    void loadSideCommands();
    void connectSideCommands();
    void applySideCommandOpenMode(const EditorOpenMode& mode);
    void refreshMyDev();
    bool sideCommandLabelClicked(QObject* watched, QEvent* event);
    void selectDeveloper(const QString& name);
    void insertIntoAnswer(const QString& text);
    void btnMy_Click();
    void btnMyDev_Click();
    void btnMyName_Click();
    void btnBeta_Click();
    void btnReqCancel_Click();
    void btnPrio_Click(int i);
    void btnTime_Click(int i);
    void btnWorkSchedule_Click();
    void btnTestVer_Click();
    void btn_memo_Click();
    void cmbTemplate_Click(int index);
    void lblField1_Click();
    void copyNumber(const QLabel* number);
    void btnCopy_Click(int i);
    void btnCopySave_Click();
    void cmbField3_Click();
    void cmbProducts1_Click();

    // changes written at once beside the save (frm_save_token.cpp)
    qint32 ExecuteAtOnce(const QString& statement);

    // attachments (frm_save_attachments.cpp)
    void connectAttachments();
    void UploadFiles(bool isNew);
    void setSlot(int i, const QString& text, const QString& tag);
    void showTransfer(const QRect& over);
    void hideTransfer();
    bool slotAcceptsDrop(QObject* watched, QEvent* event);

    EditorUser user_;
    bool IsLoading = false;
    int OrgWorkYn = 0;
    int OrgReqType = 0;
    int OrgAgreeSt = 0;
    int OrgRequesterDept = -1;               // the loaded requester's department, for the leader's confirmation
    bool recordLoaded_ = false;              // an edited request saves only what a complete load put in
    IssueEditorRecord loadedRecord_;         // the row as loaded, the base of a merge after a refused save
    bool requestAreaEnabled_ = true;         // fraArea(0) tag
    bool answerAreaEnabled_ = true;          // fraArea(1) tag
    bool requesterChanged_ = false;          // lblField(1) tag "Y"
    bool developerChosenByHand_ = false;     // cmbUsers(3) tag "Y"
    qint32 bizLogSeq_ = 0;                   // btnBizLogTo tag
    QString lastEditToken_;                  // last_edit_dttm as stored, which lblField(3) shows
    std::array<QString, 3> fileTag_;         // txtFilePath(i) tags: "", "FTP", "NEWFTP"
    QString lastChosenFile_;                 // the open-file dialog starts in its folder
    QStackedWidget* answerStack_ = nullptr;  // fraArea(1), or the copy area over it
};
