#include "widget.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    // Matches the window to its desktop entry (the Wayland app id).
    QGuiApplication::setDesktopFileName(QStringLiteral("it.velandra.velandra"));
    Widget window;
    window.show();
    return app.exec();
}
