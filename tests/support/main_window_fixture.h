#pragma once
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

class FrmMain;
class frmSave;
class QDialog;

class SpreadGrid;

// What a main-window test stands on: a temporary program folder and settings store, the
// seeded database opened as the session with its reference lists, a logged-in user, and
// the clock at 15:00 of the real today (the seed's dates are relative to the day it loads).
class MainWindowFixture {
public:
    MainWindowFixture();
    ~MainWindowFixture();
    bool ready() const { return ready_; }

    // Logs in as a seeded account: sets the identity globals from its user row.
    bool LogInAs(const QString& id);
    // The main window of that user, shown and exposed; null when either failed.
    std::unique_ptr<FrmMain> OpenShownMainWindow(const QString& id);
    // The main window of that user, loaded but not shown, so the first showing's overdue
    // question stays out; null when the login failed.
    std::unique_ptr<FrmMain> OpenUnshownMainWindow(const QString& id);
    // The editor of that user on request idx (0 = new), shown and exposed; null when any
    // step failed.
    std::unique_ptr<frmSave> OpenShownEditor(const QString& id, qint32 idx);

private:
    QTemporaryDir programDir_;
    QTemporaryDir settingsDir_;
    bool ready_ = false;
};

// The first column of every row a SELECT returns, in order.
QStringList QueryColumn(const QString& sql);
// The request numbers that meet a condition, newest first, as the list joins its rows.
QStringList IssuesWhere(const QString& condition);
// One column of one request as stored.
QString IssueColumn(qint32 idx, const QString& name);
// Every filter at "all", every period, the list refreshed.
void ShowEverything(FrmMain& window);
// The texts of one grid column, rows 1 to the row count.
QStringList GridColumn(const SpreadGrid& grid, int col);
// Drives the merge panel that follows a save refused by the lock: "취소", nothing saved.
int CancelMergePanel(QDialog& panel);
