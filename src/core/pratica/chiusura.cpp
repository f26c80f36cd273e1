/*
 * Compares closures, words their calculated resistances and warnings, and adds up their savings.
 * The values stay as the text that was shown and are parsed only where a number is needed, so text
 * that does not parse has to be handled at each use. Money goes from text to whole cents in
 * result_cents, is summed as integers in total_cents and returns to text in cents_text.
 */
#include "pratica/chiusura.h"

#include "base/numbers.h"

#include <cmath>
#include <tuple>

bool Chiusura::operator==(const Chiusura &other) const
{
    const auto fields = [](const Chiusura &c) {
        // The tuples hold references, so no field is copied. A field added to Chiusura must be
        // added here too, or two closures that differ only in it compare equal.
        return std::tie(c.provincia, c.comune, c.comuneGradiGiorno, c.comuneZona, c.comuneOggi,
                        c.comuneOggiTipo, c.confine, c.impianto, c.superficie, c.telaio, c.vetro,
                        c.trasmittanzaManuale, c.trasmittanza, c.chiusuraIniziale, c.chiusuraFinale,
                        c.resistenzaIniziale, c.resistenzaFinale, c.risparmio, c.calcoloIniziale,
                        c.calcoloFinale, c.dimensioni, c.gradiGiorno, c.coefficiente, c.rendimento,
                        c.posizione, c.esposizione, c.pezzi, c.tipoSchermatura, c.installazione,
                        c.superficieFinestrata, c.modalitaCalcolo, c.materiale, c.meccanismo);
    };
    return fields(*this) == fields(other);
}

bool CalcoloResistenza::operator==(const CalcoloResistenza &other) const
{
    return formula == other.formula && rsh == other.rsh;
}

QString CalcoloResistenza::resistenza() const
{
    // An Rsh that cannot be read, such as the empty one of a class that asks for none, is passed
    // on as 0.
    return delta_r_text(formula, rsh_centesimi(rsh).value_or(0));
}

QString CalcoloResistenza::formula_numeri() const
{
    return formula_text(formula, formula.usa_rsh() ? rsh_centesimi(rsh) : std::nullopt);
}

QString calcolo_resistenza_text(const CalcoloResistenza &calcolo)
{
    QString text =
        QStringLiteral("calcolata secondo UNI EN 13125: classe ") + calcolo.formula.classe;
    if (calcolo.formula.usa_rsh())
        text += QStringLiteral(", Rsh ") + calcolo.rsh;
    text += QStringLiteral(", ") + calcolo.formula_numeri();
    return text;
}

std::optional<AltroNome> altro_nome(const Chiusura &chiusura)
{
    if (chiusura.comuneOggi.isEmpty())
        return std::nullopt;
    return AltroNome{chiusura.comuneOggi, chiusura.comuneOggiTipo};
}

const QStringList &esposizioni()
{
    static const QStringList values = {"Nord",      "Nord-Est", "Est",        "Sud-Est",      "Sud",
                                       "Sud-Ovest", "Ovest",    "Nord-Ovest", "P-orizzontale"};
    return values;
}

bool resistenza_inserita(const QString &tipoChiusura)
{
    return tipoChiusura == QLatin1String("Altra");
}

bool nessuna_chiusura(const QString &tipoChiusura)
{
    return tipoChiusura == QLatin1String("Nessuna chiusura oscurante");
}

std::optional<QString> avviso_superfici(const Chiusura &chiusura)
{
    const std::optional<double> finestrata = parse_decimal(chiusura.superficieFinestrata);
    const std::optional<double> superficie = parse_decimal(chiusura.superficie);
    // Equal areas give no warning, and the check is on the parsed numbers, not on their text.
    if (!finestrata || !superficie || *finestrata <= *superficie)
        return std::nullopt;
    return QStringLiteral("superficie finestrata protetta per pezzo (%1 m²) maggiore della "
                          "superficie della chiusura (%2 m²)")
        .arg(two_decimals_text(*finestrata), two_decimals_text(*superficie));
}

std::optional<qint64> result_cents(const QString &risparmio)
{
    // Beyond this a double no longer holds every cent, and a sum of many
    // closures could overflow.
    constexpr double kLargest = 1e13;
    const std::optional<double> value = parse_decimal(risparmio);
    // The comparison is negated so that a NaN, which compares false with everything, is refused as
    // well.
    if (!value || !(std::fabs(*value) < kLargest))
        return std::nullopt;
    // Only a whole number of cents: anything finer would make the total
    // differ from the sum of the results as shown.
    const qint64 cents = std::llround(*value * 100);
    // The cents must divide back to the very same double: 24.89 gives 2489 and returns to 24.89,
    // while 24.895 rounds to a whole cent and no longer matches.
    if (double(cents) / 100 != *value)
        return std::nullopt;
    return cents;
}

QString cents_text(qint64 cents)
{
    // Both exact below 2^53, so the quotient is the double nearest to the
    // decimal sum, which number_text writes in its shortest form.
    return number_text(double(cents) / 100);
}

qint64 total_cents(const QList<Chiusura> &chiusure)
{
    qint64 total = 0;
    // A result that result_cents refuses counts as 0 and does not stop the sum. 24.89 for 3 pieces
    // adds 2489 × 3 = 7467 cents.
    for (const Chiusura &c : chiusure)
        total += result_cents(c.risparmio).value_or(0) * c.pezzi;
    return total;
}
