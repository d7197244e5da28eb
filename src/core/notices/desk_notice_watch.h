#pragma once
#include "core/notices/desk_notice_rules.h"

#include <QHash>
#include <QList>
#include <QString>
#include <optional>

struct DeskNotice {
    qint32 idx = 0;
    QString text;
};

// The user's look at their own requests through the session: Start remembers them as
// they stand, and each Poll runs one statement over the requests changed since the last
// look and returns a notice for each of the user's requests with news.
class DeskNoticeWatch {
public:
    DeskNoticeWatch(NoticeRole role, QString userName);

    // The first look; false when a statement failed (the session has said why).
    bool Start();
    bool started() const { return !since_.isEmpty(); }
    // Notices in the order of the changes; none on failure.
    std::optional<QList<DeskNotice>> Poll();

private:
    NoticeRole role_;
    QString userName_;
    QString since_;                  // server time from which the next poll reads
    QHash<qint32, NoticeSeen> own_;  // the user's requests as last seen
};
