/*
 * Reads payments as typed, checks a whole list of them and settles which year each one counts in.
 * A payment holds a date, a year or neither; anno_pagamento resolves the last case from the end of
 * works or today, each time it is asked, so nothing is stored. read_data_pagamento and
 * read_importo_pagamento handle one typed field each, while motivo_pagamenti applies the rules for
 * a complete list.
 */
#include "pratica/pagamenti.h"

#include "base/importi.h"
#include "pratica/datipratica.h"

#include <QRegularExpression>

#include <algorithm>
#include <tuple>

namespace {

const auto kDateFormat = QStringLiteral("dd/MM/yyyy");
const auto kCampoData = QStringLiteral("Data o anno del pagamento");

// Wider than the range for typed years, which ends one year after today's.
bool anno_nel_file(int anno)
{
    return anno >= kMinAnnoPagamento && anno <= kMaxAnnoPagamento;
}

} // namespace

// The optionals are compared as such, so a payment without an amount differs from one of 0 cents.
bool Pagamento::operator==(const Pagamento &other) const
{
    return std::tie(data, anno, importoCents)
           == std::tie(other.data, other.anno, other.importoCents);
}

// The payment's own date wins, then its year, then the year of the end of works, then today's. A
// payment with neither therefore moves to another year when the end of works is changed.
int anno_pagamento(const Pagamento &pagamento, const DatiPratica &dati, const QDate &oggi)
{
    if (pagamento.data)
        return pagamento.data->year();
    if (pagamento.anno)
        return *pagamento.anno;
    return dati.fineLavori ? dati.fineLavori->year() : oggi.year();
}

bool pagamento_proposto(const Pagamento &pagamento)
{
    return !pagamento.data && !pagamento.anno;
}

// Names the source that the last step of anno_pagamento picks, so the two must test the same
// things in the same order.
QString origine_anno_pagamento(const Pagamento &pagamento, const DatiPratica &dati)
{
    if (!pagamento_proposto(pagamento))
        return QString();
    return dati.fineLavori ? QStringLiteral("anno della fine dei lavori")
                           : QStringLiteral("anno in corso");
}

int anno_portale(const DatiPratica &dati, const QDate &oggi)
{
    if (dati.pagamenti.isEmpty())
        return dati.fineLavori ? dati.fineLavori->year() : oggi.year();
    int anno = 0;
    // The latest year wins. Payments without an amount count here too, unlike in
    // detrazione_pratica.
    for (const Pagamento &pagamento : dati.pagamenti)
        anno = std::max(anno, anno_pagamento(pagamento, dati, oggi));
    return anno;
}

std::optional<qint64> totale_pagamenti(const QList<Pagamento> &pagamenti)
{
    // Stays unset until a first amount is met, so that "no amounts" can be told from a total of 0.
    std::optional<qint64> totale;
    for (const Pagamento &pagamento : pagamenti)
        if (pagamento.importoCents)
            totale = totale.value_or(0) + *pagamento.importoCents;
    return totale;
}

// The payment is changed only on success, and its amount not at all; the reason is set on failure
// and cleared on success.
bool read_data_pagamento(const QString &text, const QDate &oggi, Pagamento *pagamento,
                         QString *motivo)
{
    static const QRegularExpression yearOnly(QStringLiteral("^[0-9]{4}$"));
    static const QRegularExpression day(QStringLiteral("^[0-9]{1,2}/[0-9]{1,2}/[0-9]{4}$"));
    const QString trimmed = text.trimmed();
    // With today in 2026, a typed 2027 is accepted and 2028 refused.
    const int ultimo = oggi.year() + 1;
    std::optional<QDate> data;
    std::optional<int> anno;
    if (yearOnly.match(trimmed).hasMatch()) {
        anno = trimmed.toInt();
    } else if (day.match(trimmed).hasMatch()) {
        data = QDate::fromString(trimmed, QStringLiteral("d/M/yyyy"));
        // The pattern checks only the shape, so 31/2/2026 gets this far and is refused here.
        if (!data->isValid()) {
            *motivo = QStringLiteral("%1: «%2» non è una data.").arg(kCampoData, trimmed);
            return false;
        }
    } else {
        *motivo = trimmed.isEmpty()
                      ? QStringLiteral("%1: manca la data o l'anno.").arg(kCampoData)
                      : QStringLiteral("%1: «%2» non è una data GG/MM/AAAA né un anno di 4 cifre.")
                            .arg(kCampoData, trimmed);
        return false;
    }
    // Exactly one of the two is set at this point, so the year can be read without a further
    // check.
    const int year = data ? data->year() : *anno;
    if (year < kMinAnnoPagamento || year > ultimo) {
        *motivo = QStringLiteral("%1: %2 non è un anno dal %3 al %4.")
                      .arg(kCampoData)
                      .arg(year)
                      .arg(kMinAnnoPagamento)
                      .arg(ultimo);
        return false;
    }
    // Both are assigned, the empty one included: a payment retyped from a date to a year must lose
    // the date, as motivo_pagamenti refuses one with both.
    pagamento->data = data;
    pagamento->anno = anno;
    motivo->clear();
    return true;
}

std::optional<qint64> read_importo_pagamento(const QString &text, QString *motivo)
{
    // An empty amount gets a reason of its own; other refusals pass on the one from read_importo
    // behind the field's name.
    if (text.trimmed().isEmpty()) {
        *motivo = QStringLiteral("Importo: manca l'importo del pagamento.");
        return std::nullopt;
    }
    QString why;
    const std::optional<qint64> cents = read_importo(text.trimmed(), &why);
    *motivo = cents ? QString() : QStringLiteral("Importo: ") + why;
    return cents;
}

QString data_pagamento_text(const Pagamento &pagamento, const DatiPratica &dati, const QDate &oggi)
{
    if (pagamento.data)
        return pagamento.data->toString(kDateFormat);
    // A year that was not typed is shown with its source, as in "2026 (anno in corso)", so the
    // user can see it is only proposed.
    const QString anno = QString::number(anno_pagamento(pagamento, dati, oggi));
    const QString origine = origine_anno_pagamento(pagamento, dati);
    return origine.isEmpty() ? anno : anno + QStringLiteral(" (") + origine + u')';
}

// Stops at the first broken rule and names the payment by its place, counted from 1. The size is
// checked before the payments are gone through.
QString motivo_pagamenti(const QList<Pagamento> &pagamenti)
{
    if (pagamenti.size() > kMaxPagamenti)
        return QStringLiteral("Pagamenti: %1 pagamenti, più dei %2 che una pratica può avere.")
            .arg(pagamenti.size())
            .arg(kMaxPagamenti);
    int proposti = 0;
    for (int i = 0; i < pagamenti.size(); ++i) {
        const Pagamento &pagamento = pagamenti.at(i);
        const QString which = QStringLiteral("Pagamento %1: ").arg(i + 1);
        if (pagamento.data && pagamento.anno)
            return which + QStringLiteral("ha sia una data sia un anno.");
        // The fallback 2000 lies within the accepted range, so a payment with neither date nor
        // year passes this check and is left to the last one.
        const int year = pagamento.data ? pagamento.data->year() : pagamento.anno.value_or(2000);
        if (!anno_nel_file(year))
            return which
                   + QStringLiteral("%1 non è un anno dal %2 al %3.")
                         .arg(year)
                         .arg(kMinAnnoPagamento)
                         .arg(kMaxAnnoPagamento);
        // A missing amount is accepted, and so are both ends of the range.
        if (pagamento.importoCents
            && (*pagamento.importoCents < 0 || *pagamento.importoCents > kMaxImportoCents))
            return which
                   + QStringLiteral("l'importo non è tra 0,00 e %1 €.")
                         .arg(importo_text(kMaxImportoCents));
        // The count goes up only for payments with neither date nor year, thanks to the short
        // circuit. One is allowed; if the first and third are such, the third is the one named.
        if (pagamento_proposto(pagamento) && ++proposti > 1)
            return which + QStringLiteral("più di un pagamento senza data né anno.");
    }
    return QString();
}
