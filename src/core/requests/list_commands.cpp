/*
 * Builds the SQL text and refusal messages for the main window's commands on listed requests,
 * parses what the user types for those commands, and supplies two help texts. Nothing here runs a
 * statement or opens a window: each function returns text or a parsed value, and the caller
 * decides what to do with it. Statements that change a request append MoveLastEditTime, and the
 * leader confirmation is also wrapped by GuardedByLastEdit. Parsers return nothing on bad input,
 * so a caller can refuse the command before any statement is built.
 */
#include "core/requests/list_commands.h"

#include "core/db/session.h"
#include "core/editor/last_edit_time.h"
#include "core/editor/leader_confirmation.h"

#include <QStringList>

namespace {
// Help lines are joined with an empty line between them, in CR LF form.
const QString kBlankLine = QStringLiteral("\r\n\r\n");
}  // namespace

bool RequestMayBeDeleted(const QString& requestText) { return requestText == QStringLiteral("요청취소"); }

// idx is numeric, so QString::number keeps the statement free of quoting; idx 12 gives "delete
// from issues where idx = 12".
QString DeleteIssueStatement(qint32 idx) {
    return QStringLiteral("delete from issues where idx = ") + QString::number(idx);
}

// The checks run in order, and the first one that fails gives the message: the user's department
// rights, then the request type, then an existing answer. Nullopt means the confirmation may be
// set.
std::optional<QString> LeaderConfirmRefusal(const LeaderConfirmRow& row) {
    if (!LeaderConfirmsDept(row.userGroup, row.userDept, row.userId, row.requesterDept))
        return QStringLiteral("타부서 자료는 팀장확인 처리가 불가합니다.");
    // Only a raw req_type of 0 passes; every other tag is refused.
    if (row.reqTypeTag != 0) return QStringLiteral("요청구분이 '개선'인 경우만 팀장확인 처리가 가능합니다.");
    if (!row.answerText.isEmpty())
        return QStringLiteral("이미 개발이 진행중이기 때문에 바로 [팀장확인]을 수정할 수 없습니다.") +
               QStringLiteral("\r\n") + QStringLiteral("개발 담당자가 답변 내용을 지우면 수정가능합니다.");
    return std::nullopt;
}

// A newAgree of 2 also sets workyn=2 and work_status=3, and any other value resets both to 0. For
// example, (5, 2, token) gives "update issues set agree_st=2,workyn=2,work_status=3", then the
// last-edit text and " where idx = 5", all wrapped by GuardedByLastEdit with that token.
QString LeaderConfirmStatement(qint32 idx, int newAgree, const QString& lastEditToken) {
    QString sql = QStringLiteral("update issues set") + QStringLiteral(" agree_st=") + QString::number(newAgree);
    sql += newAgree == 2 ? QStringLiteral(",workyn=2") + QStringLiteral(",work_status=3")
                         : QStringLiteral(",workyn=0") + QStringLiteral(",work_status=0");
    return GuardedByLastEdit(sql + MoveLastEditTime() + QStringLiteral(" where idx = ") + QString::number(idx),
                             lastEditToken);
}

// Surrounding blanks are trimmed first; any text that does not parse as a valid date in the
// yyyy-MM-dd format gives nothing.
std::optional<QDate> ParseBulkCloseDate(const QString& typed) {
    const QDate d = QDate::fromString(typed.trimmed(), QStringLiteral("yyyy-MM-dd"));
    if (!d.isValid()) return std::nullopt;
    return d;
}

// Closes requests with workyn 4 and work_status 2 for the fixed worker, registered up to the end
// of the day 184 days before the completion date. Plan and end dates both become the completion
// date, work_status becomes 4, and a marker is put in front of work_conts.
QString BulkCloseStatement(const QDate& completion) {
    const QString d = SqlDay(completion);
    return QStringLiteral("Update issues") + QStringLiteral(" set plandate = '") + d + QStringLiteral("'") +
           QStringLiteral(" ,enddate = '") + d + QStringLiteral("'") + QStringLiteral(" ,work_status = 4") +
           QStringLiteral(" ,work_conts = concat('[견적 장기보류건 일괄 완료처리] ',work_conts)") + MoveLastEditTime() +
           QStringLiteral(" where worker = '홍길동'") + QStringLiteral(" and workyn = 4") +
           QStringLiteral(" and work_status = 2") + QStringLiteral(" and rgst_dttm <= '") +
           SqlDay(completion.addDays(-184)) + QStringLiteral(" 23:59:59'");
}

std::optional<qint32> ParseFindNumber(const QString& typed) {
    QString text = typed.trimmed();
    text.remove(QLatin1Char('#'));
    if (text.isEmpty() || text.size() > 9) return std::nullopt;  // nine digits always fit a request number
    // Digits are checked one by one, so a sign such as "+12" or a blank inside the number is
    // refused, even though toInt alone would accept some of these.
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
    return text.toInt();
}

// Any earlier copy is removed before prepending, so the number appears once and at the front:
// [3,7,5] with 7 gives [7,3,5]. The list is then cut from the end down to ten entries.
QList<qint32> PushRecentNumber(QList<qint32> recent, qint32 number) {
    recent.removeAll(number);
    recent.prepend(number);
    while (recent.size() > 10) recent.removeLast();
    return recent;
}

QString ScoreHelpText() {
    return QStringList{
        QStringLiteral("사내 테스트의 점수기준은 아래와 같습니다."),
        QStringLiteral("  5점: 이번주 작업으로 인한 버그/오류로 인정될 경우(배포전에 발견시 인정)"),
        QStringLiteral("  1점: 오타수정등의 가벼운 문제나, 신규개발, 주문개발, 자신만 확인 가능한 개발일 경우"),
        QStringLiteral("  0점: 다른 사람이 이미 접수한 내용이거나 원래부터 있던 문제거나 배포이후 발견시")}
        .join(kBlankLine);
}

QString BugHelpText() {
    return QStringList{QStringLiteral("< 버그 구분 >"), QStringLiteral("  내버그: 개발자 자신의 실수로 발생한 버그"),
                       QStringLiteral("  남버그: 퇴사자 또는 오래전에 다른 개발자의 실수로 발생한 버그"),
                       QStringLiteral("  외부버그: 타사 모듈/컨트롤, 윈도우등의 문제로 인한 오류"),
                       QStringLiteral("  노버그: 버그 아님")}
        .join(kBlankLine);
}
