// The municipality list: what it holds for each province, how a name is
// found by typing, and the degree days it puts into the calculation and the
// report.

#include "comunefield.h"
#include "model/praticamodel.h"
#include "praticapanel.h"
#include "testsupport.h"
#include "widget.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QCompleter>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

namespace {

// The fixture's reference data with municipalities for two of its provinces:
// numbers as INTEGER, REAL, TEXT and NULL, and names that need binding.
QByteArray comuniSql()
{
    // GradiGiorno is declared without a type, so SQLite converts nothing on insert: 2404 stays
    // INTEGER, 2000.0 stays REAL and '3000' stays TEXT. A declared INTEGER or NUMERIC column would
    // turn all three into integers, and the REAL and TEXT cases would no longer be exercised. The
    // doubled apostrophes are SQL escapes: the stored names are L'A, Rocca d'Alto and Sant'Elia.
    return QByteArray(kFixtureSql) + R"sql(
CREATE TABLE Comuni (Provincia TEXT, Comune TEXT, GradiGiorno, Zona TEXT);
INSERT INTO Comuni VALUES ('MI', 'Milano', 2404, 'E'), ('MI', 'Bollate', 2000.0, 'E'),
    ('MI', 'Nebbiosa', 'tanti', 'F'), ('MI', 'Vuota', NULL, 'F'),
    ('L''A', 'Rocca d''Alto', '3000', 'F'), ('MI', 'Sant''Elia', 4000, 'F');
CREATE INDEX Comuni_Provincia ON Comuni (Provincia);
)sql";
}

// The text of entry 0 in the municipality list. It stands for "no municipality chosen", in which
// case the calculation takes the degree days of the province's capital.
const QString kCapital = QStringLiteral("Capoluogo di provincia");

// Reads the item texts in index order, whether or not the list is enabled, so one comparison
// checks the content, the order and the absence of further entries.
QStringList entries(const QComboBox *list)
{
    // Stays empty for a list without entries. The tests expect at least the capital's entry, so an
    // emptied list fails the comparison too.
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->itemText(i));
    return texts;
}

// The first worked example on the fixture, placed by each test: 2000 degree
// days give 3.93.
const FormInputs kFixtureInputs{"", "Esterno", "Unitario", "2", "0.1", "0.2", "1.0"};
// A window on the bundled reference data.
const FormInputs kBundledInputs{"",     "Esterno", "Caldaia a gas naturale", "1.00", "0.12",
                                "0.22", "2.80"};

} // namespace

// The tests share no window or database: each builds its own folder and then its own window, so a
// database damaged in one row does not reach the next. The window is declared after the folder and
// is therefore destroyed before it. Slots ending in _data supply the rows for the slot of the same
// name, which runs once per row. Only the temporary home directory lasts for the whole run.
class TestComuni : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;

private slots:
    // Runs once before the other slots, and a failure here stops them all. The Documents folder
    // has to be there because the report test compares the proposed file name with a path under
    // homePath()/Documents.
    void initTestCase()
    {
        verify_requested_locale();
        QVERIFY(QFileInfo(use_home(m_home.path()) + "/Documents").isDir());
    }

    // Walks one window through a series of provinces and compares the whole list after each step,
    // so entries left over from the province before would show up. The enabled state is checked
    // along with it: the list can be used only where it offers more than the capital.
    void listFollowsTheProvince()
    {
        // constData() points into this array. As a local declared before the folder, it outlives
        // the folder's use of the pointer.
        const QByteArray sql = comuniSql();
        FixtureFolder folder(sql.constData());
        ModalRecorder recorder;
        Widget w;
        // Before any province is chosen the list already holds the capital's entry, and is
        // disabled rather than empty.
        QCOMPARE(entries(w.comboBox_Comune), QStringList{kCapital});
        QVERIFY(!w.comboBox_Comune->isEnabled());

        choose(w.comboBox_Prov, "MI");
        // The order is that of the table, not the alphabet: Milano comes before Bollate. Sant'Elia
        // was inserted after the row of L'A, so its place at the end also shows that the other
        // province's row was left out.
        QCOMPARE(entries(w.comboBox_Comune),
                 QStringList({kCapital, "Milano", "Bollate", "Nebbiosa", "Vuota", "Sant'Elia"}));
        QVERIFY(w.comboBox_Comune->isEnabled());
        QCOMPARE(w.comboBox_Comune->currentIndex(), 0);
        QCOMPARE(w.comboBox_Comune->currentText(), kCapital);

        // Choosing a municipality clears a shown result, like every list.
        show_result(w);
        // A result must be on show before this choice, otherwise finding it cleared would prove
        // nothing.
        choose(w.comboBox_Comune, "Bollate");
        QVERIFY(result_cleared(w));

        // Another province starts again from its capital.
        choose(w.comboBox_Prov, "L'A");
        // The province code itself holds an apostrophe, so this row is found only if the code
        // reaches the query as a value and does not end a quoted string in the SQL.
        QCOMPARE(entries(w.comboBox_Comune), QStringList({kCapital, "Rocca d'Alto"}));
        QCOMPARE(w.comboBox_Comune->currentIndex(), 0);
        // A province without municipalities, and none at all.
        for (const char *province : {"RM", "Seleziona"}) {
            // RM is a province of the reference data without rows in Comuni, while "Seleziona" is
            // the entry for no choice. Both must leave the same list: the capital alone, disabled.
            choose(w.comboBox_Prov, province);
            QCOMPARE(entries(w.comboBox_Comune), QStringList{kCapital});
            QVERIFY(!w.comboBox_Comune->isEnabled());
        }
        choose(w.comboBox_Prov, "MI");
        // Vuota has NULL degree days. Choosing it must pass without a box, since the value matters
        // only once a calculation asks for it; the check of recorder.shown at the end covers this
        // step.
        choose(w.comboBox_Comune, "Vuota");
        // Clearing the form also takes the province back, so the municipalities of MI must go with
        // it.
        w.Pulisci();
        QCOMPARE(entries(w.comboBox_Comune), QStringList{kCapital});
        QVERIFY(!w.comboBox_Comune->isEnabled());
        // Compared once at the end, this covers every step above: none of the provinces, choices
        // or the clearing may have raised a box.
        QCOMPARE(recorder.shown, QStringList());
    }

    // Reading the municipalities never shows a box: the list just stays as
    // it is without a province, and everything else works as before.
    void quietWithoutMunicipalities_data()
    {
        // The fault column is read in three ways: empty means the plain fixture without Comuni,
        // "remove" and "folder" are words handled by the test itself, and anything else is SQL run
        // on the database.
        QTest::addColumn<QString>("fault");
        QTest::newRow("database without the table") << "";
        // Here the table exists but lacks the Comune column, so the query fails on a column rather
        // than on a missing table.
        QTest::newRow("table without the name column")
            << "DROP TABLE Comuni; CREATE TABLE Comuni (Provincia TEXT, Nome TEXT);";
        QTest::newRow("table dropped") << "DROP TABLE Comuni;";
        QTest::newRow("database removed") << "remove";
        QTest::newRow("folder in its place") << "folder";
    }

    // The damage is done after the window is built and before the province is chosen, so it is the
    // filling of the list that meets it.
    void quietWithoutMunicipalities()
    {
        QFETCH(QString, fault);
        const QByteArray sql = comuniSql();
        // With an empty fault the database never had the table; in the other rows it is created
        // first, so that there is something to drop or remove.
        FixtureFolder folder(fault.isEmpty() ? kFixtureSql : sql.constData());
        ModalRecorder recorder;
        Widget w;
        // The file has to go before the folder can take its name, because mkdir fails on a path
        // that already exists. The folder then leaves something at the database's path that cannot
        // be opened as a file.
        if (fault == "remove" || fault == "folder") {
            damage_database(QString());
            if (fault == "folder")
                QVERIFY(QDir(folder.path()).mkdir("velandra.sqlite"));
        } else if (!fault.isEmpty()) {
            damage_database(fault);
        }
        // This choice triggers the reading of the municipalities. Whatever the fault, the outcome
        // must be the same as for a province without any.
        choose(w.comboBox_Prov, "MI");
        QCOMPARE(entries(w.comboBox_Comune), QStringList{kCapital});
        QVERIFY(!w.comboBox_Comune->isEnabled());
        QCOMPARE(recorder.shown, QStringList());
        // Only these faults leave the other reference tables in place, so only here can a
        // calculation still succeed. With the file removed or replaced by a folder the test ends
        // at the list.
        if (fault.isEmpty() || fault.startsWith("DROP")) {
            // The capital's degree days, 2404, as without the list.
            fill_form(w, kFixtureInputs.at("MI", kCapital));
            w.Calcola();
            QCOMPARE(w.lineEdit_Risparmio->text(), "4.72");
            QCOMPARE(recorder.shown, QStringList());
        }
    }

    // Results worked out apart from the program (3.93 at 2000 degree days).
    void calculationUsesTheMunicipality_data()
    {
        // An empty result goes with at least one expected box: a calculation either shows a number
        // without any message or shows a message and no number. The test relies on this pairing
        // when it checks the save button.
        QTest::addColumn<QString>("province");
        QTest::addColumn<QString>("comune");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QStringList>("boxes");
        const QStringList none;
        QTest::newRow("capital") << "MI" << kCapital << ""
                                 << "4.72" << none;
        // The result grows in proportion to the degree days, and rounding comes last. Take care
        // when adding rows: doubling the rounded 3.93 gives 7.86, while 4000 degree days must give
        // 7.85, because the unrounded value at 2000 lies slightly below 3.93.
        QTest::newRow("stored as REAL") << "MI"
                                        << "Bollate"
                                        << ""
                                        << "3.93" << none;
        // The text '3000' must be accepted as a number: one and a half times the degree days of
        // Bollate, hence 5.89. Both the province and the municipality carry an apostrophe into the
        // lookup.
        QTest::newRow("apostrophes, stored as TEXT") << "L'A"
                                                     << "Rocca d'Alto"
                                                     << ""
                                                     << "5.89" << none;
        // At 4000 degree days the result is twice that of Bollate before rounding. A lookup that
        // stopped at the province's first row, Milano with 2404, would give 4.72 instead.
        QTest::newRow("last of its province") << "MI"
                                              << "Sant'Elia"
                                              << ""
                                              << "7.85" << none;
        // The stored text is 'tanti'. It must be reported and not read as zero, which would
        // produce a plausible but false result.
        QTest::newRow("not a number")
            << "MI"
            << "Nebbiosa"
            << ""
            << ""
            << QStringList{box("warning", "Attenzione",
                               "Il dato di riferimento per «Nebbiosa» non è un numero.")};
        // NULL gets the same message as text that is no number, not the one for a missing row: the
        // row is there, its value is unusable.
        QTest::newRow("stored NULL")
            << "MI"
            << "Vuota"
            << ""
            << ""
            << QStringList{box("warning", "Attenzione",
                               "Il dato di riferimento per «Vuota» non è un numero.")};
        // The list still offers Bollate after its row is gone. The expected warning shows that the
        // degree days are read from the database at the time of the calculation and not kept from
        // the filling of the list.
        QTest::newRow("row gone since the list was filled")
            << "MI"
            << "Bollate"
            << "DELETE FROM Comuni WHERE Comune = 'Bollate';"
            << ""
            << QStringList{box("warning", "Attenzione",
                               "Nessun dato di riferimento trovato per «Bollate».")};
        // A failed query is reported as critical, with the database's own message on the second
        // line, whereas a missing row or an unusable value is a warning. The same dropped table
        // stays silent while the list is being filled.
        QTest::newRow("table gone since the list was filled")
            << "MI"
            << "Bollate"
            << "DROP TABLE Comuni;"
            << ""
            << QStringList{box("critical", "Errore database",
                               "Errore durante la lettura dei dati di riferimento:\n"
                               "no such table: Comuni")};
    }

    void calculationUsesTheMunicipality()
    {
        QFETCH(QString, province);
        QFETCH(QString, comune);
        QFETCH(QString, fault);
        QFETCH(QString, result);
        QFETCH(QStringList, boxes);
        const QByteArray sql = comuniSql();
        FixtureFolder folder(sql.constData());
        ModalRecorder recorder;
        Widget w;
        // The form has to be filled before the damage, because the municipality can be chosen only
        // from a list that was read while the table was whole.
        fill_form(w, kFixtureInputs.at(province, comune));
        if (!fault.isEmpty())
            damage_database(fault);
        w.Calcola();
        QCOMPARE(recorder.shown, boxes);
        QCOMPARE(w.lineEdit_Risparmio->text(), result);
        // Saving depends on a result being shown: after a warning or an error the button must stay
        // disabled, so that no report can be written without a number.
        QCOMPARE(w.pushButton_SALVA->isEnabled(), !result.isEmpty());
    }

    // With the capital the report is the one without municipalities; a
    // municipality adds one line after the province.
    void reportNamesTheMunicipality_data()
    {
        // An empty comuneLine means that the report has no line for the municipality at all, not
        // an empty one.
        QTest::addColumn<QString>("comune");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("comuneLine");
        QTest::newRow("capital") << kCapital << "4.72"
                                 << "";
        // The value is stored as 2000.0 but must be printed as 2000, in the same form as an
        // integer.
        QTest::newRow("stored as REAL") << "Bollate"
                                        << "3.93"
                                        << "Comune: Bollate (gradi giorno: 2000, zona E)";
        QTest::newRow("apostrophe") << "Sant'Elia"
                                    << "7.85"
                                    << "Comune: Sant'Elia (gradi giorno: 4000, zona F)";
    }

    void reportNamesTheMunicipality()
    {
        QFETCH(QString, comune);
        QFETCH(QString, result);
        QFETCH(QString, comuneLine);
        const QByteArray sql = comuniSql();
        FixtureFolder folder(sql.constData());
        ModalRecorder recorder;
        Widget w;
        fill_form(w, kFixtureInputs.at("MI", comune));
        w.Calcola();
        QCOMPARE(w.lineEdit_Risparmio->text(), result);
        // The path must be set before Salva(), because the file dialog is answered during that
        // call; the report is then read back from the same path.
        recorder.saveAs = folder.path("dichiarazione.txt");
        w.Salva();

        // The proposed name does not change with the municipality.
        const QString proposed = QDir::toNativeSeparators(
            QDir::homePath() + "/Documents/Chiusura_MI_" + today_year_month_day() + ".txt");
        // The dialog must be the first thing recorded, which also shows that Calcola() raised no
        // box before it. The proposed name is built from the province and today's date alone.
        QCOMPARE(recorder.shown.first(),
                 "dialog | Salva il file | " + proposed + " | File di testo (*.txt)");
        // The complete report for the capital, in order. The rows of asterisks are 74 characters
        // long and the rows of underscores 76; since whole files are compared, a change to either
        // length or to a label has to be made here too.
        QStringList lines = {
            "CHIUSURA OSCURANTE N:",
            QString(74, u'*'),
            "DATI INSERITI:",
            QString(74, u'*'),
            "",
            "Provincia: MI",
            "Tipo di generatore: Unitario",
            "Superficie [m²]: 2",
            "Trasmittanza Infisso [W/m²K]: 1.0",
            "Confine: Esterno",
            "Tipo di chiusura oscurante iniziale: Seleziona",
            "Tipo di chiusura oscurante finale: Seleziona",
            "Resistenza termica supplementare iniziale [m²K/W]: 0.1",
            "Resistenza termica supplementare finale [m²K/W]: 0.2",
            QString(76, u'_'),
            "Risparmio di energia primaria non rinnovabile [kWh/anno]: " + result,
            QString(76, u'_'),
            "Data: " + today_day_month_year(),
            "",
            "Il dichiarante (timbro e firma)",
        };
        // Index 5 is the province and index 6 the generator, so inserting at 6 puts the
        // municipality directly after the province and moves the rest down by one.
        if (!comuneLine.isEmpty())
            lines.insert(6, comuneLine);
        // Opened without QIODevice::Text, so the bytes are compared as they are on disk, with
        // encoding and line endings included. The joined lines need one more newline because
        // join() puts none after the last.
        QFile report(recorder.saveAs);
        QVERIFY(report.open(QIODevice::ReadOnly));
        QCOMPARE(report.readAll(), text_file_bytes(lines.join(u'\n') + u'\n'));
    }

    // What a typed text comes to, on the bundled lists: the entry it spells
    // or the only one containing it, whatever its case and accents; else the
    // entry chosen before, with a box that says why. Results worked out apart
    // from the program, with the inputs of bundledMunicipalities.
    void typingSettlesOnAnEntry_data()
    {
        // The then column says how the field is left: "Calcola", "click outside", or key names
        // separated by blanks and pressed in turn. An empty boxText means that no box may appear.
        // The result is what the form shows at the end, empty where the calculation was refused.
        QTest::addColumn<QString>("province");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("then");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("boxText");
        QTest::addColumn<QString>("result");
        // Takes UTF-8 literals and turns each into a QString, so that the accented names survive
        // and the values have the type declared for the columns, which QFETCH requires.
        const auto row = [](const char *name, const char *province, const char *typed,
                            const char *then, const char *entry, const char *boxText,
                            const char *result) {
            QTest::newRow(name) << QString::fromUtf8(province) << QString::fromUtf8(typed)
                                << QString::fromUtf8(then) << QString::fromUtf8(entry)
                                << QString::fromUtf8(boxText) << QString::fromUtf8(result);
        };
        // The message quotes the text as typed, so this constant suits only the rows that type
        // "san" in lower case.
        const char *several = "Più comuni della provincia contengono «san»: sceglilo dall'elenco.";
        row("whole name, another case", "BL", "CORTINA D'AMPEZZO", "Tab", "Cortina d'Ampezzo", "",
            "28.37");
        row("part of one name, Tab", "BL", "cortina", "Tab", "Cortina d'Ampezzo", "", "28.37");
        row("part of one name, Return", "BL", "cortina", "Return", "Cortina d'Ampezzo", "",
            "28.37");
        // Clicking the button must settle the field before the numbers are taken: 28.37 belongs to
        // Cortina d'Ampezzo, while the capital chosen before would give 19.48.
        row("part of one name, then Calcola", "BL", "cortina", "Calcola", "Cortina d'Ampezzo", "",
            "28.37");
        row("part of one name, popup closed", "BL", "cortina", "Escape", "Cortina d'Ampezzo", "",
            "28.37");
        // Ctrl+Return both settles the field and calculates. The test therefore does not click the
        // button afterwards, and the result must already be there.
        row("part of one name, Ctrl+Return", "BL", "cortina", "Ctrl+Return", "Cortina d'Ampezzo",
            "", "28.37");
        row("without accent", "BL", "arsie", "Return", "Arsiè", "", "19.6");
        row("without accent, capitals", "FC", "FORLI", "Tab", "Forlì", "", "13.36");
        row("without accent, left", "CO", "cantu", "Calcola", "Cantù", "", "16.6");
        // An earlier entry ("Tione di Trento") contains the name typed.
        row("whole name inside another", "TN", "trento", "Return", "Trento", "", "16.43");
        // The names that start with the text come first ("Colle Santa Lucia"
        // is earlier in the table), each group in table order.
        row("several, Return takes the first", "BL", "san", "Return", "San Gregorio nelle Alpi", "",
            "21.88");
        // With several matches on offer, Tab and Return accept the first one without a box.
        // Leaving the field in any other way accepts none of them.
        row("several, Tab takes the first", "BL", "san", "Tab", "San Gregorio nelle Alpi", "",
            "21.88");
        // The first match is already highlighted when the popup opens, so a single Down reaches
        // the second, San Nicolò di Comelico.
        row("several, Down moves on", "BL", "san", "Down Return", "San Nicolò di Comelico", "",
            "27.27");
        row("several, before Caerano di San Marco", "TV", "san", "Return", "San Biagio di Callalta",
            "", "15.0");
        // The click outside gives the box and puts the capital back. The later click on Calcola
        // then finds a settled field and calculates with the capital, hence 19.48.
        row("several, a click elsewhere", "BL", "san", "click outside", "Capoluogo di provincia",
            several, "19.48");
        // Here Calcola is itself what settles the field. The box stops that calculation, so the
        // result stays empty although the entry has gone back to the capital; compare 19.48 in the
        // row before, where the button is pressed only after the box.
        row("several, then Calcola", "BL", "san", "Calcola", "Capoluogo di provincia", several, "");
        row("several, then Ctrl+Return", "BL", "san", "Ctrl+Return", "Capoluogo di provincia",
            several, "");
        // The same difference applies without any match: settling by Return first leaves a later
        // calculation free to use the capital, while settling by Calcola ends with the box and no
        // result.
        row("none", "BL", "atlantide", "Return", "Capoluogo di provincia",
            "Nessun comune della provincia corrisponde a «atlantide».", "19.48");
        row("none, then Calcola", "FC", "xyz", "Calcola", "Capoluogo di provincia",
            "Nessun comune della provincia corrisponde a «xyz».", "");
    }

    // Types without ending the entry, checks the popup, leaves the field in the row's way, and
    // then checks the entry, the box and the result. The calculation comes last, so it works on
    // whatever the field has settled on.
    void typingSettlesOnAnEntry()
    {
        QFETCH(QString, province);
        QFETCH(QString, typed);
        QFETCH(QString, then);
        QFETCH(QString, entry);
        QFETCH(QString, boxText);
        QFETCH(QString, result);
        FixtureFolder folder;
        // QFile::copy does not overwrite, so this succeeds only if the folder holds no database
        // yet; that is why the folder is built here without any SQL.
        QVERIFY(QFile::copy(VELANDRA_APP_DIR "/velandra.sqlite", folder.path("velandra.sqlite")));
        ModalRecorder recorder;
        Widget w;
        // The typing tests need the window active, since a widget has the keyboard focus only in
        // an active window, and both the popup and the settling depend on entering and leaving the
        // field.
        activate(w);
        fill_form(w, kBundledInputs.at(province, kCapital));
        // Qt::Key_unknown stands for no closing key: the text stays unsettled and the popup can be
        // examined before the row's own way of leaving is applied.
        QVERIFY(type_in_list(w.comboBox_Comune, typed, Qt::Key_unknown));
        QWidget *popup = w.comboBox_Comune->completer()->popup();
        // The popup must be open whenever something matches, whether it ends in an entry or in the
        // box for several matches. It stays closed only in the rows that expect "Nessun comune".
        QCOMPARE(popup->isVisible(), boxText.isEmpty() || boxText.contains("Più comuni"));
        if (then == "Calcola") {
            QTest::mouseClick(w.pushButton_CALCOLA, Qt::LeftButton);
        } else if (then == "click outside") {
            // The point is relative to the popup, so it lies ten pixels beyond its upper left
            // corner and hits none of its entries.
            QTest::mouseClick(popup, Qt::LeftButton, {}, QPoint(-10, -10));
        } else {
            // "Down Return" gives two key presses. "Ctrl+Return" contains no blank and stays one
            // word: it falls through to Qt::Key_Return below, and its prefix adds the Control
            // modifier.
            for (const QString &key : then.split(u' ')) {
                const Qt::Key code = key == "Down"     ? Qt::Key_Down
                                     : key == "Tab"    ? Qt::Key_Tab
                                     : key == "Escape" ? Qt::Key_Escape
                                                       : Qt::Key_Return;
                const Qt::KeyboardModifiers modifiers =
                    key.startsWith("Ctrl+") ? Qt::ControlModifier : Qt::NoModifier;
                // While the popup is open the keys go to it, otherwise to the text field. This is
                // decided anew for each key, because one key may close the popup before the next
                // is sent.
                QTest::keyClick(popup->isVisible() ? popup : w.comboBox_Comune->lineEdit(), code,
                                modifiers);
            }
        }
        const QStringList boxes = boxText.isEmpty()
                                      ? QStringList()
                                      : QStringList{box("warning", "Comune non trovato", boxText)};
        // The entry and the box may arrive only after further events have been processed, so these
        // two checks keep the event loop running and try again until they hold or time out.
        QTRY_COMPARE(w.comboBox_Comune->currentText(), entry);
        QTRY_COMPARE(recorder.shown, boxes);
        QVERIFY(!popup->isVisible());
        // In an editable list currentText() is merely the text in the field. Comparing the item at
        // the current index shows that the choice itself has moved and not just the displayed
        // text.
        QCOMPARE(w.comboBox_Comune->itemText(w.comboBox_Comune->currentIndex()), entry);
        // Calcola and Ctrl+Return have already calculated. A further click there would calculate
        // with the restored capital and hide the fact that the first attempt was refused.
        if (then != "Calcola" && then != "Ctrl+Return")
            QTest::mouseClick(w.pushButton_CALCOLA, Qt::LeftButton);
        // Compared a second time because the click must not add another box: by now the field is
        // settled and has nothing left to complain about.
        QCOMPARE(recorder.shown, boxes);
        QCOMPARE(w.lineEdit_Risparmio->text(), result);
    }

    // Entering the field by a click or the keyboard selects what it shows,
    // the capital's entry or a municipality, so that typing starts a search.
    void enteringSelectsTheText_data()
    {
        QTest::addColumn<QString>("comune");
        QTest::addColumn<QString>("how");
        QTest::newRow("capital, click") << kCapital << "click";
        QTest::newRow("capital, Tab") << kCapital << "Tab";
        QTest::newRow("municipality, click") << "Bollate"
                                             << "click";
    }

    void enteringSelectsTheText()
    {
        QFETCH(QString, comune);
        QFETCH(QString, how);
        const QByteArray sql = comuniSql();
        FixtureFolder folder(sql.constData());
        ModalRecorder recorder;
        Widget w;
        activate(w);
        choose(w.comboBox_Prov, "MI");
        choose(w.comboBox_Comune, comune);
        QLineEdit *field = w.comboBox_Comune->lineEdit();
        if (how == "click") {
            // The focus is moved away first, so that the click really enters the field and does
            // not just place the cursor in one that already had the focus.
            w.comboBox_Prov->setFocus();
            QTest::mouseClick(field, Qt::LeftButton, {}, field->rect().center());
        } else {
            // The reason matters: it makes this an entry by keyboard, to be told apart from focus
            // given by a click or by the program.
            w.comboBox_Comune->setFocus(Qt::TabFocusReason);
        }
        QVERIFY(w.comboBox_Comune->hasFocus());
        // Repeated until it holds, since the selection may be made only after the click itself has
        // been dealt with.
        QTRY_COMPARE(field->selectedText(), comune);
        // Typing replaces the selection. With "Bollate" selected, "bol" must leave exactly "bol";
        // without it the letters would be added to the old name, and no completion may be written
        // into the field either.
        QTest::keyClicks(field, "bol");
        QCOMPARE(field->text(), QString("bol"));
        QCOMPARE(recorder.shown, QStringList());
    }

    // Typing over a chosen municipality and settling elsewhere changes the
    // list, and so clears the result shown for the one before.
    void settlingClearsTheResult()
    {
        FixtureFolder folder;
        QVERIFY(QFile::copy(VELANDRA_APP_DIR "/velandra.sqlite", folder.path("velandra.sqlite")));
        ModalRecorder recorder;
        Widget w;
        activate(w);
        fill_form(w, kBundledInputs.at("BL", "Arsiè"));
        w.Calcola();
        QCOMPARE(w.lineEdit_Risparmio->text(), "19.6");
        // Tab accepts the only match for "cortina". The entry changes from Arsiè, so 19.6 no
        // longer belongs to what the form shows and must go.
        QVERIFY(type_in_list(w.comboBox_Comune, "cortina", Qt::Key_Tab));
        QCOMPARE(w.comboBox_Comune->currentText(), "Cortina d'Ampezzo");
        QVERIFY(result_cleared(w));
        QCOMPARE(recorder.shown, QStringList());
    }

    // The bundled table through the window, across the climate zones, with
    // the two rows of Trento and a municipality merged into another since.
    // Results worked out apart from the program, with the bundled boundary
    // coefficient 1.0 and heating factor 1.36.
    void bundledMunicipalities_data()
    {
        QTest::addColumn<QString>("province");
        QTest::addColumn<QString>("comune");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("comuneLine");
        // The row's name is made of the province and the municipality, which keeps the two rows of
        // Trento apart. The municipality is left out of the line given here, as the test adds it
        // in front.
        const auto row = [](const char *province, const char *comune, const char *result,
                            const char *line) {
            QTest::addRow("%s, %s", province, comune)
                << QString::fromUtf8(province) << QString::fromUtf8(comune)
                << QString::fromUtf8(result) << QString::fromUtf8(line);
        };
        // With these inputs each degree day contributes about 0.0064 to the result: 568 × 0.0064 =
        // 3.635, shown as 3.64. New rows can be checked in the same way, but work from the full
        // factors, since a rounded one can miss the last digit.
        row("AG", "Lampedusa e Linosa", "3.64", "(gradi giorno: 568, zona A)");
        row("AG", "Cattolica Eraclea", "5.43", "(gradi giorno: 849, zona B)");
        row("PZ", "Maratea", "8.48", "(gradi giorno: 1325, zona C)");
        row("AG", "Caltabellotta", "12.47", "(gradi giorno: 1949, zona D)");
        // About 16.30, shown as 16.3: the second decimal is dropped when it is zero. A whole
        // number still keeps one decimal, like the 15.0 among the typing rows.
        row("AL", "Alluvioni Cambiò", "16.3", "(gradi giorno: 2547, zona E)");
        row("TN", "Trento", "16.43", "(gradi giorno: 2567, zona E)");
        // This row and the one before share the beginning of their names but not their degree
        // days, 2567 and 3001. Taking one for the other would change both the result and the zone.
        row("TN", "Trento (porzione di territorio più elevata)", "19.21",
            "(gradi giorno: 3001, zona F)");
        // The literal has to be the same text as kCapital, as it is chosen from the list like any
        // municipality. The empty line says that the report must not name one.
        row("TO", "Capoluogo di provincia", "16.75", "");
        row("TO", "Sestriere", "33.06", "(gradi giorno: 5165, zona F)");
        row("BL", "Cortina d'Ampezzo", "28.37", "(gradi giorno: 4433, zona F)");
    }

    void bundledMunicipalities()
    {
        QFETCH(QString, province);
        QFETCH(QString, comune);
        QFETCH(QString, result);
        QFETCH(QString, comuneLine);
        FixtureFolder folder;
        QVERIFY(QFile::copy(VELANDRA_APP_DIR "/velandra.sqlite", folder.path("velandra.sqlite")));
        ModalRecorder recorder;
        Widget w;
        fill_form(w, kBundledInputs.at(province, comune));
        w.Calcola();
        QCOMPARE(recorder.shown, QStringList());
        QCOMPARE(w.lineEdit_Risparmio->text(), result);

        recorder.saveAs = folder.path("dichiarazione.txt");
        w.Salva();
        QFile report(recorder.saveAs);
        // Opened as text, unlike in the comparison of the whole report: line endings are turned
        // into plain newlines, so that the split leaves no carriage return at the end of a line.
        QVERIFY(report.open(QIODevice::ReadOnly | QIODevice::Text));
        const QStringList lines = QString::fromUtf8(report.readAll()).split(u'\n');
        QCOMPARE(lines[5], "Provincia: " + province);
        QCOMPARE(lines[6], comuneLine.isEmpty()
                               ? QStringLiteral("Tipo di generatore: Caldaia a gas naturale")
                               : "Comune: " + comune + u' ' + comuneLine);
    }

    // A closure left on the capital, on the bundled data: the job names
    // Napoli as the capital whose degree days were used, on screen and in the
    // declaration's block, and leaves the place of signing to the declarant;
    // the form's own report is as without municipalities.
    void capitalNamedInTheJob()
    {
        FixtureFolder folder;
        QVERIFY(QFile::copy(VELANDRA_APP_DIR "/velandra.sqlite", folder.path("velandra.sqlite")));
        ModalRecorder recorder;
        Widget w;
        fill_form(w, kBundledInputs.at("NA", kCapital));
        w.Calcola();
        // 1034 degree days at about 0.0064 each make 6.62. The declaration further down names the
        // same 1034, so the calculation and the job must agree on the capital's value.
        QCOMPARE(w.lineEdit_Risparmio->text(), "6.62");
        recorder.saveAs = folder.path("modulo.txt");
        w.Salva();
        QFile report(recorder.saveAs);
        QVERIFY(report.open(QIODevice::ReadOnly | QIODevice::Text));
        QCOMPARE(QString::fromUtf8(report.readAll()).split(u'\n').mid(5, 2),
                 QStringList({"Provincia: NA", "Tipo di generatore: Caldaia a gas naturale"}));

        // The closure calculated in the form goes into the job, where it becomes the first row of
        // the model read below.
        w.groupBox_Pratica->Aggiungi();
        const QModelIndex cell =
            w.groupBox_Pratica->pratica_model()->index(0, PraticaModel::Comune);
        QCOMPARE(cell.data().toString(), "capoluogo di provincia, Napoli");
        // The labels are found by their object names, so renaming them in the panel has to be
        // followed here. On screen the capital comes with its province code, in the table without
        // it.
        QCOMPARE(w.groupBox_Pratica->findChild<QLabel *>("label_ComuneImmobileValore")->text(),
                 "capoluogo di provincia, Napoli (NA)");
        // The window is not shown in this test, so isVisible() would be false for every label.
        // isHidden() tells whether this one was hidden explicitly, which is what matters here.
        QVERIFY(!w.groupBox_Pratica->findChild<QLabel *>("label_ComuneNonScelto")->isHidden());
        recorder.shown.clear();
        // A different file name, so that the declaration does not overwrite the form's report
        // saved above.
        recorder.saveAs = folder.path("dichiarazione.txt");
        w.groupBox_Pratica->Dichiarazione();
        QFile declaration(recorder.saveAs);
        QVERIFY(declaration.open(QIODevice::ReadOnly | QIODevice::Text));
        const QStringList lines = QString::fromUtf8(declaration.readAll()).split(u'\n');
        // The filter keeps each line that begins with one of these words, in file order. An
        // additional municipality or degree day line would therefore fail the comparison, and so
        // would a place written after "Luogo:".
        QCOMPARE(lines.filter(QRegularExpression("^(Comune|Gradi giorno|Luogo)")),
                 QStringList({"Comune: capoluogo di provincia, Napoli (gradi giorno: 1034, zona C)",
                              "Luogo:"}));
    }

    // Today's names and the other official ones, on the bundled tables: what
    // typing one offers (each former municipality with its degree days in the
    // tooltip), the entry taken, the name shown beside it, the result and the
    // report's line. Results worked out apart from the program, with the
    // inputs of bundledMunicipalities.
    void otherNames_data()
    {
        // The offered and tooltips columns run in parallel, one item per match in popup order. The
        // beside column is the label shown in the field next to the entry, empty where the
        // decree's own name was used.
        QTest::addColumn<QString>("province");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("offered");
        QTest::addColumn<QStringList>("tooltips");
        QTest::addColumn<QString>("then");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("beside");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("comuneLine");
        const auto row = [](const char *name, const char *province, const char *typed,
                            const QStringList &offered, const QStringList &tooltips,
                            const char *then, const char *entry, const char *beside,
                            const char *result, const char *line) {
            QTest::newRow(name) << QString::fromUtf8(province) << QString::fromUtf8(typed)
                                << offered << tooltips << QString::fromUtf8(then)
                                << QString::fromUtf8(entry) << QString::fromUtf8(beside)
                                << QString::fromUtf8(result) << QString::fromUtf8(line);
        };
        // Each match shows the name typed for first and then, after the dash, the municipality of
        // the decree that would be taken. This tells apart former municipalities that share one
        // name of today.
        const QStringList pieve = {"Pieve del Grappa – già Crespano del Grappa",
                                   "Pieve del Grappa – già Paderno del Grappa"};
        const QStringList pieveDegreeDays = {"Crespano del Grappa (gradi giorno: 2818, zona E)",
                                             "Paderno del Grappa (gradi giorno: 2745, zona E)"};
        // The choice between the two matters for the result: 2818 degree days give 18.04 and 2745
        // give 17.57, although today both are the same municipality.
        row("merger, the first former one", "TV", "pieve del g", pieve, pieveDegreeDays, "Return",
            "Crespano del Grappa", "oggi Pieve del Grappa", "18.04",
            "Comune: Crespano del Grappa, oggi Pieve del Grappa (gradi giorno: 2818, zona E)");
        row("merger, the second former one", "TV", "pieve del g", pieve, pieveDegreeDays,
            "Down Return", "Paderno del Grappa", "oggi Pieve del Grappa", "17.57",
            "Comune: Paderno del Grappa, oggi Pieve del Grappa (gradi giorno: 2745, zona E)");
        row("merger, clicked", "TV", "pieve del g", pieve, pieveDegreeDays, "click second",
            "Paderno del Grappa", "oggi Pieve del Grappa", "17.57",
            "Comune: Paderno del Grappa, oggi Pieve del Grappa (gradi giorno: 2745, zona E)");
        row("merger of a merger", "BL", "setteville",
            {"Setteville – già Alano di Piave", "Setteville – già Quero", "Setteville – già Vas"},
            {"Alano di Piave (gradi giorno: 3071, zona F)", "Quero (gradi giorno: 3022, zona F)",
             "Vas (gradi giorno: 2928, zona E)"},
            "Down Return", "Quero", "oggi Setteville", "19.34",
            "Comune: Quero, oggi Setteville (gradi giorno: 3022, zona F)");
        row("ISTAT's spelling", "IM", "sanrem", {"Sanremo – San Remo"},
            {"San Remo (gradi giorno: 1105, zona C)"}, "Tab", "San Remo", "oggi Sanremo", "7.07",
            "Comune: San Remo, oggi Sanremo (gradi giorno: 1105, zona C)");
        // A name in another language is treated differently from a name of today: it stands beside
        // the entry without "oggi", and the report joins the two names with a slash.
        row("German name", "BZ", "brixen", {"Brixen – Bressanone"},
            {"Bressanone (gradi giorno: 3507, zona F)"}, "Return", "Bressanone", "Brixen", "22.45",
            "Comune: Bressanone/Brixen (gradi giorno: 3507, zona F)");
        row("German name, left by Calcola", "BZ", "BRIXEN", {"Brixen – Bressanone"},
            {"Bressanone (gradi giorno: 3507, zona F)"}, "Calcola", "Bressanone", "Brixen", "22.45",
            "Comune: Bressanone/Brixen (gradi giorno: 3507, zona F)");
        row("Slovenian name", "TS", "trst", {"Trst – Trieste"},
            {"Trieste (gradi giorno: 2102, zona E)"}, "Return", "Trieste", "Trst", "13.45",
            "Comune: Trieste/Trst (gradi giorno: 2102, zona E)");
        // The first match is highlighted at the start, so two Downs lead to the third, Leinì,
        // whose 2722 degree days give 17.42.
        row("made from parts", "TO", "mappano",
            {"Mappano – parte di Borgaro Torinese", "Mappano – parte di Caselle Torinese",
             "Mappano – parte di Leinì", "Mappano – parte di Settimo Torinese"},
            {"Borgaro Torinese (gradi giorno: 2639, zona E)",
             "Caselle Torinese (gradi giorno: 2770, zona E)", "Leinì (gradi giorno: 2722, zona E)",
             "Settimo Torinese (gradi giorno: 2664, zona E)"},
            "Down Down Return", "Leinì", "oggi Mappano", "17.42",
            "Comune: Leinì, oggi Mappano (gradi giorno: 2722, zona E)");
        // Another province has a "Colli Verdi" too: only this one's are offered.
        row("name of two provinces", "PV", "colli verdi",
            {"Colli Verdi – già Canevino", "Colli Verdi – già Ruino", "Colli Verdi – già Valverde"},
            {"Canevino (gradi giorno: 2917, zona E)", "Ruino (gradi giorno: 3100, zona F)",
             "Valverde (gradi giorno: 3165, zona F)"},
            "Down Return", "Ruino", "oggi Colli Verdi", "19.84",
            "Comune: Ruino, oggi Colli Verdi (gradi giorno: 3100, zona F)");
        // The decree's own name comes first, and is taken as without the table.
        row("decree's name", "IM", "san remo", {"San Remo"}, {""}, "Return", "San Remo", "", "7.07",
            "Comune: San Remo (gradi giorno: 1105, zona C)");
        // A decree's name that a merger kept is offered with the former
        // municipalities it took in, as a merged name is; typed whole, the
        // decree's own is highlighted and taken when the field settles.
        const QStringList montalto = {"Montalto Pavese", "Montalto Pavese – già Lirio"};
        const QStringList montaltoDegreeDays = {"Montalto Pavese (gradi giorno: 3138, zona F)",
                                                "Lirio (gradi giorno: 2944, zona E)"};
        row("decree's name kept by a merger", "PV", "Montalto Pavese", montalto, montaltoDegreeDays,
            "Return", "Montalto Pavese", "", "20.08",
            "Comune: Montalto Pavese (gradi giorno: 3138, zona F)");
        // Two matches are on offer, yet leaving by Calcola raises no box: the text spells the
        // decree's own name in full, apart from case, and that settles it. A part shared by both
        // would have been refused.
        row("decree's name kept by a merger, left by Calcola", "PV", "montalto pavese", montalto,
            montaltoDegreeDays, "Calcola", "Montalto Pavese", "", "20.08",
            "Comune: Montalto Pavese (gradi giorno: 3138, zona F)");
        row("decree's name kept by a merger, its former one", "PV", "Montalto Pavese", montalto,
            montaltoDegreeDays, "Down Return", "Lirio", "oggi Montalto Pavese", "18.84",
            "Comune: Lirio, oggi Montalto Pavese (gradi giorno: 2944, zona E)");
        // The same municipality and the same 18.04 as through "pieve del g", but nothing is shown
        // beside it and the report omits today's name: the name used for the search decides the
        // wording, not the number.
        row("decree's name before today's", "TV", "crespano", {"Crespano del Grappa"}, {""},
            "Return", "Crespano del Grappa", "", "18.04",
            "Comune: Crespano del Grappa (gradi giorno: 2818, zona E)");
    }

    void otherNames()
    {
        QFETCH(QString, province);
        QFETCH(QString, typed);
        QFETCH(QStringList, offered);
        QFETCH(QStringList, tooltips);
        QFETCH(QString, then);
        QFETCH(QString, entry);
        QFETCH(QString, beside);
        QFETCH(QString, result);
        QFETCH(QString, comuneLine);
        FixtureFolder folder;
        QVERIFY(QFile::copy(VELANDRA_APP_DIR "/velandra.sqlite", folder.path("velandra.sqlite")));
        ModalRecorder recorder;
        Widget w;
        activate(w);
        fill_form(w, kBundledInputs.at(province, kCapital));
        // The field's logic is a child object of the list, and from it the test reads the
        // suggestions and later the chosen municipality.
        const auto *field = w.comboBox_Comune->findChild<ComuneField *>();
        QVERIFY(field);
        QVERIFY(type_in_list(w.comboBox_Comune, typed, Qt::Key_unknown));
        auto *popup = w.comboBox_Comune->completer()->popup();
        QVERIFY(popup->isVisible());
        QCOMPARE(field->suggestions(), offered);
        // A screen reader reads each match as it is painted.
        QAccessibleInterface *matches = QAccessible::queryAccessibleInterface(popup);
        // A null interface would crash the loop below, so it is ruled out first.
        QVERIFY(matches);
        QStringList read;
        for (int row = 0; row < popup->model()->rowCount(); ++row)
            read.append(matches->tableInterface()->cellAt(row, 0)->text(QAccessible::Name));
        QCOMPARE(read, offered);
        // Read from the model's tooltip role, so that no mouse has to hover over the entries and
        // no timing is involved.
        QStringList shownTooltips;
        for (int row = 0; row < popup->model()->rowCount(); ++row)
            shownTooltips.append(popup->model()->index(row, 0).data(Qt::ToolTipRole).toString());
        QCOMPARE(shownTooltips, tooltips);

        if (then == "Calcola") {
            QTest::mouseClick(w.pushButton_CALCOLA, Qt::LeftButton);
        } else if (then == "click second") {
            // visualRect() gives coordinates of the viewport, so the click goes to the viewport
            // and not to the popup, whose frame would shift the point. Row 1 is the second match.
            const QRect second = popup->visualRect(popup->model()->index(1, 0));
            QTest::mouseClick(popup->viewport(), Qt::LeftButton, {}, second.center());
        } else {
            for (const QString &key : then.split(u' ')) {
                const Qt::Key code = key == "Down"  ? Qt::Key_Down
                                     : key == "Tab" ? Qt::Key_Tab
                                                    : Qt::Key_Return;
                QTest::keyClick(popup, code);
            }
        }
        // The entry is checked only once the popup has closed, because the choice may still be
        // under way while it is open.
        QTRY_VERIFY(!popup->isVisible());
        QCOMPARE(w.comboBox_Comune->currentText(), entry);
        QCOMPARE(w.comboBox_Comune->itemText(w.comboBox_Comune->currentIndex()), entry);
        // The label is a child of the text field itself. It exists even when there is nothing to
        // show, so its visibility is compared, and its text only when one is expected.
        const auto *besideLabel = w.comboBox_Comune->lineEdit()->findChild<QLabel *>();
        QVERIFY(besideLabel);
        QCOMPARE(besideLabel->isVisible(), !beside.isEmpty());
        if (!beside.isEmpty())
            QCOMPARE(besideLabel->text(), beside);
        if (then != "Calcola")
            QTest::mouseClick(w.pushButton_CALCOLA, Qt::LeftButton);
        QCOMPARE(recorder.shown, QStringList());
        QCOMPARE(w.lineEdit_Risparmio->text(), result);

        recorder.saveAs = folder.path("dichiarazione.txt");
        w.Salva();
        QFile report(recorder.saveAs);
        QVERIFY(report.open(QIODevice::ReadOnly | QIODevice::Text));
        const QStringList lines = QString::fromUtf8(report.readAll()).split(u'\n');
        QCOMPARE(lines[6], comuneLine);
    }

    // Today's name that several former municipalities share names none of
    // them: leaving the field keeps the entry chosen before and says so; the
    // same entry reached by another name clears the result, whose report
    // would differ.
    void todaysNameOfSeveral()
    {
        FixtureFolder folder;
        QVERIFY(QFile::copy(VELANDRA_APP_DIR "/velandra.sqlite", folder.path("velandra.sqlite")));
        ModalRecorder recorder;
        Widget w;
        activate(w);
        fill_form(w, kBundledInputs.at("TV", "Crespano del Grappa"));
        w.Calcola();
        QCOMPARE(w.lineEdit_Risparmio->text(), "18.04");
        // Escape closes the popup without accepting a match. The typed text is a full name, but
        // one shared by two former municipalities, so it cannot settle on either.
        QVERIFY(type_in_list(w.comboBox_Comune, "Pieve del Grappa", Qt::Key_Escape));
        QTRY_COMPARE(recorder.shown,
                     QStringList{box("warning", "Comune non trovato",
                                     "Più comuni della provincia contengono «Pieve del Grappa»: "
                                     "sceglilo dall'elenco.")});
        QCOMPARE(w.comboBox_Comune->currentText(), "Crespano del Grappa");
        // The entry is the same as before and was not reached by another name, so the result on
        // show is still right and must survive the failed search.
        QCOMPARE(w.lineEdit_Risparmio->text(), "18.04");

        activate(w);
        // Return takes the first match, which is the entry already chosen. The index does not
        // move, so the clearing of the result has to come from the change of name: the report
        // would now add "oggi Pieve del Grappa".
        QVERIFY(type_in_list(w.comboBox_Comune, "pieve del g", Qt::Key_Return));
        QTRY_COMPARE(w.comboBox_Comune->currentText(), "Crespano del Grappa");
        QVERIFY(result_cleared(w));
        // Choosing it from the list again is choosing it by the decree's name.
        choose(w.comboBox_Comune, "Paderno del Grappa");
        // The detour through Paderno makes this a real change of entry; choosing the entry already
        // current would change nothing in the list.
        choose(w.comboBox_Comune, "Crespano del Grappa");
        QVERIFY(!w.comboBox_Comune->lineEdit()->findChild<QLabel *>()->isVisible());
        // Checked besides the label, because the chosen municipality must have forgotten the other
        // name as well, and not merely stopped showing it.
        QVERIFY(!w.comboBox_Comune->findChild<ComuneField *>()->chosen_comune()->altroNome);
    }

    // Without the table of other names, today's names find nothing and the
    // field says nothing of their sources, as before.
    void withoutOtherNames()
    {
        const QByteArray sql = comuniSql();
        FixtureFolder folder(sql.constData());
        ModalRecorder recorder;
        Widget w;
        activate(w);
        choose(w.comboBox_Prov, "MI");
        // The tooltip must be empty and not a heading without sources, even with a province chosen
        // and its municipalities listed.
        QCOMPARE(w.comboBox_Comune->toolTip(), QString());
        QVERIFY(type_in_list(w.comboBox_Comune, "pieve", Qt::Key_Return));
        QTRY_COMPARE(recorder.shown,
                     QStringList{box("warning", "Comune non trovato",
                                     "Nessun comune della provincia corrisponde a «pieve».")});
        QCOMPARE(w.comboBox_Comune->currentText(), kCapital);
    }

    // With the table, the field names its sources.
    void sourcesNamed()
    {
        FixtureFolder folder;
        QVERIFY(QFile::copy(VELANDRA_APP_DIR "/velandra.sqlite", folder.path("velandra.sqlite")));
        Widget w;
        choose(w.comboBox_Prov, "BZ");
        const QString about = w.comboBox_Comune->toolTip();
        // Only fragments are looked for, so the wording around them may change. The fragment is
        // also the failure message and tells which source is missing.
        for (const char *source : {"DPR 412/93", "Fonte: ISTAT", "Fonte: ANPR", "CC BY"})
            QVERIFY2(about.contains(QLatin1String(source)), source);
    }

    // The whole text naming one of Sardinia's new provinces, by a name or
    // an abbreviation, in any case and spelling, is told above the field
    // which province holds its municipalities, whatever province is chosen,
    // until the text changes or the field settles; part of a name, or a
    // municipality, is not.
    void sardinianProvinceHint_data()
    {
        // The province column is the one chosen in the form, which often differs from the one the
        // hint points to. An empty hint means that the label must stay hidden.
        QTest::addColumn<QString>("province");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("hint");
        const QString gallura = "I comuni della Gallura Nord-Est Sardegna si trovano sotto SS";
        const QString ogliastra = "I comuni dell'Ogliastra si trovano sotto NU";
        const QString campidano = "I comuni del Medio Campidano si trovano sotto SU";
        const QString sulcis = "I comuni del Sulcis Iglesiente si trovano sotto SU";
        QTest::newRow("OT under NU") << "NU"
                                     << "OT" << gallura;
        // This text matches municipalities of SS as well, so the hint has to appear together with
        // the popup and not in place of it.
        QTest::newRow("Gallura under SS, beside its matches") << "SS"
                                                              << "gallura" << gallura;
        QTest::newRow("Olbia-Tempio, blank for hyphen") << "CA"
                                                        << "olbia tempio" << gallura;
        QTest::newRow("full name") << "TO"
                                   << "GALLURA NORD-EST SARDEGNA" << gallura;
        QTest::newRow("Ogliastra") << "SS"
                                   << "Ogliastra" << ogliastra;
        QTest::newRow("OG") << "NU"
                            << "og" << ogliastra;
        QTest::newRow("Medio Campidano") << "CA"
                                         << "Medio Campidano" << campidano;
        // The hint appears even when the province it names is the one already chosen.
        QTest::newRow("VS") << "SU"
                            << "VS" << campidano;
        QTest::newRow("Sulcis") << "SU"
                                << "Sulcis" << sulcis;
        QTest::newRow("Sulcis Iglesiente") << "OR"
                                           << "sulcis iglesiente" << sulcis;
        QTest::newRow("CI") << "CA"
                            << "CI" << sulcis;
        // One letter short of "gallura": the comparison is with the whole text, unlike the search
        // for municipalities, where a part is enough.
        QTest::newRow("part of a name") << "SS"
                                        << "gallur"
                                        << "";
        QTest::newRow("a municipality") << "SS"
                                        << "Olbia"
                                        << "";
        QTest::newRow("more than a name") << "SS"
                                          << "OT 2"
                                          << "";
    }

    void sardinianProvinceHint()
    {
        QFETCH(QString, province);
        QFETCH(QString, typed);
        QFETCH(QString, hint);
        FixtureFolder folder;
        QVERIFY(QFile::copy(VELANDRA_APP_DIR "/velandra.sqlite", folder.path("velandra.sqlite")));
        ModalRecorder recorder;
        Widget w;
        activate(w);
        choose(w.comboBox_Prov, province);
        auto *label = w.comboBox_Comune->findChild<QLabel *>("label_AvvisoProvincia");
        QVERIFY(label);
        QVERIFY(type_in_list(w.comboBox_Comune, typed, Qt::Key_unknown));
        QCOMPARE(label->isVisible(), !hint.isEmpty());
        // Read with the field by a screen reader.
        QCOMPARE(w.comboBox_Comune->lineEdit()->accessibleDescription(), hint);
        // A row without a hint is finished here, as the rest follows the label through
        // disappearing and coming back.
        if (hint.isEmpty())
            return;
        QCOMPARE(label->text(), hint);
        // Above the field, so that it covers neither the field nor its matches.
        QVERIFY(label->mapToGlobal(QPoint(0, label->height())).y()
                <= w.comboBox_Comune->mapToGlobal(QPoint(0, 0)).y());
        // Removing the last letter turns "OT" into "O", which names no province, so the hint must
        // go at once, without waiting for the field to settle.
        QTest::keyClick(w.comboBox_Comune->lineEdit(), Qt::Key_Backspace);
        QVERIFY(!label->isVisible());
        // Types the removed letter again, which restores the text exactly, and the hint with it.
        QTest::keyClicks(w.comboBox_Comune->lineEdit(), typed.right(1));
        QVERIFY(label->isVisible());
        // Clicking another button settles the field, and clearing the form empties it. Both the
        // label and the description for screen readers must be gone afterwards.
        QTest::mouseClick(w.pushButton_PULISCI, Qt::LeftButton);
        QTRY_VERIFY(!label->isVisible());
        QCOMPARE(w.comboBox_Comune->lineEdit()->accessibleDescription(), QString());
    }

    // Settled where no municipality matches, the new province's name has
    // the box repeat where its municipalities are.
    void sardinianProvinceNotFound()
    {
        FixtureFolder folder;
        QVERIFY(QFile::copy(VELANDRA_APP_DIR "/velandra.sqlite", folder.path("velandra.sqlite")));
        ModalRecorder recorder;
        Widget w;
        activate(w);
        choose(w.comboBox_Prov, "TO");
        QVERIFY(type_in_list(w.comboBox_Comune, "Ogliastra", Qt::Key_Return));
        // The box holds two lines: the usual message that nothing matches, and then the same
        // sentence as the hint above the field. No municipality of TO contains "Ogliastra".
        QTRY_COMPARE(recorder.shown,
                     QStringList{box("warning", "Comune non trovato",
                                     "Nessun comune della provincia corrisponde a «Ogliastra».\n"
                                     "I comuni dell'Ogliastra si trovano sotto NU")});
    }

    // Each hint names the province where the bundled data hold a town of the
    // new province: found there by its name.
    void sardinianHintsLeadToTheirTowns_data()
    {
        QTest::addColumn<QString>("abbreviation");
        QTest::addColumn<QString>("province");
        QTest::addColumn<QString>("town");
        QTest::newRow("Gallura") << "OT"
                                 << "SS"
                                 << "Olbia";
        QTest::newRow("Ogliastra") << "OG"
                                   << "NU"
                                   << "Tortolì";
        QTest::newRow("Medio Campidano") << "VS"
                                         << "SU"
                                         << "Sanluri";
        QTest::newRow("Sulcis Iglesiente") << "CI"
                                           << "SU"
                                           << "Carbonia";
    }

    // Follows a hint as a user would: types the abbreviation under an unrelated province, reads
    // the province named at the end of the hint, chooses it and looks for the town there.
    void sardinianHintsLeadToTheirTowns()
    {
        QFETCH(QString, abbreviation);
        QFETCH(QString, province);
        QFETCH(QString, town);
        FixtureFolder folder;
        QVERIFY(QFile::copy(VELANDRA_APP_DIR "/velandra.sqlite", folder.path("velandra.sqlite")));
        ModalRecorder recorder;
        Widget w;
        activate(w);
        choose(w.comboBox_Prov, "TO");
        QVERIFY(type_in_list(w.comboBox_Comune, abbreviation, Qt::Key_unknown));
        const auto *label = w.comboBox_Comune->findChild<QLabel *>("label_AvvisoProvincia");
        QVERIFY(label->text().endsWith(" si trovano sotto " + province));
        // The province changes while the abbreviation is still unsettled in the field. The final
        // check of recorder.shown requires that this raises no box for the abandoned text.
        choose(w.comboBox_Prov, province);
        QVERIFY(type_in_list(w.comboBox_Comune, town, Qt::Key_Return));
        QTRY_COMPARE(w.comboBox_Comune->currentText(), town);
        QCOMPARE(w.comboBox_Comune->itemText(w.comboBox_Comune->currentIndex()), town);
        QCOMPARE(recorder.shown, QStringList());
    }

    // The municipality field's tooltip tells, for the provinces that hold
    // the new provinces' municipalities or held them until 2005, which
    // province to choose for each.
    void sardinianProvincesInTheTooltip_data()
    {
        // The lines column holds what follows the sources in the tooltip, in order. CA and SU
        // expect the same two lines, although the municipalities are found under SU only.
        QTest::addColumn<QString>("province");
        QTest::addColumn<QStringList>("lines");
        const QString campidano = "I comuni del Medio Campidano si trovano sotto SU";
        const QString sulcis = "I comuni del Sulcis Iglesiente si trovano sotto SU";
        QTest::newRow("SS") << "SS"
                            << QStringList{
                                   "I comuni della Gallura Nord-Est Sardegna si trovano sotto SS"};
        QTest::newRow("NU") << "NU" << QStringList{"I comuni dell'Ogliastra si trovano sotto NU"};
        QTest::newRow("SU") << "SU" << QStringList{campidano, sulcis};
        QTest::newRow("CA") << "CA" << QStringList{campidano, sulcis};
        QTest::newRow("OR") << "OR" << QStringList();
        QTest::newRow("TO") << "TO" << QStringList();
    }

    void sardinianProvincesInTheTooltip()
    {
        QFETCH(QString, province);
        QFETCH(QStringList, lines);
        FixtureFolder folder;
        QVERIFY(QFile::copy(VELANDRA_APP_DIR "/velandra.sqlite", folder.path("velandra.sqlite")));
        Widget w;
        choose(w.comboBox_Prov, province);
        // The size is compared before the content, so a province without hints must have exactly
        // the two lines of the sources. mid(2) then leaves an empty list for it.
        const QStringList about = w.comboBox_Comune->toolTip().split(u'\n');
        // After the sources' two lines.
        QCOMPARE(about.size(), 2 + lines.size());
        QCOMPARE(about.mid(2), lines);
    }

    // Filling the list for the province with the most municipalities.
    void benchmarkTorino()
    {
        FixtureFolder folder;
        QVERIFY(QFile::copy(VELANDRA_APP_DIR "/velandra.sqlite", folder.path("velandra.sqlite")));
        Widget w;
        // Fills the list once before the measurement, so that the measured calls refill a list
        // that is already full.
        choose(w.comboBox_Prov, "TO");
        QBENCHMARK
        {
            w.load_comuni();
        }
        // The capital's entry and 315 municipalities. The measured block may run many times, so
        // this also shows that each load replaces the entries and does not add to them.
        QCOMPARE(w.comboBox_Comune->count(), 316);
    }
};

// Supplies main() with the application object that the widgets need and runs the slots. The class
// is defined in this source file, so the moc output has to be included after it.
QTEST_MAIN(TestComuni)
#include "tst_comuni.moc"
