// Linked into every suite that drives the window, and run as its application
// starts: Qt's own dialogs, which the suites find and answer, rather than a
// platform's; and what the program keeps for its user (the recent jobs, the
// recovery copies) in Qt's test locations, never in the user's own, from
// before the first window is made.

#include <QCoreApplication>
#include <QStandardPaths>

namespace {

void start_window_suite()
{
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QStandardPaths::setTestModeEnabled(true);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(start_window_suite)
