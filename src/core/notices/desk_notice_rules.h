#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// What the desktop notices tell a user about their own work. A developer hears of
// requests newly assigned to them and of finished ones that came back; a requester hears
// of their requests being answered, finished or confirmed by the team leader. Each poll
// compares what it reads with what the previous look saw.

enum class NoticeRole { Developer, Requester };

// The role by the development-team flag of the login.
NoticeRole NoticeRoleOf(qint16 userGroup);

// One request as a poll reads it.
struct NoticeRow {
    qint32 idx = 0;
    QString rgster;
    QString worker;
    int workStatus = 0;
    int agreeSt = 0;
    bool answered = false;  // reply_dttm set: the first answer was saved
    QString summary;        // start of the request text
};

// What a look remembers of a request that is the user's own.
struct NoticeSeen {
    int workStatus = 0;
    int agreeSt = 0;
    bool answered = false;
};

NoticeSeen SeenOf(const NoticeRow& row);

// The request is the user's: the developer's by `worker`, the requester's by `rgster`.
bool IsOwnRequest(NoticeRole role, const QString& userName, const NoticeRow& row);

// The events of a request that is the user's now; `before` is what the last look saw
// (none when the request was not the user's then). Empty when nothing worth telling.
QStringList NoticeEvents(NoticeRole role, const QString& userName, const std::optional<NoticeSeen>& before,
                         const NoticeRow& now);

// "#1234 답변완료: 요청 내용의 첫 줄…"
QString NoticeText(qint32 idx, const QStringList& events, const QString& summary);

// Every request changed since `since` (a server date-time text), oldest change first: a
// range on the index of last_edit_dttm. Its columns are NoticeRow's, in that order, then
// last_edit_dttm and the server's time.
QString NoticePollQuery(const QString& since);
inline constexpr int kNoticeColumnLastEdit = 7;
inline constexpr int kNoticeColumnServerTime = 8;
// The user's own requests as they stand, the first look: idx, then NoticeSeen's columns.
QString NoticeBaselineQuery(NoticeRole role, const QString& userName);

// Settings: minutes between polls under section "Config", key "NoticeMinutes"; 0 = off.
inline const QString kNoticeMinutesKey = QStringLiteral("NoticeMinutes");
inline constexpr int kNoticeMinutesDefault = 3;
QList<int> NoticeMinuteChoices();
// The stored text as minutes; anything not offered falls back to the default.
int NoticeMinutesFrom(const QString& stored);
