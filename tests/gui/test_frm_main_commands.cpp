// The list's own commands against the seeded database: delete, the team leader's
// confirmation, the attachment clean-up, the bulk close, copying the number.
#include "core/attachments/attachment_rules.h"
#include "core/db/session.h"
#include "core/platform/clock.h"
#include "core/requests/issue_list_row.h"
#include "core/startup/server_globals.h"
#include "gui/main_window/frm_main.h"
#include "gui/widgets/spread_grid.h"
#include "support/fixture_test.h"
#include "support/main_window_fixture.h"
#include "support/scripted_prompts.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Lists exactly one request by number and makes its row current.
void listOnly(FrmMain& window, qint32 idx) {
    // Box 2 is the lower bound of the number search; with box 3 left empty the refresh lists just
    // that number, and after a refresh the list's first row is the current one.
    window.txtSearch[2]->setText(QString::number(idx));
    window.btnRefresh_Click();
}

// Where the stack's FTP server keeps a stored attachment.
QString onServer(const QString& storedName) {
    // The stack directory macro is a string literal joined at compile time with "/ftp/";
    // AttachRemotePath turns the stored name into its path below that root, so files can be
    // checked directly on disk.
    return QStringLiteral(REQORA_STACK_DIR "/ftp/") + AttachRemotePath(storedName);
}

// Logins the stack's FTP server has seen.
int ftpLogins() {
    QFile logins(QStringLiteral(REQORA_STACK_DIR "/ftp_logins.log"));
    // Counts newline-ended lines; a missing log counts as 0, so callers compare a difference taken
    // before and after, never an absolute number.
    return logins.open(QIODevice::ReadOnly) ? int(logins.readAll().count('\n')) : 0;
}

// A request of 박선주 with the given work status and stored files, each put on the FTP
// server; its number, 0 on failure.
qint32 requestWithFiles(int workStatus, const QStringList& names) {
    // The three names fill filename1 to filename3; QStringList::value gives an empty string past
    // the end, so one name leaves the other two columns ''. The names go into the statement
    // unescaped, so they must not contain quotes. Anything but one affected row counts as failure
    // and returns 0.
    if (SqlExecute(
            QString("INSERT INTO issues (rgst_dttm, rgster, agree_st, worker, work_status, filename1, filename2, "
                    "filename3) VALUES (NOW(), '박선주', 1, '홍길동', %1, '%2', '%3', '%4')")
                .arg(workStatus)
                .arg(names.value(0), names.value(1), names.value(2))) != 1)
        return 0;
    for (const QString& name : names) {
        QFile f(onServer(name));
        // Each file gets the 8 bytes "attached"; a failed open or short write returns 0, the same
        // as a failed insert.
        if (!f.open(QIODevice::WriteOnly) || f.write("attached") != 8) return 0;
    }
    return SqlInsertId();
}

// The longest text of the first sheet of a workbook, in characters (UTF-16 units).
int longestSheetText(const QString& path) {
    // Python opens the xlsx as a zip, gathers every <t> text from sheet1 and the shared strings,
    // and prints the longest one in UTF-16 units (utf-16-le bytes divided by 2), the unit
    // QString::size also counts. Example: 10,000 one-unit characters plus 30,000 'a' give 40,000.
    QProcess python;
    python.start("/usr/bin/python3",
                 {"-c",
                  "import sys, zipfile, re, html\n"
                  "z = zipfile.ZipFile(sys.argv[1])\n"
                  "x = z.read('xl/worksheets/sheet1.xml').decode()\n"
                  "if 'xl/sharedStrings.xml' in z.namelist(): x += z.read('xl/sharedStrings.xml').decode()\n"
                  "print(max(len(html.unescape(t).encode('utf-16-le')) // 2 "
                  "for t in re.findall(r'<t[^>]*>(.*?)</t>', x, re.S)))\n",
                  path});
    // Waits up to 30 seconds; a timeout or a non-zero exit, for example a workbook with no <t>
    // element so that max() gets an empty sequence, returns -1.
    if (!python.waitForFinished(30000) || python.exitCode() != 0) return -1;
    return python.readAllStandardOutput().trimmed().toInt();
}

}  // namespace

class TestFrmMainCommands : public FixtureTest {
    Q_OBJECT

private slots:
    // Three stages: as tlm a delete does nothing and raises no prompt; as pqa a request not marked
    // cancelled is refused with a message; a cancelled one goes only after the question is
    // answered yes.
    void deleteOnlyForPqaAndOnlyCancelledRequests() {
        // Any seeded request whose request text is exactly '요청취소' and whose answer is empty; an
        // empty result gives value(0) as an empty string, toInt gives 0, and the check below
        // fails.
        const qint32 cancelled =
            QueryColumn("SELECT idx FROM issues WHERE rgst_conts='요청취소' AND work_conts='' LIMIT 1")
                .value(0)
                .toInt();
        // 296 serves as a request that is not marked cancelled, which the refusal message below
        // requires.
        const qint32 other = 296;
        QVERIFY(cancelled > 0);
        {
            QVERIFY(fixture->LogInAs("tlm"));
            FrmMain window;
            listOnly(window, cancelled);
            ScriptedPrompts door;  // nothing happens for anybody but pqa
            window.btnDel_Click();
            QCOMPARE(SqlCount("issues", QString("idx=%1").arg(cancelled)), 1);
        }
        QVERIFY(fixture->LogInAs("pqa"));
        FrmMain window;
        ScriptedPrompts door;
        listOnly(window, other);
        door.expectMessage("요청내용에 '요청취소'를 입력한 자료만 삭제가능합니다.");
        window.btnDel_Click();
        listOnly(window, cancelled);
        // Answering no leaves the row in place, so the count stays 1.
        door.expectQuestion("정말 삭제하시겠습니까?", false);
        window.btnDel_Click();
        QCOMPARE(SqlCount("issues", QString("idx=%1").arg(cancelled)), 1);
        // Yes this time: the row is deleted, the emptied list has 0 rows and the number label is
        // cleared.
        door.expectQuestion("정말 삭제하시겠습니까?", true).expectFloat("자료를 삭제하였습니다.");
        window.btnDel_Click();
        QVERIFY(door.allConsumed());
        QCOMPARE(SqlCount("issues", QString("idx=%1").arg(cancelled)), 0);
        QCOMPARE(window.spList->MaxRows(), 0);
        QVERIFY(window.lblSEQ->text().isEmpty());
    }

    // Picks an unanswered improvement from tlm's department, confirms it from the list through the
    // popup, then checks that repeating the same choice and a concurrent edit are both refused.
    void leaderConfirmationFromTheList() {
        QVERIFY(fixture->LogInAs("tlm"));
        // an unanswered improvement requested by tlm's own department
        const qint32 idx = QueryColumn(
                               "SELECT i.idx FROM issues i JOIN user u ON i.rgster=u.name WHERE u.deptcode=1 "
                               "AND i.req_type=0 AND i.work_conts='' AND i.agree_st=0 LIMIT 1")
                               .value(0)
                               .toInt();
        QVERIFY(idx > 0);
        FrmMain window;
        window.show();
        ScriptedPrompts door;
        listOnly(window, idx);
        door.expectPopup(2);  // the agree list from its third entry: 01 확인, 02 반려, 03 보류
        window.ConfirmByLeader(1);
        QVERIFY(door.allConsumed());
        // CONCAT joins the three columns into one string; "223" is agree_st 2, workyn 2,
        // work_status 3 after picking entry 2, and the grid's agree cell already shows 반려 without
        // a refresh.
        QCOMPARE(QueryColumn(QString("SELECT CONCAT(agree_st, workyn, work_status) FROM issues WHERE idx=%1").arg(idx)),
                 QStringList{"223"});
        QCOMPARE(window.spList->Text(ListColumn::Agree, 1), QString("반려"));

        // Picking the same entry again is refused as unchanged, and nothing is written.
        door.expectPopup(2).expectMessage("이전값과 동일합니다.");
        window.ConfirmByLeader(1);

        // a concurrent change since the list was read wins
        SqlExecute(QString("UPDATE issues SET last_edit_dttm = NOW() + INTERVAL 1 MINUTE WHERE idx=%1").arg(idx));
        // last_edit_dttm now lies a minute past what the list read, so picking entry 3 is refused
        // as a possible concurrent edit and agree_st stays 2, as checked below.
        door.expectPopup(3).expectMessage("다른 사람이 동시에 수정한 경우일 수도 있습니다.");
        window.ConfirmByLeader(1);
        QVERIFY(door.allConsumed());
        QCOMPARE(QueryColumn(QString("SELECT agree_st FROM issues WHERE idx=%1").arg(idx)), QStringList{"2"});
    }

    // A request with req_type 1 is refused before any popup: the message is the only prompt
    // expected.
    void leaderConfirmationRefusedForAS() {
        QVERIFY(fixture->LogInAs("pqa"));
        const qint32 idx = QueryColumn("SELECT idx FROM issues WHERE req_type=1 LIMIT 1").value(0).toInt();
        FrmMain window;
        ScriptedPrompts door;
        listOnly(window, idx);
        door.expectMessage("요청구분이 '개선'인 경우만 팀장확인 처리가 가능합니다.");
        window.ConfirmByLeader(1);
        QVERIFY(door.allConsumed());
    }

    // Only 296 is listed and it is not completed, so after the yes the clean-up reports 0 files.
    void attachmentCleanUpWithoutCompletedRows() {
        QVERIFY(fixture->LogInAs("pqa"));
        FrmMain window;
        ScriptedPrompts door;
        listOnly(window, 296);  // registered today, not completed
        door.expectQuestion("정말 첨부파일 전체삭제를 하시겠습니까?", true)
            .expectMessage("0개의 파일을 삭제하였습니다.");
        window.btnDelAllFiles_Click();
        QVERIFY(door.allConsumed());
    }

    void attachmentCleanUpDeletesTheFilesOfCompletedRows() {
        QVERIFY(fixture->LogInAs("pqa"));
        // gFTPServer is set to kDefaultFTPServer before the run; the checks below read the files
        // through onServer on the stack's disk.
        gFTPServer = kDefaultFTPServer;
        // Two rows with work status 4 hold three files between them; the status-1 row keeps its
        // file, so the message counts 3.
        const qint32 first = requestWithFiles(4, {"cleanup-a1.txt", "cleanup-a2.txt"});
        const qint32 open = requestWithFiles(1, {"cleanup-open.txt"});
        const qint32 last = requestWithFiles(4, {"cleanup-b1.txt"});
        QVERIFY(first > 0 && open > 0 && last > 0);
        FrmMain window;
        // Boxes 2 and 3 bound a number range from first to last, which lists exactly the three
        // inserted rows, as the MaxRows check confirms.
        window.txtSearch[2]->setText(QString::number(first));
        window.txtSearch[3]->setText(QString::number(last));
        window.btnRefresh_Click();
        QCOMPARE(window.spList->MaxRows(), 3);
        ScriptedPrompts door;
        door.expectQuestion("정말 첨부파일 전체삭제를 하시겠습니까?", true)
            .expectMessage("3개의 파일을 삭제하였습니다.");
        const int loginsBefore = ftpLogins();
        window.btnDelAllFiles_Click();
        QVERIFY(door.allConsumed());
        QCOMPARE(ftpLogins() - loginsBefore, 1);  // one FTP session for the whole run
        for (const char* gone : {"cleanup-a1.txt", "cleanup-a2.txt", "cleanup-b1.txt"})
            QVERIFY2(!QFile::exists(onServer(gone)), gone);
        QVERIFY(QFile::exists(onServer("cleanup-open.txt")));
        const QString files = "CONCAT(filename1, '|', filename2, '|', filename3)";
        // A cleaned row reads '||' through the CONCAT: all three filename columns are empty
        // strings.
        QCOMPARE(IssueColumn(first, files), QString("||"));
        QCOMPARE(IssueColumn(last, files), QString("||"));
        QCOMPARE(IssueColumn(open, files), QString("cleanup-open.txt||"));
        // Removes the file the clean-up kept, so nothing from this test stays on the server.
        QFile::remove(onServer("cleanup-open.txt"));
    }

    // F8 with a request text beyond a cell's limit: the cell is cut and the user told so.
    void exportCutsTooLongTextsAndSaysSo() {
        QVERIFY(fixture->LogInAs("pqa"));
        // QString(n, QChar) makes n UTF-16 units, so the text is 40,000 units, beyond the cell
        // limit of 32,767 named in the message.
        const QString text = QString(10000, QChar(0xAC00)) + QString(30000, 'a');  // 40,000 characters
        QCOMPARE(
            SqlExecute("INSERT INTO issues (rgst_dttm, rgster, agree_st, rgst_conts) VALUES (NOW(), '박선주', 1, '" +
                       text + "')"),
            1);
        const qint32 idx = SqlInsertId();
        // CHAR_LENGTH confirms the database kept all 40,000 characters, and the grid check below
        // confirms the list did too, so any cut happens in the export.
        QCOMPARE(IssueColumn(idx, "CHAR_LENGTH(rgst_conts)"), QString("40000"));
        FrmMain window;
        listOnly(window, idx);
        QCOMPARE(window.spList->Text(ListColumn::RgstConts, 1).size(), 40000);
        QTemporaryDir dir;
        const QString path = dir.filePath("목록.xlsx");
        ScriptedPrompts door;
        // The save dialog is answered with a path in a temporary directory; the export then
        // reports one cut cell, and the workbook's longest text must be exactly 32,767.
        door.expectSaveFile(path).expectMessage(
            "1개 셀의 내용이 엑셀 셀의 최대 글자수(32,767자)를 넘어 잘린 채로 저장되었습니다.");
        window.ExportList();
        QVERIFY(door.allConsumed());
        QCOMPARE(longestSheetText(path), 32767);
    }

    void bulkCloseOfLongHeldEstimates() {
        QVERIFY(fixture->LogInAs("pqa"));
        FrmMain window;
        ScriptedPrompts door;
        const QDate today = QDate::currentDate();
        // The count is taken before the run with the stated criteria: the seeded developer's rows
        // with workyn 4 and work_status 2 registered on or before the end of the day 184 days ago.
        const QString expected = QString::number(
            SqlCount("issues", QString("worker='홍길동' and workyn=4 and work_status=2 and rgst_dttm <= '%1 23:59:59'")
                                   .arg(today.addDays(-184).toString("yyyy-MM-dd"))));
        // A 12/31 answer is refused as a bad date format and closes nothing; the second run, with
        // today's date as yyyy-MM-dd, closes the rows and reports their count.
        door.expectQuestion("정말 견적 장기보류건을 일괄완료 처리할까요?", true)
            .expectInput("완료일자?", QString("12/31"))
            .expectMessage("날짜형식이 맞지 않습니다.");
        window.btnDevOnly_Click();
        door.expectQuestion("정말 견적 장기보류건을 일괄완료 처리할까요?", true)
            .expectInput("완료일자?", today.toString("yyyy-MM-dd"))
            .expectMessage(expected + "건 처리완료!");
        window.btnDevOnly_Click();
        QVERIFY(door.allConsumed());
        QVERIFY(expected.toInt() >= 1);
        // Closed rows get work_status 4 and an answer beginning with the bracketed marker; the
        // count must equal the one taken before, so no seeded row may carry that marker already.
        QCOMPARE(SqlCount("issues", "work_conts LIKE '[견적 장기보류건 일괄 완료처리] %' AND work_status=4"),
                 expected.toInt());
    }

    // Clicking the number label copies the number, announces it once, and door.clipboard collects
    // what was copied.
    void copyNumber() {
        QVERIFY(fixture->LogInAs("tlm"));
        FrmMain window;
        ScriptedPrompts door;
        listOnly(window, 296);
        door.expectMessage("글번호(296)를 클립보드에 복사했습니다.");
        QTest::mouseClick(window.lblSEQ, Qt::LeftButton);
        QCOMPARE(door.clipboard(), QStringList{"296"});
    }
};

QTEST_MAIN(TestFrmMainCommands)
#include "test_frm_main_commands.moc"
