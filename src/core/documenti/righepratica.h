#pragma once

#include "pratica/chiusura.h"
#include "pratica/pratica.h"
#include "pratica/riferimentipratica.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// The job's own lines on its documents (the declaration, the portal's sheet),
// in the order of the agency's dossier: the beneficiary, the building with
// its cadastral data and municipality, the climate zone and degree days, the
// works, the costs and the relief, the deadline; then the declarant.

// The job's lines, each only where its value is set. A job without general
// data has only its three texts: client, building and declarant, as before
// it had any. Dates are counted from oggi, the document's date.
QStringList righe_pratica(const Pratica &pratica, const RiferimentiPratica &riferimenti,
                          const QDate &oggi);

// Warnings on the job's data the panel and the sheet show: a codice fiscale
// whose check character fails.
QStringList avvisi_pratica(const DatiPratica &dati, const QDate &oggi);

// The job's municipality, as its "Comune:" line names it: "Mel, oggi Borgo
// Valbelluna (BL)", "capoluogo di provincia, Napoli (NA)" with the capital's
// name that capoluogo_chiusura gives; without one, "Capoluogo di provincia
// (NA)".
QString comune_text(const Chiusura &chiusura, const QString &capoluogo);

// The job's municipality, where it signs: its first closure's, empty for a
// province's capital, whose name the job does not hold.
QString luogo_pratica(const Pratica &pratica);

// The climate zone of those heating degree days, as the law draws its bands.
QString zona_climatica(double gradiGiorno);
