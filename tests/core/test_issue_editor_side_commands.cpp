// The editor's side commands without a window: the priority marks, the completion time
// of an A/S request, who may take a request over or replace its requester, and the
// statements of the schedule, the single-column writes and the copy.
#include "core/editor/issue_copy.h"
#include "core/editor/issue_editor_side_commands.h"
#include "core/editor/issue_side_statements.h"

#include <QTest>

namespace {
// Four editor users whose first two fields are the id, matched in requesterChange, and the name,
// compared by TakeOverRefusal. Past id and name, kDeveloper and kDevHead differ only in the final
// flag, and kDeveloper and kConsultant only in the two numbers, so the copy checks at the end show
// which part each copy rule reads.
const EditorUser kDeveloper{QStringLiteral("kimcs"), QStringLiteral("김철수"), 1, 2, false};
const EditorUser kConsultLeader{QStringLiteral("tlm"), QStringLiteral("정태림"), 0, 1, true};
const EditorUser kConsultant{QStringLiteral("parksj"), QStringLiteral("박선주"), 0, 1, false};
const EditorUser kDevHead{QStringLiteral("pqa"), QStringLiteral("박정훈"), 1, 2, true};
}  // namespace

class TestIssueEditorSideCommands : public QObject {
    Q_OBJECT
private slots:
    // Levels 1 and 2 write a mark led by an asterisk, levels 3 and 4 one without, and level 0
    // writes none. A mark already in front, with or without its asterisk, is cut off first, and
    // only the mark itself: a space after it stays. So '[우2] 작업' at level 0 becomes ' 작업', and a
    // new mark is glued straight onto whatever remains.
    void priorityMarks_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("expected");
        QTest::newRow("mark put in front") << "작업예정" << 1 << "*[우1]작업예정";
        QTest::newRow("firm mark replaced by a loose one") << "*[우1] 작업예정" << 3 << "[우3] 작업예정";
        QTest::newRow("loose mark replaced by a firm one") << "[우4]작업" << 2 << "*[우2]작업";
        QTest::newRow("no mark keeps the following space") << "[우2] 작업" << 0 << " 작업";
        QTest::newRow("firm mark removed") << "*[우2]작업" << 0 << "작업";
        QTest::newRow("empty answer") << "" << 4 << "[우4]";
        QTest::newRow("no mark on an unmarked answer") << "작업" << 0 << "작업";
    }
    void priorityMarks() {
        QFETCH(QString, answer);
        QFETCH(int, level);
        QFETCH(QString, expected);
        QCOMPARE(ApplyPriorityMark(answer, level), expected);
    }

    // The bracketed tag at the start of the request picks the hour. The urgent tag takes the hour
    // after now, so 14:20 gives 15. The same-day tag gives a fixed 17 whatever the time, and the
    // next-day tag gives 17 with the next-day word in front. A request with no tag still yields
    // the sentence, with hour 00.
    void completionTime_data() {
        QTest::addColumn<QString>("request");
        QTest::addColumn<QTime>("now");
        QTest::addColumn<QString>("expected");
        QTest::newRow("urgent: the next hour") << "[긴급] 출력 오류" << QTime(14, 20) << "완료예정시간: 15시까지";
        QTest::newRow("today") << "[당일] 출력 오류" << QTime(9, 0) << "완료예정시간: 17시까지";
        QTest::newRow("tomorrow") << "[내일] 출력 오류" << QTime(9, 0) << "완료예정시간: 내일 17시까지";
        QTest::newRow("no tag") << "출력 오류" << QTime(9, 0) << "완료예정시간: 00시까지";
    }
    void completionTime() {
        QFETCH(QString, request);
        QFETCH(QTime, now);
        QFETCH(QString, expected);
        QCOMPARE(CompletionTimeText(request, now), expected);
    }

    void takeOverRefusals() {
        // The first argument is matched against the user's name, and the second must be 0 for a
        // take-over to pass; a refusal comes back as one of the two message constants, and a pass
        // as nullopt.
        QCOMPARE(TakeOverRefusal(kDeveloper.name, 0, kDeveloper), std::optional<QString>(kAlreadyMineMessage));
        QCOMPARE(TakeOverRefusal(QStringLiteral("홍길동"), 1, kDeveloper),
                 std::optional<QString>(kTakeOverOnlyUndecidedMessage));
        QCOMPARE(TakeOverRefusal(QStringLiteral("홍길동"), 0, kDeveloper), std::nullopt);
        // The undecided message must keep a blank line, a doubled CRLF, between its parts.
        QVERIFY(kTakeOverOnlyUndecidedMessage.contains(QStringLiteral("\r\n\r\n")));
    }

    void requesterChange_data() {
        QTest::addColumn<QString>("userId");
        QTest::addColumn<QString>("requester");
        QTest::addColumn<bool>("allowed");
        // Measured against the active names in requesterChange: the team leader may replace a
        // requester only when that name is no longer active, a staff member is refused even then,
        // and the head of development may replace anyone.
        QTest::newRow("team leader, requester left") << "tlm"
                                                     << "서민준" << true;
        QTest::newRow("team leader, requester still here") << "tlm"
                                                           << "박선주" << false;
        QTest::newRow("staff, requester left") << "parksj"
                                               << "서민준" << false;
        QTest::newRow("head of development, anybody") << "pqa"
                                                      << "박선주" << true;
    }
    void requesterChange() {
        QFETCH(QString, userId);
        QFETCH(QString, requester);
        QFETCH(bool, allowed);
        // Any id that is neither the head's nor the leader's falls through to the staff user.
        const EditorUser user = userId == kDevHead.id         ? kDevHead
                                : userId == kConsultLeader.id ? kConsultLeader
                                                              : kConsultant;
        // Names that count as still present; a requester absent from this list counts as gone.
        const QStringList active{QStringLiteral("박정훈"), QStringLiteral("박선주"), QStringLiteral("정태림")};
        // The check returns a refusal message or nullopt, so allowed means no value came back.
        QCOMPARE(!RequesterChangeRefusal(requester, active, user).has_value(), allowed);
    }

    void requesterChosenByNumber() {
        // The candidate list drops the parenthesised first entry and the dashed separator, and
        // keeps the remaining names in their order.
        const QStringList candidates = RequesterCandidates(
            {QStringLiteral("(전체)"), QStringLiteral("박정훈"), QStringLiteral("--------"), QStringLiteral("박선주")});
        QCOMPARE(candidates, (QStringList{QStringLiteral("박정훈"), QStringLiteral("박선주")}));
        QCOMPARE(RequesterChoiceTitle(), QStringLiteral("요청자 변경"));
        // The prompt numbers candidates from 1, and a blank line separates every line, all joined
        // with CRLF.
        QCOMPARE(RequesterChoicePrompt(candidates),
                 QStringLiteral("요청자 번호를 입력하세요.\r\n\r\n  1. 박정훈\r\n\r\n  2. 박선주"));
        // Surrounding spaces are trimmed before the number is read, and the number picks the
        // candidate counting from 1.
        QCOMPARE(RequesterForNumber(QStringLiteral(" 2 "), candidates),
                 std::optional<QString>(QStringLiteral("박선주")));
        // Zero, one past the end, empty text, trailing letters and a minus sign all give nullopt
        // rather than some nearby candidate.
        for (const char* typed : {"0", "3", "", "2a", "-1"})
            QCOMPARE(RequesterForNumber(QLatin1String(typed), candidates), std::nullopt);
    }

    void sideStatements() {
        // The worker name goes into the literal with each quote doubled, so O'Neil stays inside
        // one literal.
        QCOMPARE(WorkScheduleQuery(QStringLiteral("O'Neil")),
                 QStringLiteral("SELECT plandate, count(*) cnt FROM issues where worker='O''Neil' and work_status=1"
                                " group by plandate order by plandate"));
        // Each row becomes its date, ' ... ', its count and ' 건', ended by CRLF; a null date
        // leaves the line starting with the separator.
        QCOMPARE(
            WorkScheduleText({{QString(), QStringLiteral("2")}, {QStringLiteral("2024-05-08"), QStringLiteral("1")}}),
            QStringLiteral(" ... 2 건\r\n2024-05-08 ... 1 건\r\n"));
        // Every single-column write also sets last_edit_dttm: to now(), or, when the stored value
        // is already now or later, to one second past it, so the change time moves forward even
        // for two writes in the same second.
        QCOMPARE(
            TestVersionStatement(42, 1),
            QStringLiteral(
                "update issues set testver_type = 1 , testver_dttm = now()"
                ",last_edit_dttm=IF(last_edit_dttm >= now(), last_edit_dttm + INTERVAL 1 SECOND, now()) where idx = 42"));
        // The memo literal doubles each quote and each backslash: the source holds one backslash
        // and the expected statement two.
        QCOMPARE(
            LeaderMemoStatement(42, QStringLiteral("고객 'A'\\ 확인")),
            QStringLiteral(
                "update issues set leadermemo='고객 ''A''\\\\ 확인'"
                ",last_edit_dttm=IF(last_edit_dttm >= now(), last_edit_dttm + INTERVAL 1 SECOND, now()) where idx = 42"));
    }

    // Fields not set here come out in the statement as -1 for rate_pt, 1 for agree_st, 0 for the
    // other numbers and empty text for the rest, with last_edit_dttm set to now().
    void copyInsert() {
        IssueCopy c;
        c.requester = QStringLiteral("박선주");
        c.productCode = 25;
        c.reqType = 1;
        // CopyRequestText puts '#', the source number and a space in front of the text; its quotes
        // are doubled only later, by the insert builder.
        c.requestText = CopyRequestText(42, QStringLiteral("[당일] 'A' 출력"));
        c.customer = QStringLiteral("한길건설");
        c.worker = QStringLiteral("홍길동");
        c.workyn = 1;
        c.workStatus = 1;
        // The two null names are written as empty literals, and the quote in the first name is
        // doubled.
        c.filenames = {QStringLiteral("42-1-a'b.txt"), QString(), QString()};
        QCOMPARE(BuildIssueCopyInsert(c),
                 QStringLiteral("insert into issues (rgster, appcode, req_type, rgst_conts, custname,worker, workyn,"
                                " work_conts, work_status, plandate, enddate, rate_pt, bug_type, bug_conts,"
                                " bizseq,last_edit_dttm, work_level, agree_st, filename1, filename2, filename3)"
                                " VALUES ( '박선주', 25, 1,'#42 [당일] ''A'' 출력','한길건설','홍길동', 1,'', 1,'',''"
                                ", -1, 0,'', 0,now(), 0, 1,'42-1-a''b.txt','','' )"));
        // The refusal puts the caption for the developer split, in square brackets, inside a fixed
        // sentence.
        QCOMPARE(CopyRefusedForNewMessage(CopyCaption(CopySplitDeveloper)),
                 QStringLiteral("신규추가시 [담당분할(복사)]기능은 사용할 수 없습니다."));
        // The request split passes for the head and not for kDeveloper, which differ only in the
        // final flag; the developer split passes for kDeveloper and not for kConsultant.
        QVERIFY(CopyAllowed(CopySplitRequest, kDevHead));
        QVERIFY(!CopyAllowed(CopySplitRequest, kDeveloper));
        QVERIFY(CopyAllowed(CopySplitDeveloper, kDeveloper));
        QVERIFY(!CopyAllowed(CopySplitDeveloper, kConsultant));
    }

    void helpTextsKeepTheirLines() {
        // Both help texts are lines joined by CRLF; the count and the samples pin the blank second
        // line and each line's place, so editing one line must leave the others where they are.
        const QStringList lines = WorkPointHelpText().split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), 17);
        QCOMPARE(lines[1], QString());
        QCOMPARE(lines[4], QStringLiteral("   5점:  5시간 이상(반나절)"));
        QCOMPARE(PriorityHelpText().split(QStringLiteral("\r\n")).size(), 6);
    }
};

// No application object is created; none of these functions is given one.
QTEST_APPLESS_MAIN(TestIssueEditorSideCommands)
#include "test_issue_editor_side_commands.moc"
