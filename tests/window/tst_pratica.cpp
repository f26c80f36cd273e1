// The job in the window: closures added from the form, their total, the
// declaration as text and PDF, bad job files, the title, the question on
// close and the command-line open.

#include "samplejob.h"
#include "testsupport.h"
#include "widget.h"

#include "documenti/dichiarazione.h"
#include "model/praticamodel.h"
#include "pratica/chiusura.h"
#include "pratica/pratica.h"
#include "praticapanel.h"
#include "storage/praticafile.h"

#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QUndoStack>

#include <memory>

namespace {

// The fixture's data with municipalities for AA.
const QByteArray kSql = QByteArray(kFixtureSql) + R"sql(
CREATE TABLE Comuni (Provincia TEXT, Comune TEXT, GradiGiorno, Zona TEXT);
INSERT INTO Comuni VALUES ('AA', 'Alfa', 2100, 'E'), ('AA', 'Beta', 3050.0, 'F');
)sql";

// A closure with only what the table and the total read.
Chiusura closure(const QString &risparmio, const QString &posizione = QString())
{
    // The saving is put in without regard to the example's other values. That suits the model's
    // total, which reads the saving alone; a job file with such a closure would be refused unless
    // the two happened to agree.
    Chiusura c = example_closure(posizione);
    c.risparmio = risparmio;
    return c;
}

// A closure's reference values as the fixture data gives them, and the
// saving they give, worked out by hand.
void held_to(Chiusura &c, double gradiGiorno, double coefficiente, double rendimento,
             const QString &risparmio)
{
    c.gradiGiorno = gradiGiorno;
    c.coefficiente = coefficiente;
    c.rendimento = rendimento;
    c.risparmio = risparmio;
}

// The full job as today's fixture data computes it: it opens without a
// question. Both closures have U 2.8 and resistances 0.1 and 0.3, so
// tc(0.1) − tc(0.3) = 2.43250 − 2.03304 = 0.39946.
Pratica reference_job()
{
    Pratica job = full_job();
    Chiusura &a = job.chiusure[0];
    a.provincia = "AA";
    a.comune = "Alfa";
    a.comuneGradiGiorno = "2100";
    a.impianto = "Caldaia";
    // 1.50 × 0.39946 × 0.0216 × 1 × 2100 × 0.8 = 21.743.
    held_to(a, 2100, 1, 0.8, "21.74");
    Chiusura &b = job.chiusure[1];
    b.provincia = "RM";
    b.confine = "Non riscaldato";
    b.impianto = "Unitario";
    // 100.00 × 0.39946 × 0.0216 × 0.5 × 1415 × 1 = 610.449.
    held_to(b, 1415, 0.5, 1, "610.45");
    return job;
}

// The recorder adds the buttons' texts to a question, so the expected entry ends with them; box()
// alone gives just kind, title and text.
const QString kQuestion =
    box("question", "Pratica non salvata", "La pratica contiene modifiche non salvate. Salvarle?")
    + " | Salva, Non salvare, Annulla";

} // namespace

class TestPratica : public QObject
{
    Q_OBJECT

    QTemporaryDir m_temporary;
    // The home folder the program sees: the temporary one where the platform
    // takes it from the environment, the profile's on Windows.
    QString m_home;
    std::unique_ptr<FixtureFolder> m_folder;
    std::unique_ptr<ModalRecorder> m_recorder;
    std::unique_ptr<Widget> m_window;

    ModalRecorder &recorder() { return *m_recorder; }
    PraticaPanel &panel() const { return *m_window->groupBox_Pratica; }
    PraticaParts parts() const { return PraticaParts(m_window->groupBox_Pratica); }

    QString documents(const QString &name) const { return m_home + "/Documents/" + name; }

    // The form filled in and computed; the result as shown.
    QString calculate(const QStringList &inputs, const QString &comune = QString())
    {
        // inputs holds province, boundary, heating system, area, initial resistance, final
        // resistance and transmittance, in that order; all seven must be there.
        Widget &w = *m_window;
        choose(w.comboBox_Prov, inputs[0]);
        if (!comune.isEmpty())
            choose(w.comboBox_Comune, comune);
        choose(w.comboBox_Amb, inputs[1]);
        choose(w.comboBox_impterm, inputs[2]);
        // setText also writes to the resistance and transmittance fields while they are locked for
        // the user. So a closure can carry 0.1 and 2.8 with its shutter, frame and glass lists
        // still on "Seleziona", as declarationText expects.
        w.lineEdit_SUP->setText(inputs[3]);
        w.lineEdit_ResIN->setText(inputs[4]);
        w.lineEdit_ResFin->setText(inputs[5]);
        w.lineEdit_trasmittanza->setText(inputs[6]);
        w.Calcola();
        return w.lineEdit_Risparmio->text();
    }

    QString addClosure(const QStringList &inputs, const QString &comune = QString())
    {
        // Calls the panel's slot itself, so neither the button nor its enabled state is involved;
        // the result's text is returned for comparing with the table, the total and the report.
        const QString result = calculate(inputs, comune);
        panel().Aggiungi();
        return result;
    }

    QStringList resultsShown() const
    {
        QStringList results;
        const PraticaModel *model = panel().pratica_model();
        for (int row = 0; row < model->rowCount(); ++row)
            results << model->index(row, PraticaModel::Risparmio).data().toString();
        return results;
    }

    // A job on screen that has unsaved changes.
    void unsavedJob()
    {
        addClosure({"MI", "Esterno", "Caldaia", "1.50", "0.1", "0.3", "2.8"});
        QTest::keyClicks(parts().committente, "Rossi");
    }

    template<typename T> T *part(const char *name) const
    {
        T *found = panel().findChild<T *>(name);
        if (!found)
            qFatal("no %s", name);
        return found;
    }

    // The window of kFinestraMilano chosen from the lists, of that area,
    // computed and added: Persiana 0.1 to Tenuta 0.3 on wood and single glass,
    // U 2.8; 1.50 m² saves 24.89 kWh a year.
    void addFromLists(const QString &superficie)
    {
        fill_form(*m_window, {"MI", "Esterno", "Caldaia", superficie, "", "", "", "", "Persiana",
                              "Tenuta", "Legno", "Singolo"});
        m_window->Calcola();
        panel().Aggiungi();
    }

    void selectRow(int row)
    {
        QTableView *table = parts().table;
        table->selectionModel()->select(table->model()->index(row, 0),
                                        QItemSelectionModel::ClearAndSelect
                                            | QItemSelectionModel::Rows);
    }

    // The closure at row in the form, its area changed and computed again.
    void correct(int row, const QString &superficie)
    {
        selectRow(row);
        QTest::mouseClick(part<QPushButton>("pushButton_MODIFICA"), Qt::LeftButton);
        m_window->lineEdit_SUP->setText(superficie);
        m_window->Calcola();
    }

    bool correctionOpen() const
    {
        return !part<QLabel>("label_Modifica")->text().isEmpty()
               || part<QPushButton>("pushButton_AGGIORNA")->isEnabled();
    }

private slots:
    void initTestCase()
    {
        verify_requested_locale();
        m_home = use_home(m_temporary.path());
    }

    void init()
    {
        // Starts each test with an empty Documents folder, so a job saved there by an earlier one
        // is gone.
        QDir(m_home + "/Documents").removeRecursively();
        QVERIFY(QDir().mkpath(m_home + "/Documents"));
        // The order matters: the folder comes first so that its database exists when the window is
        // made, and the recorder before the window so that a box shown while it is being built is
        // caught too.
        m_folder = std::make_unique<FixtureFolder>(kSql.constData());
        m_recorder = std::make_unique<ModalRecorder>();
        m_window = std::make_unique<Widget>();
    }

    void cleanup()
    {
        // Takes down in the reverse order, so the window never outlives the recorder or the folder
        // it works with.
        m_window.reset();
        m_recorder.reset();
        m_folder.reset();
    }

    void dossierProposals_data()
    {
        QTest::addColumn<bool>("withTable");
        QTest::addColumn<QString>("finale");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("modalita");
        QTest::newRow("listed, no table") << false << "Tenuta"
                                          << ""
                                          << "Da tabella di riferimento";
        QTest::newRow("listed") << true << "Tenuta"
                                << "Persiana avvolgibile"
                                << "Da tabella di riferimento";
        QTest::newRow("typed") << true << "Altra"
                               << "Altra chiusura oscurante"
                               << "Dichiarato dal fornitore";
    }

    // A closure added to the job comes with its dossier row proposed: the
    // final shutter's type from the reference table, where the database has
    // one, an outside installation, and the mode from where its resistance came.
    void dossierProposals()
    {
        QFETCH(bool, withTable);
        QFETCH(QString, finale);
        // The window already exists when the table is added, so the type must be looked up at the
        // time of adding and not once at the start.
        if (withTable)
            damage_database("CREATE TABLE TabellaTipoSchermatura ([Tipo di chiusura] TEXT, "
                            "[Tipo schermatura] TEXT); INSERT INTO TabellaTipoSchermatura "
                            "VALUES ('Tenuta', 'Persiana avvolgibile'), "
                            "('Altra', 'Altra chiusura oscurante');");
        choose(m_window->comboBox_ChiuFin, finale);
        addClosure({"MI", "Esterno", "Caldaia", "1.50", "0.1", "0.3", "2.8"});
        QCOMPARE(recorder().shown, QStringList());
        const Chiusura added = panel().pratica().chiusure.last();
        QCOMPARE(added.chiusuraFinale, finale);
        QTEST(added.tipoSchermatura, "tipo");
        QTEST(added.modalitaCalcolo, "modalita");
        QCOMPARE(added.installazione, QString("Esterna"));
        QCOMPARE(added.pezzi, 1);
    }

    void addingFollowsTheResult()
    {
        Widget &w = *m_window;
        QVERIFY(!parts().aggiungi->isEnabled());
        QVERIFY(!parts().dichiarazione->isEnabled());
        QCOMPARE(parts().totale->text(), "Nessuna chiusura oscurante nella pratica");
        QCOMPARE(calculate({"MI", "Esterno", "Caldaia", "1.50", "0.1", "0.3", "2.8"}), "24.89");
        QVERIFY(parts().aggiungi->isEnabled());
        QTest::mouseClick(parts().aggiungi, Qt::LeftButton);
        QVERIFY(!parts().aggiungi->isEnabled());
        QVERIFY(parts().dichiarazione->isEnabled());
        QCOMPARE(resultsShown(), QStringList{"24.89"});
        QCOMPARE(parts().totale->text(), "Risparmio totale [kWh/anno]: 24.89");
        // The form stays as it was, its result still shown and savable.
        QCOMPARE(w.lineEdit_Risparmio->text(), "24.89");
        QVERIFY(w.pushButton_SALVA->isEnabled());
        QCOMPARE(w.lineEdit_SUP->text(), "1.50");
        // Any change of an input clears the result and with it the button.
        w.Calcola();
        QVERIFY(parts().aggiungi->isEnabled());
        w.lineEdit_SUP->setText("2.00");
        QVERIFY(!parts().aggiungi->isEnabled());
        w.Calcola();
        w.Pulisci();
        QVERIFY(!parts().aggiungi->isEnabled());
        QCOMPARE(recorder().shown, QStringList());
    }

    // Every value the form shows goes into the closure, with the reference
    // values the calculation used.
    void addedClosureHoldsTheForm()
    {
        Widget &w = *m_window;
        addClosure({"AA", "Non riscaldato", "Caldaia", "2.50", "0.1", "0.3", "2.8"}, "Beta");
        choose(w.comboBox_tipotelaio, "Legno");
        QCOMPARE(panel().pratica_model()->rowCount(), 1);
        const Chiusura &c = panel().pratica_model()->chiusure().first();
        QCOMPARE(c.provincia, "AA");
        QCOMPARE(c.comune, "Beta");
        QCOMPARE(c.comuneGradiGiorno, "3050");
        QCOMPARE(c.comuneZona, "F");
        QCOMPARE(c.confine, "Non riscaldato");
        QCOMPARE(c.impianto, "Caldaia");
        QCOMPARE(c.superficie, "2.50");
        QCOMPARE(c.telaio, "Seleziona");
        QCOMPARE(c.trasmittanza, "2.8");
        QCOMPARE(c.resistenzaIniziale, "0.1");
        QCOMPARE(c.resistenzaFinale, "0.3");
        // tc(0.1) − tc(0.3) = 0.39946; 2.50 × 0.39946 × 0.0216 × 0.5 × 3050 × 0.8 = 26.316.
        QCOMPARE(c.risparmio, "26.32");
        QCOMPARE(c.gradiGiorno, 3050.0);
        QCOMPARE(c.coefficiente, 0.5);
        QCOMPARE(c.rendimento, 0.8);
    }

    // Sums that binary floating point gets wrong.
    void totalInCents_data()
    {
        QTest::addColumn<QStringList>("results");
        QTest::addColumn<QString>("total");
        // As doubles the sum would be 0.30000000000000004; in cents it is 10 + 20 = 30, written as
        // 0.3.
        QTest::newRow("0.1 + 0.2") << QStringList{"0.1", "0.2"} << "0.3";
        QTest::newRow("16.3 + 8.2") << QStringList{"16.3", "8.2"} << "24.5";
        // Adding the double 0.1 ten times gives 0.9999999999999999, not 1. Ten times 10 cents is
        // exactly 100, written 1.0: a whole amount keeps one decimal.
        QTest::newRow("ten times 0.1") << QStringList(10, "0.1") << "1.0";
        QTest::newRow("1.15 + 2.3 + 0.01") << QStringList{"1.15", "2.3", "0.01"} << "3.46";
        QTest::newRow("zero") << QStringList{"0.0"} << "0.0";
        // 12345678999 + 1 = 12345679000 cents: the carry runs through to the whole part, the last
        // zero is dropped and large totals do not turn to exponent form.
        QTest::newRow("large") << QStringList{"123456789.99", "0.01"} << "123456790.0";
    }

    void totalInCents()
    {
        QFETCH(QStringList, results);
        QFETCH(QString, total);
        PraticaModel model;
        for (const QString &result : results)
            model.append(closure(result));
        QCOMPARE(cents_text(model.totalCents()), total);
    }

    void resultCents_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qlonglong>("cents");
        QTest::newRow("two decimals") << "24.89" << 2489LL;
        QTest::newRow("one decimal") << "100.0" << 10000LL;
        QTest::newRow("exponent") << "1e+3" << 100000LL;
        QTest::newRow("negative") << "-0.5" << -50LL;
        // From here on -1 means that result_cents gave no value; no other row expects -1 cents, so
        // the two cannot be confused.
        QTest::newRow("not a number") << "abc" << -1LL;
        // 1.005 would be 100.5 cents: it is refused rather than rounded.
        QTest::newRow("finer than a cent") << "1.005" << -1LL;
        // 10 to the 18th cents would still fit a qint64, so result_cents has a lower limit than
        // its type.
        QTest::newRow("too large") << "1e+16" << -1LL;
    }

    void resultCents()
    {
        QFETCH(QString, text);
        QFETCH(qlonglong, cents);
        const std::optional<qint64> read = result_cents(text);
        QCOMPARE(read ? qlonglong(*read) : -1LL, cents);
    }

    void declarationText_data()
    {
        QTest::addColumn<QStringList>("jobFields");
        QTest::addColumn<QStringList>("jobLines");
        // A field of blanks counts as empty, so no line and no separating blank line is expected.
        QTest::newRow("without job fields") << QStringList{"", " ", ""} << QStringList();
        // Outer spaces of a field are cut off. The empty string at the end is the blank line that
        // parts the job fields from the first closure.
        QTest::newRow("with job fields")
            << QStringList{"Rossi Mario", " Via Roma 1, foglio 3 ", "Ing. Bianchi"}
            << QStringList{"Committente: Rossi Mario", "Immobile: Via Roma 1, foglio 3",
                           "Dichiarante: Ing. Bianchi", ""};
        QTest::newRow("only the declarant")
            << QStringList{"", "", "Ing. Bianchi"} << QStringList{"Dichiarante: Ing. Bianchi", ""};
    }

    // Three closures: one with a municipality, position and exposure, one of
    // the capital, one with a manual transmittance and typed resistances.
    void declarationText()
    {
        QFETCH(QStringList, jobFields);
        QFETCH(QStringList, jobLines);
        Widget &w = *m_window;
        parts().committente->setText(jobFields[0]);
        parts().immobile->setText(jobFields[1]);
        parts().dichiarante->setText(jobFields[2]);
        addClosure({"AA", "Esterno", "Unitario", "2.00", "0.1", "0.2", "1.0"}, "Alfa");
        PraticaModel *model = panel().pratica_model();
        model->setData(model->index(0, PraticaModel::Posizione), "Soggiorno");
        model->setData(model->index(0, PraticaModel::Esposizione), "Sud");
        w.Pulisci();
        addClosure({"MI", "Esterno", "Caldaia", "1.50", "0.1", "0.3", "2.8"});
        w.Pulisci();
        choose(w.comboBox_ChiuIN, "Altra");
        choose(w.comboBox_ChiuFin, "Altra");
        w.checkBox->setChecked(true);
        addClosure({"MI", "Esterno", "Caldaia", "3.00", "0.12", "0.25", "3.10"});
        QCOMPARE(model->rowCount(), 3);

        // The second and third closures are of another province and heating
        // system than the first: each asked about, and added.
        QCOMPARE(recorder().shown.size(), 2);
        for (const QString &shown : recorder().shown)
            QVERIFY2(shown.startsWith("warning (Aggiungi comunque, Annulla) | Chiusura di un "
                                      "altro edificio? | "),
                     qPrintable(shown));
        recorder().shown.clear();
        const QString target = m_folder->path("dichiarazione.txt");
        recorder().saveAs = target;
        QTest::mouseClick(parts().dichiarazione, Qt::LeftButton);
        // Named after the client and the first closure's municipality when
        // the job has a client; else by the province and the date.
        const QString proposed = QDir::toNativeSeparators(
            documents(jobFields[0].isEmpty() ? "Pratica_AA_" + today_year_month_day() + ".txt"
                                             : QString("Dichiarazione_Rossi_Mario_Alfa.txt")));
        QCOMPARE(recorder().shown,
                 QStringList({"dialog | Salva la dichiarazione | " + proposed
                                  + " | File di testo (*.txt);Documento PDF (*.pdf)",
                              box("information", "File salvato",
                                  "Testo salvato correttamente in:\n" + target)}));

        const QString stars(74, u'*');
        const QString rule(76, u'_');
        const QString equals(76, u'=');
        // Every factor of the saving is declared: the capital's degree days
        // where no municipality gives them, the heating system's factor, the
        // frame and glass of a transmittance from the table, the coefficient.
        const auto block = [&](int n, QStringList place, QStringList values) {
            const bool capital = place.isEmpty() || !place[0].startsWith("Comune: ");
            const bool typedTransmittance = values[3].endsWith(" (inserito manualmente)");
            return QStringList{"CHIUSURA OSCURANTE N: " + QString::number(n),
                               stars,
                               "DATI INSERITI:",
                               stars,
                               "",
                               "Provincia: " + values[0]}
                   + (capital ? QStringList{"Gradi giorno (capoluogo): 2404"} : QStringList())
                   + place
                   // The dossier's row as proposed when the closure was added.
                   + QStringList{"Installazione: Esterna",
                                 "Modalità di calcolo: "
                                     + QString(values[5] == "Altra" ? "Dichiarato dal fornitore"
                                                                    : "Da tabella di riferimento")}
                   + QStringList{"Tipo di generatore: " + values[1],
                                 "Fattore dell'impianto termico (Rendim): "
                                     + QString(values[1] == "Caldaia" ? "0.8" : "1"),
                                 "Superficie [m²]: " + values[2],
                                 "Trasmittanza Infisso [W/m²K]: " + values[3]}
                   + (typedTransmittance
                          ? QStringList()
                          : QStringList{"Tipo di telaio: Seleziona", "Tipo di vetro: Seleziona"})
                   + QStringList{"Confine: Esterno",
                                 "Coefficiente del confine (Coeff): 1",
                                 "Tipo di chiusura oscurante iniziale: " + values[4],
                                 "Tipo di chiusura oscurante finale: " + values[5],
                                 "Resistenza termica supplementare iniziale [m²K/W]: " + values[6],
                                 "Resistenza termica supplementare finale [m²K/W]: " + values[7],
                                 rule,
                                 "Risparmio di energia primaria non rinnovabile [kWh/anno]: "
                                     + values[8],
                                 rule,
                                 ""};
        };
        // The savings: with U 1.0, tc(0.1) 0.94545 − tc(0.2) 0.9 = 0.04545,
        // 2.00 × 0.04545 × 0.0216 × 1 × 2100 × 1 = 4.124; with U 2.8, 24.89;
        // with U 3.10, tc(0.12) 2.59569 − tc(0.25) 2.28789 = 0.30780,
        // 3.00 × 0.30780 × 0.0216 × 1 × 2404 × 0.8 = 38.359. In all
        // 4.12 + 24.89 + 38.36 = 67.37.
        const QString manual = " (inserito manualmente)";
        const QStringList lines =
            QStringList{"Dichiarazione del risparmio di energia primaria non rinnovabile", ""}
            + jobLines
            + block(
                1,
                {"Comune: Alfa (gradi giorno: 2100, zona E)", "Posizione: Soggiorno",
                 "Esposizione: Sud"},
                {"AA", "Unitario", "2.00", "1.0", "Seleziona", "Seleziona", "0.1", "0.2", "4.12"})
            + block(
                2, {},
                {"MI", "Caldaia", "1.50", "2.8", "Seleziona", "Seleziona", "0.1", "0.3", "24.89"})
            + block(3, {},
                    {"MI", "Caldaia", "3.00", "3.10" + manual, "Altra", "Altra", "0.12" + manual,
                     "0.25" + manual, "38.36"})
            + expected_method_section()
            + QStringList{equals,
                          "Numero di chiusure oscuranti: 3",
                          "Risparmio totale di energia primaria non rinnovabile [kWh/anno]: 67.37",
                          equals,
                          "Luogo: Alfa",
                          "Data: " + today_day_month_year(),
                          "",
                          "Il dichiarante (timbro e firma)"}
            + (jobFields[2].isEmpty() ? QStringList() : QStringList{jobFields[2].trimmed()});
        QCOMPARE(file_bytes(target), text_file_bytes(lines.join('\n') + '\n'));
    }

    // The report of the form alone keeps its unnumbered first line, even
    // with closures in the job.
    void reportStaysUnnumbered()
    {
        Widget &w = *m_window;
        addClosure({"MI", "Esterno", "Caldaia", "1.50", "0.1", "0.3", "2.8"});
        const QString target = m_folder->path("report.txt");
        recorder().saveAs = target;
        w.Salva();
        // The line break straight after the colon is the point: a number there, as in the
        // declaration, would fail.
        QVERIFY(file_bytes(target).startsWith(text_file_bytes("CHIUSURA OSCURANTE N:\n")));
        QVERIFY(!file_bytes(target).contains("Posizione"));
    }

    void declarationPdf_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("written");
        QTest::addColumn<bool>("pdf");
        const QString text = "File di testo (*.txt)";
        const QString pdf = "Documento PDF (*.pdf)";
        QTest::newRow(".pdf") << "d.pdf" << text << "d.pdf" << true;
        // The suffix is recognised in capitals too and beats the text filter; the name is kept as
        // typed and not changed to .pdf.
        QTest::newRow(".PDF") << "d.PDF" << text << "d.PDF" << true;
        // The filter decides when the name has no suffix, and then the matching suffix is added.
        QTest::newRow("PDF filter, no suffix") << "d" << pdf << "d.pdf" << true;
        // A typed .txt wins over the PDF filter, so text is written.
        QTest::newRow("PDF filter, .txt") << "d.txt" << pdf << "d.txt" << false;
        QTest::newRow("text filter, no suffix") << "d" << text << "d.txt" << false;
    }

    void declarationPdf()
    {
        QFETCH(QString, typed);
        QFETCH(QString, filter);
        QFETCH(QString, written);
        QFETCH(bool, pdf);
        parts().committente->setText("Rossi & <Figli>");
        addClosure({"MI", "Esterno", "Caldaia", "1.50", "0.1", "0.3", "2.8"});
        addClosure({"MI", "Esterno", "Caldaia", "2.50", "0.1", "0.3", "2.8"});
        recorder().saveAs = m_folder->path(typed);
        recorder().filter = filter;
        panel().Dichiarazione();
        const QString target = m_folder->path(written);
        // The text keeps its own wording; the PDF is a document.
        QCOMPARE(recorder().shown.last(), box("information", "File salvato",
                                              (pdf ? "Documento salvato correttamente in:\n"
                                                   : "Testo salvato correttamente in:\n")
                                                  + target));
        const QByteArray bytes = file_bytes(target);
        QCOMPARE(bytes.startsWith("%PDF-"), pdf);
        if (!pdf)
            return;
#ifdef Q_OS_WIN
        QSKIP("pdftotext, which reads the PDF back, is a Linux program");
#endif
        const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
        QVERIFY2(!pdftotext.isEmpty(), "pdftotext is missing: tools/install-deps --test "
                                       "installs it");
        QProcess extract;
        extract.start(pdftotext, {"-enc", "UTF-8", target, "-"});
        QVERIFY(extract.waitForFinished(30000));
        QCOMPARE(extract.exitCode(), 0);
        const QString shown = QString::fromUtf8(extract.readAllStandardOutput());
        // 2.50 × 0.39946 × 0.0216 × 1 × 2404 × 0.8 = 41.485, after the
        // 24.89 of 1.50: 66.37 in all.
        for (const QString &line :
             {QString("Committente: Rossi & <Figli>"), QString("CHIUSURA OSCURANTE N: 1"),
              QString("CHIUSURA OSCURANTE N: 2"),
              QString("Risparmio di energia primaria non rinnovabile [kWh/anno]: 24.89"),
              QString("Risparmio di energia primaria non rinnovabile [kWh/anno]: 41.48"),
              QString("Numero di chiusure oscuranti: 2"),
              QString("Risparmio totale di energia primaria non rinnovabile [kWh/anno]: 66.37"),
              "Data: " + today_day_month_year(), QString("Il dichiarante (timbro e firma)")})
            QVERIFY2(shown.contains(line), qPrintable(line + "\nnot in:\n" + shown));
    }

    void refusedFileKeepsTheJob_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        QTest::newRow("not a job")
            << QByteArray("[1, 2]") << "Il file non è una pratica di Velandra.";
        QJsonObject job = QJsonDocument::fromJson(pratica_json(full_job())).object();
        QJsonArray chiusure = job["chiusure"].toArray();
        QJsonObject first = chiusure[0].toObject();
        first["risparmio"] = "9999.99";
        chiusure[0] = first;
        job["chiusure"] = chiusure;
        QTest::newRow("a saving its values do not give")
            << QJsonDocument(job).toJson()
            << "Il risparmio della chiusura 1 non corrisponde ai suoi dati: 9999.99 invece di "
               "24.89.";
    }

    // A file the reader refuses is named in a box with the reader's reason,
    // and the job on screen stays as it was.
    void refusedFileKeepsTheJob()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        Widget &w = *m_window;
        unsavedJob();
        const Pratica before = panel().pratica();
        const QString title = w.windowTitle();
        const QString path = m_folder->path("pratica.velandra");
        write_file(path, bytes);
        QVERIFY(!panel().apri_pratica(path));
        QCOMPARE(recorder().shown,
                 QStringList{box("critical", "Errore",
                                 "Impossibile aprire la pratica:\n" + path + "\n" + reason)});
        QCOMPARE(panel().pratica(), before);
        QCOMPARE(w.windowTitle(), title);
        QVERIFY(w.isWindowModified());
    }

    // The title names the job's file and marks its unsaved changes, as the
    // panel tells them.
    void titleFollowsTheJob()
    {
        Widget &w = *m_window;
        // [*] is Qt's placeholder for the modified mark and is returned by windowTitle() as it
        // stands, changed or not; the state itself is in isWindowModified(). The untouched window
        // has no placeholder at all.
        QCOMPARE(w.windowTitle(), "Velandra 2.25");
        QVERIFY(!w.isWindowModified());
        addClosure({"MI", "Esterno", "Caldaia", "1.50", "0.1", "0.3", "2.8"});
        QCOMPARE(w.windowTitle(), "Velandra 2.25[*]");
        QVERIFY(w.isWindowModified());
        recorder().saveAs = documents("salvata.velandra");
        QVERIFY(panel().SalvaPratica());
        QCOMPARE(w.windowTitle(), "salvata.velandra[*] – Velandra 2.25");
        QVERIFY(!w.isWindowModified());
        QTest::keyClicks(parts().dichiarante, "Ing. Verdi");
        QCOMPARE(w.windowTitle(), "salvata.velandra[*] – Velandra 2.25");
        QVERIFY(w.isWindowModified());
        // The typed declarant is unsaved, so the new job brings the question; this answer lets the
        // changes go.
        recorder().choice = QMessageBox::Discard;
        panel().NuovaPratica();
        QCOMPARE(w.windowTitle(), "Velandra 2.25");
        QVERIFY(!w.isWindowModified());
    }

    // Closing the window asks the job first and stays open when told to.
    void closeAsks_data()
    {
        QTest::addColumn<bool>("unsaved");
        QTest::addColumn<bool>("resultShown");
        QTest::addColumn<int>("choice");
        QTest::addColumn<bool>("closes");
        QTest::newRow("nothing unsaved") << false << false << int(QMessageBox::Cancel) << true;
        QTest::newRow("Annulla") << true << false << int(QMessageBox::Cancel) << false;
        QTest::newRow("Non salvare") << true << false << int(QMessageBox::Discard) << true;
        QTest::newRow("result not added, Annulla")
            << true << true << int(QMessageBox::Cancel) << false;
        QTest::newRow("result not added, Non salvare")
            << true << true << int(QMessageBox::Discard) << true;
    }

    void closeAsks()
    {
        QFETCH(bool, unsaved);
        QFETCH(bool, resultShown);
        QFETCH(int, choice);
        QFETCH(bool, closes);
        Widget &w = *m_window;
        activate(w);
        if (unsaved)
            unsavedJob();
        if (resultShown)
            calculate({"MI", "Esterno", "Caldaia", "2.50", "0.1", "0.3", "2.8"});
        recorder().choice = QMessageBox::StandardButton(choice);
        QCOMPARE(w.close(), closes);
        // The question on the result not yet added comes before the one on the job. With "Annulla"
        // the first ends the closing and is alone in the list; with "Non salvare" both appear.
        QStringList expected;
        if (resultShown)
            expected << box("question", "Risultato non aggiunto",
                            "Il risultato calcolato non è stato aggiunto alla pratica.")
                            + " | Salva, Non salvare, Annulla";
        // The job's own question follows, unless the first one kept the window.
        if (unsaved && !(resultShown && !closes))
            expected << kQuestion;
        QCOMPARE(recorder().shown, expected);
    }

    // After adding, the new row is the selected one and the area is where
    // the next window starts: a Space no longer reaches "Rimuovi".
    void focusAfterAdding()
    {
        Widget &w = *m_window;
        activate(w);
        addClosure({"MI", "Esterno", "Caldaia", "1.50", "0.1", "0.3", "2.8"});
        calculate({"MI", "Esterno", "Caldaia", "2.50", "0.1", "0.3", "2.8"});
        QTest::mouseClick(parts().aggiungi, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), w.lineEdit_SUP);
        const QModelIndexList selected = parts().table->selectionModel()->selectedRows();
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.first().row(), 1);
        // Sent to whatever has the focus: were that a button, Space would press it and the row
        // count below could change.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(panel().pratica_model()->rowCount(), 2);
    }

    // A file whose values differ from today's reference data is asked
    // about: "Annulla" keeps the job on screen, "Ricalcola" opens it with
    // today's values and savings, marked changed and undoable back to the
    // file's. A name the data lacks refuses the file.
    void heldToTheReferenceData_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("Annulla") << "Annulla";
        QTest::newRow("Ricalcola") << "Ricalcola con i dati di riferimento";
        QTest::newRow("unknown name") << "";
    }

    void heldToTheReferenceData()
    {
        QFETCH(QString, answer);
        Widget &w = *m_window;
        unsavedJob();
        const Pratica before = panel().pratica();
        const QString title = w.windowTitle();
        Pratica file = reference_job();
        Chiusura &edited = file.chiusure[1];
        if (answer.isEmpty())
            edited.impianto = "Stufa";
        else
            // 100.00 × 0.39946 × 0.0216 × 0.5 × 5000 × 1 = 2157.07.
            held_to(edited, 5000, 0.5, 1, "2157.07");
        const QString path = m_folder->path("pratica.velandra");
        QString error;
        QVERIFY(write_pratica(path, file, &error));
        recorder().press = answer;
        const bool opened = panel().apri_pratica(path);
        QCOMPARE(opened, answer.startsWith("Ricalcola"));
        if (answer.isEmpty()) {
            QCOMPARE(recorder().shown,
                     QStringList{box("critical", "Errore",
                                     "Impossibile aprire la pratica:\n" + path
                                         + "\nL'impianto termico della chiusura 2, «Stufa», non "
                                           "è nei dati di riferimento.")});
        } else {
            QCOMPARE(recorder().shown,
                     QStringList{box("warning (Ricalcola con i dati di riferimento, Annulla)",
                                     "Dati di riferimento diversi",
                                     "La pratica contiene valori diversi dai dati di riferimento:\n"
                                     "Chiusura 2: gradi giorno 5000 nel file, 1415 nei dati di "
                                     "riferimento\n"
                                     "Chiusura 2: risparmio 2157.07 kWh/anno nel file, "
                                     "610.45 con i dati di riferimento\n\n"
                                     "Ricalcolando, la pratica si apre con i valori e i "
                                     "risparmi dei dati di riferimento, come modifica "
                                     "annullabile.")});
        }
        if (!opened) {
            QCOMPARE(panel().pratica(), before);
            QCOMPARE(w.windowTitle(), title);
            return;
        }
        QCOMPARE(panel().pratica(), reference_job());
        QCOMPARE(w.windowTitle(), "pratica.velandra[*] – Velandra 2.25");
        QVERIFY(w.isWindowModified());
        panel().undo_stack()->undo();
        QCOMPARE(panel().pratica(), file);
        QVERIFY(!w.isWindowModified());
    }

    // "Modifica" puts the closure back in the form; the result computed there
    // replaces its inputs and saving, as one undoable step, and keeps its
    // number, position, exposure and dossier row.
    void correctionKeepsThePlace()
    {
        Widget &w = *m_window;
        addFromLists("1.50");
        addFromLists("2.00");
        QAbstractItemModel *table = parts().table->model();
        QVERIFY(table->setData(table->index(0, PraticaModel::Posizione), "Cucina"));
        QVERIFY(table->setData(table->index(0, PraticaModel::Esposizione), "Sud"));
        selectRow(0);
        auto *materiale = part<QComboBox>("comboBox_Materiale");
        choose(materiale, "PVC");
        emit materiale->activated(materiale->currentIndex());
        const QList<Chiusura> before = panel().pratica().chiusure;
        QCOMPARE(before[0].materiale, "PVC");
        QCOMPARE(part<QLabel>("label_Iniziale")->text(), "Iniziale: Persiana, R 0.1 m²K/W");
        QCOMPARE(part<QLabel>("label_Finale")->text(), "Finale: Tenuta, R 0.3 m²K/W");
        QCOMPARE(part<QLabel>("label_Infisso")->text(),
                 "Infisso: Legno, Singolo, U 2.8 W/m²K; superficie 1.50 m²");

        w.Pulisci();
        QTest::mouseClick(part<QPushButton>("pushButton_MODIFICA"), Qt::LeftButton);
        QCOMPARE(part<QLabel>("label_Modifica")->text(), "Modifica della chiusura 1");
        QCOMPARE(w.comboBox_Prov->currentText(), "MI");
        QCOMPARE(w.comboBox_Amb->currentText(), "Esterno");
        QCOMPARE(w.comboBox_impterm->currentText(), "Caldaia");
        QCOMPARE(w.lineEdit_SUP->text(), "1.50");
        QCOMPARE(w.comboBox_ChiuIN->currentText(), "Persiana");
        QCOMPARE(w.lineEdit_ResIN->text(), "0.1");
        QCOMPARE(w.comboBox_ChiuFin->currentText(), "Tenuta");
        QCOMPARE(w.lineEdit_ResFin->text(), "0.3");
        QCOMPARE(w.comboBox_tipotelaio->currentText(), "Legno");
        QCOMPARE(w.comboBox_tipovetro->currentText(), "Singolo");
        QCOMPARE(w.lineEdit_trasmittanza->text(), "2.8");
        QVERIFY(!part<QPushButton>("pushButton_AGGIORNA")->isEnabled());

        w.lineEdit_SUP->setText("3.00");
        w.Calcola();
        // 3.00 × 0.39946 × 0.0216 × 1 × 2404 × 0.8 = 49.782.
        QCOMPARE(w.lineEdit_Risparmio->text(), "49.78");
        QVERIFY(!parts().aggiungi->isEnabled());
        QTest::mouseClick(part<QPushButton>("pushButton_AGGIORNA"), Qt::LeftButton);
        QVERIFY(!correctionOpen());
        QCOMPARE(recorder().shown, QStringList());

        Chiusura corrected = before[0];
        corrected.superficie = "3.00";
        corrected.risparmio = "49.78";
        const QList<Chiusura> after = {corrected, before[1]};
        QCOMPARE(panel().pratica().chiusure, after);
        // 2.00 × 0.39946 × 0.0216 × 1 × 2404 × 0.8 = 33.188, as added.
        QCOMPARE(resultsShown(), (QStringList{"49.78", "33.19"}));
        QCOMPARE(panel().undo_stack()->undoText(), "Aggiorna chiusura 1");
        QTest::mouseClick(part<QToolButton>("toolButton_ANNULLA"), Qt::LeftButton);
        QCOMPARE(panel().pratica().chiusure, before);
        QTest::mouseClick(part<QToolButton>("toolButton_RIPETI"), Qt::LeftButton);
        QCOMPARE(panel().pratica().chiusure, after);
    }

    void correctionReproposes_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("label");
        // Tenuta's type is proposed, so Media's follows.
        QTest::newRow("proposed") << ""
                                  << "Persiana"
                                  << "Tipo schermatura (nuova proposta):";
        QTest::newRow("set by the user") << "Altra chiusura oscurante"
                                         << "Altra chiusura oscurante"
                                         << "Tipo schermatura:";
    }

    // A dossier value the program proposed follows the new inputs, and the
    // selected closure's box says so; one the user chose stays.
    void correctionReproposes()
    {
        QFETCH(QString, chosen);
        damage_database("CREATE TABLE TabellaTipoSchermatura ([Tipo di chiusura] TEXT, "
                        "[Tipo schermatura] TEXT); INSERT INTO TabellaTipoSchermatura "
                        "VALUES ('Tenuta', 'Persiana avvolgibile'), ('Media', 'Persiana');");
        addFromLists("1.50");
        QCOMPARE(panel().pratica().chiusure[0].tipoSchermatura, "Persiana avvolgibile");
        selectRow(0);
        auto *tipo = part<QComboBox>("comboBox_TipoSchermatura");
        if (!chosen.isEmpty()) {
            choose(tipo, chosen);
            emit tipo->activated(tipo->currentIndex());
        }
        // A double click on the row's number is "Modifica": a click, then
        // the second press that makes it double, as a mouse sends them.
        activate(*m_window);
        QTableView *table = parts().table;
        const QPoint numero = table->visualRect(table->model()->index(0, 0)).center();
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, numero);
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, numero);
        QVERIFY(correctionOpen());
        choose(m_window->comboBox_ChiuFin, "Media");
        m_window->Calcola();
        QTest::mouseClick(part<QPushButton>("pushButton_AGGIORNA"), Qt::LeftButton);
        const Chiusura corrected = panel().pratica().chiusure[0];
        QCOMPARE(corrected.chiusuraFinale, "Media");
        QTEST(corrected.tipoSchermatura, "tipo");
        QCOMPARE(corrected.modalitaCalcolo, "Da tabella di riferimento");
        QTEST(part<QLabel>("label_TipoSchermatura")->text(), "label");
        QCOMPARE(tipo->currentText(), corrected.tipoSchermatura);
    }

    void correctionEnds_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<int>("rows");
        QTest::newRow("Pulisci") << "Pulisci" << 2;
        QTest::newRow("Annulla modifica") << "Annulla modifica" << 2;
        QTest::newRow("another row") << "another row" << 2;
        // The second closure's addition undone, its position edit redone.
        QTest::newRow("undo") << "undo" << 1;
        QTest::newRow("redo") << "redo" << 2;
        QTest::newRow("Nuova pratica") << "Nuova pratica" << 0;
        QTest::newRow("opening a job") << "open" << 2;
    }

    // Each way out of a correction leaves the closure as it was, and its
    // result is for no closure: neither added nor applied.
    void correctionEnds()
    {
        QFETCH(QString, way);
        QFETCH(int, rows);
        addFromLists("1.50");
        addFromLists("2.00");
        QAbstractItemModel *table = parts().table->model();
        QVERIFY(table->setData(table->index(1, PraticaModel::Posizione), "Camera"));
        panel().undo_stack()->undo();
        const QList<Chiusura> before = panel().pratica().chiusure;
        QString error;
        QVERIFY(write_pratica(documents("prima.velandra"), panel().pratica(), &error));
        correct(0, "3.00");
        QVERIFY(correctionOpen());
        recorder().choice = QMessageBox::Discard;
        if (way == "Pulisci")
            QTest::mouseClick(m_window->pushButton_PULISCI, Qt::LeftButton);
        else if (way == "Annulla modifica")
            QTest::mouseClick(part<QPushButton>("pushButton_ANNULLAMODIFICA"), Qt::LeftButton);
        else if (way == "another row")
            selectRow(1);
        else if (way == "undo")
            QTest::mouseClick(part<QToolButton>("toolButton_ANNULLA"), Qt::LeftButton);
        else if (way == "redo")
            QTest::mouseClick(part<QToolButton>("toolButton_RIPETI"), Qt::LeftButton);
        else if (way == "Nuova pratica")
            QTest::mouseClick(parts().nuova, Qt::LeftButton);
        else
            QVERIFY(panel().apri_pratica(documents("prima.velandra")));
        QVERIFY(!correctionOpen());
        QVERIFY(!parts().aggiungi->isEnabled());
        const QList<Chiusura> now = panel().pratica().chiusure;
        QCOMPARE(now.size(), rows);
        if (rows > 0)
            QCOMPARE(now[0], before[0]);
        QVERIFY(!panel().undo_stack()->undoText().startsWith("Aggiorna"));
    }

    // An opened job leaves the form on its last closure's building, the rest
    // of the form empty and no result.
    void formRefilledOnOpen()
    {
        Widget &w = *m_window;
        calculate({"MI", "Esterno", "Caldaia", "1.50", "0.1", "0.3", "2.8"});
        Pratica job = reference_job();
        Chiusura &last = job.chiusure.last();
        last.provincia = "AA";
        last.comune = "Beta";
        last.comuneGradiGiorno = "3050";
        last.comuneZona = "F";
        last.confine = "Non riscaldato";
        last.impianto = "Caldaia";
        // 100.00 × 0.39946 × 0.0216 × 0.5 × 3050 × 0.8 = 1052.648.
        held_to(last, 3050, 0.5, 0.8, "1052.65");
        QString error;
        QVERIFY(write_pratica(documents("aperta.velandra"), job, &error));
        QVERIFY(panel().apri_pratica(documents("aperta.velandra")));
        QCOMPARE(w.comboBox_Prov->currentText(), "AA");
        QCOMPARE(w.comboBox_Comune->currentText(), "Beta");
        QCOMPARE(w.comboBox_Amb->currentText(), "Non riscaldato");
        QCOMPARE(w.comboBox_impterm->currentText(), "Caldaia");
        for (QLineEdit *field : {w.lineEdit_SUP, w.lineEdit_ResIN, w.lineEdit_ResFin,
                                 w.lineEdit_trasmittanza, w.lineEdit_Risparmio})
            QCOMPARE(field->text(), QString());
        QVERIFY(!parts().aggiungi->isEnabled());
        QCOMPARE(recorder().shown, QStringList());
    }

    void commandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("opened");
        QTest::addColumn<bool>("box");
        QTest::newRow("none") << QStringList() << false << false;
        QTest::newRow("a job") << QStringList{"pratica.velandra"} << true << false;
        // The fixture's own database serves as an existing file that is no job.
        QTest::newRow("not a job") << QStringList{"velandra.sqlite"} << false << true;
        // Two arguments open nothing and show no box, even though the file named is good.
        QTest::newRow("two") << QStringList{"pratica.velandra", "pratica.velandra"} << false
                             << false;
    }

    // The program opens a job given as its only argument.
    void commandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, opened);
        // This name hides the box() helper within the function, so the boxes are counted and not
        // compared by text.
        QFETCH(bool, box);
        QString error;
        QVERIFY(write_pratica(m_folder->path("pratica.velandra"), reference_job(), &error));
        // The arguments are bare file names while the file was written through m_folder->path(),
        // so the fixture folder has to be the working folder.
        m_window->apri_argomenti(arguments);
        QCOMPARE(panel().pratica(), opened ? reference_job() : Pratica());
        QCOMPARE(m_window->windowTitle(),
                 opened ? "pratica.velandra[*] – Velandra 2.25" : "Velandra 2.25");
        QCOMPARE(recorder().shown.size(), box ? 1 : 0);
    }

    void fitsTheScreen_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::newRow("1280x720") << QSize(1280, 720);
        QTest::newRow("1366x768") << QSize(1366, 768);
    }

    // On the screen, less a title bar and a panel, the window shows the whole
    // form, five closures of the job with every column but the position whole,
    // and every value of the selected closure's lists whole.
    void fitsTheScreen()
    {
#ifdef Q_OS_WIN
        QSKIP("under Wine the text is drawn in Wine's own fonts, far wider than a desktop's");
#endif
        QFETCH(QSize, screen);
        Widget &w = *m_window;
        for (const char *area : {"1.00", "2.00", "3.00", "4.00", "5.00"})
            addClosure({"MI", "Esterno", "Caldaia", area, "0.1", "0.3", "2.8"});
        w.show();
        const QSize room = screen - QSize(0, 80);
        const QSize least = w.minimumSizeHint();
        QVERIFY2(least.width() <= room.width() && least.height() <= room.height(),
                 qPrintable(QStringLiteral("%1x%2").arg(least.width()).arg(least.height())));
        w.resize(room);
        QCoreApplication::processEvents();
        QTableView *view = parts().table;
        QVERIFY(view->rowViewportPosition(4) + view->rowHeight(4) <= view->viewport()->height());
        QCOMPARE(view->rowViewportPosition(0), 0);
        // Every column but the position's is as wide as its contents.
        QVERIFY(!view->horizontalScrollBar()->isVisible());
        const int last = PraticaModel::ColumnCount - 1;
        QVERIFY(view->columnViewportPosition(last) + view->columnWidth(last)
                <= view->viewport()->width());
        for (QComboBox *list :
             panel().findChild<QGroupBox *>("groupBox_Chiusura")->findChildren<QComboBox *>())
            QVERIFY2(list->width() >= list->sizeHint().width(), qPrintable(list->objectName()));
    }

    // The window never grows by itself: the longest texts the job panel
    // shows wrap within it, and a new job gives back the first size.
    void longTextsKeepTheSize()
    {
#ifdef Q_OS_WIN
        QSKIP("under Wine the text is drawn in Wine's own fonts, far wider than a desktop's");
#endif
        Widget &w = *m_window;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QSize first = w.size();
        const int leastWidth = w.minimumSizeHint().width();
        const QString longest =
            "Termine di invio al portale: non prima del 02/04/2027 (90 giorni dalla fine dei "
            "lavori; se il portale 2027 apre dopo, 90 giorni dalla sua apertura, non ancora "
            "nota)";
        for (const char *name :
             {"label_Scadenza", "label_Stato", "label_ComuneImmobileValore", "label_Detrazione"}) {
            auto *label = panel().findChild<QLabel *>(name);
            QVERIFY2(label, name);
            label->setText(longest);
            label->show();
        }
        QCoreApplication::processEvents();
        QCOMPARE(w.size(), first);
        QVERIFY2(w.minimumSizeHint().width() <= leastWidth,
                 qPrintable(QString::number(w.minimumSizeHint().width())));
        // The frame and the title bar fit a 1280x720 screen.
        QVERIFY2(w.minimumSizeHint().width() <= 1280 && w.minimumSizeHint().height() <= 680,
                 qPrintable(QStringLiteral("%1x%2")
                                .arg(w.minimumSizeHint().width())
                                .arg(w.minimumSizeHint().height())));
        panel().NuovaPratica();
        QCoreApplication::processEvents();
        QCOMPARE(w.size(), first);
    }

    void benchmarkDeclaration_data()
    {
        QTest::addColumn<bool>("pdf");
        QTest::newRow("text") << false;
        QTest::newRow("PDF") << true;
    }

    // A 500-closure job's declaration, 251 pages as a PDF. In a release build
    // on a 2-core developer machine (best of several runs), the PDF took
    // 1.06 s (8.9 G instructions) when the whole body was one rich-text
    // document laid out twice to keep each table on a page, and 0.14 to
    // 0.17 s (1.7 G) with each distinct line shaped once and whole blocks
    // placed on the pages, Qt's PDF writer then spending about 1.4 G
    // instructions writing every glyph with its own position and
    // compressing the pages. Written by the program's own PDF writer, each
    // line's glyphs in one string, it takes about 44 ms (1.07 G), a third of
    // it compressing the pages.
    void benchmarkDeclaration()
    {
        QFETCH(bool, pdf);
        Pratica big = full_job();
        while (big.chiusure.size() < 500)
            big.chiusure.append(full_job().chiusure);
        const QDate today = QDate::currentDate();
        QByteArray bytes;
        QBENCHMARK
        {
            bytes = pdf ? dichiarazione_pdf(big, today) : dichiarazione_text(big, today).toUtf8();
        }
        QVERIFY(bytes.startsWith(pdf ? "%PDF-" : "Dichiarazione del risparmio"));
    }
};

QTEST_MAIN(TestPratica)
#include "tst_pratica.moc"
