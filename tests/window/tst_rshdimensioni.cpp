// The closure as the supplier's sheet and the invoice give it, in the form:
// "Calcola ΔR…" under "Altra" works the resistance out from Rsh and the
// class of air permeability, exactly and kept as worked out; the sizes fill
// the area. Each refusal names its field and keeps its text.

#include "model/praticamodel.h"
#include "resistenzarshdialog.h"
#include "testsupport.h"
#include "widget.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// A window on the bundled data, which has the formulas.
struct BundledWindow
{
    FixtureFolder folder;
    bool copied = QFile::copy(VELANDRA_APP_DIR "/velandra.sqlite", folder.path("velandra.sqlite"));
    ModalRecorder recorder;
    Widget window;
};

// Milano (2404 degree days), outside, a gas boiler (1.36), 1.00 m² of a
// wooden frame with 4-12-4 glass (2.9), from a PVC roller shutter (0.12).
const FormInputs kMilano{
    "MI", "Esterno", "Caldaia a gas naturale", "1.00", "",      "",
    "",   "",        "Tapparella in PVC",      "",     "Legno", "Vetrocamera 4-12-4 (aria)"};

// The dialog's parts, by the names a tool outside it finds them by.
struct DialogParts
{
    explicit DialogParts(QDialog &dialog)
        : classe(dialog.findChild<QComboBox *>("comboBox_Permeabilita"))
        , rsh(dialog.findChild<QLineEdit *>("lineEdit_Rsh"))
        , formula(dialog.findChild<QLabel *>("label_Formula"))
        , ok(dialog.findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok))
    {}
    QComboBox *classe;
    QLineEdit *rsh;
    QLabel *formula;
    QPushButton *ok;
};

// Runs step on "Calcola ΔR…"'s dialog once it shows, then closes it if the
// step left it open, so that a failed check cannot leave it waiting.
void on_dialog(const std::function<void(QDialog &, DialogParts &)> &step)
{
    auto *timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, step] {
        auto *dialog = qobject_cast<ResistenzaRshDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        DialogParts parts(*dialog);
        step(*dialog, parts);
        if (dialog->isVisible())
            dialog->reject();
    });
    timer->start();
}

// The class chosen and Rsh typed as a user does, then OK.
void work_out(QAction *action, const QString &classe, const QString &rsh)
{
    on_dialog([classe, rsh](QDialog &, DialogParts &parts) {
        choose(parts.classe, classe);
        parts.rsh->clear();
        QTest::keyClicks(parts.rsh, rsh);
        parts.ok->click();
    });
    action->trigger();
}

const QString kBadRsh = box("warning", "Errore di inserimento",
                            "La resistenza termica della chiusura Rsh deve essere un numero da 0 "
                            "a 1, con al più due decimali.");

} // namespace

class TestRshDimensioni : public QObject
{
    Q_OBJECT

    std::unique_ptr<BundledWindow> m_fixture;
    QTemporaryDir m_home;

    Widget &filled(const QString &finalShutter)
    {
        Widget &w = m_fixture->window;
        FormInputs inputs = kMilano;
        inputs.chiusuraFinale = finalShutter;
        fill_form(w, inputs);
        return w;
    }

    // Types into a size field and leaves it with Return.
    static void type_size(QLineEdit *field, const QString &text)
    {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }

private slots:
    void initTestCase()
    {
        verify_requested_locale();
        use_home(m_home.path());
    }

    void init()
    {
        m_fixture = std::make_unique<BundledWindow>();
        QVERIFY(m_fixture->copied);
        activate(m_fixture->window);
    }

    void cleanup() { m_fixture.reset(); }

    // The field's own action, shown only while its list is on "Altra".
    void actionOnlyUnderAltra()
    {
        Widget &w = m_fixture->window;
        for (auto [list, field, action] :
             {std::tuple{w.comboBox_ChiuIN, w.lineEdit_ResIN, w.action_CalcolaResIN},
              std::tuple{w.comboBox_ChiuFin, w.lineEdit_ResFin, w.action_CalcolaResFIN}}) {
            QVERIFY(action);
            QVERIFY(field->actions().contains(action));
            QCOMPARE(action->text(), "Calcola ΔR…");
            QVERIFY(!action->isVisible());
            choose(list, "Altra");
            QVERIFY(action->isVisible());
            choose(list, "Persiana o scuro a lamelle");
            QVERIFY(!action->isVisible());
        }
        QCOMPARE(m_fixture->recorder.shown, QStringList());
    }

    // A database without the formulas offers no action.
    void noActionWithoutTheFormulas()
    {
        m_fixture.reset();
        FixtureWindow fixture;
        QVERIFY(!fixture.window.action_CalcolaResIN);
        QVERIFY(!fixture.window.action_CalcolaResFIN);
        QVERIFY(fixture.window.lineEdit_ResFin->actions().isEmpty());
    }

    // The formula with the numbers as they are typed, and the value it
    // gives in the field, exactly.
    void formulaShownAndKept_data()
    {
        QTest::addColumn<QString>("classe");
        QTest::addColumn<QString>("rsh");
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("resistenza");
        QTest::newRow("bassa") << "bassa"
                               << "0,10"
                               << "ΔR = 0.80 × 0.10 + 0.14 = 0.22"
                               << "0.22";
        QTest::newRow("media, the half") << "media"
                                         << "0.1"
                                         << "ΔR = 0.55 × 0.10 + 0.11 = 0.165"
                                         << "0.165";
        QTest::newRow("elevata, four decimals") << "elevata"
                                                << "0,01"
                                                << "ΔR = 0.25 × 0.01 + 0.09 = 0.0925"
                                                << "0.0925";
        QTest::newRow("a tenuta") << "a tenuta"
                                  << "0,2"
                                  << "ΔR = 0.95 × 0.20 + 0.17 = 0.36 (formula da verificare)"
                                  << "0.36";
        QTest::newRow("molto elevata, no Rsh") << "molto elevata"
                                               << ""
                                               << "ΔR = 0.08 (formula da verificare)"
                                               << "0.08";
    }

    void formulaShownAndKept()
    {
        QFETCH(QString, classe);
        QFETCH(QString, rsh);
        QFETCH(QString, formula);
        QFETCH(QString, resistenza);
        Widget &w = filled("Altra");
        QStringList seen;
        on_dialog([&](QDialog &dialog, DialogParts &parts) {
            seen << dialog.windowTitle();
            choose(parts.classe, classe);
            seen << QString::number(parts.rsh->isEnabled());
            QTest::keyClicks(parts.rsh, rsh);
            seen << parts.formula->text();
            parts.ok->click();
        });
        w.action_CalcolaResFIN->trigger();
        QCOMPARE(seen, QStringList({"Resistenza termica supplementare da Rsh",
                                    QString::number(classe != "molto elevata"), formula}));
        QCOMPARE(w.lineEdit_ResFin->text(), resistenza);
        QVERIFY(!w.lineEdit_ResFin->isEnabled());
        QVERIFY(w.lineEdit_ResFin->isReadOnly());
        // No check of the field rounds it to its two decimals.
        w.check_inputRESFIN();
        QCOMPARE(w.lineEdit_ResFin->text(), resistenza);
        QCOMPARE(m_fixture->recorder.shown, QStringList());
    }

    // Before an Rsh is typed, the formula without its number.
    void formulaBeforeRsh()
    {
        Widget &w = filled("Altra");
        QString shown;
        on_dialog([&](QDialog &, DialogParts &parts) {
            choose(parts.classe, "bassa");
            parts.rsh->clear();
            shown = parts.formula->text();
        });
        w.action_CalcolaResFIN->trigger();
        QCOMPARE(shown, "ΔR = 0.80 × Rsh + 0.14");
        QVERIFY(w.lineEdit_ResFin->text().isEmpty());
    }

    // "Altra", class "bassa", Rsh "0,10": 0.22, and the saving of the
    // listed "Tapparella in PVC o legno - permeabilità bassa":
    // tc(0.12) 2.45080 − tc(0.22) 2.22227 = 0.22853;
    // 1.00 × 0.22853 × 0.0216 × 1 × 2404 × 1.36 = 16.139. The job proposes
    // the mode of a resistance worked out.
    void bassaGivesTheListedSaving()
    {
        Widget &w = filled("Altra");
        work_out(w.action_CalcolaResFIN, "bassa", "0,10");
        QCOMPARE(w.lineEdit_ResFin->text(), "0.22");
        QTest::mouseClick(w.pushButton_CALCOLA, Qt::LeftButton);
        QCOMPARE(w.lineEdit_Risparmio->text(), "16.14");
        PraticaParts parts(w.groupBox_Pratica);
        QTest::mouseClick(parts.aggiungi, Qt::LeftButton);
        const Chiusura added = w.groupBox_Pratica->pratica_model()->chiusure().last();
        QVERIFY(added.calcoloFinale);
        QCOMPARE(added.calcoloFinale->formula.classe, "bassa");
        QCOMPARE(added.calcoloFinale->rsh, "0.10");
        QCOMPARE(added.resistenzaFinale, "0.22");
        QCOMPARE(added.modalitaCalcolo, "Calcolato secondo UNI EN 13125");

        choose(w.comboBox_ChiuFin, "Tapparella in PVC o legno - permeabilità bassa");
        QCOMPARE(w.lineEdit_ResFin->text(), "0.22");
        QTest::mouseClick(w.pushButton_CALCOLA, Qt::LeftButton);
        QCOMPARE(w.lineEdit_Risparmio->text(), "16.14");
        QCOMPARE(m_fixture->recorder.shown, QStringList());
    }

    // The form's report prints the field's value, as for any value:
    // tc(0.165) 2.33687; 1.00 × 0.11393 × 0.0216 × 2404 × 1.36 = 8.046.
    void reportPrintsTheValue()
    {
        Widget &w = filled("Altra");
        work_out(w.action_CalcolaResFIN, "media", "0,10");
        QTest::mouseClick(w.pushButton_CALCOLA, Qt::LeftButton);
        QCOMPARE(w.lineEdit_Risparmio->text(), "8.05");
        const QString path = m_fixture->folder.path("rapporto.txt");
        m_fixture->recorder.saveAs = path;
        QTest::mouseClick(w.pushButton_SALVA, Qt::LeftButton);
        // Line breaks as the platform writes them: CR LF on Windows.
        const QByteArray report = file_bytes(path).replace("\r\n", "\n");
        QVERIFY(report.contains("\nResistenza termica supplementare finale [m²K/W]: 0.165\n"));
        QVERIFY(!report.contains("calcolata"));
    }

    // Choosing "Altra" again works it out again from the same class and
    // Rsh; another type drops it, and the next "Calcola ΔR…" starts from
    // the class and Rsh chosen last.
    void workedOutAgain()
    {
        Widget &w = filled("Altra");
        choose(w.comboBox_ChiuIN, "Altra");
        work_out(w.action_CalcolaResIN, "elevata", "0,04");
        work_out(w.action_CalcolaResFIN, "bassa", "0,10");
        QStringList kept;
        on_dialog([&](QDialog &, DialogParts &parts) {
            kept << parts.classe->currentText() << parts.rsh->text();
            parts.rsh->selectAll();
            QTest::keyClicks(parts.rsh, "0,20");
            parts.ok->click();
        });
        emit w.comboBox_ChiuFin->activated(w.comboBox_ChiuFin->currentIndex());
        QCOMPARE(kept, QStringList({"bassa", "0.10"}));
        QCOMPARE(w.lineEdit_ResFin->text(), "0.30");
        QCOMPARE(w.lineEdit_ResIN->text(), "0.10");

        choose(w.comboBox_ChiuFin, "Tapparella in PVC o legno - permeabilità media");
        choose(w.comboBox_ChiuFin, "Altra");
        // Nothing worked out to work out again: no dialog.
        emit w.comboBox_ChiuFin->activated(w.comboBox_ChiuFin->currentIndex());
        QVERIFY(w.lineEdit_ResFin->text().isEmpty());
        QVERIFY(w.lineEdit_ResFin->isEnabled());
        QVERIFY(!w.lineEdit_ResFin->isReadOnly());
        on_dialog([&](QDialog &, DialogParts &parts) {
            kept << parts.classe->currentText() << parts.rsh->text();
        });
        w.action_CalcolaResFIN->trigger();
        QCOMPARE(kept, QStringList({"bassa", "0.10", "bassa", "0.20"}));
        QVERIFY(w.lineEdit_ResFin->text().isEmpty());
        QCOMPARE(m_fixture->recorder.shown, QStringList());
    }

    // A bad Rsh, or a result outside the field's range, is refused in the
    // dialog: its text kept, selected, with the focus; the form unchanged.
    void badRsh_data()
    {
        QTest::addColumn<QString>("classe");
        QTest::addColumn<QString>("rsh");
        QTest::addColumn<QString>("shown");
        QTest::newRow("empty") << "bassa"
                               << "" << kBadRsh;
        QTest::newRow("negative") << "bassa"
                                  << "-0,1" << kBadRsh;
        QTest::newRow("above 1") << "bassa"
                                 << "1,01" << kBadRsh;
        QTest::newRow("three decimals") << "bassa"
                                        << "0,125" << kBadRsh;
        QTest::newRow("not a number") << "bassa"
                                      << "abc" << kBadRsh;
        // 0.95 × 0.50 + 0.17 = 0.645
        QTest::newRow("above the field's range")
            << "a tenuta"
            << "0,50"
            << box("warning", "Errore di inserimento", "Il valore deve essere tra 0.08 e 0.455.");
    }

    void badRsh()
    {
        QFETCH(QString, classe);
        QFETCH(QString, rsh);
        QFETCH(QString, shown);
        Widget &w = filled("Altra");
        QStringList after;
        on_dialog([&](QDialog &dialog, DialogParts &parts) {
            choose(parts.classe, classe);
            QTest::keyClicks(parts.rsh, rsh);
            parts.ok->click();
            after << QString::number(dialog.isVisible()) << parts.rsh->text()
                  << parts.rsh->selectedText()
                  << QString::number(dialog.focusWidget() == parts.rsh);
        });
        w.action_CalcolaResFIN->trigger();
        QCOMPARE(m_fixture->recorder.shown, QStringList{shown});
        QCOMPARE(after, QStringList({"1", rsh, rsh, "1"}));
        QVERIFY(w.lineEdit_ResFin->text().isEmpty());
        QVERIFY(w.lineEdit_ResFin->isEnabled());
    }

    // Width × height fill the area, half up to the hundredth of m²; an area
    // typed by hand clears them.
    void sizesFillTheArea_data()
    {
        QTest::addColumn<QString>("larghezza");
        QTest::addColumn<QString>("altezza");
        QTest::addColumn<QString>("unita");
        QTest::addColumn<QString>("area");
        QTest::newRow("120 × 150 cm") << "120"
                                      << "150"
                                      << "cm"
                                      << "1.80";
        // 18050 cm², 1.805 m²
        QTest::newRow("95 × 190 cm, the half") << "95"
                                               << "190"
                                               << "cm"
                                               << "1.81";
        // 1250 cm², 0.125 m²
        QTest::newRow("50 × 25 cm") << "50"
                                    << "25"
                                    << "cm"
                                    << "0.13";
        // 2608474 mm²
        QTest::newRow("1529 × 1706 mm") << "1529"
                                        << "1706"
                                        << "mm"
                                        << "2.61";
    }

    void sizesFillTheArea()
    {
        QFETCH(QString, larghezza);
        QFETCH(QString, altezza);
        QFETCH(QString, unita);
        QFETCH(QString, area);
        Widget &w = m_fixture->window;
        QCOMPARE(w.comboBox_UnitaDimensioni->currentText(), "cm");
        choose(w.comboBox_UnitaDimensioni, unita);
        type_size(w.lineEdit_Larghezza, larghezza);
        QVERIFY(w.lineEdit_SUP->text().isEmpty());
        type_size(w.lineEdit_Altezza, altezza);
        QCOMPARE(w.lineEdit_SUP->text(), area);
        // The area field's own check leaves it as it is.
        w.check_inputSUP();
        QCOMPARE(w.lineEdit_SUP->text(), area);
        QCOMPARE(m_fixture->recorder.shown, QStringList());

        w.lineEdit_SUP->setFocus();
        QTest::keyClick(w.lineEdit_SUP, Qt::Key_Backspace);
        QVERIFY(w.lineEdit_Larghezza->text().isEmpty());
        QVERIFY(w.lineEdit_Altezza->text().isEmpty());
    }

    // The closure keeps its sizes; the job's table shows them with the
    // area. 1.81 × 0.22853 × 0.0216 × 2404 × 1.36 = 29.21.
    void sizesGoWithTheClosure()
    {
        Widget &w = filled("Tapparella in PVC o legno - permeabilità bassa");
        type_size(w.lineEdit_Larghezza, "95");
        type_size(w.lineEdit_Altezza, "190");
        QTest::mouseClick(w.pushButton_CALCOLA, Qt::LeftButton);
        QCOMPARE(w.lineEdit_Risparmio->text(), "29.21");
        QTest::mouseClick(PraticaParts(w.groupBox_Pratica).aggiungi, Qt::LeftButton);
        const PraticaModel *model = w.groupBox_Pratica->pratica_model();
        const Chiusura added = model->chiusure().last();
        QCOMPARE(added.superficie, "1.81");
        QVERIFY(added.dimensioni == (Dimensioni{95, 190, "cm"}));
        const QString tooltip = model->index(model->rowCount() - 1, PraticaModel::Superficie)
                                    .data(Qt::ToolTipRole)
                                    .toString();
        QVERIFY2(tooltip.endsWith("\nDimensioni: 95 × 190 cm"), qPrintable(tooltip));
        QCOMPARE(m_fixture->recorder.shown, QStringList());
    }

    // "Modifica" puts a closure's worked-out resistance and its sizes back
    // in the form as they were: the resistance still worked out, and kept
    // through "Aggiorna chiusura". 100 × 150 cm is 1.50 m²: 1.50 × 0.22853 ×
    // 0.0216 × 2404 × 1.36 = 24.21.
    void correctionKeepsTheWorkedOutValues()
    {
        Widget &w = filled("Altra");
        type_size(w.lineEdit_Larghezza, "100");
        type_size(w.lineEdit_Altezza, "150");
        work_out(w.action_CalcolaResFIN, "bassa", "0,10");
        QTest::mouseClick(w.pushButton_CALCOLA, Qt::LeftButton);
        QCOMPARE(w.lineEdit_Risparmio->text(), "24.21");
        PraticaParts parts(w.groupBox_Pratica);
        QTest::mouseClick(parts.aggiungi, Qt::LeftButton);
        const Chiusura added = w.groupBox_Pratica->pratica_model()->chiusure().last();

        w.Pulisci();
        parts.table->selectRow(0);
        QTest::mouseClick(w.groupBox_Pratica->findChild<QPushButton *>("pushButton_MODIFICA"),
                          Qt::LeftButton);
        QCOMPARE(w.lineEdit_Larghezza->text(), "100");
        QCOMPARE(w.lineEdit_Altezza->text(), "150");
        QCOMPARE(w.lineEdit_SUP->text(), "1.50");
        QCOMPARE(w.lineEdit_ResFin->text(), "0.22");
        QVERIFY(!w.lineEdit_ResFin->isEnabled());
        QTest::mouseClick(w.pushButton_CALCOLA, Qt::LeftButton);
        QCOMPARE(w.lineEdit_Risparmio->text(), "24.21");
        QTest::mouseClick(w.groupBox_Pratica->findChild<QPushButton *>("pushButton_AGGIORNA"),
                          Qt::LeftButton);
        QCOMPARE(w.groupBox_Pratica->pratica_model()->chiusure(), QList<Chiusura>{added});
        QCOMPARE(m_fixture->recorder.shown, QStringList());
    }

    // A side of 0, with decimals or beyond the unit's largest is refused
    // with the field named, its text kept and selected, the focus back.
    void badSizes_data()
    {
        QTest::addColumn<bool>("width");
        QTest::addColumn<QString>("unita");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        const QString width = "La larghezza deve essere un numero intero da 1 a 1000 cm.";
        const QString height = "L'altezza deve essere un numero intero da 1 a 1000 cm.";
        QTest::newRow("width 0") << true << "cm"
                                 << "0" << width;
        QTest::newRow("width with a comma") << true << "cm"
                                            << "12,5" << width;
        QTest::newRow("height with a point") << false << "cm"
                                             << "12.5" << height;
        QTest::newRow("height 1001 cm") << false << "cm"
                                        << "1001" << height;
        QTest::newRow("width 10001 mm")
            << true << "mm"
            << "10001"
            << "La larghezza deve essere un numero intero da 1 a 10000 mm.";
    }

    void badSizes()
    {
        QFETCH(bool, width);
        QFETCH(QString, unita);
        QFETCH(QString, text);
        QFETCH(QString, message);
        Widget &w = m_fixture->window;
        w.lineEdit_SUP->setText("1.00");
        choose(w.comboBox_UnitaDimensioni, unita);
        QLineEdit *field = width ? w.lineEdit_Larghezza : w.lineEdit_Altezza;
        type_size(width ? w.lineEdit_Altezza : w.lineEdit_Larghezza, "100");
        type_size(field, text);
        QCOMPARE(m_fixture->recorder.shown,
                 QStringList{box("warning", "Errore di inserimento", message)});
        QCOMPARE(field->text(), text);
        QCOMPARE(field->selectedText(), text);
        QCOMPARE(w.focusWidget(), field);
        QCOMPARE(w.lineEdit_SUP->text(), "1.00");
    }
};

QTEST_MAIN(TestRshDimensioni)
#include "tst_rshdimensioni.moc"
