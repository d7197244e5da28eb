#include "core/notices/desk_notice_watch.h"

#include "core/db/session.h"

#include <memory>
#include <utility>

namespace {
NoticeRow rowOf(const ClientRecordset& rs) {
    NoticeRow row;
    row.idx = rs.Value(0).toInt();
    row.rgster = rs.Value(1);
    row.worker = rs.Value(2);
    row.workStatus = rs.Value(3).toInt();
    row.agreeSt = rs.Value(4).toInt();
    row.answered = rs.Value(5).toInt() != 0;
    row.summary = rs.Value(6);
    return row;
}
}  // namespace

DeskNoticeWatch::DeskNoticeWatch(NoticeRole role, QString userName) : role_(role), userName_(std::move(userName)) {}

bool DeskNoticeWatch::Start() {
    // The server's clock, read before the requests: a change made in between is seen
    // by both, and the poll finds nothing new in it.
    const QString now = SqlGetValue(QStringLiteral("SELECT now()"));
    if (now.isEmpty()) return false;
    std::unique_ptr<ClientRecordset> rs;
    if (SqlOpen(rs, NoticeBaselineQuery(role_, userName_)) < 0 || !rs) return false;
    own_.clear();
    for (; !rs->Eof(); rs->MoveNext())
        own_.insert(rs->Value(0).toInt(), {rs->Value(1).toInt(), rs->Value(2).toInt(), rs->Value(3).toInt() != 0});
    CloseRecordset(rs);
    since_ = now;
    return true;
}

std::optional<QList<DeskNotice>> DeskNoticeWatch::Poll() {
    if (!started()) return std::nullopt;
    std::unique_ptr<ClientRecordset> rs;
    if (SqlOpen(rs, NoticePollQuery(since_)) < 0 || !rs) return std::nullopt;
    QList<DeskNotice> notices;
    QString newest = since_;
    QString serverTime;
    for (; !rs->Eof(); rs->MoveNext()) {
        const NoticeRow row = rowOf(*rs);
        newest = qMax(newest, rs->Value(kNoticeColumnLastEdit));
        serverTime = rs->Value(kNoticeColumnServerTime);
        const auto seen = own_.constFind(row.idx);
        const std::optional<NoticeSeen> before =
            seen == own_.constEnd() ? std::nullopt : std::optional<NoticeSeen>(*seen);
        const QStringList events = NoticeEvents(role_, userName_, before, row);
        if (!events.isEmpty()) notices.append({row.idx, NoticeText(row.idx, events, row.summary)});
        if (IsOwnRequest(role_, userName_, row))
            own_.insert(row.idx, SeenOf(row));
        else
            own_.remove(row.idx);
    }
    CloseRecordset(rs);
    // The same second is read again next time (a change may still land in it); a change
    // time set ahead of the server's clock does not move the look into the future.
    since_ = serverTime.isEmpty() ? newest : qMin(newest, serverTime);
    return notices;
}
