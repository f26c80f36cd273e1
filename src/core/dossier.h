#pragma once

#include "chiusura.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The agency's dossier: the values its table of shutters accepts for a
// closure's row, and the sheet the technician copies into it.

constexpr int kMinPezzi = 1;
constexpr int kMaxPezzi = 999;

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
// list, or typed under "Altra".
void proponi_dossier(Chiusura *chiusura, sqlite3 *db);

// A two-decimal text times the closure's pieces, in cents, exactly; none for a
// text that is not a whole number of cents.
std::optional<qint64> pezzi_cents(const QString &text, int pezzi);

// A closure's two-decimal value for all its pieces, as the job's table shows
// it: the text as added for one piece, the exact product for more.
QString pezzi_text(const QString &text, int pezzi);

// The saving as the dossier takes it: the total in whole kWh, halves up.
qint64 risparmio_portale(qint64 totalCents);

// The sheet's columns, after "#", with the dossier's own titles.
const QStringList &colonne_portale();
// One row per closure, in order: "#" and the ten columns, numbers as the
// dossier prints them (a point, no trailing zeros), areas for all its pieces.
QList<QStringList> righe_portale(const QList<Chiusura> &chiusure);
// One line per required column that some rows lack, naming them; none when
// every row is complete.
QStringList valori_mancanti(const QList<Chiusura> &chiusure);
// The sheet's saving line: the rounded total and the exact one.
QString riga_risparmio_portale(qint64 totalCents);

// Tab-separated lines under a line of titles, for a spreadsheet: the cells of
// the number columns take the given decimal separator, so that a spreadsheet
// under the desktop's locale reads them as numbers; other cells stay as typed.
QString tsv_text(const QStringList &titles, const QList<QStringList> &rows,
                 const QList<int> &numberColumns, QChar decimalPoint);
// The sheet's number columns, counting "#" as column 0.
const QList<int> &colonne_numeriche_portale();
