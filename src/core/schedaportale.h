#pragma once

#include "chiusura.h"
#include "righepratica.h"

#include <QByteArray>
#include <QDate>
#include <QString>

// The sheet the technician keeps with the dossier's print: the job's rows as
// the portal's table of shutters takes them, what they still lack, and the
// saving as the dossier's summary takes it.

// The dialog's and the documents' title.
constexpr auto kSchedaTitle = "Scheda per il portale";

// The line under the rows: what some rows lack, or that nothing does.
QStringList righe_mancanti(const QList<Chiusura> &chiusure);

// As text, one block per row, with "\n" line breaks and a final one. Under
// the title, the job's lines (righepratica.h, without the declarant) and the
// warnings on them; the relief and the deadline from the reference data given.
QString scheda_text(const Pratica &pratica, const QDate &date,
                    const RiferimentiPratica &riferimenti = {});
// As an A4 landscape PDF document, the rows as a table.
QByteArray scheda_pdf(const Pratica &pratica, const QDate &date,
                      const RiferimentiPratica &riferimenti = {});
