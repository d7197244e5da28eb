#pragma once
#include <QDialog>
#include <array>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class cMySQL;

// The login window. On its first activation it checks that this computer is registered
// and fixes the id to the registered one; a remembered password logs in by itself.
class frmLogin : public QDialog {
    Q_OBJECT
public:
    explicit frmLogin(QWidget* parent = nullptr);
    ~frmLogin() override;

    bool LoginOK = false;

    std::array<QLabel*, 2> lblLabels{};
    QLineEdit* txtUserName = nullptr;
    QLineEdit* txtPassword = nullptr;
    QCheckBox* chkpwdSave = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

    void FirstActivation();
    void cmdOK_Click();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void chkpwdSave_Click();
    void storePassword(const QString& value);
    void tellNoKeyring();  // once per window

    std::unique_ptr<cMySQL> db_;
    bool firstActivation_ = true;
    bool passwordChanged_ = false;
    bool keyringNoticeDue_ = false;  // the load found no keyring; said on the first activation
    bool keyringNoticeShown_ = false;
};
