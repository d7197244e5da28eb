// Attachment names, the files refused, and the statements that record or forget them.
#include "core/attachments/attachment_rules.h"

#include <QTest>

class TestAttachmentRules : public QObject {
    Q_OBJECT
private slots:
    void storedName_data() {
        QTest::addColumn<qint32>("idx");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("stored");
        // The stored name joins index, slot and the file's base name with dashes, whatever the
        // separator: 1520, 2 and C:\문서\report.xlsx give 1520-2-report.xlsx.
        QTest::newRow("windows path") << 1520 << 2 << "C:\\문서\\report.xlsx"
                                      << "1520-2-report.xlsx";
        QTest::newRow("posix path") << 7 << 1 << "/home/u/사진 1.png"
                                    << "7-1-사진 1.png";
        // Only the folder part is dropped; every dot of the base name stays, as in x.bmp.zip.
        QTest::newRow("dots kept") << 31 << 3 << "D:\\a\\x.bmp.zip"
                                   << "31-3-x.bmp.zip";
    }
    void storedName() {
        QFETCH(qint32, idx);
        QFETCH(int, slot);
        QFETCH(QString, path);
        QFETCH(QString, stored);
        QCOMPARE(AttachStoredName(idx, slot, path), stored);
        // The remote path puts the issues attachment folder in front of the stored name.
        QCOMPARE(AttachRemotePath(stored), "inhouse_downloads/issues_attachfiles/" + stored);
    }

    void choiceRefusal_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("refusal");  // the start of the message, empty = accepted
        QTest::newRow("bmp") << "C:\\a.bmp"
                             << "BMP파일은";
        QTest::newRow("BMP upper case") << "C:\\A.BMP"
                                        << "BMP파일은";
        QTest::newRow("mdb") << "C:\\db.Mdb"
                             << "MDB파일은";
        // Refusal follows the last extension regardless of case: .bmp and .Mdb are refused, while
        // x.bmp.zip and a file named bmp with no extension are accepted.
        QTest::newRow("bmp inside a zip") << "C:\\x.bmp.zip"
                                          << "";
        QTest::newRow("png") << "C:\\x.png"
                             << "";
        QTest::newRow("no extension") << "C:\\bmp"
                                      << "";
    }
    void choiceRefusal() {
        QFETCH(QString, path);
        QFETCH(QString, refusal);
        const auto got = AttachChoiceRefusal(path);
        QCOMPARE(got.has_value(), !refusal.isEmpty());
        // Only the start of the message is compared.
        if (got) QVERIFY(got->startsWith(refusal));
    }

    // The limit is 104857600 bytes, which is 100 MiB. A file of exactly that size is allowed, and
    // so is a file of zero bytes.
    void sizeLimitIsInclusive() {
        QVERIFY(!AttachTooLarge(104857600));
        QVERIFY(AttachTooLarge(104857601));
        QVERIFY(!AttachTooLarge(0));
    }

    void recordStatement_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("third");
        QTest::addColumn<QString>("statement");
        // Only filled slots are set, all in one update that also advances last_edit_dttm. It moves
        // to now, or to one second past its stored value when that is already now or later.
        QTest::newRow("slots 1 and 3 in one update")
            << "1520-1-a.txt"
            << ""
            << "1520-3-b.txt"
            << "update issues set filename1='1520-1-a.txt',filename3='1520-3-b.txt'"
               ",last_edit_dttm=IF(last_edit_dttm >= now(), last_edit_dttm + INTERVAL 1 SECOND, now()) where idx = 1520";
        // A single quote is doubled and a backslash is doubled, so it's\.txt is written as
        // it''s\\.txt.
        QTest::newRow("quote and backslash escaped")
            << ""
            << "1520-2-it's\\.txt"
            << ""
            << "update issues set filename2='1520-2-it''s\\\\.txt'"
               ",last_edit_dttm=IF(last_edit_dttm >= now(), last_edit_dttm + INTERVAL 1 SECOND, now()) where idx = 1520";
        // With no name in any slot the statement is empty, and nothing is run.
        QTest::newRow("nothing uploaded, nothing to run") << ""
                                                          << ""
                                                          << ""
                                                          << "";
    }
    void recordStatement() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, third);
        QFETCH(QString, statement);
        QCOMPARE(RecordUploadedNamesStatement(1520, {first, second, third}), statement);
    }

    // Clearing a slot empties only that slot's filename column and advances last_edit_dttm the
    // same way.
    void clearStatement() {
        QCOMPARE(
            ClearAttachmentStatement(88, 2),
            QStringLiteral(
                "update issues set filename2=''"
                ",last_edit_dttm=IF(last_edit_dttm >= now(), last_edit_dttm + INTERVAL 1 SECOND, now()) where idx = 88"));
    }

    // The messages carry the slot number and use CR LF line breaks.
    void questions() {
        QCOMPARE(AttachUploadRetryQuestion(2), QStringLiteral("첨부파일2 업로드 실패!\r\n\r\n다시 시도하시겠습니까?"));
        QCOMPARE(AttachDownloadFailedMessage(3), QStringLiteral("첨부파일3 다운로드중 오류가 발생했습니다."));
    }
};

QTEST_APPLESS_MAIN(TestAttachmentRules)
#include "test_attachment_rules.moc"
