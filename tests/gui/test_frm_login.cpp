// The login window against the seeded database: the allowed-PC check, passwords, and the
// remembered password.
#include "core/platform/mac_address.h"
#include "core/platform/secret_store.h"
#include "core/platform/settings_store.h"
#include "core/startup/identity.h"
#include "core/startup/login_rules.h"
#include "core/startup/server_globals.h"
#include "gui/login/frm_login.h"
#include "support/fixture_test.h"
#include "support/main_window_fixture.h"
#include "support/scripted_prompts.h"
#include "support/test_database.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// setUp installs this value as the computer's address, so every slot starts on a registered
// computer unless it overrides it.
const QString kKimMac = QStringLiteral("00155DA1B2C3");  // registered for kimcs
const QString kConfig = QStringLiteral("Config");

// "저장" ticked with the password in the settings file, as older versions kept it.
void remember(const QString& password) {
    // Writes the flag and the plain password under the settings keys, so the tests can check the
    // move into the keyring.
    SaveSetting(kLoginSettingsApp, kConfig, "issave_passwd", "1");
    SaveSetting(kLoginSettingsApp, kConfig, "passwd", password);
}

// The password the keyring holds for the login; empty when none.
QString inKeyring() {
    // Any status other than Ok, NotFound included, reads as an empty string.
    const SecretRead read = ReadSecret(kLoginSettingsApp, "passwd");
    return read.status == SecretStatus::Ok ? read.value : QString();
}

// Shows the window and lets its first activation (queued by the show) run: it either
// fixes the registered id in its box or closes the window.
bool activate(frmLogin& login) {
    login.show();
    // Waits until the id box is disabled or the window is hidden. It returns false if neither
    // happens within qWaitFor's default timeout.
    return QTest::qWaitFor([&login] { return !login.txtUserName->isEnabled() || !login.isVisible(); });
}

}  // namespace

class TestFrmLogin : public FixtureTest {
    Q_OBJECT

    void setUp() override {
        // Each slot starts with no password in the keyring, the default server, no signed-in id
        // and the registered address.
        QCOMPARE(DeleteSecret(kLoginSettingsApp, "passwd"), SecretStatus::Ok);
        gDBServer = kDefaultDBServer;
        gUserId.clear();
        SetMacAddressOverride(kKimMac);
    }
    // An empty string removes the address override.
    void tearDown() override { SetMacAddressOverride(QString()); }

private slots:
    void initTestCase() {
        // Checked once before any slot, so an unreachable keyring fails the case with a hint
        // instead of failing every setUp.
        QVERIFY2(DeleteSecret(kLoginSettingsApp, "passwd") == SecretStatus::Ok,
                 "no keyring answers on the session bus: run the tests through ./dev test");
    }

    void computerNotAllowedEndsWithItsAddress_data() {
        QTest::addColumn<QString>("mac");
        QTest::newRow("unregistered") << "001122334455";
        QTest::newRow("blocked") << "3C7C3F0A9B12";
    }
    void computerNotAllowedEndsWithItsAddress() {
        QFETCH(QString, mac);
        SetMacAddressOverride(mac);
        ScriptedPrompts door;
        // The refused message ends with the address it rejected; after it, the script expects the
        // end of the run.
        door.expectMessage("허용되지 않은 컴퓨터입니다. 관리자에게 문의바랍니다.\r\nMAC: " + mac).expectEnd();
        frmLogin login;
        // Here activate is satisfied because the window closes, not because an id is fixed.
        QVERIFY(activate(login));
        QVERIFY(door.allConsumed());
        QVERIFY(!login.LoginOK);
        QVERIFY(!login.isVisible());
    }

    void registeredIdIsFixedAndWrongPasswordKeepsTheWindow() {
        ScriptedPrompts door;
        frmLogin login;
        QVERIFY(activate(login));
        QCOMPARE(login.txtUserName->text(), QString("kimcs"));
        QVERIFY(!login.txtUserName->isEnabled());
        QVERIFY(login.isVisible());  // nothing remembered: waits for the password

        door.expectMessage("암호가 잘못되었습니다.");
        login.txtPassword->setText("12345");
        QTest::mouseClick(login.cmdOK, Qt::LeftButton);
        QVERIFY(door.allConsumed());
        // The transcript line holds the kind, the caption and the text, so the caption is checked
        // here as well.
        QCOMPARE(door.transcript().last(), QString("message: 로그인 | 암호가 잘못되었습니다."));
        QVERIFY(login.isVisible());
        // A wrong password is left selected, so the next typing replaces it.
        QCOMPARE(login.txtPassword->selectedText(), QString("12345"));

        // The correct password signs in and fills the user globals from the user's row.
        login.txtPassword->setText("1234");
        QTest::mouseClick(login.cmdOK, Qt::LeftButton);
        QVERIFY(login.LoginOK);
        QCOMPARE(gUserId, QString("kimcs"));
        QCOMPARE(gUserName, QString("김철수"));
        QCOMPARE(gUserGroup, qint16(1));
        QCOMPARE(gUserDept, qint16(2));
        QVERIFY(!gUserLevelZero);
    }

    // A password an older version left in the settings file moves into the keyring at
    // the first load and leaves the file; from the keyring it logs in by itself.
    void rememberedPasswordLogsInWithoutAClick() {
        remember("1234");
        ScriptedPrompts door;
        frmLogin login;
        // The move already happens in the constructor. The file key is now empty rather than
        // missing, because "unset" is not returned, and the keyring holds the password.
        QVERIFY(login.chkpwdSave->isChecked());
        QCOMPARE(GetSetting(kLoginSettingsApp, kConfig, "passwd", "unset"), QString());
        QCOMPARE(inKeyring(), QString("1234"));
        // With a remembered password, the first activation signs in on its own and closes the
        // window.
        QVERIFY(activate(login));
        QVERIFY(login.LoginOK);
        QVERIFY(!login.isVisible());
        QCOMPARE(gUserId, QString("kimcs"));
        QVERIFY(door.allConsumed());
    }

    void passwordInTheKeyringLogsInWithoutAClick() {
        SaveSetting(kLoginSettingsApp, kConfig, "issave_passwd", "1");
        QCOMPARE(WriteSecret(kLoginSettingsApp, "passwd", "1234"), SecretStatus::Ok);
        ScriptedPrompts door;
        frmLogin login;
        QCOMPARE(login.txtPassword->text(), QString("1234"));
        QVERIFY(activate(login));
        QVERIFY(login.LoginOK);
        QCOMPARE(gUserId, QString("kimcs"));
        QVERIFY(door.allConsumed());
        // The key never existed, so the default "unset" comes back.
        QCOMPARE(GetSetting(kLoginSettingsApp, kConfig, "passwd", "unset"), QString("unset"));  // never written
    }

    void hiddenUserCannotLogIn() {
        // The id registered for this computer is expected to belong to a hidden user. The
        // remembered password is still refused with the same wrong-password message.
        QVERIFY(TestDatabase::RootExec(
            "INSERT INTO nv_inhouse.user_mac (user_id, mac_addr, block) VALUES ('seomj', '0A0A0A0A0A0A', 0);"));
        SetMacAddressOverride("0A0A0A0A0A0A");
        remember("1234");
        ScriptedPrompts door;
        door.expectMessage("암호가 잘못되었습니다.");
        frmLogin login;
        QVERIFY(activate(login));
        QVERIFY(door.allConsumed());
        QVERIFY(!login.LoginOK);
        QCOMPARE(login.txtUserName->text(), QString("seomj"));
    }

    void passwordWithQuoteAndBackslash() {
        // The C++ literal "a''b\\\\c" reaches SQL as 'a''b\\c', so the stored hash is of a'b\c.
        QVERIFY(TestDatabase::RootExec(
            "INSERT INTO nv_inhouse.user (id, name, password2, deptcode, level, hidden, groupcode) "
            "VALUES ('quote', '따옴표', SHA1('a''b\\\\c'), 1, 1, 0, 0);"
            "INSERT INTO nv_inhouse.user_mac (user_id, mac_addr, block) VALUES ('quote', '0B0B0B0B0B0B', 0);"));
        SetMacAddressOverride("0B0B0B0B0B0B");
        ScriptedPrompts door;
        frmLogin login;
        QVERIFY(activate(login));
        door.expectMessage("암호가 잘못되었습니다.");
        login.txtPassword->setText("a'b");  // would end the literal early without escaping
        QTest::mouseClick(login.cmdOK, Qt::LeftButton);
        QVERIFY(!login.LoginOK);
        // This logs in only if the quote and the backslash both reach the hash check unchanged.
        login.txtPassword->setText("a'b\\c");
        QTest::mouseClick(login.cmdOK, Qt::LeftButton);
        QVERIFY(login.LoginOK);
        QCOMPARE(gUserName, QString("따옴표"));
        QVERIFY(door.allConsumed());
    }

    void clearingSaveForgetsThePasswordAtOnce() {
        // A wrong remembered password fails the automatic login, yet it stays in the keyring until
        // the box is unticked.
        remember("wrong");
        ScriptedPrompts door;
        door.expectMessage("암호가 잘못되었습니다.");
        frmLogin login;
        QVERIFY(activate(login));
        QVERIFY(door.allConsumed());
        QCOMPARE(inKeyring(), QString("wrong"));
        // Unticking at once empties the file key, stores "0" as the flag and deletes the keyring
        // entry.
        QTest::mouseClick(login.chkpwdSave, Qt::LeftButton);
        QVERIFY(!login.chkpwdSave->isChecked());
        QCOMPARE(GetSetting(kLoginSettingsApp, kConfig, "passwd", "unset"), QString());
        QCOMPARE(GetSetting(kLoginSettingsApp, kConfig, "issave_passwd"), QString("0"));
        QCOMPARE(ReadSecret(kLoginSettingsApp, "passwd").status, SecretStatus::NotFound);

        // ticking it again stores what is typed; an edited password is stored on leaving the
        // box; the file never holds it
        QTest::mouseClick(login.chkpwdSave, Qt::LeftButton);
        // Ticking again stores whatever the box holds at that moment.
        QCOMPARE(inKeyring(), QString("wrong"));
        login.txtPassword->setFocus();
        QTest::keyClicks(login.txtPassword, "1");
        // Moving focus out of the box stores the edited text, so "wrong1" reaches the keyring
        // without a click.
        login.chkpwdSave->setFocus();
        QCOMPARE(inKeyring(), QString("wrong1"));
        QCOMPARE(GetSetting(kLoginSettingsApp, kConfig, "passwd", "unset"), QString());
    }

    // With "저장" unticked, leaving the box after typing keeps the password out of the settings.
    void untickedBoxKeepsATypedPasswordUnstored() {
        ScriptedPrompts door;
        frmLogin login;
        QVERIFY(activate(login));
        QVERIFY(!login.chkpwdSave->isChecked());
        login.txtPassword->setFocus();
        // Focus changes arrive as events, so the check waits for them before typing.
        QTRY_VERIFY(login.txtPassword->hasFocus());
        QTest::keyClicks(login.txtPassword, "secret");
        login.chkpwdSave->setFocus();
        QTRY_VERIFY(login.chkpwdSave->hasFocus());
        // Nothing is written when the box is unticked, so the default "unset" comes back.
        QCOMPARE(GetSetting(kLoginSettingsApp, kConfig, "passwd", "unset"), QString("unset"));
        QVERIFY(login.isVisible());
    }

    void cancelLeavesLoginFalse() {
        ScriptedPrompts door;
        frmLogin login;
        QVERIFY(activate(login));
        QTest::mouseClick(login.cmdCancel, Qt::LeftButton);
        QVERIFY(!login.LoginOK);
        // Cancel rejects the dialog and leaves LoginOK false.
        QCOMPARE(login.result(), int(QDialog::Rejected));
    }
};

QTEST_MAIN(TestFrmLogin)
#include "test_frm_login.moc"
