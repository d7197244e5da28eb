/*
 * Sets Qt's own texts to Korean and names the application, then runs start-up in a fixed order.
 * The order is the duplicate-instance question, server addresses, the update step, the modal
 * login, the database connection and then the main window. Server addresses start from the
 * defaults, and each non-empty host from the fetched settings overrides its default. After each
 * step that can end the program, a prompts().programEnded() check or a false result returns null.
 * On that null, main() returns before the event loop.
 */
#include "app/program_entry.h"

#include "core/platform/app_title.h"
#include "core/platform/single_instance.h"
#include "core/platform/user_prompts.h"
#include "core/startup/auto_update.h"
#include "core/startup/db_connect.h"
#include "core/startup/server_address_util.h"
#include "core/startup/server_globals.h"
#include "gui/login/frm_login.h"
#include "gui/main_window/frm_main.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void PrepareApplication() {
    // Static, so a second call neither builds nor installs another translator; parented to the
    // application object, which deletes it.
    static QTranslator* qtTexts = nullptr;
    if (!qtTexts) {
        qtTexts = new QTranslator(QCoreApplication::instance());
        // When Qt's translation folder has no Korean qtbase file, nothing is installed and Qt's
        // texts keep their default language.
        if (qtTexts->load(QLocale(QLocale::Korean), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(qtTexts);
    }
    // A window without a title of its own is shown under the application's name. The display
    // name would be appended to every titled window as well, so the name carries the title.
    QCoreApplication::setApplicationName(gAppTitle);
}

FrmMain* Main() {
    const bool another = AnotherInstanceRunning();
    if (another && MsgQuestion(QStringLiteral("이미 프로그램이 실행중입니다.") + QStringLiteral("\r\n\r\n") +
                                   QStringLiteral("새창으로 프로그램을 하나 더 실행하시겠습니까?"),
                               QStringLiteral("중복실행")) != MsgYes) {
        prompts().endProgram(0);
        return nullptr;
    }
    // Defaults first, so a host the settings leave empty still has an address; the FTP host gets
    // its default below instead.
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

    // The update step is told whether another instance runs and may end the program itself, which
    // the check after it catches.
    RunAutoUpdate(another);
    if (prompts().programEnded()) return nullptr;

    {
        // Scoped, so the login window is destroyed before the database connection is opened.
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
    // The window deletes itself when closed; the returned pointer only tells main() that start-up
    // went through.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    return window;
}
