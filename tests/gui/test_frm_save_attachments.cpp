// The editor's attachment slots against the stack's FTP server and the seeded database:
// files uploaded under the new number with a save, refused choices, a file too large,
// download, deletion on the server and in the row, and a new file sent with an edit.
#include "core/attachments/attachment_rules.h"
#include "core/db/session.h"
#include "core/platform/program_folder.h"
#include "gui/editor/frm_save.h"
#include "gui/widgets/combo_helpers.h"
#include "support/fixture_test.h"
#include "support/main_window_fixture.h"
#include "support/scripted_prompts.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

const QString kServerDir = QStringLiteral(REQORA_STACK_DIR "/ftp/inhouse_downloads/issues_attachfiles/");

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

class TestFrmSaveAttachments : public FixtureTest {
    Q_OBJECT

public:
    TestFrmSaveAttachments() : FixtureTest(QStringLiteral("parksj")) {}

private:
    QTemporaryDir local;
    qint32 firstIdx = 0;  // this run's own request numbers, so its server files are its own

    void setUp() override {
        firstIdx = 7000000 + QRandomGenerator::global()->bounded(1000000);
        QVERIFY(SqlExecute(QStringLiteral("ALTER TABLE issues AUTO_INCREMENT = %1").arg(firstIdx)) >= 0);
    }
    void tearDown() override {
        for (const QString& name : QDir(kServerDir).entryList({QStringLiteral("%1-*").arg(firstIdx)}, QDir::Files))
            QFile::remove(kServerDir + name);
    }

private slots:
    void slotsFollowTheRequestThroughSaveDownloadAndDelete() {
        ScriptedPrompts door;
        const QString a = local.filePath(QStringLiteral("보고서 a.txt"));
        const QString c = local.filePath(QStringLiteral("c.bin"));
        QVERIFY(writeFile(a, "첫 파일\r\n"));
        QVERIFY(writeFile(c, QByteArray(5000, '\x1a')));

        // A new request with files in slots 1 and 3; a bitmap is refused for slot 2.
        qint32 idx = 0;
        {
            frmSave e;
            QVERIFY(e.OpenRec(0));
            CmbFindItemData(e.cmbProducts[0], 25, true);
            qobject_cast<QPlainTextEdit*>(e.txtField[1])->setPlainText(QStringLiteral("첨부 확인 요청"));
            door.expectOpenFile(a)
                .expectOpenFile(local.filePath(QStringLiteral("screen.BMP")))
                .expectMessage(QStringLiteral("BMP파일은 용량이 크기 때문에 PNG나 JPG로 변환후 첨부바랍니다."))
                .expectOpenFile(c);
            e.btnSelectFile_Click(0);
            e.btnSelectFile_Click(1);
            e.btnSelectFile_Click(2);
            QCOMPARE(e.txtFilePath[1]->text(), QString());
            QVERIFY(e.btnDelFile[0]->isEnabled());
            QVERIFY(!e.btnDelFile[1]->isEnabled());
            door.expectFloat(QStringLiteral("자료를 저장하였습니다."));
            e.btnSave_Click();
            QVERIFY(door.allConsumed());
            QVERIFY(e.param);
            idx = e.CurIdx;
        }
        QCOMPARE(idx, firstIdx);
        const QString first = QStringLiteral("%1-1-보고서 a.txt").arg(idx);
        const QString third = QStringLiteral("%1-3-c.bin").arg(idx);
        QCOMPARE(IssueColumn(idx, "filename1"), first);
        QCOMPARE(IssueColumn(idx, "filename2"), QString());
        QCOMPARE(IssueColumn(idx, "filename3"), third);
        QCOMPARE(readAll(kServerDir + first), readAll(a));
        QCOMPARE(readAll(kServerDir + third), readAll(c));

        // Reopened: the files are on the server and must be deleted before another is chosen.
        frmSave e;
        QVERIFY(e.OpenRec(idx));
        QCOMPARE(e.SlotTag(0), QStringLiteral("FTP"));
        QCOMPARE(e.txtFilePath[0]->text(), first);
        QVERIFY(!e.btnSelectFile[0]->isEnabled());
        QVERIFY(e.btnSelectFile[1]->isEnabled());
        QVERIFY(e.btnFileDownloadAll->isEnabled());
        door.expectMessage(QStringLiteral("이미 서버에 올라간 파일이기 때문에, 삭제후(X버튼클릭) 첨부 가능합니다."));
        e.btnSelectFile_Click(0);

        // Download all: both files land in the download folder; the first is revealed.
        const QString downloads = ProgramFolder() + QStringLiteral("/download/");
        e.btnFileDownloadAll_Click();
        QCOMPARE(readAll(downloads + first), readAll(a));
        QCOMPARE(readAll(downloads + third), readAll(c));
        QVERIFY(door.openedPaths().contains(QStringLiteral("reveal:") + downloads + first));

        // Declining the deletion keeps everything; confirming deletes on the server and in the row.
        door.expectQuestion(QStringLiteral("정말 첨부파일을 삭제할까요?"), false);
        e.btnDelFile_Click(0);
        QVERIFY(QFile::exists(kServerDir + first));
        door.expectQuestion(QStringLiteral("정말 첨부파일을 삭제할까요?"), true);
        e.btnDelFile_Click(0);
        QVERIFY(!QFile::exists(kServerDir + first));
        QCOMPARE(IssueColumn(idx, "filename1"), QString());
        QCOMPARE(e.txtFilePath[0]->text(), QString());
        QVERIFY(e.btnSelectFile[0]->isEnabled());

        // A new file for slot 1 goes up with the edit's save; one over 100 MB is skipped.
        const QString d = local.filePath(QStringLiteral("d's.txt"));
        QVERIFY(writeFile(d, "둘째 파일"));
        QFile huge(local.filePath(QStringLiteral("huge.zip")));
        QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(kMaxAttachBytes + 1));
        huge.close();
        door.expectOpenFile(d).expectOpenFile(huge.fileName());
        e.btnSelectFile_Click(0);
        e.btnSelectFile_Click(1);
        door.expectMessage(QStringLiteral("파일용량이 너무 큽니다.(최대 100 MB)"))
            .expectQuestion(QStringLiteral("첨부파일2 업로드 실패!\r\n\r\n다시 시도하시겠습니까?"), false)
            .expectFloat(QStringLiteral("자료를 저장하였습니다."));
        e.btnSave_Click();
        QVERIFY(door.allConsumed());
        QVERIFY(e.param);
        const QString replaced = QStringLiteral("%1-1-d's.txt").arg(idx);
        QCOMPARE(IssueColumn(idx, "filename1"), replaced);
        QCOMPARE(IssueColumn(idx, "filename2"), QString());
        QCOMPARE(readAll(kServerDir + replaced), readAll(d));
    }

    // The one filter of the choice dialog lists every file, one without a dot in its name too.
    void fileDialogListsEveryFile() {
        ScriptedPrompts door;
        frmSave e;
        QVERIFY(e.OpenRec(0));
        door.expectOpenFile(QString());  // cancelled
        e.btnSelectFile_Click(0);
        QVERIFY(door.allConsumed());
        const QString filter = door.lastText();
        QVERIFY2(filter.startsWith(QStringLiteral("모든파일")), qPrintable(filter));

        QTemporaryDir folder;
        QVERIFY(writeFile(folder.filePath(QStringLiteral("README")), "x"));
        QVERIFY(writeFile(folder.filePath(QStringLiteral("report.txt")), "x"));
        QFileDialog dialog;
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setNameFilter(filter);
        dialog.setDirectory(folder.path());
        auto* files = dialog.findChild<QFileSystemModel*>();
        QVERIFY(files);
        const auto listed = [&] {
            QStringList names;
            const QModelIndex root = files->index(folder.path());
            for (int row = 0; row < files->rowCount(root); ++row) {
                const QModelIndex item = files->index(row, 0, root);
                if (item.flags() & Qt::ItemIsEnabled) names << item.data().toString();
            }
            names.sort();
            return names;
        };
        QTRY_COMPARE(listed(), (QStringList{QStringLiteral("README"), QStringLiteral("report.txt")}));
    }

    // An upload that hangs is cancelled from the editor while it runs: meanwhile the window
    // takes no other input, and afterwards the request is saved without the file, nothing
    // of it is left on the server and the slot still holds the local file.
    void cancelledUploadLeavesNothingBehind() {
        ScriptedPrompts door;
        const QString big = local.filePath(QStringLiteral("큰 파일.bin"));
        QVERIFY(writeFile(big, QByteArray(16 * 1024 * 1024, '\x5c')));
        frmSave e;
        QVERIFY(e.OpenRec(0));
        e.show();
        QVERIFY(QTest::qWaitForWindowExposed(&e));
        CmbFindItemData(e.cmbProducts[0], 25, true);
        qobject_cast<QPlainTextEdit*>(e.txtField[1])->setPlainText(QStringLiteral("취소 확인 요청"));
        door.expectOpenFile(big);
        e.btnSelectFile_Click(0);
        // The server goes silent after the first megabyte and stays so.
        const QString stored = QStringLiteral("%1-1-큰 파일.bin").arg(firstIdx);
        const QString rules = QStringLiteral(REQORA_STACK_DIR "/ftp_rules/");
        QVERIFY(QDir().mkpath(rules) && writeFile(rules + stored, "stall 1048576"));

        // Once bytes are moving (the window's event loop runs meanwhile), press close, then cancel.
        bool cancelled = false;
        QTimer inFlight;
        inFlight.setInterval(10);
        connect(&inFlight, &QTimer::timeout, &e, [&] {
            if (!e.btnCancelTransfer->isVisible() || e.ProgressBar1->value() == 0) return;
            inFlight.stop();
            QTest::mouseClick(e.btnClose, Qt::LeftButton);  // held back while the upload runs
            if (!e.isVisible()) return;
            QTest::mouseClick(e.btnCancelTransfer, Qt::LeftButton);
            cancelled = true;
        });
        inFlight.start();
        door.expectFloat(QStringLiteral("자료를 저장하였습니다."));
        e.btnSave_Click();
        QVERIFY(cancelled);
        QVERIFY(door.allConsumed());
        QVERIFY(e.param);
        QCOMPARE(e.CurIdx, firstIdx);
        QCOMPARE(IssueColumn(firstIdx, "filename1"), QString());
        QVERIFY(!QFile::exists(kServerDir + stored));
        QCOMPARE(e.txtFilePath[0]->text(), QDir::toNativeSeparators(big));
        QCOMPARE(e.SlotTag(0), QString());
        QVERIFY(!e.btnCancelTransfer->isVisible());
    }

    // A slot that only holds a local path asks, then empties without touching server or row.
    void deletingALocalChoiceTouchesNothingElse() {
        ScriptedPrompts door;
        const QString f = local.filePath(QStringLiteral("local.txt"));
        QVERIFY(writeFile(f, "x"));
        frmSave e;
        QVERIFY(e.OpenRec(0));
        door.expectOpenFile(f).expectQuestion(QStringLiteral("정말 첨부파일을 삭제할까요?"), true);
        e.btnSelectFile_Click(2);
        QVERIFY(e.IsDirty);
        e.btnDelFile_Click(2);
        QVERIFY(door.allConsumed());
        QCOMPARE(e.txtFilePath[2]->text(), QString());
        QVERIFY(!e.btnDelFile[2]->isEnabled());
    }
};

QTEST_MAIN(TestFrmSaveAttachments)
#include "test_frm_save_attachments.moc"
