// The statements and refusals of the list's own commands.
#include "core/requests/list_commands.h"

#include <QTest>

class TestListCommands : public QObject {
    Q_OBJECT
private slots:
    // The cancel text must match exactly: a trailing blank, extra text or an empty entry are all
    // refused.
    void deleteNeedsTheExactCancelText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("exact") << "요청취소" << true;
        QTest::newRow("trailing blank") << "요청취소 " << false;
        QTest::newRow("more text") << "요청취소합니다" << false;
        QTest::newRow("empty") << "" << false;
    }
    void deleteNeedsTheExactCancelText() {
        QFETCH(QString, text);
        QTEST(RequestMayBeDeleted(text), "allowed");
    }

    // An empty refusal means confirmation is allowed. The columns feed the refusal's input in
    // order: group, dept, id, requester department, request type and current answer.
    void leaderConfirmRefusals_data() {
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("dept");
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("requesterDept");
        QTest::addColumn<int>("reqType");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("own department improvement") << 0 << 1 << "x" << 1 << 0 << ""
                                                    << "";
        // In group 0 a requester department (3) different from the user's own (1) is refused.
        QTest::newRow("other department") << 0 << 1 << "x" << 3 << 0 << ""
                                          << "타부서 자료는 팀장확인 처리가 불가합니다.";
        // The id tlm skips the department check even in group 0.
        QTest::newRow("tlm may confirm any department") << 0 << 1 << "tlm" << 3 << 0 << ""
                                                        << "";
        // Group 1 skips the department check as well.
        QTest::newRow("developers may confirm any department") << 1 << 2 << "x" << 3 << 0 << ""
                                                               << "";
        // Request type 1 gets the type refusal although an answer exists, so the type is checked
        // before the answer.
        QTest::newRow("A/S refused before the answer is looked at")
            << 1 << 2 << "x" << 1 << 1 << "답변"
            << "요청구분이 '개선'인 경우만 팀장확인 처리가 가능합니다.";
        // With type 0 and a non-empty answer the refusal says development is under way. Its text
        // holds a CR LF break.
        QTest::newRow("answered")
            << 1 << 2 << "x" << 1 << 0 << "답변"
            << "이미 개발이 진행중이기 때문에 바로 [팀장확인]을 수정할 수 없습니다.\r\n개발 담당자가 답변 내용을 지우면 수정가능합니다.";
    }
    void leaderConfirmRefusals() {
        QFETCH(int, group);
        QFETCH(int, dept);
        QFETCH(QString, id);
        QFETCH(int, requesterDept);
        QFETCH(int, reqType);
        QFETCH(QString, answer);
        QFETCH(QString, refusal);
        const auto result = LeaderConfirmRefusal({group, dept, id, requesterDept, reqType, answer});
        // value_or turns "no refusal" into the empty string, matching the allowed rows.
        QCOMPARE(result.value_or(QString()), refusal);
    }

    // Agreement 2 sets workyn 2 and work_status 3, while agreement 3 sets both to 0. The token is
    // guarded verbatim even when it is the zero date.
    void leaderConfirmStatement() {
        QCOMPARE(LeaderConfirmStatement(7, 2, "2026-12-01 10:00:00"),
                 QString("update issues set agree_st=2,workyn=2,work_status=3"
                         ",last_edit_dttm=IF(last_edit_dttm >= now(), last_edit_dttm + INTERVAL 1 SECOND, now())"
                         " where idx = 7 and last_edit_dttm = '2026-12-01 10:00:00'"));
        QCOMPARE(LeaderConfirmStatement(7, 3, "0000-00-00 00:00:00"),
                 QString("update issues set agree_st=3,workyn=0,work_status=0"
                         ",last_edit_dttm=IF(last_edit_dttm >= now(), last_edit_dttm + INTERVAL 1 SECOND, now())"
                         " where idx = 7 and last_edit_dttm = '0000-00-00 00:00:00'"));
    }

    // Only existing dates written YYYY-MM-DD parse, so month 13 and a dotted date are refused. The
    // close statement sets both plan and end date to the given date and prefixes the work text. It
    // moves the edit time and touches only one worker's rows with workyn 4, status 2 and
    // registration by the end of 2024-06-30 for this date.
    void bulkClose() {
        QCOMPARE(ParseBulkCloseDate("2024-12-31"), std::optional<QDate>(QDate(2024, 12, 31)));
        QVERIFY(!ParseBulkCloseDate("2024-13-01"));
        QVERIFY(!ParseBulkCloseDate("31.12.2024"));
        QCOMPARE(BulkCloseStatement(QDate(2024, 12, 31)),
                 QString("Update issues set plandate = '2024-12-31' ,enddate = '2024-12-31' ,work_status = 4"
                         " ,work_conts = concat('[견적 장기보류건 일괄 완료처리] ',work_conts)"
                         ",last_edit_dttm=IF(last_edit_dttm >= now(), last_edit_dttm + INTERVAL 1 SECOND, now())"
                         " where worker = '홍길동'"
                         " and workyn = 4 and work_status = 2 and rgst_dttm <= '2024-06-30 23:59:59'"));
    }

    // Blanks around the entry are trimmed and every # is dropped, wherever it stands. After that
    // only ASCII digits may remain, so a letter, an inner blank, a bare # or full-width digits are
    // refused, as is an 11-digit entry.
    void findNumber_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("number");  // -1 refused
        QTest::newRow("plain") << "1234" << 1234;
        QTest::newRow("blank, #, 12, blank") << " #12 " << 12;
        QTest::newRow("several #") << "#1#2" << 12;
        QTest::newRow("letter after") << "12a" << -1;
        QTest::newRow("blank inside") << "# 12" << -1;
        QTest::newRow("only #") << "#" << -1;
        QTest::newRow("too long") << "12345678901" << -1;
        QTest::newRow("full-width digits") << "１２" << -1;
    }
    void findNumber() {
        QFETCH(QString, typed);
        QFETCH(int, number);
        QCOMPARE(ParseFindNumber(typed).value_or(-1), number);
    }

    // Pushing 1 to 11 keeps the newest ten, newest first. Pushing a number already present moves
    // it to the front without a duplicate, so the size stays ten.
    void recentNumbers() {
        QList<qint32> recent;
        for (qint32 n = 1; n <= 11; ++n) recent = PushRecentNumber(recent, n);
        QCOMPARE(recent, (QList<qint32>{11, 10, 9, 8, 7, 6, 5, 4, 3, 2}));
        QCOMPARE(PushRecentNumber(recent, 5).mid(0, 3), (QList<qint32>{5, 11, 10}));
        QCOMPARE(PushRecentNumber(recent, 5).size(), 10);
    }

    // Deletion names the index alone, with no last-edit guard.
    void smallStatements() { QCOMPARE(DeleteIssueStatement(12), QString("delete from issues where idx = 12")); }
};

QTEST_APPLESS_MAIN(TestListCommands)
#include "test_list_commands.moc"
