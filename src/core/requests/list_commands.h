#pragma once
#include <QDate>
#include <QList>
#include <QString>
#include <optional>

// The statements and refusals of the main window's own commands on listed requests:
// delete, the team leader's confirmation and the bulk close of long-held estimates (the
// attachment statements are with the attachment rules). Pure, so each rule is tested without a window.

// Delete: only a request whose text is exactly "요청취소" may go (a guard against slips).
bool RequestMayBeDeleted(const QString& requestText);
QString DeleteIssueStatement(qint32 idx);

// Team leader's confirmation: why it may not be set on this row, if it may not.
struct LeaderConfirmRow {
    int userGroup = 0;
    int userDept = 0;
    QString userId;
    int requesterDept = 0;  // column 34
    int reqTypeTag = 0;     // raw req_type
    QString answerText;     // column 14
};
std::optional<QString> LeaderConfirmRefusal(const LeaderConfirmRow& row);
// Guarded by the change time the list read (the row's stored token, not its shown text),
// so a concurrent change wins.
QString LeaderConfirmStatement(qint32 idx, int newAgree, const QString& lastEditToken);

// Bulk close: the typed completion date (yyyy-mm-dd only) and the statement; requests
// registered more than half a year before that date are closed.
std::optional<QDate> ParseBulkCloseDate(const QString& typed);
QString BulkCloseStatement(const QDate& completion);

// Find by number: " #12 " reads 12; anything else than digits after trimming and dropping
// every '#' is refused.
std::optional<qint32> ParseFindNumber(const QString& typed);
// The recent numbers, most recent first, without repeats, at most ten.
QList<qint32> PushRecentNumber(QList<qint32> recent, qint32 number);

QString ScoreHelpText();
QString BugHelpText();
