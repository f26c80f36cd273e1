/*
 * Checks the job's data field by field and words the reason for a refusal. The motivo functions
 * return an empty string when the value is accepted, and those that take text also accept an empty
 * value, since a field may be unset. read_anno_costruzione instead returns the year and gives its
 * reason through a pointer.
 */
#include "pratica/datipratica.h"

#include "base/importi.h"
#include "pratica/codicefiscale.h"
#include "pratica/pratica.h"

#include <QRegularExpression>
#include <tuple>

bool DatiPratica::operator==(const DatiPratica &other) const
{
    const auto fields = [](const DatiPratica &d) {
        // A field added to DatiPratica must be listed here as well, or a change to it alone goes
        // unnoticed by the comparison.
        return std::tie(d.codiceFiscale, d.cap, d.sezione, d.foglio, d.particella, d.subalterno,
                        d.annoCostruzione, d.fineLavori, d.pagamenti, d.abitazionePrincipale);
    };
    return fields(*this) == fields(other);
}

namespace {

bool digits_only(const QString &text)
{
    // Only the ASCII digits pass, not those of other scripts. An empty text passes too, so callers
    // check the length themselves.
    for (QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

} // namespace

QString motivo_codice_fiscale(const QString &codice)
{
    // Only a wrong shape is refused here; a code whose check character fails gives no reason.
    if (codice.isEmpty() || esito_codice_fiscale(codice) != EsitoCodiceFiscale::FormaErrata)
        return QString();
    return QStringLiteral("Codice fiscale: «%1» non è un codice fiscale (16 caratteri per una "
                          "persona, 11 cifre per una società).")
        .arg(codice);
}

QString motivo_cap(const QString &cap)
{
    if (cap.isEmpty() || (cap.size() == 5 && digits_only(cap)))
        return QString();
    return QStringLiteral("CAP: «%1» non è un codice di 5 cifre.").arg(cap);
}

QString motivo_catastale(const QString &etichetta, const QString &valore)
{
    bool allowed = valore.size() <= kMaxCatastale;
    // A point is accepted only in first place with something after it: ".345" passes, "3.45" and
    // "." do not. An empty value never enters the loop and stays allowed.
    for (qsizetype i = 0; i < valore.size(); ++i) {
        const QChar c = valore[i];
        allowed =
            allowed
            && ((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z')
                || c == u'/' || c == u'-' || (c == u'.' && i == 0 && valore.size() > 1));
    }
    if (allowed)
        return QString();
    return QStringLiteral("%1: «%2» non è un dato catastale (al massimo %3 tra lettere, cifre, "
                          "«/» e «-», per esempio 345/2 o .345).")
        .arg(etichetta, valore)
        .arg(kMaxCatastale);
}

QString motivo_foglio(const QString &etichetta, const QString &valore)
{
    static const QRegularExpression rule(QStringLiteral("^[0-9]{1,4}[A-Za-z]{0,2}$"));
    if (valore.isEmpty() || rule.match(valore).hasMatch())
        return QString();
    // The three texts are filled in by a single call, so a "%1" typed in the value is not itself
    // replaced.
    return QStringLiteral("%1: «%2» non è un numero di %3: da una a quattro cifre, seguite al "
                          "più da due lettere (per esempio 12 o 12A).")
        .arg(etichetta, valore, etichetta.toLower());
}

QString motivo_fine_lavori(const QDate &fine)
{
    // Both limits are included, and a null date is refused because it is not valid.
    if (fine.isValid() && fine >= min_fine_lavori() && fine <= max_fine_lavori())
        return QString();
    const QString format = QStringLiteral("dd/MM/yyyy");
    return QStringLiteral("Fine lavori: la data non è tra il %1 e il %2.")
        .arg(min_fine_lavori().toString(format), max_fine_lavori().toString(format));
}

QString motivo_anno_pagamento(int anno)
{
    if (anno >= kMinAnnoPagamento && anno <= kMaxAnnoPagamento)
        return QString();
    return QStringLiteral("Anno di pagamento: %1 non è un anno dal %2 al %3.")
        .arg(anno)
        .arg(kMinAnnoPagamento)
        .arg(kMaxAnnoPagamento);
}

std::optional<int> read_anno_costruzione(const QString &text, const QDate &oggi, QString *motivo)
{
    // Cleared first, because no year is returned both for an empty text and for a refused one:
    // only the reason tells them apart.
    motivo->clear();
    if (text.isEmpty())
        return std::nullopt;
    const int year = text.toInt();
    // The digits are checked besides the number because toInt also reads a sign: "+198" has four
    // characters and converts. Text that does not convert gives 0.
    if (text.size() != 4 || !digits_only(text) || year < kMinAnnoCostruzione) {
        *motivo = QStringLiteral("Anno di costruzione: «%1» non è un anno di 4 cifre.").arg(text);
        return std::nullopt;
    }
    // The current year itself is accepted.
    if (year > oggi.year()) {
        *motivo = QStringLiteral("Anno di costruzione: %1 è dopo l'anno in corso.").arg(year);
        return std::nullopt;
    }
    return year;
}

bool fine_lavori_futura(const DatiPratica &dati, const QDate &oggi)
{
    // An unset date is not in the future, nor is today's.
    return dati.fineLavori && *dati.fineLavori > oggi;
}
