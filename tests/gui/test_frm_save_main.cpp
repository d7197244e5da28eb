// The editor opened from the main window: a new request fills a new bottom row, an edit
// re-reads its own row, and the detail area's attachment buttons download.
#include "core/db/session.h"
#include "core/editor/issue_save_statement.h"
#include "core/platform/program_folder.h"
#include "core/requests/issue_list_row.h"
#include "gui/editor/frm_cont_view.h"
#include "gui/editor/frm_save.h"
#include "gui/main_window/frm_main.h"
#include "gui/widgets/combo_helpers.h"
#include "gui/widgets/spread_grid.h"
#include "support/fixture_test.h"
#include "support/main_window_fixture.h"
#include "support/scripted_prompts.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>

namespace {

// Server-side attachment folder under the test stack; detailButtonsDownload places a file here for
// the download buttons to fetch and deletes it at the end.
const QString kServerDir = QStringLiteral(REQORA_STACK_DIR "/ftp/inhouse_downloads/issues_attachfiles/");

// Grid rows are 1-based but model indexes are 0-based, so grid row 3 selects model row 2.
void moveTo(FrmMain& w, int row) { w.spList->setCurrentIndex(w.spList->model()->index(row - 1, 0)); }

// Looks the entry up by its item data, then emits activated with that index the way a user pick
// would; a bare setCurrentIndex does not emit activated, and the editor's handlers react to that
// signal.
void choose(QComboBox* combo, int code) {
    const int index = CmbFindItemData(combo, code, true);
    emit combo->activated(index);
}

}  // namespace

// Each slot builds its own ScriptedPrompts, so prompts scripted in one test never carry into the
// next.
class TestFrmSaveMain : public FixtureTest {
    Q_OBJECT
    std::unique_ptr<FrmMain> openWindow(ScriptedPrompts& door, const QString& user) {
        // A failed login yields nullptr, which the caller's QVERIFY(w) turns into a test failure.
        if (!fixture->LogInAs(user)) return nullptr;
        // A developer is first asked about overdue release dates; the list is looked at as it is.
        const bool developer = user == QLatin1String("kimcs");
        // Queued before the window exists because the window raises this question by itself while
        // it opens; answering false leaves the list unfiltered.
        if (developer) door.expectQuestion(QStringLiteral("배포예정일이 지난 건이"), false);
        auto window = std::make_unique<FrmMain>();
        window->show();
        // Waits until the window is on screen so the key clicks sent later reach it.
        if (!QTest::qWaitForWindowExposed(window.get())) return nullptr;
        // Polls for up to qWaitFor's default five seconds until the queued question has been
        // answered; if it never comes, the window is not handed back.
        if (developer && !QTest::qWaitFor([&door] { return door.allConsumed(); })) return nullptr;
        ShowEverything(*window);
        return window;
    }

private slots:
    void newRequestFillsANewBottomRow() {
        ScriptedPrompts door;
        auto w = openWindow(door, QStringLiteral("parksj"));
        QVERIFY(w);
        // Row count before F2; the new request must land at rows + 1, e.g. 12 rows before gives
        // row 13.
        const int rows = w->spList->MaxRows();
        qint32 saved = 0;
        // Runs when the editor opens modally: it picks product 25, then types a request containing
        // a quote and a backslash, which must come back unchanged in the grid. CurIdx is read
        // after saving so the new row can be matched by number.
        door.expectModal([&](QDialog& window) {
            auto& e = static_cast<frmSave&>(window);
            CmbFindItemData(e.cmbProducts[0], 25, true);
            qobject_cast<QPlainTextEdit*>(e.txtField[1])->setPlainText(QStringLiteral("목록에 'C:\\새' 요청"));
            e.btnSave_Click();
            saved = e.CurIdx;
            return e.result();
        });
        door.expectFloat(QStringLiteral("자료를 저장하였습니다."));
        // F2 opens the editor on a new request; the save confirmation is expected as a floating
        // notice, not a modal.
        QTest::keyClick(w.get(), Qt::Key_F2);
        QVERIFY(door.allConsumed());
        QVERIFY(saved > 0);
        // The grid gains exactly one row, and the active row moves onto it.
        QCOMPARE(w->spList->MaxRows(), rows + 1);
        QCOMPARE(w->spList->ActiveRow(), rows + 1);
        QCOMPARE(w->spList->Text(ListColumn::Idx, rows + 1), QString::number(saved));
        // The requester column holds the logged-in user's display name, not the login.
        QCOMPARE(w->spList->Text(ListColumn::Requester, rows + 1), QStringLiteral("박선주"));
        QCOMPARE(w->spList->Text(ListColumn::RgstConts, rows + 1), QStringLiteral("목록에 'C:\\새' 요청"));
    }

    void editReReadsItsRow() {
        ScriptedPrompts door;
        auto w = openWindow(door, QStringLiteral("kimcs"));
        QVERIFY(w);
        // First matching idx for a confirmed, unfinished request assigned to this developer;
        // value(0) gives an empty string when nothing matches, and FindRow then fails the check
        // below.
        const QString idx = IssuesWhere(QStringLiteral("a.worker='김철수' and a.agree_st=1 and a.workyn=0")).value(0);
        const int row = w->spList->FindRow(ListColumn::Idx, idx);
        QVERIFY(row >= 1);
        moveTo(*w, row);
        door.expectModal([](QDialog& window) {
            auto& e = static_cast<frmSave&>(window);
            // Code 1 in the status combo is what makes the work status column read the
            // planned-work text checked below.
            choose(e.cmbField[1], 1);
            qobject_cast<QPlainTextEdit*>(e.txtField[2])->setPlainText(QStringLiteral("확인중입니다."));
            e.btnSave_Click();
            return e.result();
        });
        door.expectFloat(QStringLiteral("자료를 저장하였습니다."));
        // F3 edits the current row selected by moveTo.
        QTest::keyClick(w.get(), Qt::Key_F3);
        QVERIFY(door.allConsumed());
        // The same idx in the same row shows that the edit re-read its row in place instead of
        // appending one.
        QCOMPARE(w->spList->Text(ListColumn::Idx, row), idx);
        QCOMPARE(w->spList->Text(ListColumn::WorkConts, row), QStringLiteral("확인중입니다."));
        QCOMPARE(w->spList->Text(ListColumn::WorkStatus, row), QStringLiteral("작업예정"));

        // A double click opens the same editor; closing it unchanged leaves the row alone.
        const QString before = w->spList->Text(ListColumn::LastEdit, row);
        // Closed with Rejected, as if the user dismissed the editor.
        door.expectModal([](QDialog& window) {
            window.reject();
            return window.result();
        });
        // Emits the grid's double-click signal directly for the customer cell of that row.
        emit w->spList->CellDoubleClicked(ListColumn::Customer, row);
        QVERIFY(door.allConsumed());
        // Returns the dialog's result without saving, as Enter on the list opens the editor and it
        // is left untouched.
        door.expectModal([](QDialog& window) { return window.result(); });  // Enter on the list
        QTest::keyClick(w->spList, Qt::Key_Return);
        QVERIFY(door.allConsumed());
        // An unchanged last-edit column shows that neither opening wrote the row.
        QCOMPARE(w->spList->Text(ListColumn::LastEdit, row), before);
    }

    // A request never answered nor stamped shows no times, yet the lock compares the stored
    // value: the first save goes through, an editor opened before it is refused.
    void blankTimesStillLock() {
        ScriptedPrompts door;
        const QString idx = IssuesWhere(QStringLiteral("a.worker='김철수' and a.agree_st=1 and a.workyn=0")).value(0);
        QVERIFY(!idx.isEmpty());
        // Both times are set to the zero date; SqlExecute reports affected rows, so 1 means
        // exactly this request changed.
        QCOMPARE(SqlExecute(QStringLiteral("update issues set reply_dttm='0000-00-00 00:00:00',"
                                           " last_edit_dttm='0000-00-00 00:00:00' where idx=") +
                            idx),
                 1);
        // Opened before the main-window save, so this editor holds the zero last-edit value that
        // the lock later compares.
        auto earlier = fixture->OpenShownEditor(QStringLiteral("kimcs"), idx.toInt());
        QVERIFY(earlier);
        // The zero date displays as blank both in the editor's label and in the read-only viewer.
        QCOMPARE(earlier->lblField[3]->text(), QString());
        FrmContView viewer;
        QVERIFY(viewer.ShowRec(idx.toInt()));
        QCOMPARE(viewer.lblField[4]->text(), QString());

        auto w = openWindow(door, QStringLiteral("kimcs"));
        QVERIFY(w);
        const int row = w->spList->FindRow(ListColumn::Idx, idx);
        QVERIFY(row >= 1);
        QCOMPARE(w->spList->Text(ListColumn::ReplyDttm, row), QString());
        QCOMPARE(w->spList->Text(ListColumn::LastEdit, row), QString());
        moveTo(*w, row);
        door.expectModal([](QDialog& window) {
            auto& e = static_cast<frmSave&>(window);
            choose(e.cmbField[1], 1);
            qobject_cast<QPlainTextEdit*>(e.txtField[2])->setPlainText(QStringLiteral("확인중입니다."));
            e.btnSave_Click();
            return e.result();
        });
        door.expectFloat(QStringLiteral("자료를 저장하였습니다."));
        QTest::keyClick(w.get(), Qt::Key_F3);
        QVERIFY(door.allConsumed());
        // After the save, both formerly blank time columns are filled.
        QVERIFY(!w->spList->Text(ListColumn::ReplyDttm, row).isEmpty());
        QVERIFY(!w->spList->Text(ListColumn::LastEdit, row).isEmpty());

        // The stale editor now saves: the lock refuses it, and the merge panel that follows is
        // cancelled.
        qobject_cast<QPlainTextEdit*>(earlier->txtField[2])->setPlainText(QStringLiteral("늦은 답변"));
        door.expectMessage(kIssueSaveFailedMessage).expectModal(CancelMergePanel);
        earlier->btnSave_Click();
        QVERIFY(door.allConsumed());
        // param stays unset on a refused save, while the successful saves in these tests leave it
        // set.
        QVERIFY(!earlier->param);
        // The stored answer is still the main window's, so the late answer wrote nothing.
        QCOMPARE(IssueColumn(idx.toInt(), QStringLiteral("work_conts")), QStringLiteral("확인중입니다."));
    }

    void editWithoutARowAsksForOne() {
        ScriptedPrompts door;
        auto w = openWindow(door, QStringLiteral("kimcs"));
        QVERIFY(w);
        // A search number that matches nothing leaves the grid empty.
        w->txtSearch[2]->setText(QStringLiteral("99999999"));
        w->btnRefresh_Click();
        QCOMPARE(w->spList->MaxRows(), 0);
        door.expectMessage(QStringLiteral("먼저 그리드에서 수정할 자료를 선택하세요."));
        // With no row there is no editor to open; only the message is expected.
        w->btnEdit_Click();
        QVERIFY(door.allConsumed());
    }

    void detailButtonsDownload() {
        ScriptedPrompts door;
        // Random prefix between 8000000 and 8999999, so a file left behind by an earlier run is
        // unlikely to be reused, e.g. 8123456-1-….
        const QString name =
            QStringLiteral("%1-1-상세 다운로드.txt").arg(8000000 + QRandomGenerator::global()->bounded(1000000));
        QFile server(kServerDir + name);
        QVERIFY(server.open(QIODevice::WriteOnly) && server.write("내용") > 0);
        server.close();
        // A request with no first attachment is picked, then given the new file name, escaped for
        // the SQL literal.
        const QString idx = IssuesWhere(QStringLiteral("a.filename1=''")).value(0);
        QVERIFY(SqlExecute(QStringLiteral("update issues set filename1='") + SqlEscape(name) +
                           QStringLiteral("' where idx=") + idx) == 1);
        auto w = openWindow(door, QStringLiteral("kimcs"));
        QVERIFY(w);
        // Selecting the row fills the detail area, whose first download button shows the
        // attachment's name.
        moveTo(*w, w->spList->FindRow(ListColumn::Idx, idx));
        QCOMPARE(w->btnFileDownload[0]->text(), name);
        w->btnFileDownload[0]->click();
        // Downloads land in the download folder under the program folder.
        const QString local = ProgramFolder() + QStringLiteral("/download/") + name;
        QVERIFY(QFile::exists(local));
        // The prompt door records each reveal-in-folder request as "reveal:" plus the path.
        QVERIFY(door.openedPaths().contains(QStringLiteral("reveal:") + local));
        // Present already: "다운로드 All" only reveals it again, fetching nothing over it.
        QFile copy(local);
        // The local copy is overwritten with different bytes; if Download All fetched the file
        // again, the read below would return the server content.
        QVERIFY(copy.open(QIODevice::WriteOnly) && copy.write("사용자가 고친 사본") > 0);
        copy.close();
        w->btnFileDownloadAll->click();
        QCOMPARE(door.openedPaths().count(QStringLiteral("reveal:") + local), 2);
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), QByteArray("사용자가 고친 사본"));
        // Reached only when every check above passed, since a failing QVERIFY returns from the
        // slot.
        QFile::remove(kServerDir + name);
    }
};

// QTEST_MAIN builds the application and runs each private slot; the moc include supplies Q_OBJECT
// code for a class declared in a .cpp.
QTEST_MAIN(TestFrmSaveMain)
#include "test_frm_save_main.moc"
