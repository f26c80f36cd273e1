#pragma once

#include <QString>

class QWidget;
struct RecoveredJob;

// The question at start for a copy of a job a program left unsaved: what the
// job is and when it was last kept, "Recupera", "Scarta" or "Più tardi";
// closing the box is "Più tardi", which loses nothing.
enum class RecoveryChoice { Recupera, Scarta, PiuTardi };
RecoveryChoice ask_recovery(QWidget *parent, const RecoveredJob &job);

// A copy the job file's checks refuse: why, and where it was kept aside.
void show_refused_copy(QWidget *parent, const QString &keptAs, const QString &reason);
