/*
 * Drives the form with key presses and list choices, then compares the field texts, the logged
 * message boxes and the saving shown. A stored result is put on display before the step under
 * test, so that a test can tell whether that step clears it or leaves it. Typed values are judged
 * when the field is left, while values from the database go in as they are found. The last test
 * sends one value both through the form's calculation and through a job written as JSON and read
 * back, and expects the same verdict from both.
 */
#include "calcolo/calcolo.h"
#include "pratica/pratica.h"
#include "samplejob.h"
#include "storage/praticafile.h"
#include "testsupport.h"
#include "widget.h"

#include <QTest>

namespace {

// These texts are compared whole with what the window shows, so punctuation counts: the resistance
// and decimal messages end in a full stop, the area and transmittance ones do not.
const QString kRangeResistance = QStringLiteral("Il valore deve essere tra 0.08 e 0.455.");
const QString kRangeTransmittance = QStringLiteral("Il valore deve essere tra 0 e 7");
const QString kRangeArea = QStringLiteral("Il valore deve essere compreso tra 0 e 100");
const QString kNotDecimal = QStringLiteral("Inserisci solo numeri decimali.");

// Gives the message the severity and title that the field checks use, in the form in which the
// recorder logs a box, so a test can compare it directly with the recorder's list.
QString inputError(const QString &message)
{
    return box(QStringLiteral("warning"), QStringLiteral("Errore di inserimento"), message);
}

} // namespace

// Qt Test runs init() and cleanup() around each data row, so no row sees the texts, boxes or
// damaged database of another. The _data functions run outside that pair and must not touch
// m_fixture.
class TestInput : public QObject
{
    Q_OBJECT

    std::unique_ptr<FixtureWindow> m_fixture;

    // The window on the fixture data, shown and active.
    Widget &openWindow()
    {
        // The reference points into the fixture and dies with it in cleanup(). Tests that move the
        // focus or check it come through here, because focus only works reliably in an active
        // window; the others use the fixture's window directly.
        Widget &w = m_fixture->window;
        activate(w);
        return w;
    }

    // The two resistance fields and the transmittance field are locked until the user picks
    // "Altra" or ticks the manual box. The area field needs no such step.
    void openNumberFields(Widget &w)
    {
        choose(w.comboBox_ChiuIN, "Altra");
        choose(w.comboBox_ChiuFin, "Altra");
        w.checkBox->setChecked(true);
    }

private slots:
    void initTestCase() { verify_requested_locale(); }

    // The assignment would build the new fixture before destroying an old one. The reset in
    // cleanup(), which also runs after a failed check, keeps two from existing at once.
    void init() { m_fixture = std::make_unique<FixtureWindow>(); }
    void cleanup() { m_fixture.reset(); }

    // Typing, then leaving the field with Tab.
    void typedEntries_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("keys");
        // The text after the last key but before Tab: commas have already become points and
        // refused keys are missing, while range and format are still unchecked.
        QTest::addColumn<QString>("whileTyping");
        QTest::addColumn<QString>("afterLeaving");
        // Empty where leaving the field must raise no box; otherwise the one message expected.
        QTest::addColumn<QString>("message");
        // The comma turns into a point at the keystroke, and leaving the field pads the number to
        // two decimals: "1,5", "1.5", "1.50".
        QTest::newRow("area comma") << "lineEdit_SUP"
                                    << "1,5"
                                    << "1.5"
                                    << "1.50"
                                    << "";
        QTest::newRow("area integer") << "lineEdit_SUP"
                                      << "12"
                                      << "12"
                                      << "12.00"
                                      << "";
        // The upper bound itself belongs to the range.
        QTest::newRow("area upper bound") << "lineEdit_SUP"
                                          << "100"
                                          << "100"
                                          << "100.00"
                                          << "";
        QTest::newRow("area zero") << "lineEdit_SUP"
                                   << "0"
                                   << "0"
                                   << "0.00"
                                   << "";
        // All three digits can be typed, since the range is judged only on leaving; then the field
        // is emptied instead of being cut back to 100.
        QTest::newRow("area too large") << "lineEdit_SUP"
                                        << "150"
                                        << "150"
                                        << "" << kRangeArea;
        // A point alone gets past the key filter but is no number, so the decimal message appears
        // and not the range one.
        QTest::newRow("area lone point") << "lineEdit_SUP"
                                         << "."
                                         << "."
                                         << "" << kNotDecimal;
        QTest::newRow("area lone comma") << "lineEdit_SUP"
                                         << ","
                                         << "."
                                         << "" << kNotDecimal;
        // The 4 is dropped at the keystroke, not rounded. What remains already has two decimals,
        // so leaving the field changes nothing.
        QTest::newRow("area third decimal refused") << "lineEdit_SUP"
                                                    << "1.234"
                                                    << "1.23"
                                                    << "1.23"
                                                    << "";
        QTest::newRow("area letters refused") << "lineEdit_SUP"
                                              << "1a"
                                              << "1"
                                              << "1.00"
                                              << "";
        // Only the minus is lost; the 5 after it still goes in, so the field holds a positive
        // number.
        QTest::newRow("area minus refused") << "lineEdit_SUP"
                                            << "-5"
                                            << "5"
                                            << "5.00"
                                            << "";
        // The e is refused and the digits around it close up to 12, not to the 100 that the
        // exponent form would mean.
        QTest::newRow("area exponent refused") << "lineEdit_SUP"
                                               << "1e2"
                                               << "12"
                                               << "12.00"
                                               << "";
        // An empty field may be left without a message, so the user can pass through the form in
        // any order.
        QTest::newRow("area empty") << "lineEdit_SUP"
                                    << ""
                                    << ""
                                    << ""
                                    << "";
        QTest::newRow("resistance comma") << "lineEdit_ResIN"
                                          << "0,2"
                                          << "0.2"
                                          << "0.20"
                                          << "";
        QTest::newRow("resistance too small") << "lineEdit_ResIN"
                                              << "0.07"
                                              << "0.07"
                                              << "" << kRangeResistance;
        // The limit is 0.455, but with two decimals 0.46 is the first typed value above it and
        // 0.45 the last one below.
        QTest::newRow("final resistance too large") << "lineEdit_ResFin"
                                                    << "0.46"
                                                    << "0.46"
                                                    << "" << kRangeResistance;
        QTest::newRow("final resistance bound") << "lineEdit_ResFin"
                                                << "0.08"
                                                << "0.08"
                                                << "0.08"
                                                << "";
        QTest::newRow("transmittance") << "lineEdit_trasmittanza"
                                       << "7"
                                       << "7"
                                       << "7.00"
                                       << "";
        QTest::newRow("transmittance too large") << "lineEdit_trasmittanza"
                                                 << "7.5"
                                                 << "7.5"
                                                 << "" << kRangeTransmittance;
        QTest::newRow("transmittance zero") << "lineEdit_trasmittanza"
                                            << "0,0"
                                            << "0.0"
                                            << "0.00"
                                            << "";
    }

    void typedEntries()
    {
        QFETCH(QString, field);
        QFETCH(QString, keys);
        QFETCH(QString, whileTyping);
        QFETCH(QString, afterLeaving);
        QFETCH(QString, message);
        Widget &w = openWindow();
        openNumberFields(w);
        auto *edit = w.findChild<QLineEdit *>(field);
        edit->setFocus();
        QTest::keyClicks(edit, keys);
        QCOMPARE(edit->text(), whileTyping);
        // Typing has just cleared any result, so one is shown again here; what happens to it from
        // now on is the work of Tab alone.
        show_result(w);
        QTest::keyClick(edit, Qt::Key_Tab);
        QCOMPARE(edit->text(), afterLeaving);
        // The list covers the whole test, so this also proves that opening the number fields
        // raised no box and that a refused value raised exactly one.
        QCOMPARE(m_fixture->recorder.shown,
                 message.isEmpty() ? QStringList() : QStringList{inputError(message)});
        if (!message.isEmpty()) {
            // After a refusal the focus is back in the emptied field, although Tab would have
            // moved it on.
            QCOMPARE(w.focusWidget(), edit);
            QVERIFY(result_cleared(w));
        }
        // A field left as it was keeps a shown result: the check changed nothing.
        if (message.isEmpty() && afterLeaving == whileTyping)
            QCOMPARE(w.lineEdit_Risparmio->text(), "24.89");
    }

    // Return on a value out of range does nothing, neither a box nor a change, whereas Tab on the
    // same 150 empties the field and warns. Return on a good value formats it as Tab does.
    void returnChecksOnlyAcceptableInput()
    {
        Widget &w = openWindow();
        w.lineEdit_SUP->setFocus();
        QTest::keyClicks(w.lineEdit_SUP, "150");
        QTest::keyClick(w.lineEdit_SUP, Qt::Key_Return);
        QCOMPARE(w.lineEdit_SUP->text(), "150");
        QCOMPARE(m_fixture->recorder.shown, QStringList());

        // Removing the last digit of 150 leaves 15, the added ",5" makes it 15.5, and Return
        // formats that to 15.50.
        QTest::keyClick(w.lineEdit_SUP, Qt::Key_Backspace);
        QTest::keyClicks(w.lineEdit_SUP, ",5");
        QTest::keyClick(w.lineEdit_SUP, Qt::Key_Return);
        QCOMPARE(w.lineEdit_SUP->text(), "15.50");
        show_result(w);
        QTest::keyClick(w.lineEdit_SUP, Qt::Key_Return); // the same check on its own output
        // The text is already in its final form, so neither Return nor Tab rewrites it. A rewrite
        // that counted as a change would clear the 24.89 checked below.
        QTest::keyClick(w.lineEdit_SUP, Qt::Key_Tab);
        QCOMPARE(w.lineEdit_SUP->text(), "15.50");
        QCOMPARE(w.lineEdit_Risparmio->text(), "24.89");
        QCOMPARE(m_fixture->recorder.shown, QStringList());
    }

    void everyTextChangeClearsTheResult()
    {
        Widget &w = openWindow();
        openNumberFields(w);
        for (QLineEdit *field :
             {w.lineEdit_SUP, w.lineEdit_ResIN, w.lineEdit_ResFin, w.lineEdit_trasmittanza}) {
            field->setFocus();
            show_result(w);
            QTest::keyClick(field, Qt::Key_1);
            QVERIFY2(result_cleared(w), qPrintable(field->objectName()));
            // The first key has cleared the result, so it must be shown again or the check after
            // Backspace would pass without proving anything.
            show_result(w);
            // Also leaves the field empty before the loop moves the focus on. A 1 left in a
            // resistance field would be above 0.455 and raise a box there.
            QTest::keyClick(field, Qt::Key_Backspace);
            QVERIFY(result_cleared(w));
        }
        QCOMPARE(m_fixture->recorder.shown, QStringList());
    }

    // Keys reach a field from the database only by other means than a user's
    // typing; a comma among them must not change its text behind the result.
    void commaKeyInReadOnlyField()
    {
        Widget &w = m_fixture->window;
        choose(w.comboBox_ChiuIN, "Persiana");
        // Shown after the choice, because choosing a shutter clears the result.
        show_result(w);
        QTest::keyClick(w.lineEdit_ResIN, ',');
        QCOMPARE(w.lineEdit_ResIN->text(), "0.1");
        QCOMPARE(w.lineEdit_Risparmio->text(), "24.89");
    }

    // The replacement works on texts set from code as well as on typed keys, and leaves the cursor
    // at the end, position 4 of "12.5". It swaps each comma without judging the number: "1,2,3"
    // becomes "1.2.3".
    void commasSetByTheProgramBecomePoints()
    {
        Widget &w = m_fixture->window;
        w.lineEdit_SUP->setText("12,5");
        QCOMPARE(w.lineEdit_SUP->text(), "12.5");
        QCOMPARE(w.lineEdit_SUP->cursorPosition(), 4);
        w.lineEdit_SUP->setText("1,2,3");
        QCOMPARE(w.lineEdit_SUP->text(), "1.2.3");
    }

    void shutterResistances_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("text");
        QTest::newRow("real") << "comboBox_ChiuIN"
                              << "Persiana"
                              << "0.1";
        QTest::newRow("text with comma") << "comboBox_ChiuIN"
                                         << "Tapparella"
                                         << "0.15";
        // A value of 1 lies outside the 0.08 to 0.455 allowed for typing, yet it is shown with no
        // box: the range check does not apply to values looked up.
        QTest::newRow("integer") << "comboBox_ChiuIN"
                                 << "Intera"
                                 << "1";
        // A missing value empties the field silently, unlike the transmittance lookup, which warns
        // about a null.
        QTest::newRow("null") << "comboBox_ChiuIN"
                              << "Vuota"
                              << "";
        // Three decimals cannot be typed, but a looked-up value keeps them and is not rounded to
        // two.
        QTest::newRow("three decimals, unchecked") << "comboBox_ChiuFin"
                                                   << "Massima"
                                                   << "0.455";
        // A very small number appears in exponent form, which the keyboard filter would refuse.
        // The text is neither reformatted nor checked.
        QTest::newRow("exponent form") << "comboBox_ChiuFin"
                                       << "Minima"
                                       << "5e-05";
    }

    void shutterResistances()
    {
        QFETCH(QString, list);
        QFETCH(QString, type);
        QFETCH(QString, text);
        Widget &w = m_fixture->window;
        auto *shutters = w.findChild<QComboBox *>(list);
        // Each list fills its own field: the initial shutter the initial resistance, the final
        // shutter the final one.
        QLineEdit *field = shutters == w.comboBox_ChiuIN ? w.lineEdit_ResIN : w.lineEdit_ResFin;
        show_result(w);
        choose(shutters, type);
        QCOMPARE(field->text(), text);
        // A looked-up value is locked both ways, disabled and read-only; choosing "Altra" has to
        // lift both.
        QVERIFY(!field->isEnabled());
        QVERIFY(field->isReadOnly());
        QVERIFY(result_cleared(w));
        QCOMPARE(m_fixture->recorder.shown, QStringList());
    }

    void otherShutterIsTypedIn()
    {
        Widget &w = openWindow();
        choose(w.comboBox_ChiuIN, "Persiana");
        w.lineEdit_SUP->setFocus();
        show_result(w);
        choose(w.comboBox_ChiuIN, "Altra");
        QVERIFY(result_cleared(w));
        // The 0.1 found for "Persiana" is removed, so a database value cannot pass for one the
        // user typed.
        QCOMPARE(w.lineEdit_ResIN->text(), "");
        QVERIFY(w.lineEdit_ResIN->isEnabled());
        QVERIFY(!w.lineEdit_ResIN->isReadOnly());
        QCOMPARE(w.focusWidget(), w.lineEdit_SUP); // the focus is not moved

        w.lineEdit_ResIN->setFocus();
        QTest::keyClicks(w.lineEdit_ResIN, "0,2");
        QCOMPARE(w.lineEdit_ResIN->text(), "0.2");
        QTest::keyClick(w.lineEdit_ResIN, Qt::Key_Tab);
        QCOMPARE(w.lineEdit_ResIN->text(), "0.20");

        show_result(w);
        // Going back to "Seleziona" drops the typed 0.20 and locks the field again.
        choose(w.comboBox_ChiuIN, "Seleziona");
        QVERIFY(result_cleared(w));
        QCOMPARE(w.lineEdit_ResIN->text(), "");
        QVERIFY(!w.lineEdit_ResIN->isEnabled());
        QVERIFY(w.lineEdit_ResIN->isReadOnly());
        QCOMPARE(m_fixture->recorder.shown, QStringList());
    }

    void failedResistanceLookupKeepsTheField_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QStringList>("expected");
        // A lookup that finds no row raises no box; the only visible effect is that the result
        // goes.
        QTest::newRow("no row") << "DELETE FROM Tabellatipochiusure WHERE rowid = 2;"
                                << QStringList();
        // The box carries the database's own error text after a fixed first line, so both parts
        // are compared.
        QTest::newRow("database error")
            << "DROP TABLE Tabellatipochiusure;"
            << QStringList{box("critical", "Errore database",
                               "Errore durante la lettura della resistenza termica supplementare:\n"
                               "no such table: Tabellatipochiusure")};
        QTest::newRow("no database")
            << ""
            << QStringList{
                   box("warning", "Attenzione", "Il database 'velandra.sqlite' non esiste.")};
    }

    void failedResistanceLookupKeepsTheField()
    {
        QFETCH(QString, fault);
        QFETCH(QStringList, expected);
        Widget &w = m_fixture->window;
        // This lookup must succeed before the damage is done: its 0.1 is the older value that the
        // failed one has to leave in place.
        choose(w.comboBox_ChiuIN, "Persiana");
        damage_database(fault);
        show_result(w);
        choose(w.comboBox_ChiuIN, "Tapparella");
        QCOMPARE(m_fixture->recorder.shown, expected);
        QCOMPARE(w.lineEdit_ResIN->text(), "0.1");
        QVERIFY(!w.lineEdit_ResIN->isEnabled());
        // The result goes even though the resistance text did not change, because the chosen
        // shutter did.
        QVERIFY(result_cleared(w));
    }

    void transmittanceLookups_data()
    {
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QString>("glass");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");
        const QStringList none;
        // The same warning serves a combination without a row and a row whose value is null; a
        // user cannot tell the two apart.
        const QStringList noValue = {box("warning", "Attenzione",
                                         "Nessun valore di trasmittanza trovato per questa "
                                         "combinazione.")};
        QTest::newRow("wood") << "Legno"
                              << "Singolo"
                              << "2.8" << none;
        // The decimal in "1.0" is kept, while the integer row below shows a bare "3": looked-up
        // values are not brought to two decimals.
        QTest::newRow("wood, one") << "Legno"
                                   << "Doppio"
                                   << "1.0" << none;
        QTest::newRow("PVC") << "PVC"
                             << "Singolo"
                             << "2.6" << none;
        QTest::newRow("text with comma") << "PVC"
                                         << "Doppio"
                                         << "1.5" << none;
        QTest::newRow("integer") << "Metallo taglio termico"
                                 << "Singolo"
                                 << "3" << none;
        QTest::newRow("metal") << "Metallo no taglio termico"
                               << "Doppio"
                               << "3.7" << none;
        QTest::newRow("mixed") << "Misto"
                               << "Doppio"
                               << "1.9" << none;
        QTest::newRow("no row") << "Legno"
                                << "Triplo"
                                << "" << noValue;
        QTest::newRow("null value") << "Misto"
                                    << "Singolo"
                                    << "" << noValue;
        // For a frame the form has no table for, the field is emptied without a warning, unlike a
        // known frame with no value.
        QTest::newRow("unknown frame") << "Bambù"
                                       << "Singolo"
                                       << "" << none;
    }

    // The frame first, then the glass; the field starts with an older value.
    void transmittanceLookups()
    {
        QFETCH(QString, frame);
        QFETCH(QString, glass);
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        Widget &w = m_fixture->window;
        // With an older value in place, the rows that expect an empty text prove that the lookup
        // emptied the field, not merely that nothing filled it.
        w.lineEdit_trasmittanza->setText("4.4");
        choose(w.comboBox_tipotelaio, frame);
        QCOMPARE(w.lineEdit_trasmittanza->text(), "4.4"); // no lookup without a glass
        // Shown between the two choices, so the clearing checked below comes from the glass.
        show_result(w);
        choose(w.comboBox_tipovetro, glass);
        QCOMPARE(w.lineEdit_trasmittanza->text(), text);
        QVERIFY(!w.lineEdit_trasmittanza->isEnabled());
        QVERIFY(result_cleared(w));
        QCOMPARE(m_fixture->recorder.shown, expected);
    }

    // Walks one window through a chain of choices, each step starting from the text the last one
    // left, so the order matters. An unknown frame keeps the value when the frame changes but
    // loses it when the glass changes.
    void frameAndGlassChanges()
    {
        Widget &w = m_fixture->window;
        choose(w.comboBox_tipotelaio, "PVC");
        choose(w.comboBox_tipovetro, "Singolo");
        QCOMPARE(w.lineEdit_trasmittanza->text(), "2.6");
        choose(w.comboBox_tipotelaio, "Legno"); // the same glass in the other table
        QCOMPARE(w.lineEdit_trasmittanza->text(), "2.8");
        choose(w.comboBox_tipotelaio, "Bambù"); // a frame change to an unknown frame keeps it
        QCOMPARE(w.lineEdit_trasmittanza->text(), "2.8");
        choose(w.comboBox_tipovetro, "Doppio"); // a glass change with an unknown frame empties it
        QCOMPARE(w.lineEdit_trasmittanza->text(), "");
        // The glass is still "Doppio", so returning to a known frame is enough to run the lookup
        // and fill the field again.
        choose(w.comboBox_tipotelaio, "Legno");
        QCOMPARE(w.lineEdit_trasmittanza->text(), "1.0");
        choose(w.comboBox_tipotelaio, "Seleziona");
        QCOMPARE(w.lineEdit_trasmittanza->text(), "");
        choose(w.comboBox_tipovetro, "Singolo"); // frame on "Seleziona": emptied, no statement
        QCOMPARE(w.lineEdit_trasmittanza->text(), "");
        choose(w.comboBox_tipotelaio, "Legno");
        choose(w.comboBox_tipovetro, "Seleziona");
        QCOMPARE(w.lineEdit_trasmittanza->text(), "");
        // Checked once for the whole chain: neither "Seleziona" nor the unknown frame may raise a
        // box at any step.
        QCOMPARE(m_fixture->recorder.shown, QStringList());
    }

    void failedTransmittanceLookupKeepsTheField_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QStringList>("expected");
        // Only the wood table goes, so the test takes its first value from the PVC frame and meets
        // the error on switching to wood.
        QTest::newRow("database error")
            << "DROP TABLE TabellaTelaioLegno;"
            << QStringList{box("critical", "Errore database", "no such table: TabellaTelaioLegno")};
        // Two boxes in this order, first the missing file and then the failed lookup; the
        // resistance lookup shows only the first.
        QTest::newRow("no database")
            << ""
            << QStringList{
                   box("warning", "Attenzione", "Il database 'velandra.sqlite' non esiste."),
                   box("critical", "Errore database",
                       "Impossibile leggere la trasmittanza: il database non è "
                       "disponibile.")};
    }

    void failedTransmittanceLookupKeepsTheField()
    {
        QFETCH(QString, fault);
        QFETCH(QStringList, expected);
        Widget &w = m_fixture->window;
        choose(w.comboBox_tipotelaio, "PVC");
        choose(w.comboBox_tipovetro, "Singolo");
        damage_database(fault);
        // With a glass already chosen, the frame change alone starts the lookup. It fails, and the
        // 2.6 of the PVC frame stays.
        choose(w.comboBox_tipotelaio, "Legno");
        QCOMPARE(m_fixture->recorder.shown, expected);
        QCOMPARE(w.lineEdit_trasmittanza->text(), "2.6");
    }

    void manualTransmittance()
    {
        Widget &w = openWindow();
        choose(w.comboBox_tipotelaio, "Legno");
        choose(w.comboBox_tipovetro, "Singolo");
        show_result(w);
        // Ticking the box resets and locks both lists, empties the looked-up 2.8, and moves the
        // focus to the field so the user can type at once.
        w.checkBox->click();
        QVERIFY(result_cleared(w));
        QCOMPARE(w.comboBox_tipotelaio->currentText(), "Seleziona");
        QCOMPARE(w.comboBox_tipovetro->currentText(), "Seleziona");
        QVERIFY(!w.comboBox_tipotelaio->isEnabled());
        QVERIFY(!w.comboBox_tipovetro->isEnabled());
        QVERIFY(w.lineEdit_trasmittanza->isEnabled());
        QCOMPARE(w.lineEdit_trasmittanza->text(), "");
        QCOMPARE(w.focusWidget(), w.lineEdit_trasmittanza);

        QTest::keyClicks(w.lineEdit_trasmittanza, "3,25");
        QCOMPARE(w.lineEdit_trasmittanza->text(), "3.25");
        show_result(w);
        // Unticking reverses the locks but restores nothing: the lists stay on "Seleziona" and the
        // typed 3.25 is dropped.
        w.checkBox->click();
        QVERIFY(result_cleared(w));
        QVERIFY(w.comboBox_tipotelaio->isEnabled());
        QVERIFY(w.comboBox_tipovetro->isEnabled());
        QCOMPARE(w.comboBox_tipotelaio->currentText(), "Seleziona");
        QCOMPARE(w.lineEdit_trasmittanza->text(), "");
        QVERIFY(!w.lineEdit_trasmittanza->isEnabled());
        QCOMPARE(m_fixture->recorder.shown, QStringList());
    }

    // At each end of each number field's range the form takes into a result
    // exactly the values that a job file may hold: the two never part.
    void formAndFileAgree_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        // The form's result where it takes the value: Milano's window, 1.50 m²
        // of U 2.8, from 0.1 to 0.3, × 0.0216 × 1 × 2404 × 0.8, with that one
        // value changed.
        QTest::addColumn<QString>("saving");
        // Names each row after its field and value, such as "lineEdit_SUP 100". A refused row
        // needs no saving, since the test compares that text only for accepted ones.
        const auto row = [](const char *field, const char *text, bool accepted,
                            const char *saving = "") {
            QTest::addRow("%s %s", field, text) << field << text << accepted << saving;
        };
        row("lineEdit_SUP", "0", true, "0.0");
        // The form still calculates here, but with the 0.00 left after the third decimal is
        // refused. The row counts as refused because 0.00 is not the 0.001 asked for.
        row("lineEdit_SUP", "0.001", false);
        // 100 × 0.39946 × 0.0216 × 1 × 2404 × 0.8 = 1659.387.
        row("lineEdit_SUP", "100", true, "1659.39");
        row("lineEdit_SUP", "100.01", false);
        // The field takes 0, the calculation divides by it.
        row("lineEdit_trasmittanza", "0", false);
        // tc(0.1) 0.0099940 − tc(0.3) 0.0099821 = 0.0000120; 1.50 × 0.0000120 × … = 0.0007.
        row("lineEdit_trasmittanza", "0.01", true, "0.0");
        // tc(0.1) 5.27059 − tc(0.3) 4.15484 = 1.11575; 1.50 × 1.11575 × … = 69.524.
        row("lineEdit_trasmittanza", "7", true, "69.52");
        row("lineEdit_trasmittanza", "7.01", false);
        row("lineEdit_trasmittanza", "6.999", false);
        row("lineEdit_ResIN", "0.07", false);
        // tc(0.08) 2.49255 − tc(0.3) 2.03304 = 0.45951; 1.50 × 0.45951 × … = 28.633.
        row("lineEdit_ResIN", "0.08", true, "28.63");
        // Typing stops at 0.08, a valid resistance but a different number, so a result alone does
        // not show that 0.085 was taken.
        row("lineEdit_ResIN", "0.085", false);
        // tc(0.1) 2.43250 − tc(0.45) 1.86336 = 0.56914; 1.50 × 0.56914 × … = 35.464.
        row("lineEdit_ResFin", "0.45", true, "35.46");
        // The range's end, which no one can type: a third decimal is refused.
        row("lineEdit_ResFin", "0.455", false);
        row("lineEdit_ResFin", "0.46", false);
    }

    void formAndFileAgree()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QFETCH(QString, saving);

        Widget &w = openWindow();
        openNumberFields(w);
        fill_form(w, kFinestraMilano);
        auto *edit = w.findChild<QLineEdit *>(field);
        // Removes the sample's value first, or the keys would be added to it.
        edit->clear();
        edit->setFocus();
        QTest::keyClicks(edit, text);
        // Leaving the field runs its range check before the calculation, as it would for a user.
        QTest::keyClick(edit, Qt::Key_Tab);
        w.Calcola();
        const QString formResult = w.lineEdit_Risparmio->text();
        // Numbers are compared, not texts, because leaving the field turns "7" into "7.00". An
        // emptied field has no number and so cannot match.
        const bool formAccepted =
            !formResult.isEmpty() && parse_decimal(edit->text()) == parse_decimal(text);

        // The same closure as a job file holds it, with the saving above where
        // the form takes the value, else the one its values give, so that only
        // the value can refuse it.
        Chiusura c = example_closure();
        // Matches the state openNumberFields gives the form, with typed resistances and a manual
        // transmittance, so both sides judge the same kind of closure.
        c.chiusuraIniziale = c.chiusuraFinale = QStringLiteral("Altra");
        c.trasmittanzaManuale = true;
        // Maps a field's object name to the closure's member. A row for a field not listed here
        // would get a null member pointer, so a new field needs an entry too.
        const QHash<QString, QString Chiusura::*> members = {
            {"lineEdit_SUP", &Chiusura::superficie},
            {"lineEdit_trasmittanza", &Chiusura::trasmittanza},
            {"lineEdit_ResIN", &Chiusura::resistenzaIniziale},
            {"lineEdit_ResFin", &Chiusura::resistenzaFinale}};
        // The text from the table goes in unchanged, not the one the form made of it: the reader
        // must meet 0.001 itself, not 0.00.
        c.*members.value(field) = text;
        const auto number = [](const QString &t) { return parse_decimal(t).value_or(0); };
        const std::optional<double> computed = risparmio_netto(
            {number(c.superficie), number(c.trasmittanza), number(c.resistenzaIniziale),
             number(c.resistenzaFinale), c.gradiGiorno, c.coefficiente, c.rendimento});
        // For a refused value such as 7.01 the saving is computed from 7.01 itself, so it agrees
        // with the rest of the closure; "0.0" is used only where the calculation gives none.
        c.risparmio = accepted ? saving : computed ? number_text(*computed) : QStringLiteral("0.0");
        Pratica job;
        job.chiusure = {c};
        QString error;
        // Writing and reading back puts the closure through the reader's checks; only whether a
        // job comes out counts here.
        const bool fileAccepted = pratica_from_json(pratica_json(job), &error).has_value();

        // Both verdicts are compared with the table and not just with each other, so the test also
        // fails if form and file go wrong in the same way.
        QCOMPARE(formAccepted, accepted);
        QCOMPARE(fileAccepted, accepted);
        if (accepted)
            QCOMPARE(formResult, saving);
        else
            QVERIFY(!error.isEmpty());
    }
};

// Creates the QApplication the widgets need and runs the slots. The .moc include after it is
// required because a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(TestInput)
#include "tst_input.moc"
