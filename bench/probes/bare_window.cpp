// The floor of a start: a Qt Widgets program that shows one empty window and quits.
#include "first_expose.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(800, 600);
    window.show();
    FirstExpose shown(window.windowHandle());
    return app.exec();
}
