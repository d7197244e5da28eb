// Which changes of a request make a desktop notice, and how it reads.
#include "core/notices/desk_notice_rules.h"

#include <QTest>

// The test data columns carry these types as QVariant. Without these declarations addColumn and
// QFETCH cannot hold them.
Q_DECLARE_METATYPE(std::optional<NoticeSeen>)
Q_DECLARE_METATYPE(NoticeRow)

namespace {
// The current user's name, passed to the rules as the person the notices are for.
const QString kMe = QStringLiteral("김철수");

// Builds a request row with a fixed idx of 7. Only the registrant, worker and status fields vary
// between rows.
NoticeRow row(const QString& rgster, const QString& worker, int workStatus, int agreeSt, bool answered) {
    NoticeRow r;
    r.idx = 7;
    r.rgster = rgster;
    r.worker = worker;
    r.workStatus = workStatus;
    r.agreeSt = agreeSt;
    r.answered = answered;
    return r;
}
}  // namespace

class TestDeskNoticeRules : public QObject {
    Q_OBJECT
private slots:
    // Each row gives: whether the user is a developer, the state last seen (empty if the request
    // was never seen), the row as it is now, and the expected notice labels in order.
    void events_data() {
        QTest::addColumn<bool>("developer");
        QTest::addColumn<std::optional<NoticeSeen>>("before");
        QTest::addColumn<NoticeRow>("now");
        QTest::addColumn<QStringList>("events");
        // Three seen states: "done" differs from "open" only in its first value, 4 against 1, and
        // "fresh" is all zero and false.
        const std::optional<NoticeSeen> none;
        const NoticeSeen open{1, 1, true}, done{4, 1, true}, fresh{0, 0, false};
        // In the developer role a new request gives a notice only when it is assigned to the user
        // by someone else. The user's own registrations and requests for another worker stay
        // silent.
        QTest::newRow("assigned to me") << true << none << row("박선주", kMe, 0, 0, false) << QStringList{"담당배정"};
        QTest::newRow("my own registration") << true << none << row(kMe, kMe, 0, 0, false) << QStringList{};
        QTest::newRow("assigned to another") << true << none << row("박선주", "이영희", 0, 0, false) << QStringList{};
        // A seen state of 4 falling back to 1 with the user still the worker gives the send-back
        // notice. The same current row seen as "open" gives nothing.
        QTest::newRow("finished work sent back")
            << true << std::optional(done) << row("박선주", kMe, 1, 1, true) << QStringList{"재요청"};
        QTest::newRow("mine, edited, still open")
            << true << std::optional(open) << row("박선주", kMe, 1, 1, true) << QStringList{};
        QTest::newRow("taken away from me")
            << true << std::optional(done) << row("박선주", "이영희", 1, 1, true) << QStringList{};
        // In the requester role the notices follow the user's own registrations, starting with the
        // answered flag turning true.
        QTest::newRow("answered") << false << std::optional(fresh) << row(kMe, "이영희", 1, 0, true)
                                  << QStringList{"답변완료"};
        // Several changes seen at once give one label each, in a fixed order.
        QTest::newRow("answered, finished and confirmed at once")
            << false << std::optional(fresh) << row(kMe, "이영희", 4, 1, true)
            << QStringList{"답변완료", "작업완료", "팀장확인"};
        QTest::newRow("finished again after a send-back")
            << false << std::optional(open) << row(kMe, "이영희", 4, 1, true) << QStringList{"작업완료"};
        // An agreeSt of 2 does not give the confirmation label. In these rows only a change to 1
        // does.
        QTest::newRow("rejected is no confirmation")
            << false << std::optional(fresh) << row(kMe, "", 0, 2, false) << QStringList{};
        // A requester row with no seen state gives no notice, even one already finished. It is
        // taken as the starting point.
        QTest::newRow("a new request of mine") << false << none << row(kMe, "이영희", 4, 1, true) << QStringList{};
        QTest::newRow("another requester's")
            << false << std::optional(fresh) << row("박선주", "이영희", 4, 1, true) << QStringList{};
    }
    void events() {
        QFETCH(bool, developer);
        QFETCH(std::optional<NoticeSeen>, before);
        QFETCH(NoticeRow, now);
        QTEST(NoticeEvents(developer ? NoticeRole::Developer : NoticeRole::Requester, kMe, before, now), "events");
    }

    // The notice reads "#idx labels: summary". The labels are joined with ", ", and only the
    // summary's first line is kept, trimmed.
    void text_data() {
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QString>("text");
        QTest::newRow("one event") << QStringList{"답변완료"} << "거래처 조회 오류"
                                   << "#1234 답변완료: 거래처 조회 오류";
        QTest::newRow("first line only") << QStringList{"작업완료", "팀장확인"} << " 첫 줄 \r\n둘째 줄"
                                         << "#1234 작업완료, 팀장확인: 첫 줄";
        // Forty-five characters are cut to the first 40 followed by an ellipsis.
        QTest::newRow("long text cut") << QStringList{"담당배정"} << QString(45, QChar(0xAC00))
                                       << "#1234 담당배정: " + QString(40, QChar(0xAC00)) + "…";
    }
    void text() {
        QFETCH(QStringList, events);
        QFETCH(QString, summary);
        QTEST(NoticeText(1234, events, summary), "text");
    }

    // Only the text after " FROM issues" is compared, so the selected columns can change without
    // breaking this test. Names are quoted with single quotes doubled, as in 'o''neil'.
    void statements() {
        // Polling takes rows edited at or after the given time, oldest first, with idx breaking
        // ties.
        QCOMPARE(NoticePollQuery("2026-12-13 05:00:00").section(" FROM issues", 1),
                 QString(" WHERE last_edit_dttm >= '2026-12-13 05:00:00' ORDER BY last_edit_dttm, idx"));
        QCOMPARE(NoticeBaselineQuery(NoticeRole::Developer, "o'neil").section(" FROM issues", 1),
                 QString(" WHERE worker = 'o''neil'"));
        QCOMPARE(NoticeBaselineQuery(NoticeRole::Requester, kMe).section(" FROM issues", 1),
                 QString(" WHERE rgster = '김철수'"));
        QCOMPARE(NoticeRoleOf(1), NoticeRole::Developer);
        QCOMPARE(NoticeRoleOf(0), NoticeRole::Requester);
    }

    // A stored notice interval of 0 turns notices off and 10 is taken as is. Empty text,
    // non-numbers and a value outside the offered set, such as 7, all fall back to 3 minutes.
    void minutes_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("minutes");
        QTest::newRow("nothing stored") << "" << 3;
        QTest::newRow("off") << "0" << 0;
        QTest::newRow("offered") << "10" << 10;
        QTest::newRow("not offered") << "7" << 3;
        QTest::newRow("not a number") << "abc" << 3;
    }
    void minutes() {
        QFETCH(QString, stored);
        QTEST(NoticeMinutesFrom(stored), "minutes");
    }
};

// Builds main without a QApplication, since none of these rules needs one.
QTEST_APPLESS_MAIN(TestDeskNoticeRules)
#include "test_desk_notice_rules.moc"
