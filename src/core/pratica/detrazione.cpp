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
    std::optional<QList<QVariantList>> rows =
        select_rows(db,
                    "SELECT Anno, AbitazionePrincipale, Aliquota, LimiteDetrazione, Rate, "
                    "TipoLimite, Confermato, Nota FROM AliquoteDetrazione",
                    {}, kMaxRighe, &error);
    if (!rows)
        rows = select_rows(db,
                           "SELECT Anno, AbitazionePrincipale, Aliquota, LimiteDetrazione, Rate "
                           "FROM AliquoteDetrazione",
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
        // Without those columns: a cap on the relief, confirmed.
        const QString tipo =
            row.value(5).isNull() ? QStringLiteral("detrazione") : row.value(5).toString();
        const auto confermata =
            row.size() > 6 ? whole(row.value(6), 0, 1) : std::optional<qint64>(1);
        const bool tipoNoto = tipo == QLatin1String("detrazione") || tipo == QLatin1String("spesa");
        if (anno && principale && aliquota && limite && rate && tipoNoto && confermata)
            aliquote.append({int(*anno), *principale == 1, int(*aliquota), *limite, int(*rate),
                             tipo == QLatin1String("spesa"), *confermata == 1,
                             row.value(7).toString()});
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
    const AliquotaDetrazione &aliquota = *detrazione.aliquota;
    // A cap on the costs takes the costs above it out before the rate.
    const bool spesaLimitata = aliquota.limiteSpesa && speseCents > aliquota.limiteCents;
    const qint64 base = spesaLimitata ? aliquota.limiteCents : speseCents;
    // Exact: costs below 10^9 cents times at most 10^4.
    const qint64 importo =
        (base * aliquota.centesimiPercento + kCentesimiCento / 2) / kCentesimiCento;
    const bool importoLimitato = !aliquota.limiteSpesa && importo > aliquota.limiteCents;
    detrazione.limitata = spesaLimitata || importoLimitato;
    detrazione.importoCents = importoLimitato ? aliquota.limiteCents : importo;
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
    const QString limite =
        !detrazione.limitata ? QString()
        : aliquota.limiteSpesa
            ? QStringLiteral(", sulle spese fino al limite di %1 per unità immobiliare")
                  .arg(importo_euro_text(aliquota.limiteCents))
            : QStringLiteral(", ridotta al limite di %1 per unità immobiliare")
                  .arg(importo_euro_text(aliquota.limiteCents));
    const QString verificare =
        aliquota.confermata
            ? QString()
            : QStringLiteral(" (aliquota %1 da verificare%2)")
                  .arg(aliquota.anno)
                  .arg(aliquota.nota.isEmpty() ? QString() : QStringLiteral(": ") + aliquota.nota);
    return QStringLiteral("Detrazione: %1 (aliquota %2 %")
               .arg(importo_euro_text(detrazione.importoCents),
                    percent_text(aliquota.centesimiPercento))
           + limite + u')' + verificare + QStringLiteral(", ") + rate;
}
