/*
 * Tests the window at start-up in three stages: the bare form that Ui_Widget lays out, a Widget
 * built over a prepared database folder, and the finished program run as a separate process. A
 * slot ending in _data supplies the rows for the slot of the same name. Most Widget tests first
 * prepare the folder, then create a ModalRecorder, then build the window, because the constructor
 * already reads the tables and may raise message boxes. The recorded boxes are compared as a whole
 * list, so their number and order count as much as their text.
 */
#include "testsupport.h"
#include "widget.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSpacerItem>
#include <QTest>
#include <QWheelEvent>

namespace {

// Turns a layout item into text that formRows() can compare, such as "QLabel label_Prov" or
// "spacer 589x20 Expanding/Minimum". A spacer has its horizontal policy spelled out only if it is
// Expanding and its vertical one only if it is Minimum; anything else reads "other", which no
// expected row contains. A nested layout is reported without its contents.
QString itemName(QLayoutItem *item)
{
    if (QWidget *widget = item->widget())
        return QString::fromLatin1(widget->metaObject()->className()) + u' ' + widget->objectName();
    if (QSpacerItem *spacer = item->spacerItem()) {
        const QSizePolicy policy = spacer->sizePolicy();
        return QStringLiteral("spacer %1x%2 %3/%4")
            .arg(spacer->sizeHint().width())
            .arg(spacer->sizeHint().height())
            .arg(policy.horizontalPolicy() == QSizePolicy::Expanding ? "Expanding" : "other",
                 policy.verticalPolicy() == QSizePolicy::Minimum ? "Minimum" : "other");
    }
    return QStringLiteral("layout");
}

// The lists filled from one table each, in the order of kTables. The municipality list is not
// among them, so the loops over this result make no statement about it.
QList<QComboBox *> lists(Widget &w)
{
    return {w.comboBox_Prov,    w.comboBox_Amb,        w.comboBox_impterm,  w.comboBox_ChiuIN,
            w.comboBox_ChiuFin, w.comboBox_tipotelaio, w.comboBox_tipovetro};
}

// Keeps index order and repeated entries, so a comparison also notices a sorted or reduced list.
QStringList entries(QComboBox *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->itemText(i));
    return texts;
}

// Two neighbouring messages in queryErrors() share one table, found by position, so this order has
// to follow the order of the messages there.
const QStringList kTables = {"Provincie",
                             "Ambiente",
                             "TabellaRend",
                             "Tabellatipochiusure",
                             "Tabellatipochiusurefinali",
                             "Tipo di telaio",
                             "Tipo di vetro"};

// Builds the boxes expected when every start-up query fails. Each table is read twice, once for
// its entries and once for its last row, which makes 14 boxes for 7 tables. A description without
// %table, such as "file is not a database", goes into all of them unchanged.
QStringList queryErrors(const QString &description)
{
    const QStringList texts = {
        "Errore durante la lettura delle province:",
        "Errore durante la lettura dell’ultima provincia:",
        "Errore durante la lettura degli ambienti:",
        "Errore durante la lettura dell’ultimo ambiente:",
        "Errore durante la lettura degli impianti:",
        "Errore durante la lettura dell’ultimo tipo impianto:",
        "Errore durante la lettura del tipo di chiusura iniziale:",
        "Errore durante la lettura dell’ultima chiusure IN:",
        "Errore durante la lettura del tipo di chiusura finale:",
        "Errore durante la lettura dell’ultima chiusure FIN:",
        "Errore durante la lettura del tipo di telaio:",
        "Errore durante la lettura dell’ultimo tipo di telaio:",
        "Errore durante la lettura del tipo di vetro:",
        "Errore durante la lettura dell’ultimo tipo di vetro:",
    };
    QStringList boxes;
    for (int i = 0; i < texts.size(); ++i) {
        // A fresh copy for each box: replace() works in place, and the marker would be gone after
        // the first table.
        QString detail = description;
        // Integer division pairs the messages: i = 4 and i = 5 both give 2, which is TabellaRend.
        detail.replace("%table", kTables[i / 2]);
        boxes.append(box("warning", "Errore Query", texts[i] + u'\n' + detail));
    }
    return boxes;
}

} // namespace

// Qt Test runs the private slots in the order of their declaration, and once per row where a _data
// slot exists. Every slot builds its own window, so none depends on what an earlier one left in
// the form.
class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before all other slots, and a failure recorded here keeps them from
    // running.
    void initTestCase() { verify_requested_locale(); }

    // One row for each row of the form's grid, 0 to 20. An empty layout name means that the cell
    // holds its widget or spacer directly instead of a horizontal layout. A row inserted into the
    // form shifts the numbers after it and also changes the row count that formRows() expects.
    void formRows_data()
    {
        // The column names and types must match the QFETCH lines of formRows(), which looks the
        // values up by name at run time.
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QStringList>("items");
        // The grid row becomes part of the test's name, so a failure in "row 13" points straight
        // to its place in the form.
        const auto row = [](int r, const char *layout, QStringList items) {
            QTest::addRow("row %d", r) << r << QString::fromLatin1(layout) << items;
        };
        row(0, "horizontalLayout", {"QLabel label_Prov", "QLabel label_Amb"});
        row(1, "horizontalLayout_2", {"QComboBox comboBox_Prov", "QComboBox comboBox_Amb"});
        row(2, "horizontalLayout_14", {"QLabel label_Comune"});
        row(3, "horizontalLayout_15", {"QComboBox comboBox_Comune"});
        row(4, "horizontalLayout_3", {"QLabel label_impterm", "QLabel label_sup"});
        row(5, "horizontalLayout_4", {"QComboBox comboBox_impterm", "QLineEdit lineEdit_SUP"});
        // The sizes, a row of their own under the area they fill: the label
        // under the system's, the sizes under the area.
        row(6, "horizontalLayout_Dimensioni", {"QLabel label_Dimensioni", "layout"});
        row(7, "horizontalLayout_5", {"QLabel label_ChiuIN", "QLabel label_ChiuFin"});
        row(8, "horizontalLayout_6", {"QComboBox comboBox_ChiuIN", "QComboBox comboBox_ChiuFin"});
        row(9, "horizontalLayout_7", {"QLabel label_resIN", "QLabel label_ResFin"});
        row(10, "horizontalLayout_13", {"QLineEdit lineEdit_ResIN", "QLineEdit lineEdit_ResFin"});
        row(11, "", {"spacer 589x20 Expanding/Minimum"});
        row(12, "horizontalLayout_8", {"QLabel label_tipoditelaio", "QLabel label_tipovetro"});
        row(13, "horizontalLayout_9",
            {"QComboBox comboBox_tipotelaio", "QComboBox comboBox_tipovetro"});
        row(14, "", {"QLabel label_trasmInfisso"});
        row(15, "horizontalLayout_10", {"QLineEdit lineEdit_trasmittanza", "QCheckBox checkBox"});
        row(16, "", {"spacer 589x20 Expanding/Minimum"});
        row(17, "horizontalLayout_11",
            {"QPushButton pushButton_CALCOLA", "QPushButton pushButton_PULISCI"});
        row(18, "", {"spacer 589x20 Expanding/Minimum"});
        row(19, "", {"QLabel label_Risparmio"});
        row(20, "horizontalLayout_12",
            {"QLineEdit lineEdit_Risparmio", "spacer 40x20 Expanding/Minimum",
             "QPushButton pushButton_SALVA"});
    }

    void formRows()
    {
        QFETCH(int, row);
        QFETCH(QString, layout);
        QFETCH(QStringList, items);
        // The form is set up on a plain QWidget, so the constructor of Widget does not run and no
        // database is needed.
        QWidget window;
        Ui_Widget form;
        form.setupUi(&window);
        QCOMPARE(form.gridLayout->rowCount(), 21);
        QCOMPARE(form.gridLayout->columnCount(), 1);
        QLayoutItem *cell = form.gridLayout->itemAtPosition(row, 0);
        // An unoccupied grid position gives a null item, so the slot has to stop here before the
        // cell is used.
        QVERIFY(cell);
        QStringList found;
        if (QLayout *rowLayout = cell->layout()) {
            QCOMPARE(rowLayout->objectName(), layout);
            // The name alone would not show the direction of the layout; the cast succeeds only
            // for a horizontal one.
            QVERIFY(qobject_cast<QHBoxLayout *>(rowLayout));
            for (int i = 0; i < rowLayout->count(); ++i)
                found.append(itemName(rowLayout->itemAt(i)));
        } else {
            QVERIFY(layout.isEmpty());
            found.append(itemName(cell));
        }
        QCOMPARE(found, items);
        // The form's own widgets, not the parts a list makes for itself, nor
        // the job's panel beside them.
        for (QWidget *widget :
             window.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            // Layouts are not widgets: what a nested layout holds has the window itself as its
            // parent. The direct children therefore include the labels and fields of all rows, not
            // just those of the row under test.
            if (widget == form.groupBox_Pratica)
                continue;
            const QSizePolicy policy = widget->sizePolicy();
            QCOMPARE(policy.horizontalPolicy(), QSizePolicy::Expanding);
            QCOMPARE(policy.verticalPolicy(), QSizePolicy::Fixed);
            QCOMPARE(policy.horizontalStretch(), 0);
            QCOMPARE(policy.hasHeightForWidth(), false);
        }
    }

    // Describes the form as setupUi() leaves it, before anything is loaded: the lists are empty,
    // and the fields that wait for a choice or a result are disabled.
    void formBeforeData()
    {
        QWidget window;
        Ui_Widget form;
        form.setupUi(&window);
        QCOMPARE(window.objectName(), "Widget");
        QCOMPARE(window.windowTitle(), "Form");
        // The form and the job's panel beside it, within a 1280-pixel screen.
        QCOMPARE(window.size(), QSize(1260, 564));
        QCOMPARE(window.sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
        QCOMPARE(window.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
        // The form's lists, not the job panel's.
        QList<QComboBox *> lists = window.findChildren<QComboBox *>();
        // findChildren() searches at every depth, so the panel's lists come back too and would
        // upset both the checks in the loop and the count of nine. Within this slot the local
        // variable hides the lists() helper.
        lists.removeIf([&](QComboBox *list) { return form.groupBox_Pratica->isAncestorOf(list); });
        for (QComboBox *list : lists) {
            QCOMPARE(list->count(), 0);
            // One comparison covers both cases: the municipality list must be editable and every
            // other list must not be.
            QCOMPARE(list->isEditable(), list == form.comboBox_Comune);
        }
        // Seven lists of the reference data, the municipalities and the
        // sizes' unit.
        QCOMPARE(lists.size(), 9);
        // The municipality list takes typed text only to find an entry.
        QVERIFY(!form.comboBox_Comune->isEnabled());
        QCOMPARE(form.comboBox_Comune->insertPolicy(), QComboBox::NoInsert);
        QVERIFY(form.lineEdit_SUP->isEnabled());
        QVERIFY(!form.lineEdit_ResIN->isEnabled());
        QVERIFY(!form.lineEdit_ResFin->isEnabled());
        QVERIFY(!form.lineEdit_trasmittanza->isEnabled());
        QVERIFY(!form.lineEdit_Risparmio->isEnabled());
        QVERIFY(form.pushButton_CALCOLA->isEnabled());
        QVERIFY(form.pushButton_PULISCI->isEnabled());
        QVERIFY(!form.pushButton_SALVA->isEnabled());
        // The fields above are locked by being disabled, not by being read-only. The search is
        // recursive, so it also reaches the line edit inside the editable municipality list.
        for (QLineEdit *field : window.findChildren<QLineEdit *>())
            QVERIFY(!field->isReadOnly());
    }

    void formTexts()
    {
        QWidget window;
        Ui_Widget form;
        form.setupUi(&window);
        const QList<std::pair<QString, QString>> texts = {
            {form.label_Prov->text(), "Inserisci la sigla della provincia:"},
            {form.label_Amb->text(), "Inserisci l'ambiente di confine:"},
            {form.label_Comune->text(), "Inserisci il comune:"},
            {form.label_impterm->text(), "Inserisci l'impianto termico esistente:"},
            {form.label_sup->text(), "Inserisci la superficie [m²] della chiusura oscurante:"},
            {form.label_ChiuIN->text(), "Inserisci il tipo di chiusura oscurante iniziale:"},
            {form.label_ChiuFin->text(), "Inserisci il tipo di chiusura oscurante finale:"},
            {form.label_resIN->text(), "Resistenza termica supplementare iniziale [m² K /W]:"},
            {form.label_ResFin->text(), "Resistenza termica supplementare finale [m² K /W]:"},
            {form.label_tipoditelaio->text(), "Inserisci il tipo di telaio dell'infisso:"},
            {form.label_tipovetro->text(), "Inserisci il tipo di vetro dell'infisso:"},
            {form.label_trasmInfisso->text(), "Trasmittanza solo infisso [W/m² K]:"},
            {form.checkBox->text(), "Abilita inserimento manuale trasmittanza"},
            {form.pushButton_CALCOLA->text(), "Calcola"},
            {form.pushButton_PULISCI->text(), "Pulisci"},
            {form.label_Risparmio->text(),
             "Risparmio di energia primaria non rinnovabile [kWh/anno]"},
            {form.pushButton_SALVA->text(), "Salva"},
            {form.label_Dimensioni->text(), "Dimensioni:"},
        };
        for (const auto &[shown, expected] : texts)
            QCOMPARE(shown, expected);
        // Names the character by its code point. If this source and the form were both decoded
        // wrongly in the same way, the comparisons above would still agree, but this one would
        // fail.
        QVERIFY(form.label_sup->text().contains(QChar(0x00B2)));
    }

    // An empty number field shows its accepted range, as a placeholder that
    // is not its text.
    void rangePlaceholders()
    {
        FixtureWindow fixture;
        const Widget &form = fixture.window;
        // The bounds are compared as exact text, including the long dash. bundledData() uses the
        // same limits as numbers: 0.08 to 0.455 for a shutter's resistance and at most 7 for the
        // transmittance.
        const QList<std::pair<QLineEdit *, QString>> ranges = {
            {form.lineEdit_SUP, "0 – 100"},
            {form.lineEdit_ResIN, "0.08 – 0.455"},
            {form.lineEdit_ResFin, "0.08 – 0.455"},
            {form.lineEdit_trasmittanza, "0 – 7"},
        };
        for (const auto &[field, range] : ranges) {
            QCOMPARE(field->placeholderText(), range);
            QCOMPARE(field->text(), QString());
        }
    }

    // Assistive technology reads each field with the label that names it.
    void labelsNameTheirFields_data()
    {
        // The fields are given by object name because the window that owns them exists only once
        // the test itself runs.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("label");
        QTest::newRow("province") << "comboBox_Prov"
                                  << "Inserisci la sigla della provincia:";
        QTest::newRow("municipality") << "comboBox_Comune"
                                      << "Inserisci il comune:";
        QTest::newRow("area") << "lineEdit_SUP"
                              << "Inserisci la superficie [m²] della chiusura oscurante:";
        QTest::newRow("final resistance") << "lineEdit_ResFin"
                                          << "Resistenza termica supplementare finale [m² K /W]:";
        QTest::newRow("glass") << "comboBox_tipovetro"
                               << "Inserisci il tipo di vetro dell'infisso:";
        QTest::newRow("transmittance") << "lineEdit_trasmittanza"
                                       << "Trasmittanza solo infisso [W/m² K]:";
        QTest::newRow("result") << "lineEdit_Risparmio"
                                << "Risparmio di energia primaria non rinnovabile [kWh/anno]";
    }

    void labelsNameTheirFields()
    {
        QFETCH(QString, field);
        QFETCH(QString, label);
        FixtureFolder folder(kFixtureSql);
        Widget w;
        QAccessibleInterface *accessible =
            QAccessible::queryAccessibleInterface(w.findChild<QWidget *>(field));
        QVERIFY(accessible);
        // Qt derives this relation from the label's buddy. Exactly one match is required, which
        // also makes the calls to first() below valid.
        const auto labels = accessible->relations(QAccessible::Label);
        QCOMPARE(labels.size(), 1);
        // The accessible name can have its mnemonic marker removed, so this comparison would not
        // reveal an ampersand; the label's raw text is checked for that separately.
        QCOMPARE(labels.first().first->text(QAccessible::Name), label);
        // Naming the field adds no keyboard mnemonic to the label's text.
        QVERIFY(!w.findChild<QLabel *>(labels.first().first->object()->objectName())
                     ->text()
                     .contains(u'&'));
    }

    // The images are copied beside the fixture database before the window is built, because the
    // icons are already expected right after construction.
    void windowTitleAndIcons()
    {
        FixtureFolder folder(kFixtureSql);
        for (const char *icon : {"app_icon.png", "Calculator.png", "pulisci.png", "salva.png"})
            QVERIFY(QFile::copy(QStringLiteral(VELANDRA_APP_DIR "/") + icon, folder.path(icon)));
        ModalRecorder recorder;
        Widget w;
        QCOMPARE(w.windowTitle(), "Velandra 2.25");
        QVERIFY(!w.windowIcon().isNull());
        QVERIFY(!w.pushButton_CALCOLA->icon().isNull());
        QVERIFY(!w.pushButton_PULISCI->icon().isNull());
        QVERIFY(!w.pushButton_SALVA->icon().isNull());
        QCOMPARE(recorder.shown, QStringList());
    }

    void missingIconsAreLeftOut()
    {
        FixtureFolder folder(kFixtureSql);
        ModalRecorder recorder;
        Widget w;
        // An icon made from a file that is not there can be non-null and still offer no sizes, so
        // either state counts as having no icon.
        QVERIFY(w.windowIcon().isNull() || w.windowIcon().availableSizes().isEmpty());
        QVERIFY(w.pushButton_CALCOLA->icon().availableSizes().isEmpty());
        QCOMPARE(recorder.shown, QStringList());
    }

    // The entries must appear exactly as the rows stand in the table, neither sorted nor altered:
    // "L'A" keeps its apostrophe and its place between "RM" and "TX". The expected texts mirror
    // kFixtureSql and have to change with it.
    void listsLoadedInRowOrder()
    {
        FixtureFolder folder(kFixtureSql);
        ModalRecorder recorder;
        Widget w;
        QCOMPARE(recorder.shown, QStringList());
        QCOMPARE(entries(w.comboBox_Prov),
                 QStringList({"AA", "MI", "RM", "L'A", "TX", "NU", "ZZ", "Seleziona"}));
        QCOMPARE(entries(w.comboBox_ChiuIN),
                 QStringList({"Persiana", "Tapparella", "Intera", "Vuota", "Altra", "Seleziona"}));
        QCOMPARE(entries(w.comboBox_tipovetro),
                 QStringList({"Singolo", "Doppio", "Triplo", "Seleziona"}));
        for (QComboBox *list : lists(w))
            QCOMPARE(list->currentText(), "Seleziona");
        // The initial selection ran no handler: the fields are as the form made them.
        for (QLineEdit *field : {w.lineEdit_ResIN, w.lineEdit_ResFin, w.lineEdit_trasmittanza,
                                 w.lineEdit_SUP, w.lineEdit_Risparmio}) {
            QVERIFY(field->text().isEmpty());
            QVERIFY(!field->isReadOnly());
        }
        QVERIFY(!w.pushButton_SALVA->isEnabled());
    }

    // The window takes the text of a table's last row and selects the first entry with that text.
    // The provinces load as Seleziona, MI, RM, MI; the last row is index 3, but the selection
    // lands on index 1. "Seleziona" has no special role here: where another row comes last, that
    // one is selected.
    void lastRowSelectsFirstOccurrence()
    {
        // SQLite gives a new row the highest existing rowid plus one. Deleting row 2 of
        // Tabellatipochiusure leaves "Altra" at 1, so "Persiana" takes 2 again and becomes the
        // last row.
        FixtureFolder folder(R"sql(
            CREATE TABLE Provincie (Provincia TEXT);
            INSERT INTO Provincie VALUES ('Seleziona'), ('MI'), ('RM'), ('MI');
            CREATE TABLE Ambiente (Confine TEXT);
            INSERT INTO Ambiente VALUES ('Seleziona'), ('Esterno');
            CREATE TABLE TabellaRend ([Impianto termico] TEXT);
            CREATE TABLE Tabellatipochiusure ([Tipo di chiusura] TEXT);
            INSERT INTO Tabellatipochiusure VALUES ('Altra'), ('Seleziona');
            DELETE FROM Tabellatipochiusure WHERE rowid = 2;
            INSERT INTO Tabellatipochiusure VALUES ('Persiana');
            CREATE TABLE Tabellatipochiusurefinali ([Tipo di chiusura] TEXT);
            CREATE TABLE [Tipo di telaio] ([Tipo di telaio] TEXT);
            CREATE TABLE [Tipo di vetro] ([Tipo di vetro] TEXT);
        )sql");
        ModalRecorder recorder;
        Widget w;
        QCOMPARE(recorder.shown, QStringList());
        QCOMPARE(w.comboBox_Prov->currentIndex(), 1); // the first "MI"
        QCOMPARE(w.comboBox_Amb->currentText(), "Esterno");
        QCOMPARE(w.comboBox_ChiuIN->currentText(), "Persiana");
        // An empty table: an empty list with no current entry, and no message.
        QCOMPARE(w.comboBox_impterm->count(), 0);
        QCOMPARE(w.comboBox_impterm->currentIndex(), -1);
    }

    void databaseFaults_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QStringList>("expected");
        // Start-up does not give up after the first failure: seven tables read twice give the same
        // box 14 times.
        QStringList missing;
        for (int i = 0; i < 14; ++i)
            missing.append(
                box("warning", "Attenzione", "Il database 'velandra.sqlite' non esiste."));
        QTest::newRow("missing file") << "missing" << missing;
        // SQLite accepts a file of zero bytes as a database without tables, so opening succeeds
        // and each query then fails on its own table.
        QTest::newRow("empty file") << "empty" << queryErrors("no such table: %table");
        // SQLite looks at the content only when it first reads, so plain text in the file shows up
        // as a failed query and not as a failed connection.
        QTest::newRow("not a database") << "text" << queryErrors("file is not a database");
        // SQLite opens a folder on Linux and fails reading it; Windows refuses
        // to open it.
#ifdef Q_OS_WIN
        const QString folderError = "unable to open database file";
#else
        const QString folderError = "disk I/O error";
#endif
        // A folder in the file's place is reported as a connection error, in a critical box, on
        // both platforms; only the reason given by SQLite differs.
        QStringList directory;
        for (int i = 0; i < 14; ++i)
            directory.append(box("critical", "Errore Database",
                                 "Errore di connessione al database:\n" + folderError));
        QTest::newRow("directory") << "directory" << directory;
    }

    // Puts the fault in place, builds and shows the window, and expects it to stay usable with
    // empty lists. For "missing" neither branch below applies, so the folder simply has no
    // database.
    void databaseFaults()
    {
        QFETCH(QString, fault);
        QFETCH(QStringList, expected);
        FixtureFolder folder;
        const QString database = folder.path("velandra.sqlite");
        if (fault == "empty" || fault == "text") {
            QFile file(database);
            QVERIFY(file.open(QIODevice::WriteOnly));
            if (fault == "text")
                file.write("Provincia;GradiGiorno\nRM;1415\n");
        } else if (fault == "directory") {
            QVERIFY(QDir(folder.path()).mkdir("velandra.sqlite"));
        }
        // Taken before the window exists, so that the comparison at the end shows whether start-up
        // wrote to the database.
        const QByteArray before = folder.databaseBytes();
        ModalRecorder recorder;
        Widget w;
        w.show();
        QCOMPARE(recorder.shown, expected);
        for (QComboBox *list : lists(w)) {
            QCOMPARE(list->count(), 0);
            QCOMPARE(list->currentIndex(), -1);
        }
        QVERIFY(w.isVisible());
        // By default SQLite creates a database that it cannot find, so a missing file must still
        // be missing afterwards.
        QCOMPARE(QFileInfo::exists(database), fault != "missing");
        QCOMPARE(folder.databaseBytes(), before);
    }

    // Faults stay confined to their own list. Ambiente does not exist and
    // Tabellatipochiusurefinali lacks the expected column, which gives two boxes each; the
    // provinces still load, and the tables that are merely empty cause no message.
    void missingAndEmptyTables()
    {
        FixtureFolder folder(R"sql(
            CREATE TABLE Provincie (Provincia TEXT);
            INSERT INTO Provincie VALUES ('RM'), ('Seleziona');
            CREATE TABLE TabellaRend ([Impianto termico] TEXT);
            CREATE TABLE Tabellatipochiusure ([Tipo di chiusura] TEXT);
            CREATE TABLE Tabellatipochiusurefinali (Tipo TEXT);
            INSERT INTO Tabellatipochiusurefinali VALUES ('Altra');
            CREATE TABLE [Tipo di telaio] ([Tipo di telaio] TEXT);
            CREATE TABLE [Tipo di vetro] ([Tipo di vetro] TEXT);
        )sql");
        ModalRecorder recorder;
        Widget w;
        const QStringList expected = {
            box("warning", "Errore Query",
                "Errore durante la lettura degli ambienti:\nno such table: Ambiente"),
            box("warning", "Errore Query",
                "Errore durante la lettura dell’ultimo ambiente:\nno such table: Ambiente"),
            box("warning", "Errore Query",
                "Errore durante la lettura del tipo di chiusura finale:\n"
                "no such column: Tipo di chiusura"),
            box("warning", "Errore Query",
                "Errore durante la lettura dell’ultima chiusure FIN:\n"
                "no such column: Tipo di chiusura"),
        };
        QCOMPARE(recorder.shown, expected);
        QCOMPARE(w.comboBox_Prov->currentText(), "Seleziona");
        QCOMPARE(w.comboBox_Amb->count(), 0);
        QCOMPARE(w.comboBox_impterm->count(), 0);
    }

    void listChangesClearTheResult_data()
    {
        QTest::addColumn<QString>("list");
        QTest::newRow("province") << "comboBox_Prov";
        QTest::newRow("environment") << "comboBox_Amb";
        QTest::newRow("heating system") << "comboBox_impterm";
    }

    // Choosing another entry must drop the calculated result but keep what the user typed, here
    // the area 1.50. The change has to be a real one, since setting the index a list already has
    // emits no signal: the provinces start on "Seleziona" at index 7, so index 0 differs.
    void listChangesClearTheResult()
    {
        QFETCH(QString, list);
        FixtureFolder folder(kFixtureSql);
        ModalRecorder recorder;
        Widget w;
        w.lineEdit_SUP->setText("1.50");
        show_result(w);
        w.findChild<QComboBox *>(list)->setCurrentIndex(0);
        QVERIFY(result_cleared(w));
        QVERIFY(!w.lineEdit_Risparmio->isEnabled());
        QCOMPARE(w.lineEdit_SUP->text(), "1.50");
        QCOMPARE(recorder.shown, QStringList());
    }

    // No calculation has run in this window, so clearing has to reach the same end state without a
    // previous result.
    void clearResultAnyTime()
    {
        FixtureFolder folder(kFixtureSql);
        Widget w;
        w.clear_result();
        QVERIFY(result_cleared(w));
    }

    // The data we ship keeps the conventions the program rests on, and every
    // entry a user can choose gives a usable value.
    void bundledData()
    {
        const QString previous = QDir::currentPath();
        // The window looks for its data in the current directory, so this has to happen before it
        // is built.
        QDir::setCurrent(VELANDRA_APP_DIR);
        ModalRecorder recorder;
        Widget w;
        for (QComboBox *list : lists(w)) {
            // One entry is "Seleziona", so a list needs at least one more to offer a choice.
            QVERIFY2(list->count() > 1, qPrintable(list->objectName()));
            QCOMPARE(list->currentText(), "Seleziona");
            QCOMPARE(list->itemText(list->count() - 1), "Seleziona");
        }
        QVERIFY(entries(w.comboBox_ChiuIN).contains("Altra"));
        QVERIFY(entries(w.comboBox_ChiuFin).contains("Altra"));
        QCOMPARE(entries(w.comboBox_tipotelaio),
                 QStringList({"Legno", "PVC", "Metallo taglio termico", "Metallo no taglio termico",
                              "Misto", "Seleziona"}));
        for (auto [list, field] : {std::pair{w.comboBox_ChiuIN, w.lineEdit_ResIN},
                                   std::pair{w.comboBox_ChiuFin, w.lineEdit_ResFin}}) {
            for (int i = 0; i < list->count(); ++i) {
                list->setCurrentIndex(i);
                if (list->currentText() == "Altra" || list->currentText() == "Seleziona")
                    continue;
                // The value is tested for being present before it is dereferenced, so a text that
                // is not a number fails with the entry's name in the message.
                const auto value = parse_decimal(field->text());
                // No shutter before the works adds no resistance at all.
                const bool nessuna = list->currentText() == "Nessuna chiusura oscurante";
                QVERIFY2(value && (nessuna ? *value == 0 : *value >= 0.08 && *value <= 0.455),
                         qPrintable(list->currentText() + ": " + field->text()));
            }
        }
        // The transmittance depends on frame and glass together, so every pair is tried. Stopping
        // at count() - 1 leaves out "Seleziona", which was confirmed as the last entry above: the
        // six frame entries give indexes 0 to 4.
        for (int frame = 0; frame < w.comboBox_tipotelaio->count() - 1; ++frame) {
            w.comboBox_tipotelaio->setCurrentIndex(frame);
            for (int glass = 0; glass < w.comboBox_tipovetro->count() - 1; ++glass) {
                w.comboBox_tipovetro->setCurrentIndex(glass);
                const auto value = parse_decimal(w.lineEdit_trasmittanza->text());
                QVERIFY2(value && *value > 0 && *value <= 7,
                         qPrintable(w.comboBox_tipotelaio->currentText() + ", "
                                    + w.comboBox_tipovetro->currentText()));
            }
        }
        // Every province, environment and heating system gives a saving.
        fill_form(w, {"", "", "", "1.00", "0.1", "0.3"});
        // One list varies while the other two stay on their first entry. With 5, 4 and 3 real
        // entries that would take 5 + 4 + 3 = 12 calculations instead of 60, and each entry is
        // still used at least once.
        for (QComboBox *list : {w.comboBox_Prov, w.comboBox_Amb, w.comboBox_impterm}) {
            for (QComboBox *other : {w.comboBox_Prov, w.comboBox_Amb, w.comboBox_impterm})
                other->setCurrentIndex(0);
            for (int i = 0; i < list->count() - 1; ++i) {
                list->setCurrentIndex(i);
                w.Calcola();
                const auto saving = parse_decimal(w.lineEdit_Risparmio->text());
                QVERIFY2(saving && *saving > 0, qPrintable(list->currentText()));
            }
        }
        // Covers the whole walk: neither loading, nor any of the choices, nor any calculation may
        // have raised a box.
        QCOMPARE(recorder.shown, QStringList());
        QDir::setCurrent(previous);
    }

    // The real program, started in the folder the build made, on the bundled data.
    // A passing wheel changes no control of the window: each takes it only
    // once it has the focus, by a click or the keyboard.
    void wheelNeedsTheFocus_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("form's list") << "comboBox_Prov";
        QTest::newRow("final shutter") << "comboBox_ChiuFin";
    }

    // Sends the same wheel movement twice, first while another field has the focus and then with
    // the focus on the control. The second half proves that the event can change the value,
    // without which the first half would mean little.
    void wheelNeedsTheFocus()
    {
        QFETCH(QString, control);
        FixtureWindow fx;
        Widget &w = fx.window;
        // A wheel turned up moves a list to the previous entry, so the province needs an entry
        // above it; on the first one the second movement would change nothing.
        choose(w.comboBox_Prov, "MI");
        w.show();
        w.activateWindow();
        // A widget reports focus only while its window is active, so the focus checks below depend
        // on this wait.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        auto *target = w.findChild<QWidget *>(control);
        QVERIFY(target);
        // Reads the control's value as text. A row may name a list or a spin box; any other kind
        // of control would need a branch of its own here.
        const auto shown = [target] {
            if (auto *list = qobject_cast<QComboBox *>(target))
                return list->currentText();
            return qobject_cast<QAbstractSpinBox *>(target)->text();
        };
        // An angle of 120 is one notch upwards on an ordinary wheel. sendEvent() delivers at once,
        // so the value can be compared as soon as it returns.
        const auto wheel = [target] {
            const QPointF at = target->rect().center();
            QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(target, &event);
        };
        // StrongFocus accepts the Tab key and clicks but not the wheel. Under WheelFocus a real
        // wheel movement would first focus the control and then change it.
        QCOMPARE(target->focusPolicy(), Qt::StrongFocus);
        const QString before = shown();
        // Showing the window may already have focused the control under test, so the focus is
        // moved away explicitly.
        w.lineEdit_SUP->setFocus();
        QVERIFY(!target->hasFocus());
        wheel();
        QCOMPARE(shown(), before);
        target->setFocus();
        QVERIFY(target->hasFocus());
        wheel();
        QVERIFY2(shown() != before, qPrintable(before));
    }

    // Needs the built program in the application folder. It passes if the program is still running
    // after a second and a half, has written nothing unexpected to its error output and has left
    // the database file's modification time alone.
    void programStartsQuietly()
    {
        QProcess program;
        program.setWorkingDirectory(VELANDRA_APP_DIR);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Lets the program run on a machine without a display.
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        QTemporaryDir runtime;
        // Qt warns on the error output when the runtime directory is open to other users, and that
        // warning would fail the comparison below.
        QFile::setPermissions(runtime.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        environment.insert("XDG_RUNTIME_DIR", runtime.path());
        // Its recovery copies away from the user's own.
        QTemporaryDir data;
        environment.insert("XDG_DATA_HOME", data.path());
        program.setProcessEnvironment(environment);
        const QString database = VELANDRA_APP_DIR "/velandra.sqlite";
        const QDateTime modified = QFileInfo(database).lastModified();
        program.start(VELANDRA_APP_DIR "/velandra", {});
        QVERIFY(program.waitForStarted());
        QVERIFY(!program.waitForFinished(1500)); // the event loop is up and running
        // The program is still in its event loop, so it is ended by force. Waiting afterwards lets
        // the process finish before its error output is read.
        program.kill();
        program.waitForFinished();
        // The offscreen platform itself reports that it cannot size windows;
        // everything else would come from the program.
        QString errors = QString::fromLocal8Bit(program.readAllStandardError());
        errors.remove("This plugin does not support propagateSizeHints()\n");
        QCOMPARE(errors, QString());
        QCOMPARE(QFileInfo(database).lastModified(), modified);
    }
};

// Creates the application object and runs the class. The moc output is included below because a
// class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
