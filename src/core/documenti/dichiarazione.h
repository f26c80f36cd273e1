#pragma once

#include "documenti/righepratica.h"
#include "pratica/chiusura.h"
#include "pratica/pratica.h"

#include <QByteArray>
#include <QDate>
#include <QString>

// The job's declaration, to sign: its title, the job's data (righepratica.h),
// each closure's block numbered from 1 with the values typed by hand marked,
// the method of calculation, the count and the total, the place and the date,
// and the signature line with the declarant's name. The method comes before
// the total, so that the signature covers it and the total, the place, the
// date and the signature stay together at the end. The relief and the
// deadline are worked out from the reference data given; without it, no rate
// or portal opening is known.

// As text, with "\n" line breaks and a final one.
QString dichiarazione_text(const Pratica &pratica, const QDate &date,
                           const RiferimentiPratica &riferimenti = {});
// As an A4 PDF document for printing, with the same content, ending with the
// papers the client keeps.
QByteArray dichiarazione_pdf(const Pratica &pratica, const QDate &date,
                             const RiferimentiPratica &riferimenti = {});
