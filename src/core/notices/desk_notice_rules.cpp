/*
 * Decides which changes to a user's requests become desktop notices, and builds the queries and
 * line of text the watch uses. NoticeEvents compares a request as read now with what SeenOf kept
 * from the last look; the role decides whether the worker or the registrant column marks a request
 * as the user's. NoticeText makes the events into one line. The poll and baseline queries supply
 * the rows. The stored polling interval is accepted only from a fixed list.
 */
#include "core/notices/desk_notice_rules.h"

#include "core/db/session.h"

namespace {
constexpr int kWorkDone = 4;        // work_status "작업완료"
constexpr int kAgreeConfirmed = 1;  // agree_st "확인"
// Notice lines keep at most 40 characters of the request's first line.
constexpr int kSummaryLength = 40;

const QString kAssigned = QStringLiteral("담당배정");
const QString kSentBack = QStringLiteral("재요청");
const QString kAnswered = QStringLiteral("답변완료");
const QString kFinished = QStringLiteral("작업완료");
const QString kConfirmed = QStringLiteral("팀장확인");
}  // namespace

// Group 1 is the development team; any other group value is treated as a requester.
NoticeRole NoticeRoleOf(qint16 userGroup) { return userGroup == 1 ? NoticeRole::Developer : NoticeRole::Requester; }

NoticeSeen SeenOf(const NoticeRow& row) { return {row.workStatus, row.agreeSt, row.answered}; }

bool IsOwnRequest(NoticeRole role, const QString& userName, const NoticeRow& row) {
    return (role == NoticeRole::Developer ? row.worker : row.rgster) == userName;
}

QStringList NoticeEvents(NoticeRole role, const QString& userName, const std::optional<NoticeSeen>& before,
                         const NoticeRow& now) {
    QStringList events;
    // A request that is no longer the user's gives nothing, even if it was the user's at the last
    // look.
    if (!IsOwnRequest(role, userName, now)) return events;
    if (role == NoticeRole::Developer) {
        // A developer who registers a request for themselves needs no word of it.
        if (!before) {
            if (now.rgster != userName) events << kAssigned;
        } else if (before->workStatus == kWorkDone && now.workStatus != kWorkDone) {
            // Sent back: the last look saw it done, and now it is not.
            events << kSentBack;
        }
        return events;
    }
    // A request the requester did not have at the last look is new to them, not news.
    if (!before) return events;
    // Several events may come from one change; for example, an answer that also finishes the work
    // gives "답변완료, 작업완료".
    if (!before->answered && now.answered) events << kAnswered;
    if (before->workStatus != kWorkDone && now.workStatus == kWorkDone) events << kFinished;
    if (before->agreeSt != kAgreeConfirmed && now.agreeSt == kAgreeConfirmed) events << kConfirmed;
    return events;
}

QString NoticeText(qint32 idx, const QStringList& events, const QString& summary) {
    // Only the first line is kept, and trimmed, which also drops the CR of a CR LF break.
    QString line = summary.section(QLatin1Char('\n'), 0, 0).trimmed();
    // For example, a 45-character line keeps 40 characters plus "…".
    if (line.size() > kSummaryLength) line = line.left(kSummaryLength) + QStringLiteral("…");
    return QStringLiteral("#%1 %2: %3").arg(idx).arg(events.join(QStringLiteral(", ")), line);
}

// The request text may be long: only its start is read back.
QString NoticePollQuery(const QString& since) {
    // Reads 20 characters beyond the cut, so a longer first line still reaches the ellipsis. The
    // ">=" reads the last second again.
    return QStringLiteral(
               "SELECT idx, rgster, worker, work_status, agree_st,"
               " reply_dttm <> '0000-00-00 00:00:00' AS answered,"
               " LEFT(rgst_conts, %1) AS conts, last_edit_dttm, now() AS svrtime FROM issues")
               .arg(kSummaryLength + 20) +
           QStringLiteral(" WHERE last_edit_dttm >= '") + SqlEscape(since) +
           QStringLiteral("' ORDER BY last_edit_dttm, idx");
}

// Only what a later look compares: a developer may own thousands of requests.
QString NoticeBaselineQuery(NoticeRole role, const QString& userName) {
    // Ownership is judged by the same column as IsOwnRequest for the role.
    return QStringLiteral(
               "SELECT idx, work_status, agree_st, reply_dttm <> '0000-00-00 00:00:00' AS answered FROM issues") +
           (role == NoticeRole::Developer ? QStringLiteral(" WHERE worker = '") : QStringLiteral(" WHERE rgster = '")) +
           SqlEscape(userName) + QStringLiteral("'");
}

// 0 turns the notices off.
QList<int> NoticeMinuteChoices() { return {0, 1, 3, 5, 10, 30}; }

int NoticeMinutesFrom(const QString& stored) {
    bool ok = false;
    const int minutes = stored.trimmed().toInt(&ok);
    // For example, "10" gives 10, while "7" or "abc" gives the default of 3.
    return ok && NoticeMinuteChoices().contains(minutes) ? minutes : kNoticeMinutesDefault;
}
