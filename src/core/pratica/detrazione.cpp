/*
 * Reads the relief's rates from the database, works out the relief on a job's costs and puts it
 * into words. detrazione_pratica turns payments into pairs of year and cost;
 * calcola_detrazione_anni merges them by year, gives each year its rate and passes them through
 * one shared cap into instalments. detrazione_calcolata and the detrazione_text functions then
 * read that result. Money is held in whole cents and rates in hundredths of a percent, so the sums
 * are integer ones. Where a year has no rate, or the caps differ in kind, amounts stay 0 and
 * instalment lists empty, so a reader must test for that first.
 */
#include "pratica/detrazione.h"

#include "base/database.h"
#include "base/importi.h"
#include "pratica/datipratica.h"

#include <cmath>
#include <map>

namespace {

constexpr int kMaxRighe = 1000;
constexpr qint64 kCentesimiCento = 10000; // 100 % in hundredths of a percent
// Rows are read with 1 to this many instalments, so rate_annuali divides by a positive count for
// them.
constexpr int kMaxRate = 100;

// A stored number as a whole count of hundredths (a percent's, or a euro's),
// none when it has finer digits or is out of the range.
std::optional<qint64> hundredths(const QVariant &value, qint64 minimum, qint64 maximum)
{
    const std::optional<double> number = stored_value_number(value);
    // The 1e12 bound is tested before scaling, so the product stays near 1e14 and fits a qint64
    // when llround converts it.
    if (!number || !std::isfinite(*number) || std::fabs(*number) > 1e12)
        return std::nullopt;
    const qint64 scaled = std::llround(*number * 100);
    // The tolerance absorbs binary fractions: 0.29 * 100 comes out just under 29 and is taken as
    // 29, while 12.345 gives 1234.5, half a unit from its rounding, and is refused.
    if (std::fabs(*number * 100 - double(scaled)) > 1e-6 || scaled < minimum || scaled > maximum)
        return std::nullopt;
    return scaled;
}

// Goes through hundredths with both bounds times 100, then requires a zero remainder: 10 becomes
// 1000 and returns 10, while 10.5 becomes 1050 and is refused.
std::optional<qint64> whole(const QVariant &value, qint64 minimum, qint64 maximum)
{
    const std::optional<qint64> scaled = hundredths(value, minimum * 100, maximum * 100);
    if (!scaled || *scaled % 100 != 0)
        return std::nullopt;
    return *scaled / 100;
}

// Drops trailing zeros but keeps a leading one in the fraction: 5000 gives "50", 3650 gives "36,5"
// and 3605 gives "36,05".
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
    // The first query fails as a whole where one of its columns is lacking, so the five columns
    // are asked for alone. If that fails too, the list is empty and every year later shows as
    // having no rate.
    if (!rows)
        rows = select_rows(db,
                           "SELECT Anno, AbitazionePrincipale, Aliquota, LimiteDetrazione, Rate "
                           "FROM AliquoteDetrazione",
                           {}, kMaxRighe, &error);
    QList<AliquotaDetrazione> aliquote;
    if (!rows)
        return aliquote;
    // A row is taken whole or left out: one value that does not read, or is out of its range,
    // drops it without touching the others. Reading past the end of a five-column row with value()
    // gives a null variant, which the kind of cap and the note rely on.
    for (const QVariantList &row : *rows) {
        const auto anno = whole(row.value(0), 1, 9999);
        const auto principale = whole(row.value(1), 0, 1);
        const auto aliquota = hundredths(row.value(2), 1, kCentesimiCento);
        const auto limite = hundredths(row.value(3), 1, kMaxImportoCents);
        const auto rate = whole(row.value(4), 1, kMaxRate);
        // Without those columns: a cap on the relief, confirmed.
        const QString tipo =
            row.value(5).isNull() ? QStringLiteral("detrazione") : row.value(5).toString();
        // The row's length tells which query answered. In a full row this value must read as 0 or
        // 1, or the row is dropped.
        const auto confermata =
            row.size() > 6 ? whole(row.value(6), 0, 1) : std::optional<qint64>(1);
        // An unknown kind of cap drops the row, since a limit applied to the wrong base would give
        // a wrong amount.
        const bool tipoNoto = tipo == QLatin1String("detrazione") || tipo == QLatin1String("spesa");
        if (anno && principale && aliquota && limite && rate && tipoNoto && confermata)
            aliquote.append({int(*anno), *principale == 1, int(*aliquota), *limite, int(*rate),
                             tipo == QLatin1String("spesa"), *confermata == 1,
                             row.value(7).toString()});
    }
    return aliquote;
}

// For 617284 cents in 10 instalments the quotient is 61728 and the remainder 4, so the first is
// 61732 and the other nine 61728.
QList<qint64> rate_annuali(qint64 importoCents, int rate)
{
    QList<qint64> instalments(rate, importoCents / rate);
    if (!instalments.isEmpty())
        instalments.first() += importoCents % rate;
    return instalments;
}

namespace {

// The first match in list order wins when a year and kind of home come twice. The row is returned
// as a copy, so a result does not depend on the caller's list.
std::optional<AliquotaDetrazione> aliquota_anno(int anno, bool abitazionePrincipale,
                                                const QList<AliquotaDetrazione> &aliquote)
{
    for (const AliquotaDetrazione &aliquota : aliquote)
        if (aliquota.anno == anno && aliquota.abitazionePrincipale == abitazionePrincipale)
            return aliquota;
    return std::nullopt;
}

// Adding half the divisor before the integer division rounds half up, for costs of zero or more: 1
// cent at 50 % is (5000 + 5000) / 10000 = 1 cent.
qint64 applica_aliquota(qint64 speseCents, int centesimiPercento)
{
    // Exact: costs below 10^11 cents times at most 10^4.
    return (speseCents * centesimiPercento + kCentesimiCento / 2) / kCentesimiCento;
}

// Each year's relief under one cap, spent oldest year first.
void applica_limite(QList<Detrazione> &anni, const QList<qint64> &spese,
                    const AliquotaDetrazione &ultima)
{
    // What is left of the cap, carried from one year to the next. The two lists must match index
    // by index and run oldest first, or the wrong years would be trimmed.
    qint64 resto = ultima.limiteCents;
    for (int i = 0; i < anni.size(); ++i) {
        Detrazione &anno = anni[i];
        const int aliquota = anno.aliquota->centesimiPercento;
        // Here the cap is spent by costs. With 96.000 €, a first year of 60.000 € at 50 % gives
        // 30.000 € and leaves 36.000 €; a second of 50.000 € at 36 % counts only those 36.000 €,
        // gives 12.960 € and is marked as limited.
        if (ultima.limiteSpesa) {
            const qint64 base = std::min(spese.at(i), resto);
            resto -= base;
            anno.limitata = base < spese.at(i);
            anno.importoCents = applica_aliquota(base, aliquota);
        } else {
            // Here the cap is spent by relief. With 60.000 €, a first year giving 50.000 € leaves
            // 10.000 €, so a second year worth 14.400 € is cut to 10.000 € and marked as limited.
            const qint64 importo = applica_aliquota(spese.at(i), aliquota);
            anno.importoCents = std::min(importo, resto);
            resto -= anno.importoCents;
            anno.limitata = anno.importoCents < importo;
        }
        // Split only after the cap, so that the instalments add up to the capped amount; each year
        // uses its own row's count.
        anno.rate = rate_annuali(anno.importoCents, anno.aliquota->rate);
    }
}

} // namespace

Detrazione calcola_detrazione(qint64 speseCents, int anno, bool abitazionePrincipale,
                              const QList<AliquotaDetrazione> &aliquote)
{
    // One pair always yields exactly one year, with or without a rate, so first() has an element
    // to return.
    return calcola_detrazione_anni({{anno, speseCents}}, abitazionePrincipale, aliquote)
        .anni.first();
}

DetrazionePratica calcola_detrazione_anni(const QList<std::pair<int, qint64>> &speseAnni,
                                          bool abitazionePrincipale,
                                          const QList<AliquotaDetrazione> &aliquote)
{
    // The map adds up repeated years and sorts them ascending; both last() as the latest year and
    // the order in which the cap is spent rest on that.
    std::map<int, qint64> perAnno;
    for (const auto &[anno, spese] : speseAnni)
        perAnno[anno] += spese;
    DetrazionePratica detrazione;
    QList<qint64> spese;
    bool tutte = true;
    for (const auto &[anno, importo] : perAnno) {
        Detrazione year;
        year.anno = anno;
        year.abitazionePrincipale = abitazionePrincipale;
        year.aliquota = aliquota_anno(anno, abitazionePrincipale, aliquote);
        // The loop goes on after a missing rate, so the result still lists every year and
        // detrazione_text can name the one without.
        tutte = tutte && year.aliquota.has_value();
        detrazione.anni.append(year);
        spese.append(importo);
    }
    // A missing rate stops the whole computation, not just its year: a partial total would look
    // complete, and the code below dereferences each rate.
    if (!tutte || detrazione.anni.isEmpty())
        return detrazione;
    // This refers into the list that applica_limite changes. It stays valid because that function
    // writes amounts, flags and instalments, but neither replaces a rate nor adds a year.
    const AliquotaDetrazione &ultima = *detrazione.anni.last().aliquota;
    // Only the kind of cap has to agree. Caps of different size are accepted, and the last year's
    // is used for all.
    for (const Detrazione &year : std::as_const(detrazione.anni))
        detrazione.limitiDiversi =
            detrazione.limitiDiversi || year.aliquota->limiteSpesa != ultima.limiteSpesa;
    if (detrazione.limitiDiversi)
        return detrazione;
    applica_limite(detrazione.anni, spese, ultima);
    for (const Detrazione &year : std::as_const(detrazione.anni))
        detrazione.importoCents += year.importoCents;
    return detrazione;
}

std::optional<DetrazionePratica> detrazione_pratica(const DatiPratica &dati,
                                                    const QList<AliquotaDetrazione> &aliquote,
                                                    const QDate &oggi)
{
    QList<std::pair<int, qint64>> spese;
    // Payments without an amount are skipped, while one of 0 cents still counts and brings in its
    // year.
    for (const Pagamento &pagamento : dati.pagamenti)
        if (pagamento.importoCents)
            spese.append({anno_pagamento(pagamento, dati, oggi), *pagamento.importoCents});
    if (spese.isEmpty())
        return std::nullopt;
    return calcola_detrazione_anni(spese, dati.abitazionePrincipale, aliquote);
}

// Repeats the conditions under which calcola_detrazione_anni returns early, so the two must change
// together. An amount worked out as 0 still counts as calculated.
bool detrazione_calcolata(const DetrazionePratica &detrazione)
{
    if (detrazione.limitiDiversi)
        return false;
    for (const Detrazione &anno : detrazione.anni)
        if (!anno.aliquota)
            return false;
    return !detrazione.anni.isEmpty();
}

namespace {

// Needs a rate and filled instalments. The last instalment is quoted as the regular one because
// only the first carries the remainder; a single instalment is both, so the parenthesis is left
// out.
QString rate_text(const Detrazione &detrazione)
{
    const AliquotaDetrazione &aliquota = *detrazione.aliquota;
    QString rate = aliquota.rate == 1 ? QStringLiteral("in 1 rata annuale da %1")
                                            .arg(importo_euro_text(detrazione.rate.first()))
                                      : QStringLiteral("in %1 rate annuali da %2")
                                            .arg(aliquota.rate)
                                            .arg(importo_euro_text(detrazione.rate.last()));
    if (detrazione.rate.first() != detrazione.rate.last())
        rate += QStringLiteral(" (la prima da %1)").arg(importo_euro_text(detrazione.rate.first()));
    return rate;
}

// The text begins with its own comma, so callers append it straight after the rate.
QString limite_text(const Detrazione &detrazione)
{
    const AliquotaDetrazione &aliquota = *detrazione.aliquota;
    if (!detrazione.limitata)
        return QString();
    return aliquota.limiteSpesa
               ? QStringLiteral(", sulle spese fino al limite di %1 per unità immobiliare")
                     .arg(importo_euro_text(aliquota.limiteCents))
               : QStringLiteral(", ridotta al limite di %1 per unità immobiliare")
                     .arg(importo_euro_text(aliquota.limiteCents));
}

QString verificare_text(const AliquotaDetrazione &aliquota)
{
    if (aliquota.confermata)
        return QString();
    // The note is inserted last, so a "%1" inside it stays plain text.
    return QStringLiteral(" (aliquota %1 da verificare%2)")
        .arg(aliquota.anno)
        .arg(aliquota.nota.isEmpty() ? QString() : QStringLiteral(": ") + aliquota.nota);
}

QString non_disponibile_text(int anno)
{
    return QStringLiteral("Aliquota non disponibile per l'anno %1").arg(anno);
}

// "2027: 1.040,40 € al 36 % (…), in 10 rate annuali da 104,04 € dal 2027".
QString anno_text(const Detrazione &detrazione)
{
    const AliquotaDetrazione &aliquota = *detrazione.aliquota;
    const QString rate = rate_text(detrazione);
    const QString dal = aliquota.rate == 1 ? QStringLiteral(" nel %1") : QStringLiteral(" dal %1");
    // The year is used twice: as the year of payment in front, and as the first year of the
    // instalments at the end.
    return QStringLiteral("%1: %2 al %3 %")
               .arg(detrazione.anno)
               .arg(importo_euro_text(detrazione.importoCents),
                    percent_text(aliquota.centesimiPercento))
           + limite_text(detrazione) + verificare_text(aliquota) + QStringLiteral(", ") + rate
           + dal.arg(detrazione.anno);
}

} // namespace

QString detrazione_text(const Detrazione &detrazione)
{
    // Must come first, as everything below dereferences the rate. The instalments must have been
    // worked out too, since rate_text reads the first and last.
    if (!detrazione.aliquota)
        return non_disponibile_text(detrazione.anno);
    const AliquotaDetrazione &aliquota = *detrazione.aliquota;
    return QStringLiteral("Detrazione: %1 (aliquota %2 %")
               .arg(importo_euro_text(detrazione.importoCents),
                    percent_text(aliquota.centesimiPercento))
           + limite_text(detrazione) + u')' + verificare_text(aliquota) + QStringLiteral(", ")
           + rate_text(detrazione);
}

QString detrazione_text(const DetrazionePratica &detrazione)
{
    // Comes before the other cases because anno_text needs a rate for every year.
    for (const Detrazione &anno : detrazione.anni)
        if (!anno.aliquota)
            return non_disponibile_text(anno.anno);
    if (detrazione.limitiDiversi)
        return QStringLiteral("Limiti di spesa e di detrazione di tipo diverso negli anni dei "
                              "pagamenti: detrazione non calcolata");
    if (detrazione.anni.size() == 1)
        return detrazione_text(detrazione.anni.first());
    QStringList anni;
    for (const Detrazione &anno : detrazione.anni)
        anni << anno_text(anno);
    return QStringLiteral("Detrazione: ") + anni.join(QStringLiteral("; "))
           + QStringLiteral("; totale ") + importo_euro_text(detrazione.importoCents);
}
