// Desktop notices of one's own work: a change made by another session is reported by the
// next poll exactly once, and the notice in the window opens that request.
#include "core/db/session.h"
#include "core/notices/desk_notice_watch.h"
#include "core/platform/app_title.h"
#include "core/platform/settings_store.h"
#include "core/startup/identity.h"
#include "gui/editor/frm_save.h"
#include "gui/main_window/desk_notice_widget.h"
#include "gui/main_window/frm_main.h"
#include "support/fixture_test.h"
#include "support/main_window_fixture.h"
#include "support/scripted_prompts.h"
#include "support/test_database.h"

#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <QToolButton>

namespace {
// Another user's save, as the editor writes it: through a connection of its own.
bool changeElsewhere(qint32 idx, const QString& assignments) {
    // RootExec runs the update through a connection other than the application's session. The
    // assignments are pasted into the SQL verbatim.
    return TestDatabase::RootExec(
        QStringLiteral("UPDATE issues SET %1, last_edit_dttm = now() WHERE idx = %2;").arg(assignments).arg(idx));
}

QStringList texts(const QList<DeskNotice>& notices) {
    QStringList out;
    for (const DeskNotice& notice : notices) out << notice.text;
    return out;
}

QStringList texts(const QList<QToolButton*>& buttons) {
    QStringList out;
    for (const QToolButton* button : buttons) out << button->text();
    return out;
}
}  // namespace

class TestDeskNotices : public FixtureTest {
    Q_OBJECT

private slots:
    // Each row: who watches, which request (by a condition on the seed), what another
    // session changes, and the one notice expected.
    void aChangeElsewhereIsReportedOnce_data() {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("pick");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("events");
        // Each pick selects a request that concerns the watching user, and each change makes the
        // event named in the last column.
        QTest::newRow("developer: assigned") << "choimh"
                                             << "worker = '' AND rgster <> '최민호'"
                                             << "worker = '최민호'"
                                             << "담당배정";
        QTest::newRow("developer: sent back") << "choimh"
                                              << "worker = '최민호' AND work_status = 4"
                                              << "work_status = 1"
                                              << "재요청";
        // Two events from a single update are expected in one notice, joined by ", ".
        QTest::newRow("requester: answered and finished")
            << "parksj"
            << "rgster = '박선주' AND reply_dttm = '0000-00-00 00:00:00' AND work_status <> 4"
            << "work_conts = '처리했습니다.', reply_dttm = now(), work_status = 4"
            << "답변완료, 작업완료";
        QTest::newRow("requester: confirmed") << "parksj"
                                              << "rgster = '박선주' AND agree_st = 0"
                                              << "agree_st = 1"
                                              << "팀장확인";
    }
    void aChangeElsewhereIsReportedOnce() {
        QFETCH(QString, user);
        QFETCH(QString, pick);
        QFETCH(QString, change);
        QFETCH(QString, events);
        QVERIFY(fixture->LogInAs(user));
        // The first matching request by idx is taken. The picks assume the seed holds at least
        // one, which the next line checks.
        const qint32 idx =
            QueryColumn("SELECT idx FROM issues WHERE " + pick + " ORDER BY idx LIMIT 1").value(0).toInt();
        QVERIFY(idx > 0);
        // a change to somebody else's request in the same interval is no news
        const qint32 other = QueryColumn("SELECT idx FROM issues WHERE worker <> '" + gUserName + "' AND rgster <> '" +
                                         gUserName + "' ORDER BY idx LIMIT 1")
                                 .value(0)
                                 .toInt();
        // The watch is built for the logged-in user's group role and name, which LogInAs has just
        // set.
        DeskNoticeWatch watch(NoticeRoleOf(gUserGroup), gUserName);
        QVERIFY(watch.Start());
        // Start comes before any change, so the first poll must find nothing. value_or turns a
        // failed poll into a one-element list, so a failure cannot pass as an empty result.
        QCOMPARE(watch.Poll().value_or(QList<DeskNotice>{{-1, "failed"}}).size(), 0);

        QVERIFY(changeElsewhere(idx, change));
        // This change lands in the same interval on a request the user neither works on nor
        // registered, so the notice count stays at 1.
        QVERIFY(changeElsewhere(other, "work_status = 4, reply_dttm = now(), agree_st = 1"));
        // The expected text ends with the request's first line, trimmed and cut to 40 characters.
        const QString summary = IssueColumn(idx, "rgst_conts").section('\n', 0, 0).trimmed().left(40);
        const auto first = watch.Poll();
        QVERIFY(first.has_value());
        QCOMPARE(first->size(), 1);
        QCOMPARE(first->first().idx, idx);
        QVERIFY2(first->first().text.startsWith(QString("#%1 %2: %3").arg(idx).arg(events, summary)),
                 qPrintable(first->first().text));
        // The second poll must be empty: each change is reported only once.
        const auto second = watch.Poll();
        QVERIFY(second.has_value());
        QCOMPARE(texts(*second), QStringList{});
    }

    void theWindowShowsTheNoticeAndOpensTheRequest() {
        const qint32 idx =
            QueryColumn("SELECT idx FROM issues WHERE worker = '' AND rgster <> '최민호' ORDER BY idx LIMIT 1")
                .value(0)
                .toInt();
        QVERIFY(idx > 0);
        // ScriptedPrompts answers the modal dialogs and messages that the steps below raise, in
        // the order they are scripted.
        ScriptedPrompts door;
        auto window = fixture->OpenShownMainWindow("choimh");
        QVERIFY(window);
        DeskNoticeBar& bar = *window->deskNotices;
        QVERIFY(!bar.UsesTray());  // offscreen: no tray, the window shows the notices
        // The interval shown by default is every three minutes.
        QCOMPARE(bar.cmbNoticeMinutes->currentText(), QString("3분마다"));

        QVERIFY(changeElsewhere(idx, "worker = '최민호'"));
        bar.PollNow();
        // Two polls in a row must still leave a single button.
        bar.PollNow();
        const QStringList shown = texts(bar.NoticeButtons());
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown.first().startsWith(QString("#%1 담당배정: ").arg(idx)), qPrintable(shown.first()));
        QTRY_VERIFY(bar.NoticeButtons().first()->isVisible());

        qint32 opened = 0;
        // The editor dialog opened by the click is captured for its CurIdx and closed by returning
        // 0.
        door.expectModal([&](QDialog& dialog) {
            opened = static_cast<frmSave&>(dialog).CurIdx;
            return 0;
        });
        bar.NoticeButtons().first()->click();
        QVERIFY(door.allConsumed());
        QCOMPARE(opened, idx);
        // Opening the request removes its notice.
        QVERIFY(bar.NoticeButtons().isEmpty());
    }

    // Off stops the polls and is kept for the next start; a failed poll is said once and
    // polling rests.
    void theIntervalIsStoredAndAFailedPollRests() {
        ScriptedPrompts door;
        auto window = fixture->OpenShownMainWindow("choimh");
        QVERIFY(window);
        DeskNoticeBar& bar = *window->deskNotices;
        const int off = bar.cmbNoticeMinutes->findData(0);
        bar.cmbNoticeMinutes->setCurrentIndex(off);
        // setCurrentIndex does not emit activated, so the signal is emitted by hand to run the
        // handler that stores the interval.
        emit bar.cmbNoticeMinutes->activated(off);
        // The "off" choice is stored as "0" under Config/NoticeMinutes.
        QCOMPARE(GetSetting(gAppTitle, "Config", "NoticeMinutes"), QString("0"));
        QVERIFY(changeElsewhere(QueryColumn("SELECT idx FROM issues WHERE worker = '' LIMIT 1").value(0).toInt(),
                                "worker = '최민호'"));
        // With polling off, even a direct PollNow shows nothing for a real change.
        bar.PollNow();
        QVERIFY(bar.NoticeButtons().isEmpty());

        const int five = bar.cmbNoticeMinutes->findData(5);
        bar.cmbNoticeMinutes->setCurrentIndex(five);
        emit bar.cmbNoticeMinutes->activated(five);
        // Renaming the table makes the poll query fail.
        QVERIFY(TestDatabase::RootExec("RENAME TABLE issues TO issues_away;"));
        // Only one message is expected for the two failing polls, and allConsumed confirms the
        // failure was reported once.
        door.expectMessage("issues");
        bar.PollNow();
        bar.PollNow();
        QVERIFY(TestDatabase::RootExec("RENAME TABLE issues_away TO issues;"));
        QVERIFY(door.allConsumed());
        // The state label keeps showing the failure after the polls.
        QVERIFY(bar.lblNoticeState->text().contains("알림 조회 실패"));
    }
};

QTEST_MAIN(TestDeskNotices)
#include "test_desk_notices.moc"
