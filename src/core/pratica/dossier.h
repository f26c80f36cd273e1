#pragma once

#include "calcolo/limiti.h"
#include "pratica/chiusura.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The agency's dossier: the values its table of shutters accepts for a
// closure's row, what is proposed for it, and its pieces counted in cents.

// The lists of values, in the dossier's order; an empty text is unset.
const QStringList &tipi_schermatura();
const QStringList &installazioni();
const QStringList &modalita_calcolo();
const QStringList &materiali();
const QStringList &meccanismi();

struct sqlite3;

// Sets what the dossier's row of a closure being added can be proposed from
// the form: the shutter type from the reference data, by the final shutter's
// name (nothing on a database without that table), an outside installation,
// and the calculation mode from where the final resistance came from: the
// list, typed under "Altra", or worked out there from Rsh.
void proponi_dossier(Chiusura *chiusura, sqlite3 *db);

// A two-decimal text times the closure's pieces, in cents, exactly; none for a
// text that is not a whole number of cents.
std::optional<qint64> pezzi_cents(const QString &text, int pezzi);

// A closure's two-decimal value for all its pieces, as the job's table shows
// it: the text as added for one piece, the exact product for more.
QString pezzi_text(const QString &text, int pezzi);
