#pragma once

#include <QString>

struct DatiPratica;
struct LockHolder;
class QWidget;

// The job panel's questions before it opens or writes a job's files, each
// with "Annulla" as the answer proposed.

// A job whose lock another computer holds: true to open (or save) anyway.
bool ask_held_elsewhere(QWidget *parent, const LockHolder &holder, const QString &path,
                        bool saving);

// A job file another program changed since it was opened or last saved.
enum class Overwrite { Yes, SaveAs, No };
Overwrite ask_overwrite_changed(QWidget *parent, const QString &path);

// A declaration that would state an end of works still to come: true to
// write it anyway.
bool ask_future_end(QWidget *parent, const DatiPratica &dati);
