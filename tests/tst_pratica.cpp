// The job: closures added from the form, their numbers and total, the
// declaration as text and PDF, the job file saved and reopened, bad job files,
// the unsaved-changes question, copying rows and the command-line open.

#include "samplejob.h"
#include "testsupport.h"
#include "widget.h"

#include "chiusura.h"
#include "dichiarazione.h"
#include "praticafile.h"
#include "praticamodel.h"

#include <QAbstractItemDelegate>
#include <QClipboard>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTableView>
#include <QTest>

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
    // Starts from example_closure so that the remaining fields hold something sensible, and
    // replaces only the saving. The closure goes straight into a model, not through the file
    // reader, so its saving need not agree with its other values.
    Chiusura c = example_closure(posizione);
    c.risparmio = risparmio;
    return c;
}

// The record ModalRecorder makes of a question with a choice, so a comparison with it covers the
// title, the text and the buttons together.
const QString kQuestion =
    box("question", "Pratica non salvata", "La pratica contiene modifiche non salvate. Salvarle?")
    + " | Salva, Non salvare, Annulla";
// Both the save and the open dialog of a job are expected to show this filter.
const QString kJobFilter = "Pratica Velandra (*.velandra)";

} // namespace

// Drives a real Widget through its fields, buttons and slots, then compares what the window shows,
// what the recorder noted and the bytes written. A test with a _data partner runs once per row,
// and init and cleanup run around every row, so no row sees another's window or folder.
class TestPratica : public QObject
{
    Q_OBJECT

    QTemporaryDir m_temporary;
    // The home folder the program sees: the temporary one where the platform
    // takes it from the environment, the profile's on Windows.
    QString m_home;
    // The three are declared in the order they are made, since members are destroyed in reverse:
    // even without cleanup the window would go first and the folder last.
    std::unique_ptr<FixtureFolder> m_folder;
    std::unique_ptr<ModalRecorder> m_recorder;
    std::unique_ptr<Widget> m_window;

    // Usable only between init and cleanup, because it dereferences the pointer without checking
    // it.
    ModalRecorder &recorder() { return *m_recorder; }

    // Builds the path with forward slashes. A comparison with a path shown in a dialog needs
    // QDir::toNativeSeparators around it, as in saveDialog.
    QString documents(const QString &name) const { return m_home + "/Documents/" + name; }

    // The form filled in and computed; the result as shown.
    QString calculate(const QStringList &inputs, const QString &comune = QString())
    {
        // The seven inputs are taken by position: province, boundary, generator, area, initial
        // resistance, final resistance, transmittance. A shorter list would be read past its end.
        Widget &w = *m_window;
        choose(w.comboBox_Prov, inputs[0]);
        // The municipality is chosen after its province, and only when one is given; without it
        // the list stays as it was.
        if (!comune.isEmpty())
            choose(w.comboBox_Comune, comune);
        choose(w.comboBox_Amb, inputs[1]);
        choose(w.comboBox_impterm, inputs[2]);
        w.lineEdit_SUP->setText(inputs[3]);
        w.lineEdit_ResIN->setText(inputs[4]);
        w.lineEdit_ResFin->setText(inputs[5]);
        w.lineEdit_trasmittanza->setText(inputs[6]);
        // Comes after every field is set, because changing an input clears the result. The text
        // returned is therefore the result of exactly these inputs.
        w.Calcola();
        return w.lineEdit_Risparmio->text();
    }

    // Calls the slot directly instead of clicking the button, so that tests about other things
    // don't depend on the button; addingFollowsTheResult covers the click itself.
    QString addClosure(const QStringList &inputs, const QString &comune = QString())
    {
        const QString result = calculate(inputs, comune);
        m_window->Aggiungi();
        return result;
    }

    // Reads the numbers as the table displays them, through the model's data, so that a
    // renumbering the view would not show cannot pass.
    QStringList numbersShown() const
    {
        QStringList numbers;
        const PraticaModel *model = m_window->pratica_model();
        for (int row = 0; row < model->rowCount(); ++row)
            numbers << model->index(row, PraticaModel::Numero).data().toString();
        return numbers;
    }

    // Returns the savings as text, not as numbers, so that a change in their decimals is noticed
    // as well.
    QStringList resultsShown() const
    {
        QStringList results;
        const PraticaModel *model = m_window->pratica_model();
        for (int row = 0; row < model->rowCount(); ++row)
            results << model->index(row, PraticaModel::Risparmio).data().toString();
        return results;
    }

    // Replaces the selection with whole rows. Select adds to what is already selected, so rows
    // that lie apart, such as 1 and 3, end up selected together; Rows widens the index in column 0
    // to the full row.
    void selectRows(const QList<int> &rows)
    {
        QTableView *view = m_window->tableView_Pratica;
        view->clearSelection();
        for (int row : rows)
            view->selectionModel()->select(view->model()->index(row, 0),
                                           QItemSelectionModel::Select
                                               | QItemSelectionModel::Rows);
    }

    // A job on screen that has unsaved changes.
    void unsavedJob()
    {
        // Makes two kinds of change, a new row and a typed job field. The province MI is what
        // later gives the proposed file name its "Pratica_MI_" start. keyClicks sends key events
        // as typing does, whereas setText would not emit textEdited.
        addClosure({"MI", "Esterno", "Caldaia", "1.50", "0.1", "0.3", "2.8"});
        QTest::keyClicks(m_window->lineEdit_Committente, "Rossi");
    }

    QString saveDialog(const QString &proposed) const
    {
        // Follows the recorder's layout for a dialog: caption, proposed path, filter. The path is
        // turned to the platform's separators, because that is how the dialog is expected to show
        // it.
        return "dialog | Salva la pratica | " + QDir::toNativeSeparators(proposed) + " | "
               + kJobFilter;
    }

private slots:
    void initTestCase()
    {
        // Comes first because a failure in initTestCase keeps all the tests from running, so none
        // of them reports a result under the wrong locale.
        verify_requested_locale();
        // Qt then draws the file dialogs as its own widgets, which the recorder can find and
        // answer. A native dialog would stay open and block the test.
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        m_home = use_home(m_temporary.path());
    }

    void init()
    {
        QDir(m_home + "/Documents").removeRecursively();
        QVERIFY(QDir().mkpath(m_home + "/Documents"));
        // The order matters: the folder moves the working directory and builds the database, the
        // recorder is then ready for any box, and only then is the window made, which looks for
        // the database there.
        m_folder = std::make_unique<FixtureFolder>(kSql.constData());
        m_recorder = std::make_unique<ModalRecorder>();
        m_window = std::make_unique<Widget>();
    }

    void cleanup()
    {
        // Undoes init in reverse, so that the window closes while its working folder still exists
        // and while a box would still be answered.
        m_window.reset();
        m_recorder.reset();
        m_folder.reset();
    }

    // Each job field is named by its label, for the keyboard and screen
    // readers alike.
    void jobFieldsAreLabelled_data()
    {
        // The label and field columns hold object names, which the test passes to findChild;
        // renaming a widget in the form means changing its row here.
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("field");
        QTest::newRow("client") << "label_Committente" << "Committente:" << "lineEdit_Committente";
        QTest::newRow("building") << "label_Immobile" << "Immobile (indirizzo, dati catastali):"
                                  << "lineEdit_Immobile";
        QTest::newRow("declarant") << "label_Dichiarante" << "Dichiarante:"
                                   << "lineEdit_Dichiarante";
    }

    void jobFieldsAreLabelled()
    {
        QFETCH(QString, label);
        QFETCH(QString, text);
        QFETCH(QString, field);
        const auto *shown = m_window->findChild<QLabel *>(label);
        // findChild returns null when no child has that name, and the lines below dereference the
        // pointer.
        QVERIFY(shown);
        QCOMPARE(shown->text(), text);
        QCOMPARE(shown->buddy(), m_window->findChild<QLineEdit *>(field));
        QCOMPARE(m_window->groupBox_Pratica->title(), "Pratica");
    }

    void buttonTexts()
    {
        // The labels end in the single character "…"; three full stops would not compare equal.
        const QList<std::pair<QPushButton *, QString>> buttons = {
            {m_window->pushButton_AGGIUNGI, "Aggiungi alla pratica"},
            {m_window->pushButton_RIMUOVI, "Rimuovi"},
            {m_window->pushButton_NUOVA, "Nuova pratica"},
            {m_window->pushButton_APRI, "Apri pratica…"},
            {m_window->pushButton_SALVAPRATICA, "Salva pratica…"},
            {m_window->pushButton_DICHIARAZIONE, "Dichiarazione…"},
        };
        for (const auto &[button, text] : buttons)
            QCOMPARE(button->text(), text);
    }

    // Follows the add button through its states: off with no result, on after a calculation, off
    // again once that result is added, and on only after another calculation.
    void addingFollowsTheResult()
    {
        Widget &w = *m_window;
        QVERIFY(!w.pushButton_AGGIUNGI->isEnabled());
        QVERIFY(!w.pushButton_DICHIARAZIONE->isEnabled());
        QCOMPARE(w.label_Totale->text(), "Nessuna chiusura oscurante nella pratica");
        const QString result = calculate({"MI", "Esterno", "Caldaia", "1.50", "0.1", "0.3", "2.8"});
        QVERIFY(!result.isEmpty());
        QVERIFY(w.pushButton_AGGIUNGI->isEnabled());
        // A real click, so the connection from button to slot is tested too.
        QTest::mouseClick(w.pushButton_AGGIUNGI, Qt::LeftButton);
        // Switching the button off here keeps a second click from adding the same closure twice.
        QVERIFY(!w.pushButton_AGGIUNGI->isEnabled());
        QVERIFY(w.pushButton_DICHIARAZIONE->isEnabled());
        QCOMPARE(resultsShown(), QStringList{result});
        // With a single closure the total must read the same as its result, which holds only while
        // the form and cents_text write decimals in the same way.
        QCOMPARE(w.label_Totale->text(), "Risparmio totale [kWh/anno]: " + result);
        // The form stays as it was, its result still shown and savable.
        QCOMPARE(w.lineEdit_Risparmio->text(), result);
        QVERIFY(w.pushButton_SALVA->isEnabled());
        QCOMPARE(w.lineEdit_SUP->text(), "1.50");
        // Any change of an input clears the result and with it the button.
        w.Calcola();
        // Calculating again with unchanged inputs makes the result addable once more, so two equal
        // closures in one job are allowed.
        QVERIFY(w.pushButton_AGGIUNGI->isEnabled());
        w.lineEdit_SUP->setText("2.00");
        QVERIFY(!w.pushButton_AGGIUNGI->isEnabled());
        w.Calcola();
        // Clearing the whole form takes the result away just as changing one input does.
        w.Pulisci();
        QVERIFY(!w.pushButton_AGGIUNGI->isEnabled());
        // None of these steps may open a message box.
        QCOMPARE(recorder().shown, QStringList());
    }

    // Every value the form shows goes into the closure, with the reference
    // values the calculation used.
    void addedClosureHoldsTheForm()
    {
        Widget &w = *m_window;
        const QString result =
            addClosure({"AA", "Non riscaldato", "Caldaia", "2.50", "0.1", "0.3", "2.8"}, "Beta");
        // Changed after the closure was added: the frame compared below must still be "Seleziona",
        // so the closure keeps the form as it was when added.
        choose(w.comboBox_tipotelaio, "Legno");
        QCOMPARE(w.pratica_model()->rowCount(), 1);
        const Chiusura &c = w.pratica_model()->chiusure().first();
        QCOMPARE(c.provincia, "AA");
        QCOMPARE(c.comune, "Beta");
        // The fixture stores 3050.0 for Beta, and the text kept with the municipality has no
        // decimals. The same value appears as a number in gradiGiorno, which shows that the
        // calculation used the municipality's degree days.
        QCOMPARE(c.comuneGradiGiorno, "3050");
        QCOMPARE(c.comuneZona, "F");
        QCOMPARE(c.confine, "Non riscaldato");
        QCOMPARE(c.impianto, "Caldaia");
        QCOMPARE(c.superficie, "2.50");
        QCOMPARE(c.telaio, "Seleziona");
        QCOMPARE(c.trasmittanza, "2.8");
        QCOMPARE(c.resistenzaIniziale, "0.1");
        QCOMPARE(c.resistenzaFinale, "0.3");
        QCOMPARE(c.risparmio, result);
        QCOMPARE(c.gradiGiorno, 3050.0);
        QCOMPARE(c.coefficiente, 0.5);
        QCOMPARE(c.rendimento, 0.8);
    }

    // Both columns hold row positions counted from 0 before the removal, while the table numbers
    // from 1. In "middle two apart", rows 1 and 3 go and rows 0 and 2 stay, shown as 1 and 2. Rows
    // that lie apart matter because removing one shifts those below it.
    void removingRenumbers_data()
    {
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<QList<int>>("left");
        QTest::newRow("first") << QList<int>{0} << QList<int>{1, 2, 3};
        QTest::newRow("middle two apart") << QList<int>{1, 3} << QList<int>{0, 2};
        QTest::newRow("last") << QList<int>{3} << QList<int>{0, 1, 2};
        QTest::newRow("all") << QList<int>{0, 1, 2, 3} << QList<int>{};
    }

    void removingRenumbers()
    {
        QFETCH(QList<int>, selected);
        QFETCH(QList<int>, left);
        Widget &w = *m_window;
        // The areas differ so that the results can tell which rows were left, something the
        // numbers can't show once they are given afresh.
        QStringList areas = {"1.00", "2.00", "3.00", "4.00"};
        QStringList results;
        for (const QString &area : areas)
            results << addClosure({"MI", "Esterno", "Caldaia", area, "0.1", "0.3", "2.8"});
        QCOMPARE(numbersShown(), QStringList({"1", "2", "3", "4"}));
        // Adding rows does not select any, so there is nothing to remove yet.
        QVERIFY(!w.pushButton_RIMUOVI->isEnabled());
        selectRows(selected);
        QVERIFY(w.pushButton_RIMUOVI->isEnabled());
        QTest::mouseClick(w.pushButton_RIMUOVI, Qt::LeftButton);
        QStringList expectedNumbers, expectedResults;
        qint64 cents = 0;
        for (int row : left) {
            // The size is read before the new entry goes in, so the numbers run 1, 2, 3 whatever
            // the rows' old positions were.
            expectedNumbers << QString::number(expectedNumbers.size() + 1);
            expectedResults << results[row];
            // Adds whole cents, so the expected total carries no binary rounding. The dereference
            // relies on the form's result being one that result_cents accepts.
            cents += *result_cents(results[row]);
        }
        QCOMPARE(numbersShown(), expectedNumbers);
        QCOMPARE(resultsShown(), expectedResults);
        // An empty job shows a sentence of its own, not a total of zero.
        QCOMPARE(w.label_Totale->text(), left.isEmpty()
                                             ? QString("Nessuna chiusura oscurante nella pratica")
                                             : "Risparmio totale [kWh/anno]: " + cents_text(cents));
        QCOMPARE(w.pushButton_DICHIARAZIONE->isEnabled(), !left.isEmpty());
        // The selection must not pass on to the rows that move up; otherwise a second click would
        // remove closures nobody picked.
        QVERIFY(!w.pushButton_RIMUOVI->isEnabled());
    }

    // Sums that binary floating point gets wrong.
    void totalInCents_data()
    {
        QTest::addColumn<QStringList>("results");
        QTest::addColumn<QString>("total");
        // As doubles, 0.1 + 0.2 gives 0.30000000000000004; as cents it is 10 + 20 = 30, written
        // "0.3".
        QTest::newRow("0.1 + 0.2") << QStringList{"0.1", "0.2"} << "0.3";
        QTest::newRow("16.3 + 8.2") << QStringList{"16.3", "8.2"} << "24.5";
        // Ten times 10 cents is 100, written "1.0": one decimal stays even when it is zero, while
        // a second one is written only when needed, as in "3.46" below.
        QTest::newRow("ten times 0.1") << QStringList(10, "0.1") << "1.0";
        QTest::newRow("1.15 + 2.3 + 0.01") << QStringList{"1.15", "2.3", "0.01"} << "3.46";
        QTest::newRow("zero") << QStringList{"0.0"} << "0.0";
        // 12345678999 + 1 = 12345679000 cents, more than 32 bits can hold, so the sum has to be
        // made in 64 bits.
        QTest::newRow("large") << QStringList{"123456789.99", "0.01"} << "123456790.0";
    }

    void totalInCents()
    {
        QFETCH(QStringList, results);
        QFETCH(QString, total);
        // The model works without a window. The expected totals count each row once, so they rely
        // on example_closure standing for a single piece; a job's total multiplies a saving by
        // pezzi.
        PraticaModel model;
        for (const QString &result : results)
            model.append(closure(result));
        QCOMPARE(cents_text(model.totalCents()), total);
    }

    void resultCents_data()
    {
        QTest::addColumn<QString>("text");
        // In this column -1 stands for "no value". A saving of -0.01 would look the same, so it
        // can't be used as a row here.
        QTest::addColumn<qlonglong>("cents");
        QTest::newRow("two decimals") << "24.89" << 2489LL;
        QTest::newRow("one decimal") << "100.0" << 10000LL;
        // Exponent notation is accepted: 1e+3 is 1000, which makes 100000 cents.
        QTest::newRow("exponent") << "1e+3" << 100000LL;
        QTest::newRow("negative") << "-0.5" << -50LL;
        QTest::newRow("not a number") << "abc" << -1LL;
        // Refused, not rounded: half a cent has no exact place in the total.
        QTest::newRow("finer than a cent") << "1.005" << -1LL;
        // This would be 10^18 cents, which a qint64 could still hold, so the limit of result_cents
        // lies below that of the type.
        QTest::newRow("too large") << "1e+16" << -1LL;
    }

    void resultCents()
    {
        QFETCH(QString, text);
        QFETCH(qlonglong, cents);
        const std::optional<qint64> read = result_cents(text);
        // An empty optional becomes the -1 of the data rows; the value is read only when there is
        // one.
        QCOMPARE(read ? qlonglong(*read) : -1LL, cents);
    }

    // Position and exposure are edited in place; the exposure takes only the
    // dossier's values; every edit counts as a change.
    void editingCells_data()
    {
        // The taken column is used twice: as the value setData must return and as the window's
        // modified state afterwards. For a refused edit, shown is the cell's old text.
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QString>("shown");
        // Spaces around the position are dropped, while those inside it stay.
        QTest::newRow("position") << int(PraticaModel::Posizione) << " Bagno, piano 2 " << true
                                  << "Bagno, piano 2";
        QTest::newRow("exposure") << int(PraticaModel::Esposizione) << "Nord-Ovest" << true
                                  << "Nord-Ovest";
        QTest::newRow("horizontal") << int(PraticaModel::Esposizione) << "P-orizzontale" << true
                                    << "P-orizzontale";
        QTest::newRow("exposure emptied") << int(PraticaModel::Esposizione) << "" << true << "";
        // The text has to match a listed value exactly: "Nordest" is not "Nord-Est", so the cell
        // keeps "Sud" from the opened job.
        QTest::newRow("unknown exposure") << int(PraticaModel::Esposizione) << "Nordest" << false
                                          << "Sud";
        QTest::newRow("area read-only") << int(PraticaModel::Superficie) << "9.00" << false
                                        << "1.50";
        QTest::newRow("number read-only") << int(PraticaModel::Numero) << "7" << false << "1";
    }

    void editingCells()
    {
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(bool, taken);
        QFETCH(QString, shown);
        Widget &w = *m_window;
        // The closure reaches the window through a file because an opened job starts out
        // unmodified. The modified flag checked at the end can then come only from the edit.
        Chiusura c = example_closure();
        c.esposizione = "Sud";
        Pratica p;
        p.chiusure = {c};
        const QString path = documents("editata.velandra");
        QString error;
        QVERIFY(write_pratica(path, p, &error));
        QVERIFY(w.apri_pratica(path));
        PraticaModel *model = w.pratica_model();
        const QModelIndex index = model->index(0, column);
        // The flags are what the view asks before it opens an editor; setData is checked as well,
        // since code can call it without asking.
        QCOMPARE(model->flags(index).testFlag(Qt::ItemIsEditable),
                 column == PraticaModel::Posizione || column == PraticaModel::Esposizione);
        QCOMPARE(model->setData(index, typed), taken);
        QCOMPARE(index.data().toString(), shown);
        QCOMPARE(w.isWindowModified(), taken);
        // The "[*]" is literally part of windowTitle(). Qt draws an asterisk in its place while
        // the window is modified, so the string is the same before and after an edit.
        QCOMPARE(w.windowTitle(), "editata.velandra[*] – Velandra 2.25");
    }

    // The exposure's editor offers exactly the empty choice and the dossier's
    // values, and what is picked there is what the cell holds.
    void exposureEditor()
    {
        Widget &w = *m_window;
        // The editor opens inside the table, so the window has to be shown and active first.
        activate(w);
        addClosure({"MI", "Esterno", "Caldaia", "1.50", "0.1", "0.3", "2.8"});
        QTableView *view = w.tableView_Pratica;
        const QModelIndex index = view->model()->index(0, PraticaModel::Esposizione);
        view->edit(index);
        // The delegate's editor is a descendant of the view, and findChild searches all levels. It
        // returns null if the cell opened some other kind of editor.
        auto *editor = view->findChild<QComboBox *>();
        QVERIFY(editor);
        QStringList offered;
        for (int i = 0; i < editor->count(); ++i)
            offered << editor->itemText(i);
        QCOMPARE(offered, QStringList({"", "Nord", "Nord-Est", "Est", "Sud-Est", "Sud",
                                       "Sud-Ovest", "Ovest", "Nord-Ovest", "P-orizzontale"}));
        // This changes only the editor; the model receives the value when the delegate is told to
        // commit.
        editor->setCurrentIndex(editor->findText("Est"));
        // What the view does when the editor is left.
        emit view->itemDelegateForColumn(PraticaModel::Esposizione)->commitData(editor);
        QCOMPARE(index.data().toString(), "Est");
    }

    void declarationText_data()
    {
        QTest::addColumn<QStringList>("jobFields");
        QTest::addColumn<QStringList>("jobLines");
        // A field holding only spaces counts as empty, and with all three empty there is no line
        // at all, not even the blank one that otherwise closes this part.
        QTest::newRow("without job fields") << QStringList{"", " ", ""} << QStringList();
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
        // The fields come in the order client, building, declarant, and jobLines is the part of
        // the file they should produce.
        QFETCH(QStringList, jobFields);
        QFETCH(QStringList, jobLines);
        Widget &w = *m_window;
        w.lineEdit_Committente->setText(jobFields[0]);
        w.lineEdit_Immobile->setText(jobFields[1]);
        w.lineEdit_Dichiarante->setText(jobFields[2]);
        const QString first =
            addClosure({"AA", "Esterno", "Unitario", "2.00", "0.1", "0.2", "1.0"}, "Alfa");
        PraticaModel *model = w.pratica_model();
        // Position and exposure are set in the table after adding, since the form has no inputs
        // for them.
        model->setData(model->index(0, PraticaModel::Posizione), "Soggiorno");
        model->setData(model->index(0, PraticaModel::Esposizione), "Sud");
        // Empties the form so that nothing of the first closure, such as its municipality, carries
        // over into the next one.
        w.Pulisci();
        const QString second = addClosure({"MI", "Esterno", "Caldaia", "1.50", "0.1", "0.3", "2.8"});
        w.Pulisci();
        // Choosing "Altra" and ticking the box come before calculate fills the fields, so that the
        // typed resistances and transmittance count as manual and are marked so in the text.
        choose(w.comboBox_ChiuIN, "Altra");
        choose(w.comboBox_ChiuFin, "Altra");
        w.checkBox->setChecked(true);
        const QString third = addClosure({"MI", "Esterno", "Caldaia", "3.00", "0.12", "0.25", "3.10"});
        QCOMPARE(model->rowCount(), 3);

        const QString target = m_folder->path("dichiarazione.txt");
        // Set before the click, because the dialog is modal: the recorder answers it while the
        // click is still being handled.
        recorder().saveAs = target;
        QTest::mouseClick(w.pushButton_DICHIARAZIONE, Qt::LeftButton);
        // The name proposed carries AA, the province of the first closure, although the two others
        // are in MI.
        const QString proposed =
            QDir::toNativeSeparators(documents("Pratica_AA_" + today_year_month_day() + ".txt"));
        QCOMPARE(recorder().shown,
                 QStringList({"dialog | Salva la dichiarazione | " + proposed
                                  + " | File di testo (*.txt);Documento PDF (*.pdf)",
                              box("information", "File salvato",
                                  "Testo salvato correttamente in:\n" + target)}));

        const QString stars(74, u'*');
        const QString rule(76, u'_');
        const QString equals(76, u'=');
        // Builds one closure's section. The place lines go between province and generator and are
        // left out when empty. The values are, by position: province, generator, area,
        // transmittance, initial and final closure, initial and final resistance, saving. The
        // boundary is fixed, since all three closures use "Esterno".
        const auto block = [&](int n, QStringList place, QStringList values) {
            return QStringList{"CHIUSURA OSCURANTE N: " + QString::number(n), stars,
                               "DATI INSERITI:", stars, "", "Provincia: " + values[0]}
                   + place
                   + QStringList{"Tipo di generatore: " + values[1],
                                 "Superficie [m²]: " + values[2],
                                 "Trasmittanza Infisso [W/m²K]: " + values[3],
                                 "Confine: Esterno",
                                 "Tipo di chiusura oscurante iniziale: " + values[4],
                                 "Tipo di chiusura oscurante finale: " + values[5],
                                 "Resistenza termica supplementare iniziale [m²K/W]: " + values[6],
                                 "Resistenza termica supplementare finale [m²K/W]: " + values[7],
                                 rule,
                                 "Risparmio di energia primaria non rinnovabile [kWh/anno]: "
                                     + values[8],
                                 rule, ""};
        };
        // The expected total adds the results as shown, in cents, so the declaration's total has
        // to match what a reader gets by adding its lines.
        const qint64 total = *result_cents(first) + *result_cents(second) + *result_cents(third);
        const QString manual = " (inserito manualmente)";
        const QStringList lines =
            QStringList{"Dichiarazione del risparmio di energia primaria non rinnovabile", ""}
            + jobLines
            + block(1,
                    {"Comune: Alfa (gradi giorno: 2100, zona E)", "Posizione: Soggiorno",
                     "Esposizione: Sud"},
                    {"AA", "Unitario", "2.00", "1.0", "Seleziona", "Seleziona", "0.1", "0.2",
                     first})
            + block(2, {},
                    {"MI", "Caldaia", "1.50", "2.8", "Seleziona", "Seleziona", "0.1", "0.3",
                     second})
            + block(3, {},
                    {"MI", "Caldaia", "3.00", "3.10" + manual, "Altra", "Altra", "0.12" + manual,
                     "0.25" + manual, third})
            + expected_method_section()
            + QStringList{equals, "Numero di chiusure oscuranti: 3",
                          "Risparmio totale di energia primaria non rinnovabile [kWh/anno]: "
                              + cents_text(total),
                          equals, "Data: " + today_day_month_year(), "",
                          "Il dichiarante (timbro e firma)"};
        // Compares the whole file, so an extra or missing line fails too. join puts breaks only
        // between lines, hence the one added at the end; text_file_bytes then gives them the
        // platform's form.
        QCOMPARE(file_bytes(target), text_file_bytes(lines.join('\n') + '\n'));
    }

    // The report of the form alone keeps its unnumbered first line, even
    // with closures in the job.
    void reportStaysUnnumbered()
    {
        Widget &w = *m_window;
        // Adding leaves the result in the form, so the report can be saved straight afterwards
        // without another calculation.
        addClosure({"MI", "Esterno", "Caldaia", "1.50", "0.1", "0.3", "2.8"});
        const QString target = m_folder->path("report.txt");
        recorder().saveAs = target;
        w.Salva();
        // The break right after "N:" is what shows that no number was written; a numbered section
        // would have " 1" there.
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
        // A suffix in the typed name decides the format, in capitals too, and the name is kept as
        // typed. The filter decides only when there is no suffix, and then supplies it: "d"
        // becomes "d.pdf" or "d.txt", while "d.txt" stays text even under the PDF filter.
        QTest::newRow(".pdf") << "d.pdf" << text << "d.pdf" << true;
        QTest::newRow(".PDF") << "d.PDF" << text << "d.PDF" << true;
        QTest::newRow("PDF filter, no suffix") << "d" << pdf << "d.pdf" << true;
        QTest::newRow("PDF filter, .txt") << "d.txt" << pdf << "d.txt" << false;
        QTest::newRow("text filter, no suffix") << "d" << text << "d.txt" << false;
    }

    void declarationPdf()
    {
        QFETCH(QString, typed);
        QFETCH(QString, filter);
        QFETCH(QString, written);
        QFETCH(bool, pdf);
        Widget &w = *m_window;
        // The ampersand and the angle brackets would be lost or changed if they were taken as
        // markup on the way to the PDF; the extracted text must show them as typed.
        w.lineEdit_Committente->setText("Rossi & <Figli>");
        const QString first = addClosure({"MI", "Esterno", "Caldaia", "1.50", "0.1", "0.3", "2.8"});
        const QString second = addClosure({"MI", "Esterno", "Caldaia", "2.50", "0.1", "0.3", "2.8"});
        recorder().saveAs = m_folder->path(typed);
        recorder().filter = filter;
        w.Dichiarazione();
        const QString target = m_folder->path(written);
        QCOMPARE(recorder().shown.last(), box("information", "File salvato",
                                              "Testo salvato correttamente in:\n" + target));
        const QByteArray bytes = file_bytes(target);
        // Checked both ways: a text declaration must not begin with the PDF signature either.
        QCOMPARE(bytes.startsWith("%PDF-"), pdf);
        if (!pdf)
            return;
#ifdef Q_OS_WIN
        QSKIP("pdftotext, which reads the PDF back, is a Linux program");
#endif
        const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
        // A missing tool fails the test instead of skipping it, so the content of the PDF can't go
        // unchecked unnoticed.
        QVERIFY2(!pdftotext.isEmpty(), "pdftotext is missing: tools/install-deps --test "
                                       "installs it");
        QProcess extract;
        // The final "-" sends the text to standard output, and the encoding is given so that it
        // can be decoded below whatever the locale.
        extract.start(pdftotext, {"-enc", "UTF-8", target, "-"});
        // Also returns false if the program could not be started, so the exit code is read only
        // after a real run.
        QVERIFY(extract.waitForFinished(30000));
        QCOMPARE(extract.exitCode(), 0);
        const QString shown = QString::fromUtf8(extract.readAllStandardOutput());
        const qint64 total = *result_cents(first) + *result_cents(second);
        // Looks for each line on its own, since the extracted text also reflects the page layout.
        // A line that wrapped on the page would not be found.
        for (const QString &line :
             {QString("Committente: Rossi & <Figli>"), QString("CHIUSURA OSCURANTE N: 1"),
              QString("CHIUSURA OSCURANTE N: 2"),
              "Risparmio di energia primaria non rinnovabile [kWh/anno]: " + first,
              "Risparmio di energia primaria non rinnovabile [kWh/anno]: " + second,
              QString("Numero di chiusure oscuranti: 2"),
              "Risparmio totale di energia primaria non rinnovabile [kWh/anno]: "
                  + cents_text(total),
              "Data: " + today_day_month_year(), QString("Il dichiarante (timbro e firma)")})
            QVERIFY2(shown.contains(line), qPrintable(line + "\nnot in:\n" + shown));
    }

    // Saved and opened again, in a new window, every value is as it was, and
    // saving it again writes the same bytes.
    void saveAndOpenKeepEveryValue()
    {
        const Pratica job = full_job();
        const QString first = documents("prima.velandra");
        QString error;
        // The first file is written without the window. The window's own save is later compared
        // with it byte by byte, so both ways have to give the same file.
        QVERIFY(write_pratica(first, job, &error));
        const QByteArray bytes = file_bytes(first);
        QVERIFY(bytes.contains("\"formato\": \"velandra-pratica\""));
        QVERIFY(bytes.contains("\"versione\": 2"));

        Widget &w = *m_window;
        QVERIFY(w.apri_pratica(first));
        QCOMPARE(w.pratica(), job);
        QCOMPARE(w.lineEdit_Immobile->text(), job.immobile);
        // The first closure's saving counts once per piece: its cents are multiplied by pezzi
        // before the second closure's are added.
        QCOMPARE(w.label_Totale->text(),
                 "Risparmio totale [kWh/anno]: "
                     + cents_text(job.chiusure[0].pezzi * *result_cents(job.chiusure[0].risparmio)
                                  + *result_cents(job.chiusure[1].risparmio)));
        QCOMPARE(w.windowTitle(), "prima.velandra[*] – Velandra 2.25");
        // Filling the fields from a file must not count as a change by the user.
        QVERIFY(!w.isWindowModified());

        // Given without a suffix, to show that saving adds ".velandra".
        const QString second = documents("seconda");
        recorder().saveAs = second;
        QVERIFY(w.SalvaPratica());
        // For a job that has a file, the dialog proposes that file's path, not a fresh name. A
        // successful save shows no box, so the dialog is the only entry.
        QCOMPARE(recorder().shown,
                 QStringList{saveDialog(first)});
        QCOMPARE(file_bytes(second + ".velandra"), bytes);
        QCOMPARE(w.windowTitle(), "seconda.velandra[*] – Velandra 2.25");

        // The new window is made before the old one is destroyed, so nothing compared below can
        // come from the old window's state.
        m_window = std::make_unique<Widget>();
        QVERIFY(m_window->apri_pratica(second + ".velandra"));
        QCOMPARE(m_window->pratica(), job);
    }

    // The first save of a job proposes its name in the documents folder,
    // past the names already taken.
    void saveProposesAFreeName()
    {
        Widget &w = *m_window;
        addClosure({"MI", "Esterno", "Caldaia", "1.50", "0.1", "0.3", "2.8"});
        QCOMPARE(w.windowTitle(), "Velandra 2.25[*]");
        QVERIFY(w.isWindowModified());
        const QString stem = "Pratica_MI_" + today_year_month_day();
        // Only the file's existence matters here, not its content: the name is taken, so the
        // proposal moves on to "_2".
        write_file(documents(stem + ".velandra"), "{}");
        // saveAs is still empty, so the recorder cancels the dialog. SalvaPratica then returns
        // false and the changes stay unsaved.
        QVERIFY(!w.SalvaPratica());
        QCOMPARE(recorder().shown, QStringList{saveDialog(documents(stem + "_2.velandra"))});
        QVERIFY(w.isWindowModified());
    }

    void failedSaveKeepsTheChanges()
    {
        Widget &w = *m_window;
        unsavedJob();
        // The folder "manca" does not exist, so the file can't be created there.
        const QString target = m_folder->path("manca/pratica.velandra");
        recorder().saveAs = target;
        QVERIFY(!w.SalvaPratica());
        // The save dialog comes first, then the error box.
        QCOMPARE(recorder().shown.size(), 2);
        // Only the start is compared, because the reason after the path comes from the system and
        // differs between platforms.
        QVERIFY2(recorder().shown.last().startsWith(
                     box("critical", "Errore", "Impossibile salvare la pratica:\n")),
                 qPrintable(recorder().shown.last()));
        QVERIFY(recorder().shown.last().contains("manca/pratica.velandra\n"));
        QVERIFY(w.isWindowModified());
        // The title must not take the name of a file that was never written.
        QCOMPARE(w.windowTitle(), "Velandra 2.25[*]");
    }

    void refusedFileKeepsTheJob_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // Valid JSON, but an array where a job is an object, so the refusal comes from the content
        // and not from the syntax.
        QTest::newRow("not a job") << QByteArray("[1, 2]");
        // Qt's JSON values are copied when taken out, so a change to the closure has to be put
        // back level by level: the closure into the array, then the array into the job.
        QJsonObject job = QJsonDocument::fromJson(pratica_json(full_job())).object();
        QJsonArray chiusure = job["chiusure"].toArray();
        QJsonObject first = chiusure[0].toObject();
        // A well-formed number that does not follow from the closure's other values; the reader
        // has to notice the mismatch.
        first["risparmio"] = "9999.99";
        chiusure[0] = first;
        job["chiusure"] = chiusure;
        QTest::newRow("a saving its values do not give") << QJsonDocument(job).toJson();
    }

    // A file the reader refuses is named in a box with the reader's reason,
    // and the job on screen stays as it was.
    void refusedFileKeepsTheJob()
    {
        QFETCH(QByteArray, bytes);
        Widget &w = *m_window;
        // Gives the window something to lose, including its unsaved state, which must survive the
        // refusal too.
        unsavedJob();
        const Pratica before = w.pratica();
        const QString title = w.windowTitle();
        const QString path = m_folder->path("pratica.velandra");
        write_file(path, bytes);
        QString reason;
        // Reads the file directly first to get the reason, so that the box can be compared in full
        // without repeating the reader's wording here.
        QVERIFY(!read_pratica(path, &reason));
        QVERIFY(!w.apri_pratica(path));
        QCOMPARE(recorder().shown,
                 QStringList{box("critical", "Errore",
                                 "Impossibile aprire la pratica:\n" + path + "\n" + reason)});
        QCOMPARE(w.pratica(), before);
        QCOMPARE(w.windowTitle(), title);
        QVERIFY(w.isWindowModified());
    }

    // The question before close, new and open, with each answer.
    void unsavedChanges_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("choice");
        QTest::addColumn<bool>("saveDialogAnswered");
        QTest::addColumn<bool>("proceeds");
        // Three actions with four outcomes each make twelve rows. A cancelled save dialog counts
        // like "Annulla": the action must not go ahead, or the changes would be lost.
        for (const char *action : {"close", "new", "open"}) {
            QTest::addRow("%s, Salva", action) << action << int(QMessageBox::Save) << true << true;
            QTest::addRow("%s, Salva, dialog cancelled", action)
                << action << int(QMessageBox::Save) << false << false;
            QTest::addRow("%s, Non salvare", action)
                << action << int(QMessageBox::Discard) << false << true;
            QTest::addRow("%s, Annulla", action)
                << action << int(QMessageBox::Cancel) << false << false;
        }
    }

    void unsavedChanges()
    {
        QFETCH(QString, action);
        QFETCH(int, choice);
        QFETCH(bool, saveDialogAnswered);
        QFETCH(bool, proceeds);
        Widget &w = *m_window;
        activate(w);
        unsavedJob();
        const Pratica before = w.pratica();
        const QString target = documents("salvata.velandra");
        recorder().choice = QMessageBox::StandardButton(choice);
        // The same path answers the open dialog. After "Salva", open therefore reopens the file
        // just saved; after "Non salvare" the path is empty, so the open dialog is cancelled and
        // the job stays on screen.
        recorder().saveAs = saveDialogAnswered ? target : QString();
        bool closed = false;
        // close() returns whether the window accepted closing; the other two actions leave closed
        // unused.
        if (action == "close")
            closed = w.close();
        else if (action == "new")
            QTest::mouseClick(w.pushButton_NUOVA, Qt::LeftButton);
        else
            QTest::mouseClick(w.pushButton_APRI, Qt::LeftButton);

        // Holds the boxes in the order they should appear: the question, then the save dialog if
        // "Salva" was chosen, then the open dialog if the action goes ahead.
        QStringList expected{kQuestion};
        if (choice == QMessageBox::Save)
            expected << saveDialog(documents("Pratica_MI_" + today_year_month_day() + ".velandra"));
        if (action == "open" && proceeds)
            expected << "dialog | Apri una pratica | " + (saveDialogAnswered ? target : QString())
                            + " | " + kJobFilter;
        // At most the first two entries are compared in full. When the open dialog comes third,
        // after a save, only its caption is checked below.
        QCOMPARE(recorder().shown.mid(0, 2), expected.mid(0, 2));
        QCOMPARE(recorder().shown.size(), expected.size());
        if (action == "open" && proceeds)
            QVERIFY(recorder().shown.last().startsWith("dialog | Apri una pratica | "));
        QCOMPARE(QFile::exists(target), saveDialogAnswered);
        if (saveDialogAnswered) {
            QString error;
            // value_or turns a failed read into an empty job, which then compares unequal, instead
            // of dereferencing an empty optional.
            QCOMPARE(read_pratica(target, &error).value_or(Pratica()), before);
        }
        if (action == "close")
            QCOMPARE(closed, proceeds);
        // Only a new job clears the window. Closing keeps its data, and open ends with the same
        // job, either read back or never replaced.
        const bool emptied = action == "new" && proceeds;
        QCOMPARE(w.pratica(), emptied ? Pratica() : before);
        // Saving clears the mark, and so does starting a new job. Closing with "Non salvare"
        // discards nothing in the window itself, so it stays marked as modified.
        QCOMPARE(w.isWindowModified(), !saveDialogAnswered && !emptied);
    }

    // A job with nothing in it, or saved as it is, closes without a question.
    void nothingToAskAbout_data()
    {
        QTest::addColumn<QString>("state");
        // This state has no branch in the test: the window is used just as init leaves it.
        QTest::newRow("new window") << "new";
        QTest::newRow("added, then removed") << "emptied";
        QTest::newRow("saved") << "saved";
        QTest::newRow("opened") << "opened";
    }

    void nothingToAskAbout()
    {
        QFETCH(QString, state);
        Widget &w = *m_window;
        activate(w);
        if (state == "emptied") {
            // The job has been changed but is empty again, so there is nothing a question could
            // save.
            addClosure({"MI", "Esterno", "Caldaia", "1.50", "0.1", "0.3", "2.8"});
            selectRows({0});
            w.Rimuovi();
        } else if (state == "saved") {
            unsavedJob();
            recorder().saveAs = documents("salvata.velandra");
            QVERIFY(w.SalvaPratica());
        } else if (state == "opened") {
            QString error;
            QVERIFY(write_pratica(documents("aperta.velandra"), full_job(), &error));
            QVERIFY(w.apri_pratica(documents("aperta.velandra")));
        }
        // The "saved" state has already recorded its save dialog; after clearing, whatever is in
        // the list comes from closing.
        recorder().shown.clear();
        QVERIFY(w.close());
        QCOMPARE(recorder().shown, QStringList());
    }

    void newJobAfterSaving()
    {
        Widget &w = *m_window;
        unsavedJob();
        recorder().saveAs = documents("salvata.velandra");
        QVERIFY(w.SalvaPratica());
        QCOMPARE(w.windowTitle(), "salvata.velandra[*] – Velandra 2.25");
        // A change made after the save has to mark the job again, or the question below would not
        // appear.
        QTest::keyClicks(w.lineEdit_Dichiarante, "Ing. Verdi");
        QVERIFY(w.isWindowModified());
        recorder().choice = QMessageBox::Discard;
        w.NuovaPratica();
        // The last entry is compared because the save dialog is recorded before it.
        QCOMPARE(recorder().shown.last(), kQuestion);
        // The new job must forget the saved file's name, and an empty job's title has no "[*]"
        // either.
        QCOMPARE(w.windowTitle(), "Velandra 2.25");
        QVERIFY(!w.isWindowModified());
        QCOMPARE(w.pratica(), Pratica());
        QCOMPARE(w.label_Totale->text(), "Nessuna chiusura oscurante nella pratica");
        QVERIFY(!w.pushButton_DICHIARAZIONE->isEnabled());
    }

    // Ctrl+C in the table: the selected rows in order, under the titles.
    void copyRows()
    {
        Widget &w = *m_window;
        activate(w);
        QStringList results;
        for (const char *area : {"1.00", "2.00", "3.00"})
            results << addClosure({"MI", "Esterno", "Caldaia", area, "0.1", "0.3", "2.8"});
        PraticaModel *model = w.pratica_model();
        // A tab inside a cell would split it into two columns when pasted, so the copy is expected
        // to have a space in its place.
        model->setData(model->index(2, PraticaModel::Posizione), "Sala\tgrande");
        model->setData(model->index(2, PraticaModel::Esposizione), "Nord");
        // Emptied first, so that text already on the clipboard can't be taken for the copy.
        QGuiApplication::clipboard()->clear();
        // Selected from the bottom up, yet the copy must follow the table's order. The rows keep
        // their own numbers, 1 and 3, and an empty position or exposure leaves an empty column.
        selectRows({2, 0});
        // The shortcut belongs to the table, so the table has the focus when Ctrl+C is sent.
        w.tableView_Pratica->setFocus();
        QTest::keyClick(w.tableView_Pratica, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 "N\tPosizione\tEsposizione\tSuperficie [m²]\tRisparmio [kWh/anno]\n"
                 "1\t\t\t1.00\t"
                     + results[0] + "\n3\tSala grande\tNord\t3.00\t" + results[2] + "\n");
    }

    void commandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("opened");
        QTest::addColumn<bool>("box");
        QTest::newRow("none") << QStringList() << false << false;
        // Plain names are enough, because the working directory is the fixture folder the job is
        // written to.
        QTest::newRow("a job") << QStringList{"pratica.velandra"} << true << false;
        // The database the fixture puts in the folder: a file that exists but is not a job, so it
        // is named in an error box.
        QTest::newRow("not a job") << QStringList{"velandra.sqlite"} << false << true;
        // More than one argument opens nothing and shows nothing, even though both name a good
        // job.
        QTest::newRow("two") << QStringList{"pratica.velandra", "pratica.velandra"} << false
                             << false;
    }

    // The program opens a job given as its only argument.
    void commandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, opened);
        // Inside this test the name hides the box() function of the test support.
        QFETCH(bool, box);
        QString error;
        QVERIFY(write_pratica(m_folder->path("pratica.velandra"), full_job(), &error));
        m_window->apri_argomenti(arguments);
        QCOMPARE(m_window->pratica(), opened ? full_job() : Pratica());
        QCOMPARE(m_window->windowTitle(),
                 opened ? "pratica.velandra[*] – Velandra 2.25" : "Velandra 2.25");
        QCOMPARE(recorder().shown.size(), box ? 1 : 0);
    }

    // At 1280x720, less a title bar and a panel, the window shows the whole
    // form and five closures of the job.
    void fitsTheScreen()
    {
#ifdef Q_OS_WIN
        QSKIP("under Wine the text is drawn in Wine's own fonts, far wider than a desktop's");
#endif
        Widget &w = *m_window;
        for (const char *area : {"1.00", "2.00", "3.00", "4.00", "5.00"})
            addClosure({"MI", "Esterno", "Caldaia", area, "0.1", "0.3", "2.8"});
        w.show();
        const QSize least = w.minimumSizeHint();
        // The 80 pixels are for the title bar and the panel, which leaves 640 for the height. On
        // failure the message gives the size found.
        QVERIFY2(least.width() <= 1280 && least.height() <= 720 - 80,
                 qPrintable(QStringLiteral("%1x%2").arg(least.width()).arg(least.height())));
        // The table is checked at the smallest size the window allows, where the fewest rows fit.
        w.resize(least);
        // Lets the new layout take effect; without it the row positions below could be those of
        // the old size.
        QCoreApplication::processEvents();
        QTableView *view = w.tableView_Pratica;
        // The bottom edge of the fifth row, index 4, has to lie within the visible part of the
        // table.
        QVERIFY(view->rowViewportPosition(4) + view->rowHeight(4)
                <= view->viewport()->height());
        // The first row must still be at the top: if the table had scrolled down to the last
        // closure, the fifth row would fit while the first was hidden.
        QCOMPARE(view->rowViewportPosition(0), 0);
    }

    // Five hundred closures, opened, and their declaration written.
    void benchmarkOpen()
    {
        Pratica big = full_job();
        // Repeats the sample job's closures, whose savings agree with their values, because the
        // reader would refuse made-up ones. The count below needs exactly 500, so the sample's
        // size must divide it.
        while (big.chiusure.size() < 500)
            big.chiusure.append(full_job().chiusure);
        const QString path = documents("grande.velandra");
        QString error;
        QVERIFY(write_pratica(path, big, &error));
        // The body may run many times. Each opening replaces the job instead of adding to it, so
        // the count afterwards is still 500.
        QBENCHMARK {
            QVERIFY(m_window->apri_pratica(path));
        }
        QCOMPARE(m_window->pratica_model()->rowCount(), 500);
    }

    void benchmarkDeclaration_data()
    {
        QTest::addColumn<bool>("pdf");
        QTest::newRow("text") << false;
        QTest::newRow("PDF") << true;
    }

    void benchmarkDeclaration()
    {
        QFETCH(bool, pdf);
        Pratica big = full_job();
        while (big.chiusure.size() < 500)
            big.chiusure.append(full_job().chiusure);
        // Taken once, so that every run of the measured code gets the same date.
        const QDate today = QDate::currentDate();
        // Declared outside the measured block so that the last result can be checked after it. The
        // text case includes the conversion to UTF-8, so both cases end in bytes.
        QByteArray bytes;
        QBENCHMARK {
            bytes = pdf ? dichiarazione_pdf(big, today) : dichiarazione_text(big, today).toUtf8();
        }
        // Makes sure that the time measured was spent on a real declaration of the right kind.
        QVERIFY(bytes.startsWith(pdf ? "%PDF-" : "Dichiarazione del risparmio"));
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc file is included below it
// because the class with Q_OBJECT is defined in this source file, not in a header.
QTEST_MAIN(TestPratica)
#include "tst_pratica.moc"
