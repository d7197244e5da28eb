#pragma once
#include "core/editor/editor_user.h"
#include "core/editor/issue_editor_record.h"
#include "core/editor/issue_editor_state.h"

#include <QString>
#include <QStringList>
#include <array>

// Who may change what in the request editor, decided from the loaded request and the
// user. The window applies these decisions to its controls; nothing here touches one.

inline const QString kEditorCaption = QStringLiteral("개발요청");
inline const QString kRequestAreaLockedMessage = QStringLiteral("※ 본인이 입력한 자료만 수정이 가능합니다.");
inline const QString kAnswerAreaLockedMessage = QStringLiteral("※ 개발 담당자만 입력이 가능합니다.");
inline const QString kUnconfirmedAnswerMessage =
    QStringLiteral("상담/영업팀장 [미확인건]이므로 답변을 입력할 수 없습니다.");

// How the window opens for request number idx (0 = a new request).
struct EditorOpenMode {
    int editMode = EditModeNone;
    QString caption;
    bool downloadAllVisible = false;       // btnFileDownloadAll
    bool splitByDeveloperVisible = false;  // btnCopy(1), lblCopyedSEQ; fraCopyArea over fraArea(1)
};
EditorOpenMode DecideOpenMode(qint32 idx, const EditorUser& user);

// Tools the user gets whatever the request.
struct EditorUserTools {
    bool bugPointVisible = false;        // fraBugPoint
    bool bugMemoEditable = false;        // txtField(3) visible and enabled
    bool developerListsEnabled = false;  // cmbUsers(0), cmbUsers(2)
    bool workPointsEnabled = false;      // cmbWorkPoint, cmbWorkPointDesc, btnPrio(i)
    bool tallWorkPointNotes = false;     // cmbWorkPointDesc drop-down height 3000
    bool splitTemplates = false;         // SplitTemplateEntries go into cmbTemplate
    bool customerSelfVisible = false;    // btnCustomerSelf
    bool leaderMemoEnabled = false;      // frm_memo (always visible)
    bool testVersionVisible = false;     // Label2(27), cmbTestType, btnTestVer, btnMy
};
EditorUserTools DecideUserTools(const EditorUser& user);
// "* 담당분할(" + name + " #)" for every entry of the developer list but its first ("(전체)").
QStringList SplitTemplateEntries(const QStringList& developerList);

// One of the two framed areas; lockMessage is shown while it is disabled.
struct AreaState {
    bool enabled = true;
    QString lockMessage;
    bool operator==(const AreaState&) const = default;
};
// The request area: its requester and the head of development may change it.
AreaState RequestAreaFor(const QString& requester, const EditorUser& user);
// The answer area follows the developer named in the answer area (re-decided whenever it
// changes); a request the team leader has not confirmed takes no answer.
AreaState AnswerAreaFor(const QString& developer, int loadedAgreeSt, const EditorUser& user);

// Everything a load decides beyond copying the columns into the controls.
struct EditorLoadModes {
    bool lastEditHighlighted = false;  // lblField(3) blue: edited after registration
    AreaState requestArea, answerArea;
    bool productAndDeveloperFixed =
        false;                 // feasibility answered: cmbProducts(0), btnProductFind(0), cmbUsers(3) disabled
    bool inHouseTest = false;  // cmbTestPoint, cmbTestPointDesc enabled
    bool priorityReasonVisible = false;  // Label2(25), txtField(5)
    bool asTagButtonsVisible = false;    // btnASText(0..2)
    int testTypeIndex = 0;               // cmbTestType position
    bool bizLogHighlighted = false;      // btnBizLogTo yellow
    std::array<bool, 3> fileOnServer{};  // txtFilePath(i) tag "FTP", btnSelectFile(i) disabled
    bool downloadAllEnabled = false;     // btnFileDownloadAll
    bool myDevVisible = false;           // btnMyDev
};
EditorLoadModes DecideLoadModes(const IssueEditorRecord& record, const EditorUser& user);

// btnMyDev: a developer looking at somebody else's request may take it.
bool MyDevVisibleFor(const QString& requester, const EditorUser& user);
bool IsInHouseTestCustomer(const QString& custname);
