// velandra_praticalock_holder: another program of this computer with a job
// open, for tst_praticalock. It opens the job file of its first argument in a
// job panel, as the program does, prints "pronto", and keeps the job open
// until the file of its second argument appears, when it closes as the
// program does, or until it is killed. What it keeps for its user goes to
// Qt's test locations, in the home the test gives it.

#include "praticapanel.h"

#include <QApplication>
#include <QFile>
#include <QStandardPaths>
#include <QTimer>

#include <cstdio>

int main(int argc, char *argv[])
{
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3)
        return 2;
    PraticaPanel panel;
    if (!panel.apri_pratica(arguments.at(1)))
        return 1;
    std::fputs("pronto\n", stdout);
    std::fflush(stdout);
    QTimer stop;
    QObject::connect(&stop, &QTimer::timeout, &app, [&] {
        if (QFile::exists(arguments.at(2)))
            QCoreApplication::quit();
    });
    stop.start(10);
    return QApplication::exec();
}
