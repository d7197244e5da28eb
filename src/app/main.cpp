#include "app/program_entry.h"
#include "core/platform/program_folder.h"
#include "core/startup/command_line.h"
#include "core/startup/package_install.h"
#include "gui/widgets/qt_prompts.h"

#include <QApplication>
#include <QIcon>
#include <cstdio>

int main(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    // --version and --help answer without a display: only the core application object,
    // which tells the executable's folder for the package check.
    if (CommandLineReply(arguments, QString(), false)) {
        QCoreApplication console(argc, argv);
        const QString reply = *CommandLineReply(arguments, QStringLiteral(REQORA_VERSION), InstalledFromPackage());
        std::fputs(reply.toUtf8().constData(), stdout);
        return 0;
    }
    QApplication app(argc, argv);
    PrepareApplication();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/reqora.png")));
    if (InstalledFromPackage()) SetProgramFolder(PackageDataFolder());
    QtPrompts door;
    setPrompts(&door);
    if (!Main()) return 0;
    return app.exec();
}
