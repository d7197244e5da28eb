// When a transfer counts as dead, and which failed uploads leave a file to delete.
#include "core/attachments/partial_upload.h"
#include "core/attachments/transfer_stall.h"

#include <QTest>

class TestTransferRules : public QObject {
    Q_OBJECT

private slots:
    // Reports of (bytes, milliseconds) in order; the stall is judged on the last one.
    void stallIsTimeWithoutABytesMove_data() {
        QTest::addColumn<QList<qint64>>("bytes");
        QTest::addColumn<QList<qint64>>("times");
        QTest::addColumn<bool>("stalled");
        // The first report only sets the starting point, so even 50,000 ms does not count as a
        // stall.
        QTest::newRow("first report") << QList<qint64>{0} << QList<qint64>{50000} << false;
        // The limit is 8000 ms: 8000 ms without movement is still alive, while 8001 ms in the next
        // row is stalled.
        QTest::newRow("nothing yet, within the limit") << QList<qint64>{0, 0} << QList<qint64>{0, 8000} << false;
        QTest::newRow("nothing moved past the limit") << QList<qint64>{0, 0} << QList<qint64>{0, 8001} << true;
        // The clock runs from the last change in bytes. Here 500 bytes arrive at 1000 ms, so 9001
        // ms is 8001 ms later and counts as a stall.
        QTest::newRow("stopped after moving") << QList<qint64>{10, 500, 500} << QList<qint64>{0, 1000, 9001} << true;
        QTest::newRow("slow but moving") << QList<qint64>{1, 2, 3, 4} << QList<qint64>{0, 7000, 14000, 21000} << false;
        // A drop from 900 to 0 counts as a change and restarts the clock at 9000 ms, so the report
        // at 10000 ms is only 1000 ms later.
        QTest::newRow("a new command starts from 0")
            << QList<qint64>{900, 900, 0, 0} << QList<qint64>{0, 5000, 9000, 10000} << false;
    }
    void stallIsTimeWithoutABytesMove() {
        QFETCH(QList<qint64>, bytes);
        QFETCH(QList<qint64>, times);
        QFETCH(bool, stalled);
        TransferStallWatch watch;
        bool last = false;
        // All reports go through one watch in order, and only the last answer is compared.
        for (qsizetype i = 0; i < bytes.size(); ++i) last = watch.stalled(bytes[i], times[i]);
        QCOMPARE(last, stalled);
    }

    // A failure during the data transfer leaves a partial file whether or not it was cancelled. A
    // remote-open failure leaves one only when it was cancelled, and the other failures never do.
    void partialUploadIsDeleted_data() {
        QTest::addColumn<int>("failure");
        QTest::addColumn<bool>("cancelled");
        QTest::addColumn<bool>("leftPartial");
        QTest::newRow("broke off during the data") << int(FtpFailure::Transfer) << false << true;
        QTest::newRow("cancelled during the data") << int(FtpFailure::Transfer) << true << true;
        QTest::newRow("cancelled before the data") << int(FtpFailure::RemoteOpen) << true << true;
        QTest::newRow("server refused the file") << int(FtpFailure::RemoteOpen) << false << false;
        QTest::newRow("local file unreadable") << int(FtpFailure::LocalFile) << false << false;
        QTest::newRow("no session") << int(FtpFailure::NoSession) << true << false;
        QTest::newRow("sent whole") << int(FtpFailure::None) << false << false;
    }
    void partialUploadIsDeleted() {
        QFETCH(int, failure);
        QFETCH(bool, cancelled);
        QFETCH(bool, leftPartial);
        QCOMPARE(UploadLeftPartialFile(FtpFailure(failure), cancelled), leftPartial);
    }
};

QTEST_MAIN(TestTransferRules)
#include "test_transfer_rules.moc"
