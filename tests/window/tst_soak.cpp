// Thousands of random user actions on the real window, with the invariants
// checked after every one. VELANDRA_SOAK_SEED replays a run;
// VELANDRA_SOAK_STEPS sets its length for each database.

#include "base/namesearch.h"
#include "testsupport.h"
#include "widget.h"

#include "base/version.h"
#include "model/praticamodel.h"
#include "pratica/chiusura.h"
#include "pratica/dossier.h"
#include "pratica/pratica.h"
#include "praticapanel.h"
#include "storage/recoverycopy.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QUndoStack>

#include <sqlite3.h>

#include <cmath>
#include <random>

namespace {

// Reference data with holes: NULLs, text where a number belongs, a zero transmittance. Ambiente
// has no Coeff column, so the coefficient query in expectedSaving() cannot be prepared and no
// input gives a saving. On this database a result on display is therefore always an error.
const char *const kBrokenSql = R"sql(
CREATE TABLE Provincie (Provincia TEXT, GradiGiorno);
INSERT INTO Provincie VALUES ('AA', 2000), ('BB', NULL), ('Seleziona', NULL);
CREATE TABLE Ambiente (Confine TEXT);
INSERT INTO Ambiente VALUES ('Esterno'), ('Seleziona');
CREATE TABLE TabellaRend ([Impianto termico] TEXT, Rendim);
INSERT INTO TabellaRend VALUES ('Caldaia', '0,8'), ('Seleziona', NULL);
CREATE TABLE Tabellatipochiusure ([Tipo di chiusura] TEXT, [Resistenza supp]);
INSERT INTO Tabellatipochiusure VALUES ('Persiana', NULL), ('Tapparella', 'x'), ('Altra', NULL),
    ('Seleziona', NULL);
CREATE TABLE [Tipo di telaio] ([Tipo di telaio] TEXT);
INSERT INTO [Tipo di telaio] VALUES ('Legno'), ('PVC'), ('Seleziona');
CREATE TABLE [Tipo di vetro] ([Tipo di vetro] TEXT);
INSERT INTO [Tipo di vetro] VALUES ('Singolo'), ('Seleziona');
CREATE TABLE TabellaTelaioLegno ([Tipo di vetro] TEXT, [Trasmittanza Infisso]);
INSERT INTO TabellaTelaioLegno VALUES ('Singolo', 0);
CREATE TABLE Comuni (Provincia TEXT, Comune TEXT, GradiGiorno, Zona TEXT);
INSERT INTO Comuni VALUES ('AA', 'Alfa', NULL, 'E'), ('AA', 'Beta', 'x', NULL),
    ('AA', 'Gamma', 3000, 'F'), ('BB', 'Delta', 2500, 'E');
)sql";

// The reference value for the keys, read here with its own statement.
std::optional<double> referenceValue(const char *sql, const QStringList &keys)
{
    // The path is relative, so the current directory must be the folder of the run's database.
    // Opened read-only, a missing file is not created: the open fails and the function returns no
    // value.
    sqlite3 *db = nullptr;
    std::optional<double> value;
    if (sqlite3_open_v2("velandra.sqlite", &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt *statement = nullptr;
        // A missing table or column already fails here. The loop and the step below are then
        // skipped, and the value stays empty.
        bool bound = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK;
        // SQLite numbers its parameters from 1, the list from 0. SQLITE_TRANSIENT makes SQLite
        // copy the text at once, which is needed because the toUtf8() temporary is gone after the
        // statement.
        for (int i = 0; bound && i < keys.size(); ++i)
            bound = sqlite3_bind_text(statement, i + 1, keys[i].toUtf8().constData(), -1,
                                      SQLITE_TRANSIENT)
                    == SQLITE_OK;
        if (bound && sqlite3_step(statement) == SQLITE_ROW) {
            // A NULL matches neither branch and gives no value, like a key that is not found. Text
            // goes through parse_decimal(), so a number stored as text can still count.
            const int type = sqlite3_column_type(statement, 0);
            if (type == SQLITE_INTEGER || type == SQLITE_FLOAT)
                value = sqlite3_column_double(statement, 0);
            else if (type == SQLITE_TEXT)
                value = parse_decimal(QString::fromUtf8(
                    reinterpret_cast<const char *>(sqlite3_column_text(statement, 0))));
        }
        // Finalizing a null statement, as left by a failed prepare, does nothing. It must come
        // before the close, which refuses while a statement is still open.
        sqlite3_finalize(statement);
    }
    // Also needed after a failed open, since SQLite usually hands out a handle even then.
    sqlite3_close(db);
    return value;
}

// What the saving must be for the inputs on screen, or an empty text if they
// give none.
QString expectedSaving(const Widget &w)
{
    // The inputs are read from the form as it stands now, not from the moment of the calculation.
    // A result left on display after one of its inputs has changed thus shows up as a mismatch.
    const auto sup = parse_decimal(w.lineEdit_SUP->text());
    const auto resIn = parse_decimal(w.lineEdit_ResIN->text());
    const auto resFin = parse_decimal(w.lineEdit_ResFin->text());
    const auto u = parse_decimal(w.lineEdit_trasmittanza->text());
    // A chosen municipality's degree days, else the province's.
    const QString province = w.comboBox_Prov->currentText();
    // Entry 0 is the provincial capital and takes the province's value. A chosen municipality
    // without usable degree days gives no saving; it does not fall back on the province.
    const int comune = w.comboBox_Comune->currentIndex();
    const auto degreeDays =
        comune > 0
            ? referenceValue("SELECT GradiGiorno FROM Comuni WHERE Provincia = ? AND "
                             "Comune = ?",
                             {province, w.comboBox_Comune->itemText(comune)})
            : referenceValue("SELECT GradiGiorno FROM Provincie WHERE Provincia = ?", {province});
    const auto coefficient = referenceValue("SELECT Coeff FROM Ambiente WHERE Confine = ?",
                                            {w.comboBox_Amb->currentText()});
    const auto efficiency =
        referenceValue("SELECT Rendim FROM TabellaRend WHERE [Impianto termico] = ?",
                       {w.comboBox_impterm->currentText()});
    // One missing value is enough for no result. The final resistance must be greater than the
    // initial one, and u must not be zero because the formula divides by it.
    if (!sup || !resIn || !resFin || !u || !degreeDays || !coefficient || !efficiency
        || *resIn >= *resFin || *u == 0)
        return QString();
    // With u = 2 and resistances 0.1 and 0.3, the initial value is 0.6 × 1 / (0.5 + 0.1) + 0.4 × 2
    // = 1.8 and the final one 0.6 × 1 / (0.5 + 0.3) + 0.8 = 1.55. For 1 m², coefficient 1, 2000
    // degree days and efficiency 1 the saving is 19.44 - 8.64 = 10.80.
    const double withInitial = 0.6 * (1 / (1 / *u + *resIn)) + 0.4 * *u;
    // Keep the order of the factors below. Floating-point products can differ in their last bits
    // when regrouped, which is enough to tip a value near half a cent to the other side and change
    // the text compared.
    const double withFinal = 0.6 * (1 / (1 / *u + *resFin)) + 0.4 * *u;
    // Multiplied left to right, as the result is defined.
    const double saving =
        *sup * (*u - withFinal) * 0.0216 * *coefficient * *degreeDays * *efficiency
        - *sup * (*u - withInitial) * 0.0216 * *coefficient * *degreeDays * *efficiency;
    // Huge inputs can overflow the products to infinity, or to NaN when one infinity is taken from
    // another. Neither counts as a result.
    if (!std::isfinite(saving))
        return QString();
    // Rounding to two decimals comes first, then the text is read back and formatted, so
    // brokenInvariant() compares finished texts and not doubles. The dereference relies on
    // parse_decimal() reading whatever two_decimals_text() writes for a finite value.
    return number_text(*parse_decimal(two_decimals_text(saving)));
}

} // namespace

// Each step of soak() either kills the program or lets act() draw one action, which may pass on to
// fillInTheForm(), typeInTheMunicipality() or actOnTheJob(). These check what their own action
// must have done. Afterwards brokenInvariant() compares the whole window with rules that hold in
// any state, working out the saving with code of its own. Actions are written to m_actions before
// they are carried out, so a failing one is the last in the list.
class TestSoak : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    // The seed and the order of draws define a run. One draw more or less in any action shifts all
    // the later ones, so an old seed then replays something else.
    std::mt19937 m_random;
    // Kills drawn apart, so that the actions between them stay those of the seed.
    std::mt19937 m_killRandom;
    // Emptied at the start of each database's run. One step may add several entries, as filling in
    // the form does.
    QStringList m_actions;
    int m_saved = 0;
    int m_added = 0;
    int m_removed = 0;
    int m_kills = 0;
    int m_recovered = 0;
    // The job the undo stack starts from: empty, or the one recovered.
    Pratica m_base;

    // Gives 0 to n - 1. n must be above zero, as the remainder by zero is undefined; callers whose
    // list or table may be empty check that first.
    int below(int n) { return int(m_random() % unsigned(n)); }

    // Mostly numbers a user would type, sometimes anything.
    QString randomText()
    {
        // Two draws in three come from here. Both decimal separators and a plain 0 are included,
        // so refused inputs occur among the plausible ones too.
        static const QStringList plausible = {"1,5",  "2",    "0.1",  "0,3", "7",    "100",
                                              "0.08", "0,45", "12.5", "0",   "3,25", "0.2"};
        if (below(3) > 0)
            return plausible[below(int(plausible.size()))];
        // Comma and point stand in it twice, which makes doubled separators likelier. The tab
        // matters where act() types key by key: it moves the focus in the middle of the text.
        static const QString alphabet = QStringLiteral("0123456789.,,. e-a\t");
        QString text;
        // The length, one to six characters, is drawn once as the loop starts.
        for (int i = 1 + below(6); i > 0; --i)
            text += alphabet[below(int(alphabet.size()))];
        return text;
    }

    // A user's whole way through the form, then "Calcola".
    void fillInTheForm(Widget &w)
    {
        m_actions << QStringLiteral("fill in the form:");
        // The lists come before the fields because a resistance field is open for typing only
        // while its closure list stands at "Altra". The isEnabled() test in the second loop has to
        // see the new choices.
        for (QComboBox *list :
             {w.comboBox_Prov, w.comboBox_Amb, w.comboBox_impterm, w.comboBox_ChiuIN,
              w.comboBox_ChiuFin, w.comboBox_tipotelaio, w.comboBox_tipovetro}) {
            if (!list->isEnabled() || list->count() < 2)
                continue;
            int index = below(list->count());
            // Steps past the placeholder and wraps round: with four entries and "Seleziona" at 3,
            // the index becomes 0. The count of at least two, checked above, guarantees a
            // different entry.
            if (list->itemText(index) == QLatin1String("Seleziona"))
                index = (index + 1) % list->count();
            m_actions << QStringLiteral("  choose %1 in %2")
                             .arg(list->itemText(index), list->objectName());
            list->setCurrentIndex(index);
        }
        for (QLineEdit *field :
             {w.lineEdit_SUP, w.lineEdit_ResIN, w.lineEdit_ResFin, w.lineEdit_trasmittanza}) {
            if (!field->isEnabled())
                continue;
            const QString text = randomText();
            m_actions << QStringLiteral("  type \"%1\" in %2, Tab").arg(text, field->objectName());
            field->setFocus();
            // Selecting all and deleting makes the new text replace the old one. The final Tab
            // leaves the field, as a user would, before "Calcola" is clicked.
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(field, Qt::Key_Delete);
            QTest::keyClicks(field, text);
            QTest::keyClick(field, Qt::Key_Tab);
        }
        m_actions << QStringLiteral("  Calcola");
        QTest::mouseClick(w.pushButton_CALCOLA, Qt::LeftButton);
    }

    // Part of a name, in some case, with or without its accents, or anything;
    // then Tab, Return, Escape or a pick from the matches, each sent where a
    // desktop sends keys.
    void typeInTheMunicipality(Widget &w)
    {
        QComboBox *list = w.comboBox_Comune;
        if (!list->isEnabled())
            return;
        QString text = randomText();
        if (below(3) > 0) {
            const QString name = list->itemText(below(list->count()));
            const int from = below(int(name.size()));
            // The start lies inside the name and the length is at least one and ends with the
            // name, so the part is never empty. For "Gamma" and a start of 3 it is "m" or "ma".
            text = name.mid(from, 1 + below(int(name.size()) - from));
            if (below(2))
                text = text.toUpper();
            if (below(2))
                text = search_key(text);
        }
        static const QList<Qt::Key> keys = {Qt::Key_Tab, Qt::Key_Return, Qt::Key_Down,
                                            Qt::Key_Escape};
        const Qt::Key key = keys[below(int(keys.size()))];
        m_actions << QStringLiteral("type \"%1\" in the municipality, key %2").arg(text).arg(key);
        // Typing needs the window a desktop would have active.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        if (!type_in_list(list, text, key))
            return; // a field left with a wrong value took the focus back
        // Down leads into the list of matches, where Return picks one. If the popup is not
        // showing, there is nothing to pick and the text stays as typed.
        QWidget *popup = list->completer()->popup();
        if (key == Qt::Key_Down && popup->isVisible())
            QTest::keyClick(popup, Qt::Key_Return);
    }

    void act(Widget &w, ModalRecorder &recorder, const QString &folder)
    {
        // The order of findChildren() decides which list a draw means, so adding or reordering
        // lists in the window also changes what a seed replays.
        const QList<QComboBox *> lists = w.findChildren<QComboBox *>();
        const QList<QLineEdit *> fields = {w.lineEdit_SUP, w.lineEdit_ResIN, w.lineEdit_ResFin,
                                           w.lineEdit_trasmittanza};
        QLineEdit *field = fields[below(int(fields.size()))];
        // Weighted so that a form gets filled in often enough for results and saves.
        const int roll = below(54);
        // The roll, 0 to 53, is cut into bands as wide as each action is frequent: 12 to 25 act on
        // a field, 34 to 37 fill in the form. The band from 46 up is tested before the last
        // branch, which leaves 40 to 45 for "Salva". An action that cannot be done returns early
        // and still counts as a step.
        const bool onField = roll >= 12 && roll < 26;
        if (onField && !field->isEnabled())
            return; // a user cannot reach a disabled field
        if (roll < 12) {
            QComboBox *list = lists[below(int(lists.size()))];
            if (!list->isEnabled() || list->count() == 0)
                return;
            const int index = below(list->count());
            m_actions
                << QStringLiteral("choose %1 in %2").arg(list->itemText(index), list->objectName());
            list->setCurrentIndex(index);
        } else if (roll < 20) {
            const QString text = randomText();
            m_actions << QStringLiteral("type \"%1\" in %2").arg(text, field->objectName());
            // The focus moves only in the window a desktop would have active.
            QVERIFY(QTest::qWaitForWindowActive(&w));
            field->setFocus();
            // Each key goes where the focus is now: a Tab moves it on.
            for (const QChar key : text) {
                // No widget may have the focus at this moment; the key then goes to the window
                // itself. The focus is asked for again at each key, since the one before may have
                // moved it.
                QWidget *focus = QApplication::focusWidget();
                QTest::keyClick(focus ? focus : &w, key.toLatin1());
            }
        } else if (roll < 22) {
            const QString text = randomText();
            m_actions << QStringLiteral("paste \"%1\" in %2").arg(text, field->objectName());
            field->setFocus();
            // Nothing empties the field first, so the pasted text can join what is already there.
            QGuiApplication::clipboard()->setText(text);
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        } else if (roll < 23) {
            m_actions << QStringLiteral("clear %1").arg(field->objectName());
            field->setFocus();
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(field, Qt::Key_Delete);
        } else if (roll < 26) {
            const int key = below(2) ? Qt::Key_Tab : Qt::Key_Return;
            m_actions << QStringLiteral("%1 in %2")
                             .arg(key == Qt::Key_Tab ? "Tab" : "Return", field->objectName());
            field->setFocus();
            QTest::keyClick(field, Qt::Key(key));
        } else if (roll < 27) {
            m_actions << QStringLiteral("click the check box");
            // A check box reacts to clicks on its box and label, not over its whole width. A click
            // in the middle could miss, so this one aims near the left edge.
            QTest::mouseClick(w.checkBox, Qt::LeftButton, {}, QPoint(5, w.checkBox->height() / 2));
        } else if (roll < 33) {
            m_actions << QStringLiteral("Calcola");
            QTest::mouseClick(w.pushButton_CALCOLA, Qt::LeftButton);
        } else if (roll < 34) {
            m_actions << QStringLiteral("Pulisci");
            QTest::mouseClick(w.pushButton_PULISCI, Qt::LeftButton);
        } else if (roll < 38) {
            fillInTheForm(w);
        } else if (roll < 40) {
            typeInTheMunicipality(w);
        } else if (roll >= 46) {
            actOnTheJob(w, recorder);
        } else {
            // The empty target makes saveAs a null string, the second can be written, and the
            // third lies in a folder that nothing here creates.
            static const QStringList targets = {"", "dichiarazione.txt", "manca/dichiarazione.txt"};
            const QString target = targets[below(int(targets.size()))];
            recorder.saveAs = target.isEmpty() ? QString() : folder + u'/' + target;
            m_actions << QStringLiteral("Salva to \"%1\"").arg(target);
            const qsizetype before = recorder.shown.size();
            QTest::mouseClick(w.pushButton_SALVA, Qt::LeftButton);
            // A report that says it was saved holds the result on display.
            // The box names the file: Qt's dialog, given a name in a folder
            // that does not exist, may keep the folder it shows instead.
            if (recorder.shown.size() > before
                && recorder.shown.last().startsWith(QStringLiteral("information"))) {
                // The file's path is the last line of the box's text, so the part after the last
                // line break is taken.
                QFile report(recorder.shown.last().section(u'\n', -1));
                QVERIFY(report.open(QIODevice::ReadOnly | QIODevice::Text));
                ++m_saved;
                // The line break at the end belongs to the check: without it a result of 12.5
                // would also be found in a report that says 12.55.
                const QByteArray line = "Risparmio di energia primaria non rinnovabile [kWh/anno]: "
                                        + w.lineEdit_Risparmio->text().toUtf8() + '\n';
                const QByteArray bytes = report.readAll();
                QVERIFY2(bytes.contains(line), "the report does not hold the result");
                const int comune = w.comboBox_Comune->currentIndex();
                // The line must be there exactly when a municipality is chosen; entry 0, the
                // capital, gets none. The leading line break ties the match to the start of a
                // line.
                QCOMPARE(bytes.contains("\nComune: "), comune > 0);
                if (comune > 0)
                    QVERIFY(
                        bytes.contains("\nComune: " + w.comboBox_Comune->itemText(comune).toUtf8()
                                       + " (gradi giorno: "));
            }
        }
    }

    // Adding the result, removing rows by button or key, editing a cell,
    // setting a row's pieces, undoing, redoing, or starting anew.
    void actOnTheJob(Widget &w, ModalRecorder &recorder)
    {
        PraticaPanel *panel = w.groupBox_Pratica;
        PraticaModel *model = panel->pratica_model();
        const PraticaParts parts(panel);
        QTableView *view = parts.table;
        const int rows = model->rowCount();
        // Rolls 0 to 2 add, 3 to 5 remove, 6 and 7 edit, 8 undoes, 9 redoes, 10 runs through the
        // whole stack. 12 is tested before the last branch, which leaves 11 for a new job.
        const int roll = below(13);
        if (roll < 3) {
            m_actions << QStringLiteral("Aggiungi alla pratica");
            // Read before the click: a disabled button ignores it, so a row may appear only if the
            // button was enabled at that time.
            const bool enabled = parts.aggiungi->isEnabled();
            const qsizetype before = recorder.shown.size();
            QTest::mouseClick(parts.aggiungi, Qt::LeftButton);
            // A result too large to add up to the cent, or of no saving, is
            // refused with its box; another building's is asked about, and
            // the recorder's answer adds it.
            const bool added = model->rowCount() == rows + 1;
            // Catches any other change of the count, such as two rows added by one click or a row
            // lost.
            QCOMPARE(model->rowCount(), rows + int(added));
            QVERIFY(!added || enabled);
            for (const QString &shown : recorder.shown.mid(before)) {
                if (shown.startsWith("warning (Aggiungi comunque, Annulla) | Chiusura di un altro "
                                     "edificio? | "))
                    continue;
                // Past the question about another building, a box is a refusal and must have left
                // the rows as they were. It must then be one of the two known refusals, and fit
                // the result on display.
                QVERIFY2(!added, qPrintable(shown));
                if (shown
                    == box("warning", "Attenzione",
                           "La chiusura non dà alcun risparmio: non viene aggiunta alla "
                           "pratica."))
                    QCOMPARE(*parse_decimal(w.lineEdit_Risparmio->text()), 0.0);
                else {
                    QCOMPARE(shown, box("warning", "Attenzione",
                                        "Il risparmio è troppo grande per essere sommato nella "
                                        "pratica."));
                    // The size counts, not the sign. The refusal is accepted from 1e13 up; shown
                    // for 9e12, it would fail the run.
                    QVERIFY(std::fabs(*parse_decimal(w.lineEdit_Risparmio->text())) >= 1e13);
                }
            }
            m_added += int(added);
            // The new last row holds the result on display, and is the
            // selected one.
            if (added) {
                // rows is the count from before the click, and so the index of the new last row.
                QCOMPARE(model->index(rows, PraticaModel::Risparmio).data().toString(),
                         w.lineEdit_Risparmio->text());
                QCOMPARE(view->selectionModel()->selectedRows().size(), 1);
                QCOMPARE(view->selectionModel()->selectedRows().first().row(), rows);
            }
        } else if (roll < 6) {
            const bool key = roll == 5;
            view->clearSelection();
            QStringList picked;
            for (int row = 0; row < rows; ++row) {
                // Each row is picked with a chance of one in three. If none is picked, removing
                // must change nothing, which the count below also covers.
                if (below(3) == 0) {
                    // The indexes come from the view's own model, to which its selection belongs;
                    // pratica_model() need not be the same object.
                    view->selectionModel()->select(view->model()->index(row, 0),
                                                   QItemSelectionModel::Select
                                                       | QItemSelectionModel::Rows);
                    picked << QString::number(row + 1);
                }
            }
            m_actions
                << QStringLiteral("%1 rows %2").arg(key ? "Delete" : "Rimuovi", picked.join(u' '));
            if (key) {
                // Keys need the window a desktop would have active.
                QVERIFY(QTest::qWaitForWindowActive(&w));
                view->setFocus();
                QTest::keySequence(view, QKeySequence::Delete);
            } else {
                QTest::mouseClick(parts.rimuovi, Qt::LeftButton);
            }
            QCOMPARE(model->rowCount(), rows - int(picked.size()));
            m_removed += int(picked.size());
        } else if (roll < 8) {
            if (rows == 0)
                return;
            const int row = below(rows);
            // Any column may be drawn, the row number and the saving included. What setData()
            // returns is not looked at; brokenJobInvariant() judges what the rows hold afterwards.
            const int column = below(PraticaModel::ColumnCount);
            QStringList values = esposizioni();
            values << ""
                   << "Nordest" << randomText();
            const QString value = values[below(int(values.size()))];
            m_actions << QStringLiteral("edit row %1, column %2: \"%3\"")
                             .arg(row + 1)
                             .arg(column)
                             .arg(value);
            // As the table's editors do.
            view->model()->setData(view->model()->index(row, column), value);
        } else if (roll < 10) {
            const bool undo = roll == 8;
            m_actions << (undo ? "Undo" : "Redo");
            QVERIFY(QTest::qWaitForWindowActive(&w));
            view->setFocus();
            QTest::keySequence(view, undo ? QKeySequence::Undo : QKeySequence::Redo);
        } else if (roll < 11) {
            m_actions << "Undo everything, then redo back to here";
            QUndoStack *stack = panel->undo_stack();
            const Pratica now = panel->pratica();
            // The stack may stand in the middle after some undos, so the way back leads to this
            // index and not to the end. With five edits and two undone it goes from 3 to 0 and
            // back to 3.
            const int index = stack->index();
            stack->setIndex(0);
            // Nothing here opens a job or types in its fields, and starting
            // anew empties it: every edit goes back to an empty job, or to
            // the one recovered.
            QCOMPARE(panel->pratica(), m_base);
            stack->setIndex(index);
            QCOMPARE(panel->pratica(), now);
        } else if (roll == 12) {
            if (rows == 0)
                return;
            const int row = below(rows);
            const int pezzi = kMinPezzi + below(kMaxPezzi);
            m_actions << QStringLiteral("row %1: %2 pieces").arg(row + 1).arg(pezzi);
            // Not selectRow(), which reads the keyboard's modifiers: a Ctrl
            // a paste left held would toggle the row off instead.
            view->selectionModel()->setCurrentIndex(view->model()->index(row, 0),
                                                    QItemSelectionModel::ClearAndSelect
                                                        | QItemSelectionModel::Rows);
            // The box sets the pieces of the row made current just before, so the selection has to
            // come first.
            panel->findChild<QSpinBox *>(QStringLiteral("spinBox_Pezzi"))->setValue(pezzi);
            QCOMPARE(model->chiusure().at(row).pezzi, pezzi);
        } else {
            recorder.choice = below(2) ? QMessageBox::Discard : QMessageBox::Cancel;
            m_actions << QStringLiteral("Nuova pratica, answering %1").arg(recorder.choice);
            QTest::mouseClick(parts.nuova, Qt::LeftButton);
            // count() is zero when the stack was emptied or never used, and the job shown is then
            // what all later undoing leads back to. index() would not do: it is also zero after
            // everything has been undone. If the user cancels, a stack with edits keeps the old
            // base.
            if (panel->undo_stack()->count() == 0)
                m_base = panel->pratica();
        }
    }

    // A window that writes its copy at once, so that the soak keeps it busy.
    static std::unique_ptr<Widget> startProgram()
    {
        auto w = std::make_unique<Widget>();
        // Set for each window, since killAndRecover() replaces the one before.
        w->groupBox_Pratica->recovery_copy()->set_delays(1, 5);
        activate(*w);
        return w;
    }

    // The program killed and started again: what it leaves is its copy, once
    // written, with no running program's lock; the next start offers it, and
    // "Recupera" gives back the job as it was, unsaved.
    void killAndRecover(std::unique_ptr<Widget> &w, ModalRecorder &recorder)
    {
        PraticaPanel *panel = w->groupBox_Pratica;
        const Pratica job = panel->pratica();
        const bool newJob = w->windowTitle().startsWith(kProgramTitle);
        // A new job that is empty again, say after a row was added and removed, has nothing to
        // recover even if the window counts as modified.
        const bool unsaved = w->isWindowModified() && !(newJob && job == Pratica());
        m_actions << QStringLiteral("kill the program and start it again");
        ++m_kills;
        const QString copy = panel->recovery_copy()->path();
        QString error;
        if (unsaved) {
            // The copy is written some time after the edit, so the test waits until the file holds
            // this very job. A copy that cannot be read counts as an empty one and the wait goes
            // on, for a minute at most.
            QTRY_VERIFY_WITH_TIMEOUT(
                read_recovery(copy, &error).value_or(RecoveredJob()).pratica == job, 60000);
            // The window below is destroyed in an orderly way, not killed. This duplicate under
            // another name therefore stands for the file a killed program leaves, and it must be
            // made while the copy still exists.
            QVERIFY(QFile::copy(
                copy, recovery_folder() + QStringLiteral("/ucciso-%1.velandra").arg(m_recovered)));
        } else {
            // With nothing unsaved the copy has to disappear, or the next start would offer a job
            // that needs no recovery.
            QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(copy), 60000);
        }
        // Destroyed before the new window is made. Assigning alone would build the new one while
        // the old one is still alive, and the two would overlap.
        w.reset();
        // The answer must be ready before avvia(), during which the question comes up.
        recorder.press = QStringLiteral("Recupera");
        const qsizetype before = recorder.shown.size();
        w = startProgram();
        w->avvia({});
        const auto questions = recorder.shown.mid(before).filter(
            QStringLiteral("question (Recupera, Più tardi, Scarta)"));
        // One question if work was left unsaved, none otherwise.
        QCOMPARE(questions.size(), int(unsaved));
        // The old panel went with its window, so the pointer is taken again from the new one.
        panel = w->groupBox_Pratica;
        QCOMPARE(panel->pratica(), unsaved ? job : Pratica());
        QCOMPARE(w->isWindowModified(), unsaved);
        // The new window's undo stack starts from this job, which is what undoing everything in
        // actOnTheJob() must give back.
        m_base = panel->pratica();
        m_recovered += int(unsaved);
    }

    // A result text in cents, read here digit by digit; none for another form.
    static std::optional<qint64> cents(const QString &text)
    {
        // One or two decimals after a point are required: "12" and "1,5" give no value.
        static const QRegularExpression decimal(QStringLiteral("^(-?)([0-9]+)\\.([0-9]{1,2})$"));
        const QRegularExpressionMatch match = decimal.match(text);
        if (!match.hasMatch())
            return std::nullopt;
        // The decimals are padded on the right, so "38.8" is 3800 + 80 = 3880. The sign is
        // captured apart, because "-0.05" read by its whole part alone would lose it.
        const qint64 value = match.captured(2).toLongLong() * 100
                             + match.captured(3).leftJustified(2, u'0').toLongLong();
        return match.captured(1).isEmpty() ? value : -value;
    }

    // Returns the first broken rule as a sentence, or an empty text if all of them hold.
    static QString brokenJobInvariant(const Widget &w)
    {
        const PraticaModel *model = w.groupBox_Pratica->pratica_model();
        const PraticaParts panel(w.groupBox_Pratica);
        // Summed in whole cents, so that many rows cannot build up a rounding error and the total
        // can be compared exactly.
        qint64 sum = 0;
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->index(row, PraticaModel::Numero).data().toString()
                != QString::number(row + 1))
                return QStringLiteral("row %1 is not numbered %1").arg(row + 1);
            const auto result = cents(model->index(row, PraticaModel::Risparmio).data().toString());
            if (!result)
                return QStringLiteral("row %1 holds no result").arg(row + 1);
            sum += *result;
        }
        const QString prefix = QStringLiteral("Risparmio totale [kWh/anno]: ");
        const QString label = panel.totale->text();
        // A total that cents() cannot read is an empty optional, which differs from any sum and so
        // counts as broken.
        if (model->rowCount() == 0
                ? label != "Nessuna chiusura oscurante nella pratica"
                : !label.startsWith(prefix) || cents(label.mid(prefix.size())) != sum)
            return "the total \"" + label + "\" is not the sum of the rows";
        // This holds in one direction only: the button may be disabled while a result is shown.
        if (panel.aggiungi->isEnabled() && w.lineEdit_Risparmio->text().isEmpty())
            return "\"Aggiungi alla pratica\" enabled without a result";
        if (panel.dichiarazione->isEnabled() != (model->rowCount() > 0))
            return "\"Dichiarazione…\" enabled without closures, or disabled with some";
        // windowTitle() returns the text as it was set, with Qt's [*] placeholder still in it.
        if (w.windowTitle() != (w.isWindowModified() ? "Velandra 2.25[*]" : "Velandra 2.25"))
            return "the title " + w.windowTitle() + " does not tell the job's state";
        return QString();
    }

    QString brokenInvariant(const Widget &w, const ModalRecorder &recorder,
                            const QByteArray &database, const QString &folder)
    {
        if (const QString job = brokenJobInvariant(w); !job.isEmpty())
            return job;
        const QString result = w.lineEdit_Risparmio->text();
        // The two must be opposites, so equal values mean a broken rule.
        if (w.pushButton_SALVA->isEnabled() == result.isEmpty())
            return "\"Salva\" enabled without a result, or disabled with one";
        if (w.lineEdit_Risparmio->isEnabled())
            return "the result field is enabled";
        // An empty result is accepted whatever the inputs are, as a complete form may simply not
        // have been calculated yet.
        if (!result.isEmpty() && result != expectedSaving(w))
            return "the result " + result + " does not belong to the inputs, which give "
                   + expectedSaving(w);
        for (auto [list, field] : {std::pair{w.comboBox_ChiuIN, w.lineEdit_ResIN},
                                   std::pair{w.comboBox_ChiuFin, w.lineEdit_ResFin}}) {
            if (field->isEnabled() && (field->isReadOnly() || list->currentText() != "Altra"))
                return field->objectName() + " is open for typing without \"Altra\"";
        }
        const QComboBox *comuni = w.comboBox_Comune;
        const QString province = w.comboBox_Prov->currentText();
        // Without a province the list may hold just the entry for the capital, and must be
        // disabled.
        if ((province.isEmpty() || province == "Seleziona")
            && (comuni->count() != 1 || comuni->isEnabled()))
            return "municipalities listed without a province";
        if (comuni->itemText(0) != "Capoluogo di provincia" || comuni->currentIndex() < 0)
            return "the municipality list lost its capital";
        // While the cursor is in the field a half-typed name is allowed. Once the focus has left,
        // the text must be that of the chosen entry.
        if (!comuni->lineEdit()->hasFocus()
            && comuni->currentText() != comuni->itemText(comuni->currentIndex()))
            return "the municipality field shows a name not chosen";
        // The transmittance is either typed or found from frame and glass. With the box ticked the
        // field is open and both lists are closed; without it, the other way round.
        const bool manual = w.checkBox->isChecked();
        if (w.lineEdit_trasmittanza->isEnabled() != manual
            || w.comboBox_tipotelaio->isEnabled() == manual
            || w.comboBox_tipovetro->isEnabled() == manual)
            return "the transmittance mode is mixed";
        for (const QString &shown : recorder.shown) {
            // The kind is what stands before the first " | ". One with buttons in brackets passes
            // only if it is one of the two named here. soak() empties the list after each step, so
            // the boxes checked are those of the last action.
            const QString kind = shown.section(QStringLiteral(" | "), 0, 0);
            // The recovery question of a killed program's job is asked by killAndRecover.
            if ((kind.contains(" (") && kind != "warning (Aggiungi comunque, Annulla)"
                 && kind != "question (Recupera, Più tardi, Scarta)")
                || kind == "other")
                return "an unexpected box: " + shown;
        }
        QFile file(folder + "/velandra.sqlite");
        // A file that cannot be opened is right only if the bytes taken at the start were empty
        // too. Otherwise the whole content is compared, so any change the program makes to its
        // reference data is found.
        if (file.open(QIODevice::ReadOnly) ? file.readAll() != database : !database.isEmpty())
            return "the database file changed";
        return QString();
    }

    static QString screen(const Widget &w)
    {
        QStringList inputs;
        for (const QComboBox *list : w.findChildren<QComboBox *>())
            inputs << list->objectName() + ": " + list->currentText();
        // The search goes down into other widgets, so the editor inside the municipality list is
        // among the fields.
        for (const QLineEdit *field : w.findChildren<QLineEdit *>())
            inputs << QStringLiteral("%1: \"%2\"%3%4")
                          .arg(field->objectName(), field->text(),
                               field->isEnabled() ? "" : " disabled",
                               field->isReadOnly() ? " read-only" : "");
        inputs << QStringLiteral("checkBox: %1").arg(w.checkBox->isChecked());
        return "on screen: " + inputs.join(", ");
    }

private slots:
    // Runs once, before the first window is built. m_home is a member so that the folder lasts as
    // long as the test object and all its windows.
    void initTestCase()
    {
        verify_requested_locale();
        use_home(m_home.path());
    }

    void soak_data()
    {
        QTest::addColumn<QString>("database");
        QTest::newRow("bundled") << "bundled";
        QTest::newRow("fixture") << "fixture";
        QTest::newRow("broken") << "broken";
        QTest::newRow("missing") << "missing";
    }

    void soak()
    {
        QFETCH(QString, database);
        // A variable that is set but is no number reads as 0, here and for the steps below.
        const quint32 seed = qEnvironmentVariableIsSet("VELANDRA_SOAK_SEED")
                                 ? quint32(qEnvironmentVariableIntValue("VELANDRA_SOAK_SEED"))
                                 : 20261215u;
        const int steps = qEnvironmentVariableIsSet("VELANDRA_SOAK_STEPS")
                              ? qEnvironmentVariableIntValue("VELANDRA_SOAK_STEPS")
                              : 5000;
        // Both generators start again for each database, so a run on one can be replayed without
        // the runs before it.
        m_random.seed(seed);
        m_killRandom.seed(seed);
        m_actions.clear();
        m_saved = 0;
        m_added = 0;
        m_removed = 0;

        // Two of the runs get no SQL. For the bundled one the program's own file is copied in
        // below; the other stays without a database.
        FixtureFolder folder(database == "fixture"  ? kFixtureSql
                             : database == "broken" ? kBrokenSql
                                                    : nullptr);
        if (database == "bundled")
            QVERIFY(
                QFile::copy(VELANDRA_APP_DIR "/velandra.sqlite", folder.path("velandra.sqlite")));
        // Taken after the copy and before the program starts, as the state the file must keep to
        // the end.
        const QByteArray bytes = folder.databaseBytes();

        // Made before the first window, since a modal box that nobody answers would stop the run.
        ModalRecorder recorder;
        std::unique_ptr<Widget> program = startProgram();
        m_base = Pratica();
        m_kills = 0;
        m_recovered = 0;
        int results = 0;
        int municipalResults = 0;
        int boxes = 0;
        for (int step = 0; step < steps; ++step) {
            // One step in 400 on average, about twelve kills in 5000 steps. The number is drawn at
            // each step, whichever way it goes.
            if (m_killRandom() % 400 == 0)
                killAndRecover(program, recorder);
            else
                act(*program, recorder, folder.path());
            // Taken after the action, because a kill replaces the window and would leave an
            // earlier reference dangling.
            Widget &w = *program;
            // What the event loop does between two actions of a user.
            QCoreApplication::processEvents();
            // A failed check inside a helper returns from that helper only. Without this test the
            // loop would go on after the failure.
            if (QTest::currentTestFailed())
                break;
            const QString broken = brokenInvariant(w, recorder, bytes, folder.path());
            if (!broken.isEmpty()) {
                // The last forty entries, or all of them if there are fewer.
                const qsizetype shownFrom = std::max<qsizetype>(0, m_actions.size() - 40);
                QFAIL(qPrintable(QStringLiteral("%1\nafter step %2 of seed %3 (replay with "
                                                "VELANDRA_SOAK_SEED=%3); the last actions:\n%4")
                                     .arg(broken + u'\n' + screen(w))
                                     .arg(step + 1)
                                     .arg(seed)
                                     .arg(m_actions.mid(shownFrom).join(u'\n'))));
            }
            // Counts the steps after which a result was on display; one that stays for ten steps
            // counts ten times.
            results += !w.lineEdit_Risparmio->text().isEmpty();
            municipalResults +=
                !w.lineEdit_Risparmio->text().isEmpty() && w.comboBox_Comune->currentIndex() > 0;
            boxes += int(recorder.shown.size());
            recorder.shown.clear();
            if (!w.isActiveWindow())
                w.activateWindow(); // offscreen does not give it back after a box
        }
        // QFAIL above leaves soak() directly, so a failure seen here comes from a check in a
        // helper. It has not listed the actions yet, so all of them are printed.
        if (QTest::currentTestFailed())
            qWarning("seed %u; the actions:\n%s", seed, qPrintable(m_actions.join(u'\n')));
        qInfo("%d actions on the %s database, seed %u: a result shown after %d (%d of them for a "
              "municipality), %d boxes and dialogs answered, %d reports saved, %d closures added "
              "to the job and %d removed, %d kills (%d jobs recovered)",
              steps, qPrintable(database), seed, results, municipalResults, boxes, m_saved, m_added,
              m_removed, m_kills, m_recovered);
    }
};

QTEST_MAIN(TestSoak)
#include "tst_soak.moc"
