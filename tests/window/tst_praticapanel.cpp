// The job panel alone, with no window, form or database: closures offered to
// it as the window offers them, their numbers and total, editing them, the
// job file saved and reopened, the unsaved-changes question and copying rows.

#include "datafield.h"
#include "samplejob.h"
#include "testsupport.h"

#include "model/praticamodel.h"
#include "pratica/chiusura.h"
#include "pratica/detrazione.h"
#include "pratica/pratica.h"
#include "praticapanel.h"
#include "recentimenu.h"
#include "standardkeys.h"
#include "storage/praticafile.h"
#include "storage/praticherecenti.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPalette>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUndoStack>
#include <QWheelEvent>

#include <memory>

namespace {

// A closure with only what the table, the total and the proposed names read.
Chiusura closure(const QString &risparmio, const QString &superficie = QStringLiteral("1.50"))
{
    // What is not set here keeps the defaults of Chiusura, and the tests lean on that: with no
    // comune the Comune column shows the province, MI, and the closure counts as one piece with
    // neither position nor exposure. The area is 1.50 unless a test gives its own.
    Chiusura c;
    c.provincia = QStringLiteral("MI");
    c.superficie = superficie;
    c.trasmittanza = QStringLiteral("2.8");
    c.resistenzaIniziale = QStringLiteral("0.1");
    c.resistenzaFinale = QStringLiteral("0.3");
    c.risparmio = risparmio;
    return c;
}

// Compared whole with what the recorder notes, buttons and their order included. It is built
// during static initialisation, before QTEST_MAIN has made the application, so box() must not need
// one.
const QString kQuestion =
    box("question", "Pratica non salvata", "La pratica contiene modifiche non salvate. Salvarle?")
    + " | Salva, Non salvare, Annulla";
// The filter closes the record of both file dialogs, the one that saves and the one that opens.
const QString kJobFilter = "Pratica Velandra (*.velandra)";

} // namespace

// Each test, and each row of its data, gets its own panel, recorder and folder from init(). The
// tests act on the panel by its slots or by widgets found through their object names, and read the
// result from the job, the widgets and the recorder. Boxes and dialogs are answered from the
// recorder's press, choice and saveAs, which must therefore be set before the call that opens one;
// what was asked is then in its list, oldest first.
class TestPraticaPanel : public QObject
{
    Q_OBJECT

    QTemporaryDir m_temporary;
    // Set once by initTestCase() and kept for the whole run, unlike m_files, which is new for each
    // test. What a test leaves under it is cleared by the next init().
    QString m_home;
    // The test's own files, kept apart from the documents folder so that they do not change the
    // names the panel proposes there.
    std::unique_ptr<QTemporaryDir> m_files;
    // Made before the panel and let go after it, so that a box is recorded and answered for as
    // long as a panel exists.
    std::unique_ptr<ModalRecorder> m_recorder;
    // A pointer and not a plain member, because the panel has to be made anew for each test, after
    // the home folder and the recent jobs have been put in order.
    std::unique_ptr<PraticaPanel> m_panel;
    // Listens to m_panel alone: a second panel made inside a test is not heard here, so document()
    // says nothing about it.
    std::unique_ptr<QSignalSpy> m_documents;

    // Usable between init() and cleanup(); outside them there is no recorder to refer to.
    ModalRecorder &recorder() { return *m_recorder; }
    // Built again from the current panel at each call. A copy kept by a test points into that
    // panel and is of no use once cleanup() has let it go.
    PraticaParts parts() const { return PraticaParts(m_panel.get()); }

    // A name in the home's documents folder, the one the panel proposes for the first save of a
    // job.
    QString documents(const QString &name) const { return m_home + "/Documents/" + name; }
    QString file(const QString &name) const { return m_files->filePath(name); }

    // What the panel last told the window about its document.
    QString document() const
    {
        // A panel that has told nothing yet is kept apart from one that told it has no file, so
        // that a test can see whether the signal came at all.
        if (m_documents->isEmpty())
            return "<nothing told>";
        // The signal carries the file's name first and whether it has unsaved changes second.
        // "a.velandra" with true reads "a.velandra, modified"; an empty name with false reads "<no
        // file>, saved".
        const QList<QVariant> last = m_documents->last();
        const QString name = last[0].toString();
        return (name.isEmpty() ? QString("<no file>") : name)
               + (last[1].toBool() ? ", modified" : ", saved");
    }

    // As the window does after a result: offered, then added.
    void add(const Chiusura &chiusura)
    {
        // The order matters: Aggiungi() adds the closure last offered and does nothing when none
        // is. A closure can still be refused here, or questioned when it is of another building,
        // so a test that expects a row must check that it came.
        m_panel->offer_chiusura(chiusura);
        m_panel->Aggiungi();
    }

    // The texts of one column from the first row down, as the display role gives them: a group's
    // area and saving are thus those of all its pieces, not those stored for one.
    QStringList column(int column) const
    {
        // Empty for a job with no closures, so it can be compared with an empty list as it is.
        QStringList values;
        const PraticaModel *model = m_panel->pratica_model();
        for (int row = 0; row < model->rowCount(); ++row)
            values << model->index(row, column).data().toString();
        return values;
    }

    // Selects exactly these rows, counted from 0. The current cell stays where it was, since the
    // selection model is asked to select and not to move.
    void selectRows(const QList<int> &rows)
    {
        QTableView *view = parts().table;
        // Adding a closure leaves its row selected; without this it would stay selected beside the
        // rows asked for. The loop then adds row to row, as Select without Clear does.
        view->clearSelection();
        for (int row : rows)
            view->selectionModel()->select(view->model()->index(row, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    // A job that has unsaved changes.
    void unsavedJob()
    {
        // The two changes are of different kinds, a closure and a field. The client reaches the
        // job key by key, so nothing has to end the edit here, unlike the fields of the job's
        // data, which wait for editingFinished.
        add(example_closure());
        QTest::keyClicks(parts().committente, "Rossi");
    }

    // What the recorder notes for the dialog that saves: title, proposed path, filter. The path is
    // turned to the platform's separators, because the dialog is given it that way and the texts
    // are compared whole.
    QString saveDialog(const QString &proposed) const
    {
        return "dialog | Salva la pratica | " + QDir::toNativeSeparators(proposed) + " | "
               + kJobFilter;
    }

    // The end of works typed whole and the field left, as a user does.
    void type_fine_lavori(const QString &text)
    {
        // A failed QVERIFY in a helper returns from the helper alone: the failure is counted, but
        // the calling test goes on.
        auto *fine = m_panel->findChild<DataField *>("dateEdit_FineLavori");
        QVERIFY(fine);
        // setText() replaces all the text without telling that an edit ended, so the signal is
        // sent by hand; without it the job would keep its old date.
        fine->lineEdit()->setText(text);
        emit fine->lineEdit()->editingFinished();
    }

private slots:
    // Run once, before the first init(), which needs m_home. The home is moved before any panel
    // exists, so that the panels find their documents and recent jobs there and not in the user's
    // own.
    void initTestCase()
    {
        verify_requested_locale();
        m_home = use_home(m_temporary.path());
    }

    // Run before each test and before each row of its data, so that rows do not depend on one
    // another or on their order.
    void init()
    {
        // The proposed name depends on what is in this folder: a job left by an earlier test under
        // today's name would turn the proposal into the one ending in _2.
        QDir(m_home + "/Documents").removeRecursively();
        QVERIFY(QDir().mkpath(m_home + "/Documents"));
        m_files = std::make_unique<QTemporaryDir>();
        // The recent jobs are in a file of the user, which outlives the panels. It is removed
        // before the panel is made, so that each test begins with an empty list.
        QFile::remove(PraticheRecenti::user_file());
        m_recorder = std::make_unique<ModalRecorder>();
        m_panel = std::make_unique<PraticaPanel>();
        // Attached once the panel is complete: what it may tell while it is being built is not
        // heard, and document() starts from "<nothing told>".
        m_documents = std::make_unique<QSignalSpy>(m_panel.get(), &PraticaPanel::documentChanged);
    }

    // Run after a failed test as well. The order is the reverse of init(): the spy before the
    // panel it listens to, the panel before the recorder that answers its boxes and before the
    // folder that holds its files.
    void cleanup()
    {
        m_documents.reset();
        m_panel.reset();
        m_recorder.reset();
        m_files.reset();
    }

    // Each job field is named by its label, for the keyboard and screen
    // readers alike.
    void jobFieldsAreLabelled_data()
    {
        // The label's object name, its text, and the object name of the field it must lead to.
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("field");
        QTest::newRow("client") << "label_Committente"
                                << "Committente:"
                                << "lineEdit_Committente";
        QTest::newRow("building") << "label_Immobile"
                                  << "Indirizzo dell'immobile:"
                                  << "lineEdit_Immobile";
        QTest::newRow("declarant") << "label_Dichiarante"
                                   << "Dichiarante:"
                                   << "lineEdit_Dichiarante";
        QTest::newRow("code") << "label_CodiceFiscale"
                              << "Codice fiscale:"
                              << "lineEdit_CodiceFiscale";
        QTest::newRow("CAP") << "label_CAP"
                             << "CAP:"
                             << "lineEdit_CAP";
        QTest::newRow("sheet") << "label_Foglio"
                               << "Foglio:"
                               << "lineEdit_Foglio";
        QTest::newRow("end of works") << "label_FineLavori"
                                      << "Fine lavori:"
                                      << "dateEdit_FineLavori";
        QTest::newRow("costs") << "label_Spese"
                               << "Spese sostenute [€]:"
                               << "lineEdit_Spese";
        QTest::newRow("year of payment") << "label_AnnoPagamento"
                                         << "Anno di pagamento:"
                                         << "spinBox_AnnoPagamento";
    }

    // The label's buddy is what ties the two together: Qt moves the focus to it and passes the
    // label on as the field's name to assistive tools.
    void jobFieldsAreLabelled()
    {
        QFETCH(QString, label);
        QFETCH(QString, text);
        QFETCH(QString, field);
        const auto *shown = m_panel->findChild<QLabel *>(label);
        QVERIFY(shown);
        QCOMPARE(shown->text(), text);
        // Compared as pointers, so a label tied to a neighbouring field fails even when its text
        // is right.
        QCOMPARE(shown->buddy(), m_panel->findChild<QWidget *>(field));
        QCOMPARE(m_panel->title(), "Pratica");
    }

    // A field of the job's data takes its value when the edit ends, written as
    // the job writes it, undoably; a value it cannot hold is refused with a box
    // naming the field, and the field shows the value it had.
    void generalDataFields_data()
    {
        // "shown" is the text in the field after the edit has ended. "refusal" is a piece of the
        // box's text to look for, and empty when the value is taken; where it is not empty,
        // "shown" repeats "typed".
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("costs, plain") << "lineEdit_Spese"
                                      << "12345.67"
                                      << "12.345,67"
                                      << "";
        QTest::newRow("costs, Italian") << "lineEdit_Spese"
                                        << "12.345,67"
                                        << "12.345,67"
                                        << "";
        // Three digits after a single point can be read as thousands, 1234, or as decimals, 1,234.
        // The two are a thousand times apart, so the text is refused rather than read one way.
        // With both marks, as in 12.345,67, there is no doubt.
        QTest::newRow("costs, ambiguous") << "lineEdit_Spese"
                                          << "1.234"
                                          << "1.234"
                                          << "Spese";
        QTest::newRow("CAP") << "lineEdit_CAP"
                             << "32032"
                             << "32032"
                             << "";
        QTest::newRow("CAP of four digits") << "lineEdit_CAP"
                                            << "3203"
                                            << "3203"
                                            << "CAP";
        // Taken, but put in capitals: the field then shows what the job holds and not what was
        // typed.
        QTest::newRow("code in lower case") << "lineEdit_CodiceFiscale"
                                            << "rssmra80a01h501u"
                                            << "RSSMRA80A01H501U"
                                            << "";
        QTest::newRow("code of a wrong shape") << "lineEdit_CodiceFiscale"
                                               << "RSSMRA80"
                                               << "RSSMRA80"
                                               << "Codice fiscale";
        QTest::newRow("sheet in words") << "lineEdit_Foglio"
                                        << "dodici"
                                        << "dodici"
                                        << "non è un numero di foglio";
        // A point before the digits is part of this value and must not be dropped or read as a
        // decimal mark.
        QTest::newRow("building parcel") << "lineEdit_Particella"
                                         << ".345"
                                         << ".345"
                                         << "";
        // Refused because it is later than the day the test sets, in 2026; the row would change
        // its outcome with the calendar if the panel read the clock.
        QTest::newRow("year to come") << "lineEdit_AnnoCostruzione"
                                      << "2027"
                                      << "2027"
                                      << "Anno di costruzione";
    }

    void generalDataFields()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, refusal);
        // Fixes today for the panel, so that the limit on the year of construction does not move
        // with the day the tests run.
        m_panel->set_oggi(QDate(2026, 12, 6));
        auto *edit = m_panel->findChild<QLineEdit *>(field);
        QVERIFY(edit);
        QTest::keyClicks(edit, typed);
        // Typed keys do not leave the field, and these fields give their value to the job when the
        // edit ends, so the end is signalled by hand.
        emit edit->editingFinished();
        QCOMPARE(edit->text(), shown);
        QCOMPARE(recorder().shown.size(), refusal.isEmpty() ? 0 : 1);
        if (!refusal.isEmpty()) {
            // Kept as typed and selected, for the user to mend; the job
            // keeps its value.
            QVERIFY2(recorder().shown.first().contains(refusal),
                     qPrintable(recorder().shown.first()));
            QCOMPARE(edit->selectedText(), typed);
            // The whole of the data is compared with an untouched one, so a refused text that
            // slipped into another field would be seen too.
            QCOMPARE(m_panel->pratica().dati, DatiPratica());
            return;
        }
        QVERIFY(m_panel->pratica().dati != DatiPratica());
        // One undo is enough to bring all the data back: ending the edit made one change, however
        // many keys were typed and even where the text was rewritten, as 12345.67 into 12.345,67.
        m_panel->undo_stack()->undo();
        QCOMPARE(m_panel->pratica().dati, DatiPratica());
        QCOMPARE(edit->text(), QString());
    }

    // While a field holds a text it refused, saving, declaring and the
    // portal's sheet show its box again and do nothing else; a new job asks
    // as for unsaved changes, and "Non salvare" drops the text.
    void refusedTextHoldsTheJob()
    {
        // The declaration and the portal's sheet need a closure in the job. With none, the sheet's
        // button is disabled and its click would do nothing, and no refusal would be seen.
        add(closure("24.89"));
        auto *cap = m_panel->findChild<QLineEdit *>("lineEdit_CAP");
        QTest::keyClicks(cap, "3203");
        emit cap->editingFinished();
        // The box as first shown is the measure for the three that follow, which must repeat it
        // word for word.
        const QString refusal = recorder().shown.last();
        QVERIFY2(refusal.contains("CAP"), qPrintable(refusal));
        recorder().shown.clear();
        // A path is ready for the dialog on purpose: a save that went past the refusal would write
        // this file, and the check that it does not exist would fail.
        recorder().saveAs = file("pratica.velandra");
        QVERIFY(!m_panel->SalvaPraticaConNome());
        m_panel->Dichiarazione();
        m_panel->findChild<QPushButton *>("pushButton_PORTALE")->click();
        // Three boxes, one for each action and in their order, with no dialog among them: each
        // action stopped at the refused text before asking for a path.
        QCOMPARE(recorder().shown, QStringList({refusal, refusal, refusal}));
        QVERIFY(!QFile::exists(file("pratica.velandra")));
        QCOMPARE(cap->text(), "3203");
        recorder().shown.clear();
        recorder().choice = QMessageBox::Discard;
        m_panel->NuovaPratica();
        // One box and no more: for a new job the question takes the place of the refusal, since
        // the text is about to be dropped and need not be mended.
        QCOMPARE(recorder().shown.size(), 1);
        QVERIFY2(recorder().shown.first().contains("Pratica non salvata"),
                 qPrintable(recorder().shown.first()));
        QCOMPARE(cap->text(), QString());
        QCOMPARE(m_panel->pratica(), Pratica());
    }

    // A job file whose texts hold control characters, or whose sheet is no
    // number, opens: the texts with blanks, the box naming what changed and
    // what to mend, the job marked as changed.
    void fileOutOfTheRulesOpens()
    {
        // Two different breaches: a tab in the client, which can be put right without asking, and
        // a sheet in words, which the panel cannot guess and leaves for the user.
        Pratica job = full_job();
        job.committente = "Rossi\tMario";
        job.dati.foglio = "dodici";
        const QString path = file("vecchia.velandra");
        QString error;
        // write_pratica() writes both values as they are. The rules are applied by the panel when
        // it opens the file, so the file can be made with the program's own writer.
        QVERIFY(write_pratica(path, job, &error));
        QVERIFY(m_panel->apri_pratica(path));
        QCOMPARE(recorder().shown.size(), 1);
        // Only the beginning is compared, up to the sheet's value in its quotes; what the box goes
        // on to say about it is left free.
        QVERIFY2(recorder().shown.first().startsWith(
                     "information | Pratica aperta con correzioni | Alcuni valori della pratica "
                     "non seguono le regole dei campi:\nCommittente: i caratteri di controllo "
                     "sono diventati spazi.\nFoglio: «dodici»"),
                 qPrintable(recorder().shown.first()));
        QCOMPARE(m_panel->pratica().committente, "Rossi Mario");
        QCOMPARE(m_panel->findChild<QLineEdit *>("lineEdit_Foglio")->text(), "dodici");
        // Marked as changed because the client in the job is no longer the one in the file: saving
        // would write something else.
        QCOMPARE(document(), "vecchia.velandra, modified");
    }

    // A code whose check character fails is kept as typed, with a sign in
    // the field and the warning line.
    void codiceFiscaleWithAWrongCheckIsKept()
    {
        auto *edit = m_panel->findChild<QLineEdit *>("lineEdit_CodiceFiscale");
        auto *warning = m_panel->findChild<QLabel *>("label_AvvisoCodiceFiscale");
        // The same code as the one taken in generalDataFields_data(), with V in place of the last
        // U: the shape is right and the check character alone is wrong, so the box for a wrong
        // shape must not come.
        QTest::keyClicks(edit, "RSSMRA80A01H501V");
        emit edit->editingFinished();
        QCOMPARE(m_panel->pratica().dati.codiceFiscale, "RSSMRA80A01H501V");
        QCOMPARE(recorder().shown, QStringList());
        // isHidden() and not isVisible(): the panel is not on screen here, and a child of a window
        // not shown is not visible whatever its own state.
        QVERIFY(!warning->isHidden());
        QCOMPARE(warning->text(),
                 "Il codice fiscale non è valido: controllare il carattere di controllo");
        // The sign is an action inside the line edit, the first it has. An action's visibility is
        // its own flag and does not depend on the window, so it can be read directly.
        QVERIFY(edit->actions().first()->isVisible());
        m_panel->undo_stack()->undo();
        QVERIFY(warning->isHidden());
        QVERIFY(!edit->actions().first()->isVisible());
    }

    // A change of one value writes only its own field: an edit still open in
    // another, not yet committed, stays as typed; undoing the change puts
    // back only the changed field.
    void openEditSurvivesOtherChanges()
    {
        auto *cap = m_panel->findChild<QLineEdit *>("lineEdit_CAP");
        auto *foglio = m_panel->findChild<QLineEdit *>("lineEdit_Foglio");
        QTest::keyClicks(foglio, "12");
        emit foglio->editingFinished();
        QCOMPARE(m_panel->pratica().dati.foglio, "12");
        // Left as it is, with no end of the edit: three digits are not yet a CAP, and committing
        // them would bring the refusal box.
        QTest::keyClicks(cap, "201");
        // A change made elsewhere while the CAP is half typed. If the panel filled all its fields
        // again from the job, where the CAP is still empty, the "201" would be lost here.
        m_panel->findChild<QCheckBox *>("checkBox_AbitazionePrincipale")->setChecked(true);
        QCOMPARE(cap->text(), "201");
        m_panel->undo_stack()->undo();
        QVERIFY(!m_panel->pratica().dati.abitazionePrincipale);
        QCOMPARE(cap->text(), "201");
        // The second undo reaches the sheet, the first change made. The CAP was never a change of
        // the job, so neither undo touches it.
        m_panel->undo_stack()->undo();
        QCOMPARE(foglio->text(), QString());
        QCOMPARE(cap->text(), "201");
    }

    // The end of works typed whole as technicians write dates, over a date
    // shown and selected or into an unset field; a text that is no date of
    // the range refused with the field's name and the form to use, kept as
    // typed and selected, the job's date unchanged.
    void typedDates_data()
    {
        // "date" is what the job must hold afterwards: the new date when the text is taken, the
        // earlier one when it is refused, an invalid QDate when there must be none.
        QTest::addColumn<bool>("unset");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("refusal");
        // The date typedDates() puts in first when the row does not ask for an unset field; a
        // refused text must leave it in the job.
        const QDate before(2026, 12, 12);
        const QString notADate = "Fine lavori: «%1» non è una data. Scrivila come gg/mm/aaaa, "
                                 "per esempio 13/12/2026.";
        QTest::newRow("over a date") << false << "13/12/2026" << QDate(2026, 12, 13) << "";
        QTest::newRow("into an unset field") << true << "13/12/2026" << QDate(2026, 12, 13) << "";
        QTest::newRow("one digit each") << false << "1/2/2026" << QDate(2026, 2, 1) << "";
        QTest::newRow("dots") << false << "13.12.2026" << QDate(2026, 12, 13) << "";
        QTest::newRow("hyphens") << false << "13-12-2026" << QDate(2026, 12, 13) << "";
        // Emptying the field is not an error: it takes the date away, which the invalid QDate
        // stands for.
        QTest::newRow("emptied: unset") << false << "" << QDate() << "";
        // The right form but not a day, as November has thirty: it must be refused and not carried
        // over into 01/12/2026.
        QTest::newRow("no such day")
            << false << "31/11/2026" << before << notADate.arg("31/11/2026");
        QTest::newRow("two-digit year")
            << false << "13/12/26" << before << notADate.arg("13/12/26");
        QTest::newRow("mixed marks")
            << false << "13/12-2026" << before << notADate.arg("13/12-2026");
        QTest::newRow("words") << false << "dodici" << before << notADate.arg("dodici");
        // A real date, only too late, so it gets a text of its own that names the two ends of the
        // range.
        QTest::newRow("after the range")
            << false << "01/01/2101" << before
            << "Fine lavori: la data non è tra il 01/01/2000 e il 31/12/2100.";
    }

    void typedDates()
    {
        QFETCH(bool, unset);
        QFETCH(QString, typed);
        QFETCH(QDate, date);
        QFETCH(QString, refusal);
        // The field needs the keyboard focus below, and a widget has it only in an active window.
        activate(*m_panel);
        auto *fine = m_panel->findChild<DataField *>("dateEdit_FineLavori");
        if (!unset)
            type_fine_lavori("12/12/2026");
        recorder().shown.clear();
        fine->lineEdit()->setFocus();
        // With all the text selected the first key replaces it, as when a user comes into the
        // field by Tab and types over the date.
        fine->lineEdit()->selectAll();
        QTest::keyClicks(fine->lineEdit(), typed);
        // No key is sent for an empty text, so the selected date would stay; Delete empties the
        // field.
        if (typed.isEmpty())
            QTest::keyClick(fine->lineEdit(), Qt::Key_Delete);
        emit fine->lineEdit()->editingFinished();
        const std::optional<QDate> stored = m_panel->pratica().dati.fineLavori;
        // The job holds an optional date; an empty one becomes an invalid QDate, equal to the one
        // the rows use for no date. A text refused in a field that was unset would leave it unset.
        QCOMPARE(stored.value_or(QDate()), unset && !refusal.isEmpty() ? QDate() : date);
        if (refusal.isEmpty()) {
            QCOMPARE(recorder().shown, QStringList());
            // The taken date is shown with two digits for day and month whatever was typed:
            // 1/2/2026 comes back as 01/02/2026.
            QCOMPARE(fine->lineEdit()->text(), date.isValid() ? date.toString("dd/MM/yyyy") : "");
        } else {
            QCOMPARE(recorder().shown, QStringList{box("warning", "Attenzione", refusal)});
            QCOMPARE(fine->lineEdit()->text(), typed);
            QCOMPARE(fine->lineEdit()->selectedText(), typed);
        }
    }

    // An end of works after today is marked beside the field.
    void futureEndOfWorksMarked()
    {
        m_panel->set_oggi(QDate(2027, 1, 2));
        auto *avviso = m_panel->findChild<QLabel *>("label_AvvisoFineLavori");
        QCOMPARE(avviso->text(), QString());
        type_fine_lavori("12/12/2027");
        QCOMPARE(avviso->text(), "⚠ Fine lavori successiva a oggi");
        // The limit itself: works that end today are not in the future, so the mark goes away.
        type_fine_lavori("2/1/2027");
        QCOMPARE(avviso->text(), QString());
    }

    // A declaration that would state works not yet ended is written only
    // when the technician says so.
    void futureEndOfWorksAsked_data()
    {
        // The button to press, and whether the declaration's file must exist afterwards.
        QTest::addColumn<QString>("press");
        QTest::addColumn<bool>("written");
        QTest::newRow("cancelled") << "Annulla" << false;
        QTest::newRow("written anyway") << "Scrivi comunque" << true;
    }

    void futureEndOfWorksAsked()
    {
        QFETCH(QString, press);
        QFETCH(bool, written);
        m_panel->set_oggi(QDate(2027, 1, 2));
        add(closure("24.89"));
        // The date is taken without a refusal, and later than today by the day set above. The
        // recorder is cleared after it, so that the first entry is the question.
        type_fine_lavori("12/12/2027");
        recorder().shown.clear();
        recorder().press = press;
        // Set for both answers: after "Annulla" the file must be missing because the declaration
        // stopped, not because there was no path to write to.
        recorder().saveAs = file("dichiarazione.txt");
        m_panel->Dichiarazione();
        // Only the first entry is compared: when the declaration is written, the dialog for its
        // file follows.
        QCOMPARE(recorder().shown.first(),
                 "question (Scrivi comunque, Annulla) | Fine lavori successiva a oggi | La fine "
                 "lavori, 12/12/2027, è successiva a oggi: la dichiarazione la darebbe per "
                 "avvenuta.\nScrivere comunque la dichiarazione?");
        QCOMPARE(QFile::exists(file("dichiarazione.txt")), written);
    }

    // The payment's year the program proposes looks like a proposal, and
    // says where it comes from, until the user sets one.
    void proposedYearLooksProposed()
    {
        auto *anno = m_panel->findChild<QSpinBox *>("spinBox_AnnoPagamento");
        // A proposal is drawn in the palette's placeholder colour. The colours are read at each
        // call and compared with one another, so the check holds under any theme.
        const auto proposed = [anno] {
            return anno->palette().color(QPalette::Text)
                   == anno->palette().color(QPalette::PlaceholderText);
        };
        // With no end of works the proposal is the current year; its value is not compared, as it
        // changes with the calendar.
        QVERIFY(proposed());
        QCOMPARE(anno->toolTip(), "Anno proposto (anno in corso): sceglierne uno lo fissa");
        type_fine_lavori("16/09/2026");
        QCOMPARE(anno->value(), 2026);
        QVERIFY(proposed());
        QCOMPARE(anno->toolTip(),
                 "Anno proposto (anno della fine dei lavori): sceglierne uno lo fissa");
        // Any value set from here on is the user's choice: it goes into the job, and the look and
        // the tip of a proposal go.
        anno->setValue(2027);
        QCOMPARE(m_panel->pratica().dati.annoPagamento, 2027);
        QVERIFY(!proposed());
        QCOMPARE(anno->toolTip(), QString());
    }

    // A field of the job takes text only: pasted tabs and line breaks as
    // blanks, other control characters dropped.
    void fieldsHoldText()
    {
        auto *immobile = m_panel->findChild<QLineEdit *>("lineEdit_Immobile");
        // insert() passes through the field as pasted text does. The null character is appended
        // apart, because fromUtf16() with no length stops at the first one and would leave it out.
        immobile->insert(QString::fromUtf16(u"Via Roma\t1\nMil\u001Bano") + QChar(u'\0'));
        QCOMPARE(immobile->text(), "Via Roma 1 Milano");
        QCOMPARE(m_panel->pratica().immobile, "Via Roma 1 Milano");
        auto *foglio = m_panel->findChild<QLineEdit *>("lineEdit_Foglio");
        foglio->insert(QString::fromUtf16(u"1\u00072"));
        QCOMPARE(foglio->text(), "12");
    }

    // Ctrl+Z in a data field first drops its uncommitted typing, changing
    // nothing in the job, then undoes the job's last change; the redo keys
    // redo it.
    void undoKeysInTheFields()
    {
        // The keys go to the field that has the focus, and the focus needs a window that is shown
        // and active; some desktops take a moment to grant it, hence the wait.
        m_panel->window()->show();
        m_panel->window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_panel->window()));
        auto *cap = m_panel->findChild<QLineEdit *>("lineEdit_CAP");
        auto *foglio = m_panel->findChild<QLineEdit *>("lineEdit_Foglio");
        QTest::keyClicks(foglio, "12");
        emit foglio->editingFinished();
        cap->setFocus();
        QTest::keyClicks(cap, "201");
        // The place in the stack before the first undo key: unchanged afterwards, it shows that
        // the key dropped the typing and no change of the job.
        const int changes = m_panel->undo_stack()->index();
        QTest::keyClick(cap, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(cap->text(), QString());
        QCOMPARE(m_panel->undo_stack()->index(), changes);
        QCOMPARE(foglio->text(), "12");
        // Now that the field has nothing uncommitted, the same key reaches the job's stack and
        // undoes the sheet, although the focus is in the CAP.
        QTest::keyClick(cap, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(foglio->text(), QString());
        QCOMPARE(m_panel->pratica().dati.foglio, QString());
        QTest::keyClick(cap, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(m_panel->pratica().dati.foglio, "12");
        // Undone once more so that the second redo key has something to redo.
        QTest::keyClick(cap, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(cap, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(foglio->text(), "12");
    }

    // The deadline and the relief from the end of works, the costs and a
    // fixed day; the deadline stands out in bold from ten days before.
    void deadlineAndRelief_data()
    {
        // The end of works is 16/09/2026 in all the rows and the deadline falls ninety days later:
        // 14 days left in September, 31 in October, 30 in November and 15 in December.
        QTest::addColumn<QDate>("oggi");
        QTest::addColumn<QString>("scadenza");
        QTest::addColumn<bool>("bold");
        QTest::newRow("11 days before")
            << QDate(2026, 12, 4) << "Invio al portale entro il 15/12/2026 (mancano 11 giorni)"
            << false;
        // The first day on which the line carries the sign and bold type; the row above, a day
        // earlier, has neither.
        QTest::newRow("10 days before")
            << QDate(2026, 12, 5) << "⚠ Invio al portale entro il 15/12/2026 (mancano 10 giorni)"
            << true;
        QTest::newRow("after")
            << QDate(2026, 12, 16)
            << "⚠ Termine scaduto il 15/12/2026: è possibile la remissione in bonis (invio entro "
               "il termine della prima dichiarazione dei redditi utile, versando la sanzione "
               "minima di 250 euro, se ci sono i requisiti sostanziali e la violazione non è già "
               "stata constatata né sono iniziati controlli)"
            << true;
    }

    void deadlineAndRelief()
    {
        QFETCH(QDate, oggi);
        QFETCH(QString, scadenza);
        QFETCH(bool, bold);
        // The reference data come from the test, so the deadline and the relief do not depend on
        // the data the program would load. They must cover 2026, the year of the end of works and
        // of the payment proposed from it.
        m_panel->set_riferimenti(
            {{{2026, QDate(2026, 1, 22)}}, {{2026, true, 5000, 6'000'000, 10}}});
        m_panel->set_oggi(oggi);
        type_fine_lavori("16/09/2026");
        auto *spese = m_panel->findChild<QLineEdit *>("lineEdit_Spese");
        // Typed with the comma and no thousands mark; the relief below is worked out from the
        // amount read, not from the text.
        QTest::keyClicks(spese, "12345,67");
        emit spese->editingFinished();
        m_panel->findChild<QCheckBox *>("checkBox_AbitazionePrincipale")->setChecked(true);
        auto *label = m_panel->findChild<QLabel *>("label_Scadenza");
        QCOMPARE(label->text(), scadenza);
        QCOMPARE(label->font().bold(), bold);
        // Not set by the test: the year is proposed from the end of works, and it is the one the
        // relief is worked out for.
        QCOMPARE(m_panel->findChild<QSpinBox *>("spinBox_AnnoPagamento")->value(), 2026);
        // 12,345.67 × 50 % = 6,172.835: half up to 6,172.84; ten instalments
        // of 617.28, the first taking the 4 cents over.
        QCOMPARE(m_panel->findChild<QLabel *>("label_Detrazione")->text(),
                 "Detrazione: 6.172,84 € (aliquota 50 %), in 10 rate annuali da 617,28 € (la "
                 "prima da 617,32 €)");
        // Undone to the state before: no end of works, no deadline; the line
        // stays, empty, so that nothing around it moves.
        while (m_panel->undo_stack()->canUndo())
            m_panel->undo_stack()->undo();
        QCOMPARE(label->text(), QString());
        QVERIFY(!label->isHidden());
    }

    void buttonTexts()
    {
        const PraticaParts p = parts();
        const QList<std::pair<QPushButton *, QString>> buttons = {
            {p.aggiungi, "Aggiungi alla pratica"},
            {p.rimuovi, "Rimuovi"},
            {p.nuova, "Nuova pratica"},
            {p.apri, "Apri pratica…"},
            {p.salvaPratica, "Salva pratica…"},
            {p.dichiarazione, "Dichiarazione…"},
        };
        for (const auto &[button, text] : buttons)
            QCOMPARE(button->text(), text);
    }

    // An offered closure is added once; a withdrawn one cannot be.
    void offeredClosures()
    {
        // The two buttons depend on different things: adding on a closure being offered, declaring
        // on the job having closures.
        const PraticaParts p = parts();
        QVERIFY(!p.aggiungi->isEnabled());
        QVERIFY(!p.dichiarazione->isEnabled());
        QCOMPARE(p.totale->text(), "Nessuna chiusura oscurante nella pratica");
        QCOMPARE(document(), "<nothing told>");
        m_panel->offer_chiusura(closure("16.3"));
        QVERIFY(p.aggiungi->isEnabled());
        QTest::mouseClick(p.aggiungi, Qt::LeftButton);
        // Adding uses the offer up; the same closure does not go in twice by a second click.
        QVERIFY(!p.aggiungi->isEnabled());
        QVERIFY(p.dichiarazione->isEnabled());
        QCOMPARE(m_panel->pratica().chiusure, QList<Chiusura>{closure("16.3")});
        QCOMPARE(document(), "<no file>, modified");
        // Nothing is on offer here, so this call must change nothing and say nothing. The single
        // 16.3 in the column further down proves it, for this call and for the one after the
        // withdrawal.
        m_panel->Aggiungi();
        m_panel->offer_chiusura(closure("8.2"));
        m_panel->withdraw_chiusura();
        QVERIFY(!p.aggiungi->isEnabled());
        m_panel->Aggiungi();
        QCOMPARE(column(PraticaModel::Risparmio), QStringList{"16.3"});
        // A withdrawal holds for that offer alone: the same closure offered again can be added.
        m_panel->offer_chiusura(closure("8.2"));
        m_panel->Aggiungi();
        QCOMPARE(column(PraticaModel::Risparmio), QStringList({"16.3", "8.2"}));
        QCOMPARE(p.totale->text(), "Risparmio totale [kWh/anno]: 24.5");
        QCOMPARE(recorder().shown, QStringList());
    }

    // A result too large to add up to the cent, or one of no saving, is
    // refused with a box.
    void refusedResults_data()
    {
        // The closure's saving as text, as the calculation gives it, and the box it must meet.
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("text");
        QTest::newRow("too large") << "1e+16"
                                   << "Il risparmio è troppo grande per essere sommato nella "
                                      "pratica.";
        QTest::newRow("no saving") << "0.0"
                                   << "La chiusura non dà alcun risparmio: non viene aggiunta "
                                      "alla pratica.";
    }

    void refusedResults()
    {
        QFETCH(QString, result);
        QFETCH(QString, text);
        add(closure(result));
        // Nothing was added: the refusal comes before the job changes, so there is nothing to undo
        // either.
        QCOMPARE(m_panel->pratica_model()->rowCount(), 0);
        QCOMPARE(recorder().shown, QStringList{box("warning", "Attenzione", text)});
    }

    // The added closure is the selected row, and the window hears of it.
    void addedRowIsSelected()
    {
        QSignalSpy added(m_panel.get(), &PraticaPanel::chiusuraAdded);
        add(closure("10.25"));
        add(closure("20.5"));
        QCOMPARE(added.size(), 2);
        QTableView *table = parts().table;
        const QModelIndexList selected = table->selectionModel()->selectedRows();
        QCOMPARE(selected.size(), 1);
        // Rows count from 0, so the second closure is row 1. It alone is selected: the selection
        // moves on from the first and does not grow.
        QCOMPARE(selected.first().row(), 1);
        // The current cell moves too, so the keyboard goes on from the new row.
        QCOMPARE(table->currentIndex().row(), 1);
    }

    // Another province, municipality or heating system than the first
    // closure's asks first, naming what differs.
    void otherBuilding_data()
    {
        // "key" says what the second closure changes, and "value" to what; for the rows on today's
        // names "value" holds several names parted by a bar. "difference" is the end of the
        // question, and empty when none must be asked.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("difference");
        QTest::addColumn<QString>("press");
        // The answer is "Annulla" though no question is expected: if one came, the closure would
        // be left out and the count of two rows would fail as well.
        QTest::newRow("same building") << ""
                                       << ""
                                       << ""
                                       << "Annulla";
        QTest::newRow("province, added") << "provincia"
                                         << "BL"
                                         << "provincia BL invece di TV"
                                         << "Aggiungi comunque";
        QTest::newRow("province, cancelled") << "provincia"
                                             << "BL"
                                             << "provincia BL invece di TV"
                                             << "Annulla";
        QTest::newRow("municipality") << "comune"
                                      << "Treviso"
                                      << "comune Treviso invece di Conegliano"
                                      << "Annulla";
        QTest::newRow("heating") << "impianto"
                                 << "Pompa di calore"
                                 << "impianto termico Pompa di calore invece di Caldaia"
                                 << "Aggiungi comunque";
        // Municipalities reached by another name are compared, and named, by
        // today's name; one by either name is one place.
        QTest::newRow("municipality by today's name")
            << "comune oggi"
            << "Crespano del Grappa|Pieve del Grappa"
            << "comune Pieve del Grappa invece di Conegliano"
            << "Annulla";
        // The first closure has the name Conegliano and no other; this one has the same name with
        // another as today's. They meet on the name they share, so nothing is asked.
        QTest::newRow("same municipality by another name") << "comune oggi"
                                                           << "Conegliano|Conegliano Veneto"
                                                           << ""
                                                           << "Annulla";
        // The names typed differ, Crespano and Paderno, but both lead to Pieve del Grappa:
        // compared by today's name they are one building's.
        QTest::newRow("two former ones of one municipality of today")
            << "both oggi"
            << "Crespano del Grappa|Paderno del Grappa|Pieve del Grappa"
            << ""
            << "Annulla";
    }

    void otherBuilding()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QString, difference);
        QFETCH(QString, press);
        Chiusura first = closure("10.25");
        first.provincia = "TV";
        first.comune = "Conegliano";
        first.impianto = "Caldaia";
        // An empty value still gives a list of one empty name, so taking names[0] is in range for
        // every row; names[1] and names[2] are read for the rows that have them.
        const QStringList names = value.split(u'|');
        const auto byTodaysName = [](Chiusura *c, const QString &comune, const QString &oggi) {
            c->comune = comune;
            c->comuneOggi = oggi;
            c->comuneOggiTipo = QStringLiteral("fusione");
        };
        // The first closure has to be changed before it is added, and before the second is copied
        // from it.
        if (key == "both oggi")
            byTodaysName(&first, names[0], names[2]);
        add(first);
        // A copy, so that the two agree in everything but the saving and the one key under test;
        // another saving alone must not raise the question.
        Chiusura next = first;
        next.risparmio = "20.5";
        if (key == "provincia")
            next.provincia = value;
        else if (key == "comune")
            next.comune = value;
        else if (key == "impianto")
            next.impianto = value;
        if (key == "comune oggi")
            byTodaysName(&next, names[0], names[1]);
        else if (key == "both oggi")
            byTodaysName(&next, names[1], names[2]);
        // The question is asked and answered inside add(), so the button must be chosen before it.
        recorder().press = press;
        add(next);
        const bool asked = !difference.isEmpty();
        QCOMPARE(recorder().shown,
                 asked ? QStringList{box("warning (Aggiungi comunque, Annulla)",
                                         "Chiusura di un altro edificio?",
                                         "La chiusura non è dello stesso edificio della prima "
                                         "della pratica: "
                                             + difference + ".")}
                       : QStringList());
        // Two rows when nothing was asked or the user went on; otherwise the first closure alone.
        QCOMPARE(m_panel->pratica_model()->rowCount(),
                 !asked || press == "Aggiungi comunque" ? 2 : 1);
    }

    void removingRenumbers_data()
    {
        // The rows to remove and the rows that must remain, both counted from 0 in the list as it
        // was before the removal.
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<QList<int>>("left");
        // The rows left save 10.25, 20.5, 0.01 and 41.0 in turn.
        QTest::addColumn<QString>("total");
        QTest::newRow("first") << QList<int>{0} << QList<int>{1, 2, 3}
                               << "Risparmio totale [kWh/anno]: 61.51";
        // Two rows that do not touch: once row 1 is gone, row 3 has become row 2. Removing by the
        // old numbers without care would take the wrong one; 10.25 and 0.01 must be left, 10.26 in
        // all.
        QTest::newRow("middle two apart")
            << QList<int>{1, 3} << QList<int>{0, 2} << "Risparmio totale [kWh/anno]: 10.26";
        QTest::newRow("last") << QList<int>{3} << QList<int>{0, 1, 2}
                              << "Risparmio totale [kWh/anno]: 30.76";
        QTest::newRow("all") << QList<int>{0, 1, 2, 3} << QList<int>{}
                             << "Nessuna chiusura oscurante nella pratica";
    }

    void removingRenumbers()
    {
        QFETCH(QList<int>, selected);
        QFETCH(QList<int>, left);
        QFETCH(QString, total);
        const PraticaParts p = parts();
        const QStringList results = {"10.25", "20.5", "0.01", "41.0"};
        for (const QString &result : results)
            add(closure(result));
        QCOMPARE(column(PraticaModel::Numero), QStringList({"1", "2", "3", "4"}));
        // The closure added last is still selected; without this the button would be enabled
        // before anything is chosen.
        p.table->clearSelection();
        QVERIFY(!p.rimuovi->isEnabled());
        selectRows(selected);
        QVERIFY(p.rimuovi->isEnabled());
        QTest::mouseClick(p.rimuovi, Qt::LeftButton);
        QStringList expectedNumbers, expectedResults;
        // The numbers start from 1 again with no gaps, while the savings keep their order: with 0
        // and 2 left the table reads 1, 2 against 10.25, 0.01.
        for (int row : left) {
            expectedNumbers << QString::number(expectedNumbers.size() + 1);
            expectedResults << results[row];
        }
        QCOMPARE(column(PraticaModel::Numero), expectedNumbers);
        QCOMPARE(column(PraticaModel::Risparmio), expectedResults);
        QCOMPARE(p.totale->text(), total);
        QCOMPARE(p.dichiarazione->isEnabled(), !left.isEmpty());
        // The selection goes with the removed rows and does not pass to a neighbour, so a second
        // click cannot remove one more.
        QVERIFY(!p.rimuovi->isEnabled());
    }

    // Position and exposure are edited in place; the exposure takes only the
    // dossier's values; every edit counts as a change.
    void editingCells_data()
    {
        // "taken" is what the model must answer to the edit; where it is false, "shown" is the
        // value the cell had before.
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QString>("shown");
        // Blanks at both ends are dropped and the one after the comma stays.
        QTest::newRow("position") << int(PraticaModel::Posizione) << " Bagno, piano 2 " << true
                                  << "Bagno, piano 2";
        QTest::newRow("exposure") << int(PraticaModel::Esposizione) << "Nord-Ovest" << true
                                  << "Nord-Ovest";
        QTest::newRow("horizontal")
            << int(PraticaModel::Esposizione) << "P-orizzontale" << true << "P-orizzontale";
        QTest::newRow("exposure emptied") << int(PraticaModel::Esposizione) << "" << true << "";
        // One letter's difference from Nord-Est is enough to refuse it: the text is not matched
        // loosely, and Sud stays.
        QTest::newRow("unknown exposure")
            << int(PraticaModel::Esposizione) << "Nordest" << false << "Sud";
        QTest::newRow("area read-only")
            << int(PraticaModel::Superficie) << "9.00" << false << "1.50";
        QTest::newRow("number read-only") << int(PraticaModel::Numero) << "7" << false << "1";
        QTest::newRow("municipality read-only")
            << int(PraticaModel::Comune) << "Roma" << false << "MI";
    }

    void editingCells()
    {
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(bool, taken);
        QFETCH(QString, shown);
        Chiusura c = example_closure();
        c.esposizione = "Sud";
        Pratica p;
        p.chiusure = {c};
        const QString path = documents("editata.velandra");
        QString error;
        // The job is opened from a file rather than built by adding, so that it starts as saved
        // and a refused edit can be told from one that was taken.
        QVERIFY(write_pratica(path, p, &error));
        QVERIFY(m_panel->apri_pratica(path));
        // The table's own model, through which its editors change the job.
        QAbstractItemModel *model = parts().table->model();
        const QModelIndex index = model->index(0, column);
        QCOMPARE(model->flags(index).testFlag(Qt::ItemIsEditable),
                 column == PraticaModel::Posizione || column == PraticaModel::Esposizione);
        // setData() refuses by itself, whatever the flags say: the flags keep the view from
        // opening an editor, but a caller can write to a model without asking them.
        QCOMPARE(model->setData(index, typed), taken);
        QCOMPARE(index.data().toString(), shown);
        QCOMPARE(document(), taken ? "editata.velandra, modified" : "editata.velandra, saved");
    }

    // The exposure's editor offers exactly the empty choice and the dossier's
    // values, and what is picked there is what the cell holds.
    void exposureEditor()
    {
        activate(*m_panel);
        add(closure("24.89"));
        QTableView *view = parts().table;
        const QModelIndex index = view->model()->index(0, PraticaModel::Esposizione);
        view->edit(index);
        // Found by type, as an editor has no name to look for. It is a child of the view while the
        // cell is being edited.
        auto *editor = view->findChild<QComboBox *>();
        QVERIFY(editor);
        QStringList offered;
        for (int i = 0; i < editor->count(); ++i)
            offered << editor->itemText(i);
        QCOMPARE(offered, QStringList({"", "Nord", "Nord-Est", "Est", "Sud-Est", "Sud", "Sud-Ovest",
                                       "Ovest", "Nord-Ovest", "P-orizzontale"}));
        // Choosing in the list does not write to the job yet; the value goes into the model when
        // the delegate is told to commit.
        editor->setCurrentIndex(editor->findText("Est"));
        // What the view does when the editor is left.
        emit view->itemDelegateForColumn(PraticaModel::Esposizione)->commitData(editor);
        QCOMPARE(index.data().toString(), "Est");
    }

    // Saved and opened again, in a new panel, every value is as it was, and
    // saving it again writes the same bytes.
    void saveAndOpenKeepEveryValue()
    {
        // A job with all its data filled in: a value that the file or the panel lost would make
        // the two jobs differ.
        Pratica job = full_job();
        job.dati = full_dati();
        const QString first = documents("prima.velandra");
        QString error;
        QVERIFY(write_pratica(first, job, &error));
        // Kept as the measure for the later saves. Equal bytes say more than equal jobs: the
        // writing does not depend on where the job came from or on when it is saved.
        const QByteArray bytes = file_bytes(first);
        QVERIFY(bytes.contains("\"formato\": \"velandra-pratica\""));
        QVERIFY(bytes.contains("\"versione\": 4"));

        QVERIFY(m_panel->apri_pratica(first));
        QCOMPARE(m_panel->pratica(), job);
        QCOMPARE(parts().immobile->text(), job.immobile);
        // A group of three of 24.89 and one of 0.02: 3 × 24.89 + 0.02.
        QCOMPARE(parts().totale->text(), "Risparmio totale [kWh/anno]: 74.69");
        QCOMPARE(document(), "prima.velandra, saved");

        // Given without its extension, which the panel adds; the file is looked for with it from
        // here on.
        const QString second = documents("seconda");
        recorder().saveAs = second;
        QVERIFY(m_panel->SalvaPraticaConNome());
        // The dialog proposes the file the job was opened from, not a new name.
        QCOMPARE(recorder().shown, QStringList{saveDialog(first)});
        QCOMPARE(file_bytes(second + ".velandra"), bytes);
        QCOMPARE(document(), "seconda.velandra, saved");
        // Saving again goes to the job's own file, with no dialog.
        QVERIFY(QFile::remove(second + ".velandra"));
        QVERIFY(m_panel->SalvaPratica());
        // Still the one dialog of the save under another name: the list was not cleared in
        // between.
        QCOMPARE(recorder().shown.size(), 1);
        QCOMPARE(file_bytes(second + ".velandra"), bytes);

        // A second panel reads the file with nothing of the first one's state; the first still has
        // the job open, which panels of one program may share.
        PraticaPanel reopened;
        QVERIFY(reopened.apri_pratica(second + ".velandra"));
        QCOMPARE(reopened.pratica(), job);
    }

    void recentEntryTexts_data()
    {
        // "index" is the entry's place in the menu from 0; the key shown is one more, so that 0
        // gives 1.
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("client");
        QTest::addColumn<QDate>("deadline");
        QTest::addColumn<QString>("text");
        // In a menu's text a single ampersand marks the key and a double one stands for itself, so
        // the name's own must be doubled or it would vanish and mark another key.
        QTest::newRow("file alone") << 0 << "" << QDate() << "&1 a&&b.velandra";
        QTest::newRow("client and deadline")
            << 1 << "  Rossi & figli " << QDate(2027, 3, 12)
            << "&2 a&&b.velandra — Rossi && figli — invio entro il 12/03/2027";
        // The tenth entry takes 0 as its key, since there are no more digits. The line break
        // becomes a blank, as an entry has one line.
        QTest::newRow("client on two lines, tenth")
            << 9 << "Rossi\nsrl" << QDate() << "&0 a&&b.velandra — Rossi srl";
    }

    void recentEntryTexts()
    {
        QFETCH(int, index);
        QFETCH(QString, client);
        QFETCH(QDate, deadline);
        QFETCH(QString, text);
        // The entry shows the file's name without its folder, so the temporary path does not
        // appear in the expected text.
        const PraticaRecente pratica{file("a&b.velandra"), client,
                                     deadline.isValid() ? std::optional(deadline) : std::nullopt};
        QCOMPARE(RecentiMenu::entry_text(index, pratica), text);
    }

    // Jobs opened or saved come back with one click, newest first, each with
    // its client and deadline, after a restart too; one whose file is gone
    // leaves the list with a word in the status line.
    void recentJobs()
    {
        const auto entries = [](const PraticaPanel &panel) {
            QMenu *menu = panel.findChild<QToolButton *>("toolButton_RECENTI")->menu();
            // The menu is filled when it is about to show. The signal is sent by hand, which fills
            // it without opening it and without waiting for the user.
            emit menu->aboutToShow();
            QStringList texts;
            for (const QAction *action : menu->actions())
                texts << action->text() + (action->isEnabled() ? "" : " (disabled)");
            return texts;
        };
        QCOMPARE(entries(*m_panel), QStringList{"Nessuna pratica recente (disabled)"});
        // The 2026 portal's opening known: the deadline is one; an unknown
        // opening would keep none in the list.
        m_panel->set_riferimenti({{{2026, QDate(2026, 1, 22)}}, {}});
        Pratica job = full_job();
        job.dati = full_dati();
        const QString first = file("prima.velandra");
        QString error;
        QVERIFY(write_pratica(first, job, &error));
        QVERIFY(m_panel->apri_pratica(first));
        recorder().saveAs = file("seconda");
        // Typed after the first job was opened and before the save under another name, so that the
        // two entries differ in their client.
        QTest::keyClicks(parts().committente, " bis");
        QVERIFY(m_panel->SalvaPraticaConNome());
        const QString deadline = " — invio entro il 15/12/2026";
        const QStringList both = {"&1 seconda.velandra — Rossi \"Mario\" && figli <srl> bis"
                                      + deadline,
                                  "&2 prima.velandra — Rossi \"Mario\" && figli <srl>" + deadline};
        QCOMPARE(entries(*m_panel), both);

        // A new panel takes the place of a restart: it knows the list only from the user's file.
        // It needs the reference data again, as they belong to a panel and not to the list.
        PraticaPanel restarted;
        restarted.set_riferimenti({{{2026, QDate(2026, 1, 22)}}, {}});
        QCOMPARE(entries(restarted), both);
        QMenu *menu = restarted.findChild<QToolButton *>("toolButton_RECENTI")->menu();
        // The second entry is the job opened first. The actions are asked of the menu again at
        // each use, because filling it replaces them.
        menu->actions().at(1)->trigger();
        QCOMPARE(restarted.pratica(), job);
        QCOMPARE(entries(restarted).first(),
                 "&1 prima.velandra — Rossi \"Mario\" && figli <srl>" + deadline);

        // Gone while the menu was open, then gone when it opens.
        QVERIFY(QFile::remove(file("seconda.velandra")));
        QVERIFY(QFile::remove(first));
        // The menu has not been filled since the files were removed, so both entries are still
        // there. One is picked, and both files are found missing and named, in the order of the
        // list.
        menu->actions().at(1)->trigger();
        const auto *status = restarted.findChild<QLabel *>("label_Stato");
        QCOMPARE(status->text(), "Pratiche non più presenti, tolte dalle recenti: "
                                     + QDir::toNativeSeparators(first) + "; "
                                     + QDir::toNativeSeparators(file("seconda.velandra")));
        // The job on screen stays, although its own file is one of those removed: the list loses
        // the entry, the panel does not lose the job.
        QCOMPARE(restarted.pratica(), job);
        QCOMPARE(entries(restarted), QStringList{"Nessuna pratica recente (disabled)"});
    }

    // The first save of a job proposes its name in the documents folder,
    // past the names already taken.
    void saveProposesAFreeName()
    {
        add(closure("24.89"));
        QCOMPARE(document(), "<no file>, modified");
        const QString stem = "Pratica_MI_" + today_year_month_day();
        // Its contents do not matter: the name is taken as soon as a file has it.
        write_file(documents(stem + ".velandra"), "{}");
        // No path is set in the recorder, which counts as a cancelled dialog: the save answers
        // false and the job stays without a file.
        QVERIFY(!m_panel->SalvaPratica());
        QCOMPARE(recorder().shown, QStringList{saveDialog(documents(stem + "_2.velandra"))});
        QCOMPARE(document(), "<no file>, modified");
    }

    void failedSaveKeepsTheChanges()
    {
        unsavedJob();
        // The folder "manca" is not made, so the file cannot be written there.
        const QString target = file("manca/pratica.velandra");
        recorder().saveAs = target;
        QVERIFY(!m_panel->SalvaPratica());
        // The dialog and then the error. The end of the error's text is left free, as it carries
        // the system's own reason.
        QCOMPARE(recorder().shown.size(), 2);
        QVERIFY2(recorder().shown.last().startsWith(
                     box("critical", "Errore", "Impossibile salvare la pratica:\n")),
                 qPrintable(recorder().shown.last()));
        QVERIFY(recorder().shown.last().contains("manca/pratica.velandra\n"));
        // A failed save leaves the job without the file it was to have: the next save asks for a
        // path again instead of trying the same one.
        QCOMPARE(document(), "<no file>, modified");
    }

    // The question before the job goes (closing the window asks it too), new
    // and open, with each answer.
    void unsavedChanges_data()
    {
        // "saveDialogAnswered" tells whether the dialog for the path gets one; where no such
        // dialog is due it is false, as no file must appear. "proceeds" tells whether the action
        // goes on after the question.
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("choice");
        QTest::addColumn<bool>("saveDialogAnswered");
        QTest::addColumn<bool>("proceeds");
        // Three actions by four answers, twelve rows. Saving with the dialog cancelled must stop
        // the action just as "Annulla" does, or the changes would be lost.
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
        activate(*m_panel);
        unsavedJob();
        // Taken after the edits: it is what must be in the file when saved and on screen wherever
        // the job stays.
        const Pratica before = m_panel->pratica();
        const QString target = documents("salvata.velandra");
        recorder().choice = QMessageBox::StandardButton(choice);
        // An empty path stands for a cancelled dialog, both in the one that saves and in the one
        // that opens.
        recorder().saveAs = saveDialogAnswered ? target : QString();
        bool mayGo = false;
        // Closing is the window's business; the panel's part in it is to say whether it may go,
        // which is asked directly.
        if (action == "close")
            mayGo = m_panel->maybe_save();
        else if (action == "new")
            QTest::mouseClick(parts().nuova, Qt::LeftButton);
        else
            QTest::mouseClick(parts().apri, Qt::LeftButton);

        QStringList expected{kQuestion};
        // The job has no file yet, so saving needs the dialog, with a name proposed from the
        // province and the day.
        if (choice == QMessageBox::Save)
            expected << saveDialog(documents("Pratica_MI_" + today_year_month_day() + ".velandra"));
        if (action == "open" && proceeds)
            expected << "dialog | Apri una pratica | " + (saveDialogAnswered ? target : QString())
                            + " | " + kJobFilter;
        // The first two entries are compared whole. A third exists when the job is saved and
        // another is then opened, and of that one only the beginning is checked, below.
        QCOMPARE(recorder().shown.mid(0, 2), expected.mid(0, 2));
        QCOMPARE(recorder().shown.size(), expected.size());
        if (action == "open" && proceeds)
            QVERIFY(recorder().shown.last().startsWith("dialog | Apri una pratica | "));
        QCOMPARE(QFile::exists(target), saveDialogAnswered);
        if (saveDialogAnswered) {
            QString error;
            // A file that cannot be read gives an empty job, which differs from the one expected,
            // so the comparison fails there too.
            QCOMPARE(read_pratica(target, &error).value_or(Pratica()), before);
        }
        if (action == "close")
            QCOMPARE(mayGo, proceeds);
        const bool emptied = action == "new" && proceeds;
        // Only a new job empties the panel. Opening leads back to the same job: after "Salva" it
        // opens the file just written, after "Non salvare" its dialog is cancelled.
        QCOMPARE(m_panel->pratica(), emptied ? Pratica() : before);
        // That last case is why the mark stays after "Non salvare" on opening: the changes are
        // dropped when another job is really opened, not when the question is answered.
        QCOMPARE(document().endsWith(", modified"), !saveDialogAnswered && !emptied);
    }

    // A job with nothing in it, or saved as it is, may go without a question.
    void nothingToAskAbout_data()
    {
        QTest::addColumn<QString>("state");
        QTest::newRow("new panel") << "new";
        // Two changes stand in the undo history, yet the job is as empty as a new one: nothing
        // would be lost, so nothing is asked.
        QTest::newRow("added, then removed") << "emptied";
        QTest::newRow("saved") << "saved";
        QTest::newRow("opened") << "opened";
    }

    void nothingToAskAbout()
    {
        QFETCH(QString, state);
        activate(*m_panel);
        if (state == "emptied") {
            add(closure("24.89"));
            selectRows({0});
            m_panel->Rimuovi();
        } else if (state == "saved") {
            unsavedJob();
            recorder().saveAs = documents("salvata.velandra");
            QVERIFY(m_panel->SalvaPratica());
        } else if (state == "opened") {
            QString error;
            QVERIFY(write_pratica(documents("aperta.velandra"), full_job(), &error));
            QVERIFY(m_panel->apri_pratica(documents("aperta.velandra")));
        }
        // Saving has left its dialog in the list; cleared, the list shows what maybe_save() alone
        // asks.
        recorder().shown.clear();
        QVERIFY(m_panel->maybe_save());
        QCOMPARE(recorder().shown, QStringList());
    }

    void newJobAfterSaving()
    {
        unsavedJob();
        recorder().saveAs = documents("salvata.velandra");
        QVERIFY(m_panel->SalvaPratica());
        QCOMPARE(document(), "salvata.velandra, saved");
        // The declarant goes into the job as it is typed, so the mark is there before the field is
        // left.
        QTest::keyClicks(parts().dichiarante, "Ing. Verdi");
        QCOMPARE(document(), "salvata.velandra, modified");
        recorder().choice = QMessageBox::Discard;
        m_panel->NuovaPratica();
        QCOMPARE(recorder().shown.last(), kQuestion);
        // The file's name goes with the old job. If it were kept, the next save would write the
        // new job over the old one's file.
        QCOMPARE(document(), "<no file>, saved");
        QCOMPARE(m_panel->pratica(), Pratica());
        QCOMPARE(parts().totale->text(), "Nessuna chiusura oscurante nella pratica");
        QVERIFY(!parts().dichiarazione->isEnabled());
    }

    // Each edit of a saved job is undone back to the saved state, which
    // clears the unsaved mark, and redone.
    void undoAndRedo_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::newRow("add") << "add";
        QTest::newRow("remove") << "remove";
        QTest::newRow("cell") << "cell";
        QTest::newRow("field") << "field";
    }

    void undoAndRedo()
    {
        QFETCH(QString, edit);
        activate(*m_panel);
        const QString path = documents("salvata.velandra");
        QString error;
        // The job starts from a file, so there is a saved state to come back to, and the unsaved
        // mark can go out by undoing alone.
        QVERIFY(write_pratica(path, full_job(), &error));
        QVERIFY(m_panel->apri_pratica(path));
        const PraticaParts p = parts();
        if (edit == "add") {
            // A copy of the job's own first closure is of the same building and raises no
            // question; the saving is small but not zero, so it is not refused.
            Chiusura same = full_job().chiusure.first();
            same.risparmio = "0.1";
            add(same);
        } else if (edit == "remove") {
            selectRows({0});
            QTest::mouseClick(p.rimuovi, Qt::LeftButton);
        } else if (edit == "cell") {
            p.table->model()->setData(p.table->model()->index(1, PraticaModel::Posizione), "Bagno");
        } else {
            // Many keys, but a single undo follows: the typing in one field has to be one change,
            // or the job would come back short of one letter only.
            QTest::keyClicks(p.dichiarante, " e Ing. Verdi");
        }
        const Pratica edited = m_panel->pratica();
        QVERIFY(!(edited == full_job()));
        QCOMPARE(document(), "salvata.velandra, modified");
        // The keys are sent to the table, where the undo and redo of the panel must work too,
        // whichever part was edited.
        p.table->setFocus();
        QTest::keySequence(p.table, QKeySequence::Undo);
        QCOMPARE(m_panel->pratica(), full_job());
        QCOMPARE(document(), "salvata.velandra, saved");
        QTest::keySequence(p.table, QKeySequence::Redo);
        QCOMPARE(m_panel->pratica(), edited);
        QCOMPARE(document(), "salvata.velandra, modified");
    }

    // The Delete key removes the selected rows at once, says so, and undo
    // brings them back in their places.
    void deleteKey_data()
    {
        // The rows to select, and the message, which has one form for a single closure and another
        // for more.
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<QString>("status");
        QTest::newRow("one") << QList<int>{1} << "Rimossa 1 chiusura: Ctrl+Z per annullare";
        QTest::newRow("three") << QList<int>{0, 2, 3} << "Rimosse 3 chiusure: Ctrl+Z per annullare";
    }

    void deleteKey()
    {
        QFETCH(QList<int>, selected);
        QFETCH(QString, status);
        activate(*m_panel);
        for (const char *result : {"10.25", "20.5", "0.01", "41.0"})
            add(closure(result));
        const Pratica before = m_panel->pratica();
        QTableView *table = parts().table;
        selectRows(selected);
        table->setFocus();
        QTest::keySequence(table, QKeySequence::Delete);
        QCOMPARE(m_panel->pratica_model()->rowCount(), 4 - selected.size());
        const auto *label = m_panel->findChild<QLabel *>("label_Stato");
        QVERIFY(label);
        QCOMPARE(label->text(), status);
        QCOMPARE(recorder().shown, QStringList());
        QTest::keySequence(table, QKeySequence::Undo);
        // One undo for all the rows, also when they were not next to each other: the whole job is
        // compared, so their places count as well.
        QCOMPARE(m_panel->pratica(), before);
        // The message offered the undo that has just been done, so it must go.
        QCOMPARE(label->text(), QString());
    }

    // A position typed in a cell and not confirmed is in the job before it
    // is saved, declared or left.
    void openEditorCommitted_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("save") << "save";
        QTest::newRow("declaration") << "declaration";
        QTest::newRow("leaving") << "leaving";
    }

    void openEditorCommitted()
    {
        QFETCH(QString, action);
        activate(*m_panel);
        const QString path = documents("aperta.velandra");
        QString error;
        QVERIFY(write_pratica(path, full_job(), &error));
        QVERIFY(m_panel->apri_pratica(path));
        QTableView *table = parts().table;
        const QModelIndex cell = table->model()->index(1, PraticaModel::Posizione);
        table->setCurrentIndex(cell);
        table->edit(cell);
        // The view gives the open editor as the cell's widget, and none once it is closed; the
        // last check relies on this to see that the editor is gone.
        auto *editor = qobject_cast<QLineEdit *>(table->indexWidget(cell));
        QVERIFY(editor);
        QTest::keyClicks(editor, "Camera");
        if (action == "save") {
            QVERIFY(m_panel->SalvaPratica());
            // Read from the file and not from the panel: the text must have reached the job before
            // the writing began, not just after it.
            QCOMPARE(read_pratica(path, &error).value_or(Pratica()).chiusure.value(1).posizione,
                     "Camera");
        } else if (action == "declaration") {
            recorder().saveAs = file("dichiarazione.txt");
            m_panel->Dichiarazione();
            QVERIFY(file_bytes(file("dichiarazione.txt")).contains("Posizione: Camera"));
        } else {
            recorder().choice = QMessageBox::Cancel;
            // The job was opened and not changed otherwise, so the question itself shows that the
            // typed text was taken before the panel looked for unsaved changes.
            QVERIFY(!m_panel->maybe_save());
            QCOMPARE(recorder().shown, QStringList{kQuestion});
        }
        QCOMPARE(m_panel->pratica().chiusure.value(1).posizione, "Camera");
        QVERIFY(!table->indexWidget(cell));
    }

    // Ctrl+C in the table: the selected rows in order, under the titles, the
    // numbers with the decimal separator of the desktop's locale, as the
    // environment asks for it.
    void copyRows()
    {
        // Worked out from the environment and not from the locale the program uses, so that a
        // wrong choice there is not repeated in the expected text.
        const QString point =
            qEnvironmentVariable("LC_ALL").startsWith("it_IT") ? QString(",") : QString(".");
        // The text is taken by value because replace() changes it in place. It is applied to area
        // and saving together, with the tab between them.
        const auto local = [&point](QString number) { return number.replace(".", point); };
        activate(*m_panel);
        const QStringList results = {"10.25", "20.5", "30.75"};
        add(closure(results[0], "1.00"));
        add(closure(results[1], "2.00"));
        add(closure(results[2], "3.00"));
        PraticaModel *model = m_panel->pratica_model();
        // A tab inside a position would add a column where the rows are pasted; a blank is
        // expected in its place.
        model->setData(model->index(2, PraticaModel::Posizione), "Sala\tgrande");
        model->setData(model->index(2, PraticaModel::Esposizione), "Nord");
        QGuiApplication::clipboard()->clear();
        // Given from the bottom up on purpose: the copy follows the order of the table, and the
        // rows keep their own numbers, 1 and 3.
        selectRows({2, 0});
        QTableView *table = parts().table;
        table->setFocus();
        QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 "N\tComune\tPosizione\tEsposizione\tPezzi\tSuperficie [m²]\t"
                 "Risparmio [kWh/anno]\n1\tMI\t\t\t1\t"
                     + local("1.00\t" + results[0]) + "\n3\tMI\tSala grande\tNord\t1\t"
                     + local("3.00\t" + results[2]) + "\n");
    }

    // The selected closure's row of the dossier: its box follows the
    // selection, each edit is one undoable change of the job, and a group of
    // pieces counts that many times, exactly.
    void dossierRow()
    {
        activate(*m_panel);
        add(closure("24.89", "2.40"));
        add(closure("10.00"));
        auto *selected = m_panel->findChild<QGroupBox *>("groupBox_Chiusura");
        auto *pezzi = m_panel->findChild<QSpinBox *>("spinBox_Pezzi");
        auto *tipo = m_panel->findChild<QComboBox *>("comboBox_TipoSchermatura");
        auto *vetrata = m_panel->findChild<QLineEdit *>("lineEdit_SupFinestrata");
        QVERIFY(selected && pezzi && tipo && vetrata);
        QCOMPARE(selected->title(), QString("Chiusura selezionata"));
        // The closure just added is the selected one.
        QVERIFY(selected->isEnabled());
        // The box shows one closure's values, so with two rows selected it has nothing to show and
        // is disabled.
        selectRows({0, 1});
        QVERIFY(!selected->isEnabled());
        selectRows({0});
        QVERIFY(selected->isEnabled());
        recorder().saveAs = file("gruppo.velandra");
        // Saved here so that the undoing at the end has a clean state to return to; the dialog is
        // then cleared from the list.
        QVERIFY(m_panel->SalvaPraticaConNome());
        recorder().shown.clear();

        // Three pieces of 2.40 m² are 7.20 and three savings of 24.89 are 74.67; with the other
        // closure's 10.00 the total is 84.67. The closure itself keeps the values of one piece.
        pezzi->setValue(3);
        QCOMPARE(column(PraticaModel::Pezzi), QStringList({"3", "1"}));
        QCOMPARE(column(PraticaModel::Superficie), QStringList({"7.20", "1.50"}));
        QCOMPARE(column(PraticaModel::Risparmio), QStringList({"74.67", "10.00"}));
        QCOMPARE(parts().totale->text(), QString("Risparmio totale [kWh/anno]: 84.67"));
        QCOMPARE(document(), "gruppo.velandra, modified");

        tipo->setCurrentIndex(tipo->findText("Persiana avvolgibile"));
        // Setting the index from code does not send activated(), which Qt keeps for a choice made
        // by the user, so it is sent by hand.
        emit tipo->activated(tipo->currentIndex());
        // Kept as typed, shown with two decimals as every area.
        vetrata->setText("1,8");
        QTest::keyClick(vetrata, Qt::Key_Return);
        const Chiusura edited = m_panel->pratica().chiusure.first();
        QCOMPARE(edited.tipoSchermatura, QString("Persiana avvolgibile"));
        QCOMPARE(edited.superficieFinestrata, QString("1.8"));
        QCOMPARE(vetrata->text(), QString("1.80"));
        QCOMPARE(edited.pezzi, 3);
        // A glazed area over the closure's own 2.40 m² is shown with a sign.
        auto *avviso = m_panel->findChild<QLabel *>("label_AvvisoSuperfici");
        QVERIFY(avviso->isHidden());
        // The comparison is piece by piece: 2.5 is above one closure's 2.40, though far below the
        // 7.20 of the group. The value is kept all the same; only a sign appears.
        vetrata->setText("2.5");
        QTest::keyClick(vetrata, Qt::Key_Return);
        QVERIFY(!avviso->isHidden());
        QCOMPARE(avviso->text(), "⚠ Superficie finestrata protetta per pezzo (2.50 m²) maggiore "
                                 "della superficie della chiusura (2.40 m²)");
        m_panel->undo_stack()->undo();
        QCOMPARE(vetrata->text(), QString("1.80"));
        QVERIFY(avviso->isHidden());

        // A glazed area the dossier cannot take is refused and not kept.
        vetrata->setText("0");
        QTest::keyClick(vetrata, Qt::Key_Return);
        QCOMPARE(recorder().shown,
                 QStringList{box("warning", "Inserimento non valido",
                                 "La superficie finestrata protetta deve essere un numero "
                                 "maggiore di 0 e al massimo 100, con al più due decimali.")});
        QCOMPARE(vetrata->text(), QString("1.80"));
        QCOMPARE(m_panel->pratica().chiusure.first().superficieFinestrata, QString("1.8"));

        // Undone edit by edit, back to the saved job, the box following.
        for (int step = 0; step < 3; ++step)
            m_panel->undo_stack()->undo();
        QCOMPARE(pezzi->value(), 1);
        QCOMPARE(tipo->currentText(), QString());
        QCOMPARE(column(PraticaModel::Risparmio), QStringList({"24.89", "10.00"}));
        QCOMPARE(document(), "gruppo.velandra, saved");
    }

    // "Scheda portale…" is there once the job has closures, and shows the
    // job's rows in a dialog of the panel's window.
    void portalSheet()
    {
        auto *portale = m_panel->findChild<QPushButton *>("pushButton_PORTALE");
        QVERIFY(portale);
        QCOMPARE(portale->text(), QString("Scheda portale…"));
        QVERIFY(!portale->isEnabled());
        add(closure("24.89"));
        QVERIFY(portale->isEnabled());
        QString title;
        int rows = -1;
        // The click below does not return until the dialog is closed, so what must be done in it
        // is arranged beforehand and runs in the dialog's own event loop.
        QTimer::singleShot(0, this, [&] {
            // If no dialog is up, the title stays empty and the rows at -1, and the comparisons at
            // the end fail instead of the test crashing here.
            QWidget *dialog = QApplication::activeModalWidget();
            if (!dialog)
                return;
            title = dialog->windowTitle();
            if (auto *table = dialog->findChild<QTableView *>("tableView_Portale"))
                rows = table->model()->rowCount();
            // Without this the click would wait for a user who is not there.
            dialog->close();
        });
        portale->click();
        QCOMPARE(title, QString("Scheda per il portale"));
        QCOMPARE(rows, 1);
    }

    // Redo takes Ctrl+Y and Ctrl+Shift+Z and Save As Ctrl+Shift+S whatever
    // the platform binds, its own keys first: as Linux desktops and Windows
    // bind them.
    void keysOfEveryPlatform_data()
    {
        // The platform's keys are given to the functions as a list, so the cases of one platform
        // can be tried on another.
        QTest::addColumn<QString>("action");
        QTest::addColumn<QList<QKeySequence>>("platform");
        QTest::addColumn<QList<QKeySequence>>("keys");
        const QKeySequence ctrlY("Ctrl+Y"), ctrlShiftZ("Ctrl+Shift+Z"),
            altShiftBackspace("Alt+Shift+Backspace"), ctrlShiftS("Ctrl+Shift+S");
        using Keys = QList<QKeySequence>;
        // The missing key is added after the platform's own; in the next row all are there
        // already, and none is repeated or moved.
        QTest::newRow("redo, Linux") << "redo" << Keys{ctrlShiftZ} << Keys{ctrlShiftZ, ctrlY};
        QTest::newRow("redo, Windows") << "redo" << Keys{ctrlY, altShiftBackspace, ctrlShiftZ}
                                       << Keys{ctrlY, altShiftBackspace, ctrlShiftZ};
        QTest::newRow("save as, Linux without") << "save as" << Keys{} << Keys{ctrlShiftS};
        QTest::newRow("save as, Linux desktop")
            << "save as" << Keys{ctrlShiftS} << Keys{ctrlShiftS};
        QTest::newRow("save as, Windows") << "save as" << Keys{} << Keys{ctrlShiftS};
    }

    void keysOfEveryPlatform()
    {
        QFETCH(QString, action);
        QFETCH(QList<QKeySequence>, platform);
        QFETCH(QList<QKeySequence>, keys);
        QCOMPARE(action == "redo" ? redo_keys(platform) : save_as_keys(platform), keys);
    }

    // The keys work on this platform's own bindings, from the table.
    void keysWork_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("Ctrl+Y redoes") << "Ctrl+Y";
        QTest::newRow("Ctrl+Shift+Z redoes") << "Ctrl+Shift+Z";
        QTest::newRow("Ctrl+Shift+S saves as") << "Ctrl+Shift+S";
    }

    void keysWork()
    {
        QFETCH(QString, key);
        activate(*m_panel);
        add(closure("24.89"));
        QTableView *table = parts().table;
        table->setFocus();
        // Undone first, so that the redo keys have something to bring back; for the save it leaves
        // a job without closures.
        QTest::keySequence(table, QKeySequence::Undo);
        QCOMPARE(m_panel->pratica_model()->rowCount(), 0);
        QTest::keySequence(table, QKeySequence(key));
        if (key == "Ctrl+Shift+S") {
            QCOMPARE(m_panel->pratica_model()->rowCount(), 0);
            // With no closure there is no province, so the proposed name has the day alone. No
            // path is set, so the dialog is cancelled and nothing is written.
            QCOMPARE(recorder().shown, QStringList{saveDialog(documents(
                                           "Pratica_" + today_year_month_day() + ".velandra"))});
        } else {
            QCOMPARE(m_panel->pratica_model()->rowCount(), 1);
            QCOMPARE(recorder().shown, QStringList());
        }
    }

    // Undo and redo as two small buttons that name what they would do and
    // the key that does it, enabled as the stack allows.
    void undoButtons()
    {
        auto *annulla = m_panel->findChild<QToolButton *>("toolButton_ANNULLA");
        auto *ripeti = m_panel->findChild<QToolButton *>("toolButton_RIPETI");
        QVERIFY(annulla && ripeti);
        QVERIFY(!annulla->icon().isNull() && !ripeti->icon().isNull());
        // The key named in the tip is the first the platform binds, in the platform's own writing,
        // so the expected text is built in the same way.
        const QString undoKey = QKeySequence::keyBindings(QKeySequence::Undo)
                                    .first()
                                    .toString(QKeySequence::NativeText);
        // A platform may bind no key to redo; the tip then names Ctrl+Shift+Z.
        const QString redoKey = QKeySequence::keyBindings(QKeySequence::Redo)
                                    .value(0, QKeySequence("Ctrl+Shift+Z"))
                                    .toString(QKeySequence::NativeText);
        // Both buttons in one list, so that each step checks at once that the one changed and the
        // other did not.
        const auto state = [&] {
            return QStringList{annulla->isEnabled() ? "on" : "off", annulla->toolTip(),
                               ripeti->isEnabled() ? "on" : "off", ripeti->toolTip()};
        };
        QCOMPARE(state(), QStringList({"off", "Annulla (" + undoKey + ")", "off",
                                       "Ripeti (" + redoKey + ")"}));
        add(closure("24.89"));
        add(closure("10.00"));
        selectRows({0});
        QTest::mouseClick(parts().rimuovi, Qt::LeftButton);
        // The tip names the latest change, the removal, and not the two additions beneath it. A
        // new change leaves nothing to redo, so the other button is off and names no change.
        QCOMPARE(state(), QStringList({"on", "Annulla: Rimuovi chiusura (" + undoKey + ")", "off",
                                       "Ripeti (" + redoKey + ")"}));
        // The removed closure comes back in the first place, where it was, and not at the end.
        // Each button now names the change next in its own direction.
        QTest::mouseClick(annulla, Qt::LeftButton);
        QCOMPARE(column(PraticaModel::Risparmio), QStringList({"24.89", "10.00"}));
        QCOMPARE(state(), QStringList({"on", "Annulla: Aggiungi chiusura (" + undoKey + ")", "on",
                                       "Ripeti: Rimuovi chiusura (" + redoKey + ")"}));
        QTest::mouseClick(ripeti, Qt::LeftButton);
        QCOMPARE(column(PraticaModel::Risparmio), QStringList({"10.00"}));
    }

    // The wheel changes the box's lists and pieces only once they have the
    // focus; before, it scrolls what holds them.
    void wheelOnlyWithFocus_data()
    {
        QTest::addColumn<QString>("name");
        // A step up adds a piece; a step down takes a list's next entry.
        QTest::addColumn<int>("step");
        // Qt counts the wheel in eighths of a degree, and 120 is one notch of a common mouse.
        QTest::newRow("Pezzi") << "spinBox_Pezzi" << 120;
        QTest::newRow("Tipo schermatura") << "comboBox_TipoSchermatura" << -120;
        QTest::newRow("Installazione") << "comboBox_Installazione" << -120;
    }

    void wheelOnlyWithFocus()
    {
        QFETCH(QString, name);
        QFETCH(int, step);
        activate(*m_panel);
        add(closure("24.89"));
        auto *target = m_panel->findChild<QWidget *>(name);
        QVERIFY(target);
        // Under Qt::WheelFocus the wheel itself would give the focus, and the first turn over a
        // box would then change it.
        QCOMPARE(target->focusPolicy(), Qt::StrongFocus);
        // The focus is put elsewhere before the first turn; the selected closure stays, so the box
        // remains enabled and could change.
        parts().table->setFocus();
        const Pratica before = m_panel->pratica();
        const auto wheel = [target, step] {
            const QPoint inside = target->rect().center();
            QWheelEvent event(inside, target->mapToGlobal(inside), QPoint(), QPoint(0, step),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            // Sent straight to the widget and handled before the call returns, so the job can be
            // compared at once; the real pointer plays no part.
            QApplication::sendEvent(target, &event);
        };
        wheel();
        QCOMPARE(m_panel->pratica(), before);
        QVERIFY(!target->hasFocus());
        // Aimed at, it takes the wheel.
        target->setFocus();
        // The same turn as before: the focus alone makes the difference.
        wheel();
        QVERIFY(!(m_panel->pratica() == before));
    }

    // The table edits only position and exposure; its other cells open no
    // editor and say where they are changed.
    void computedCells_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("tip");
        QTest::newRow("N") << int(PraticaModel::Numero)
                           << "N: l'ordine delle chiusure nella pratica";
        QTest::newRow("Comune") << int(PraticaModel::Comune)
                                << "Comune: nel modulo di calcolo; la chiusura si rimuove e si "
                                   "aggiunge di nuovo";
        QTest::newRow("Pezzi") << int(PraticaModel::Pezzi)
                               << "Pezzi: nella scheda Chiusura selezionata";
        QTest::newRow("Superficie")
            << int(PraticaModel::Superficie)
            << "Superficie di tutti i pezzi: quella di un pezzo nel modulo di calcolo (la "
               "chiusura si rimuove e si aggiunge di nuovo), i pezzi nella scheda Chiusura "
               "selezionata";
        QTest::newRow("Risparmio")
            << int(PraticaModel::Risparmio)
            << "Risparmio di tutti i pezzi: quello di un pezzo dal modulo di calcolo (la chiusura "
               "si rimuove e si aggiunge di nuovo), i pezzi nella scheda Chiusura selezionata";
    }

    void computedCells()
    {
        QFETCH(int, column);
        QFETCH(QString, tip);
        activate(*m_panel);
        add(closure("24.89"));
        QTableView *table = parts().table;
        const QModelIndex cell = table->model()->index(0, column);
        // The flag is checked apart from the attempts below, since a view could also be kept from
        // editing by its own settings.
        QVERIFY(!(cell.flags() & Qt::ItemIsEditable));
        QCOMPARE(cell.data(Qt::ToolTipRole).toString(), tip);
        table->setFocus();
        table->setCurrentIndex(cell);
        const QRect rect = table->visualRect(cell);
        // Three ways a table opens an editor: a double click, F2 and typing. The click goes to the
        // viewport because the cell's rectangle is given in its coordinates.
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, rect.center());
        QTest::keyClick(table, Qt::Key_F2);
        QTest::keyClicks(table, "7");
        QCOMPARE(table->indexWidget(cell), nullptr);
        // A line edit anywhere in the table is looked for too, in case an editor opened in another
        // cell than this one.
        QCOMPARE(table->findChildren<QLineEdit *>().size(), 0);
        QCOMPARE(m_panel->pratica().chiusure.first(), closure("24.89"));
    }

    // Five hundred closures, opened.
    void benchmarkOpen()
    {
        // The closures are appended a whole job at a time, and the count at the end is compared
        // with exactly 500, so the number of closures in full_job() must divide 500.
        Pratica big = full_job();
        while (big.chiusure.size() < 500)
            big.chiusure.append(full_job().chiusure);
        // In the suite's own folder: on Windows the profile's Documents is
        // shared by the suites that run beside this one.
        const QString path = file("grande.velandra");
        QString error;
        QVERIFY(write_pratica(path, big, &error));
        // The body may be run many times to get a steady measure, so the same file is opened over
        // and over in one panel; each opening must succeed without a question.
        QBENCHMARK
        {
            QVERIFY(m_panel->apri_pratica(path));
        }
        QCOMPARE(m_panel->pratica_model()->rowCount(), 500);
    }
};

// Makes the application the widgets need and runs the private slots in the order they are
// declared. The generated file included after it is needed because the class, with its Q_OBJECT,
// is in a source file and not in a header.
QTEST_MAIN(TestPraticaPanel)
#include "tst_praticapanel.moc"
