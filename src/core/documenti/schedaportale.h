#pragma once

#include "documenti/righepratica.h"
#include "pratica/chiusura.h"
#include "pratica/pratica.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// The sheet the technician keeps with the dossier's print: the job's rows as
// the portal's table of shutters takes them, what they still lack, and the
// saving as the dossier's summary takes it.

// The dialog's and the documents' title.
constexpr auto kSchedaTitle = "Scheda per il portale";

// The saving as the dossier takes it: the total in whole kWh, halves up.
qint64 risparmio_portale(qint64 totalCents);

// The sheet's columns, after "#", with the dossier's own titles.
const QStringList &colonne_portale();
// One row per closure, in order: "#" and the ten columns, the resistance as
// the dossier prints it (a point, no trailing zeros), areas for all its
// pieces with two decimals.
QList<QStringList> righe_portale(const QList<Chiusura> &chiusure);
// The sheet's number columns, counting "#" as column 0.
const QList<int> &colonne_numeriche_portale();
// One line per required column that some rows lack, naming them; none when
// every row is complete.
QStringList valori_mancanti(const QList<Chiusura> &chiusure);
// The sheet's saving line: the rounded total and the exact one.
QString riga_risparmio_portale(qint64 totalCents);

// The line under the rows: what some rows lack, or that nothing does.
QStringList righe_mancanti(const QList<Chiusura> &chiusure);
// Each closure whose protected glazed area exceeds its own area, for the
// technician to check before copying it: "Chiusura 2: superficie …".
QStringList avvisi_superfici(const QList<Chiusura> &chiusure);

// The title, the job's lines as the declaration has them but for the
// declarant, who signs no sheet, any warning on them, and the date.
QStringList intestazione_scheda(const Pratica &pratica, const QDate &date,
                                const RiferimentiPratica &riferimenti);

// As text, one block per row, with "\n" line breaks and a final one. Under
// the title, the job's lines (righepratica.h, without the declarant) and the
// warnings on them; the relief and the deadline from the reference data given.
QString scheda_text(const Pratica &pratica, const QDate &date,
                    const RiferimentiPratica &riferimenti = {});
// As an A4 landscape PDF document, the rows as a table whose columns are as
// wide as their words need, each row whole on a page under the columns'
// titles (schedaportalepdf.cpp).
QByteArray scheda_pdf(const Pratica &pratica, const QDate &date,
                      const RiferimentiPratica &riferimenti = {});
