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
// The closure with the dossier's values proponi_dossier proposes for its
// inputs in place of its own.
Chiusura proposta_dossier(const Chiusura &chiusura, sqlite3 *db);

// A dossier value that a correction proposed again from the new inputs, and
// what it was.
struct Riproposto
{
    QString Chiusura::*campo;
    QString prima;
};

// A closure corrected in place: the new inputs, result and proposals, with
// the place in the job and the dossier's row of the closure it replaces. A
// dossier value that was what the program proposed for the old inputs
// (`propostaPrima`) is proposed again from the new ones; one the user set is
// kept. Without the old proposals every value is kept.
struct ChiusuraCorretta
{
    Chiusura chiusura;
    // The proposed values that changed.
    QList<Riproposto> riproposti;
};
ChiusuraCorretta chiusura_corretta(const Chiusura &prima,
                                   const std::optional<Chiusura> &propostaPrima,
                                   const Chiusura &nuova);

// A two-decimal text times the closure's pieces, in cents, exactly; none for a
// text that is not a whole number of cents.
std::optional<qint64> pezzi_cents(const QString &text, int pezzi);

// A closure's two-decimal value for all its pieces, as the job's table shows
// it: the text as added for one piece, the exact product for more.
QString pezzi_text(const QString &text, int pezzi);
