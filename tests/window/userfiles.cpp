// Linked into every suite that drives the window: what the program keeps for
// its user (the recent jobs, the recovery copies) goes to Qt's test locations,
// never to the user's own, from before the first window is made.

#include <QCoreApplication>
#include <QStandardPaths>

namespace {

void use_test_locations()
{
    QStandardPaths::setTestModeEnabled(true);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(use_test_locations)
