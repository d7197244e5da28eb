// Attachment transfers against the stack's FTP server, which decodes names as code page 949.
#include "core/attachments/ftp_account.h"
#include "core/attachments/ftp_transfer.h"
#include "core/platform/ftp_client.h"
#include "core/startup/server_globals.h"
#include "gui/widgets/progress_bar_feed.h"
#include "support/scripted_prompts.h"

#include <QDir>
#include <QFile>
#include <QProgressBar>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

namespace {
const QString kAttachDir = QStringLiteral("inhouse_downloads/issues_attachfiles");

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Every byte value, CR LF pairs included, so a text-mode transfer would show.
QByteArray binaryContent(qsizetype size) {
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator generator(949);
    for (qsizetype i = 0; i < size; ++i) bytes[i] = char(i % 7 == 0 ? "\r\n"[i % 2] : generator.bounded(256));
    return bytes;
}

bool openSession(int mode = FtpPassive) { return FTP_Open(gFTPServer, kFtpUser, kFtpPassword, kFtpPort, mode); }

// The stack's FTP server breaks the next transfer of a file so named as the rule says.
bool breakNextTransfer(const QString& fileName, const QByteArray& rule) {
    const QString rules = QStringLiteral(REQORA_STACK_DIR "/ftp_rules");
    return QDir().mkpath(rules) && writeFile(rules + '/' + fileName, rule);
}
}  // namespace

class TestFtpTransfer : public QObject {
    Q_OBJECT
    QString remoteDir_;  // this run's own folder on the server, made by the first upload
    QString serverDir_;  // the same folder on the server's disk
    QTemporaryDir local_;

private slots:
    void init() {
        remoteDir_ = kAttachDir + '/' + QUuid::createUuid().toString(QUuid::WithoutBraces);
        serverDir_ = QStringLiteral(REQORA_STACK_DIR "/ftp/") + remoteDir_;
    }
    void cleanup() {
        FTP_Close();
        QDir(serverDir_).removeRecursively();
    }

    void binaryFileRoundTripsWithGrowingProgress() {
        ScriptedPrompts door;
        const QByteArray content = binaryContent(1536 * 1024 + 7);
        const QString source = local_.filePath("report.bin");
        QVERIFY(writeFile(source, content));
        QList<ProgressSteps> uploadSteps;
        QVERIFY(openSession());
        QVERIFY(
            FTP_UPLoad(source, remoteDir_, QString(), [&](const ProgressSteps& steps) { uploadSteps.append(steps); }));
        QCOMPARE(readAll(serverDir_ + "/report.bin"), content);  // named after the local file

        QVERIFY(uploadSteps.size() > 2);
        for (qsizetype i = 1; i < uploadSteps.size(); ++i) QVERIFY(uploadSteps[i].value >= uploadSteps[i - 1].value);
        QCOMPARE(uploadSteps.last().maximum, 1536);
        QCOMPARE(uploadSteps.last().value, 1536);

        // A download replaces an older local copy, here under another name, driving a real bar.
        QTemporaryDir target;
        QVERIFY(writeFile(target.filePath("copy.bin"), "older copy"));
        QProgressBar bar;
        QVERIFY(FTP_DownLoad(remoteDir_ + "/report.bin", target.path(), "copy.bin", ProgressBarFeed(&bar)));
        QCOMPARE(readAll(target.filePath("copy.bin")), content);
        QCOMPARE(bar.maximum(), 1536);
        QCOMPARE(bar.value(), 1536);
        QCOMPARE(QDir(target.path()).entryList(QDir::Files), QStringList{"copy.bin"});
        QVERIFY(door.allConsumed());
    }

    void koreanNamesTravelInCp949_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("name");
        QTest::newRow("passive") << int(FtpPassive) << "1520-2-보고서 2024.xlsx";
        QTest::newRow("active, cp949-only syllables") << int(FtpActive) << "7-1-똠햏#%.txt";
    }
    void koreanNamesTravelInCp949() {
        QFETCH(int, mode);
        QFETCH(QString, name);
        ScriptedPrompts door;
        const QString source = local_.filePath(name);
        QVERIFY(writeFile(source, "첨부 내용"));
        QVERIFY(openSession(mode));
        QVERIFY(FTP_UPLoad(source, remoteDir_, QString()));
        // The server decoded the name from code page 949, so it holds exactly this name.
        QCOMPARE(QDir(serverDir_).entryList(QDir::Files), QStringList{name});

        QTemporaryDir target;
        QVERIFY(FTP_DownLoad(remoteDir_ + '/' + name, target.path(), QString()));
        QCOMPARE(readAll(target.filePath(name)), QByteArray("첨부 내용"));

        // Deleting after a transfer has moved into the folder still finds the file.
        QVERIFY(FTP_DeleteFile(remoteDir_ + '/' + name));
        QVERIFY(QDir(serverDir_).isEmpty());
        QVERIFY(!FTP_DeleteFile(remoteDir_ + '/' + name));
        QVERIFY(door.allConsumed());
    }

    // The server breaks a transfer off after its first megabyte: by dropping the data
    // connection, or by going silent until long after the stall limit (then going on,
    // which a client that waits too long would take for success). Either way the transfer
    // is reported as failed and leaves no partial file: an upload's is deleted from the
    // server, a download never had the file's own name until it was whole.
    void brokenTransferLeavesNoPartialFile_data() {
        QTest::addColumn<bool>("upload");
        QTest::addColumn<QByteArray>("rule");
        QTest::newRow("upload, connection dropped") << true << QByteArray("cut 1048576");
        QTest::newRow("upload, server silent") << true << QByteArray("stall 1048576 20");
        QTest::newRow("download, connection dropped") << false << QByteArray("cut 1048576");
        QTest::newRow("download, server silent") << false << QByteArray("stall 1048576 20");
    }
    void brokenTransferLeavesNoPartialFile() {
        QFETCH(bool, upload);
        QFETCH(QByteArray, rule);
        ScriptedPrompts door;
        const QString name = QStringLiteral("끊긴 파일.bin");
        const QByteArray content = binaryContent(16 * 1024 * 1024);
        QTemporaryDir target;
        QVERIFY(openSession());
        bool wholeNameSeenEarly = false;
        const auto watchTarget = [&](const ProgressSteps& steps) {
            if (steps.value < steps.maximum && QFile::exists(target.filePath(name))) wholeNameSeenEarly = true;
        };
        if (upload) {
            QVERIFY(writeFile(local_.filePath(name), content));
            QVERIFY(breakNextTransfer(name, rule));
            door.expectMessage(QStringLiteral("FTP파일 쓰기에 실패했습니다."));
            QVERIFY(!FTP_UPLoad(local_.filePath(name), remoteDir_, QString()));
            QVERIFY(QDir(serverDir_).exists());  // the server had begun to take it
            QCOMPARE(QDir(serverDir_).entryList(QDir::Files), QStringList());
        } else {
            QVERIFY(QDir().mkpath(serverDir_));
            QVERIFY(writeFile(serverDir_ + '/' + name, content));
            QVERIFY(breakNextTransfer(name, rule));
            door.expectMessage(QStringLiteral("FTP파일 읽기에 실패했습니다."));
            QVERIFY(!FTP_DownLoad(remoteDir_ + '/' + name, target.path(), QString(), watchTarget));
            QCOMPARE(QDir(target.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
            QVERIFY(!wholeNameSeenEarly);
            // The next try, unbroken, brings the whole file.
            QVERIFY(FTP_DownLoad(remoteDir_ + '/' + name, target.path(), QString(), watchTarget));
            QCOMPARE(readAll(target.filePath(name)), content);
            QVERIFY(!wholeNameSeenEarly);
            QVERIFY(QFile::permissions(target.filePath(name)) & QFileDevice::ReadOther);  // an ordinary file
        }
        QVERIFY(door.allConsumed());
    }

    void sizeIsAskedOverTheOpenSession() {
        QVERIFY(writeFile(local_.filePath("s.bin"), binaryContent(5000)));
        FtpClient client;
        QVERIFY(client.connect({gFTPServer, kFtpPort, kFtpUser, kFtpPassword, true}).ok());
        QVERIFY(client.upload(local_.filePath("s.bin"), remoteDir_ + "/s.bin", {}).ok());
        qint64 bytes = -1;
        QVERIFY(client.size(remoteDir_ + "/s.bin", bytes).ok());
        QCOMPARE(bytes, qint64(5000));
        QCOMPARE(client.size(remoteDir_ + "/none.bin", bytes).failure, FtpFailure::RemoteOpen);
    }

    void emptyFileMakesAnEmptyRemoteFile() {
        ScriptedPrompts door;
        QVERIFY(writeFile(local_.filePath("empty.txt"), QByteArray()));
        QVERIFY(openSession());
        QVERIFY(FTP_UPLoad(local_.filePath("empty.txt"), remoteDir_, QString()));
        QVERIFY(QFile::exists(serverDir_ + "/empty.txt"));
        QCOMPARE(QFile(serverDir_ + "/empty.txt").size(), qint64(0));
        QTemporaryDir target;
        QVERIFY(FTP_DownLoad(remoteDir_ + "/empty.txt", target.path(), QString()));
        QVERIFY(QFile::exists(target.filePath("empty.txt")));
        QVERIFY(door.allConsumed());
    }

    void missingRemoteFileLeavesTheLocalCopy_data() {
        QTest::addColumn<bool>("quiet");
        QTest::newRow("reported") << false;
        QTest::newRow("quiet") << true;
    }
    void missingRemoteFileLeavesTheLocalCopy() {
        QFETCH(bool, quiet);
        ScriptedPrompts door;
        if (!quiet) door.expectMessage("FTP서버에 저장된 파일을 찾을 수 없습니다.");
        QTemporaryDir target;
        QVERIFY(writeFile(target.filePath("gone.txt"), "kept"));
        QVERIFY(openSession());
        QVERIFY(!FTP_DownLoad(remoteDir_ + "/gone.txt", target.path(), QString(), {}, quiet));
        QCOMPARE(readAll(target.filePath("gone.txt")), QByteArray("kept"));
        QCOMPARE(QDir(target.path()).entryList(QDir::Files), QStringList{"gone.txt"});
        QVERIFY(door.allConsumed());
    }

    void unusableSessionFailsWithItsMessage_data() {
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("port");
        QTest::newRow("wrong password") << "wrong" << kFtpPort;
        QTest::newRow("nothing listens") << kFtpPassword << 1;
    }
    void unusableSessionFailsWithItsMessage() {
        QFETCH(QString, password);
        QFETCH(int, port);
        ScriptedPrompts door;
        door.expectMessage("서버 접속 실패!\r\n오류번호: ");
        QVERIFY(!FTP_Open(gFTPServer, kFtpUser, password, port, FtpPassive));
        // Transfers after a failed open fail like a refused file, touching nothing.
        QVERIFY(writeFile(local_.filePath("a.txt"), "a"));
        door.expectMessage("FTP서버에 파일저장 준비중 오류가 발생했습니다.\r\n존재하는 경로인지 확인바랍니다.");
        QVERIFY(!FTP_UPLoad(local_.filePath("a.txt"), remoteDir_, QString()));
        door.expectMessage("FTP서버에 저장된 파일을 찾을 수 없습니다.");
        QVERIFY(!FTP_DownLoad(remoteDir_ + "/a.txt", local_.path(), "b.txt"));
        QVERIFY(!FTP_DeleteFile(remoteDir_ + "/a.txt"));
        QVERIFY(door.allConsumed());
        QVERIFY(!QDir(serverDir_).exists());
    }

    void badLocalSideIsRefused() {
        ScriptedPrompts door;
        QVERIFY(openSession());
        door.expectMessage("파일명을 알수 없습니다.");
        QVERIFY(!FTP_UPLoad("report.xlsx", remoteDir_, QString()));
        door.expectMessage("파일명을 알수 없습니다.");
        QVERIFY(!FTP_DownLoad("report.xlsx", local_.path(), QString()));
        // A missing local file is an error, and no empty file appears on the server.
        door.expectMessage("Error 53 (");
        QVERIFY(!FTP_UPLoad(local_.filePath("missing.txt"), remoteDir_, "x.txt"));
        QVERIFY(!QFile::exists(serverDir_ + "/x.txt"));
        QVERIFY(door.allConsumed());
        QVERIFY(door.transcript().first().contains("FTP Upload"));
    }
};

QTEST_MAIN(TestFtpTransfer)
#include "test_ftp_transfer.moc"
