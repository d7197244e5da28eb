#pragma once
#include "core/db/client_recordset.h"
#include "core/db/db_error.h"
#include "core/editor/editor_user.h"

#include <QString>
#include <array>
#include <optional>

inline constexpr int kUnknownDept = -1;

// One request as the editor loads it: the columns of "SELECT *" it puts into its
// controls, as texts or numbers. Dates and date-times are the database's own texts.
struct IssueEditorRecord {
    qint32 idx = 0;
    QString rgstDttm, lastEditDttm;  // lastEditDttm is the save's concurrency token
    QString rgster, worker, helper;
    int rgsterDept = kUnknownDept;  // the requester's department, from the user list
    qint32 appcode = 0;
    QString custname, rgstConts;
    int reqType = 0, rgstStatus = 0;
    int priority = 1;  // 0 "상", 1 "중", 2 "하"
    QString priorityReason;
    int workyn = 0, workStatus = 0, agreeSt = 0;
    QString workConts;
    QString ratePt = QStringLiteral("-1"), ratePtMemo;  // texts of the point lists
    QString workRatePt = QStringLiteral("-1"), workRatePtMemo;
    int testverType = 0;
    int bugType = 0;
    QString bugConts, leaderMemo;
    QString plandate, enddate;  // "yyyy-mm-dd" or empty
    qint32 bizseq = 0;
    std::array<QString, 3> filenames;  // stored names of the attachments, empty when none
};

// The request's row with its requester's department (looked up by name as the list
// joins it) as "rgster_deptcode".
QString IssueEditorRecordQuery(qint32 idx);
// The current row of a result set of IssueEditorRecordQuery.
IssueEditorRecord ReadIssueEditorRecord(const ClientRecordset& rs);
// What a new request starts with: the user as requester, everything else empty.
IssueEditorRecord NewIssueEditorRecord(const EditorUser& user);

QString MissingIssueMessage(qint32 idx);
// Reads request idx for the editor; a request that does not exist (deleted meanwhile, or
// a mistyped number) is reported with MissingIssueMessage and gives nothing. A statement
// that failed gives nothing either and is no missing request: its error goes to *failure,
// for the caller to report under its own name.
std::optional<IssueEditorRecord> LoadIssueEditorRecord(qint32 idx, std::optional<DbError>* failure = nullptr);

// A save refused because the editor's load failed: its controls do not hold the stored request.
inline const QString kReopenBeforeSaveMessage =
    QStringLiteral("개발요청을 불러오는 중 오류가 발생하여 저장할 수 없습니다.") + QStringLiteral("\r\n") +
    QStringLiteral("창을 닫은 후 다시 열어 주세요.");
