// The whole start-up against the local stack: addresses, update step, login, session,
// main window; and each way it ends early.
#include "app/program_entry.h"
#include "core/db/session.h"
#include "core/platform/mac_address.h"
#include "core/platform/settings_store.h"
#include "core/platform/single_instance.h"
#include "core/startup/login_rules.h"
#include "core/startup/remembered_password.h"
#include "core/startup/server_globals.h"
#include "gui/login/frm_login.h"
#include "gui/main_window/frm_main.h"
#include "support/address_checker.h"
#include "support/fixture_test.h"
#include "support/main_window_fixture.h"
#include "support/scripted_prompts.h"
#include "support/served_files.h"

#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// This folder lies under the served root, and serveUpdate puts the version file and two shell
// scripts into it. Deleting the version file from it is how two tests reach the message about
// unreadable version information.
const QString kUpdateFolder = QStringLiteral("download/자동업데이트_v1/");
// setUp passes this to SetMacAddressOverride, so start-up reads this fixed address instead of the
// host's own; tearDown clears it again.
const QString kKimMac = QStringLiteral("00155DA1B2C3");

// The address list points the update launcher at a served folder holding a current
// checker; the FTP entry is missing on purpose.
QByteArray addressList(const QString& updateHost, const QString& dbHost) {
    // arg fills %1 and then %2, so the update launcher entry gets updateHost and the database
    // entry gets dbHost; startsToTheMainWindow checks that they end up in gUpdateServer and
    // gDBServer.
    return QStringLiteral(R"({"success": true, "data": {"ver": "5", "servers": [
        {"name": "자동업데이트_런처", "host": "%1"}, {"name": "사내메신저DB서버", "host": "%2"}]}})")
        .arg(updateHost, dbHost)
        .toUtf8();
}

// Shows the login the way exec() would and hands back how it closed, once its first
// activation has run: it then either fixed the registered id or closed.
int showLogin(QDialog& dialog) {
    // Every caller registers this with expectModal at the login step, so the dialog handed in here
    // is the login form.
    auto& login = static_cast<frmLogin&>(dialog);
    login.show();
    // This waits until the first activation has disabled the user-name box or hidden the dialog.
    // If qWaitFor times out, the test is failed rather than returning a result the login never
    // reached.
    if (!QTest::qWaitFor([&login] { return !login.txtUserName->isEnabled() || !login.isVisible(); }))
        QTest::qFail("the login never finished its first activation", __FILE__, __LINE__);
    return login.result();
}

}  // namespace

// Every test runs Main() from start to finish against a local file server and address checker
// built fresh in setUp. tearDown resets the lock path, the address override and the FTP address so
// they do not carry over into the next test.
class TestProgramEntry : public FixtureTest {
    Q_OBJECT
    std::unique_ptr<ServedFiles> served;
    std::unique_ptr<AddressChecker> checker;
    // A lock file in a private folder, so the single-instance check finds no other holder unless
    // secondInstance starts one.
    QTemporaryDir lockDir;

    // The two executables are shell scripts that exit with status 0, so anything the update step
    // runs ends at once.
    void serveUpdate() {
        QVERIFY(served->put(kUpdateFolder + "AutoVersionCheckerV1_lastver.txt", "0"));
        QVERIFY(served->put(kUpdateFolder + "AutoVersionCheckerV1.exe", "#!/bin/sh\nexit 0\n"));
        QVERIFY(served->put(kUpdateFolder + "filechanger.exe", "#!/bin/sh\nexit 0\n"));
    }

    void setUp() override {
        DBClose();  // Main opens the session itself
        served = std::make_unique<ServedFiles>();
        checker = std::make_unique<AddressChecker>();
        serveUpdate();
        QVERIFY(checker->answer(addressList(served->hostAndPath(), "127.0.0.1")));
        SetMacAddressOverride(kKimMac);
        // The login starts out with a saved password; cancelledLoginEndsWithoutSession forgets it
        // before the form is shown.
        SaveSetting(kLoginSettingsApp, "Config", "issave_passwd", "1");
        SaveSetting(kLoginSettingsApp, "Config", "passwd", "1234");
        SetInstanceLockPath(lockDir.path() + "/reqora.lock");
    }
    void tearDown() override {
        SetInstanceLockPath(QString());
        SetMacAddressOverride(QString());
        checker.reset();
        served.reset();
        // Cleared so that an FTP address set during one test does not carry into the next.
        gFTPServer.clear();
    }

private slots:
    void startsToTheMainWindow() {
        ScriptedPrompts door;
        // Prompts must come in this order: the login modal, then a question about two items past
        // their planned deployment date, answered false.
        door.expectModal(showLogin).expectQuestion("배포예정일이 지난 건이 2건 있습니다.", false);
        std::unique_ptr<FrmMain> window(Main());
        QVERIFY(window);
        QVERIFY(window->isVisible());
        // Polled rather than checked once, so the remaining prompts have time to be consumed after
        // Main returns.
        QTRY_VERIFY(door.allConsumed());
        QCOMPARE(gDBServer, QString("127.0.0.1"));
        QCOMPARE(gUpdateServer, served->hostAndPath());
        QCOMPARE(gFTPServer, kDefaultFTPServer);  // not in the list: the built-in address stays
        QVERIFY(window->windowTitle().endsWith(" : 김철수"));
        QVERIFY(gDB[0] && gDB[0]->connected());
        window.reset();
        DBClose();
    }

    void cancelledLoginEndsWithoutSession() {
        ForgetRememberedPassword();  // from the settings file and from the keyring
        ScriptedPrompts door;
        door.expectModal([](QDialog& login) {
                showLogin(login);
                // Rejecting after the first activation makes the modal return Rejected; Main must
                // then return null, and gDB[0] must stay empty.
                login.reject();
                return login.result();
            })
            .expectEnd();
        QVERIFY(!Main());
        QVERIFY(door.allConsumed());
        QVERIFY(!gDB[0]);
    }

    void unreachableDatabaseEndsAtTheAllowedPcCheck() {
        // Only the database host changes. Main must then show the connection failure, then the
        // allowed-PC refusal, and return null.
        QVERIFY(checker->answer(addressList(served->hostAndPath(), "127.0.0.2")));
        ScriptedPrompts door;
        door.expectModal(showLogin)
            .expectMessage("데이터베이스 서버에 접속할 수 없습니다.")
            .expectMessage("허용되지 않은 컴퓨터입니다.")
            .expectEnd();
        QVERIFY(!Main());
        QVERIFY(door.allConsumed());
    }

    void unreadableUpdateVersionStillStarts() {
        // With the version file gone, the first prompt is the message about unreadable version
        // information, shown before the login, and start-up still reaches the main window.
        QFile::remove(served->localPath(kUpdateFolder + "AutoVersionCheckerV1_lastver.txt"));
        ScriptedPrompts door;
        door.expectMessage("의 최신버전 정보를 읽어올 수 없습니다!")
            .expectModal(showLogin)
            .expectQuestion("배포예정일이 지난 건이", false);
        std::unique_ptr<FrmMain> window(Main());
        QVERIFY(window);
        QTRY_VERIFY(door.allConsumed());
        window.reset();
        DBClose();
    }

    void secondInstance_data() {
        QTest::addColumn<bool>("answerYes");
        QTest::newRow("no ends at once") << false;
        QTest::newRow("yes starts without the self-update") << true;
    }
    void secondInstance() {
        QFETCH(bool, answerYes);
        QTemporaryDir otherLockDir;  // this process holds the earlier lock already
        const QString lock = otherLockDir.path() + "/reqora.lock";
        SetInstanceLockPath(lock);
        QProcess holder;
        // A separate bash process takes a non-blocking flock on the lock file, passed in as $0,
        // and prints held only once it has the lock; it then sleeps, so the lock stays taken while
        // Main runs.
        holder.start("bash", {"-c", "exec 9>\"$0\"; flock -n 9 && echo held && exec sleep 60", lock});
        // Waiting for held makes sure the lock is taken before Main checks it.
        QVERIFY(holder.waitForReadyRead(5000));
        QFile::remove(served->localPath(kUpdateFolder + "AutoVersionCheckerV1_lastver.txt"));  // would be a message

        ScriptedPrompts door;
        // Main asks whether to start another instance. No must end without a window; Yes goes on
        // to the login without the self-update, which is why no version message is scripted.
        door.expectQuestion("이미 프로그램이 실행중입니다.", answerYes);
        if (answerYes)
            door.expectModal(showLogin).expectQuestion("배포예정일이 지난 건이", false);
        else
            door.expectEnd();
        std::unique_ptr<FrmMain> window(Main());
        QCOMPARE(bool(window), answerYes);
        QTRY_VERIFY(door.allConsumed());
        // The holder is killed so the lock is released before its temporary folder is removed.
        holder.kill();
        holder.waitForFinished();
        window.reset();
        DBClose();
    }
};

QTEST_MAIN(TestProgramEntry)
#include "test_program_entry.moc"
