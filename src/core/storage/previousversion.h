#pragma once

#include <QString>

// Before a job file is saved over, its previous content is kept beside it as
// <name>.bak, one version deep, so that a wrong save can be undone outside
// the program. Nothing to keep (no file yet) is no failure; on failure the
// reason, in Italian, in *error.
bool keep_previous_version(const QString &path, QString *error);
