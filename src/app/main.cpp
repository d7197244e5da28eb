#include "app/program_entry.h"
#include "gui/widgets/qt_prompts.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QtPrompts door;
    setPrompts(&door);
    if (!Main()) return 0;
    return app.exec();
}
