/*
 * Compares jobs and closures, lays a closure out as labelled text and adds up savings in whole
 * cents. chiusura_block gathers labels and values, block_lines joins them into plain lines, and
 * chiusura_lines chains the two. A saving is kept as text: result_cents turns it into an integer,
 * total_cents sums those integers, and cents_text writes a sum back as text.
 */
#include "chiusura.h"

#include "numbers.h"

#include <cmath>
#include <tuple>

bool Chiusura::operator==(const Chiusura &other) const
{
    // Both sides go through one list of members, so they cannot be paired wrongly; a member left
    // out of it would be ignored by the comparison. The tuple holds references, so no string is
    // copied.
    const auto fields = [](const Chiusura &c) {
        return std::tie(c.provincia, c.comune, c.comuneGradiGiorno, c.comuneZona, c.confine,
                        c.impianto, c.superficie, c.telaio, c.vetro, c.trasmittanzaManuale,
                        c.trasmittanza, c.chiusuraIniziale, c.chiusuraFinale,
                        c.resistenzaIniziale, c.resistenzaFinale, c.risparmio, c.gradiGiorno,
                        c.coefficiente, c.rendimento, c.posizione, c.esposizione);
    };
    return fields(*this) == fields(other);
}

bool Pratica::operator==(const Pratica &other) const
{
    // The closures compare one by one in order, so the same closures in another order make a
    // different job.
    return std::tie(committente, immobile, dichiarante, chiusure)
           == std::tie(other.committente, other.immobile, other.dichiarante, other.chiusure);
}

const QStringList &esposizioni()
{
    static const QStringList values = {"Nord", "Nord-Est", "Est", "Sud-Est", "Sud",
                                       "Sud-Ovest", "Ovest", "Nord-Ovest", "P-orizzontale"};
    return values;
}

BloccoChiusura chiusura_block(const Chiusura &c, std::optional<int> number)
{
    BloccoChiusura block;
    block.titolo = QStringLiteral("CHIUSURA OSCURANTE N:");
    if (number)
        block.titolo += u' ' + QString::number(*number);
    // The fields show in the order of these calls. Some labels hold "²", hence the decoding from
    // UTF-8.
    const auto field = [&block](const char *label, const QString &value) {
        block.dati.append({QString::fromUtf8(label), value});
    };
    field("Provincia: ", c.provincia);
    // arg() with three texts fills the places in one pass, so a "%1" inside a name would not be
    // filled in turn.
    if (!c.comune.isEmpty())
        field("Comune: ", QStringLiteral("%1 (gradi giorno: %2, zona %3)")
                              .arg(c.comune, c.comuneGradiGiorno, c.comuneZona));
    if (!c.posizione.isEmpty())
        field("Posizione: ", c.posizione);
    if (!c.esposizione.isEmpty())
        field("Esposizione: ", c.esposizione);
    field("Tipo di generatore: ", c.impianto);
    field("Superficie [m²]: ", c.superficie);
    field("Trasmittanza Infisso [W/m²K]: ", c.trasmittanza);
    field("Confine: ", c.confine);
    field("Tipo di chiusura oscurante iniziale: ", c.chiusuraIniziale);
    field("Tipo di chiusura oscurante finale: ", c.chiusuraFinale);
    field("Resistenza termica supplementare iniziale [m²K/W]: ", c.resistenzaIniziale);
    field("Resistenza termica supplementare finale [m²K/W]: ", c.resistenzaFinale);
    block.risultato = {QStringLiteral("Risparmio di energia primaria non rinnovabile [kWh/anno]: "),
                       c.risparmio};
    return block;
}

QStringList block_lines(const BloccoChiusura &block)
{
    const QString stars(74, u'*');
    const QString rule(76, u'_');
    QStringList lines = {block.titolo, stars, QStringLiteral("DATI INSERITI:"), stars, QString()};
    for (const BloccoCampo &field : block.dati)
        lines << field.etichetta + field.valore;
    lines << rule << block.risultato.etichetta + block.risultato.valore << rule;
    return lines;
}

QStringList chiusura_lines(const Chiusura &c, std::optional<int> number)
{
    return block_lines(chiusura_block(c, number));
}

QStringList closing_lines(const QDate &date)
{
    return {QStringLiteral("Data: ") + date.toString(QStringLiteral("dd/MM/yyyy")), QString(),
            QStringLiteral("Il dichiarante (timbro e firma)")};
}

std::optional<qint64> result_cents(const QString &risparmio)
{
    // Beyond this a double no longer holds every cent, and a sum of many
    // closures could overflow.
    constexpr double kLargest = 1e13;
    const std::optional<double> value = parse_decimal(risparmio);
    // Written as a negated "less than" so that a NaN, for which the comparison is false, is turned
    // away too.
    if (!value || !(std::fabs(*value) < kLargest))
        return std::nullopt;
    // Only a whole number of cents: anything finer would make the total
    // differ from the sum of the results as shown.
    const qint64 cents = std::llround(*value * 100);
    // "24.89" gives 2489, which divided by 100 is the parsed value again; "24.895" rounds to a
    // neighbouring cent, does not come back and gives none.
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
    // A text that result_cents refuses adds nothing and does not stop the sum. A term is at most
    // 1e15 in size, so a qint64 has room for thousands of them.
    qint64 total = 0;
    for (const Chiusura &c : chiusure)
        total += result_cents(c.risparmio).value_or(0);
    return total;
}
