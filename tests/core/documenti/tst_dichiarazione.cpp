// The job's declaration on a fixed date: the text's bytes, with its title,
// the marks of typed values and the method section; the PDF read back page by
// page, each with its header and number and each closure's block whole, the
// last holding the total with the date and the signature; the pages it takes,
// and where a block kept whole on a page starts.

#include "coresupport.h"
#include "samplejob.h"

#include "documenti/bloccochiusura.h"
#include "documenti/dichiarazione.h"
#include "documenti/schedaportale.h"
#include "pdf/pageflow.h"
#include "pdf/pdfdocument.h"
#include "pratica/chiusura.h"
#include "pratica/pratica.h"

#include <QDate>
#include <QFontInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(Pratica)
Q_DECLARE_METATYPE(RiferimentiPratica)

namespace {

const QDate kDate(2025, 3, 7);
const QString kTitle = "Dichiarazione del risparmio di energia primaria non rinnovabile";
const QString kManual = " (inserito manualmente)";

// As the bundled reference data holds them for 2026.
RiferimentiPratica riferimenti_2026()
{
    return {{{2026, QDate(2026, 1, 22)}},
            {{2026, true, 5000, 6000000, 10}, {2026, false, 3600, 6000000, 10}}};
}

// The job with every general value set, on 16/09/2026's works.
Pratica job_with_data()
{
    Pratica job = full_job();
    job.dati = full_dati();
    return job;
}

const QStringList kFullJobLines = {
    "Committente: Rossi \"Mario\" & figli <srl>",
    "Codice fiscale: RSSMRA80A01H501U",
    "Immobile: Via dell'Àncora 3, foglio 12, mappale 345 \\ sub. 2",
    "CAP: 32032",
    "Comune: Alfa (MI)",
    "Dati catastali: sezione A, foglio 12, particella 345/1, subalterno 2",
    "Anno di costruzione: 1975",
    "Zona climatica: E, gradi giorno: 2404",
    "Fine lavori: 16/09/2026",
    "Spese sostenute: 12.345,67 €",
    "Abitazione principale: sì",
    "Anno di pagamento: 2026",
    "Detrazione: 6.172,84 € (aliquota 50 %), in 10 rate annuali da 617,28 € (la prima da "
    "617,32 €)",
    "Importo indicativo: non è applicato il limite alle detrazioni per i redditi oltre 75.000 €",
    "Invio al portale entro il 15/12/2026 (90 giorni dalla fine dei lavori; la data non si sposta "
    "se cade in un giorno festivo)",
    "Dichiarante: Ing. Lucia Bianchi",
};

} // namespace

class TestDichiarazione : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;
    QString m_pdftotext;

    // The PDF's text, from page `first` to page `last`, each line as laid out
    // on the page.
    QString pdfText(const QString &path, int first, int last) const
    {
        return QString::fromUtf8(
            pdf_tool_output("pdftotext", {"-layout", "-enc", "UTF-8", "-f", QString::number(first),
                                          "-l", QString::number(last), path, "-"}));
    }

private slots:
    void initTestCase()
    {
        verify_requested_locale();
        QVERIFY(m_folder.isValid());
        m_pdftotext = QStandardPaths::findExecutable("pdftotext");
    }

    // Every line of a job with both kinds of closure, in order: a group of
    // three with its dossier row, and a single one without.
    void text()
    {
        const Pratica job = full_job();
        // The second closure saves 0.02: 100 × 0.39946 × 0.0216 ×
        // 0.30000000000000004 × 1415.5 × 5e-05 = 0.0183; the total is
        // 3 × 24.89 + 0.02 = 74.69.
        const QString stars(74, u'*');
        const QString rule(76, u'_');
        const QString equals(76, u'=');
        const QStringList lines =
            QStringList{kTitle,
                        "",
                        "Committente: " + job.committente,
                        "Immobile: " + job.immobile,
                        "Dichiarante: " + job.dichiarante,
                        "",
                        "CHIUSURA OSCURANTE N: 1",
                        stars,
                        "DATI INSERITI:",
                        stars,
                        "",
                        "Provincia: MI",
                        "Comune: Alfa (gradi giorno: 2404, zona E)",
                        "Posizione: Cucina, piano 1",
                        "Esposizione: Sud-Ovest",
                        "Pezzi: 3",
                        "Tipo schermatura: Persiana avvolgibile",
                        "Installazione: Interna",
                        "Superficie finestrata protetta [m²] per pezzo: 1.25",
                        "Modalità di calcolo: Calcolato secondo UNI EN 13125",
                        "Materiale schermature: PVC",
                        "Meccanismo di regolazione: Servoassistito",
                        "Tipo di generatore: Caldaia",
                        "Fattore dell'impianto termico (Rendim): 0.8",
                        "Superficie [m²] per pezzo: 1.50",
                        "Trasmittanza Infisso [W/m²K]: 2.8",
                        "Tipo di telaio: Legno",
                        "Tipo di vetro: Singolo",
                        "Confine: Esterno",
                        "Coefficiente del confine (Coeff): 1",
                        "Tipo di chiusura oscurante iniziale: Persiana",
                        "Tipo di chiusura oscurante finale: Tenuta",
                        "Resistenza termica supplementare iniziale [m²K/W]: 0.1",
                        "Resistenza termica supplementare finale [m²K/W]: 0.3",
                        rule,
                        "Risparmio di energia primaria non rinnovabile per pezzo [kWh/anno]: "
                        "24.89",
                        rule,
                        "Risparmio dei 3 pezzi [kWh/anno]: 74.67",
                        "",
                        "CHIUSURA OSCURANTE N: 2",
                        stars,
                        "DATI INSERITI:",
                        stars,
                        "",
                        "Provincia: MI",
                        "Gradi giorno (capoluogo): 1415.5",
                        "Tipo di generatore: ",
                        "Fattore dell'impianto termico (Rendim): 5e-05",
                        "Superficie [m²]: 100.00",
                        "Trasmittanza Infisso [W/m²K]: 2.8" + kManual,
                        "Confine: ",
                        "Coefficiente del confine (Coeff): 0.30000000000000004",
                        "Tipo di chiusura oscurante iniziale: Altra",
                        "Tipo di chiusura oscurante finale: Altra",
                        "Resistenza termica supplementare iniziale [m²K/W]: 0.1" + kManual,
                        "Resistenza termica supplementare finale [m²K/W]: 0.3" + kManual,
                        rule,
                        "Risparmio di energia primaria non rinnovabile [kWh/anno]: 0.02",
                        rule,
                        ""}
            + expected_method_section()
            + QStringList{equals,
                          "Numero di chiusure oscuranti: 4",
                          "Risparmio totale di energia primaria non rinnovabile [kWh/anno]: 74.69",
                          equals,
                          "Luogo: Alfa",
                          "Data: 07/03/2025",
                          "",
                          "Il dichiarante (timbro e firma)",
                          "Ing. Lucia Bianchi"};
        QCOMPARE(dichiarazione_text(job, kDate), lines.join('\n') + '\n');
    }

    // The municipality's line, in the form's report and in the declaration:
    // the decree's name with the other name that led to it, worded by its
    // kind; chosen by the decree's name, as always.
    void municipalityLine_data()
    {
        QTest::addColumn<QString>("comune");
        QTest::addColumn<QString>("altroNome");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("line");
        QTest::newRow("merged") << "Crespano del Grappa"
                                << "Pieve del Grappa"
                                << "fusione"
                                << "Comune: Crespano del Grappa, oggi Pieve del Grappa (gradi "
                                   "giorno: 2818, zona E)";
        QTest::newRow("renamed") << "Calliano"
                                 << "Calliano Monferrato"
                                 << "nuovo nome"
                                 << "Comune: Calliano, oggi Calliano Monferrato (gradi giorno: "
                                    "2818, zona E)";
        QTest::newRow("ISTAT's spelling") << "San Remo"
                                          << "Sanremo"
                                          << "nome ISTAT"
                                          << "Comune: San Remo, oggi Sanremo (gradi giorno: "
                                             "2818, zona E)";
        QTest::newRow("made from part") << "Leinì"
                                        << "Mappano"
                                        << "parte di"
                                        << "Comune: Leinì, oggi Mappano (gradi giorno: 2818, "
                                           "zona E)";
        QTest::newRow("other language") << "Bressanone"
                                        << "Brixen"
                                        << "altra lingua"
                                        << "Comune: Bressanone/Brixen (gradi giorno: 2818, "
                                           "zona E)";
        QTest::newRow("decree's name") << "Crespano del Grappa"
                                       << ""
                                       << ""
                                       << "Comune: Crespano del Grappa (gradi giorno: 2818, "
                                          "zona E)";
    }

    void municipalityLine()
    {
        QFETCH(QString, comune);
        QFETCH(QString, altroNome);
        QFETCH(QString, tipo);
        QFETCH(QString, line);
        Chiusura c = example_closure();
        c.comune = comune;
        c.comuneGradiGiorno = QStringLiteral("2818");
        c.comuneZona = QStringLiteral("E");
        c.comuneOggi = altroNome;
        c.comuneOggiTipo = tipo;
        const QStringList report = chiusura_lines(c);
        QCOMPARE(report.filter(QStringLiteral("Comune: ")), QStringList{line});
        QCOMPARE(report.indexOf(line), report.indexOf(QStringLiteral("Provincia: MI")) + 1);
        Pratica job;
        job.chiusure = {c};
        QCOMPARE(dichiarazione_text(job, kDate).split('\n').filter(QStringLiteral("Comune: ")),
                 QStringList{line});
    }

    // The protected glazed area reads as every other area, with two
    // decimals, whatever the job keeps as typed.
    void glazedAreaTwoDecimals_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("one decimal") << "1.2"
                                     << "1.20";
        QTest::newRow("whole") << "3"
                               << "3.00";
        QTest::newRow("two decimals") << "1.25"
                                      << "1.25";
    }

    void glazedAreaTwoDecimals()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        Pratica job = full_job();
        job.chiusure[0].superficieFinestrata = typed;
        const QStringList lines = dichiarazione_text(job, kDate).split('\n');
        // A group of three: the area is each piece's.
        QVERIFY(lines.contains("Superficie finestrata protetta [m²] per pezzo: " + shown));
    }

    // The job's own lines in the dossier's order, and the signature block
    // with the place and the declarant's name; the closures' blocks between
    // them are as without general data.
    void textWithGeneralData_data()
    {
        QTest::addColumn<Pratica>("job");
        QTest::addColumn<RiferimentiPratica>("riferimenti");
        QTest::addColumn<QStringList>("head");
        QTest::addColumn<QStringList>("tail");
        const QStringList signature = {"Data: 07/03/2025", "", "Il dichiarante (timbro e firma)",
                                       "Ing. Lucia Bianchi"};
        QTest::newRow("every value") << job_with_data() << riferimenti_2026() << kFullJobLines
                                     << QStringList{"Luogo: Alfa"} + signature;

        // The capital's climate from its degree days; no rate or opening
        // known; a code with a failed check character written as typed.
        Pratica capital = job_with_data();
        capital.chiusure.removeFirst();
        capital.dati = DatiPratica();
        capital.dati.codiceFiscale = QStringLiteral("rssmra80a01h501v");
        capital.dati.fineLavori = QDate(2027, 1, 10);
        capital.dati.pagamenti = {{std::nullopt, 2028, 1000000}};
        QTest::newRow("capital, no reference data")
            << capital << RiferimentiPratica()
            << QStringList{kFullJobLines[0],
                           "Codice fiscale: RSSMRA80A01H501V",
                           kFullJobLines[2],
                           "Comune: Capoluogo di provincia (MI)",
                           "Zona climatica: D, gradi giorno: 1415.5",
                           "Fine lavori: 10/01/2027",
                           "Spese sostenute: 10.000,00 €",
                           "Abitazione principale: no",
                           "Anno di pagamento: 2028",
                           "Aliquota non disponibile per l'anno 2028",
                           "Termine di invio al portale: 90 giorni dall'apertura del portale 2028, "
                           "non ancora nota",
                           "Dichiarante: Ing. Lucia Bianchi"}
            << QStringList{"Luogo:"} + signature;

        // Works ended in 2026, paid in 2026 and 2027: each year at its rate,
        // the 2027 portal's opening not known. 2,000 € at 50 % and 2,890 €
        // at 36 %.
        Pratica twoYears = job_with_data();
        twoYears.dati.fineLavori = QDate(2026, 12, 12);
        twoYears.dati.pagamenti = {{QDate(2026, 11, 25), std::nullopt, 200000},
                                   {QDate(2027, 1, 10), std::nullopt, 289000}};
        RiferimentiPratica rates2027 = riferimenti_2026();
        rates2027.aliquote.append({2027, true, 3600, 6000000, 10, false, false,
                                   QStringLiteral("legge di bilancio 2027")});
        QStringList twoYearsLines = kFullJobLines;
        twoYearsLines[8] = "Fine lavori: 12/12/2026";
        twoYearsLines[9] = "Spese sostenute: 4.890,00 €";
        twoYearsLines[11] = "Pagamenti: 2.000,00 € il 25/11/2026; 2.890,00 € il 10/01/2027";
        twoYearsLines[12] =
            "Detrazione: 2026: 1.000,00 € al 50 %, in 10 rate annuali da 100,00 € dal 2026; "
            "2027: 1.040,40 € al 36 % (aliquota 2027 da verificare: legge di bilancio 2027), in "
            "10 rate annuali da 104,04 € dal 2027; totale 2.040,40 €";
        twoYearsLines[14] =
            "Termine di invio al portale: 90 giorni dall'apertura del portale 2027, non ancora "
            "nota";
        QTest::newRow("payments over two years")
            << twoYears << rates2027 << twoYearsLines << QStringList{"Luogo: Alfa"} + signature;

        // A municipality reached by today's name: named with it in the
        // building's line, and the place is today's.
        Pratica merged = job_with_data();
        merged.dati = DatiPratica();
        merged.dati.cap = QStringLiteral("31017");
        merged.chiusure.first().comuneOggi = QStringLiteral("Pieve del Grappa");
        merged.chiusure.first().comuneOggiTipo = QStringLiteral("fusione");
        QTest::newRow("today's name")
            << merged << riferimenti_2026()
            << QStringList{kFullJobLines[0], kFullJobLines[2],
                           "CAP: 31017",     "Comune: Alfa, oggi Pieve del Grappa (MI)",
                           kFullJobLines[7], "Dichiarante: Ing. Lucia Bianchi"}
            << QStringList{"Luogo: Pieve del Grappa"} + signature;

        // Works ended before the portal opened; only the main home set, no
        // costs: no relief, and the year of payment from the end of works.
        Pratica early = job_with_data();
        early.dichiarante.clear();
        early.dati = DatiPratica();
        early.dati.fineLavori = QDate(2026, 1, 15);
        early.dati.abitazionePrincipale = true;
        QTest::newRow("before the opening, no costs")
            << early << riferimenti_2026()
            << QStringList{kFullJobLines[0],
                           kFullJobLines[2],
                           "Comune: Alfa (MI)",
                           kFullJobLines[7],
                           "Fine lavori: 15/01/2026",
                           "Abitazione principale: sì",
                           "Invio al portale entro il 22/04/2026 (90 giorni dall'apertura del "
                           "portale 2026, il 22/01/2026; la data non si sposta se cade in un "
                           "giorno festivo)"}
            << QStringList{"Luogo: Alfa", "Data: 07/03/2025", "",
                           "Il dichiarante (timbro e firma)"};

        // Costs without a year of payment: the year the program takes says
        // where it comes from, the end of works or, without one, today.
        for (const bool ended : {true, false}) {
            Pratica proposed = job_with_data();
            proposed.dichiarante.clear();
            proposed.dati = DatiPratica();
            if (ended)
                proposed.dati.fineLavori = QDate(2024, 11, 20);
            proposed.dati.pagamenti = {{std::nullopt, std::nullopt, 100000}};
            QStringList head = {kFullJobLines[0], kFullJobLines[2], "Comune: Alfa (MI)",
                                kFullJobLines[7]};
            if (ended)
                head << "Fine lavori: 20/11/2024";
            head << "Spese sostenute: 1.000,00 €"
                 << "Abitazione principale: no"
                 << (ended ? "Anno di pagamento: 2024 (anno della fine dei lavori)"
                           : "Anno di pagamento: 2025 (anno in corso)")
                 << (ended ? "Aliquota non disponibile per l'anno 2024"
                           : "Aliquota non disponibile per l'anno 2025");
            // 20/11/2024 and 90 days: 10 of November, 31, 31, then 18 of February.
            if (ended)
                head << "Termine di invio al portale: non prima del 18/02/2025 (90 giorni dalla "
                        "fine dei lavori; se il portale 2024 apre dopo, 90 giorni dalla sua "
                        "apertura, non ancora nota)";
            QTest::addRow("year proposed from %s", ended ? "the end of works" : "today")
                << proposed << RiferimentiPratica() << head
                << QStringList{"Luogo: Alfa", "Data: 07/03/2025", "",
                               "Il dichiarante (timbro e firma)"};
        }
    }

    void textWithGeneralData()
    {
        QFETCH(Pratica, job);
        QFETCH(RiferimentiPratica, riferimenti);
        QFETCH(QStringList, head);
        QFETCH(QStringList, tail);
        const QStringList lines = dichiarazione_text(job, kDate, riferimenti).split('\n');
        QCOMPARE(lines.mid(0, head.size() + 3), (QStringList{kTitle, ""} + head + QStringList{""}));
        QCOMPARE(lines.mid(lines.lastIndexOf(QString(76, u'=')) + 1), (tail + QStringList{""}));
        // Between them, the closures as a job without general data has them.
        Pratica plain = job;
        plain.dati = DatiPratica();
        const QStringList before = dichiarazione_text(plain, kDate).split('\n');
        const auto closures = [](const QStringList &text) {
            return text.mid(text.indexOf("CHIUSURA OSCURANTE N: 1"));
        };
        QCOMPARE(closures(lines), closures(before));
    }

    // A closure left on the capital names it, on paper, as the place whose
    // degree days were used, by the name the reference data give where they
    // give it those degree days: in the job's line, on the sheet too, and in
    // its block, as a municipality is named; the place of signing stays for
    // the declarant. 1034 degree days are in zone C (901 to 1400).
    void capitalNamed_data()
    {
        QTest::addColumn<QString>("capoluogo");
        QTest::addColumn<double>("gradiGiorno");
        QTest::addColumn<QString>("jobLine");
        QTest::addColumn<QString>("blockLine");
        QTest::newRow("named") << "Napoli" << 1034.0
                               << "Comune: capoluogo di provincia, Napoli (NA)"
                               << "Comune: capoluogo di provincia, Napoli (gradi giorno: 1034, "
                                  "zona C)";
        QTest::newRow("other degree days in the data")
            << "Napoli" << 1100.0 << "Comune: Capoluogo di provincia (NA)"
            << "Gradi giorno (capoluogo): 1034";
        QTest::newRow("no name in the data") << "" << 0.0 << "Comune: Capoluogo di provincia (NA)"
                                             << "Gradi giorno (capoluogo): 1034";
    }

    void capitalNamed()
    {
        QFETCH(QString, capoluogo);
        QFETCH(double, gradiGiorno);
        QFETCH(QString, jobLine);
        QFETCH(QString, blockLine);
        Pratica job = job_with_data();
        job.chiusure = {example_closure()};
        job.chiusure[0].provincia = QStringLiteral("NA");
        job.chiusure[0].gradiGiorno = 1034;
        RiferimentiPratica riferimenti = riferimenti_2026();
        if (!capoluogo.isEmpty())
            riferimenti.capoluoghi = {{"MI", "Milano", 2404}, {"NA", capoluogo, gradiGiorno}};
        const QStringList lines = dichiarazione_text(job, kDate, riferimenti).split('\n');
        QCOMPARE(lines.filter(QRegularExpression("^(Comune|Gradi giorno)")),
                 (QStringList{jobLine, blockLine}));
        QCOMPARE(lines.filter(QRegularExpression("^Luogo")), QStringList{"Luogo:"});
        const QStringList sheet = scheda_text(job, kDate, riferimenti).split('\n');
        QCOMPARE(sheet.filter(QRegularExpression("^Comune")), QStringList{jobLine});
    }

    // The portal's sheet has the same lines but the declarant's, and the
    // warning on a code whose check character fails.
    void sheetWithGeneralData()
    {
        Pratica job = job_with_data();
        job.chiusure = {job.chiusure.first()};
        job.dati.codiceFiscale = QStringLiteral("RSSMRA80A01H501V");
        const QStringList lines = scheda_text(job, kDate, riferimenti_2026()).split('\n');
        QStringList expected = QStringList{"Scheda per il portale"} + kFullJobLines;
        expected[2] = "Codice fiscale: RSSMRA80A01H501V";
        expected.removeLast();
        // The sheet's day comes before the works' end, which is marked.
        expected << "Il codice fiscale non è valido: controllare il carattere di controllo"
                 << "Fine lavori successiva a oggi: 16/09/2026"
                 << "Data: 07/03/2025"
                 << ""
                 << "Riga 1";
        QCOMPARE(lines.mid(0, expected.size()), expected);
    }

    // A job without general data keeps its lines; only the signature block
    // gains the place and the name.
    void signatureOfAJobWithoutData()
    {
        Pratica job;
        job.chiusure = {example_closure()};
        const QStringList lines = dichiarazione_text(job, kDate).split('\n');
        QCOMPARE(lines.mid(0, 3), (QStringList{kTitle, "", "CHIUSURA OSCURANTE N: 1"}));
        QCOMPARE(lines.mid(lines.size() - 5), (QStringList{"Luogo:", "Data: 07/03/2025", "",
                                                           "Il dichiarante (timbro e firma)", ""}));
    }

    // The PDF has the job's lines, the signature block with the name under
    // its label, and ends with the papers to keep.
    void pdfWithGeneralData()
    {
#ifdef Q_OS_WIN
        QSKIP("pdftotext, which reads the PDF back, is a Linux program");
#endif
        QVERIFY2(!m_pdftotext.isEmpty(), "pdftotext is missing: tools/install-deps --test "
                                         "installs it");
        const QString path = m_folder.filePath("dati.pdf");
        write_file(path, dichiarazione_pdf(job_with_data(), kDate, riferimenti_2026()));
        const QString text = pdfText(path, 1, INT_MAX).simplified();
        for (const QString &line : kFullJobLines)
            QVERIFY2(text.contains(line.simplified()), qPrintable(line + "\nnot in:\n" + text));
        const QStringList order = {
            "Luogo: Alfa",
            "Data: 07/03/2025",
            "Il dichiarante (timbro e firma) Ing. Lucia Bianchi",
            "Documenti da conservare",
            "Al portale si invia solo la scheda online; il committente conserva:",
            "- la scheda inviata al portale, stampata e firmata, con il suo codice CPID;",
            "- il certificato del fornitore delle chiusure oscuranti;",
            "- le schede tecniche dei prodotti con la marcatura CE e la dichiarazione di "
            "prestazione (DoP);",
            "- le fatture;",
            "- le ricevute dei bonifici fatti per la detrazione (bonifico «parlante»: con la "
            "causale, il codice fiscale di chi paga e la partita IVA di chi riceve il "
            "pagamento)."};
        qsizetype at = text.lastIndexOf("Risparmio totale");
        for (const QString &line : order) {
            const qsizetype found = text.indexOf(line, at);
            QVERIFY2(found > at, qPrintable(line + "\nnot in order in:\n" + text.mid(at)));
            at = found;
        }
        // The list is the last thing but the page's footer.
        QVERIFY2(text.mid(at).contains(QRegularExpression("pagamento\\)\\. Pagina \\d+ di \\d+$")),
                 qPrintable(text.mid(at)));
    }

    void marks_data()
    {
        QTest::addColumn<bool>("manualTransmittance");
        QTest::addColumn<QString>("initialType");
        QTest::addColumn<QString>("finalType");
        QTest::addColumn<QStringList>("marked");
        const QString transmittance = "Trasmittanza Infisso [W/m²K]: ";
        const QString initial = "Resistenza termica supplementare iniziale [m²K/W]: ";
        const QString final = "Resistenza termica supplementare finale [m²K/W]: ";
        QTest::newRow("from the reference data") << false << "Persiana"
                                                 << "Tenuta" << QStringList();
        QTest::newRow("manual transmittance") << true << "Persiana"
                                              << "Tenuta" << QStringList{transmittance};
        QTest::newRow("initial typed") << false << "Altra"
                                       << "Tenuta" << QStringList{initial};
        QTest::newRow("final typed") << false << "Persiana"
                                     << "Altra" << QStringList{final};
        QTest::newRow("all typed") << true << "Altra"
                                   << "Altra" << QStringList{transmittance, initial, final};
    }

    // Only the values typed by hand carry the mark, in the declaration; the
    // form's own report shows every value alike.
    void marks()
    {
        QFETCH(bool, manualTransmittance);
        QFETCH(QString, initialType);
        QFETCH(QString, finalType);
        QFETCH(QStringList, marked);
        Chiusura c = example_closure();
        c.trasmittanzaManuale = manualTransmittance;
        c.chiusuraIniziale = initialType;
        c.chiusuraFinale = finalType;
        Pratica job;
        job.chiusure = {c};
        QStringList markedLines;
        for (const QString &line : dichiarazione_text(job, kDate).split('\n'))
            if (line.endsWith(kManual))
                markedLines << line.chopped(kManual.size());
        QStringList expected;
        for (const QString &label : marked) {
            const QString value = label.startsWith("Trasm")    ? c.trasmittanza
                                  : label.contains("iniziale") ? c.resistenzaIniziale
                                                               : c.resistenzaFinale;
            expected << label + value;
        }
        QCOMPARE(markedLines, expected);
        QVERIFY(!chiusura_lines(c).join('\n').contains(kManual));
    }

    // A closure installed where there was none: the declaration says so, the
    // form's report names the entry alone.
    void newInstallation()
    {
        Chiusura c = example_closure();
        c.chiusuraIniziale = "Nessuna chiusura oscurante";
        c.resistenzaIniziale = "0.0";
        c.chiusuraFinale = "Persiana o scuro a lamelle";
        c.resistenzaFinale = "0.08";
        Pratica job;
        job.chiusure = {c};
        const QStringList declared = dichiarazione_text(job, kDate).split('\n');
        QVERIFY(declared.contains("Tipo di chiusura oscurante iniziale: Nessuna chiusura oscurante "
                                  "(installazione nuova)"));
        QVERIFY(declared.contains("Resistenza termica supplementare iniziale [m²K/W]: 0.0"));
        const QStringList report = chiusura_lines(c);
        QVERIFY(report.contains("Tipo di chiusura oscurante iniziale: Nessuna chiusura oscurante"));
    }

    // A resistance worked out from Rsh says how, in place of the mark of a
    // typed one, and a formula not confirmed says so; the sizes follow the
    // area. The form's report shows the values alone.
    void computedResistanceAndSizes_data()
    {
        QTest::addColumn<QString>("classe");
        QTest::addColumn<int>("coefficiente");
        QTest::addColumn<int>("costante");
        QTest::addColumn<bool>("confermata");
        QTest::addColumn<QString>("rsh");
        QTest::addColumn<QString>("resistenza");
        QTest::addColumn<QString>("line");
        const QString final = "Resistenza termica supplementare finale [m²K/W]: ";
        QTest::newRow("bassa") << "bassa" << 800 << 140 << true << "0.10"
                               << "0.22"
                               << final
                                      + "0.22 (calcolata secondo UNI EN 13125: classe bassa, Rsh "
                                        "0.10, ΔR = 0.80 × 0.10 + 0.14 = 0.22)";
        QTest::newRow("a tenuta, not confirmed")
            << "a tenuta" << 950 << 170 << false << "0.20"
            << "0.36"
            << final
                   + "0.36 (calcolata secondo UNI EN 13125: classe a tenuta, Rsh 0.20, ΔR = "
                     "0.95 × 0.20 + 0.17 = 0.36) (formula da verificare)";
        QTest::newRow("molto elevata, without Rsh")
            << "molto elevata" << 0 << 80 << false << ""
            << "0.08"
            << final
                   + "0.08 (calcolata secondo UNI EN 13125: classe molto elevata, ΔR = 0.08) "
                     "(formula da verificare)";
    }

    void computedResistanceAndSizes()
    {
        QFETCH(QString, classe);
        QFETCH(int, coefficiente);
        QFETCH(int, costante);
        QFETCH(bool, confermata);
        QFETCH(QString, rsh);
        QFETCH(QString, resistenza);
        QFETCH(QString, line);
        Chiusura c = example_closure();
        c.chiusuraIniziale = "Nessuna chiusura oscurante";
        c.resistenzaIniziale = "0.0";
        c.chiusuraFinale = "Altra";
        c.resistenzaFinale = resistenza;
        c.calcoloFinale = CalcoloResistenza{{classe, coefficiente, costante, confermata}, rsh};
        c.superficie = "1.80";
        c.dimensioni = Dimensioni{120, 150, "cm"};
        Pratica job;
        job.chiusure = {c};
        const QStringList declared = dichiarazione_text(job, kDate).split('\n');
        QVERIFY2(declared.contains(line), qPrintable(declared.join('\n')));
        const int area = int(declared.indexOf("Superficie [m²]: 1.80"));
        QVERIFY(area >= 0);
        QCOMPARE(declared.value(area + 1), "Dimensioni: 120 × 150 cm");
        const QStringList report = chiusura_lines(c);
        QVERIFY(report.contains("Resistenza termica supplementare finale [m²K/W]: " + resistenza));
        QVERIFY(!report.join('\n').contains("calcolata"));
        QVERIFY(!report.join('\n').contains("Dimensioni"));
    }

    void keptBlockTop_data()
    {
        QTest::addColumn<qreal>("end");
        QTest::addColumn<qreal>("lead");
        QTest::addColumn<qreal>("height");
        QTest::addColumn<qreal>("top");
        // Pages 100 high.
        QTest::newRow("on the page") << 10.0 << 5.0 << 50.0 << 10.0;
        QTest::newRow("its lead's depth to spare") << 40.0 << 5.0 << 54.0 << 40.0;
        QTest::newRow("no room to spare") << 40.0 << 5.0 << 55.0 << 100.0;
        QTest::newRow("across the page's end") << 60.0 << 5.0 << 50.0 << 100.0;
        QTest::newRow("on a later page") << 230.0 << 5.0 << 50.0 << 230.0;
        QTest::newRow("across a later page's end") << 260.0 << 5.0 << 50.0 << 300.0;
        QTest::newRow("its first line on the next page") << 97.0 << 5.0 << 20.0 << 100.0;
        QTest::newRow("at a page's top") << 200.0 << 5.0 << 90.0 << 200.0;
        QTest::newRow("taller than a page") << 60.0 << 5.0 << 100.0 << 60.0;
    }

    // A block kept whole starts where the flow ends, or at the next page's
    // top, so that it and room as deep as its lead below it fit on one page.
    void keptBlockTop()
    {
        QFETCH(qreal, end);
        QFETCH(qreal, lead);
        QFETCH(qreal, height);
        QFETCH(qreal, top);
        QCOMPARE(kept_block_top(end, lead, height, 100), top);
    }

    void pdfPageCount_data()
    {
        QTest::addColumn<int>("closures");
        QTest::addColumn<int>("pages");
        // The first page holds the title and two blocks, every other page
        // a closure of a group and a single one, the last the method, the
        // total, the signature and the papers.
        QTest::newRow("none") << 0 << 1;
        QTest::newRow("9") << 9 << 6;
        QTest::newRow("50") << 50 << 26;
        QTest::newRow("500") << 500 << 251;
    }

    // The documents are set in the face built into the program, whatever
    // the system's fonts: its two weights embedded, told apart by their
    // outlines' bounding boxes (Windows' font engine names the bold one as
    // the regular; each size is a font file of its own).
    void builtInFace()
    {
        QCOMPARE(document_family(), "DejaVu Sans");
        QCOMPARE(QFontInfo(text_font(10)).family(), "DejaVu Sans");
        QVERIFY(QFontInfo(text_font(10, QFont::Bold)).bold());
        const QByteArray pdf = dichiarazione_pdf(full_job(), kDate);
        static const QRegularExpression descriptor(
            "/FontName /[A-Z]{6}\\+([A-Za-z-]+)\n/Flags \\d+\n/FontBBox \\[([^]]*)\\]");
        QSet<QString> boxes;
        QSet<QString> names;
        for (auto it = descriptor.globalMatch(QString::fromLatin1(pdf)); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            names << match.captured(1).section(u'-', 0, 0);
            boxes << match.captured(2);
        }
        QCOMPARE(names, QSet<QString>{"DejaVuSans"});
        QCOMPARE(boxes.size(), 2);
    }

    // The pages a declaration takes, read from the PDF itself.
    void pdfPageCount()
    {
        QFETCH(int, closures);
        QFETCH(int, pages);
        Pratica job = full_job();
        while (job.chiusure.size() < closures)
            job.chiusure.append(full_job().chiusure);
        job.chiusure.resize(closures);
        const QByteArray pdf = dichiarazione_pdf(job, kDate);
        QCOMPARE(pdf.count("/Type /Page\n"), pages);
    }

    void pdfPages_data()
    {
        QTest::addColumn<int>("closures");
        QTest::addColumn<QString>("committente");
        QTest::addColumn<QString>("immobile");
        QTest::addColumn<QString>("header");
        // The position of the fourth closure, when long enough to wrap.
        QTest::addColumn<QString>("posizione");
        // The total: the closures take turns, a group of three of 24.89 and
        // a single one of 0.02, so n of them save 74.67 × ⌈n/2⌉ + 0.02 × ⌊n/2⌋.
        QTest::addColumn<QString>("total");
        // Enough counts that the total falls at every place of a page.
        const char *const totals[] = {"74.67",  "74.69",  "149.36", "149.38", "224.05", "224.07",
                                      "298.74", "298.76", "373.43", "373.45", "448.12", "448.14"};
        for (int closures = 1; closures <= 12; ++closures) {
            const bool client = closures % 2;
            QTest::addRow("%d closures, %s", closures, client ? "client" : "building only")
                << closures << (client ? "Rossi & <Figli>" : "") << "Via Roma 1"
                << (client ? "Committente: Rossi & <Figli>" : "Immobile: Via Roma 1") << QString()
                << totals[closures - 1];
        }
        QTest::newRow("a position over several lines")
            << 9 << ""
            << "Via Roma 1"
            << "Immobile: Via Roma 1" << QString("Soggiorno,   lato  giardino ").repeated(12)
            << "373.43";
        // A name longer than the header's line is cut there with "…".
        const QString condominio =
            QString("Condominio Via dell'Ancora 3 scala B, amministratore Rossi ").repeated(3);
        QTest::newRow("a client's name longer than a line")
            << 3 << condominio << "Via Roma 1"
            << "Committente: " + condominio.left(40) << QString() << "149.36";
        QTest::newRow("a closure taller than a page")
            << 5 << ""
            << "Via Roma 1"
            << "Immobile: Via Roma 1" << QString("Soggiorno, lato giardino ").repeated(250)
            << "224.05";
    }

    // Each page has the job's header and its number; each closure's block
    // stands whole on one page unless no page holds it; the method, the total
    // and the signature come once, the signature on the last page.
    void pdfPages()
    {
        QFETCH(int, closures);
        QFETCH(QString, committente);
        QFETCH(QString, immobile);
        QFETCH(QString, header);
        QFETCH(QString, posizione);
        QFETCH(QString, total);
#ifdef Q_OS_WIN
        QSKIP("pdftotext, which reads the PDF back, is a Linux program");
#endif
        QVERIFY2(!m_pdftotext.isEmpty(), "pdftotext is missing: tools/install-deps --test "
                                         "installs it");
        Pratica job = full_job();
        job.committente = committente;
        job.immobile = immobile;
        while (job.chiusure.size() < closures)
            job.chiusure.append(full_job().chiusure);
        job.chiusure.resize(closures);
        if (!posizione.isEmpty())
            job.chiusure[3].posizione = posizione;
        const QString path = m_folder.filePath("dichiarazione.pdf");
        write_file(path, dichiarazione_pdf(job, kDate));
        const bool tall = posizione.size() > 5000;

        // pdftotext ends every page with a form feed.
        const int pages = int(pdfText(path, 1, INT_MAX).count(u'\f'));
        QVERIFY(pages >= 1);
        const QStringList closing = {
            "Risparmio totale di energia primaria non rinnovabile [kWh/anno]: " + total,
            "Data: 07/03/2025", "Il dichiarante (timbro e firma)"};
        int methodPages = 0;
        int headings = 0;
        for (int k = 1; k <= pages; ++k) {
            const QString page = pdfText(path, k, k);
            const QStringList lines = page.split('\n');
            QVERIFY2(lines.first().startsWith(header)
                         && lines.first().trimmed().endsWith("07/03/2025"),
                     qPrintable(page));
            // The header keeps to its line, clear of the page's text.
            QVERIFY2(lines.value(1).trimmed().isEmpty(), qPrintable(page));
            QCOMPARE(lines.first().contains(u'…'), committente.size() > 100);
            QVERIFY2(page.contains(QString("Pagina %1 di %2").arg(k).arg(pages)), qPrintable(page));
            for (const QString &line : closing)
                QVERIFY2(page.contains(line) == (k == pages), qPrintable(line + "\n" + page));
            methodPages += page.contains("Metodo di calcolo");
            // A block's heading and its result on the same page.
            const qsizetype pageHeadings = page.count("CHIUSURA OSCURANTE N: ");
            if (!tall)
                QCOMPARE(page.count("Risparmio di energia primaria non rinnovabile"), pageHeadings);
            headings += int(pageHeadings);
        }
        QVERIFY(pdfText(path, 1, 1).simplified().contains(kTitle));
        QCOMPARE(methodPages, 1);
        QCOMPARE(headings, closures);
        // The long position whole, over the pages it takes.
        const QString text = pdfText(path, 1, INT_MAX).simplified();
        if (tall)
            QCOMPARE(text.count("Soggiorno,"), posizione.count("Soggiorno,"));
        else if (!posizione.isEmpty())
            QVERIFY2(text.contains("Posizione: " + posizione.simplified()), qPrintable(text));
    }
};

QTEST_MAIN(TestDichiarazione)
#include "tst_dichiarazione.moc"
