// The program's start as main.cpp runs it, from the process's start to the main window
// shown with the first list and the statistics filled (its constructor fills both), for
// the startup benchmark, which gives it a program folder, settings and keyring of its own,
// and, inside a network namespace without adapters, the address to present.
#include "app/program_entry.h"
#include "core/platform/mac_address.h"
#include "first_expose.h"
#include "gui/main_window/frm_main.h"
#include "gui/widgets/qt_prompts.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    PrepareApplication();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/reqora.png")));
    if (qEnvironmentVariableIsSet("REQORA_PROBE_MAC")) SetMacAddressOverride(qEnvironmentVariable("REQORA_PROBE_MAC"));
    QtPrompts door;
    setPrompts(&door);
    FrmMain* window = Main();
    if (!window) return 1;
    FirstExpose shown(window->windowHandle());
    return app.exec();
}
