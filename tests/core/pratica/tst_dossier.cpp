// The dossier's row of a closure: proposals from the reference data, pieces
// counted in cents, the portal's sheet and the rows copied for a spreadsheet.

#include "base/database.h"
#include "base/tsv.h"
#include "coresupport.h"
#include "documenti/schedaportale.h"
#include "pratica/dossier.h"
#include "pratica/pratica.h"

#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

#include <numeric>

namespace {

// A database file at path made of the SQL, opened read-only as the program does.
DbConnection database_from(const QString &path, const char *sql)
{
    // The SQL runs on a writable connection that is closed before open_database opens the path
    // again, so the connection handed back reads a finished file and no second handle stays open
    // on it. SQL that fails gives a connection holding null, which the caller's QVERIFY turns into
    // a failed test.
    sqlite3 *db = nullptr;
    sqlite3_open(path.toUtf8().constData(), &db);
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    sqlite3_close(db);
    if (rc != SQLITE_OK)
        return DbConnection(nullptr, sqlite3_close);
    QString error;
    return open_database(path, &error);
}

Chiusura closure(const QString &superficie, const QString &risparmio, int pezzi = 1)
{
    // Surface and saving are those of one piece: the rows and totals tested below multiply them by
    // pezzi. The resistance carries a trailing zero, "0.160", so that the "0.16" expected on the
    // sheet shows the number is written anew and not copied. The other fields keep their defaults,
    // which missingValues() relies on for its bare row.
    Chiusura c;
    c.superficie = superficie;
    c.risparmio = risparmio;
    c.resistenzaFinale = QStringLiteral("0.160");
    c.pezzi = pezzi;
    return c;
}

} // namespace

// Qt Test runs each private slot as a test, in the order declared, and fills a slot's QFETCH
// variables from the slot of the same name ending in _data. Renaming one of a pair without the
// other leaves the test with no data to fetch. The class has no fields, so no test depends on what
// an earlier one left behind.
class TestDossier : public QObject
{
    Q_OBJECT

private slots:
    void proposals_data();
    void proposals();
    void noProposalWithoutTable();
    void piecesCountInCents();
    void portalSaving_data();
    void portalSaving();
    void portalRows();
    void missingValues();
    void areasTold_data();
    void areasTold();
    void futureEndOfWorks();
    void sheetText();
    void sheetPdf();
    void sheetPdfOfManyRows_data();
    void sheetPdfOfManyRows();
    void spreadsheetText_data();
    void spreadsheetText();
};

void TestDossier::proposals_data()
{
    // The columns are fetched by these names: finale goes in, while tipo and modalita are read by
    // QTEST as the expected values. A misspelt name is found only when the test runs.
    QTest::addColumn<QString>("finale");
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<QString>("modalita");
    QTest::newRow("roller") << "Tapparella in PVC o legno - permeabilità bassa"
                            << "Persiana avvolgibile"
                            << "Da tabella di riferimento";
    QTest::newRow("louvred") << "Persiana o scuro a lamelle"
                             << "Persiana"
                             << "Da tabella di riferimento";
    QTest::newRow("solid") << "Scuri in legno (25-30 mm) - a tenuta"
                           << "Altra chiusura oscurante"
                           << "Da tabella di riferimento";
    // "Altra" stands for a closure whose resistance is typed and not listed, so the way of
    // calculation becomes the supplier's declaration. It is the one row here that does not expect
    // the reference table.
    QTest::newRow("typed") << "Altra"
                           << "Altra chiusura oscurante"
                           << "Dichiarato dal fornitore";
    // A name that the data lacks leaves the type of screening empty, for the user to fill in, yet
    // the way of calculation is still proposed.
    QTest::newRow("unknown name") << "Veneziana"
                                  << ""
                                  << "Da tabella di riferimento";
}

void TestDossier::proposals()
{
    QFETCH(QString, finale);
    QString error;
    // The path is joined at compile time from the VELANDRA_APP_DIR literal. The rows are therefore
    // held to the bundled data itself: renaming a closure there means changing its row here too.
    const DbConnection db =
        open_database(QStringLiteral(VELANDRA_APP_DIR "/velandra.sqlite"), &error);
    QVERIFY2(db, qPrintable(error));
    Chiusura c;
    c.chiusuraFinale = finale;
    proponi_dossier(&c, db.get());
    QTEST(c.tipoSchermatura, "tipo");
    QTEST(c.modalitaCalcolo, "modalita");
    // The installation is the same for every row, the unknown name included, as it does not hang
    // on finding the closure in the data.
    QCOMPARE(c.installazione, QStringLiteral("Esterna"));
}

void TestDossier::noProposalWithoutTable()
{
    // The folder is declared before the connection, so it is destroyed after it: the database is
    // closed by the time its file is deleted. The other order would fail to delete it on Windows,
    // where an open file stays locked.
    QTemporaryDir dir;
    const DbConnection db =
        database_from(dir.filePath("old.sqlite"),
                      "CREATE TABLE Tabellatipochiusurefinali (\"Tipo di chiusura\" TEXT, "
                      "\"Resistenza supp\" REAL);");
    // Without this check a mistake in the SQL above would give a null connection, and the empty
    // type expected below could come from that instead of from the old layout of the table.
    QVERIFY(db);
    Chiusura c;
    // The database has the list of final closures with two columns, no rows and nothing about
    // types of screening. The proposal must then leave the type empty without failing, and still
    // set the installation.
    c.chiusuraFinale = QStringLiteral("Tapparella in alluminio - permeabilità media");
    proponi_dossier(&c, db.get());
    QCOMPARE(c.tipoSchermatura, QString());
    QCOMPARE(c.installazione, QStringLiteral("Esterna"));
}

void TestDossier::piecesCountInCents()
{
    // In whole cents 2489 × 3 = 7467, which is written back as 74.67. The product never passes
    // through a double.
    QCOMPARE(pezzi_cents(QStringLiteral("24.89"), 3), qint64(7467));
    QCOMPARE(cents_text(*pezzi_cents(QStringLiteral("24.89"), 3)), QStringLiteral("74.67"));
    // Three decimals do not fit in cents, so the result is empty and the value is not rounded
    // silently. Callers must test the optional before they dereference it.
    QCOMPARE(pezzi_cents(QStringLiteral("1.234"), 2), std::nullopt);
    // 0.1 three times and 0.2 once: 0.5 exactly, where doubles give 0.5000000000000001.
    const QList<Chiusura> chiusure = {closure("1.00", "0.10", 3), closure("1.00", "0.20")};
    // 10 × 3 + 20 = 50 cents. The text then drops the last zero, "0.5" and not "0.50", as the
    // saving is written elsewhere in the sheet.
    QCOMPARE(total_cents(chiusure), qint64(50));
    QCOMPARE(cents_text(total_cents(chiusure)), QStringLiteral("0.5"));
}

void TestDossier::portalSaving_data()
{
    QTest::addColumn<qint64>("cents");
    QTest::addColumn<QString>("line");
    // The portal takes whole kWh, so the line gives the rounded number first and the exact total
    // in brackets. 11650 cents are 116.5, and the half goes up to 117.
    QTest::newRow("half up") << qint64(11650)
                             << "2. Risparmio stimato di energia primaria non rinnovabile "
                                "[kWh/anno]: 117 (totale calcolato: 116.5)";
    // One cent less than the row above, 116.49, must go down to 116: together the two rows fix the
    // point where the rounding turns.
    QTest::newRow("below half") << qint64(11649)
                                << "2. Risparmio stimato di energia primaria non rinnovabile "
                                   "[kWh/anno]: 116 (totale calcolato: 116.49)";
    // A whole total keeps one decimal, "2165.0", while 116.49 keeps two: only the second decimal
    // is dropped when it is zero.
    QTest::newRow("whole") << qint64(216500)
                           << "2. Risparmio stimato di energia primaria non rinnovabile "
                              "[kWh/anno]: 2165 (totale calcolato: 2165.0)";
    QTest::newRow("empty") << qint64(0)
                           << "2. Risparmio stimato di energia primaria non rinnovabile "
                              "[kWh/anno]: 0 (totale calcolato: 0.0)";
}

void TestDossier::portalSaving()
{
    QFETCH(qint64, cents);
    QTEST(riga_risparmio_portale(cents), "line");
}

void TestDossier::portalRows()
{
    // Three pieces make one row of the portal, with both surfaces multiplied: 2.40 × 3 = 7.20 and
    // 1.85 × 3 = 5.55. The resistance belongs to the type of closure and is not multiplied.
    Chiusura group = closure("2.40", "24.89", 3);
    group.tipoSchermatura = QStringLiteral("Persiana avvolgibile");
    group.installazione = QStringLiteral("Esterna");
    group.superficieFinestrata = QStringLiteral("1.85");
    group.esposizione = QStringLiteral("Sud");
    group.modalitaCalcolo = QStringLiteral("Da tabella di riferimento");
    group.materiale = QStringLiteral("PVC");
    group.meccanismo = QStringLiteral("Manuale");
    const QList<QStringList> rows = righe_portale({group, closure("12.00", "3.00")});
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows[0], (QStringList{"1", "Persiana avvolgibile", "Esterna", "7.20", "5.55", "0.16",
                                   "Sud", "Da tabella di riferimento", "", "PVC", "Manuale"}));
    // A surface that is not set stays an empty cell and does not become 0.00. The row keeps its
    // full count of cells, so that the later values stay under their titles.
    QCOMPARE(rows[1], (QStringList{"2", "", "", "12.00", "", "0.16", "", "", "", "", ""}));
    // The titles leave out the row's number, which is the first cell of each row: ten titles for
    // eleven cells. A column added to one and not to the other fails here.
    QCOMPARE(colonne_portale().size() + 1, rows[0].size());
}

void TestDossier::missingValues()
{
    // Complete means these five values. The solar factor, the material and the mechanism are left
    // empty on purpose, and the empty list expected below shows that they are not required.
    Chiusura complete = closure("1.00", "1.00");
    complete.tipoSchermatura = QStringLiteral("Persiana");
    complete.installazione = QStringLiteral("Interna");
    complete.superficieFinestrata = QStringLiteral("0.90");
    complete.esposizione = QStringLiteral("Nord");
    complete.modalitaCalcolo = QStringLiteral("Calcolato secondo UNI EN 13125");
    QCOMPARE(valori_mancanti({complete, complete}), QStringList());

    Chiusura noArea = complete;
    noArea.superficieFinestrata.clear();
    Chiusura bare = closure("1.00", "1.00");
    // The missing values are grouped by kind and not by row, each with the numbers of its rows
    // counted from 1. Row 3 lacks all five; rows 2 and 5 lack only the glazed surface, so that
    // line takes the plural "righe" and lists 2, 3, 5.
    QCOMPARE(valori_mancanti({complete, noArea, bare, complete, noArea}),
             (QStringList{"Manca il tipo di schermatura: riga 3", "Manca l'installazione: riga 3",
                          "Manca la superficie finestrata protetta: righe 2, 3, 5",
                          "Manca l'esposizione: riga 3", "Manca la modalità di calcolo: riga 3"}));
}

void TestDossier::areasTold_data()
{
    QTest::addColumn<QString>("superficie");
    QTest::addColumn<QString>("finestrata");
    QTest::addColumn<QStringList>("avvisi");
    QTest::newRow("smaller") << "1.80"
                             << "1.50" << QStringList();
    // Equal surfaces are allowed: the warning needs a glazed surface strictly larger than the
    // closure's. An unset one, in the next row, is left to the list of missing values.
    QTest::newRow("equal") << "1.80"
                           << "1.80" << QStringList();
    QTest::newRow("unset") << "1.80"
                           << "" << QStringList();
    QTest::newRow("larger") << "1.80"
                            << "2.5"
                            << QStringList{"Chiusura 2: superficie finestrata protetta per pezzo "
                                           "(2.50 m²) maggiore della superficie della chiusura "
                                           "(1.80 m²)"};
}

// The glazed area a closure protects cannot exceed the closure: the sheet
// says so under the rows, naming the closure.
void TestDossier::areasTold()
{
    QFETCH(QString, superficie);
    QFETCH(QString, finestrata);
    QFETCH(QStringList, avvisi);
    // The closure under test comes second, so that the warning must name "Chiusura 2": a number
    // fixed at 1, or counted from 0, would fail.
    Chiusura first = closure("1.00", "1.00");
    Chiusura second = closure(superficie, "1.00");
    second.superficieFinestrata = finestrata;
    QCOMPARE(avvisi_superfici({first, second}), avvisi);
    Pratica pratica;
    pratica.chiusure = {first, second};
    // The newline makes the warning a whole ending of its line in the sheet. The rows that expect
    // no warning skip this loop, and are checked by the comparison above alone.
    for (const QString &avviso : avvisi)
        QVERIFY(scheda_text(pratica, QDate(2026, 12, 15)).contains(avviso + u'\n'));
}

// An end of works after the sheet's day is marked on it: a declaration
// signed that day would state works not yet ended.
void TestDossier::futureEndOfWorks()
{
    Pratica pratica;
    pratica.chiusure = {closure("1.00", "1.00")};
    pratica.dati.fineLavori = QDate(2027, 12, 12);
    const QString mark = "Fine lavori successiva a oggi: 12/12/2027\n";
    QVERIFY(scheda_text(pratica, QDate(2027, 1, 2)).contains(mark));
    // Works that end on the sheet's own day are not marked: the comparison of the dates is strict.
    QVERIFY(!scheda_text(pratica, QDate(2027, 12, 12)).contains("successiva a oggi"));
}

void TestDossier::sheetText()
{
    // The solar factor and the mechanism are left unset: their lines stay on the sheet with the
    // label alone and no blank after the colon, and the sheet still says that the required data
    // are all present.
    Chiusura group = closure("2.40", "24.89", 3);
    group.tipoSchermatura = QStringLiteral("Persiana avvolgibile");
    group.installazione = QStringLiteral("Esterna");
    group.superficieFinestrata = QStringLiteral("1.85");
    group.esposizione = QStringLiteral("Sud");
    group.modalitaCalcolo = QStringLiteral("Da tabella di riferimento");
    group.materiale = QStringLiteral("PVC");
    Pratica pratica;
    pratica.committente = QStringLiteral("Rossi Mario");
    pratica.chiusure = {group};
    QCOMPARE(scheda_text(pratica, QDate(2026, 12, 15)),
             QStringLiteral("Scheda per il portale\n"
                            "Committente: Rossi Mario\n"
                            "Data: 15/12/2026\n"
                            "\n"
                            "Riga 1\n"
                            "Tipo schermatura: Persiana avvolgibile\n"
                            "Installazione: Esterna\n"
                            "Superficie schermatura [m²]: 7.20\n"
                            "Superficie finestrata protetta [m²]: 5.55\n"
                            "Resistenza termica supplementare (Rsupp) [Km²/W]: 0.16\n"
                            "Esposizione: Sud\n"
                            "Modalità di calcolo: Da tabella di riferimento\n"
                            "Fattore di trasmissione solare (gtot):\n"
                            "Materiale schermature: PVC\n"
                            "Meccanismo di regolazione:\n"
                            "\n"
                            "Tutti i dati richiesti sono presenti\n"
                            "2. Risparmio stimato di energia primaria non rinnovabile "
                            "[kWh/anno]: 75 (totale calcolato: 74.67)\n"));
}

// A sheet of many rows takes several pages, each row whole on one, and nothing
// of the table runs into a page's margins; the total comes last.
void TestDossier::sheetPdf()
{
#ifdef Q_OS_WIN
    QSKIP("pdftotext and pdftoppm, which read the PDF back, are Linux programs");
#endif
    Chiusura group = closure("2.40", "24.89", 3);
    group.tipoSchermatura = QStringLiteral("Persiana avvolgibile");
    group.modalitaCalcolo = QStringLiteral("Da tabella di riferimento");
    Pratica pratica;
    pratica.committente = QStringLiteral("Rossi Mario");
    // Eighty equal rows of 74.67 make 5973.60, printed as 5973.6 and rounded to 5974 for the
    // portal. The number is chosen to fill more than two pages.
    pratica.chiusure = QList<Chiusura>(80, group);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("scheda.pdf"));
    write_file(path, scheda_pdf(pratica, QDate(2026, 12, 15)));

    // pdftotext ends each page with a form feed, so splitting on it gives one text a page; the
    // empty piece after the last one is dropped.
    const QStringList pages =
        QString::fromUtf8(
            pdf_tool_output(QStringLiteral("pdftotext"), {"-layout", "-enc", "UTF-8", path, "-"}))
            .split(u'\f', Qt::SkipEmptyParts);
    QVERIFY2(pages.size() > 2, "pdftotext is missing, or the sheet took one page");
    QVERIFY(pages.first().startsWith(
        QStringLiteral("Scheda per il portale\nCommittente: Rossi Mario")));
    const QString total = QStringLiteral("[kWh/anno]: 5974 (totale calcolato: 5973.6)");
    // The rows in order, each once, on the pages from the first; the total
    // after them on the last.
    QList<int> rows;
    // The type of screening wraps in its narrow column, with "Persiana" on the row's first line
    // beside the number and "avvolgibile" on the next. This pattern finds first lines and reads
    // their numbers; secondLine finds the others.
    static const QRegularExpression row(QStringLiteral("^ *(\\d+) +Persiana\\b"),
                                        QRegularExpression::MultilineOption);
    for (qsizetype k = 0; k < pages.size(); ++k) {
        for (auto it = row.globalMatch(pages[k]); it.hasNext();)
            rows << it.next().captured(1).toInt();
        // Compared on every page, so the total must be on the last one and must not be repeated on
        // an earlier one.
        QCOMPARE(pages[k].contains(total), k == pages.size() - 1);
    }
    QList<int> expected(80);
    std::iota(expected.begin(), expected.end(), 1);
    QCOMPARE(rows, expected);
    // Each page starts with the columns' titles, none cut inside a word, and
    // holds its rows whole: each row's second line on the page of its first.
    static const QRegularExpression secondLine(QStringLiteral("^ +avvolgibile\\b"),
                                               QRegularExpression::MultilineOption);
    // The last page is left out, since it may hold the total without any row or titles above it.
    for (qsizetype k = 0; k < pages.size() - 1; ++k) {
        QVERIFY2(pages[k].contains(QStringLiteral("supplementare")), qPrintable(pages[k]));
        QCOMPARE(pages[k].count(row), pages[k].count(secondLine));
    }

    // The margins are 15 mm: a band of 12 mm round each page stays white.
    for (int page = 1; page <= pages.size(); ++page) {
        const QImage printed = QImage::fromData(
            pdf_tool_output(QStringLiteral("pdftoppm"),
                            {"-r", "50", "-gray", "-singlefile", "-f", QString::number(page), "-l",
                             QString::number(page), path}));
        QVERIFY(!printed.isNull());
        // At 50 dots per inch 12 mm are 23.6 pixels, rounded to 24. The 15 mm margin is about
        // 29.5, which leaves some five pixels for smoothed edges.
        const int band = qRound(12 / 25.4 * 50);
        const QRect inside = printed.rect().adjusted(band, band, -band, -band);
        for (int y = 0; y < printed.height(); ++y) {
            for (int x = 0; x < printed.width(); ++x) {
                // Greys from 250 up pass as white. QFAIL leaves the test at the first dark pixel
                // and gives its place and page.
                if (!inside.contains(x, y) && qGray(printed.pixel(x, y)) < 250)
                    QFAIL(qPrintable(
                        QStringLiteral("ink at %1,%2 of page %3").arg(x).arg(y).arg(page)));
            }
        }
    }
}

void TestDossier::sheetPdfOfManyRows_data()
{
    QTest::addColumn<int>("rows");
    QTest::newRow("500") << 500;
    QTest::newRow("1000") << 1000;
}

// The sheet of a large job: each row laid out once, whatever the pages, so
// that twice the rows take about twice the time.
void TestDossier::sheetPdfOfManyRows()
{
    QFETCH(int, rows);
    Chiusura group = closure("2.40", "24.89", 3);
    group.tipoSchermatura = QStringLiteral("Persiana avvolgibile");
    Pratica pratica;
    pratica.chiusure = QList<Chiusura>(rows, group);
    // Declared outside the benchmark, whose body may run several times, so that the last result
    // can be checked after it. The test sets no limit on the time: the two rows are there to be
    // compared.
    QByteArray pdf;
    QBENCHMARK
    {
        pdf = scheda_pdf(pratica, QDate(2026, 12, 15));
    }
    QVERIFY(pdf.startsWith("%PDF-"));
}

void TestDossier::spreadsheetText_data()
{
    QTest::addColumn<QChar>("point");
    QTest::addColumn<QString>("text");
    QTest::newRow("it_IT") << QChar(u',')
                           << "N\tPosizione\tSuperficie\n1\tCamera 1.2\t3,93\n2\tA B\t1234,56\n";
    QTest::newRow("C") << QChar(u'.')
                       << "N\tPosizione\tSuperficie\n1\tCamera 1.2\t3.93\n2\tA B\t1234.56\n";
}

void TestDossier::spreadsheetText()
{
    // Columns 0 and 2 are the numbers: with a comma "3.93" becomes "3,93", while "Camera 1.2" in
    // column 1 is left alone. A tab kept in "A\tB" would move the surface one cell to the right
    // when pasted.
    QFETCH(QChar, point);
    // Only the number columns change; a typed text keeps its point and a
    // line break or tab in it becomes a blank.
    const QList<QStringList> rows = {{"1", "Camera 1.2", "3.93"}, {"2", "A\tB", "1234.56"}};
    QTEST(tsv_text({"N", "Posizione", "Superficie"}, rows, {0, 2}, point), "text");
}

// The class is declared in a .cpp file, so the output of moc has to be included below it, under
// this file's own name; without it the link fails.
QTEST_MAIN(TestDossier)
#include "tst_dossier.moc"
