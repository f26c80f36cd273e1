// A job's closures held to the reference data: names the data lacks refuse
// the job with their reason, values that differ are listed and recalculated.

#include "coresupport.h"

#include "base/database.h"
#include "base/numbers.h"
#include "calcolo/calcolo.h"
#include "pratica/chiusura.h"
#include "riferimenti/queries.h"
#include "riferimenti/verifica.h"

#include <QTest>

#include <cmath>
#include <functional>

// Lets addColumn and QFETCH carry a whole closure in a row of test data. The macro has to stand
// outside any namespace, after the type's full definition and before its first use as a column.
Q_DECLARE_METATYPE(Chiusura)

namespace {

using Edit = std::function<void(Chiusura &)>;

// A window in Bressanone as the bundled data computes it: 1.68 m² of a wooden
// frame with 4-12-4 glass, from a PVC roller shutter to a foam-filled one.
Chiusura bressanone()
{
    // The saving is left empty: a caller sets it with recompute() or by hand. The degree days are
    // held twice, as the municipality's text and as the number used in the calculation, and an
    // edit of one must change the other to stay consistent.
    Chiusura c;
    c.provincia = "BZ";
    c.comune = "Bressanone";
    c.comuneGradiGiorno = "3507";
    c.comuneZona = "F";
    c.confine = "Esterno";
    c.impianto = "Caldaia a gas naturale";
    c.superficie = "1.68";
    c.telaio = "Legno";
    c.vetro = "Vetrocamera 4-12-4 (aria)";
    c.trasmittanza = "2.9";
    c.chiusuraIniziale = "Tapparella in PVC";
    c.chiusuraFinale = "Tapparella in PVC con riempimento in schiuma - permeabilità bassa";
    c.resistenzaIniziale = "0.12";
    c.resistenzaFinale = "0.26";
    c.gradiGiorno = 3507;
    c.coefficiente = 1;
    c.rendimento = 1.36;
    return c;
}

// The saving a closure's own values give, as an edited file carries it.
void recompute(Chiusura &c)
{
    // The saving is for one piece, as pezzi is not among the inputs. The four texts must be
    // decimal numbers, since each parsed value is dereferenced without a test; the edits in this
    // file change them only to such texts.
    c.risparmio = number_text(
        *risparmio_netto({*parse_decimal(c.superficie), *parse_decimal(c.trasmittanza),
                          *parse_decimal(c.resistenzaIniziale), *parse_decimal(c.resistenzaFinale),
                          c.gradiGiorno, c.coefficiente, c.rendimento}));
}

// A window of 1.50 m² with U 2.8 on the fixture database's lists, its shutter
// from "Persiana" to "Tenuta", with the saving its own values give.
Chiusura fixture_window(const QString &provincia, double gradiGiorno, double rendimento)
{
    // Province, degree days and heating factor are left to the caller, so that a test can pass
    // values that differ from the fixture's. Frame and glass stay empty: a test that does not mark
    // the transmittance as typed has to name them.
    Chiusura c;
    c.provincia = provincia;
    c.confine = "Esterno";
    c.impianto = "Caldaia";
    c.superficie = "1.50";
    c.trasmittanza = "2.8";
    c.chiusuraIniziale = "Persiana";
    c.chiusuraFinale = "Tenuta";
    c.resistenzaIniziale = "0.1";
    c.resistenzaFinale = "0.3";
    c.gradiGiorno = gradiGiorno;
    c.coefficiente = 1;
    c.rendimento = rendimento;
    recompute(c);
    return c;
}

Chiusura edited(const Chiusura &base, const Edit &edit)
{
    // Works on a copy, so one base serves many rows. The saving is recomputed after the edit: the
    // file then agrees with itself, and a difference found by the check comes from the reference
    // data and not from a stale saving.
    Chiusura c = base;
    edit(c);
    recompute(c);
    return c;
}

VerificaRiferimenti verify(const QString &database, const QList<Chiusura> &chiusure)
{
    QString error;
    const DbConnection db = open_database(database, &error);
    // The helper returns a value, so it cannot use QVERIFY, which returns nothing from the
    // function it is in. qFatal stops the whole run instead: without the database no later result
    // would mean anything. A refused job is not an error here, and comes back in rifiuto.
    if (!db)
        qFatal("%s", qPrintable(error));
    const auto verifica = verifica_riferimenti(db.get(), chiusure, &error);
    if (!verifica)
        qFatal("%s", qPrintable(error));
    return *verifica;
}

// The data bundled with the program, read where it lies. Expected numbers that rest on it, such as
// 3507 degree days or a factor of 1.36, have to follow when the data changes.
const QString kBundled = QStringLiteral(VELANDRA_APP_DIR "/velandra.sqlite");

} // namespace

// Two sources of data are used: the bundled database, for the real names and values, and small
// databases made from kFixtureSql, where a test needs a table to be absent or a value to be
// unusable. Each test goes through verify(), or reads the tables directly in bundledFormulas(),
// and keeps nothing for the next.
class TestRiferimenti : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { verify_requested_locale(); }

    // The bundled data agrees with the closure as the form computes it.
    void bundledAgrees()
    {
        // The starting point of the rows that follow: an unedited closure gives no refusal and no
        // difference, and comes back from the recalculation equal to what went in.
        Chiusura c = bressanone();
        recompute(c);
        QCOMPARE(c.risparmio, QString("51.71"));
        const VerificaRiferimenti verifica = verify(kBundled, {c});
        QCOMPARE(verifica.rifiuto, QString());
        QCOMPARE(verifica.differenze, QStringList());
        QVERIFY(verifica.ricalcolate == QList<Chiusura>{c});
    }

    // Files edited by hand, each with its saving recomputed to match: a
    // name refuses the job, a value is asked about with the saving it gives.
    void editedFiles_data()
    {
        QTest::addColumn<Chiusura>("closure");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QStringList>("differences");
        const Chiusura base = bressanone();
        // Each row makes one kind of edit and expects either a refusal or a difference, never
        // both. The last argument is the saving that the reference data give, used only when a
        // difference is expected.
        const auto row = [&](const char *name, const Edit &edit, const QString &refusal,
                             const QString &difference, const QString &saving) {
            const Chiusura c = edited(base, edit);
            QStringList differences;
            if (!difference.isEmpty())
                differences << "Chiusura 1: " + difference;
            // The saving gets a line of its own only if it changes too. An edited zone takes no
            // part in the formula, so its row expects one line; 5000 degree days give 73.73 in the
            // file against 51.71, and so two lines.
            if (!difference.isEmpty() && c.risparmio != saving)
                differences << "Chiusura 1: risparmio " + c.risparmio + " kWh/anno nel file, "
                                   + saving + " con i dati di riferimento";
            QTest::newRow(name) << c << refusal << differences;
        };
        row(
            "degree days",
            [](Chiusura &c) {
                // Number and text are changed together, and a single line is expected for the
                // pair.
                c.gradiGiorno = 5000;
                c.comuneGradiGiorno = "5000";
            },
            "", "gradi giorno 5000 nel file, 3507 nei dati di riferimento", "51.71");
        row(
            "heating factor", [](Chiusura &c) { c.rendimento = 2; }, "",
            "fattore dell'impianto termico 2 nel file, 1.36 nei dati di riferimento", "51.71");
        // The saving is proportional to the coefficient, so the file carries half of 51.712, that
        // is 25.86, and the second line sets it against 51.71.
        row(
            "boundary coefficient", [](Chiusura &c) { c.coefficiente = 0.5; }, "",
            "coefficiente del confine 0.5 nel file, 1 nei dati di riferimento", "51.71");
        row(
            "window transmittance", [](Chiusura &c) { c.trasmittanza = "2.5"; }, "",
            "trasmittanza dell'infisso 2.5 nel file, 2.9 nei dati di riferimento", "51.71");
        // The resistance is quoted as the file writes it, "0.30" with its zero, and not as a
        // number written anew.
        row(
            "listed resistance", [](Chiusura &c) { c.resistenzaFinale = "0.30"; }, "",
            "resistenza finale 0.30 nel file, 0.26 nei dati di riferimento", "51.71");
        row(
            "zone", [](Chiusura &c) { c.comuneZona = "E"; }, "",
            "zona E nel file, F nei dati di riferimento", "51.71");
        row(
            "municipality of another province",
            [](Chiusura &c) {
                // The municipality exists, with its right degree days, but in another province.
                // Finding the name is therefore not enough: it has to belong to the closure's
                // province, and the refusal tells which one it is in.
                c.comune = "Cortina d'Ampezzo";
                c.comuneGradiGiorno = "4433";
                c.gradiGiorno = 4433;
            },
            "Il comune della chiusura 1, «Cortina d'Ampezzo», non è un comune della provincia BZ "
            "(è della provincia BL).",
            "", "");
        row(
            "frame", [](Chiusura &c) { c.telaio = "Bambù"; },
            "Il tipo di telaio della chiusura 1, «Bambù», non è nei dati di riferimento.", "", "");
        // This name is valid as an initial type, and the base uses it as one. The row shows that
        // the two lists are looked up apart.
        row(
            "initial type as the final one",
            [](Chiusura &c) { c.chiusuraFinale = "Tapparella in PVC"; },
            "Il tipo di chiusura finale della chiusura 1, «Tapparella in PVC», non è nell'elenco "
            "delle chiusure finali.",
            "", "");
        row(
            "province",
            [](Chiusura &c) {
                c.provincia = "XX";
                // With no municipality left, the province is the only name at fault, and the
                // refusal is about it.
                c.comune.clear();
            },
            "La provincia della chiusura 1, «XX», non è nei dati di riferimento.", "", "");
        // The form's "Seleziona" has a message of its own: nothing was chosen, which is not the
        // same as a name that the data lack.
        row(
            "placeholder", [](Chiusura &c) { c.confine = "Seleziona"; },
            "Il confine della chiusura 1, «Seleziona», non è una scelta.", "", "");
        row(
            "boundary", [](Chiusura &c) { c.confine = "Giardino"; },
            "Il confine della chiusura 1, «Giardino», non è nei dati di riferimento.", "", "");
        row(
            "heating system", [](Chiusura &c) { c.impianto = "Stufa"; },
            "L'impianto termico della chiusura 1, «Stufa», non è nei dati di riferimento.", "", "");
        row(
            "initial type", [](Chiusura &c) { c.chiusuraIniziale = "Tenda"; },
            "Il tipo di chiusura iniziale della chiusura 1, «Tenda», non è nell'elenco delle "
            "chiusure iniziali.",
            "", "");
        row(
            "glass", [](Chiusura &c) { c.vetro = "Vetro blindato"; },
            "Il tipo di vetro della chiusura 1, «Vetro blindato», non è nei dati di riferimento.",
            "", "");
        // A typed transmittance and a typed resistance are the technician's.
        row(
            "typed values",
            [](Chiusura &c) {
                // With the transmittance marked as typed, frame and glass are not looked up, so
                // that even "Seleziona" passes for both, and 2.5 is not compared with the listed
                // 2.9.
                c.trasmittanzaManuale = true;
                c.telaio = c.vetro = "Seleziona";
                c.trasmittanza = "2.5";
                // "Altra" does the same for the resistance: it is in no list, and its 0.40 is
                // taken as it is.
                c.chiusuraFinale = "Altra";
                c.resistenzaFinale = "0.40";
            },
            "", "", "");
    }

    void editedFiles()
    {
        QFETCH(Chiusura, closure);
        QFETCH(QString, refusal);
        QFETCH(QStringList, differences);
        // A closure without a municipality takes the province's degree days, 2791. It agrees with
        // the data, so it must add no line, although the municipality's text "3507" and zone "F"
        // are still in it: these count only beside a name.
        Chiusura second = bressanone();
        second.comune.clear();
        second.gradiGiorno = 2791;
        recompute(second);
        // The edited closure goes second, so that a message which always said 1 would fail.
        const VerificaRiferimenti verifica = verify(kBundled, {second, closure});
        // The rows are written for closure 1 and renumbered here. The refusal is copied first
        // because replace() changes the string it is called on; differences is a local list and
        // may be changed in place. Refusals write "chiusura" in lower case and differences in
        // upper case, hence the two spellings.
        QCOMPARE(verifica.rifiuto, QString(refusal).replace("chiusura 1", "chiusura 2"));
        QCOMPARE(verifica.differenze, differences.replaceInStrings("Chiusura 1", "Chiusura 2"));
        if (!refusal.isEmpty())
            return;
        // Recalculated, the closure is the one the form gives today, which
        // saves 51.71: tc(0.12) 2.45080 − tc(0.26) 2.15202 = 0.29878;
        // 1.68 × 0.29878 × 0.0216 × 1 × 3507 × 1.36 = 51.712. Typed values
        // are the technician's, and stay.
        Chiusura today = closure;
        if (!closure.trasmittanzaManuale) {
            today = bressanone();
            today.risparmio = "51.71";
        }
        // The number of pieces is no reference value, so the recalculation must carry over the
        // file's own.
        today.pezzi = closure.pezzi;
        // A difference in the second closure must leave the first as it was.
        QVERIFY(verifica.ricalcolate.first() == second);
        QVERIFY(verifica.ricalcolate.last() == today);
    }

    // The formulas of ΔR from Rsh as the bundled data holds them give each
    // value of the shutter tables that their class and Rsh give, read to two
    // decimals, and exactly: media's 0.165 is the half, tabulated 0.16.
    void bundledFormulas_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("classe");
        QTest::addColumn<QString>("rsh");
        QTest::addColumn<QString>("resistenza");
        QTest::addColumn<double>("tabulata");
        QTest::addColumn<bool>("confermata");
        const auto row = [](const char *tipo, const char *classe, const char *rsh,
                            const char *resistenza, double tabulata, bool confermata) {
            // The name is passed as an argument to "%s" because addRow reads its first parameter
            // as a printf format.
            QTest::addRow("%s", tipo) << QString(tipo) << QString(classe) << QString(rsh)
                                      << QString(resistenza) << tabulata << confermata;
        };
        // This class has a fixed resistance and no Rsh, hence the empty text. In the other classes
        // the value grows in a straight line with Rsh: the four rows of "elevata" lie on 0.25 ×
        // Rsh + 0.09, so that 0.01 gives 0.0925 and 0.20 gives 0.14.
        row("Persiana o scuro a lamelle", "molto elevata", "", "0.08", 0.08, false);
        row("Tapparella in alluminio", "elevata", "0.01", "0.0925", 0.09, true);
        row("Tapparella in PVC", "elevata", "0.10", "0.115", 0.12, true);
        row("Tapparella in PVC con riempimento in schiuma", "elevata", "0.15", "0.1275", 0.13,
            true);
        row("Scuri in legno (25-30 mm)", "elevata", "0.20", "0.14", 0.14, true);
        row("Tapparella in alluminio - permeabilità media", "media", "0.01", "0.1155", 0.12, true);
        // 0.55 × 0.10 + 0.11 = 0.165, while the table holds 0.16: the difference is the whole half
        // cent that the check at the end of bundledFormulas() allows.
        row("Tapparella in PVC o legno - permeabilità media", "media", "0.10", "0.165", 0.16, true);
        row("Tapparella in PVC con riempimento in schiuma - permeabilità media", "media", "0.15",
            "0.1925", 0.19, true);
        row("Scuri in legno (25-30 mm) - permeabilità media", "media", "0.20", "0.22", 0.22, true);
        row("Tapparella in alluminio - permeabilità bassa", "bassa", "0.01", "0.148", 0.15, true);
        row("Tapparella in PVC o legno - permeabilità bassa", "bassa", "0.10", "0.22", 0.22, true);
        row("Tapparella in PVC con riempimento in schiuma - permeabilità bassa", "bassa", "0.15",
            "0.26", 0.26, true);
        row("Scuri in legno (25-30 mm) - permeabilità bassa", "bassa", "0.20", "0.30", 0.3, true);
        row("Scuri in legno (25-30 mm) - a tenuta", "a tenuta", "0.20", "0.36", 0.36, false);
        // This value is tabulated with three decimals, and so equals the formula's without
        // rounding.
        row("Chiusura a tenuta con Rsh = 0,30", "a tenuta", "0.30", "0.455", 0.455, false);
    }

    void bundledFormulas()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, classe);
        QFETCH(QString, rsh);
        QFETCH(QString, resistenza);
        QFETCH(double, tabulata);
        QFETCH(bool, confermata);
        QString error;
        const DbConnection db = open_database(kBundled, &error);
        QVERIFY2(db, qPrintable(error));
        const std::optional<QList<FormulaResistenza>> formule =
            read_formule_resistenza(db.get(), &error);
        QVERIFY2(formule, qPrintable(error));
        QStringList classi;
        for (const FormulaResistenza &f : *formule)
            classi << f.classe;
        // The order is part of what is checked. The comparison also guards the next step: the rows
        // use only these five names, so indexOf finds each of them and at() never gets -1.
        QCOMPARE(classi, QStringList({"molto elevata", "elevata", "media", "bassa", "a tenuta"}));
        const FormulaResistenza &f = formule->at(int(classi.indexOf(classe)));
        QCOMPARE(f.confermata, confermata);
        const CalcoloResistenza calcolo{f, rsh};
        // Compared as text, so the exact decimals must come out, "0.0925" and not 0.09 or a
        // double's long tail.
        QCOMPARE(calcolo.resistenza(), resistenza);
        // The table's own value, from the list the type is in.
        std::optional<QVariantList> stored = read_resistenza_finale(db.get(), tipo, &error);
        QVERIFY2(stored, qPrintable(error));
        if (stored->isEmpty())
            stored = read_resistenza_iniziale(db.get(), tipo, &error);
        QVERIFY2(stored && !stored->isEmpty(), qPrintable(tipo));
        QCOMPARE(stored->first().toDouble(), tabulata);
        // The small addition to the tolerance is for 0.165 against 0.16: their difference is
        // exactly 0.005 on paper, but in doubles it may come out slightly above.
        QVERIFY(std::fabs(*parse_decimal(resistenza) - tabulata) <= 0.005 + 1e-12);
    }

    // A resistance worked out from Rsh is held to today's formula of its
    // class: the same formula opens as it is, exact decimals included, an
    // unknown class refuses the job, another formula is asked about with the
    // resistance and the saving it gives today.
    void computedResistance_data()
    {
        QTest::addColumn<Chiusura>("closure");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QStringList>("differences");
        Chiusura base = bressanone();
        base.chiusuraFinale = "Altra";
        base.resistenzaFinale = "0.165";
        // Coefficient and constant are whole thousandths: 550 and 110 stand for 0.55 and 0.11, as
        // the messages expected below print them. With Rsh 0.10 they give the 0.165 set above. The
        // final type is "Altra" because a resistance worked out in this way is not that of a
        // listed type.
        base.calcoloFinale = CalcoloResistenza{{"media", 550, 110, true}, "0.10"};
        recompute(base);
        QTest::newRow("today's formula") << base << QString() << QStringList();
        // Only the name of the class changes, and its numbers stay right: the formula is looked up
        // by name, and no other class with the same numbers is tried.
        QTest::newRow("unknown class")
            << edited(base, [](Chiusura &c) { c.calcoloFinale->formula.classe = "quasi stagna"; })
            << "La classe di permeabilità della chiusura 1, «quasi stagna», non è nei dati di "
               "riferimento."
            << QStringList();
        // tc(0.16) 2.34852, tc(0.165) 2.33687; from tc(0.12) 2.45080:
        // 1.68 × 0.10228 × 0.0216 × 3507 × 1.36 = 17.70 in the file,
        // 1.68 × 0.11393 × 0.0216 × 3507 × 1.36 = 19.72 today.
        QTest::newRow("older formula")
            << edited(base,
                      [](Chiusura &c) {
                          // 0.50 × 0.10 + 0.11 = 0.16. The resistance is changed with the
                          // coefficient, so that the file is consistent and the only disagreement
                          // is with today's formula.
                          c.calcoloFinale->formula.coefficiente = 500;
                          c.resistenzaFinale = "0.16";
                      })
            << QString()
            << QStringList{"Chiusura 1: resistenza finale dalla classe media, ΔR = 0.50 × 0.10 + "
                           "0.11 = 0.16 nel file, ΔR = 0.55 × 0.10 + 0.11 = 0.165 nei dati di "
                           "riferimento",
                           "Chiusura 1: risparmio 17.7 kWh/anno nel file, 19.72 con i dati di "
                           "riferimento"};
    }

    void computedResistance()
    {
        QFETCH(Chiusura, closure);
        QFETCH(QString, refusal);
        QFETCH(QStringList, differences);
        const VerificaRiferimenti verifica = verify(kBundled, {closure});
        QCOMPARE(verifica.rifiuto, refusal);
        QCOMPARE(verifica.differenze, differences);
        if (!refusal.isEmpty())
            return;
        // Both rows that are not refused end here. The older one must have taken the new
        // coefficient as well as the new resistance and saving; otherwise the saved job would be
        // asked about again at its next opening.
        const Chiusura &today = verifica.ricalcolate.first();
        QCOMPARE(today.resistenzaFinale, "0.165");
        QCOMPARE(today.calcoloFinale->formula.coefficiente, 550);
        QCOMPARE(today.risparmio, "19.72");
    }

    // A job saved with older reference data: each value that changed since,
    // for the capital and for a municipality, and without the municipalities'
    // table the municipality's values stay the file's.
    void olderReferenceData_data()
    {
        QTest::addColumn<bool>("municipalities");
        QTest::newRow("with municipalities") << true;
        QTest::newRow("without") << false;
    }

    void olderReferenceData()
    {
        QFETCH(bool, municipalities);
        // The fixture's own SQL, with the municipalities' table added only for the first row. Any
        // other difference between the two results would have to come from that table.
        const QByteArray today = QByteArray(kFixtureSql)
                                 + (municipalities ? "CREATE TABLE Comuni (Provincia TEXT, Comune "
                                                     "TEXT, GradiGiorno, Zona TEXT);"
                                                     "INSERT INTO Comuni VALUES ('AA', 'Alfa', "
                                                     "2100, 'E');"
                                                   : "");
        FixtureFolder folder(today.constData());
        // Saved when MI had 2500 degree days and the boiler 0.9.
        Chiusura capital = fixture_window("MI", 2500, 0.9);
        // The transmittance is not typed, so frame and glass must be names the fixture lists. They
        // take no part in recompute(), and the saving set by fixture_window() stays right.
        capital.telaio = "Legno";
        capital.vetro = "Singolo";
        Chiusura comune = capital;
        comune.provincia = "AA";
        comune.comune = "Alfa";
        comune.comuneGradiGiorno = "2000";
        comune.comuneZona = "E";
        // Only the degree days are out of date here: the zone is the table's own, and the heating
        // factor is already today's 0.8.
        comune.gradiGiorno = 2000;
        comune.rendimento = 0.8;
        recompute(comune);
        const VerificaRiferimenti verifica =
            verify(folder.path("velandra.sqlite"), {capital, comune});
        QCOMPARE(verifica.rifiuto, QString());
        // The saving is proportional to degree days and heating factor: from today's 24.89, × 2500
        // / 2404 × 0.9 / 0.8 gives the 29.12 of the file. Each changed value has its line first,
        // and the saving that follows from them comes last.
        QStringList expected = {
            "Chiusura 1: gradi giorno 2500 nel file, 2404 nei dati di riferimento",
            "Chiusura 1: fattore dell'impianto termico 0.9 nel file, 0.8 nei dati di riferimento",
            "Chiusura 1: risparmio " + capital.risparmio
                + " kWh/anno nel file, 24.89 con i dati di riferimento",
        };
        // 24.89 × 2100 / 2404 = 21.74. Without the table there is nothing to hold the
        // municipality's values to, so the second closure gets no line and keeps its saving of
        // 20.71.
        if (municipalities)
            expected << "Chiusura 2: gradi giorno 2000 nel file, 2100 nei dati di riferimento"
                     << "Chiusura 2: risparmio " + comune.risparmio
                            + " kWh/anno nel file, 21.74 con i dati di riferimento";
        QCOMPARE(verifica.differenze, expected);
        QCOMPARE(verifica.ricalcolate.first().risparmio, QString("24.89"));
        QCOMPARE(verifica.ricalcolate.last().risparmio,
                 municipalities ? QString("21.74") : comune.risparmio);
    }

    // A value the form could not compute with refuses the job.
    void unusableValue()
    {
        FixtureFolder folder(kFixtureSql);
        Chiusura c = fixture_window("TX", 2000, 0.8);
        // Frame and glass are empty in this closure. Marking the transmittance as typed keeps them
        // out of the check, so that the refusal can only be about the province's number.
        c.trasmittanzaManuale = true;
        QCOMPARE(verify(folder.path("velandra.sqlite"), {c}).rifiuto,
                 QString("I dati di riferimento non danno un numero per la provincia «TX» della "
                         "chiusura 1."));
    }
};

// As the tests are slots of a class declared in this .cpp file, the output of moc is included
// after it.
QTEST_MAIN(TestRiferimenti)
#include "tst_riferimenti.moc"
