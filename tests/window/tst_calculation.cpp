/*
 * Drives the window's form from filled-in inputs to the shown result, the reset and the saved
 * report, and compares exact texts and bytes. init() builds a new window for every run of a test,
 * and a test's _data() function supplies the rows it is run with. Tests fill the form, through key
 * events or directly, then start the calculation and, where needed, the saving. Dialogs and
 * message boxes end up as strings in recorder.shown, so one comparison checks their wording,
 * number and order. The answer to the save dialog has to be put in recorder.saveAs before saving
 * starts; without it the dialog counts as cancelled. All tests share one temporary home folder, so
 * those that write there clean up after themselves.
 */
#include "model/praticamodel.h"
#include "savefaults.h"
#include "testsupport.h"
#include "widget.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTableView>
#include <QTest>

namespace {

// These constants are compared whole with entries of recorder.shown, so a changed wording in the
// window has to be changed here too. They are built before main() runs, when no QApplication
// exists yet, so box() must not need one.
const QString kIncomplete = box("warning", "Inserimento non valido",
                                "Mancano dei campi da riempire o delle selezioni da effettuare!");
// Expected for text that is present but gives no finite number: two blanks, "abc" and "inf" all
// lead here, while an empty field leads to kIncomplete.
const QString kNotNumeric =
    box("warning", "Errore di inserimento", "Assicurati di aver inserito solo valori numerici.");
// Expected when the final resistance is not greater than the initial one, so equal values such as
// 0.2 and 0.2 are refused as well.
const QString kNoSaving = box("warning", "Inserimento non valido",
                              "Non viene conseguito un risparmio energetico! Scegli la chiusura "
                              "oscurante iniziale e finale");

} // namespace

// Qt Test calls initTestCase() once, and calls the _data() functions outside init() and cleanup().
// m_fixture is therefore null in both places, and neither may touch the window.
class TestCalculation : public QObject
{
    Q_OBJECT

    std::unique_ptr<FixtureWindow> m_fixture;
    // Holds the home folder for the whole run and deletes it when the test object is destroyed,
    // after the last window is gone.
    QTemporaryDir m_temporary;
    QString m_home; // a home folder whose name is not ASCII

    // A user's way through the form: lists, shutter types, frame and glass,
    // then the area typed in, the focus left in it.
    Widget &fillAsAUser(const QString &province, const QString &heating, const char *area,
                        const QString &finalShutter, const QString &glass)
    {
        // The reference points into m_fixture and is valid until cleanup() destroys it, so a test
        // must not keep it beyond its own run.
        Widget &w = m_fixture->window;
        // A widget gets the keyboard focus only in an active window, so this has to come before
        // setFocus() below.
        activate(w);
        // The area is left out here because it is typed further down as key events, which pass
        // through the field's input handling as setText() would not.
        FormInputs inputs{province, "Esterno", heating};
        // The same initial shutter serves every caller; its looked-up resistance is the 0.1 seen
        // in the expected report.
        inputs.chiusuraIniziale = "Persiana";
        inputs.chiusuraFinale = finalShutter;
        inputs.telaio = "Legno";
        inputs.vetro = glass;
        fill_form(w, inputs);
        w.lineEdit_SUP->setFocus();
        QTest::keyClicks(w.lineEdit_SUP, area);
        return w;
    }

    // The same, then "Calcola".
    Widget &workedExample(const QString &province, const QString &heating, const char *area,
                          const QString &finalShutter, const QString &glass)
    {
        Widget &w = fillAsAUser(province, heating, area, finalShutter, glass);
        // A click rather than a call of Calcola(), so the button's connection is tested along with
        // the calculation.
        QTest::mouseClick(w.pushButton_CALCOLA, Qt::LeftButton);
        return w;
    }

    // The window with the inputs in the form.
    Widget &fill(const FormInputs &inputs)
    {
        // Fills the form and stops there: the caller has to start the calculation, after any
        // damage it wants to do first.
        fill_form(m_fixture->window, inputs);
        return m_fixture->window;
    }

private slots:
    void initTestCase()
    {
        verify_requested_locale();
        // The accented name makes every path built from the home folder pass through file name
        // encoding, in the environment variable as well as in the proposed save path.
        m_home = use_home(m_temporary.filePath(QStringLiteral("Però Ünïcode")));
        // The proposed paths expected further down start in this folder. If it were missing, those
        // tests would fail later with a message that points elsewhere.
        QVERIFY(QFileInfo(m_home + "/Documents").isDir());
    }

    // Runs before every data row too. Tests delete or damage velandra.sqlite, so the next row
    // depends on getting a fresh fixture with a whole database.
    void init() { m_fixture = std::make_unique<FixtureWindow>(); }
    void cleanup() { m_fixture.reset(); }

    // These rows name shutters and glass, not numbers: the resistances and the transmittance have
    // to come from the lookups. The second types the area with a decimal comma, "1,5", which the
    // report test expects back as 1.50.
    void workedExamples_data()
    {
        QTest::addColumn<QString>("province");
        QTest::addColumn<QString>("heating");
        QTest::addColumn<QString>("area");
        QTest::addColumn<QString>("finalShutter");
        QTest::addColumn<QString>("glass");
        QTest::addColumn<QString>("result");
        // 2000 degree days, coefficient and efficiency 1, transmittance 1.0.
        QTest::newRow("first") << "AA"
                               << "Unitario"
                               << "2"
                               << "Media"
                               << "Doppio"
                               << "3.93";
        // 2404 degree days, efficiency 0.8, transmittance 2.8.
        QTest::newRow("second") << "MI"
                                << "Caldaia"
                                << "1,5"
                                << "Tenuta"
                                << "Singolo"
                                << "24.89";
    }

    void workedExamples()
    {
        QFETCH(QString, province);
        QFETCH(QString, heating);
        QFETCH(QString, area);
        QFETCH(QString, finalShutter);
        QFETCH(QString, glass);
        QFETCH(QString, result);
        // The array made by toLatin1() lives until the end of this full statement, so the pointer
        // is good during the call but must not be stored by the callee.
        Widget &w =
            workedExample(province, heating, area.toLatin1().constData(), finalShutter, glass);
        QCOMPARE(m_fixture->recorder.shown, QStringList());
        QCOMPARE(w.lineEdit_Risparmio->text(), result);
        // The result field stays disabled even when it holds a result, so a user cannot edit the
        // number that goes into the report.
        QVERIFY(!w.lineEdit_Risparmio->isEnabled());
        QVERIFY(w.pushButton_SALVA->isEnabled());
        // Pressing again without changes shows the same.
        QTest::mouseClick(w.pushButton_CALCOLA, Qt::LeftButton);
        QCOMPARE(w.lineEdit_Risparmio->text(), result);
        QVERIFY(w.pushButton_SALVA->isEnabled());
        QCOMPARE(m_fixture->recorder.shown, QStringList());
    }

    // Ctrl+Return, or Ctrl and the keypad's Enter, computes from any field of
    // the form as a click on "Calcola" does: the field being typed in is
    // checked and rewritten first, then keeps the focus.
    void keyboardComputes_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("area");
        // The key travels as an int in the data table and is cast back to Qt::Key where it is
        // pressed.
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("areaShown");
        QTest::addColumn<QStringList>("boxes");
        const QStringList none;
        QTest::newRow("area just typed") << "lineEdit_SUP"
                                         << "2" << int(Qt::Key_Return) << "3.93"
                                         << "2.00" << none;
        QTest::newRow("keypad Enter") << "lineEdit_SUP"
                                      << "2" << int(Qt::Key_Enter) << "3.93"
                                      << "2.00" << none;
        // Moving the focus to the list ends the typing in the area field, so "2" has to read
        // "2.00" here too, although the keys are pressed in another widget.
        QTest::newRow("from a list") << "comboBox_tipovetro"
                                     << "2" << int(Qt::Key_Return) << "3.93"
                                     << "2.00" << none;
        // The refused 150 is wiped from the field, yet one box is expected: the warning about
        // missing fields must not follow the one about the range.
        QTest::newRow("area out of range")
            << "lineEdit_SUP"
            << "150" << int(Qt::Key_Return) << ""
            << ""
            << QStringList{box("warning", "Errore di inserimento",
                               "Il valore deve essere compreso tra 0 e 100")};
    }

    void keyboardComputes()
    {
        QFETCH(QString, field);
        QFETCH(QString, area);
        QFETCH(int, key);
        QFETCH(QString, result);
        QFETCH(QString, areaShown);
        QFETCH(QStringList, boxes);
        Widget &w = fillAsAUser("AA", "Unitario", area.toLatin1().constData(), "Media", "Doppio");
        // The name in the row must be the object name of a widget in the form, since findChild()
        // returns null for an unknown name.
        auto *focused = w.findChild<QWidget *>(field);
        focused->setFocus();
        // Keypad keys reach an application with KeypadModifier set. keyClick() does not add it for
        // Key_Enter, so the test does, to send what a real keyboard sends.
        const Qt::KeyboardModifiers keypad =
            key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
        QTest::keyClick(focused, Qt::Key(key), Qt::ControlModifier | keypad);
        QCOMPARE(m_fixture->recorder.shown, boxes);
        QCOMPARE(w.lineEdit_Risparmio->text(), result);
        QCOMPARE(w.lineEdit_SUP->text(), areaShown);
        // The focus is compared just for the rows without a box; where it goes after a box has
        // been closed is left open.
        if (boxes.isEmpty())
            QCOMPARE(QApplication::focusWidget(), focused);
        // The button tells of the keys as the desktop names them.
        QVERIFY(w.pushButton_CALCOLA->toolTip().contains(
            QKeySequence(Qt::CTRL | Qt::Key_Return).toString(QKeySequence::NativeText)));
    }

    // In the job panel's table the same keys confirm an open edit, as Return
    // does there, and compute nothing.
    void jobTableKeepsItsKeys()
    {
        Widget &w = workedExample("AA", "Unitario", "2", "Media", "Doppio");
        QCOMPARE(w.lineEdit_Risparmio->text(), "3.93");
        w.findChild<QPushButton *>("pushButton_AGGIUNGI")->click();
        auto *view = w.findChild<QTableView *>("tableView_Pratica");
        QCOMPARE(view->model()->rowCount(), 1);
        // Empties the result but not the inputs, so an unwanted calculation would bring back 3.93
        // and be noticed below.
        w.clear_result();
        const QModelIndex position = view->model()->index(0, PraticaModel::Posizione);
        view->setFocus();
        view->edit(position);
        // The editor is a child of the view that exists only while the cell is being edited, so it
        // has to be looked up after edit().
        auto *editor = view->findChild<QLineEdit *>();
        QVERIFY(editor);
        // Focus changes can need a turn of the event loop, and typing before the editor has the
        // focus would not test a real edit.
        QTRY_VERIFY(editor->hasFocus());
        QTest::keyClicks(editor, "Cucina");
        QTest::keyClick(editor, Qt::Key_Return, Qt::ControlModifier);
        // The item delegate commits the text through a queued call after the key press, hence the
        // retry. The result is checked after it, when a calculation set off by the same key would
        // have shown.
        QTRY_COMPARE(position.data().toString(), "Cucina");
        QCOMPARE(w.lineEdit_Risparmio->text(), "");
        QCOMPARE(m_fixture->recorder.shown, QStringList());
    }

    // Expected results worked out apart from the program, with the same
    // double arithmetic, left to right.
    void calculations_data()
    {
        // The seven strings follow the order of FormInputs: province, environment, heating, area,
        // initial resistance, final resistance, transmittance. An empty result means that the run
        // stopped on the listed box.
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QStringList>("boxes");
        const QStringList none;
        // Takes the expected result as UTF-8 bytes and adds one row, which keeps the table below
        // short enough to compare line by line.
        const auto row = [](const char *name, QStringList inputs, const char *result,
                            QStringList boxes) {
            QTest::newRow(name) << inputs << QString::fromUtf8(result) << boxes;
        };
        // A zero area is valid input: the result is "0.0", not an empty field, and saving is
        // enabled.
        row("zero area", {"MI", "Esterno", "Caldaia", "0.00", "0.1", "0.3", "2.8"}, "0.0", none);
        row("real degree days, upper bounds",
            {"RM", "Non riscaldato", "Caldaia", "100.00", "0.08", "0.455", "7.00"}, "2064.57",
            none);
        // The apostrophe has to reach the database as part of the value; pasted into the SQL text
        // it would end the string. The result also shows the number format: 78.6 drops the second
        // decimal's zero, while 0.0 keeps one decimal.
        row("text degree days, apostrophe",
            {"L'A", "Esterno", "Unitario", "12.50", "0.1", "0.15", "2.6"}, "78.6", none);
        // "5e-05" has to be read as 0.00005. An initial resistance that small is nearly none, so
        // the saving is larger than one starting from 0.1 would give.
        row("exponent form read", {"AA", "Esterno", "Unitario", "3.00", "5e-05", "0.2", "1.0"},
            "12.96", none);
        // The saving is above zero but rounds to "0.0". No box is expected, because the refusal
        // depends on the resistances, 0.08 against 0.09, and not on the rounded result.
        row("tiny saving", {"AA", "Esterno", "Unitario", "0.01", "0.08", "0.09", "0.01"}, "0.0",
            none);
        row("blanks around", {"AA", "Esterno", "Unitario", " 2 ", "0.1", "0.2", "1.0"}, "3.93",
            none);
        row("province missing", {"Seleziona", "Esterno", "Unitario", "2", "0.1", "0.2", "1.0"}, "",
            {kIncomplete});
        row("environment missing", {"AA", "Seleziona", "Unitario", "2", "0.1", "0.2", "1.0"}, "",
            {kIncomplete});
        row("heating missing", {"AA", "Esterno", "Seleziona", "2", "0.1", "0.2", "1.0"}, "",
            {kIncomplete});
        row("area empty", {"AA", "Esterno", "Unitario", "", "0.1", "0.2", "1.0"}, "",
            {kIncomplete});
        row("resistance empty", {"AA", "Esterno", "Unitario", "2", "0.1", "", "1.0"}, "",
            {kIncomplete});
        row("transmittance empty", {"AA", "Esterno", "Unitario", "2", "0.1", "0.2", ""}, "",
            {kIncomplete});
        // Two blanks are not an empty field, so they pass the check for missing input and fail at
        // the conversion to a number. The empty area above stops one step earlier.
        row("only blanks", {"AA", "Esterno", "Unitario", "  ", "0.1", "0.2", "1.0"}, "",
            {kNotNumeric});
        row("not a number", {"AA", "Esterno", "Unitario", "2", "0.1", "0.2", "abc"}, "",
            {kNotNumeric});
        row("infinity", {"AA", "Esterno", "Unitario", "2", "0.1", "0.2", "inf"}, "", {kNotNumeric});
        row("equal resistances", {"AA", "Esterno", "Unitario", "2", "0.2", "0.2", "1.0"}, "",
            {kNoSaving});
        row("reversed resistances", {"AA", "Esterno", "Unitario", "2", "0.3", "0.2", "1.0"}, "",
            {kNoSaving});
        // "0.00" converts without error, so zero gets a message of its own instead of the one for
        // text that is not numeric.
        row("zero transmittance", {"AA", "Esterno", "Unitario", "2", "0.1", "0.2", "0.00"}, "",
            {box("warning", "Inserimento non valido",
                 "La trasmittanza dell'infisso deve essere maggiore di zero.")});
        row("stored text not a number", {"TX", "Esterno", "Unitario", "2", "0.1", "0.2", "1.0"}, "",
            {box("warning", "Attenzione", "Il dato di riferimento per «TX» non è un numero.")});
        // The four numbers are those of the row with upper bounds, which gives 2064.57. Here the
        // stored reference value pushes the result beyond what a double holds, so the finished
        // result has to be checked as well as the inputs.
        row("overflow", {"ZZ", "Esterno", "Unitario", "100.00", "0.08", "0.455", "7.00"}, "",
            {box("warning", "Attenzione",
                 "Il risparmio calcolato non è un numero finito: controlla i dati di "
                 "riferimento.")});
        // A NULL in the table gets the same message as a text that is no number; it must not be
        // taken as 0 and give a result of "0.0".
        row("stored null", {"NU", "Esterno", "Unitario", "2", "0.1", "0.2", "1.0"}, "",
            {box("warning", "Attenzione", "Il dato di riferimento per «NU» non è un numero.")});
    }

    void calculations()
    {
        QFETCH(QStringList, inputs);
        QFETCH(QString, result);
        QFETCH(QStringList, boxes);
        Widget &w =
            fill({inputs[0], inputs[1], inputs[2], inputs[3], inputs[4], inputs[5], inputs[6]});
        w.Calcola();
        QCOMPARE(m_fixture->recorder.shown, boxes);
        QCOMPARE(w.lineEdit_Risparmio->text(), result);
        // Saving is enabled exactly when a result is shown, and "0.0" counts as one.
        QCOMPARE(w.pushButton_SALVA->isEnabled(), !result.isEmpty());
    }

    void failedReferenceLookups_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("no database")
            << ""
            << QStringList{
                   box("warning", "Attenzione", "Il database 'velandra.sqlite' non esiste.")};
        // The box ends in SQLite's own words, so this expectation also depends on how the database
        // library phrases the error.
        QTest::newRow("database error")
            << "DROP TABLE Ambiente;"
            << QStringList{box("critical", "Errore database",
                               "Errore durante la lettura dei dati di riferimento:\n"
                               "no such table: Ambiente")};
        // Deletes the row for the heating type in the form. The query itself then succeeds and
        // returns nothing, which has to be told apart from a database error.
        QTest::newRow("no row") << "DELETE FROM TabellaRend WHERE rowid = 2;"
                                << QStringList{
                                       box("warning", "Attenzione",
                                           "Nessun dato di riferimento trovato per «Caldaia».")};
    }

    // A lookup that fails shows no result and says why; an earlier result for
    // the same inputs stays as it was.
    void failedReferenceLookups()
    {
        QFETCH(QString, fault);
        QFETCH(QStringList, boxes);
        Widget &w = fill(kFinestraMilano);
        // The damage comes after the form is filled, so the lists are whole while choices are made
        // and the fault meets the lookups of Calcola().
        damage_database(fault);
        w.Calcola();
        QCOMPARE(m_fixture->recorder.shown, boxes);
        QCOMPARE(w.lineEdit_Risparmio->text(), "");
        QVERIFY(!w.pushButton_SALVA->isEnabled());
    }

    void stoppedRunKeepsTheShownResult()
    {
        Widget &w = fill(kFinestraMilano);
        w.Calcola();
        QCOMPARE(w.lineEdit_Risparmio->text(), "24.89");
        // The relative name is resolved in the working directory, where the fixture's database
        // lies.
        QVERIFY(QFile::remove("velandra.sqlite"));
        w.Calcola();
        // The first run showed no box, so this single entry belongs to the second run. The inputs
        // have not changed, so 24.89 is still right for them and may still be saved.
        QCOMPARE(m_fixture->recorder.shown.size(), 1);
        QCOMPARE(w.lineEdit_Risparmio->text(), "24.89");
        QVERIFY(w.pushButton_SALVA->isEnabled());
    }

    void resetFromLookupMode()
    {
        Widget &w = workedExample("MI", "Caldaia", "1,5", "Tenuta", "Singolo");
        QCOMPARE(w.lineEdit_Risparmio->text(), "24.89");
        QTest::mouseClick(w.pushButton_PULISCI, Qt::LeftButton);
        // Goes through every list in the window, so a list added to the form later is checked for
        // its reset without changing this test.
        for (QComboBox *list : w.findChildren<QComboBox *>()) {
            // The job panel's lists are the job's, not the form's.
            if (list == w.comboBox_Comune || w.groupBox_Pratica->isAncestorOf(list))
                continue;
            // The sizes' unit goes back to its default.
            if (list == w.comboBox_UnitaDimensioni) {
                QCOMPARE(list->currentText(), "cm");
                continue;
            }
            QCOMPARE(list->currentText(), "Seleziona");
            QVERIFY(list->isEnabled());
        }
        // With no province chosen there are no municipalities to offer: a single entry remains and
        // the list is disabled.
        QCOMPARE(w.comboBox_Comune->count(), 1);
        QVERIFY(!w.comboBox_Comune->isEnabled());
        for (QLineEdit *field : {w.lineEdit_SUP, w.lineEdit_ResIN, w.lineEdit_ResFin,
                                 w.lineEdit_trasmittanza, w.lineEdit_Risparmio})
            QCOMPARE(field->text(), "");
        // These fields are filled by lookups unless a resistance is entered by hand, so the reset
        // has to close them again, both disabled and read-only.
        for (QLineEdit *field : {w.lineEdit_ResIN, w.lineEdit_ResFin}) {
            QVERIFY(!field->isEnabled());
            QVERIFY(field->isReadOnly());
        }
        QVERIFY(!w.lineEdit_trasmittanza->isEnabled());
        QVERIFY(w.lineEdit_SUP->isEnabled());
        QVERIFY(!w.checkBox->isChecked());
        QVERIFY(!w.pushButton_SALVA->isEnabled());
        QCOMPARE(m_fixture->recorder.shown, QStringList());
    }

    void resetFromManualEntries()
    {
        Widget &w = fill({"MI", "Esterno", "Caldaia", "1.50"});
        // "Altra" stands for a resistance entered by hand. The values set below equal the
        // looked-up 0.1, 0.3 and 2.8, so the result has to be the same 24.89 as in the lookup
        // tests.
        choose(w.comboBox_ChiuIN, "Altra");
        choose(w.comboBox_ChiuFin, "Altra");
        w.lineEdit_ResIN->setText("0.10");
        w.lineEdit_ResFin->setText("0.30");
        w.checkBox->setChecked(true);
        w.lineEdit_trasmittanza->setText("2.80");
        w.Calcola();
        QCOMPARE(w.lineEdit_Risparmio->text(), "24.89");
        w.Pulisci();
        // Clearing the fields is not enough: the reset also has to leave manual entry, which gives
        // back the frame and glass lists and closes the transmittance field.
        QVERIFY(!w.checkBox->isChecked());
        QVERIFY(w.comboBox_tipotelaio->isEnabled());
        QVERIFY(w.comboBox_tipovetro->isEnabled());
        QCOMPARE(w.comboBox_tipotelaio->currentText(), "Seleziona");
        for (QLineEdit *field : {w.lineEdit_ResIN, w.lineEdit_ResFin, w.lineEdit_trasmittanza}) {
            QCOMPARE(field->text(), "");
            QVERIFY(!field->isEnabled());
        }
        QCOMPARE(w.lineEdit_Risparmio->text(), "");
        QVERIFY(!w.pushButton_SALVA->isEnabled());
        QCOMPARE(m_fixture->recorder.shown, QStringList());
    }

    void resetWithoutDatabase()
    {
        QVERIFY(QFile::remove("velandra.sqlite"));
        Widget w; // its lists stay empty
        // Drops whatever the windows showed while being built, so the empty list expected below
        // speaks of Pulisci() alone.
        m_fixture->recorder.shown.clear();
        w.lineEdit_SUP->setText("3.00");
        // Without a database no calculation can fill these, so the state after a successful one is
        // set by hand.
        w.lineEdit_Risparmio->setText("1.0");
        w.pushButton_SALVA->setEnabled(true);
        w.Pulisci();
        QCOMPARE(m_fixture->recorder.shown, QStringList());
        QCOMPARE(w.lineEdit_SUP->text(), "");
        QCOMPARE(w.lineEdit_Risparmio->text(), "");
        QVERIFY(!w.pushButton_SALVA->isEnabled());
    }

    void reportIsWrittenByteForByte()
    {
        Widget &w = workedExample("MI", "Caldaia", "1,5", "Tenuta", "Singolo");
        QCOMPARE(w.lineEdit_Risparmio->text(), "24.89");
        const QString target = m_fixture->folder.path("dichiarazione.txt");
        m_fixture->recorder.saveAs = target;
        QTest::mouseClick(w.pushButton_SALVA, Qt::LeftButton);

        const QString proposed =
            QDir::toNativeSeparators(m_home + QStringLiteral("/Documents/Chiusura_MI_")
                                     + today_year_month_day() + QStringLiteral(".txt"));
        // The dialog gets the path with the platform's separators, while the success box repeats
        // the chosen path as it was given.
        QCOMPARE(m_fixture->recorder.shown,
                 QStringList({"dialog | Salva il file | " + proposed + " | File di testo (*.txt)",
                              box("information", "File salvato",
                                  "Testo salvato correttamente in:\n" + target)}));
        const QString stars(74, u'*');
        const QString rule(76, u'_');
        // The area is written as the form shows it, 1.50, while the looked-up numbers appear
        // without padding, as 2.8 and 0.1. join() puts line ends between the lines only, so the
        // last one is added separately.
        const QString expected =
            QStringList({
                            "CHIUSURA OSCURANTE N:",
                            stars,
                            "DATI INSERITI:",
                            stars,
                            "",
                            "Provincia: MI",
                            "Tipo di generatore: Caldaia",
                            "Superficie [m²]: 1.50",
                            "Trasmittanza Infisso [W/m²K]: 2.8",
                            "Confine: Esterno",
                            "Tipo di chiusura oscurante iniziale: Persiana",
                            "Tipo di chiusura oscurante finale: Tenuta",
                            "Resistenza termica supplementare iniziale [m²K/W]: 0.1",
                            "Resistenza termica supplementare finale [m²K/W]: 0.3",
                            rule,
                            "Risparmio di energia primaria non rinnovabile [kWh/anno]: 24.89",
                            rule,
                            "Data: " + today_day_month_year(),
                            "",
                            "Il dichiarante (timbro e firma)",
                        })
                .join('\n')
            + '\n';
        QCOMPARE(file_bytes(target), text_file_bytes(expected));
        QVERIFY(w.pushButton_SALVA->isEnabled());
    }

    // What only Windows can get wrong, spelled out without the helpers: the
    // proposed path is in the profile's Documents, with backslashes, and the
    // saved report's every line ends in CR LF.
    void windowsConventions()
    {
#ifndef Q_OS_WIN
        // QSKIP returns from the function, so the rest is still compiled on other systems and
        // cannot fall out of step there unnoticed.
        QSKIP("Windows only");
#endif
        Widget &w = fill(kFinestraMilano);
        w.Calcola();
        const QString target = m_fixture->folder.path("dichiarazione.txt");
        m_fixture->recorder.saveAs = target;
        w.Salva();
        // value(0) gives an empty string if no dialog was shown, so the check below fails with a
        // message instead of reading past the end of the list.
        const QString dialog = m_fixture->recorder.shown.value(0);
        const QString profile = qEnvironmentVariable("USERPROFILE");
        QVERIFY2(!profile.isEmpty() && !profile.contains(u'/'), qPrintable(profile));
        const QString start = "dialog | Salva il file | " + profile + "\\Documents\\Chiusura_MI_";
        QVERIFY2(dialog.startsWith(start), qPrintable(dialog));
        QVERIFY2(!dialog.contains(u'/'), qPrintable(dialog));
        const QByteArray bytes = file_bytes(target);
        QVERIFY(bytes.startsWith("CHIUSURA OSCURANTE N:\r\n*"));
        QVERIFY(bytes.endsWith("\r\nIl dichiarante (timbro e firma)\r\n"));
        // Equal counts mean that every LF has a CR before it. "\r\r\n", the outcome of converting
        // line ends twice, would still pass with one of each, so the next check looks for the
        // doubled CR.
        QCOMPARE(bytes.count("\r\n"), bytes.count('\n'));
        QVERIFY(!bytes.contains("\r\r"));
    }

    // The dialog opens where the user keeps documents, whatever the desktop's
    // language calls that folder, and never in the working directory.
    void proposedFolder_data()
    {
#ifdef Q_OS_WIN
        // Skipping in the data function skips the whole test, so proposedFolder() never runs on
        // Windows.
        QSKIP("Windows takes the profile folder from the account: no test can give it other "
              "folders");
#endif
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<QString>("userDirs");
        QTest::addColumn<QString>("proposedIn");
        // A line in the format of user-dirs.dirs, where $HOME is replaced by the home folder when
        // the file is read.
        const QString documenti = "XDG_DOCUMENTS_DIR=\"$HOME/Documenti\"\n";
        // An existing Documents folder wins even though the desktop names Documenti. In the rows
        // below, an empty last column means the home folder itself.
        QTest::newRow("Documents")
            << QStringList{"Documents", "Documenti"} << documenti << "Documents";
        QTest::newRow("Documenti, named by the desktop")
            << QStringList{"Documenti"} << documenti << "Documenti";
        // The folder exists, but nothing says that it is the one for documents, so its name alone
        // must not be enough to choose it.
        QTest::newRow("Documenti, unnamed") << QStringList{"Documenti"} << ""
                                            << "";
        QTest::newRow("named by the desktop, missing") << QStringList() << documenti << "";
        QTest::newRow("no folder at all") << QStringList() << ""
                                          << "";
    }

    void proposedFolder()
    {
        QFETCH(QStringList, folders);
        QFETCH(QString, userDirs);
        QFETCH(QString, proposedIn);
        QTemporaryDir temporary;
        const QString home = temporary.filePath("Però");
        QVERIFY(QDir().mkpath(home));
        for (const QString &folder : folders)
            QVERIFY(QDir().mkpath(home + u'/' + folder));
        if (!userDirs.isEmpty()) {
            QVERIFY(QDir().mkpath(home + "/.config"));
            write_file(home + "/.config/user-dirs.dirs", userDirs.toUtf8());
        }
        // If set, XDG_CONFIG_HOME would take the place of .config under the home folder, and the
        // file written above would not be read.
        const QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
        qunsetenv("XDG_CONFIG_HOME");
        qputenv("HOME", QFile::encodeName(home));
        // The desktop's own lookup, which reads the folder names from the
        // configuration under this home, not from the test locations.
        QStandardPaths::setTestModeEnabled(false);
        Widget &w = fill(kFinestraMilano);
        w.Calcola();
        w.Salva();
        // Everything is put back before the first comparison: a failing QCOMPARE returns at once,
        // and the tests that follow would otherwise run with a deleted home folder.
        QStandardPaths::setTestModeEnabled(true);
        qputenv("HOME", QFile::encodeName(m_home));
        if (!configHome.isEmpty())
            qputenv("XDG_CONFIG_HOME", configHome);

        const QString folder = proposedIn.isEmpty() ? home : home + u'/' + proposedIn;
        const QString proposed =
            QDir::toNativeSeparators(folder + QStringLiteral("/Chiusura_MI_")
                                     + today_year_month_day() + QStringLiteral(".txt"));
        QCOMPARE(m_fixture->recorder.shown,
                 QStringList{"dialog | Salva il file | " + proposed + " | File di testo (*.txt)"});
    }

    // A name taken by an earlier declaration of the day is never proposed
    // again: the first free one of _2, _3, … is.
    void proposedNameKeepsEarlierFiles_data()
    {
        // The suffixes of the files already there, the empty one being the plain name. With "" and
        // "_2" taken, "_3" is proposed; with just "_2" taken, the plain name is still free and
        // comes first.
        QTest::addColumn<QStringList>("earlier");
        QTest::addColumn<QString>("proposedSuffix");
        QTest::newRow("none") << QStringList() << "";
        QTest::newRow("one") << QStringList{""} << "_2";
        QTest::newRow("two") << QStringList{"", "_2"} << "_3";
        QTest::newRow("only a later one") << QStringList{"_2"} << "";
    }

    void proposedNameKeepsEarlierFiles()
    {
        QFETCH(QStringList, earlier);
        QFETCH(QString, proposedSuffix);
        const QString stem = m_home + "/Documents/Chiusura_MI_" + today_year_month_day();
        // Set up before the files are written, so they are removed even when a comparison returns
        // early. The home folder is shared, and cancelledDialogWritesNothing() expects its
        // Documents to hold no files.
        const auto removeEarlier = qScopeGuard([&] {
            for (const QString &suffix : earlier)
                QFile::remove(stem + suffix + ".txt");
        });
        for (const QString &suffix : earlier)
            write_file(stem + suffix + ".txt", "dichiarazione di stamattina\n");
        Widget &w = fill(kFinestraMilano);
        w.Calcola();
        w.Salva();
        const QString proposed = QDir::toNativeSeparators(stem + proposedSuffix + ".txt");
        QCOMPARE(m_fixture->recorder.shown,
                 QStringList{"dialog | Salva il file | " + proposed + " | File di testo (*.txt)"});
        for (const QString &suffix : earlier)
            QCOMPARE(file_bytes(stem + suffix + ".txt"), "dichiarazione di stamattina\n");
    }

    // Two declarations of the day, each saved where proposed: two files, and
    // no overwrite question.
    void twoDeclarationsOfTheDay()
    {
        const QString stem = m_home + "/Documents/Chiusura_MI_" + today_year_month_day();
        const auto removeSaved = qScopeGuard([&] {
            QFile::remove(stem + ".txt");
            QFile::remove(stem + "_2.txt");
        });
        Widget &w = fill(kFinestraMilano);
        w.Calcola();
        m_fixture->recorder.saveAs = stem + ".txt";
        w.Salva();
        // Twice the area doubles the result, 24.89 to 49.78, so the two reports can be told apart
        // by their content.
        w.lineEdit_SUP->setText("3.00");
        w.Calcola();
        m_fixture->recorder.saveAs = stem + "_2.txt";
        w.Salva();
        // The list is compared whole: an overwrite question would add an entry and fail here. The
        // second proposal ends in _2 because the first report is on disk by then.
        QCOMPARE(
            m_fixture->recorder.shown,
            QStringList({"dialog | Salva il file | " + QDir::toNativeSeparators(stem + ".txt")
                             + " | File di testo (*.txt)",
                         box("information", "File salvato",
                             "Testo salvato correttamente in:\n" + stem + ".txt"),
                         "dialog | Salva il file | " + QDir::toNativeSeparators(stem + "_2.txt")
                             + " | File di testo (*.txt)",
                         box("information", "File salvato",
                             "Testo salvato correttamente in:\n" + stem + "_2.txt")}));
        QVERIFY(file_bytes(stem + ".txt").contains(text_file_bytes("[kWh/anno]: 24.89\n")));
        QVERIFY(file_bytes(stem + "_2.txt").contains(text_file_bytes("[kWh/anno]: 49.78\n")));
    }

    void cancelledDialogWritesNothing()
    {
        Widget &w = fill(kFinestraMilano);
        w.Calcola();
        const QStringList before = QDir(m_fixture->folder.path()).entryList();
        w.Salva();
        QCOMPARE(m_fixture->recorder.shown.size(), 1);
        QVERIFY(m_fixture->recorder.shown.first().startsWith("dialog | "));
        QCOMPARE(QDir(m_fixture->folder.path()).entryList(), before);
        // Relies on the other tests having removed what they saved in the shared Documents folder.
        QCOMPARE(QDir(m_home + "/Documents").entryList(QDir::Files), QStringList());
    }

    void overwritingAfterConfirmation()
    {
        Widget &w = fill(kFinestraMilano);
        w.Calcola();
        const QString target = m_fixture->folder.path("vecchia.txt");
        write_file(target, "vecchia dichiarazione\n");
        m_fixture->recorder.saveAs = target;
        w.Salva();
        // The order is fixed: the dialog, the question about overwriting, then the success box.
        QCOMPARE(m_fixture->recorder.shown.size(), 3);
        QVERIFY(m_fixture->recorder.shown[1].startsWith("question | "));
        QCOMPARE(m_fixture->recorder.shown[2],
                 box("information", "File salvato", "Testo salvato correttamente in:\n" + target));
        QVERIFY(file_bytes(target).startsWith(text_file_bytes("CHIUSURA OSCURANTE N:\n")));
    }

    void failedSaves_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("keepsOld");
        // No old report can survive where the folder itself is gone, so these two rows expect the
        // file to be missing.
        QTest::newRow("missing folder") << "missing folder" << false;
        QTest::newRow("folder deleted while the dialog is open") << "deleted folder" << false;
        // The remaining rows depend on the system the test runs on, as does whether an old report
        // is in place for each fault.
        for (const SaveFault &fault : system_save_faults())
            QTest::newRow(qPrintable(fault.name)) << fault.name << fault.keepsOld;
    }

    // A failed save says why, changes nothing in the window, leaves an
    // existing report as it was, and can be tried again.
    void failedSaves()
    {
        QFETCH(QString, fault);
        QFETCH(bool, keepsOld);
        Widget &w = fill(kFinestraMilano);
        w.Calcola();
        // A folder of its own, so the listing taken after the failed save holds just what that
        // save and the fault left there.
        const QString folder = m_fixture->folder.path("reports");
        QVERIFY(QDir().mkdir(folder));
        const QString target = folder + "/dichiarazione.txt";
        const QByteArray old = "vecchia dichiarazione, da non perdere\n";
        // Does nothing by default, so undo() can be called below for every row, whether or not a
        // fault was armed.
        std::function<void()> undo = [] {};
        if (fault == "missing folder") {
            QVERIFY(QDir(folder).removeRecursively());
        } else if (fault == "deleted folder") {
            m_fixture->recorder.whileDialogOpen = [folder] { QDir(folder).removeRecursively(); };
        } else {
            // Returns the function that lifts the fault, or an empty one where the fault cannot be
            // made, and the row is then skipped.
            undo = arm_save_fault(fault, target, old);
            if (!undo)
                QSKIP("this machine cannot make the fault");
        }
        m_fixture->recorder.saveAs = target;
        w.Salva();
        // Taken away so that the second save further down does not delete the folder again.
        m_fixture->recorder.whileDialogOpen = nullptr;
        // File and folder are read while the fault is still in place, so they show what the failed
        // save left. undo() then runs ahead of every check, because a failed check returns and
        // would leave the fault behind.
        const QByteArray afterwards = file_bytes(target);
        const QStringList leftInFolder = QDir(folder).entryList(QDir::Files | QDir::Hidden);
        undo();

        const QString errorBox = m_fixture->recorder.shown.last();
        const QString errorStart = box(
            "critical", "Errore", "Si è verificato un errore durante il salvataggio del file:\n");
        QVERIFY2(errorBox.startsWith(errorStart), qPrintable(errorBox));
        QVERIFY(errorBox.size() > errorStart.size()); // the system's description follows
        qInfo("%s", qPrintable(errorBox.mid(errorStart.size())));
        // file_bytes() gives "<missing>" for a file that does not exist, which tells it apart from
        // an empty file left by a save that broke off.
        QCOMPARE(afterwards, keepsOld ? old : QByteArray("<missing>"));
        // No temporary file is left behind.
        for (const QString &name : leftInFolder)
            QVERIFY2(name == "dichiarazione.txt" || name == "filler", qPrintable(name));
        QCOMPARE(w.lineEdit_Risparmio->text(), "24.89");
        QVERIFY(w.pushButton_SALVA->isEnabled());

        // The same window saves again without a new calculation, which shows that the failure left
        // the result usable.
        m_fixture->recorder.saveAs = m_fixture->folder.path("seconda.txt");
        m_fixture->recorder.shown.clear();
        w.Salva();
        QCOMPARE(m_fixture->recorder.shown.last(),
                 box("information", "File salvato",
                     "Testo salvato correttamente in:\n" + m_fixture->folder.path("seconda.txt")));
    }
};

// Creates the QApplication that the widgets need and runs the private slots. The moc output is
// included after it because a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(TestCalculation)
#include "tst_calculation.moc"
