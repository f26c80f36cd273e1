/*
 * Works out ΔR in whole units and places a decimal point only when writing text, always through
 * units_text. rsh_centesimi reads the typed Rsh, delta_r combines it with the class's constants,
 * and formula_text spells out the sum; usa_rsh decides in both of these whether Rsh takes part.
 */
#include "calcolo/formularesistenza.h"

#include <QRegularExpression>

namespace {

// A whole number of units of 10^-decimals as a decimal text, with at least
// two decimals and none of the trailing zeros beyond.
QString units_text(qint64 units, int decimals)
{
    qint64 scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    // Takes units that are not negative. 9250 with five decimals is padded to "09250" and trimmed
    // to "0925", giving "0.0925"; 30000 stops at two decimals, "0.30".
    QString fraction = QString::number(units % scale).rightJustified(decimals, u'0');
    while (fraction.size() > 2 && fraction.endsWith(u'0'))
        fraction.chop(1);
    return QString::number(units / scale) + u'.' + fraction;
}

constexpr int kThousandths = 3;
constexpr int kHundredths = 2;
// Hundredths of Rsh times thousandths of the coefficient.
constexpr int kResultDecimals = 5;
constexpr qint64 kThousandthsInResult = 100;

} // namespace

bool FormulaResistenza::operator==(const FormulaResistenza &other) const
{
    return classe == other.classe && coefficiente == other.coefficiente
           && costante == other.costante && confermata == other.confermata;
}

std::optional<int> rsh_centesimi(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^([0-9]+)(?:[.,]([0-9]{1,2}))?$"));
    const QRegularExpressionMatch match = pattern.match(text.trimmed());
    // The length limit on the whole part comes before toInt, so the conversion cannot overflow.
    if (!match.hasMatch() || match.captured(1).size() > 3)
        return std::nullopt;
    const int whole = match.captured(1).toInt();
    // Filled on the right, because a lone digit means tenths: "0,1" gives 10 hundredths, and no
    // decimals give 0.
    const int hundredths = match.captured(2).leftJustified(2, u'0').toInt();
    const int value = whole * 100 + hundredths;
    if (value > kRshMassimo)
        return std::nullopt;
    return value;
}

QString rsh_text(int centesimi)
{
    return units_text(centesimi, kHundredths);
}

QString rsh_normalizzato(const QString &text)
{
    const std::optional<int> rsh = rsh_centesimi(text);
    return rsh ? rsh_text(*rsh) : QString();
}

qint64 delta_r(const FormulaResistenza &formula, int rsh)
{
    // With coefficient 550, Rsh 10 and constant 110: 5500 + 11000 = 16500, that is 0.165.
    const qint64 variable = formula.usa_rsh() ? qint64(formula.coefficiente) * rsh : 0;
    return variable + qint64(formula.costante) * kThousandthsInResult;
}

QString delta_r_text(const FormulaResistenza &formula, int rsh)
{
    return units_text(delta_r(formula, rsh), kResultDecimals);
}

QString formula_text(const FormulaResistenza &formula, std::optional<int> rsh)
{
    const QString constant = units_text(formula.costante, kThousandths);
    // An Rsh passed for such a class is left out of the text, as delta_r leaves it out of the
    // result.
    if (!formula.usa_rsh())
        return QStringLiteral("ΔR = ") + constant;
    const QString start =
        QStringLiteral("ΔR = %1 × ").arg(units_text(formula.coefficiente, kThousandths));
    if (!rsh)
        return start + QStringLiteral("Rsh + ") + constant;
    return start
           + QStringLiteral("%1 + %2 = %3")
                 .arg(rsh_text(*rsh), constant, delta_r_text(formula, *rsh));
}
