// The optimistic lock's token: every statement that changes a request moves
// last_edit_dttm forward, and a never-stamped time shows blank.
#include "core/attachments/attachment_rules.h"
#include "core/editor/issue_save_statement.h"
#include "core/editor/issue_side_statements.h"
#include "core/editor/last_edit_time.h"
#include "core/requests/list_commands.h"

#include <QTest>

namespace {

// Strictly later than the stored time, also within the same second, and now() for a row
// that holds the zero date.
const QString kMoved =
    QStringLiteral(",last_edit_dttm=IF(last_edit_dttm >= now(), last_edit_dttm + INTERVAL 1 SECOND, now())");
const QString kToken = QStringLiteral("2026-12-01 10:00:00");

// Builds an editor state as if just loaded. A new request gets index 0 and any other mode gets 42,
// the idx the expected guard names. The token is always kToken.
IssueEditorState Loaded(int editMode) {
    IssueEditorState s;
    s.editMode = editMode;
    s.curIdx = editMode == EditModeNew ? 0 : 42;
    s.requester = QStringLiteral("박선주");
    s.productCode = 25;
    s.requestText = QStringLiteral("요청");
    s.worker = QStringLiteral("김철수");
    s.bugType = 0;
    s.lastEditToken = kToken;
    return s;
}

}  // namespace

class TestLastEditTime : public QObject {
    Q_OBJECT
private slots:
    // Each row pairs a statement that changes a request with the guard it must end with. An empty
    // guard means only the moved time is checked, not a token condition.
    void everyChangeMovesTheTime_data() {
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QString>("guard");  // the token condition the statement ends with, if any
        const EditorUser developer{QStringLiteral("kimcs"), QStringLiteral("김철수"), 1, 2, false};
        const QString guard = QStringLiteral(" where idx = 42 and last_edit_dttm = '2026-12-01 10:00:00'");
        QTest::newRow("editor save") << BuildIssueSaveStatement(Loaded(EditModeEdit), developer) << guard;
        QTest::newRow("team-leader confirmation") << LeaderConfirmStatement(42, 2, kToken) << guard;
        QTest::newRow("test build delivered") << TestVersionStatement(42, 1) << QString();
        QTest::newRow("leader memo") << LeaderMemoStatement(42, QStringLiteral("메모")) << QString();
        QTest::newRow("attachment forgotten") << ClearAttachmentStatement(42, 3) << QString();
        QTest::newRow("uploaded names recorded")
            << RecordUploadedNamesStatement(42, {QStringLiteral("42-1-a.txt"), QString(), QString()}) << QString();
        QTest::newRow("bulk close of estimates") << BulkCloseStatement(QDate(2024, 12, 31)) << QString();
    }
    void everyChangeMovesTheTime() {
        QFETCH(QString, statement);
        QFETCH(QString, guard);
        // Exactly one assignment of last_edit_dttm, so no statement sets the time twice.
        QCOMPARE(statement.count(QStringLiteral("last_edit_dttm=")), 1);
        const qsizetype moved = statement.indexOf(kMoved);
        // Above zero means the moved-time text is present and follows the update head. The whole
        // statement is printed on failure.
        QVERIFY2(moved > 0, qPrintable(statement));
        // The stamp must sit in the set list, before the where clause. Every row's statement needs
        // " where ", since indexOf would give -1 and this check would fail.
        QVERIFY(moved < statement.indexOf(QStringLiteral(" where ")));
        if (!guard.isEmpty()) QVERIFY2(statement.endsWith(guard), qPrintable(statement));
    }

    // The token is put in single quotes with any embedded quote doubled, so it's becomes 'it''s'.
    // The condition is appended to the existing where with and.
    void guardQuotesTheToken() {
        QCOMPARE(GuardedByLastEdit(QStringLiteral("update issues set x=1 where idx = 5"), QStringLiteral("it's")),
                 QStringLiteral("update issues set x=1 where idx = 5 and last_edit_dttm = 'it''s'"));
    }

    // A stored zero date and an empty string both show blank, while a real time is shown as
    // stored.
    void shownDateTime_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("never set") << "0000-00-00 00:00:00"
                                   << "";
        QTest::newRow("set") << "2026-12-01 10:00:00"
                             << "2026-12-01 10:00:00";
        QTest::newRow("empty") << ""
                               << "";
    }
    void shownDateTime() {
        QFETCH(QString, stored);
        QTEST(ShownDateTime(stored), "shown");
    }
};

QTEST_GUILESS_MAIN(TestLastEditTime)
#include "test_last_edit_time.moc"
