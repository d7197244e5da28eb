// The login on a computer where no keyring answers (CTest points this test at a session bus
// that does not exist): the remembered password is not kept anywhere, the check box clears
// itself, and the user is told why once.
#include "core/platform/mac_address.h"
#include "core/platform/secret_store.h"
#include "core/platform/settings_store.h"
#include "core/startup/login_rules.h"
#include "core/startup/remembered_password.h"
#include "gui/login/frm_login.h"
#include "support/fixture_test.h"
#include "support/main_window_fixture.h"
#include "support/scripted_prompts.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

namespace {

const QString kConfig = QStringLiteral("Config");

void activate(frmLogin& login) {
    login.show();
    QVERIFY(QTest::qWaitForWindowExposed(&login));
    QTRY_VERIFY(!login.txtUserName->text().isEmpty());  // the first activation ran
}

}  // namespace

class TestFrmLoginNoKeyring : public FixtureTest {
    Q_OBJECT

    void setUp() override {
        SetMacAddressOverride(QStringLiteral("00155DA1B2C3"));  // registered for kimcs
    }
    void tearDown() override { SetMacAddressOverride(QString()); }

private slots:
    void initTestCase() { QCOMPARE(ReadSecret(kLoginSettingsApp, "passwd").status, SecretStatus::Unavailable); }

    // A remembered password from the settings file, or only the tick: the file keeps no
    // password, the box is cleared for good, the window waits for the password.
    void rememberedPasswordIsDropped_data() {
        QTest::addColumn<QString>("inFile");
        QTest::newRow("password in the settings file") << "1234";
        QTest::newRow("password meant to be in the keyring") << "";
    }
    void rememberedPasswordIsDropped() {
        QFETCH(QString, inFile);
        SaveSetting(kLoginSettingsApp, kConfig, "issave_passwd", "1");
        SaveSetting(kLoginSettingsApp, kConfig, "passwd", inFile);
        ScriptedPrompts door;
        door.expectMessage(kNoKeyringMessage);
        frmLogin login;
        QVERIFY(!login.chkpwdSave->isChecked());
        QVERIFY(login.txtPassword->text().isEmpty());
        QCOMPARE(GetSetting(kLoginSettingsApp, kConfig, "passwd", "unset"), QString());
        QCOMPARE(GetSetting(kLoginSettingsApp, kConfig, "issave_passwd"), QString("0"));
        activate(login);
        QVERIFY(door.allConsumed());
        QVERIFY(!login.LoginOK);
        QVERIFY(login.isVisible());

        // the next start says nothing more
        ScriptedPrompts quiet;
        frmLogin next;
        activate(next);
        QVERIFY(quiet.allConsumed());
        QCOMPARE(quiet.transcript(), QStringList());
    }

    // Ticking "저장" cannot keep the password: the box clears itself, said once per window.
    void tickingClearsItself() {
        ScriptedPrompts door;
        frmLogin login;
        activate(login);
        login.txtPassword->setText("1234");
        door.expectMessage(kNoKeyringMessage);
        login.chkpwdSave->click();
        QVERIFY(door.allConsumed());
        QVERIFY(!login.chkpwdSave->isChecked());
        login.chkpwdSave->click();
        QVERIFY(!login.chkpwdSave->isChecked());
        QCOMPARE(door.transcript().size(), 1);
        QCOMPARE(GetSetting(kLoginSettingsApp, kConfig, "issave_passwd"), QString("0"));
        QVERIFY(GetSetting(kLoginSettingsApp, kConfig, "passwd").isEmpty());
    }
};

QTEST_MAIN(TestFrmLoginNoKeyring)
#include "test_frm_login_no_keyring.moc"
