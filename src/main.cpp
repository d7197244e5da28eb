/*
 * Prepares the application and installs Qt prompts, then enters the event loop only when Main
 * returns a window.
 */
#include "startup/program_entry.h"
#include "ui/qt_prompts.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    PrepareApplication();
    QtPrompts door;
    setPrompts(&door);
    if (!Main()) return 0;
    return app.exec();
}
