/*
 * Checks typed sides and works out areas in whole numbers, so that rounding is exact. The unit's
 * name selects both the scale and the largest side; for an unknown unit these are 0, which
 * area_centesimi and lato_dimensione turn into no result.
 */
#include "calcolo/dimensioni.h"

#include <QRegularExpression>

namespace {

// Square units in a hundredth of m².
qint64 per_hundredth(const QString &unita)
{
    // A hundredth of a square metre is 10 × 10 cm, or 100 × 100 mm.
    if (unita == QLatin1String("cm"))
        return 100;
    if (unita == QLatin1String("mm"))
        return 10000;
    return 0;
}

} // namespace

bool Dimensioni::operator==(const Dimensioni &other) const
{
    return larghezza == other.larghezza && altezza == other.altezza && unita == other.unita;
}

const QStringList &unita_dimensioni()
{
    static const QStringList values = {QStringLiteral("cm"), QStringLiteral("mm")};
    return values;
}

int lato_massimo(const QString &unita)
{
    if (unita == QLatin1String("cm"))
        return 1000;
    if (unita == QLatin1String("mm"))
        return 10000;
    return 0;
}

std::optional<int> lato_dimensione(const QString &text, const QString &unita)
{
    // At most six digits, so toInt cannot overflow.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,6}$"));
    const QString trimmed = text.trimmed();
    if (!digits.match(trimmed).hasMatch())
        return std::nullopt;
    const int value = trimmed.toInt();
    if (value < 1 || value > lato_massimo(unita))
        return std::nullopt;
    return value;
}

std::optional<qint64> area_centesimi(const Dimensioni &d)
{
    const qint64 unit = per_hundredth(d.unita);
    if (unit == 0)
        return std::nullopt;
    // Adding half a unit before the truncating division rounds half up: 95 × 190 = 18050, plus 50,
    // over 100 is 181. Widening first keeps the product from overflowing an int.
    return (qint64(d.larghezza) * d.altezza + unit / 2) / unit;
}

QString area_dimensioni(const Dimensioni &d)
{
    const std::optional<qint64> area = area_centesimi(d);
    if (!area)
        return QString();
    // The padding matters below ten hundredths: 5 must read "0.05".
    return QString::number(*area / 100) + u'.'
           + QString::number(*area % 100).rightJustified(2, u'0');
}

QString dimensioni_text(const Dimensioni &d)
{
    return QStringLiteral("%1 × %2 %3").arg(d.larghezza).arg(d.altezza).arg(d.unita);
}
