#include "support/main_window_fixture.h"

#include "db/reference_lists.h"
#include "db/session.h"
#include "platform/program_folder.h"
#include "platform/settings_store.h"
#include "startup/identity.h"
#include "support/test_database.h"

MainWindowFixture::MainWindowFixture() {
    SetProgramFolder(programDir_.path());
    SetSettingsRoot(settingsDir_.path());
    ready_ = TestDatabase::Reload() && TestDatabase::OpenSession() && LoadIssueCodes() && LoadPartList();
}

MainWindowFixture::~MainWindowFixture() {
    DBClose();
    SetProgramFolder(QString());
    SetSettingsRoot(QString());
}

bool MainWindowFixture::LogInAs(const QString& id) {
    std::unique_ptr<ClientRecordset> rs;
    if (SqlOpen(rs, QStringLiteral("SELECT * FROM user WHERE id='") + SqlEscape(id) + QStringLiteral("'")) < 1) return false;
    return CheckLogin(*rs);
}
