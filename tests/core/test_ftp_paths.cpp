// Names, paths, URLs and progress steps of FTP transfers.
#include "core/attachments/ftp_transfer_paths.h"
#include "core/attachments/transfer_progress.h"
#include "core/platform/ftp_url.h"

#include <QTest>

class TestFtpPaths : public QObject {
    Q_OBJECT
private slots:
    // The name is the text after the last separator, whether backslash or slash; the rows expect
    // an empty name both when no separator is present and when the path ends in one.
    void fileNameOfAPath_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");
        QTest::newRow("windows path") << "C:\\문서\\보고서.xlsx"
                                      << "보고서.xlsx";
        QTest::newRow("slash path") << "/home/u/report.xlsx"
                                    << "report.xlsx";
        // Both kinds of separator count, so the last one of either kind decides: here the final
        // backslash, which leaves c.txt.
        QTest::newRow("mixed, last wins") << "C:\\a/b\\c.txt"
                                          << "c.txt";
        QTest::newRow("remote path") << "inhouse_downloads/issues_attachfiles/1520-2-a.txt"
                                     << "1520-2-a.txt";
        QTest::newRow("no folder") << "report.xlsx"
                                   << "";
        QTest::newRow("ends in a folder") << "C:\\temp\\"
                                          << "";
    }
    void fileNameOfAPath() {
        QFETCH(QString, path);
        QFETCH(QString, name);
        QCOMPARE(TransferFileName(path), name);
    }

    // A folder and a name are joined with exactly one slash, whether or not the folder already
    // ends in one.
    void pathsJoinWithOneSeparator() {
        QCOMPARE(RemoteFilePath("inhouse_downloads/issues_attachfiles", "1520-2-a.txt"),
                 QString("inhouse_downloads/issues_attachfiles/1520-2-a.txt"));
        QCOMPARE(LocalFilePath("/opt/reqora/download", "a.txt"), QString("/opt/reqora/download/a.txt"));
        QCOMPARE(LocalFilePath("/opt/reqora/download/", "a.txt"), QString("/opt/reqora/download/a.txt"));
    }

    void urlCarriesCp949Bytes_data() {
        QTest::addColumn<QString>("remotePath");
        QTest::addColumn<QByteArray>("url");
        // An empty remote path yields the bare server root: host and port followed by a single
        // slash.
        QTest::newRow("home") << "" << QByteArray("ftp://127.0.0.1:2121/");
        QTest::newRow("ascii") << "inhouse_downloads/issues_attachfiles/1-1-a.txt"
                               << QByteArray("ftp://127.0.0.1:2121/inhouse_downloads/issues_attachfiles/1-1-a.txt");
        // Non-ASCII characters appear in the URL as percent-escaped bytes, and a blank becomes
        // %20, so the URL is a byte array rather than a QString.
        QTest::newRow("korean and blank")
            << "d/보고서 2024.xlsx" << QByteArray("ftp://127.0.0.1:2121/d/%BA%B8%B0%ED%BC%AD%202024.xlsx");
        // cp949-only syllables, and characters a URL would otherwise cut at
        QTest::newRow("cp949 only, # and %")
            << "d/똠햏#%?.txt" << QByteArray("ftp://127.0.0.1:2121/d/%8Cc%C1d%23%25%3F.txt");
    }
    void urlCarriesCp949Bytes() {
        QFETCH(QString, remotePath);
        QFETCH(QByteArray, url);
        QCOMPARE(FtpUrl("127.0.0.1", 2121, remotePath), url);
    }

    // Progress is counted in whole 1024-byte blocks. The maximum is the block count, at least 1
    // and at most 32767. The value is done scaled to that maximum, rounded down and never above
    // it.
    void progressStaysWithinTheBar_data() {
        QTest::addColumn<qint64>("done");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("value");
        QTest::newRow("start") << qint64(0) << qint64(10 * 1024) << 10 << 0;
        // 3077 bytes of 10240 give 10 steps with 3 done; the extra 5 bytes do not reach the fourth
        // step.
        QTest::newRow("one block per step") << qint64(3 * 1024 + 5) << qint64(10 * 1024) << 10 << 3;
        QTest::newRow("done") << qint64(10 * 1024) << qint64(10 * 1024) << 10 << 10;
        // A total under one block still gets one step; the bar fills only when every byte is done.
        QTest::newRow("under a block") << qint64(500) << qint64(1000) << 1 << 0;
        QTest::newRow("under a block, done") << qint64(1000) << qint64(1000) << 1 << 1;
        // A zero-byte file reports a full one-step bar at once.
        QTest::newRow("empty file") << qint64(0) << qint64(0) << 1 << 1;
        // 40 MB has 40960 blocks: the bar is capped and never runs over or wraps to 0
        QTest::newRow("40 MB, half") << qint64(20 * 1024 * 1024) << qint64(40 * 1024 * 1024) << 32767 << 16383;
        // Scaling half of the transfer to the capped maximum gives 32767 × 0.5 = 16383.5, floored
        // to 16383 in the row above; the finished transfer reaches exactly 32767.
        QTest::newRow("40 MB, done") << qint64(40 * 1024 * 1024) << qint64(40 * 1024 * 1024) << 32767 << 32767;
        // Receiving more bytes than announced stops the bar at its maximum instead of passing it.
        QTest::newRow("more than announced") << qint64(2048) << qint64(1024) << 1 << 1;
    }
    void progressStaysWithinTheBar() {
        QFETCH(qint64, done);
        QFETCH(qint64, total);
        QFETCH(int, maximum);
        QFETCH(int, value);
        const ProgressSteps steps = TransferProgressSteps(done, total);
        QCOMPARE(steps.maximum, maximum);
        QCOMPARE(steps.value, value);
    }
};

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestFtpPaths)
#include "test_ftp_paths.moc"
