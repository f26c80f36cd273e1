/*
 * Turns a job's closures into the rows, titles and closing lines of the dossier's sheet, and fills
 * in the dossier values that can be proposed for a new closure. Amounts are multiplied as whole
 * cents and turned back into text only at the end, so a group of pieces gathers no floating-point
 * error. Text that does not parse as a number passes through unchanged instead of becoming zero.
 * The sheet's titles, its rows and the list of numeric columns are tied together only by position,
 * so a change to one needs the same change in the others.
 */
#include "dossier.h"

#include "database.h"
#include "numbers.h"


const QStringList &tipi_schermatura()
{
    static const QStringList values = {"Persiana", "Persiana avvolgibile",
                                       "Altra chiusura oscurante"};
    return values;
}

const QStringList &installazioni()
{
    static const QStringList values = {"Esterna", "Interna"};
    return values;
}

const QStringList &modalita_calcolo()
{
    static const QStringList values = {"Dichiarato dal fornitore",
                                       "Calcolato secondo UNI EN 13125",
                                       "Da tabella di riferimento"};
    return values;
}

const QStringList &materiali()
{
    static const QStringList values = {"Tessuto", "Legno", "Plastica", "PVC",
                                       "Metallo", "Misto", "Altro"};
    return values;
}

const QStringList &meccanismi()
{
    static const QStringList values = {"Manuale", "Automatico", "Servoassistito"};
    return values;
}

// The shutter type is overwritten only when the query returns a row whose value is also in
// tipi_schermatura(); otherwise the closure keeps the type it had. Installation and calculation
// mode are overwritten each time, so this must run before the user's own choices are stored.
void proponi_dossier(Chiusura *chiusura, sqlite3 *db)
{
    QString error;
    const std::optional<QVariantList> tipo = select_column(
        db, "SELECT \"Tipo schermatura\" FROM TabellaTipoSchermatura WHERE \"Tipo di chiusura\" = ?",
        {chiusura->chiusuraFinale}, 1, &error);
    if (tipo && !tipo->isEmpty() && tipi_schermatura().contains(tipo->first().toString()))
        chiusura->tipoSchermatura = tipo->first().toString();
    chiusura->installazione = QStringLiteral("Esterna");
    chiusura->modalitaCalcolo = resistenza_inserita(chiusura->chiusuraFinale)
                                    ? QStringLiteral("Dichiarato dal fornitore")
                                    : QStringLiteral("Da tabella di riferimento");
}

std::optional<qint64> pezzi_cents(const QString &text, int pezzi)
{
    const std::optional<qint64> cents = result_cents(text);
    if (!cents)
        return std::nullopt;
    // For example "12.34" for 3 pieces is 1234 * 3 = 3702 cents.
    return *cents * pezzi;
}

QString pezzi_text(const QString &text, int pezzi)
{
    // One piece returns before any parsing, so the text keeps the exact form it was entered in.
    if (pezzi == 1)
        return text;
    const std::optional<qint64> cents = pezzi_cents(text, pezzi);
    return cents ? cents_text(*cents) : text;
}

qint64 risparmio_portale(qint64 totalCents)
{
    // Halves up, also for a total below zero, which no closure gives.
    const qint64 shifted = totalCents + 50;
    // Integer division truncates toward zero, so a negative value needs its own branch to round
    // down. 12349 gives 12399 / 100 = 123 and 12350 gives 124; -150 gives -((100 + 99) / 100) =
    // -1, and -151 gives -2.
    return shifted >= 0 ? shifted / 100 : -((-shifted + 99) / 100);
}

const QStringList &colonne_portale()
{
    static const QStringList titles = {
        "Tipo schermatura",
        "Installazione",
        "Superficie schermatura [m²]",
        "Superficie finestrata protetta [m²]",
        "Resistenza termica supplementare (Rsupp) [Km²/W]",
        "Esposizione",
        "Modalità di calcolo",
        "Fattore di trasmissione solare (gtot)",
        "Materiale schermature",
        "Meccanismo di regolazione"};
    return titles;
}

namespace {

// A number written as the dossier prints it: "2.4", "0.16", "12".
QString portal_number(const QString &text)
{
    const std::optional<double> value = parse_decimal(text);
    if (!value)
        return text;
    QString shortest = number_text(*value);
    if (shortest.endsWith(QLatin1String(".0")))
        shortest.chop(2);
    return shortest;
}

// The product is taken in cents first and its trailing zeros are dropped afterwards: "1.20" for 2
// pieces is 240 cents, shown as "2.4".
QString group_area(const QString &text, int pezzi)
{
    const std::optional<qint64> cents = pezzi_cents(text, pezzi);
    return cents ? portal_number(cents_text(*cents)) : text;
}

// Pairs a text field of Chiusura, as a pointer to member, with the message for rows where it is
// empty, so one loop can check them all.
struct Required
{
    QString Chiusura::*field;
    const char *missing;
};

// The order here is the order of the lines valori_mancanti() returns.
const Required kRequired[] = {
    {&Chiusura::tipoSchermatura, "Manca il tipo di schermatura"},
    {&Chiusura::installazione, "Manca l'installazione"},
    {&Chiusura::superficieFinestrata, "Manca la superficie finestrata protetta"},
    {&Chiusura::esposizione, "Manca l'esposizione"},
    {&Chiusura::modalitaCalcolo, "Manca la modalità di calcolo"},
};

} // namespace

QList<QStringList> righe_portale(const QList<Chiusura> &chiusure)
{
    QList<QStringList> rows;
    for (qsizetype i = 0; i < chiusure.size(); ++i) {
        const Chiusura &c = chiusure[i];
        // The cells follow colonne_portale() shifted by one for "#". The lone empty text holds the
        // place of the gtot column, which is left blank; without it the material and the mechanism
        // would slide under the wrong titles.
        rows.append({QString::number(i + 1), c.tipoSchermatura, c.installazione,
                     group_area(c.superficie, c.pezzi),
                     c.superficieFinestrata.isEmpty()
                         ? QString()
                         : group_area(c.superficieFinestrata, c.pezzi),
                     portal_number(c.resistenzaFinale), c.esposizione, c.modalitaCalcolo,
                     QString(), c.materiale, c.meccanismo});
    }
    return rows;
}

QStringList valori_mancanti(const QList<Chiusura> &chiusure)
{
    QStringList lines;
    for (const Required &required : kRequired) {
        QStringList numbers;
        // Rows are numbered from 1, as in the "#" column of righe_portale(). If rows 2 and 5 have
        // no exposure the line reads "Manca l'esposizione: righe 2, 5"; a single row uses "riga".
        for (qsizetype i = 0; i < chiusure.size(); ++i)
            if ((chiusure[i].*required.field).isEmpty())
                numbers << QString::number(i + 1);
        if (numbers.isEmpty())
            continue;
        lines << QStringLiteral("%1: %2 %3")
                     .arg(QString::fromUtf8(required.missing),
                          numbers.size() == 1 ? QStringLiteral("riga") : QStringLiteral("righe"),
                          numbers.join(QStringLiteral(", ")));
    }
    return lines;
}

QString riga_risparmio_portale(qint64 totalCents)
{
    return QStringLiteral("2. Risparmio stimato di energia primaria non rinnovabile "
                          "[kWh/anno]: %1 (totale calcolato: %2)")
        .arg(risparmio_portale(totalCents))
        .arg(cents_text(totalCents));
}

const QList<int> &colonne_numeriche_portale()
{
    // "#", the two areas and the resistance. The gtot column, 8, is not listed, as its cells are
    // empty.
    static const QList<int> columns = {0, 3, 4, 5};
    return columns;
}

QString tsv_text(const QStringList &titles, const QList<QStringList> &rows,
                 const QList<int> &numberColumns, QChar decimalPoint)
{
    // A tab or line break inside a cell would split it.
    const auto cell = [](QString text) {
        // Each character becomes one space, so a Windows line break leaves two.
        return text.replace(u'\t', u' ').replace(u'\n', u' ').replace(u'\r', u' ');
    };
    QStringList lines = {titles.join(u'\t')};
    for (const QStringList &row : rows) {
        QStringList fields;
        for (qsizetype column = 0; column < row.size(); ++column) {
            QString text = cell(row[column]);
            // Only a cell that parses as a number has its point replaced; other text in a number
            // column keeps its points.
            if (numberColumns.contains(int(column)) && parse_decimal(text))
                text.replace(u'.', decimalPoint);
            fields << text;
        }
        lines << fields.join(u'\t');
    }
    // The last line also ends with a line break, so even an empty list of rows gives a complete
    // line of titles.
    return lines.join(u'\n') + u'\n';
}
