// The job's declaration on a fixed date: the text's bytes, with its title,
// the marks of typed values and the method section; the PDF read back page by
// page, each with its header and number, the last holding the total with the
// date and the signature.

#include "samplejob.h"
#include "coresupport.h"

#include "chiusura.h"
#include "dichiarazione.h"

#include <QDate>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Fixed, so that the expected text is the same on any day; the document writes it as 07/03/2025.
const QDate kDate(2025, 3, 7);
const QString kTitle = "Dichiarazione del risparmio di energia primaria non rinnovabile";
// The leading blank belongs to the mark: it is appended straight to a value, and marks() cuts
// exactly this length off to get the value back.
const QString kManual = " (inserito manualmente)";

} // namespace

class TestDichiarazione : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;
    // Empty when the program is not found. That stops only pdfPages(), so the tests of the text
    // run without it.
    QString m_pdftotext;

    // The PDF's text, from page `first` to page `last`, each line as laid out
    // on the page.
    QString pdfText(const QString &path, int first, int last) const
    {
        QProcess extract;
        // The page bounds are inclusive and count from 1, and the final "-" sends the text to
        // standard output, where it is read as the UTF-8 asked for here.
        extract.start(m_pdftotext, {"-layout", "-enc", "UTF-8", "-f", QString::number(first), "-l",
                                    QString::number(last), path, "-"});
        // A program that does not start, takes over 30 seconds or reports an error gives an empty
        // text. That has no form feed, so pdfPages() counts no pages and fails there.
        if (!extract.waitForFinished(30000) || extract.exitCode() != 0)
            return QString();
        return QString::fromUtf8(extract.readAllStandardOutput());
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
        // The first entry stands for three equal pieces and the second for one. The headings
        // number the entries, 1 and 2, while the closing count is of pieces, 4.
        const Pratica job = full_job();
        const Chiusura &a = job.chiusure[0];
        const Chiusura &b = job.chiusure[1];
        const QString stars(74, u'*');
        const QString rule(76, u'_');
        const QString equals(76, u'=');
        // The second closure shows what an empty field does: the generator and the boundary keep
        // their label with nothing after it, while the municipality and the dossier rows leave no
        // line at all. The row for several pieces appears only for the group, 3 × 24.89 = 74.67,
        // and the total is summed in whole cents, so no rounding enters it.
        const QStringList lines =
            QStringList{kTitle, "", "Committente: " + job.committente,
                        "Immobile: " + job.immobile, "Dichiarante: " + job.dichiarante, "",
                        "CHIUSURA OSCURANTE N: 1", stars, "DATI INSERITI:", stars, "",
                        "Provincia: MI", "Comune: Alfa (gradi giorno: 2404, zona E)",
                        "Posizione: Cucina, piano 1", "Esposizione: Sud-Ovest", "Pezzi: 3",
                        "Tipo schermatura: Persiana avvolgibile", "Installazione: Interna",
                        "Superficie finestrata protetta [m²]: 1.25",
                        "Modalità di calcolo: Calcolato secondo UNI EN 13125",
                        "Materiale schermature: PVC",
                        "Meccanismo di regolazione: Servoassistito",
                        "Tipo di generatore: Caldaia", "Superficie [m²]: 1.50",
                        "Trasmittanza Infisso [W/m²K]: 2.8", "Confine: Esterno",
                        "Tipo di chiusura oscurante iniziale: Persiana",
                        "Tipo di chiusura oscurante finale: Tenuta",
                        "Resistenza termica supplementare iniziale [m²K/W]: 0.1",
                        "Resistenza termica supplementare finale [m²K/W]: 0.3", rule,
                        "Risparmio di energia primaria non rinnovabile [kWh/anno]: 24.89", rule,
                        "Risparmio dei 3 pezzi [kWh/anno]: 74.67", "", "CHIUSURA OSCURANTE N: 2", stars, "DATI INSERITI:", stars, "",
                        "Provincia: MI", "Tipo di generatore: ", "Superficie [m²]: 100.00",
                        "Trasmittanza Infisso [W/m²K]: 2.8" + kManual, "Confine: ",
                        "Tipo di chiusura oscurante iniziale: Altra",
                        "Tipo di chiusura oscurante finale: Altra",
                        "Resistenza termica supplementare iniziale [m²K/W]: 0.1" + kManual,
                        "Resistenza termica supplementare finale [m²K/W]: 0.3" + kManual, rule,
                        "Risparmio di energia primaria non rinnovabile [kWh/anno]: " + b.risparmio,
                        rule, ""}
            + expected_method_section()
            + QStringList{equals, "Numero di chiusure oscuranti: 4",
                          "Risparmio totale di energia primaria non rinnovabile [kWh/anno]: "
                              + cents_text(3 * *result_cents(a.risparmio)
                                           + *result_cents(b.risparmio)),
                          equals, "Data: 07/03/2025", "", "Il dichiarante (timbro e firma)"};
        // The whole text is compared, so a changed blank, rule width or line order fails too.
        // join() puts nothing after the last line, hence the newline added here.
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
        // A merger, a new name, the ISTAT spelling and a part split off all read "oggi"; only the
        // other language is joined with a slash.
        QTest::newRow("merged") << "Crespano del Grappa" << "Pieve del Grappa" << "fusione"
                                << "Comune: Crespano del Grappa, oggi Pieve del Grappa (gradi "
                                   "giorno: 2818, zona E)";
        QTest::newRow("renamed") << "Calliano" << "Calliano Monferrato" << "nuovo nome"
                                 << "Comune: Calliano, oggi Calliano Monferrato (gradi giorno: "
                                    "2818, zona E)";
        QTest::newRow("ISTAT's spelling") << "San Remo" << "Sanremo" << "nome ISTAT"
                                          << "Comune: San Remo, oggi Sanremo (gradi giorno: "
                                             "2818, zona E)";
        QTest::newRow("made from part") << "Leinì" << "Mappano" << "parte di"
                                        << "Comune: Leinì, oggi Mappano (gradi giorno: 2818, "
                                           "zona E)";
        QTest::newRow("other language") << "Bressanone" << "Brixen" << "altra lingua"
                                        << "Comune: Bressanone/Brixen (gradi giorno: 2818, "
                                           "zona E)";
        // With no other name, the decree's name stands alone, without "oggi" or a slash.
        QTest::newRow("decree's name") << "Crespano del Grappa" << "" << ""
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
        // The same degree days and zone for every row, so that the expected lines differ only in
        // the names.
        c.comuneGradiGiorno = QStringLiteral("2818");
        c.comuneZona = QStringLiteral("E");
        c.comuneOggi = altroNome;
        c.comuneOggiTipo = tipo;
        const QStringList report = chiusura_lines(c);
        // Comparing the filtered list, rather than looking for the line, also proves that there is
        // no second municipality line.
        QCOMPARE(report.filter(QStringLiteral("Comune: ")), QStringList{line});
        // The line must come right after the province. The comparison above has already made sure
        // that it is there, so indexOf() does not give -1 for it.
        QCOMPARE(report.indexOf(line), report.indexOf(QStringLiteral("Provincia: MI")) + 1);
        Pratica job;
        job.chiusure = {c};
        QCOMPARE(dichiarazione_text(job, kDate).split('\n').filter(QStringLiteral("Comune: ")),
                 QStringList{line});
    }

    void marks_data()
    {
        QTest::addColumn<bool>("manualTransmittance");
        QTest::addColumn<QString>("initialType");
        QTest::addColumn<QString>("finalType");
        QTest::addColumn<QStringList>("marked");
        // Each label ends with its colon and blank, so that adding the value gives the whole
        // printed line without the mark.
        const QString transmittance = "Trasmittanza Infisso [W/m²K]: ";
        const QString initial = "Resistenza termica supplementare iniziale [m²K/W]: ";
        const QString final = "Resistenza termica supplementare finale [m²K/W]: ";
        QTest::newRow("from the reference data") << false << "Persiana" << "Tenuta"
                                                 << QStringList();
        QTest::newRow("manual transmittance")
            << true << "Persiana" << "Tenuta" << QStringList{transmittance};
        QTest::newRow("initial typed") << false << "Altra" << "Tenuta" << QStringList{initial};
        QTest::newRow("final typed") << false << "Persiana" << "Altra" << QStringList{final};
        // The labels stand in the order in which the declaration prints them, since marks()
        // compares the two lists in order.
        QTest::newRow("all typed")
            << true << "Altra" << "Altra" << QStringList{transmittance, initial, final};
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
        // The mark on the transmittance follows this flag, while those on the resistances follow
        // the type "Altra". The values stay those of the example closure, so a mark cannot come
        // from the number itself.
        c.trasmittanzaManuale = manualTransmittance;
        c.chiusuraIniziale = initialType;
        c.chiusuraFinale = finalType;
        Pratica job;
        job.chiusure = {c};
        QStringList markedLines;
        // Collects every marked line of the document, not just the expected ones, so a mark on a
        // wrong line fails as well.
        for (const QString &line : dichiarazione_text(job, kDate).split('\n'))
            if (line.endsWith(kManual))
                markedLines << line.chopped(kManual.size());
        QStringList expected;
        for (const QString &label : marked) {
            // Finds the value by the label's wording: the start "Trasm" means the transmittance,
            // "iniziale" the initial resistance, and anything else the final one. A label added to
            // the table needs its own case here.
            const QString value = label.startsWith("Trasm") ? c.trasmittanza
                                  : label.contains("iniziale") ? c.resistenzaIniziale
                                                               : c.resistenzaFinale;
            expected << label + value;
        }
        QCOMPARE(markedLines, expected);
        QVERIFY(!chiusura_lines(c).join('\n').contains(kManual));
    }

    void pdfPages_data()
    {
        QTest::addColumn<int>("closures");
        QTest::addColumn<QString>("committente");
        QTest::addColumn<QString>("immobile");
        QTest::addColumn<QString>("header");
        // Enough counts that the total falls at every place of a page.
        for (int closures = 1; closures <= 12; ++closures) {
            // Odd counts have a client and even ones only the building, which covers both headers:
            // the client's name, or the building when the client is empty. The "&" and the angle
            // brackets would come out changed if the name were read as markup.
            const bool client = closures % 2;
            QTest::addRow("%d closures, %s", closures, client ? "client" : "building only")
                << closures << (client ? "Rossi & <Figli>" : "") << "Via Roma 1"
                << (client ? "Committente: Rossi & <Figli>" : "Immobile: Via Roma 1");
        }
    }

    void pdfPages()
    {
        QFETCH(int, closures);
        QFETCH(QString, committente);
        QFETCH(QString, immobile);
        QFETCH(QString, header);
#ifdef Q_OS_WIN
        QSKIP("pdftotext, which reads the PDF back, is a Linux program");
#endif
        // A missing program fails the test instead of skipping it, so a Linux run cannot pass
        // without having read the PDF.
        QVERIFY2(!m_pdftotext.isEmpty(), "pdftotext is missing: tools/install-deps --test "
                                         "installs it");
        Pratica job = full_job();
        job.committente = committente;
        job.immobile = immobile;
        // full_job() brings two closures at a time, so an odd count overshoots and is cut back:
        // for 3 the list grows from 2 to 4, then loses one. For 1 the loop does not run and the
        // cut alone does it.
        while (job.chiusure.size() < closures)
            job.chiusure.append(full_job().chiusure);
        job.chiusure.resize(closures);
        const QString path = m_folder.filePath("dichiarazione.pdf");
        write_file(path, dichiarazione_pdf(job, kDate));

        // pdftotext ends every page with a form feed.
        const int pages = int(pdfText(path, 1, INT_MAX).count(u'\f'));
        // Without this an empty text would skip the loop over the pages and all its checks.
        QVERIFY(pages >= 1);
        // Taken from the closures actually in this row's job, as the total changes with their
        // count.
        const QString total = "Risparmio totale di energia primaria non rinnovabile [kWh/anno]: "
                              + cents_text(total_cents(job.chiusure));
        const QStringList closing = {total, "Data: 07/03/2025", "Il dichiarante (timbro e firma)"};
        int methodPages = 0;
        for (int k = 1; k <= pages; ++k) {
            const QString page = pdfText(path, k, k);
            const QStringList lines = page.split('\n');
            // The header and the date share the page's first line, at its two ends; trimmed()
            // drops any blanks the layout leaves after the date.
            QVERIFY2(lines.first().startsWith(header)
                         && lines.first().trimmed().endsWith("07/03/2025"),
                     qPrintable(page));
            QVERIFY2(page.contains(QString("Pagina %1 di %2").arg(k).arg(pages)),
                     qPrintable(page));
            // One comparison for both directions: on the last page each closing line must be
            // there, and on any earlier page it must not. A total parted from its date or
            // signature by a page break therefore fails.
            for (const QString &line : closing)
                QVERIFY2(page.contains(line) == (k == pages), qPrintable(line + "\n" + page));
            // Adds one for a page that has the heading, however often it appears there, so the sum
            // counts pages.
            methodPages += page.contains("Metodo di calcolo");
        }
        // simplified() turns line breaks and runs of blanks into single blanks, so the title is
        // found even when it wraps or is spaced out by the layout.
        QVERIFY(pdfText(path, 1, 1).simplified().contains(kTitle));
        QCOMPARE(methodPages, 1);
    }
};

QTEST_MAIN(TestDichiarazione)
#include "tst_dichiarazione.moc"
