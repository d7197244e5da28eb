// Server addresses from the stack's address checker and the cache file next to the program.
#include "core/platform/program_folder.h"
#include "core/startup/server_address_util.h"
#include "support/address_checker.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Two entries share a name, so the lookup has to settle which host wins; the first one listed
// does.
const QByteArray kAnswer = R"({"success": true, "data": {"ver": "3", "servers": [
  {"name": "사내메신저DB서버", "host": "10.0.0.5"},
  {"name": "사내메신저DB서버", "host": "10.0.0.6"},
  {"name": "자동업데이트_런처", "host": "up.example:8080"}]}})";

QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

class TestServerAddress : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> programDir;
    QString cache() const { return programDir->path() + "/server_address_setting.json"; }

private slots:
    // Each test gets a fresh temporary program folder and cleared settings, so no cache file or
    // loaded addresses carry over from the test before.
    void init() {
        programDir = std::make_unique<QTemporaryDir>();
        SetProgramFolder(programDir->path());
        gServerSettings.reset();
    }
    void cleanup() {
        SetServerAddressCheckerBase(QString());
        SetProgramFolder(QString());
    }

    void noCacheNoNetworkFindsNothing() {
        // Port 1 on localhost refuses at once, so the fetch fails without any wait and no cache
        // file is written.
        SetServerAddressCheckerBase("http://127.0.0.1:1/serverinfo/server-address-checker.php");
        QVERIFY(!FetchServerAddresses(QString()));
        LoadServerSettings();
        QVERIFY(!gServerSettings);
        QCOMPARE(GetServerHost("사내메신저DB서버"), QString());
        QVERIFY(!QFile::exists(cache()));
    }

    void answerIsCachedWithBomAndFirstNameWins() {
        AddressChecker checker;
        QVERIFY(checker.answer(kAnswer));
        QVERIFY(FetchServerAddresses(QString()));
        // Only the data object is cached, not the success wrapper, and it is written after a UTF-8
        // byte order mark. With no cached version and no user, the request has no query string.
        QVERIFY(readFile(cache()).startsWith("\xEF\xBB\xBF{\"ver\": \"3\""));
        LoadServerSettings();
        QCOMPARE(GetServerHost("사내메신저DB서버"), QString("10.0.0.5"));
        QCOMPARE(GetServerHost("자동업데이트_런처"), QString("up.example:8080"));
        QCOMPARE(GetServerHost("사내메신저FTP"), QString());
        QCOMPARE(checker.requestLines(), QStringList{"GET /serverinfo/server-address-checker.php HTTP/1.1"});
    }

    void queryCarriesVersionAndUser_data() {
        QTest::addColumn<QByteArray>("cached");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("query");
        // The query is built from the cached ver and the user, and each part is left out when it
        // is empty. The ver is read from a cache file whether or not it starts with a BOM.
        QTest::newRow("version and user") << QByteArray("{\"ver\": \"3\", \"servers\": []}") << "abc"
                                          << "?ver=3&user=abc";
        QTest::newRow("user only") << QByteArray() << "abc"
                                   << "?user=abc";
        QTest::newRow("version only, cache without BOM") << QByteArray("{\"ver\": \"7\"}") << ""
                                                         << "?ver=7";
        QTest::newRow("neither") << QByteArray() << ""
                                 << "";
    }
    void queryCarriesVersionAndUser() {
        QFETCH(QByteArray, cached);
        QFETCH(QString, user);
        QFETCH(QString, query);
        if (!cached.isEmpty()) {
            QFile f(cache());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(cached);
        }
        AddressChecker checker;
        // Even an answer with success false makes FetchServerAddresses return true.
        QVERIFY(checker.answer("{\"success\": false}"));
        QVERIFY(FetchServerAddresses(user));
        QCOMPARE(checker.requestLines(),
                 QStringList{"GET /serverinfo/server-address-checker.php" + query + " HTTP/1.1"});
    }

    void failedAnswersLeaveTheCache_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("fetched");
        // success false counts as fetched, while a 500 status, a non-JSON body and JSON cut short
        // do not. In every row the cache file keeps its bytes and still loads.
        QTest::newRow("success false") << QByteArray("{\"success\": false, \"data\": {\"ver\": \"9\"}}") << 200 << true;
        QTest::newRow("server error") << kAnswer << 500 << false;
        QTest::newRow("not JSON") << QByteArray("<html>busy</html>") << 200 << false;
        QTest::newRow("cut short") << kAnswer.left(kAnswer.size() - 20) << 200 << false;
    }
    void failedAnswersLeaveTheCache() {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        const QByteArray good =
            "\xEF\xBB\xBF{\"ver\": \"2\", \"servers\": [{\"name\": \"사내메신저FTP\", \"host\": \"ftp.local\"}]}";
        QFile f(cache());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(good);
        f.close();
        AddressChecker checker;
        QVERIFY(checker.answer(body, status));
        QTEST(FetchServerAddresses(QString()), "fetched");
        QCOMPARE(readFile(cache()), good);
        LoadServerSettings();
        QCOMPARE(GetServerHost("사내메신저FTP"), QString("ftp.local"));
    }

    // A cache file that does not parse loads no hosts, so every lookup comes back empty.
    void corruptCacheFindsNothing() {
        QFile f(cache());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("{\"servers\": [{\"name\": ");
        f.close();
        LoadServerSettings();
        QCOMPARE(GetServerHost("사내메신저FTP"), QString());
    }
};

QTEST_GUILESS_MAIN(TestServerAddress)
#include "test_server_address.moc"
