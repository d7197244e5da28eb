// HTTP GET and downloads against the local stack's HTTP server.
#include "core/platform/http_client.h"
#include "support/served_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
const QString kDeadServer = QStringLiteral("http://127.0.0.1:1/x");  // nothing listens there
}  // namespace

class TestHttpClient : public QObject {
    Q_OBJECT
private slots:
    void getGivesStatusAndBody() {
        ServedFiles served;
        // The explicit length of 12 keeps the embedded NUL and the 0xff byte, so the body
        // comparison shows that the bytes come back unchanged.
        const QByteArray body("7\r\n\0binary\xff", 12);
        QVERIFY(served.put("자동업데이트_v1/ver.txt", body));

        const HttpResponse found = HttpGet(served.url("자동업데이트_v1/ver.txt"), "VB OpenUrl");
        QCOMPARE(found.status, 200);
        QCOMPARE(found.body, body);

        // A missing file returns the server's 404 status, not the status 0 of a failed connection.
        const HttpResponse missing = HttpGet(served.url("nothing.txt"));
        QCOMPARE(missing.status, 404);

        // When no connection can be made, the status is 0, the body is empty and the error text is
        // set.
        const HttpResponse dead = HttpGet(kDeadServer);
        QCOMPARE(dead.status, 0);
        QVERIFY(dead.body.isEmpty());
        QVERIFY(!dead.error.isEmpty());
    }

    void downloadReplacesTheFileOnlyWithAWholeAnswer() {
        ServedFiles served;
        QTemporaryDir dir;
        const QString target = dir.filePath("AutoVersionCheckerV1.exe");
        QVERIFY(served.put("자동업데이트_v1/AutoVersionCheckerV1.exe", QByteArray(300000, 'N')));
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old program");
        old.close();

        QString error;
        // Neither the 404 nor the dead server may touch the target. The old content stays, and the
        // folder listing shows no leftover partial file beside it.
        QVERIFY(!HttpDownload(served.url("자동업데이트_v1/missing.exe"), target, &error));
        QVERIFY(error.contains("404"));
        QVERIFY(!HttpDownload(kDeadServer, target));
        QCOMPARE(readAll(target), QByteArray("old program"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"AutoVersionCheckerV1.exe"});

        // Only a whole 300000-byte answer replaces the old program file.
        QVERIFY(HttpDownload(served.url("자동업데이트_v1/AutoVersionCheckerV1.exe"), target));
        QCOMPARE(readAll(target), QByteArray(300000, 'N'));
    }

    void downloadIntoMissingFolderFails() {
        ServedFiles served;
        QVERIFY(served.put("a.txt", "a"));
        // The target's folder does not exist, so the download fails.
        QVERIFY(!HttpDownload(served.url("a.txt"), "/nonexistent/folder/a.txt"));
    }
};

QTEST_GUILESS_MAIN(TestHttpClient)
#include "test_http_client.moc"
