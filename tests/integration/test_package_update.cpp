// The update step of a package install against the local HTTP server: it only tells of a
// newer package and where it lies, and keeps quiet otherwise.
#include "core/startup/package_install.h"
#include "core/startup/server_globals.h"
#include "support/scripted_prompts.h"
#include "support/served_files.h"

#include <QTest>
#include <QVersionNumber>

class TestPackageUpdate : public QObject {
    Q_OBJECT
private slots:
    // Each row points gUpdateServer at its own local server, so it is reset to the default after
    // every row.
    void cleanup() { gUpdateServer = kDefaultUpdateServer; }

    void newerPackageIsToldWithItsPlace_data() {
        QTest::addColumn<QByteArray>("served");  // empty: no version file at all
        QTest::addColumn<bool>("told");
        // The newer row takes the running version and raises its third part by one, so it is newer
        // whatever REQORA_VERSION is. The trailing CRLF checks that the served text is trimmed.
        const QVersionNumber running = QVersionNumber::fromString(REQORA_VERSION);
        const QByteArray next =
            QVersionNumber(running.majorVersion(), running.minorVersion(), running.microVersion() + 1)
                .toString()
                .toUtf8();
        QTest::newRow("newer") << next + "\r\n" << true;
        QTest::newRow("the same") << QByteArray(REQORA_VERSION) << false;
        QTest::newRow("older") << QByteArray("0.9") << false;
        QTest::newRow("not a version") << QByteArray("<html>404</html>") << false;
        QTest::newRow("no version file") << QByteArray() << false;
    }
    void newerPackageIsToldWithItsPlace() {
        QFETCH(QByteArray, served);
        QFETCH(bool, told);
        ServedFiles files;
        gUpdateServer = files.hostAndPath();
        // An empty row puts no file at all, so the version request finds nothing.
        if (!served.isEmpty()) QVERIFY(files.put("download/reqora/reqora_lastver.txt", served));
        ScriptedPrompts door;
        if (told) door.expectMessage("새 버전 " + QString::fromUtf8(served.trimmed()) + "이(가) 나왔습니다.");
        // ReportNewerPackage returns true in every row, even with no file or with junk; only
        // whether a message appears differs. That message ends with the download folder's URL.
        QVERIFY(ReportNewerPackage());
        QVERIFY(door.allConsumed());
        if (told) QVERIFY(door.lastText().endsWith(files.url("download/reqora/")));
    }
};

QTEST_GUILESS_MAIN(TestPackageUpdate)
#include "test_package_update.moc"
