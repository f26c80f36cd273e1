#include "pratica/detrazione.h"

#include "base/database.h"
#include "base/importi.h"
#include "pratica/datipratica.h"

#include <cmath>

namespace {

constexpr int kMaxRighe = 1000;
constexpr qint64 kCentesimiCento = 10000; // 100 % in hundredths of a percent
constexpr int kMaxRate = 100;

// A stored number as a whole count of hundredths (a percent's, or a euro's),
// none when it has finer digits or is out of the range.
std::optional<qint64> hundredths(const QVariant &value, qint64 minimum, qint64 maximum)
{
    const std::optional<double> number = stored_value_number(value);
    if (!number || !std::isfinite(*number) || std::fabs(*number) > 1e12)
        return std::nullopt;
    const qint64 scaled = std::llround(*number * 100);
    if (std::fabs(*number * 100 - double(scaled)) > 1e-6 || scaled < minimum || scaled > maximum)
        return std::nullopt;
    return scaled;
}

std::optional<qint64> whole(const QVariant &value, qint64 minimum, qint64 maximum)
{
    const std::optional<qint64> scaled = hundredths(value, minimum * 100, maximum * 100);
    if (!scaled || *scaled % 100 != 0)
        return std::nullopt;
    return *scaled / 100;
}

QString percent_text(int centesimiPercento)
{
    QString text = QString::number(centesimiPercento / 100);
    if (const int fraction = centesimiPercento % 100; fraction != 0)
        text += u','
                + (fraction % 10 == 0 ? QString::number(fraction / 10)
                                      : QStringLiteral("%1").arg(fraction, 2, 10, QChar(u'0')));
    return text;
}

} // namespace

QList<AliquotaDetrazione> aliquote_detrazione(sqlite3 *db)
{
    QString error;
    const auto rows = select_rows(db,
                                  "SELECT Anno, AbitazionePrincipale, Aliquota, "
                                  "LimiteDetrazione, Rate FROM AliquoteDetrazione",
                                  {}, kMaxRighe, &error);
    QList<AliquotaDetrazione> aliquote;
    if (!rows)
        return aliquote;
    for (const QVariantList &row : *rows) {
        const auto anno = whole(row.value(0), 1, 9999);
        const auto principale = whole(row.value(1), 0, 1);
        const auto aliquota = hundredths(row.value(2), 1, kCentesimiCento);
        const auto limite = hundredths(row.value(3), 1, kMaxImportoCents);
        const auto rate = whole(row.value(4), 1, kMaxRate);
        if (anno && principale && aliquota && limite && rate)
            aliquote.append({int(*anno), *principale == 1, int(*aliquota), *limite, int(*rate)});
    }
    return aliquote;
}

QList<qint64> rate_annuali(qint64 importoCents, int rate)
{
    QList<qint64> instalments(rate, importoCents / rate);
    if (!instalments.isEmpty())
        instalments.first() += importoCents % rate;
    return instalments;
}

Detrazione calcola_detrazione(qint64 speseCents, int anno, bool abitazionePrincipale,
                              const QList<AliquotaDetrazione> &aliquote)
{
    Detrazione detrazione;
    detrazione.anno = anno;
    detrazione.abitazionePrincipale = abitazionePrincipale;
    for (const AliquotaDetrazione &aliquota : aliquote)
        if (aliquota.anno == anno && aliquota.abitazionePrincipale == abitazionePrincipale) {
            detrazione.aliquota = aliquota;
            break;
        }
    if (!detrazione.aliquota)
        return detrazione;
    // Exact: costs below 10^9 cents times at most 10^4.
    const qint64 importo =
        (speseCents * detrazione.aliquota->centesimiPercento + kCentesimiCento / 2)
        / kCentesimiCento;
    detrazione.limitata = importo > detrazione.aliquota->limiteCents;
    detrazione.importoCents = detrazione.limitata ? detrazione.aliquota->limiteCents : importo;
    detrazione.rate = rate_annuali(detrazione.importoCents, detrazione.aliquota->rate);
    return detrazione;
}

std::optional<Detrazione> detrazione_pratica(const DatiPratica &dati,
                                             const QList<AliquotaDetrazione> &aliquote,
                                             const QDate &oggi)
{
    if (!dati.speseCents)
        return std::nullopt;
    return calcola_detrazione(*dati.speseCents, anno_pagamento(dati, oggi),
                              dati.abitazionePrincipale, aliquote);
}

QString detrazione_text(const Detrazione &detrazione)
{
    if (!detrazione.aliquota)
        return QStringLiteral("Aliquota non disponibile per l'anno %1").arg(detrazione.anno);
    const AliquotaDetrazione &aliquota = *detrazione.aliquota;
    QString rate = aliquota.rate == 1 ? QStringLiteral("in 1 rata annuale da %1")
                                            .arg(importo_euro_text(detrazione.rate.first()))
                                      : QStringLiteral("in %1 rate annuali da %2")
                                            .arg(aliquota.rate)
                                            .arg(importo_euro_text(detrazione.rate.last()));
    if (detrazione.rate.first() != detrazione.rate.last())
        rate += QStringLiteral(" (la prima da %1)").arg(importo_euro_text(detrazione.rate.first()));
    const QString limite = detrazione.limitata
                               ? QStringLiteral(", ridotta al limite di %1 per unità immobiliare")
                                     .arg(importo_euro_text(aliquota.limiteCents))
                               : QString();
    return QStringLiteral("Detrazione: %1 (aliquota %2 %")
               .arg(importo_euro_text(detrazione.importoCents),
                    percent_text(aliquota.centesimiPercento))
           + limite + QStringLiteral("), ") + rate;
}
