#include "ui/qt_prompts.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QtPrompts door;
    setPrompts(&door);
    MsgInfo(QStringLiteral("Reqora"));
    return 0;
}
