#include "documenti/righepratica.h"

#include "base/database.h"
#include "base/importi.h"
#include "base/numbers.h"
#include "model/praticamodel.h"
#include "pratica/codicefiscale.h"
#include "pratica/comuninomi.h"
#include "pratica/pratica.h"

#include <cmath>

namespace {

const auto kDateFormat = QStringLiteral("dd/MM/yyyy");

// Degree days as the reference data stores them: whole, without a point.
QString gradi_giorno_text(double gradiGiorno)
{
    const bool whole = gradiGiorno == std::floor(gradiGiorno) && std::fabs(gradiGiorno) < 1e15;
    return whole ? QString::number(qint64(gradiGiorno)) : number_text(gradiGiorno);
}

// The municipality's own zone and degree days, else the capital's.
QString clima_text(const Chiusura &c)
{
    const bool comune = !c.comune.isEmpty();
    return QStringLiteral("Zona climatica: %1, gradi giorno: %2")
        .arg(comune ? c.comuneZona : zona_climatica(c.gradiGiorno),
             comune ? c.comuneGradiGiorno : gradi_giorno_text(c.gradiGiorno));
}

QString catasto_text(const DatiPratica &d)
{
    QStringList parts;
    const std::pair<const char *, const QString &> fields[] = {
        {"sezione", d.sezione},
        {"foglio", d.foglio},
        {"particella", d.particella},
        {"subalterno", d.subalterno},
    };
    for (const auto &[label, value] : fields)
        if (!value.isEmpty())
            parts << QString::fromUtf8(label) + u' ' + value;
    return parts.isEmpty() ? QString()
                           : QStringLiteral("Dati catastali: ") + parts.join(QStringLiteral(", "));
}

// One payment without a day keeps the line a job of one amount always had;
// a year not given says where it comes from, so that the paper never states
// as given a value nobody gave.
QString pagamenti_text(const DatiPratica &d, const QDate &oggi)
{
    if (d.pagamenti.size() == 1 && !d.pagamenti.first().data)
        return QStringLiteral("Anno di pagamento: ")
               + data_pagamento_text(d.pagamenti.first(), d, oggi);
    QStringList pagamenti;
    for (const Pagamento &pagamento : d.pagamenti) {
        const QString importo = pagamento.importoCents ? importo_euro_text(*pagamento.importoCents)
                                                       : QStringLiteral("importo non indicato");
        pagamenti << importo + (pagamento.data ? QStringLiteral(" il ") : QStringLiteral(" nel "))
                         + data_pagamento_text(pagamento, d, oggi);
    }
    return pagamenti.isEmpty()
               ? QString()
               : QStringLiteral("Pagamenti: ") + pagamenti.join(QStringLiteral("; "));
}

} // namespace

QStringList righe_pratica(const Pratica &pratica, const RiferimentiPratica &riferimenti,
                          const QDate &oggi)
{
    const DatiPratica &d = pratica.dati;
    // The municipality and its climate belong to the dossier's general part:
    // a job without general data keeps the three lines it always had.
    const bool general = d != DatiPratica() && !pratica.chiusure.isEmpty();
    QStringList lines;
    const auto add = [&lines](const QString &label, const QString &value) {
        if (!value.isEmpty())
            lines << label + value;
    };
    add(QStringLiteral("Committente: "), pratica.committente.trimmed());
    add(QStringLiteral("Codice fiscale: "), codice_fiscale_normalizzato(d.codiceFiscale));
    add(QStringLiteral("Immobile: "), pratica.immobile.trimmed());
    add(QStringLiteral("CAP: "), d.cap);
    if (general) {
        const Chiusura &first = pratica.chiusure.first();
        add(QStringLiteral("Comune: "),
            comune_text(first, capoluogo_chiusura(first, riferimenti.capoluoghi)));
    }
    add(QString(), catasto_text(d));
    if (d.annoCostruzione)
        add(QStringLiteral("Anno di costruzione: "), QString::number(*d.annoCostruzione));
    if (general)
        add(QString(), clima_text(pratica.chiusure.first()));
    if (d.fineLavori)
        add(QStringLiteral("Fine lavori: "), d.fineLavori->toString(kDateFormat));
    const std::optional<qint64> spese = totale_pagamenti(d.pagamenti);
    if (spese)
        add(QStringLiteral("Spese sostenute: "), importo_euro_text(*spese));
    if (spese || d.abitazionePrincipale)
        add(QStringLiteral("Abitazione principale: "),
            d.abitazionePrincipale ? QStringLiteral("sì") : QStringLiteral("no"));
    add(QString(), pagamenti_text(d, oggi));
    if (const auto detrazione = detrazione_pratica(d, riferimenti.aliquote, oggi)) {
        add(QString(), detrazione_text(*detrazione));
        if (detrazione_calcolata(*detrazione))
            add(QString(), QString::fromUtf8(kAvvertenzaDetrazione));
    }
    if (const auto scadenza = scadenza_pratica(d, riferimenti.aperture, oggi))
        add(QString(), scadenza_documento_text(*scadenza));
    add(QStringLiteral("Dichiarante: "), pratica.dichiarante.trimmed());
    return lines;
}

QStringList avvisi_pratica(const DatiPratica &dati, const QDate &oggi)
{
    QStringList avvisi;
    if (esito_codice_fiscale(dati.codiceFiscale) == EsitoCodiceFiscale::ControlloErrato)
        avvisi << QString::fromUtf8(kAvvisoCodiceFiscale);
    if (fine_lavori_futura(dati, oggi))
        avvisi << QStringLiteral("Fine lavori successiva a oggi: %1")
                      .arg(dati.fineLavori->toString(kDateFormat));
    return avvisi;
}

// A capital whose name the data do not give is named as the form's
// municipality list names it.
QString comune_text(const Chiusura &c, const QString &capoluogo)
{
    const QString comune = c.comune.isEmpty() && capoluogo.isEmpty()
                               ? QStringLiteral("Capoluogo di provincia")
                               : comune_shown(c, capoluogo);
    return QStringLiteral("%1 (%2)").arg(comune, c.provincia);
}

// The place where the declaration is signed goes by the municipality's name
// of today.
QString luogo_pratica(const Pratica &pratica)
{
    if (pratica.chiusure.isEmpty())
        return QString();
    const Chiusura &first = pratica.chiusure.first();
    const std::optional<AltroNome> altroNome = altro_nome(first);
    return altroNome && !first.comune.isEmpty() ? nome_oggi(first.comune, *altroNome)
                                                : first.comune;
}

QString zona_climatica(double gradiGiorno)
{
    // Upper ends of zones A to E; F above.
    const std::pair<double, const char *> bands[] = {
        {600, "A"}, {900, "B"}, {1400, "C"}, {2100, "D"}, {3000, "E"}};
    for (const auto &[upTo, zone] : bands)
        if (gradiGiorno <= upTo)
            return QString::fromLatin1(zone);
    return QStringLiteral("F");
}
