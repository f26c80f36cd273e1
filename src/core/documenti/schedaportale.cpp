/*
 * Turns a job's closures into the numbered rows of the portal's table and sets them in a
 * plain-text sheet with their warnings and the total saving. One row layout ties the functions
 * together: cell 0 holds the closure's number from 1, and cell n + 1 belongs to title n.
 * scheda_text puts the heading first, then one block per row, then the missing values, the area
 * warnings and the saving. Nothing is kept between calls but the constant title and column lists.
 */
#include "documenti/schedaportale.h"

#include "base/numbers.h"
#include "pratica/dossier.h"
#include "pratica/pratica.h"

qint64 risparmio_portale(qint64 totalCents)
{
    // Halves up, also for a total below zero, which no closure gives.
    const qint64 shifted = totalCents + 50;
    // Division truncates toward zero, so a negative value is rounded down by hand: 1250 gives 1300
    // / 100 = 13, while -150 gives -((100 + 99) / 100) = -1 and -151 gives -2.
    return shifted >= 0 ? shifted / 100 : -((-shifted + 99) / 100);
}

const QStringList &colonne_portale()
{
    // The order here must match the cells righe_portale appends after the number, since titles and
    // cells are paired only by position.
    static const QStringList titles = {"Tipo schermatura",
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
    // Text that does not parse as a number goes to the sheet as it was typed, so the technician
    // still sees it.
    const std::optional<double> value = parse_decimal(text);
    if (!value)
        return text;
    return plain_number_text(*value);
}

QString group_area(const QString &text, int pezzi)
{
    return area_text(pezzi_text(text, pezzi));
}

struct Required
{
    // A pointer to member lets one loop in valori_mancanti test a different field of the closure
    // for each entry.
    QString Chiusura::*field;
    const char *missing;
};

// The entries' order is the order of the lines in the sheet.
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
        // An empty glazed area stays an empty cell instead of going through group_area. The solar
        // transmission cell, number 8, is always empty but must stay, or the material and the
        // mechanism would move under the wrong titles.
        rows.append({QString::number(i + 1), c.tipoSchermatura, c.installazione,
                     group_area(c.superficie, c.pezzi),
                     c.superficieFinestrata.isEmpty() ? QString()
                                                      : group_area(c.superficieFinestrata, c.pezzi),
                     portal_number(c.resistenzaFinale), c.esposizione, c.modalitaCalcolo, QString(),
                     c.materiale, c.meccanismo});
    }
    return rows;
}

QStringList valori_mancanti(const QList<Chiusura> &chiusure)
{
    QStringList lines;
    for (const Required &required : kRequired) {
        // Numbers count from 1 like the rows' first cell: if rows 1 and 3 have no exposure, the
        // line reads "Manca l'esposizione: righe 1, 3".
        QStringList numbers;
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
    // These index a row's cells, so each is one more than its title's place in colonne_portale.
    static const QList<int> columns = {0, 3, 4, 5};
    return columns;
}

QStringList intestazione_scheda(const Pratica &pratica, const QDate &date,
                                const RiferimentiPratica &riferimenti)
{
    // Clearing the name on a copy leaves the caller's job intact, and righe_pratica drops a line
    // whose value is empty.
    Pratica job = pratica;
    job.dichiarante.clear();
    return QStringList{QString::fromUtf8(kSchedaTitle)} + righe_pratica(job, riferimenti, date)
           + avvisi_pratica(pratica.dati, date)
           + QStringList{QStringLiteral("Data: ") + date.toString(QStringLiteral("dd/MM/yyyy"))};
}

QStringList avvisi_superfici(const QList<Chiusura> &chiusure)
{
    QStringList avvisi;
    for (qsizetype i = 0; i < chiusure.size(); ++i)
        if (const std::optional<QString> avviso = avviso_superfici(chiusure[i]))
            avvisi << QStringLiteral("Chiusura %1: ").arg(i + 1) + *avviso;
    return avvisi;
}

QStringList righe_mancanti(const QList<Chiusura> &chiusure)
{
    const QStringList missing = valori_mancanti(chiusure);
    return missing.isEmpty() ? QStringList{QStringLiteral("Tutti i dati richiesti sono presenti")}
                             : missing;
}

QString scheda_text(const Pratica &pratica, const QDate &date,
                    const RiferimentiPratica &riferimenti)
{
    QStringList lines = intestazione_scheda(pratica, date, riferimenti);
    const QList<QStringList> rows = righe_portale(pratica.chiusure);
    for (const QStringList &row : rows) {
        lines << QString() << QStringLiteral("Riga ") + row.first();
        // An empty cell leaves its title and colon with no space after them.
        for (qsizetype column = 0; column < colonne_portale().size(); ++column)
            lines << colonne_portale()[column] + u':'
                         + (row[column + 1].isEmpty() ? QString() : u' ' + row[column + 1]);
    }
    lines << QString() << righe_mancanti(pratica.chiusure) << avvisi_superfici(pratica.chiusure)
          << riga_risparmio_portale(total_cents(pratica.chiusure));
    return lines.join(u'\n') + u'\n';
}
