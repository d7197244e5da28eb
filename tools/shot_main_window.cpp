// Saves pictures of the program as a developer sees it after logging in: the demo data
// reloaded, each window at its designed size, offscreen. Usage:
//   shot_main_window MAIN.png [EDITOR.png STATISTICS.png [CHART.png]]
// The editor shows somebody else's request; the statistics are the per-developer page;
// the chart is the monthly page drawn as a chart.
#include "app/program_entry.h"
#include "core/db/session.h"
#include "core/platform/clock.h"
#include "core/requests/as_duty.h"
#include "core/startup/identity.h"
#include "gui/editor/frm_save.h"
#include "gui/main_window/frm_main.h"
#include "support/main_window_fixture.h"
#include "support/scripted_prompts.h"

#include <QApplication>
#include <QCheckBox>
#include <QTabWidget>
#include <QTest>
#include <cstdio>

namespace {
const QString kDeveloper = QStringLiteral("kimcs");

bool save(QWidget& window, const QString& output) {
    QApplication::processEvents();
    if (window.grab().save(output)) return true;
    std::fprintf(stderr, "shot_main_window: cannot write %s\n", qPrintable(output));
    return false;
}
}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    PrepareApplication();
    if (argc != 2 && argc != 4 && argc != 5) {
        std::fprintf(stderr, "usage: shot_main_window MAIN.png [EDITOR.png STATISTICS.png [CHART.png]]\n");
        return 2;
    }

    MainWindowFixture fixture;
    if (!fixture.ready() || !fixture.LogInAs(kDeveloper)) {
        std::fprintf(stderr, "shot_main_window: the database is not ready or %s cannot log in\n",
                     qPrintable(kDeveloper));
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
    if (!QTest::qWaitForWindowExposed(&window) || !QTest::qWaitFor([&] { return prompts.allConsumed(); })) {
        std::fprintf(stderr, "shot_main_window: the window did not show as expected\n");
        return 1;
    }
    if (!save(window, QString::fromLocal8Bit(argv[1]))) return 1;
    if (argc == 2) return 0;

    const QString other =
        IssuesWhere(QStringLiteral("a.rgster <> '") + gUserName + QStringLiteral("' and a.agree_st = 1")).value(0);
    frmSave editor;
    if (other.isEmpty() || !editor.OpenRec(other.toInt())) {
        std::fprintf(stderr, "shot_main_window: no request of somebody else to show in the editor\n");
        return 1;
    }
    editor.show();
    if (!QTest::qWaitForWindowExposed(&editor) || !save(editor, QString::fromLocal8Bit(argv[2]))) return 1;
    editor.hide();

    window.SSTab1->setCurrentIndex(1);
    if (!save(window, QString::fromLocal8Bit(argv[3]))) return 1;
    if (argc == 4) return 0;

    constexpr int kMonthlyTab = 2;
    window.SSTab1->setCurrentIndex(kMonthlyTab);
    window.chkChart[kMonthlyTab]->setChecked(true);
    return save(window, QString::fromLocal8Bit(argv[4])) ? 0 : 1;
}
