#pragma once
#include <QDate>
#include <QString>
#include <array>
#include <optional>

enum EditMode : int { EditModeNone = 0, EditModeNew = 1, EditModeEdit = 2 };

// The request editor's controls as a save reads them, one field per control. Codes are
// the item codes of the lists (-1 = nothing selected); texts carry CR LF line breaks as
// the database stores them.
struct IssueEditorState {
    int editMode = EditModeNone;
    qint32 curIdx = 0;
    bool requestAreaLocked = false;  // fraArea(0) tag "False"
    bool answerAreaLocked = false;   // fraArea(1) tag "False"

    // Request area
    QString requester;              // lblField(1)
    bool requesterChanged = false;  // its tag "Y"
    int productCode = -1;           // cmbProducts(0)
    QString productText;            // cmbProducts(0) text
    QString customer;               // txtField(0)
    QString requestText;            // txtField(1)
    int reqType = -1;               // cmbField(6)
    int rgstStatus = -1;            // cmbField(0)
    int priority = 1;               // cmbField(5) position
    QString priorityReason;         // txtField(5)

    // Answer area
    QString worker;                                           // cmbUsers(0)
    QString helper;                                           // cmbUsers(1)
    int workyn = -1;                                          // cmbField(1)
    int workStatus = -1;                                      // cmbField(2)
    QString workStatusText;                                   // cmbField(2) text
    QString answer;                                           // txtField(2)
    std::optional<QDate> planDate;                            // dpDate(0), nothing when unchecked
    std::optional<QDate> endDate;                             // dpDate(1)
    QString testPoint = QStringLiteral("-1"), testPointMemo;  // cmbTestPoint, cmbTestPointDesc
    QString workPoint = QStringLiteral("-1"), workPointMemo;  // cmbWorkPoint, cmbWorkPointDesc
    int bugType = -1;                                         // cmbField(7)
    QString bugMemo;                                          // txtField(3)
    QString leaderMemo;                                       // txtField(6)
    QString bizSeq = QStringLiteral("0");                     // btnBizLogTo tag

    // Attachments uploaded by this save under the existing number (tag "NEWFTP"):
    // their stored names, empty where nothing new went up.
    std::array<QString, 3> newServerFiles;

    // As loaded
    int orgWorkYn = 0;
    int orgReqType = 0;
    int orgAgreeSt = 0;
    int requesterDept = -1;  // the loaded requester's department; -1 unknown
    QString lastEditToken;   // lblField(3): last_edit_dttm exactly as read
};
