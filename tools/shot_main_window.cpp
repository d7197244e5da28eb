// Saves a picture of the main window as a developer sees it after logging in: the demo
// data reloaded, the window at its designed size, offscreen. Usage: shot_main_window PNG
// [TAB]; with a statistics tab (1..3) that page is shown with its charts.
#include "core/db/session.h"
#include "core/requests/as_duty.h"
#include "gui/main_window/frm_main.h"
#include "core/platform/clock.h"
#include "core/startup/identity.h"
#include "support/main_window_fixture.h"
#include "support/scripted_prompts.h"

#include <QApplication>
#include <QCheckBox>
#include <QTabWidget>
#include <QTest>
#include <cstdio>

namespace {
const QString kDeveloper = QStringLiteral("kimcs");
}

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int tab = argc == 3 ? QByteArray(argv[2]).toInt() : 0;
    if (argc < 2 || argc > 3 || (argc == 3 && (tab < 1 || tab > 3))) {
        std::fprintf(stderr, "usage: shot_main_window OUTPUT.png [statistics tab 1..3]\n");
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[1]);

    MainWindowFixture fixture;
    if (!fixture.ready() || !fixture.LogInAs(kDeveloper)) {
        std::fprintf(stderr, "shot_main_window: the database is not ready or %s cannot log in\n", qPrintable(kDeveloper));
        return 1;
    }
    // A developer with overdue planned requests is asked on first showing whether to list
    // them; the picture shows the ordinary list.
    ScriptedPrompts prompts;
    if (SqlCount(QStringLiteral("issues"), OverdueCondition(gUserName, Today())) > 0)
        prompts.expectQuestion(QStringLiteral("배포예정일이 지난 건이"), false);

    FrmMain window;
    window.resize(1480, 900);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window) || !prompts.allConsumed()) {
        std::fprintf(stderr, "shot_main_window: the window did not show as expected\n");
        return 1;
    }
    if (tab > 0) {
        window.SSTab1->setCurrentIndex(tab);
        window.chkChart[tab]->setChecked(true);
    }
    QApplication::processEvents();
    if (!window.grab().save(output)) {
        std::fprintf(stderr, "shot_main_window: cannot write %s\n", qPrintable(output));
        return 1;
    }
    return 0;
}
