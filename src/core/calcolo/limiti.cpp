/*
 * Writes the limits of the form's numbers as Italian phrases and checks typed values against them,
 * both from the constants in the header, so words and checks change together.
 */
#include "calcolo/limiti.h"

#include "base/numbers.h"

QString Intervallo::text() const
{
    return QStringLiteral("tra %1 e %2").arg(plain_number_text(minimo), plain_number_text(massimo));
}

QString Intervallo::messaggio() const
{
    return QString::fromUtf8(fuori).arg(text());
}

QString Intervallo::segnaposto() const
{
    return QStringLiteral("%1 – %2").arg(plain_number_text(minimo), plain_number_text(massimo));
}

bool nei_decimali(double value)
{
    // The value must survive being written with two decimals and read back; a failed reading
    // equals no number and gives false.
    return parse_decimal(two_decimals_text(value)) == value;
}

QString decimali_text()
{
    static_assert(kDecimali == 2, "the words name the decimals");
    return QStringLiteral("due decimali");
}

bool superficie_finestrata_valida(const QString &text)
{
    const std::optional<double> area = parse_decimal(text);
    // The lower bound is excluded here, unlike in contiene: 0 is refused, 100 accepted.
    return area && *area > kIntervalloSuperficie.minimo && *area <= kIntervalloSuperficie.massimo
           && nei_decimali(*area);
}

QString regola_superficie_finestrata(const QString &unita)
{
    return QStringLiteral("maggiore di %1 e al massimo %2%3, con al più %4")
        .arg(plain_number_text(kIntervalloSuperficie.minimo),
             plain_number_text(kIntervalloSuperficie.massimo), unita, decimali_text());
}
