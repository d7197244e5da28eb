// The merge after a refused save, without a window: the decision for each field, the value
// each answer resolves to, what the editor's state contributes, and the state the second
// save writes.
#include "core/editor/issue_save_merge.h"
#include "core/editor/issue_save_statement.h"

#include <QTest>

// Registering these types lets QTest hold them in data columns and QFETCH them back.
Q_DECLARE_METATYPE(MergeDecision)
Q_DECLARE_METATYPE(MergeChoice)
Q_DECLARE_METATYPE(MergeField)

namespace {

// The user the merged save statement is built for in the last test.
const EditorUser kDeveloper{QStringLiteral("kimcs"), QStringLiteral("김철수"), 1, 2, false};

// A loaded row with idx 42. Its last-edit time becomes the editor's token, its request text holds
// a CRLF line break, and only the first of its three attachment slots is filled.
IssueEditorRecord Loaded() {
    IssueEditorRecord r;
    r.idx = 42;
    r.rgstDttm = QStringLiteral("2024-05-02 09:10:11");
    r.lastEditDttm = QStringLiteral("2024-05-03 10:00:00");
    r.rgster = QStringLiteral("박선주");
    r.worker = QStringLiteral("김철수");
    r.appcode = 25;
    r.custname = QStringLiteral("한길건설");
    r.rgstConts = QStringLiteral("첫 줄\r\n둘째 줄");
    r.workConts = QStringLiteral("검토중");
    r.plandate = QStringLiteral("2024-05-10");
    r.agreeSt = 1;
    r.filenames = {QStringLiteral("42_1_a.txt"), QString(), QString()};
    return r;
}

// The editor's state as the load left it.
IssueEditorState StateOf(const IssueEditorRecord& r) {
    IssueEditorState s;
    s.editMode = EditModeEdit;
    s.curIdx = r.idx;
    s.requester = r.rgster;
    s.productCode = r.appcode;
    s.customer = r.custname;
    s.requestText = r.rgstConts;
    s.reqType = r.reqType;
    s.rgstStatus = r.rgstStatus;
    s.priority = r.priority;
    s.worker = r.worker;
    s.workyn = r.workyn;
    s.workStatus = r.workStatus;
    s.answer = r.workConts;
    // Parsed in the same yyyy-MM-dd form the record holds; the first check of
    // editorValuesLeaveTheRowsOwn depends on this date reading back equal to the stored value.
    s.planDate = QDate::fromString(r.plandate, QStringLiteral("yyyy-MM-dd"));
    s.bugType = r.bugType;
    s.orgAgreeSt = r.agreeSt;
    // The loaded last-edit time is the token the save statement is conditioned on, as the final
    // test checks.
    s.lastEditToken = r.lastEditDttm;
    return s;
}

}  // namespace

class TestIssueSaveMerge : public QObject {
    Q_OBJECT
private slots:
    // Three-way decision per field: loaded is the value at load time, theirs the stored row now,
    // and mine the editor's value.
    void decisionPerField_data() {
        QTest::addColumn<QString>("loaded");
        QTest::addColumn<QString>("theirs");
        QTest::addColumn<QString>("mine");
        QTest::addColumn<MergeDecision>("decision");
        QTest::newRow("nobody changed it") << "a"
                                           << "a"
                                           << "a" << MergeDecision::Unchanged;
        // Identical edits on both sides need no question, since either side gives the same result.
        QTest::newRow("both made the same change") << "a"
                                                   << "b"
                                                   << "b" << MergeDecision::Unchanged;
        QTest::newRow("only the stored row changed") << "a"
                                                     << "b"
                                                     << "a" << MergeDecision::TakeTheirs;
        // Emptying a value counts as a change like any other; an empty string is not treated as
        // missing.
        QTest::newRow("only the stored row emptied it") << "a"
                                                        << ""
                                                        << "a" << MergeDecision::TakeTheirs;
        QTest::newRow("only the user changed it") << "a"
                                                  << "a"
                                                  << "c" << MergeDecision::TakeMine;
        QTest::newRow("only the user emptied it") << "a"
                                                  << "a"
                                                  << "" << MergeDecision::TakeMine;
        QTest::newRow("both changed it") << "a"
                                         << "b"
                                         << "c" << MergeDecision::Ask;
        QTest::newRow("one emptied, one changed") << "a"
                                                  << ""
                                                  << "c" << MergeDecision::Ask;
        // An empty loaded value that both sides filled differently is a conflict too.
        QTest::newRow("both filled an empty one") << ""
                                                  << "b"
                                                  << "c" << MergeDecision::Ask;
    }
    void decisionPerField() {
        QFETCH(QString, loaded);
        QFETCH(QString, theirs);
        QFETCH(QString, mine);
        QFETCH(MergeDecision, decision);
        QCOMPARE(DecideMergeField(loaded, theirs, mine), decision);
    }

    // Every row built in resolvedValue uses L for loaded, T for theirs and M for mine, so the
    // expected value shows which side was taken.
    void resolvedValue_data() {
        QTest::addColumn<MergeField>("field");
        QTest::addColumn<MergeDecision>("decision");
        QTest::addColumn<MergeChoice>("choice");
        QTest::addColumn<QString>("value");
        const auto ask = MergeDecision::Ask;
        QTest::newRow("taken from the row")
            << MergeField::Customer << MergeDecision::TakeTheirs << MergeChoice::Undecided << "T";
        QTest::newRow("taken from the user")
            << MergeField::Customer << MergeDecision::TakeMine << MergeChoice::Undecided << "M";
        QTest::newRow("asked: mine") << MergeField::Customer << ask << MergeChoice::Mine << "M";
        QTest::newRow("asked: theirs") << MergeField::Customer << ask << MergeChoice::Theirs << "T";
        // An unanswered question resolves to the user's value, yet MergeComplete still reports the
        // merge as open.
        QTest::newRow("asked, no answer: the user's stays")
            << MergeField::Answer << ask << MergeChoice::Undecided << "M";
        // Both joins theirs first and mine second with CRLF, for the answer, request text and
        // leader memo fields.
        QTest::newRow("answer: both") << MergeField::Answer << ask << MergeChoice::Both << "T\r\nM";
        QTest::newRow("request: both") << MergeField::RequestText << ask << MergeChoice::Both << "T\r\nM";
        QTest::newRow("memo: both") << MergeField::LeaderMemo << ask << MergeChoice::Both << "T\r\nM";
        // Customer has no joined form, so Both falls back to the user's value.
        QTest::newRow("a short text has no both") << MergeField::Customer << ask << MergeChoice::Both << "M";
    }
    void resolvedValue() {
        QFETCH(MergeField, field);
        QFETCH(MergeDecision, decision);
        QFETCH(MergeChoice, choice);
        QFETCH(QString, value);
        MergeRow row{field, QStringLiteral("L"), QStringLiteral("T"), QStringLiteral("M"), decision};
        row.choice = choice;
        QCOMPARE(MergedValue(row), value);
        // Complete unless the row is an Ask still left Undecided. Rows decided without asking
        // count as complete whatever their choice holds.
        QCOMPARE(MergeComplete({row}), decision != MergeDecision::Ask || choice != MergeChoice::Undecided);
    }

    // Lists showing none of their entries, an unchanged requester and an empty attachment
    // slot leave the stored value to the row: they are no change of the user's.
    void editorValuesLeaveTheRowsOwn() {
        const IssueEditorRecord r = Loaded();
        IssueEditorState s = StateOf(r);
        // Whatever these four values hold, the editor's values must still come out equal to the
        // stored ones.
        s.productCode = -1;
        s.bugType = -1;
        s.requester = QStringLiteral("아무개");  // shown, but not chosen through the requester command
        s.testPoint = QStringLiteral("-1점");
        const MergeValues loaded = StoredMergeValues(r);
        QCOMPARE(EditorMergeValues(s, loaded), loaded);

        // Now three real edits: the requester chosen through its command, a new file in slot 2,
        // and a cleared plan date.
        s.requesterChanged = true;
        s.newServerFiles[1] = QStringLiteral("42_2_b.txt");
        s.planDate.reset();
        // Passing loaded as both base and theirs means the stored row is unchanged, so every
        // difference is the user's and is taken without asking.
        const auto rows = CompareForMerge(loaded, loaded, EditorMergeValues(s, loaded));
        // Rows come out in field order: requester, then plan date, then file 2.
        QCOMPARE(rows.size(), size_t(3));
        QCOMPARE(rows[0].field, MergeField::Requester);
        QCOMPARE(rows[1].field, MergeField::PlanDate);
        // A cleared plan date appears as an empty string on the user's side.
        QCOMPARE(rows[1].mine, QString());
        QCOMPARE(rows[2].field, MergeField::File2);
        for (const MergeRow& row : rows) QCOMPARE(row.decision, MergeDecision::TakeMine);
    }

    // The second save writes the other user's changes, the user's and the answers, under
    // the row's new last-edit time, and judges the first answer and the confirmation
    // against the row as it is now.
    void mergedStateWritesBothSidesUnderTheNewToken() {
        const IssueEditorRecord loaded = Loaded();
        // theirs is the row as another user saved it meanwhile: a later last-edit time, a new
        // customer, their own answer, the first-answer flag and a file in slot 3.
        IssueEditorRecord theirs = loaded;
        theirs.lastEditDttm = QStringLiteral("2024-05-03 10:05:00");
        theirs.custname = QStringLiteral("한길건설(주)");
        theirs.workConts = QStringLiteral("다른 사람 답변");
        theirs.workyn = 1;  // they gave the first answer
        theirs.filenames[2] = QStringLiteral("42_3_their.txt");

        // The user also edits the answer and fills slot 3, so those two fields conflict. Customer,
        // workyn and helper each change on one side only.
        IssueEditorState mine = StateOf(loaded);
        mine.answer = QStringLiteral("내 답변");
        mine.helper = QStringLiteral("홍길동");
        mine.newServerFiles[2] = QStringLiteral("42_3_mine.txt");

        const MergeValues base = StoredMergeValues(loaded);
        std::vector<MergeRow> rows = CompareForMerge(base, StoredMergeValues(theirs), EditorMergeValues(mine, base));
        QCOMPARE(rows.size(), size_t(5));  // customer, helper, workyn, answer, file 3
        // The answer and file 3 rows are Ask with no choice yet, so the merge stays incomplete
        // until both are answered.
        QVERIFY(!MergeComplete(rows));
        for (MergeRow& row : rows) {
            if (row.field == MergeField::Answer) row.choice = MergeChoice::Both;
            if (row.field == MergeField::File3) row.choice = MergeChoice::Theirs;
        }
        QVERIFY(MergeComplete(rows));

        // Expected results: customer and workyn come from theirs, helper from mine, the answer
        // joined theirs first, and file 3 left as stored.
        const IssueEditorState merged = MergedEditorState(mine, theirs, rows);
        QCOMPARE(merged.customer, theirs.custname);
        QCOMPARE(merged.helper, QStringLiteral("홍길동"));
        QCOMPARE(merged.workyn, 1);
        QCOMPARE(merged.answer, QStringLiteral("다른 사람 답변\r\n내 답변"));
        QCOMPARE(merged.newServerFiles, (std::array<QString, 3>{}));  // their file stays as stored
        QVERIFY(!merged.requesterChanged);
        // The token moves to their last-edit time, so the second save is conditioned on the row as
        // it is now, not as first loaded.
        QCOMPARE(merged.lastEditToken, theirs.lastEditDttm);
        // orgWorkYn takes their first-answer flag, which is why the statement below writes no
        // reply time.
        QCOMPARE(merged.orgWorkYn, 1);

        const QString sql = BuildIssueSaveStatement(merged, kDeveloper);
        QVERIFY(sql.endsWith(QStringLiteral(" and last_edit_dttm = '2024-05-03 10:05:00'")));
        QVERIFY(!sql.contains(QStringLiteral("reply_dttm")));  // the first answer was theirs
        // Choosing theirs for file 3 leaves filename3 out of the statement, so their stored file
        // is untouched.
        QVERIFY(!sql.contains(QStringLiteral("filename3")));
        // The customer they changed is written explicitly, so the second save carries their change
        // along with the user's.
        QVERIFY(sql.contains(QStringLiteral(",custname='한길건설(주)'")));
    }
};

QTEST_MAIN(TestIssueSaveMerge)
#include "test_issue_save_merge.moc"
