/*
 * Prepares and restores the environment main-window tests run in, and holds helpers they share.
 * The constructor points the clock, program folder and settings store at fixed or temporary places
 * before loading the database, and the destructor undoes each. The Open methods log in before
 * building the window, so it is built for that user, and return null on any failed step.
 */
#include "support/main_window_fixture.h"

#include "core/db/reference_lists.h"
#include "core/db/session.h"
#include "core/platform/clock.h"
#include "core/platform/program_folder.h"
#include "core/platform/settings_store.h"
#include "core/startup/identity.h"
#include "gui/editor/frm_save.h"
#include "gui/main_window/frm_main.h"
#include "support/test_database.h"

#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include "gui/widgets/spread_grid.h"

MainWindowFixture::MainWindowFixture() {
    SetClockOverride(QDateTime(QDate::currentDate(), QTime(15, 0)));
    SetProgramFolder(programDir_.path());
    SetSettingsRoot(settingsDir_.path());
    // The chain stops at the first failing step, so ready_ is true only when the reload, the
    // session and both lists all succeeded.
    ready_ = TestDatabase::Reload() && TestDatabase::OpenSession() && LoadIssueCodes() && LoadPartList();
}

// The body runs before the members are destroyed, so the folder and settings paths are cleared
// while the temporary directories still exist.
MainWindowFixture::~MainWindowFixture() {
    DBClose();
    SetProgramFolder(QString());
    SetSettingsRoot(QString());
    SetClockOverride({});
}

bool MainWindowFixture::LogInAs(const QString& id) {
    std::unique_ptr<ClientRecordset> rs;
    // A result below 1 covers both a missing user row and a failed query; either way nobody is
    // logged in.
    if (SqlOpen(rs, QStringLiteral("SELECT * FROM user WHERE id='") + SqlEscape(id) + QStringLiteral("'")) < 1)
        return false;
    return CheckLogin(*rs);
}

QStringList QueryColumn(const QString& sql) {
    std::unique_ptr<ClientRecordset> rs;
    QStringList values;
    if (SqlOpen(rs, sql) >= 1)
        for (qsizetype r = 0; r < rs->RecordCount(); ++r) values << rs->Cell(r, 0);
    CloseRecordset(rs);
    return values;
}

// The inner join drops requests whose rgster has no user row; the condition is spliced in unquoted
// and may name columns of a or u.
QStringList IssuesWhere(const QString& condition) {
    return QueryColumn(QStringLiteral("SELECT a.idx FROM issues a INNER JOIN user u ON a.rgster = u.name WHERE ") +
                       condition + QStringLiteral(" ORDER BY a.idx DESC"));
}

QStringList GridColumn(const SpreadGrid& grid, int col) {
    QStringList texts;
    for (int row = 1; row <= grid.MaxRows(); ++row) texts << grid.Text(col, row);
    return texts;
}

std::unique_ptr<FrmMain> MainWindowFixture::OpenShownMainWindow(const QString& id) {
    if (!LogInAs(id)) return nullptr;
    auto window = std::make_unique<FrmMain>();
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get())) return nullptr;
    return window;
}

std::unique_ptr<FrmMain> MainWindowFixture::OpenUnshownMainWindow(const QString& id) {
    if (!LogInAs(id)) return nullptr;
    return std::make_unique<FrmMain>();
}

std::unique_ptr<frmSave> MainWindowFixture::OpenShownEditor(const QString& id, qint32 idx) {
    if (!LogInAs(id)) return nullptr;
    auto editor = std::make_unique<frmSave>();
    if (!editor->OpenRec(idx)) return nullptr;
    editor->show();
    if (!QTest::qWaitForWindowExposed(editor.get())) return nullptr;
    return editor;
}

QString IssueColumn(qint32 idx, const QString& name) {
    return SqlGetValue(QStringLiteral("SELECT ") + name + QStringLiteral(" FROM issues WHERE idx=") +
                       QString::number(idx));
}

void ShowEverything(FrmMain& window) {
    window.ResetFilters();
    window.cmbTerm->setCurrentIndex(0);
    window.btnRefresh_Click();
}

// Returns -1 when the panel has no btnCancel child, otherwise the panel's result after the click,
// so it can serve as an expectModal drive.
int CancelMergePanel(QDialog& panel) {
    QPushButton* cancel = panel.findChild<QPushButton*>(QStringLiteral("btnCancel"));
    if (!cancel) return -1;
    cancel->click();
    return panel.result();
}
