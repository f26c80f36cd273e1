#include "widget.h"

#include "riferimenti/queries.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // A job given to open, as a double click on its file gives it, named from
    // the folder the program was started in.
    QStringList jobs;
    for (const QString &argument : QCoreApplication::arguments().mid(1))
        jobs << QFileInfo(argument).absoluteFilePath();
#ifdef Q_OS_WIN
    // Explorer starts a program opening one of its files in that file's
    // folder; the database and icons are beside the program.
    if (!QFileInfo::exists(kDatabaseFile))
        QDir::setCurrent(QCoreApplication::applicationDirPath());
#endif
    // Qt's own texts (the save dialog, its overwrite question, a field's
    // context menu) speak Italian like the window, whatever the desktop's
    // language. Without the catalogue they stay in English: nothing else
    // depends on it, so its absence is not reported.
    QTranslator qtTexts;
    if (qtTexts.load(QStringLiteral("qtbase_it"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtTexts);
    QApplication::setStyle(QStringLiteral("Fusion"));
    // Matches the window to its desktop entry (the Wayland app id).
    QGuiApplication::setDesktopFileName(QStringLiteral("it.velandra.velandra"));
    Widget window;
    window.show();
    window.avvia(jobs);
    return app.exec();
}
