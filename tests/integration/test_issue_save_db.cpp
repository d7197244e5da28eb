// The editor's save statements against the seeded database: what is typed comes back
// exactly, and a save over somebody else's newer save changes nothing.
#include "core/db/session.h"
#include "core/editor/editor_state_from_record.h"
#include "core/editor/issue_editor_record.h"
#include "core/editor/issue_save.h"
#include "core/editor/issue_save_statement.h"
#include "core/platform/program_folder.h"
#include "support/scripted_prompts.h"
#include "support/test_database.h"

#include <QTemporaryDir>
#include <QTest>

using namespace TestDatabase;

namespace {

const EditorUser kConsultant{QStringLiteral("parksj"), QStringLiteral("박선주"), 0, 1, false};
const EditorUser kDeveloper{QStringLiteral("kimcs"), QStringLiteral("김철수"), 1, 2, false};
// Quotes, backslashes, CP949-only syllables and line breaks, as a user may type them.
const QString kTrickyText = QStringLiteral("[긴급]고객 'A''s' 오류: C:\\temp\\ 똠햏\r\n둘째 줄 \\' 끝");

IssueEditorRecord Load(qint32 idx) { return LoadIssueEditorRecord(idx).value_or(IssueEditorRecord{}); }

QString Column(qint32 idx, const QString& column) {
    return SqlGetValue(QStringLiteral("SELECT ") + column + QStringLiteral(" FROM issues WHERE idx=") +
                       QString::number(idx));
}

}  // namespace

class TestIssueSaveDb : public QObject {
    Q_OBJECT
    QTemporaryDir programDir;
    qint32 newIdx = 0;

private slots:
    void initTestCase() {
        SetProgramFolder(programDir.path());
        QVERIFY(Reload());
        QVERIFY(OpenSession());
    }
    void cleanupTestCase() { DBClose(); }

    void missingRequest() {
        ScriptedPrompts door;
        door.expectMessage(QStringLiteral("개발요청번호: 999999\r\n\r\n존재하지 않는 개발요청 번호입니다."));
        QVERIFY(!LoadIssueEditorRecord(999999));
        QVERIFY(door.allConsumed());
    }

    // The department comes with the row: that of the requester's user entry, for a
    // consultant's and a developer's request alike.
    void loadReadsTheRequesterDepartment() {
        for (const EditorUser& user : {kConsultant, kDeveloper}) {
            const qint32 idx = SqlGetValue(QStringLiteral("SELECT max(idx) FROM issues WHERE rgster='") + user.name +
                                           QStringLiteral("'"))
                                   .toInt();
            QVERIFY2(idx > 0, qPrintable(user.name));
            const int dept =
                SqlGetValue(QStringLiteral("SELECT deptcode FROM user WHERE name='") + user.name + QStringLiteral("'"))
                    .toInt();
            QCOMPARE(Load(idx).rgsterDept, dept);
        }
    }

    void insertKeepsTypedText() {
        ScriptedPrompts door;
        IssueEditorState s;
        s.editMode = EditModeNew;
        s.requester = kConsultant.name;
        s.productCode = 25;
        s.customer = QStringLiteral("가나'상사\\");
        s.requestText = kTrickyText;
        s.reqType = 1;
        s.rgstStatus = 0;
        s.priority = 0;
        s.priorityReason = QStringLiteral("매출 '상'");
        s.worker = kDeveloper.name;
        s.workyn = 0;
        s.workStatus = 0;
        s.bugType = 0;
        s.leaderMemo = QStringLiteral("메모\\n");

        newIdx = SaveIssueRecord(s, kConsultant);
        QVERIFY(newIdx > 0);
        QVERIFY(door.allConsumed());

        const IssueEditorRecord r = Load(newIdx);
        QCOMPARE(r.idx, newIdx);
        QCOMPARE(r.rgstConts, kTrickyText);
        QCOMPARE(r.custname, s.customer);
        QCOMPARE(r.priorityReason, s.priorityReason);
        QCOMPARE(r.leaderMemo, s.leaderMemo);
        QCOMPARE(r.rgster, kConsultant.name);
        QCOMPARE(r.worker, kDeveloper.name);
        QCOMPARE(r.appcode, 25);
        QCOMPARE(r.agreeSt, 1);  // an A/S request is confirmed at once
        QCOMPARE(r.ratePt, QStringLiteral("-1"));
        QCOMPARE(r.plandate, QString());
        QVERIFY(r.lastEditDttm != QStringLiteral("0000-00-00 00:00:00"));
        QCOMPARE(Column(newIdx, QStringLiteral("reply_dttm")), QStringLiteral("0000-00-00 00:00:00"));
    }

    // A cluster node whose commit of a matched row loses to another node's ends the update
    // with a deadlock (1213); the server here raises the same error for a marked answer.
    void updateLostAtCommitIsToldAsALostRace() {
        QVERIFY(
            RootExec("DELIMITER //\nCREATE TRIGGER lost_at_commit BEFORE UPDATE ON issues FOR EACH ROW"
                     " IF NEW.work_conts LIKE '%<lost>%' THEN SIGNAL SQLSTATE '40001' SET MYSQL_ERRNO = 1213,"
                     " MESSAGE_TEXT = 'Deadlock found when trying to get lock; try restarting transaction';"
                     " END IF//\nDELIMITER ;\n"));
        const IssueEditorRecord loaded = Load(1);
        IssueEditorState mine = EditorStateFromRecord(loaded);
        mine.answer = QStringLiteral("<lost>");
        ScriptedPrompts door;
        door.expectMessage(kIssueSaveFailedMessage);
        QCOMPARE(SaveIssueRecord(mine, kDeveloper), 0);
        QVERIFY(door.allConsumed());
        QVERIFY(RootExec("DROP TRIGGER lost_at_commit;"));
        QCOMPARE(Load(1).workConts, loaded.workConts);
        QCOMPARE(Load(1).lastEditDttm, loaded.lastEditDttm);
    }

    void updateGuardedByLastEdit() {
        QVERIFY(newIdx > 0);
        ScriptedPrompts door;
        // A token from a save long ago, so the saves below can never share its second.
        QCOMPARE(SqlExecute(QStringLiteral("update issues set last_edit_dttm='2024-01-02 03:04:05' where idx=") +
                            QString::number(newIdx)),
                 1);
        const IssueEditorRecord loaded = Load(newIdx);
        QCOMPARE(loaded.lastEditDttm, QStringLiteral("2024-01-02 03:04:05"));

        // The developer answers for the first time.
        IssueEditorState mine = EditorStateFromRecord(loaded);
        mine.workyn = 1;
        mine.workStatus = 1;
        mine.answer = QStringLiteral("처리 '예정' \\ 똠");
        mine.planDate = QDate(2024, 5, 8);
        mine.productCode = -1;  // a product since closed for requests shows no entry
        QCOMPARE(SaveIssueRecord(mine, kDeveloper), newIdx);
        QVERIFY(door.allConsumed());

        const IssueEditorRecord saved = Load(newIdx);
        QCOMPARE(saved.workConts, mine.answer);
        QCOMPARE(saved.plandate, QStringLiteral("2024-05-08"));
        QCOMPARE(saved.rgstConts, kTrickyText);
        QCOMPARE(saved.appcode, 25);
        QVERIFY(saved.lastEditDttm != loaded.lastEditDttm);
        const QString firstReply = Column(newIdx, QStringLiteral("reply_dttm"));
        QVERIFY(firstReply != QStringLiteral("0000-00-00 00:00:00"));

        // Somebody who loaded the request before that save saves over it: nothing changes.
        IssueEditorState stale = EditorStateFromRecord(loaded);
        stale.requestText = QStringLiteral("[당일]덮어쓰기");
        door.expectMessage(kIssueSaveFailedMessage);
        QCOMPARE(SaveIssueRecord(stale, kConsultant), 0);
        QVERIFY(door.allConsumed());
        QCOMPARE(SqlExecute(BuildIssueSaveStatement(stale, kConsultant)), 0);
        const IssueEditorRecord after = Load(newIdx);
        QCOMPARE(after.rgstConts, kTrickyText);
        QCOMPARE(after.workConts, mine.answer);
        QCOMPARE(after.lastEditDttm, saved.lastEditDttm);

        // A later save with the fresh token goes through and keeps the first answer's time.
        IssueEditorState fresh = EditorStateFromRecord(saved);
        fresh.bugMemo = QStringLiteral("팀장 '메모'");
        QCOMPARE(SaveIssueRecord(fresh, kDeveloper), newIdx);
        QCOMPARE(Load(newIdx).bugConts, fresh.bugMemo);
        QCOMPARE(Column(newIdx, QStringLiteral("reply_dttm")), firstReply);
    }

    // Two saves within one second must not leave the same token: whoever loaded before
    // the first of them would otherwise save over it unseen. Repeated so that the load and
    // the save fall into the stored second many times over.
    void sameSecondSaveKeepsTheLock() {
        QVERIFY(newIdx > 0);
        ScriptedPrompts door;
        const QString idx = QString::number(newIdx);
        for (int round = 0; round < 50; ++round) {
            SqlExecute(QStringLiteral("update issues set last_edit_dttm=now() where idx=") + idx);
            const IssueEditorRecord a = Load(newIdx), b = Load(newIdx);
            QCOMPARE(b.lastEditDttm, a.lastEditDttm);

            IssueEditorState first = EditorStateFromRecord(a);
            first.bugMemo = QStringLiteral("A %1").arg(round);
            QCOMPARE(SaveIssueRecord(first, kDeveloper), newIdx);
            QVERIFY2(Load(newIdx).lastEditDttm > a.lastEditDttm, qPrintable(a.lastEditDttm));

            IssueEditorState second = EditorStateFromRecord(b);
            second.bugMemo = QStringLiteral("B %1").arg(round);
            door.expectMessage(kIssueSaveFailedMessage);
            QCOMPARE(SaveIssueRecord(second, kConsultant), 0);
            QVERIFY(door.allConsumed());
            QCOMPARE(Load(newIdx).bugConts, first.bugMemo);
        }
    }
};

QTEST_GUILESS_MAIN(TestIssueSaveDb)
#include "test_issue_save_db.moc"
