// Linked with the program's own entry (src/velandra.cpp) into
// velandra_recovery_user: a user who, once the window is up, adds three
// closures to the job and types the client's name, and never saves. It prints
// "pronto" and goes on running until it is killed. Its data folder is the
// test's: test mode, in the home the test gives, under the application name
// and organisation in VELANDRA_RECOVERY_APP and VELANDRA_RECOVERY_ORGANIZATION.

#include "model/praticamodel.h"
#include "praticapanel.h"
#include "testsupport.h"
#include "widget.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {

void add_three_closures_and_a_name(Widget &w)
{
    fill_form(w, kFinestraMilano);
    for (const char *position : {"Cucina", "Bagno", "Camera"}) {
        w.Calcola();
        w.groupBox_Pratica->Aggiungi();
        PraticaParts parts(w.groupBox_Pratica);
        const QModelIndex cell = parts.table->model()->index(parts.table->model()->rowCount() - 1,
                                                             PraticaModel::Posizione);
        parts.table->model()->setData(cell, QString::fromLatin1(position));
    }
    QTest::keyClicks(PraticaParts(w.groupBox_Pratica).committente, QStringLiteral("Rossi Mario"));
    std::fputs("pronto\n", stdout);
    std::fflush(stdout);
}

void start_user()
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(qEnvironmentVariable("VELANDRA_RECOVERY_APP"));
    QCoreApplication::setOrganizationName(qEnvironmentVariable("VELANDRA_RECOVERY_ORGANIZATION"));
    auto *wait = new QTimer(QCoreApplication::instance());
    wait->setInterval(10);
    QObject::connect(wait, &QTimer::timeout, [wait] {
        for (QWidget *candidate : QApplication::topLevelWidgets())
            if (auto *window = qobject_cast<Widget *>(candidate); window && window->isVisible()) {
                wait->stop();
                add_three_closures_and_a_name(*window);
            }
    });
    wait->start();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(start_user)
