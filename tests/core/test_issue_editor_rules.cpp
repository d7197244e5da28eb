// The request editor's rules without a window: who may change what, what a choice
// proposes, the save's checks in their order, and the statements a save runs.
#include "core/editor/issue_editor_modes.h"
#include "core/editor/issue_editor_reactions.h"
#include "core/editor/issue_save_checks.h"
#include "core/editor/issue_save_statement.h"

#include <QTest>

namespace {

// Line breaks in the editor's texts are CR LF pairs; the tidy rows build both their inputs and
// their expected results from this constant.
const QString kCrLf = QStringLiteral("\r\n");
// The users play fixed roles in the rows. kDeveloper is the worker of the sample records,
// kOtherDeveloper is a developer who is not, and kConsultant is their requester. The three users
// built with true act as the leaders and the head in the tools and agree_st rows.
const EditorUser kDeveloper{QStringLiteral("kimcs"), QStringLiteral("김철수"), 1, 2, false};
const EditorUser kOtherDeveloper{QStringLiteral("honggd"), QStringLiteral("홍길동"), 1, 2, false};
const EditorUser kConsultant{QStringLiteral("parksj"), QStringLiteral("박선주"), 0, 1, false};
const EditorUser kConsultLeader{QStringLiteral("tlm"), QStringLiteral("정태림"), 0, 1, true};
const EditorUser kSalesLeader{QStringLiteral("zrk"), QStringLiteral("조현우"), 0, 3, true};
const EditorUser kDevHead{QStringLiteral("pqa"), QStringLiteral("박정훈"), 1, 2, true};

// A request by the consultant, answered by the developer, confirmed.
IssueEditorRecord ConsultantRequest() {
    IssueEditorRecord r;
    r.idx = 42;
    r.rgstDttm = QStringLiteral("2024-05-02 09:10:11");
    // Equal registration and last-edit times keep lastEditHighlighted off; loadModes moves only
    // the last-edit time forward to turn it on.
    r.lastEditDttm = r.rgstDttm;
    r.rgster = kConsultant.name;
    r.worker = kDeveloper.name;
    // agreeSt 1 is the confirmed state; areas_data copies the record with 0 to get
    // kUnconfirmedAnswerMessage for the developer.
    r.agreeSt = 1;
    return r;
}

// A state that passes every check: both areas open, feasibility given, planned work.
IssueEditorState Passing() {
    IssueEditorState s;
    // EditModeEdit with curIdx 42 makes BuildIssueSaveStatement produce an update for idx 42;
    // insertStatement switches to EditModeNew and index 0 to get an insert.
    s.editMode = EditModeEdit;
    s.curIdx = 42;
    s.requester = kConsultant.name;
    // A product code of -1 fails the first save check; in an update it keeps the stored appcode
    // instead, as updateVariants shows.
    s.productCode = 25;
    s.productText = QStringLiteral("통합ERP");
    s.customer = QStringLiteral("가나상사");
    s.requestText = QStringLiteral("요청");
    s.reqType = 0;
    s.rgstStatus = 1;
    s.priority = 1;
    s.worker = kDeveloper.name;
    // workyn 1 with workStatus 1 is a decided feasibility with planned progress; with workyn 0 the
    // progress check is skipped.
    s.workyn = 1;
    s.workStatus = 1;
    s.workStatusText = QStringLiteral("작업예정");
    s.answer = QStringLiteral("답변");
    // In the rows a plan date is accepted only for progress 1 or 4; codes 2 and 3 with a plan date
    // fail with planNotAllowed, which is why answerTidy clears it for them.
    s.planDate = QDate(2024, 5, 8);
    // Points are strings and "-1" means unscored, so this test point is unscored while the work
    // point 3 is scored and gets no memo when the save tidies the answer.
    s.testPoint = QStringLiteral("-1");
    s.workPoint = QStringLiteral("3");
    s.bugType = 0;
    // orgWorkYn and orgAgreeSt hold the values as loaded. The update compares against them, adding
    // reply_dttm when orgWorkYn was 0 and agree_st when confirmation should change.
    s.orgWorkYn = 1;
    s.orgAgreeSt = 1;
    s.requesterDept = kConsultant.dept;
    // This token becomes the update's where-clause guard on last_edit_dttm, so if the row was
    // edited after loading, the update matches no row.
    s.lastEditToken = QStringLiteral("2024-05-02 09:10:11");
    return s;
}

}  // namespace

// QTest::addColumn and QFETCH need these types declared as metatypes to store them in a test
// table.
Q_DECLARE_METATYPE(EditorUser)
Q_DECLARE_METATYPE(IssueEditorRecord)
Q_DECLARE_METATYPE(IssueEditorState)
Q_DECLARE_METATYPE(EditorFocus)

class TestIssueEditorRules : public QObject {
    Q_OBJECT
private slots:
    // Each *_data slot fills a table, and QTest then runs the slot of the same name once per row,
    // with QFETCH reading that row.
    void areas_data();
    void areas();
    void loadModes();
    void openModeAndTools();
    void feasibilityProposals_data();
    void feasibilityProposals();
    void asTags_data();
    void asTags();
    void pointNotes_data();
    void pointNotes();
    void dateProposals();
    void defaultWorker();
    void checksInOrder_data();
    void checksInOrder();
    void requestTextTidy_data();
    void requestTextTidy();
    void answerTidy_data();
    void answerTidy();
    void tidiedTextsSurviveALaterFailure();
    void insertStatement();
    void updateStatement();
    void updateVariants_data();
    void updateVariants();
};

void TestIssueEditorRules::areas_data() {
    QTest::addColumn<EditorUser>("user");
    QTest::addColumn<IssueEditorRecord>("record");
    QTest::addColumn<QString>("requestLock");  // empty = enabled
    QTest::addColumn<QString>("answerLock");

    const IssueEditorRecord r = ConsultantRequest();
    IssueEditorRecord unconfirmed = r;
    unconfirmed.agreeSt = 0;
    // Clearing the worker leaves even the named developer unassigned to the record, so both of its
    // areas lock for a developer.
    IssueEditorRecord unassigned = r;
    unassigned.worker.clear();

    // The requester may change the request but not the answer; the assigned developer gets the
    // reverse.
    QTest::newRow("requester") << kConsultant << r << QString() << kAnswerAreaLockedMessage;
    QTest::newRow("developer") << kDeveloper << r << kRequestAreaLockedMessage << QString();
    // An unconfirmed record locks the answer for its own developer with a separate message rather
    // than the generic one.
    QTest::newRow("developer, unconfirmed")
        << kDeveloper << unconfirmed << kRequestAreaLockedMessage << kUnconfirmedAnswerMessage;
    QTest::newRow("another developer") << kOtherDeveloper << r << kRequestAreaLockedMessage << kAnswerAreaLockedMessage;
    QTest::newRow("no developer yet") << kDeveloper << unassigned << kRequestAreaLockedMessage
                                      << kAnswerAreaLockedMessage;
    // The head of development has both areas open, even on an unconfirmed record.
    QTest::newRow("head of development") << kDevHead << unconfirmed << QString() << QString();
    // A new record opens the request area to its creator and keeps the answer locked.
    QTest::newRow("new request") << kDeveloper << NewIssueEditorRecord(kDeveloper) << QString()
                                 << kAnswerAreaLockedMessage;
}

void TestIssueEditorRules::areas() {
    QFETCH(EditorUser, user);
    QFETCH(IssueEditorRecord, record);
    QFETCH(QString, requestLock);
    QFETCH(QString, answerLock);
    const EditorLoadModes modes = DecideLoadModes(record, user);
    // The expected AreaState is built from the message column: it is enabled exactly when no lock
    // message is given, so each row checks both the flag and the exact text.
    QCOMPARE(modes.requestArea, (AreaState{requestLock.isEmpty(), requestLock}));
    QCOMPARE(modes.answerArea, (AreaState{answerLock.isEmpty(), answerLock}));
    // Clearing the developer locks the answer area at once, for all but the head.
    QCOMPARE(AnswerAreaFor(QString(), record.agreeSt, user).enabled, user.id == kDevHeadUserId);
}

void TestIssueEditorRules::loadModes() {
    IssueEditorRecord r = ConsultantRequest();
    // The untouched sample record, opened by its requester, turns every flag checked here off.
    EditorLoadModes m = DecideLoadModes(r, kConsultant);
    QVERIFY(!m.lastEditHighlighted);
    QVERIFY(!m.productAndDeveloperFixed);
    QVERIFY(!m.inHouseTest);
    QVERIFY(!m.priorityReasonVisible);
    QVERIFY(!m.asTagButtonsVisible);
    QVERIFY(!m.downloadAllEnabled);
    QVERIFY(!m.myDevVisible);  // the consultant is outside the development team

    // The changes below together turn on every flag asserted after them; only the customer name is
    // also checked on its own, at the end.
    r.lastEditDttm = QStringLiteral("2024-05-03 10:00:00");
    r.workyn = 2;
    r.custname = QStringLiteral("사내 테스트(0)");
    r.priority = 0;
    r.reqType = 1;
    r.testverType = 7;
    r.bizseq = 15;
    // Only the third slot has a name, so only the third file is marked as on the server, and one
    // such file already enables download-all.
    r.filenames[2] = QStringLiteral("log.txt");
    m = DecideLoadModes(r, kConsultant);
    QVERIFY(m.lastEditHighlighted);
    QVERIFY(m.productAndDeveloperFixed);  // even for its requester
    QVERIFY(m.inHouseTest);
    QVERIFY(m.priorityReasonVisible);
    QVERIFY(m.asTagButtonsVisible);
    QCOMPARE(m.testTypeIndex, 1);
    QVERIFY(m.bizLogHighlighted);
    QCOMPARE(m.fileOnServer, (std::array<bool, 3>{false, false, true}));
    QVERIFY(m.downloadAllEnabled);
    // myDevVisible depends on the viewer: the same record shows it to the developer but not to the
    // consultant.
    QVERIFY(DecideLoadModes(r, kDeveloper).myDevVisible);

    // Without the blank after the first word, the customer is not taken as an in-house test.
    r.custname = QStringLiteral("사내테스트");
    QVERIFY(!DecideLoadModes(r, kConsultant).inHouseTest);
}

void TestIssueEditorRules::openModeAndTools() {
    // An index of 0 opens a new request; a stored index opens it for editing, with a different
    // caption and the download and split tools.
    EditorOpenMode mode = DecideOpenMode(0, kDeveloper);
    QCOMPARE(mode.editMode, int(EditModeNew));
    QCOMPARE(mode.caption, QStringLiteral("개발요청 - 『신규등록』"));
    QVERIFY(!mode.downloadAllVisible);
    mode = DecideOpenMode(42, kDeveloper);
    QCOMPARE(mode.editMode, int(EditModeEdit));
    QCOMPARE(mode.caption, QStringLiteral("개발요청 - 『수정』"));
    QVERIFY(mode.downloadAllVisible && mode.splitByDeveloperVisible);
    // Splitting by developer is offered to the developer but not to the consultant on the same
    // record.
    QVERIFY(!DecideOpenMode(42, kConsultant).splitByDeveloperVisible);

    // The head gets every tool except customerSelfVisible, which the consultant leader has. The
    // leader lacks work points and the test version, which a plain developer does see.
    const EditorUserTools head = DecideUserTools(kDevHead);
    QVERIFY(head.bugPointVisible && head.bugMemoEditable && head.developerListsEnabled && head.workPointsEnabled &&
            head.splitTemplates && head.leaderMemoEnabled && head.testVersionVisible && !head.customerSelfVisible);
    const EditorUserTools leader = DecideUserTools(kConsultLeader);
    QVERIFY(leader.bugPointVisible && leader.customerSelfVisible && leader.leaderMemoEnabled &&
            !leader.workPointsEnabled && !leader.testVersionVisible);
    const EditorUserTools developer = DecideUserTools(kDeveloper);
    QVERIFY(!developer.bugPointVisible && !developer.leaderMemoEnabled && developer.testVersionVisible);

    // The leading list entry gets no template line; each following name becomes one entry with
    // that name placed inside the template.
    QCOMPARE(SplitTemplateEntries({QStringLiteral("(전체)"), QStringLiteral("김철수"), QStringLiteral("이영희")}),
             (QStringList{QStringLiteral("* 담당분할(김철수 #)"), QStringLiteral("* 담당분할(이영희 #)")}));
}

void TestIssueEditorRules::feasibilityProposals_data() {
    QTest::addColumn<int>("feasibility");
    QTest::addColumn<QString>("feasibilityText");
    QTest::addColumn<int>("progress");
    QTest::addColumn<QString>("memo");
    QTest::addColumn<QString>("progressText");  // empty = nothing proposed
    QTest::addColumn<QString>("pointMemo");
    QTest::addColumn<QString>("point");

    // Feasibility 1 proposes the planned progress text and leaves the work point alone.
    QTest::newRow("possible") << 1 << QStringLiteral("가능") << 0 << QString() << QStringLiteral("작업예정")
                              << QString() << QString();
    // Feasibility 4 with an empty memo proposes the on-hold progress, a custom-development
    // work-point memo and a point of "0". An existing memo blocks both point proposals but not the
    // progress.
    QTest::newRow("estimate") << 4 << QStringLiteral("견적") << 0 << QString() << QStringLiteral("작업보류")
                              << QStringLiteral("주문개발") << QStringLiteral("0");
    QTest::newRow("estimate keeps a note") << 4 << QStringLiteral("견적") << 0 << QStringLiteral("단순")
                                           << QStringLiteral("작업보류") << QString() << QString();
    // Feasibility 2 proposes the impossible progress text.
    QTest::newRow("impossible") << 2 << QStringLiteral("불가") << 0 << QString() << QStringLiteral("작업불가")
                                << QString() << QString();
    // Once progress is already set (2 here), nothing at all is proposed.
    QTest::newRow("progress already set")
        << 1 << QStringLiteral("가능") << 2 << QString() << QString() << QString() << QString();
}

void TestIssueEditorRules::feasibilityProposals() {
    QFETCH(int, feasibility);
    QFETCH(QString, feasibilityText);
    QFETCH(int, progress);
    QFETCH(QString, memo);
    QFETCH(QString, progressText);
    QFETCH(QString, pointMemo);
    QFETCH(QString, point);
    const FeasibilityProposal p = ProposeForFeasibility(feasibility, feasibilityText, progress, memo);
    // An unset optional reads as an empty string, so an empty column means nothing was proposed.
    QCOMPARE(p.progressText.value_or(QString()), progressText);
    QCOMPARE(p.workPointMemo.value_or(QString()), pointMemo);
    QCOMPARE(p.workPoint.value_or(QString()), point);
}

void TestIssueEditorRules::asTags_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("asKind");     // kind A/S chosen
    QTest::addColumn<QString>("otherKind");  // any other kind chosen
    QTest::addColumn<QString>("urgent");     // "긴급" button

    // Kind 1 puts the same-day tag in front, kind 0 returns plain text unchanged, and the urgent
    // button adds its own tag.
    QTest::newRow("plain") << QStringLiteral("오류") << QStringLiteral("[당일]오류") << QStringLiteral("오류")
                           << QStringLiteral("[긴급]오류");
    // A leading tag is replaced by the new one for kind 1 and removed for kind 0, so tags never
    // pile up.
    QTest::newRow("tagged") << QStringLiteral("[내일]오류") << QStringLiteral("[당일]오류") << QStringLiteral("오류")
                            << QStringLiteral("[긴급]오류");
    // A tag after a blank is not taken as a leading tag: kind 1 prefixes another tag before the
    // blank, and kind 0 leaves the text as it is.
    QTest::newRow("tag after a blank") << QStringLiteral(" [내일]") << QStringLiteral("[당일] [내일]")
                                       << QStringLiteral(" [내일]") << QStringLiteral("[긴급] [내일]");
    // Empty text becomes the bare tag.
    QTest::newRow("empty") << QString() << QStringLiteral("[당일]") << QString() << QStringLiteral("[긴급]");
}

void TestIssueEditorRules::asTags() {
    QFETCH(QString, text);
    QFETCH(QString, asKind);
    QFETCH(QString, otherKind);
    QFETCH(QString, urgent);
    QCOMPARE(RequestTextForKind(1, text), asKind);
    QCOMPARE(RequestTextForKind(0, text), otherKind);
    QCOMPARE(ApplyASTag(text, 0), urgent);
}

void TestIssueEditorRules::pointNotes_data() {
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("point");
    QTest::addColumn<QString>("workPoint");  // after the work note
    QTest::addColumn<QString>("testPoint");  // after the test note

    // A note starting with a dash raises a work point of "0" to "1" but leaves "5", and in both
    // rows the test point becomes "-1".
    QTest::newRow("dash note raises") << QStringLiteral("-개선") << QStringLiteral("0") << QStringLiteral("1")
                                      << QStringLiteral("-1");
    QTest::newRow("dash note keeps 5") << QStringLiteral("-개선") << QStringLiteral("5") << QStringLiteral("5")
                                       << QStringLiteral("-1");
    // Any other note moves an unscored "-1" to "0" on both sides; from "5", the work point drops
    // to "0" while the test point keeps "5".
    QTest::newRow("note from unscored") << QStringLiteral("단순") << QStringLiteral("-1") << QStringLiteral("0")
                                        << QStringLiteral("0");
    QTest::newRow("note keeps a test score")
        << QStringLiteral("요청취소") << QStringLiteral("5") << QStringLiteral("0") << QStringLiteral("5");
    // An empty note turns "0" into "-1" on both sides and leaves "3" untouched.
    QTest::newRow("empty note from 0") << QString() << QStringLiteral("0") << QStringLiteral("-1")
                                       << QStringLiteral("-1");
    QTest::newRow("empty note keeps 3") << QString() << QStringLiteral("3") << QStringLiteral("3")
                                        << QStringLiteral("3");
}

void TestIssueEditorRules::pointNotes() {
    QFETCH(QString, note);
    QFETCH(QString, point);
    QFETCH(QString, workPoint);
    QFETCH(QString, testPoint);
    QCOMPARE(WorkPointForNote(note, point), workPoint);
    QCOMPARE(TestPointForNote(note, point), testPoint);
}

void TestIssueEditorRules::dateProposals() {
    // Sunday to Tuesday release on that week's Wednesday, later days on next week's.
    QCOMPARE(ReleaseWednesdayFor(QDate(2024, 5, 5)), QDate(2024, 5, 8));    // Sunday
    QCOMPARE(ReleaseWednesdayFor(QDate(2024, 5, 7)), QDate(2024, 5, 8));    // Tuesday
    // A Wednesday maps to the following Wednesday, seven days later, not to the same day.
    QCOMPARE(ReleaseWednesdayFor(QDate(2024, 5, 8)), QDate(2024, 5, 15));   // Wednesday
    QCOMPARE(ReleaseWednesdayFor(QDate(2024, 5, 11)), QDate(2024, 5, 15));  // Saturday

    // An end date on a Monday, with feasibility 0 and progress 1, proposes feasibility 1, progress
    // 4, the done answer text, and that week's release Wednesday as the plan date.
    DateProposal p = ProposeForEndDate(QDate(2024, 5, 6), 0, 1, QStringLiteral("작업예정"), false);
    QCOMPARE(p.feasibilityCode, std::optional<int>(1));
    QCOMPARE(p.progressCode, std::optional<int>(4));
    QCOMPARE(p.answer, std::optional<QString>(QStringLiteral("작업완료")));
    QCOMPARE(p.planDate, std::optional<QDate>(QDate(2024, 5, 8)));
    // With feasibility 2, progress 4 and the other two arguments changed, none of the four fields
    // is proposed.
    p = ProposeForEndDate(QDate(2024, 5, 6), 2, 4, QStringLiteral("완료"), true);
    QVERIFY(!p.feasibilityCode && !p.progressCode && !p.answer && !p.planDate);

    // A plan date with both codes at 0 proposes feasibility 1 and progress 1; with codes already
    // set (4 and 2) it proposes nothing.
    p = ProposeForPlanDate(0, 0);
    QCOMPARE(p.feasibilityCode, std::optional<int>(1));
    QCOMPARE(p.progressCode, std::optional<int>(1));
    p = ProposeForPlanDate(4, 2);
    QVERIFY(!p.feasibilityCode && !p.progressCode);

    // A request status is proposed only for progress 4 when the two names are equal.
    QCOMPARE(ProposeRequestStatus(4, kDeveloper.name, kDeveloper.name),
             std::optional<QString>(QStringLiteral("검수완료")));
    QCOMPARE(ProposeRequestStatus(4, kConsultant.name, kDeveloper.name), std::nullopt);
    QCOMPARE(ProposeRequestStatus(1, kDeveloper.name, kDeveloper.name), std::nullopt);

    // For point "0", the in-house customer name gains the "(0)" suffix and loses it again on the
    // next call; other customers stay as they are.
    QCOMPARE(CustomerForTestPoint(QStringLiteral("사내 테스트"), QStringLiteral("0")),
             QStringLiteral("사내 테스트(0)"));
    QCOMPARE(CustomerForTestPoint(QStringLiteral("사내 테스트(0)"), QStringLiteral("0")),
             QStringLiteral("사내 테스트"));
    QCOMPARE(CustomerForTestPoint(QStringLiteral("가나상사"), QStringLiteral("0")), QStringLiteral("가나상사"));
}

void TestIssueEditorRules::defaultWorker() {
    const QString duty = QStringLiteral("이영희"), charge = QStringLiteral("홍길동");
    // With false and 1, the first name wins and the second replaces it when the first is empty;
    // with 0 the second is used; true proposes nobody.
    QCOMPARE(ProposeDefaultWorker(false, 1, duty, charge), std::optional<QString>(duty));
    QCOMPARE(ProposeDefaultWorker(false, 1, QString(), charge), std::optional<QString>(charge));
    QCOMPARE(ProposeDefaultWorker(false, 0, duty, charge), std::optional<QString>(charge));
    QCOMPARE(ProposeDefaultWorker(true, 1, duty, charge), std::nullopt);
}

void TestIssueEditorRules::checksInOrder_data() {
    QTest::addColumn<IssueEditorState>("state");
    QTest::addColumn<QString>("message");  // empty = saves
    QTest::addColumn<EditorFocus>("focus");

    const QString noProduct = QStringLiteral("제품이 제대로 선택되지 않았습니다.") + kCrLf +
                              QStringLiteral("제품명 입력후 방향키를 밑으로 내려주세요.");
    const QString noText = QStringLiteral("요청내용이 입력되지 않았습니다.");
    const QString noTag = QStringLiteral("A/S요청은 첫줄에 [긴급] [당일] [내일] 중 하나를 입력해야 합니다.");
    const QString noReason = QStringLiteral("중요도가 [상]일 경우 사유를 입력해야 합니다.");
    const QString noProgress = QStringLiteral("진행상태가 입력되지 않았습니다.");
    const QString planNotAllowed =
        QStringLiteral("진행상태가 [작업예정, 작업완료]가 아닌 경우 [완료예정일]을 입력할 수 없습니다.");
    const QString endNotAllowed = QStringLiteral("진행상태가 [작업완료]가 아닌 경우 [완료일자]를 입력할 수 없습니다.");
    const QString endRequired = QStringLiteral("진행상태가 [작업완료]인 경우 [완료일자]를 입력해야 합니다.");
    const QString planRequired = QStringLiteral("[완료일자]가 입력된 경우 [배포예정일]도 입력해야 합니다.");
    const QString planBeforeEnd = QStringLiteral("[배포예정일]이 [완료일자] 이전입니다.");
    const QString helperIsSelf = QStringLiteral("도운 개발자에 자신의 이름이 입력되었습니다.");

    // Each row starts from Passing() and changes only what its lambda sets, so a failure points at
    // that change alone.
    auto with = [](auto change) {
        IssueEditorState s = Passing();
        change(s);
        return s;
    };
    // done completes the work with plan and end on the same day, the boundary that still passes.
    auto done = [](IssueEditorState& s) {
        s.workStatus = 4;
        s.planDate = QDate(2024, 5, 8);
        s.endDate = QDate(2024, 5, 8);
    };

    QTest::newRow("passes") << Passing() << QString() << EditorFocus::None;
    // The request text is cleared as well, which shows that the product check runs first.
    QTest::newRow("no product") << with([](auto& s) {
        s.productCode = -1;
        s.requestText.clear();
    }) << noProduct << EditorFocus::Product;
    // Setting kind 1 as well shows that the empty-text check runs before the tag check.
    QTest::newRow("no request text") << with([](auto& s) {
        s.requestText.clear();
        s.reqType = 1;
    }) << noText << EditorFocus::RequestText;
    // A high priority without a reason is present here too, so the tag check comes before the
    // reason check.
    QTest::newRow("A/S untagged") << with([](auto& s) {
        s.reqType = 1;
        s.priority = 0;
    }) << noTag << EditorFocus::RequestText;
    // The tag must open the first line: a leading blank fails, and so does a tag on the second
    // line.
    QTest::newRow("A/S tag after a blank") << with([](auto& s) {
        s.reqType = 1;
        s.requestText = QStringLiteral(" [긴급]");
    }) << noTag << EditorFocus::RequestText;
    QTest::newRow("A/S tag on line 2") << with([](auto& s) {
        s.reqType = 1;
        s.requestText = QStringLiteral("오류") + QStringLiteral("\r\n[긴급] ");
    }) << noTag << EditorFocus::RequestText;
    QTest::newRow("A/S tagged") << with([](auto& s) {
        s.reqType = 1;
        s.requestText = QStringLiteral("[긴급]오류");
    }) << QString() << EditorFocus::None;
    // No progress is set here either, so the reason check comes before the progress check.
    QTest::newRow("high without reason") << with([](auto& s) {
        s.priority = 0;
        s.workStatus = -1;
    }) << noReason << EditorFocus::PriorityReason;
    QTest::newRow("high with reason") << with([](auto& s) {
        s.priority = 0;
        s.priorityReason = QStringLiteral("매출");
    }) << QString() << EditorFocus::None;
    QTest::newRow("low without reason") << with([](auto& s) { s.priority = 2; }) << QString() << EditorFocus::None;
    // With the request area locked, its product and text checks are skipped.
    QTest::newRow("request area locked") << with([](auto& s) {
        s.requestAreaLocked = true;
        s.productCode = -1;
        s.requestText.clear();
    }) << QString() << EditorFocus::None;
    // An end date is also given, so the missing progress is reported before any date rule.
    QTest::newRow("no progress") << with([](auto& s) {
        s.workStatus = -1;
        s.endDate = QDate(2024, 5, 1);
    }) << noProgress << EditorFocus::Progress;
    // An undecided feasibility (workyn 0) skips the progress check, and so does a locked answer
    // area in the next row.
    QTest::newRow("feasibility undecided") << with([](auto& s) {
        s.workyn = 0;
        s.workStatus = -1;
    }) << QString() << EditorFocus::None;
    QTest::newRow("answer area locked") << with([](auto& s) {
        s.answerAreaLocked = true;
        s.workStatus = -1;
    }) << QString() << EditorFocus::None;
    // An end date is present as well, so the plan-date rule is checked before the end-date rule.
    QTest::newRow("on hold with plan date") << with([](auto& s) {
        s.workStatus = 2;
        s.endDate = QDate(2024, 5, 1);
    }) << planNotAllowed << EditorFocus::PlanDate;
    QTest::newRow("impossible with plan date")
        << with([](auto& s) { s.workStatus = 3; }) << planNotAllowed << EditorFocus::PlanDate;
    QTest::newRow("planned with end date")
        << with([](auto& s) { s.endDate = QDate(2024, 5, 8); }) << endNotAllowed << EditorFocus::EndDate;
    // Passing() has no end date, so this row clears only the plan date, and the missing end date
    // is reported ahead of the missing plan date.
    QTest::newRow("done without end date") << with([](auto& s) {
        s.workStatus = 4;
        s.planDate.reset();
    }) << endRequired << EditorFocus::EndDate;
    // [&] lets the lambda use done; both date-order failures give no focus field.
    QTest::newRow("done without plan date") << with([&](auto& s) {
        done(s);
        s.planDate.reset();
    }) << planRequired << EditorFocus::None;
    // A release day one day before the end date fails; one day after, or the same day, passes.
    QTest::newRow("released before done") << with([&](auto& s) {
        done(s);
        s.planDate = QDate(2024, 5, 7);
    }) << planBeforeEnd << EditorFocus::None;
    QTest::newRow("released after done") << with([&](auto& s) {
        done(s);
        s.planDate = QDate(2024, 5, 9);
    }) << QString() << EditorFocus::None;
    QTest::newRow("done on the release day") << with(done) << QString() << EditorFocus::None;
    // The helper may not be the developer; with the developer cleared and no helper, the two empty
    // names do not count as a match.
    QTest::newRow("helper is the developer")
        << with([](auto& s) { s.helper = s.worker; }) << helperIsSelf << EditorFocus::None;
    QTest::newRow("no developer, no helper")
        << with([](auto& s) { s.worker.clear(); }) << QString() << EditorFocus::None;
}

void TestIssueEditorRules::checksInOrder() {
    QFETCH(IssueEditorState, state);
    QFETCH(QString, message);
    QFETCH(EditorFocus, focus);
    const SaveCheckOutcome outcome = CheckIssueBeforeSave(state);
    // A failure is present exactly when the row expects a message, and then both the message and
    // the focus must match.
    QCOMPARE(outcome.failure.has_value(), !message.isEmpty());
    if (outcome.failure) {
        QCOMPARE(outcome.failure->message, message);
        QCOMPARE(outcome.failure->focus, focus);
    }
}

void TestIssueEditorRules::requestTextTidy_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("saved");
    const QString abc = QStringLiteral("abc"), def = QStringLiteral("def");
    // Only the run of blank lines right after the first line collapses to one break.
    QTest::newRow("blank lines go") << abc + kCrLf + kCrLf + kCrLf + def << abc + kCrLf + def;
    QTest::newRow("one line break stays") << abc + kCrLf + def << abc + kCrLf + def;
    // Breaks with nothing after them are dropped entirely, leaving the first line alone.
    QTest::newRow("only breaks follow") << abc + kCrLf + kCrLf << abc;
    // Blank lines further down are kept.
    QTest::newRow("later blank lines stay")
        << abc + kCrLf + def + kCrLf + kCrLf + abc << abc + kCrLf + def + kCrLf + kCrLf + abc;
    // A lone CR is not part of a pair and survives the collapse.
    QTest::newRow("lone CR after blanks")
        << abc + kCrLf + kCrLf + QStringLiteral("\r") << abc + kCrLf + QStringLiteral("\r");
    QTest::newRow("single line") << abc << abc;
}

void TestIssueEditorRules::requestTextTidy() {
    QFETCH(QString, text);
    QFETCH(QString, saved);
    QCOMPARE(RemoveBlankLinesAfterFirst(text), saved);
    IssueEditorState s = Passing();
    s.requestText = text;
    // The save check applies the same tidying and returns the tidied text in outcome.state.
    QCOMPARE(CheckIssueBeforeSave(s).state.requestText, saved);
}

void TestIssueEditorRules::answerTidy_data() {
    QTest::addColumn<int>("reqType");
    QTest::addColumn<QString>("product");
    QTest::addColumn<int>("progress");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("workPoint");
    QTest::addColumn<QString>("savedAnswer");
    QTest::addColumn<QString>("savedPoint");
    QTest::addColumn<QString>("savedMemo");

    const QString erp = QStringLiteral("통합ERP"), custom = QStringLiteral("주문개발");
    // An empty answer is filled with the progress text; the scored point 3 stays, with no memo.
    QTest::newRow("empty answer takes the progress") << 0 << erp << 1 << QString() << QStringLiteral("3")
                                                     << QStringLiteral("작업예정") << QStringLiteral("3") << QString();
    // An unscored A/S answer gets point "1" and a fixed memo; a non-A/S answer on the
    // custom-development product gets "0" with the product text as its memo.
    QTest::newRow("A/S unscored") << 1 << custom << 1 << QStringLiteral("ok") << QStringLiteral("-1")
                                  << QStringLiteral("ok") << QStringLiteral("1") << QStringLiteral("-문제해결");
    QTest::newRow("custom development unscored") << 0 << custom << 1 << QStringLiteral("ok") << QStringLiteral("-1")
                                                 << QStringLiteral("ok") << QStringLiteral("0") << custom;
    // A scored point is kept even for an A/S request, and no memo is written.
    QTest::newRow("scored stays") << 1 << custom << 1 << QStringLiteral("ok") << QStringLiteral("5")
                                  << QStringLiteral("ok") << QStringLiteral("5") << QString();
    // On hold (2) or impossible (3), square-bracketed marks become round; in the rows this holds
    // for digits 1 to 4, while 5 stays square.
    QTest::newRow("on hold rounds marks")
        << 0 << erp << 2 << QStringLiteral("[우1] a [우4] [우5]") << QStringLiteral("3")
        << QStringLiteral("(우1) a (우4) [우5]") << QStringLiteral("3") << QString();
    QTest::newRow("impossible rounds marks") << 0 << erp << 3 << QStringLiteral("[우2]") << QStringLiteral("3")
                                             << QStringLiteral("(우2)") << QStringLiteral("3") << QString();
    // Planned progress (1) does the reverse for 1 and 3, while the mark with 0 stays round.
    QTest::newRow("planned squares marks")
        << 0 << erp << 1 << QStringLiteral("(우1) (우3) (우0)") << QStringLiteral("3")
        << QStringLiteral("[우1] [우3] (우0)") << QStringLiteral("3") << QString();
}

void TestIssueEditorRules::answerTidy() {
    QFETCH(int, reqType);
    QFETCH(QString, product);
    QFETCH(int, progress);
    QFETCH(QString, answer);
    QFETCH(QString, workPoint);
    IssueEditorState s = Passing();
    s.reqType = reqType;
    // The leading tag keeps the A/S rows past the tag check.
    s.requestText = QStringLiteral("[긴급]오류");
    s.productText = product;
    s.workStatus = progress;
    s.workStatusText = QStringLiteral("작업예정");
    s.answer = answer;
    s.workPoint = workPoint;
    // The plan date is kept only for progress 1, since codes 2 and 3 with a plan date fail the
    // save.
    s.planDate.reset();
    if (progress == 1) s.planDate = QDate(2024, 5, 8);
    const SaveCheckOutcome outcome = CheckIssueBeforeSave(s);
    QVERIFY(!outcome.failure);
    // QTEST compares against the named column of the current row.
    QTEST(outcome.state.answer, "savedAnswer");
    QTEST(outcome.state.workPoint, "savedPoint");
    QTEST(outcome.state.workPointMemo, "savedMemo");
}

void TestIssueEditorRules::tidiedTextsSurviveALaterFailure() {
    IssueEditorState s = Passing();
    s.requestText = QStringLiteral("abc") + kCrLf + kCrLf + QStringLiteral("def");
    s.answer.clear();
    s.endDate = QDate(2024, 5, 8);  // fails after the answer was filled in
    // The state returned with the failure still carries the tidied request text, the filled answer
    // and the work point, so tidying takes place before the failing date check.
    const SaveCheckOutcome outcome = CheckIssueBeforeSave(s);
    QVERIFY(outcome.failure);
    QCOMPARE(outcome.state.requestText, QStringLiteral("abc") + kCrLf + QStringLiteral("def"));
    QCOMPARE(outcome.state.answer, QStringLiteral("작업예정"));
    QCOMPARE(outcome.state.workPoint, QStringLiteral("3"));
}

void TestIssueEditorRules::insertStatement() {
    IssueEditorState s = Passing();
    s.editMode = EditModeNew;
    s.curIdx = 0;
    s.reqType = 2;
    s.orgWorkYn = 0;
    s.orgAgreeSt = 0;
    // The quote and the backslash are each doubled in the statement, and so is the helper's quote
    // below.
    s.requestText = QStringLiteral("it's C:\\temp");
    s.helper = QStringLiteral("O'Neil");
    s.planDate.reset();
    // bizSeq "12x" is written as the number 12.
    s.bizSeq = QStringLiteral("12x");
    // A new request goes into one insert, with last_edit_dttm and reply_dttm taken from the
    // server's now(); the cleared plan date and the unset end date are written as empty strings.
    QCOMPARE(BuildIssueSaveStatement(s, kConsultant),
             QStringLiteral(
                 "insert into issues (rgster, appcode, rgst_conts, custname, req_type, rgst_status, agree_st"
                 ", worker, priority, priority_reason, helper, workyn, work_conts, work_status, plandate, enddate"
                 ", rate_pt, rate_pt_memo, work_rate_pt, work_rate_pt_memo, bug_type, bug_conts, bizseq,last_edit_dttm"
                 ", work_level, leadermemo, reply_dttm) VALUES ( '박선주', 25,'it''s C:\\\\temp','가나상사', 2, 1, 1"
                 ",'김철수',1,'','O''Neil', 1,'답변', 1,'','', -1,'', 3,'', 0,'', 12,now(), 0,'', now() )"));
}

void TestIssueEditorRules::updateStatement() {
    IssueEditorState s = Passing();
    // requesterChanged adds rgster to the set list; without it the column is left out, as
    // updateVariants checks.
    s.requesterChanged = true;
    s.planDate.reset();
    // Slot 1 of the new server files is written as filename2 with its quote doubled, and no other
    // filename column appears.
    s.newServerFiles[1] = QStringLiteral("화면's.png");
    // last_edit_dttm always moves forward: to now() when that is later, otherwise to one second
    // past the stored value, so a second update carrying the old token cannot match.
    QCOMPARE(BuildIssueSaveStatement(s, kDeveloper),
             QStringLiteral(
                 "update issues set appcode=25,rgster='박선주',rgst_conts='요청',custname='가나상사',req_type=0"
                 ",rgst_status=1,worker='김철수',priority=1,priority_reason='',helper='',workyn=1,work_conts='답변'"
                 ",work_status=1,plandate='',enddate='',rate_pt=-1,rate_pt_memo='',work_rate_pt=3"
                 ",work_rate_pt_memo='',bug_type=0,bug_conts='',bizseq=0,leadermemo='',filename2='화면''s.png'"
                 ",last_edit_dttm=IF(last_edit_dttm >= now(), last_edit_dttm + INTERVAL 1 SECOND, now())"
                 " where idx = 42 and last_edit_dttm = '2024-05-02 09:10:11'"));
}

void TestIssueEditorRules::updateVariants_data() {
    QTest::addColumn<EditorUser>("user");
    QTest::addColumn<IssueEditorState>("state");
    QTest::addColumn<QStringList>("contains");
    QTest::addColumn<QStringList>("lacks");

    // This is the same builder as in checksInOrder_data: one change on top of Passing().
    auto with = [](auto change) {
        IssueEditorState s = Passing();
        change(s);
        return s;
    };
    const QStringList none;
    // A kind changed to A/S (1) from another kind confirms the request; if it was A/S already,
    // agree_st is not touched.
    QTest::newRow("kind becomes A/S: confirmed") << kConsultant << with([](auto& s) {
        s.orgAgreeSt = 0;
        s.reqType = 1;
    }) << QStringList{",agree_st=1,"} << none;
    QTest::newRow("kind stays A/S: unchanged") << kConsultant << with([](auto& s) {
        s.orgAgreeSt = 0;
        s.reqType = 1;
        s.orgReqType = 1;
    }) << none << QStringList{"agree_st"};
    // A consultant leader confirms the request. The sales leader confirms only a request from its
    // own department, and leaves one from another or an unknown department as it is.
    QTest::newRow("level 0 outside development confirms")
        << kConsultLeader << with([](auto& s) { s.orgAgreeSt = 2; }) << QStringList{",agree_st=1,"} << none;
    QTest::newRow("level 0 on another department's request keeps it")
        << kSalesLeader << with([](auto& s) { s.orgAgreeSt = 0; }) << none << QStringList{"agree_st"};
    QTest::newRow("level 0 on an unknown requester's request keeps it") << kSalesLeader << with([](auto& s) {
        s.orgAgreeSt = 0;
        s.requesterDept = -1;
    }) << none << QStringList{"agree_st"};
    QTest::newRow("level 0 on the own department's request confirms") << kSalesLeader << with([](auto& s) {
        s.orgAgreeSt = 0;
        s.requesterDept = 3;
    }) << QStringList{",agree_st=1,"} << none;
    // The head of development does not confirm, even though it is also a leader.
    QTest::newRow("level 0 developer does not")
        << kDevHead << with([](auto& s) { s.orgAgreeSt = 2; }) << none << QStringList{"agree_st"};
    // The first answer (orgWorkYn 0) stamps reply_dttm just before last_edit_dttm; later answers
    // leave it out.
    QTest::newRow("first answer") << kDeveloper << with([](auto& s) { s.orgWorkYn = 0; })
                                  << QStringList{",reply_dttm=now(),last_edit_dttm="} << none;
    QTest::newRow("later answer") << kDeveloper << Passing() << none << QStringList{"reply_dttm"};
    QTest::newRow("requester unchanged") << kDeveloper << Passing() << none << QStringList{"rgster"};
    // Code -1 for product or bug type assigns each column to itself, keeping the stored value
    // instead of writing -1.
    QTest::newRow("closed product kept") << kDeveloper << with([](auto& s) {
        s.productCode = -1;
        s.bugType = -1;
    }) << QStringList{" appcode=appcode,", ",bug_type=bug_type,"}
                                         << QStringList{"appcode=-1", "bug_type=-1"};
    // Typed names are escaped too: a quote and a backslash are each doubled.
    QTest::newRow("typed names escaped") << kDeveloper << with([](auto& s) {
        s.worker = QStringLiteral("a'b");
        s.helper = QStringLiteral("c\\");
    }) << QStringList{",worker='a''b',", ",helper='c\\\\',"}
                                         << none;
}

void TestIssueEditorRules::updateVariants() {
    QFETCH(EditorUser, user);
    QFETCH(IssueEditorState, state);
    QFETCH(QStringList, contains);
    QFETCH(QStringList, lacks);
    const QString sql = BuildIssueUpdate(state, user);
    // Each listed part is a substring that must, or must not, appear; QVERIFY2 prints the whole
    // statement when a check fails.
    for (const QString& part : contains) QVERIFY2(sql.contains(part), qPrintable(sql));
    for (const QString& part : lacks) QVERIFY2(!sql.contains(part), qPrintable(sql));
}

// QTEST_APPLESS_MAIN runs the slots without creating any application object.
QTEST_APPLESS_MAIN(TestIssueEditorRules)
#include "test_issue_editor_rules.moc"
