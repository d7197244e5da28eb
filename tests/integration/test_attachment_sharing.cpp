// A copied request names its source's attachment files: deleting the attachment of one
// must leave the file the other still names.
#include "core/attachments/attachment_ftp.h"
#include "core/attachments/attachment_rules.h"
#include "core/db/session.h"
#include "core/platform/program_folder.h"
#include "core/startup/server_globals.h"
#include "support/scripted_prompts.h"
#include "support/test_database.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

// The tests share one FTP root and one database session. initTestCase must run first, so that the
// program folder, the FTP server global and the reloaded database are in place before any SQL or
// attachment call.
class TestAttachmentSharing : public QObject {
    Q_OBJECT
    QTemporaryDir programDir;

private slots:
    void initTestCase() {
        SetProgramFolder(programDir.path());
        gFTPServer = kDefaultFTPServer;
        QVERIFY(TestDatabase::Reload());
        QVERIFY(TestDatabase::OpenSession());
    }
    void cleanupTestCase() {
        DBClose();
        TestDatabase::Reload();
    }

    // The request asking is left out by its idx, and the single quote is doubled: 7-1-a'b.png is
    // matched as '7-1-a''b.png' in each of the three filename columns.
    void condition() {
        QCOMPARE(
            OtherRequestsNamingCondition("7-1-a'b.png", 7),
            QString(
                "idx <> 7 and (filename1 = '7-1-a''b.png' or filename2 = '7-1-a''b.png' or filename3 = '7-1-a''b.png')"));
    }

    void sharedFileStaysUntilTheLastRequestLetsGo() {
        // A fresh UUID prefix keeps the name unique on each run, so no older issues row already
        // names this file.
        const QString name = QUuid::createUuid().toString(QUuid::WithoutBraces) + "-견적.xlsx";
        const QString onDisk = QStringLiteral(REQORA_STACK_DIR "/ftp/") + AttachRemotePath(name);
        {
            QFile f(onDisk);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("sheet");
        }
        QCOMPARE(SqlExecute("INSERT INTO issues (rgster, filename1) VALUES ('박선주', '" + SqlEscape(name) + "')"), 1);
        const qint32 source = SqlInsertId();
        QCOMPARE(SqlExecute("INSERT INTO issues (rgster, filename2) VALUES ('박선주', '" + SqlEscape(name) + "')"), 1);
        const qint32 copy = SqlInsertId();

        ScriptedPrompts door;  // no message on either path
        QVERIFY(DeleteAttachmentOf(copy, name));
        QVERIFY(QFile::exists(onDisk));  // the source still names it

        // Deleting the copy's row first leaves the source as the only row naming the file, so the
        // next delete also removes it from disk.
        QCOMPARE(SqlExecute(QString("DELETE FROM issues WHERE idx=%1").arg(copy)), 1);
        QVERIFY(DeleteAttachmentOf(source, name));
        QVERIFY(!QFile::exists(onDisk));
    }
};

QTEST_GUILESS_MAIN(TestAttachmentSharing)
#include "test_attachment_sharing.moc"
