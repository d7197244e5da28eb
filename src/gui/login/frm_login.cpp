/*
 * A login dialog that shows first, then checks on the next event loop turn that this computer is
 * registered. If it is not, the user sees the MAC address and the program ends. If it is, the id
 * is fixed to the registered one, a database connection is opened, and a loaded password logs in
 * at once. cmdOK_Click runs the login query on that connection and keeps CheckLogin's result in
 * LoginOK. The remembered password stays in step with the checkbox and with edits to the password
 * box. A missing keyring unchecks the box and is reported once per window.
 */
#include "gui/login/frm_login.h"

#include "core/db/mysql_connection.h"
#include "core/db/session.h"
#include "core/platform/mac_address.h"
#include "core/platform/user_prompts.h"
#include "core/startup/allowed_pc.h"
#include "core/startup/db_account.h"
#include "core/startup/identity.h"
#include "core/startup/login_rules.h"
#include "core/startup/remembered_password.h"
#include "core/startup/server_globals.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

frmLogin::frmLogin(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmLogin"));
    setWindowTitle(QStringLiteral("로그인"));

    lblLabels[0] = new QLabel(QStringLiteral("아이디(&U):"), this);
    lblLabels[1] = new QLabel(QStringLiteral("암호(&P):"), this);
    txtUserName = new QLineEdit(this);
    txtUserName->setObjectName(QStringLiteral("txtUserName"));
    txtPassword = new QLineEdit(this);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setEchoMode(QLineEdit::Password);
    txtPassword->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));  // '*'
    lblLabels[0]->setBuddy(txtUserName);
    lblLabels[1]->setBuddy(txtPassword);
    chkpwdSave = new QCheckBox(QStringLiteral("저장"), this);
    chkpwdSave->setObjectName(QStringLiteral("chkpwdSave"));
    cmdOK = new QPushButton(QStringLiteral("확인"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("취소"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

    auto* grid = new QGridLayout;
    grid->addWidget(lblLabels[0], 0, 0);
    grid->addWidget(txtUserName, 0, 1, 1, 2);
    grid->addWidget(lblLabels[1], 1, 0);
    grid->addWidget(txtPassword, 1, 1);
    grid->addWidget(chkpwdSave, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    setFixedWidth(320);

    // Loading the stored state: setChecked does not count as a click.
    const RememberedPassword remembered = LoadRememberedPassword();
    txtPassword->setText(remembered.password);
    chkpwdSave->setChecked(remembered.save);
    // The notice waits for FirstActivation, after the registration check.
    keyringNoticeDue_ = remembered.keyringMissing;
    txtPassword->installEventFilter(this);

    connect(cmdOK, &QPushButton::clicked, this, &frmLogin::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(chkpwdSave, &QCheckBox::clicked, this, &frmLogin::chkpwdSave_Click);
    // textEdited fires only for the user's typing, not for setText, so the loaded password never
    // counts as changed.
    connect(txtPassword, &QLineEdit::textEdited, this, [this] { passwordChanged_ = true; });
}

frmLogin::~frmLogin() = default;

// The zero-delay timer runs FirstActivation after the show event returns, so the dialog is on
// screen first. The flag keeps a second show from running it again.
void frmLogin::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (firstActivation_) {
        firstActivation_ = false;
        QTimer::singleShot(0, this, &frmLogin::FirstActivation);
    }
}

void frmLogin::FirstActivation() {
    const QString registered = GetAllowMyPC();
    if (registered.isEmpty()) {
        prompts().message(MsgKind::Plain,
                          QStringLiteral("허용되지 않은 컴퓨터입니다. 관리자에게 문의바랍니다.") +
                              QStringLiteral("\r\n") + QStringLiteral("MAC: ") + GetMyMacAddress(),
                          QString());
        reject();
        // reject alone would only close the dialog; the program is ended as well.
        prompts().endProgram(0);
        return;
    }
    txtUserName->setText(registered);
    txtUserName->setEnabled(false);
    if (keyringNoticeDue_) tellNoKeyring();

    db_ = std::make_unique<cMySQL>();
    // If the connection fails, db_ is dropped, so a later cmdOK_Click returns at once, and the
    // dialog is rejected.
    if (!db_->real_connect(GetDBServerAddress(), kDBAccount, kDBPassword, kDBAccount, 3306, QString(), 0, false)) {
        db_.reset();
        reject();
        return;
    }
    // The id is always set by now, so a remembered password logs in without a click.
    if (!txtUserName->text().isEmpty() && !txtPassword->text().isEmpty()) cmdOK_Click();
}

void frmLogin::cmdOK_Click() {
    if (!db_) return;
    auto rs = db_->query(LoginQuery(txtUserName->text(), txtPassword->text()));
    // A failed query and a query that returns no rows both read as a wrong password. Selecting
    // everything lets the next typing replace the old password.
    if (!rs || db_->affected_rows() < 1) {
        MsgInfo(QStringLiteral("암호가 잘못되었습니다."), QStringLiteral("로그인"));
        txtPassword->setFocus();
        txtPassword->selectAll();
        return;
    }
    LoginOK = CheckLogin(*rs);
    accept();
}

void frmLogin::chkpwdSave_Click() {
    const bool save = chkpwdSave->isChecked();
    // The checkbox state is stored before the password is stored or forgotten.
    SaveRememberedPasswordState(save);
    if (save)
        storePassword(txtPassword->text());
    else
        ForgetRememberedPassword();
}

// Without a keyring the password is not remembered at all: the box clears itself.
void frmLogin::storePassword(const QString& value) {
    if (StoreRememberedPassword(value)) return;
    chkpwdSave->setChecked(false);
    tellNoKeyring();
}

// The due flag is cleared even when the notice was already shown, so FirstActivation does not ask
// again.
void frmLogin::tellNoKeyring() {
    keyringNoticeDue_ = false;
    if (keyringNoticeShown_) return;
    keyringNoticeShown_ = true;
    MsgInfo(kNoKeyringMessage, QStringLiteral("로그인"));
}

// FocusIn resets the change flag, so only edits made while the box has focus this time cause a
// store on FocusOut. Events are never consumed here.
bool frmLogin::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtPassword) {
        if (event->type() == QEvent::FocusIn) {
            passwordChanged_ = false;
        } else if (event->type() == QEvent::FocusOut && chkpwdSave->isChecked() && passwordChanged_) {
            storePassword(txtPassword->text());
        }
    }
    return QDialog::eventFilter(watched, event);
}
