/*
 * Starts the program in a fixed order. It checks for another running copy, then resolves the
 * update, database and FTP servers from the fetched settings with defaults as fallback. Next it
 * runs the auto-update and shows the login dialog, then connects to the database and loads its
 * code lists, and finally opens the main window. Each failure or program end along the way returns
 * null, so main never enters the event loop.
 */
#include "startup/program_entry.h"

#include "db/reference_lists.h"
#include "db/session.h"
#include "issues/frm_main.h"
#include "platform/app_title.h"
#include "platform/os_type_code.h"
#include "platform/single_instance.h"
#include "platform/user_prompts.h"
#include "startup/auto_update.h"
#include "startup/db_account.h"
#include "startup/frm_login.h"
#include "startup/server_address_util.h"
#include "startup/server_globals.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

QString GetDBServerAddress() { return gDBServer; }

void PrepareApplication() {
    // The static pointer makes repeated calls install the Qt base translation only once; the
    // translator is parented to the application, which deletes it.
    static QTranslator* qtTexts = nullptr;
    if (!qtTexts) {
        qtTexts = new QTranslator(QCoreApplication::instance());
        if (qtTexts->load(QLocale(QLocale::Korean), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(qtTexts);
    }
    // A window without a title of its own is shown under the application's name. The display
    // name would be appended to every titled window as well, so the name carries the title.
    QCoreApplication::setApplicationName(gAppTitle);
}

bool DBConnect() {
    if (!DBInit(gDBServer, kDBAccount, kDBPassword, kDBAccount, QString(), 0, kDBCharSet)) return false;
    const int os = GetOSTypeCode();
    // Memory freeing is switched on only for OS type codes 1 through 79.
    if (os >= 1 && os < 80) SetDoMemFree(true);
    return LoadIssueCodes() && LoadPartList();
}

void DBCloseAndEnd() {
    DBClose();
    prompts().endProgram(0);
}

FrmMain* Main() {
    // When another copy runs, only a yes answer lets this one continue; the same flag is later
    // passed to RunAutoUpdate.
    const bool another = AnotherInstanceRunning();
    if (another && MsgQuestion(QStringLiteral("이미 프로그램이 실행중입니다.") + QStringLiteral("\r\n\r\n") +
                                   QStringLiteral("새창으로 프로그램을 하나 더 실행하시겠습니까?"),
                               QStringLiteral("중복실행")) != MsgYes) {
        prompts().endProgram(0);
        return nullptr;
    }
    // Defaults are set first so that an empty server entry keeps the built-in address; FTP falls
    // back the same way.
    gUpdateServer = kDefaultUpdateServer;
    gDBServer = kDefaultDBServer;

    FetchServerAddresses(QString());
    LoadServerSettings();
    const QString update = GetServerHost(QStringLiteral("자동업데이트_런처"));
    const QString db = GetServerHost(QStringLiteral("사내메신저DB서버"));
    const QString ftp = GetServerHost(QStringLiteral("사내메신저FTP"));
    if (!update.isEmpty()) gUpdateServer = update;
    if (!db.isEmpty()) gDBServer = db;
    gFTPServer = ftp.isEmpty() ? kDefaultFTPServer : ftp;

    RunAutoUpdate(another);
    if (prompts().programEnded()) return nullptr;

    {
        frmLogin login;
        prompts().runModal(login);
        if (prompts().programEnded()) return nullptr;
        if (!login.LoginOK) {
            DBCloseAndEnd();
            return nullptr;
        }
    }
    if (!DBConnect()) {
        DBCloseAndEnd();
        return nullptr;
    }
    auto* window = new FrmMain;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    return window;
}
