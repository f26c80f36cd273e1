/*
 * Checks the saving's calculation and the conversions of typed input around it. Each slot ending
 * in _data fills a table, and Qt Test runs the slot it is named after once for each row, fetching
 * the columns by name and type. The tables cover sides read from text, areas worked out from
 * sides, the resistance ΔR with its written formula, and the saving itself. No state passes from
 * one test to another.
 */
#include "calcolo/calcolo.h"
#include "calcolo/dimensioni.h"
#include "calcolo/formularesistenza.h"

#include <QTest>

// The saving's formula on examples worked by hand, with
// Uc(R) = 0.6 / (1/U + R) + 0.4 U and
// saving = A (Uc(Ri) - Uc(Rf)) 0.0216 Coeff GG Rendim, to the cent.
class TestCalcolo : public QObject
{
    Q_OBJECT

private slots:
    void workedExamples_data()
    {
        QTest::addColumn<double>("superficie");
        QTest::addColumn<double>("trasmittanza");
        // The shutter's added resistance before and after, Ri and Rf in the formula above.
        QTest::addColumn<double>("iniziale");
        QTest::addColumn<double>("finale");
        QTest::addColumn<double>("gradiGiorno");
        QTest::addColumn<double>("coefficiente");
        QTest::addColumn<double>("rendimento");
        QTest::addColumn<double>("risparmio");
        // Uc 2.43250 - 2.03304 = 0.39946; 1.5 x 0.39946 x 0.0216 x 2404 x 0.8.
        QTest::newRow("Milano, typed factor")
            << 1.5 << 2.8 << 0.1 << 0.3 << 2404.0 << 1.0 << 0.8 << 24.89;
        // Uc 2.37749 - 2.09222 = 0.28526; 1.5 x 0.28526 x 0.0216 x 2404 x 1.36.
        QTest::newRow("Milano, gas")
            << 1.5 << 2.8 << 0.12 << 0.26 << 2404.0 << 1.0 << 1.36 << 30.22;
        // Uc 2.65985 - 2.20373 = 0.45612; 2.25 x 0.45612 x 0.0216 x 0.4 x 3043 x 1.61.
        QTest::newRow("Belluno, unheated side")
            << 2.25 << 3.1 << 0.10 << 0.3 << 3043.0 << 0.4 << 1.61 << 43.44;
        // No shutter before: Uc(0) is U itself, 1.9; Uc(0.08) 1.74958;
        // 1.26 x 0.15042 x 0.0216 x 3140 x 1.36 = 17.482.
        QTest::newRow("new installation")
            << 1.26 << 1.9 << 0.0 << 0.08 << 3140.0 << 1.0 << 1.36 << 17.48;
    }

    void workedExamples()
    {
        QFETCH(double, superficie);
        QFETCH(double, trasmittanza);
        QFETCH(double, iniziale);
        QFETCH(double, finale);
        QFETCH(double, gradiGiorno);
        QFETCH(double, coefficiente);
        QFETCH(double, rendimento);
        QFETCH(double, risparmio);
        // The values are matched to the fields by position and all seven are doubles, so two
        // swapped ones would still compile.
        const std::optional<double> computed = risparmio_netto(
            {superficie, trasmittanza, iniziale, finale, gradiGiorno, coefficiente, rendimento});
        // A failing QVERIFY leaves the slot, so an empty result is not dereferenced below.
        QVERIFY(computed);
        // QCOMPARE allows doubles only a tiny relative difference, so the function itself must
        // round to the cent: the first row's product is about 24.891, and 24.89 is expected.
        QCOMPARE(*computed, risparmio);
    }

    // Width × height to the hundredth of m², half up: the area in cm² over
    // 100, or in mm² over 10000.
    void sizesToArea_data()
    {
        QTest::addColumn<int>("larghezza");
        QTest::addColumn<int>("altezza");
        QTest::addColumn<QString>("unita");
        QTest::addColumn<QString>("area");
        // 18000 cm²
        QTest::newRow("120 × 150 cm") << 120 << 150 << "cm"
                                      << "1.80";
        // 18050 cm², 1.805 m²: the half goes up.
        QTest::newRow("95 × 190 cm") << 95 << 190 << "cm"
                                     << "1.81";
        // 1250 cm², 0.125 m²
        QTest::newRow("50 × 25 cm") << 50 << 25 << "cm"
                                    << "0.13";
        // 1249 cm², 0.1249 m²
        QTest::newRow("1249 × 1 cm") << 1249 << 1 << "cm"
                                     << "0.12";
        // 2608474 mm², 2.608474 m²
        QTest::newRow("1529 × 1706 mm") << 1529 << 1706 << "mm"
                                        << "2.61";
        // 125000 mm², 0.125 m²
        QTest::newRow("500 × 250 mm") << 500 << 250 << "mm"
                                      << "0.13";
        // 1000000 cm² are 10000 hundredths of a m²; both sides stand at the limit that
        // sides_data() sets for cm.
        QTest::newRow("the largest") << 1000 << 1000 << "cm"
                                     << "100.00";
        QTest::newRow("unknown unit") << 120 << 150 << "m"
                                      << "";
    }

    void sizesToArea()
    {
        QFETCH(int, larghezza);
        QFETCH(int, altezza);
        QFETCH(QString, unita);
        QFETCH(QString, area);
        QCOMPARE(area_dimensioni({larghezza, altezza, unita}), area);
    }

    // A side is a whole number from 1 to 1000 cm or 10000 mm.
    void sides_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("unita");
        // Zero marks a refused text: sides() turns a missing result into 0, which is below the
        // smallest side accepted.
        QTest::addColumn<int>("side");
        QTest::newRow("120 cm") << "120"
                                << "cm" << 120;
        QTest::newRow("blanks around") << " 90 "
                                       << "cm" << 90;
        QTest::newRow("1000 cm") << "1000"
                                 << "cm" << 1000;
        QTest::newRow("1001 cm") << "1001"
                                 << "cm" << 0;
        // Both limits are the same 10 m, so a check of the number that ignored its unit would fail
        // one of these rows.
        QTest::newRow("10000 mm") << "10000"
                                  << "mm" << 10000;
        QTest::newRow("10001 mm") << "10001"
                                  << "mm" << 0;
        QTest::newRow("0") << "0"
                           << "cm" << 0;
        // Decimals are refused, not cut or rounded: 12 alone would be a valid side.
        QTest::newRow("comma") << "12,5"
                               << "cm" << 0;
        QTest::newRow("point") << "12.5"
                               << "cm" << 0;
        QTest::newRow("negative") << "-5"
                                  << "cm" << 0;
        QTest::newRow("empty") << ""
                               << "cm" << 0;
    }

    void sides()
    {
        QFETCH(QString, text);
        QFETCH(QString, unita);
        QFETCH(int, side);
        QCOMPARE(lato_dimensione(text, unita).value_or(0), side);
    }

    // ΔR = coefficient × Rsh + constant in whole units, written exactly.
    void formula_data()
    {
        // Coefficient and constant are in thousandths and Rsh in hundredths, so ΔR can be worked
        // out exactly in hundred-thousandths: 550 × 10 + 110 × 100 = 16500, which is 0.165.
        QTest::addColumn<int>("coefficiente");
        QTest::addColumn<int>("costante");
        QTest::addColumn<QString>("rsh");
        QTest::addColumn<QString>("resistenza");
        QTest::addColumn<QString>("formula");
        // In binary 0.55 * 0.10 + 0.11 is 0.16500000000000004.
        QTest::newRow("the half") << 550 << 110 << "0,10"
                                  << "0.165"
                                  << "ΔR = 0.55 × 0.10 + 0.11 = 0.165";
        // 800 × 20 + 140 × 100 = 30000 hundred-thousandths: the result keeps two decimals, and the
        // typed 0.2 is written 0.20.
        QTest::newRow("two decimals kept") << 800 << 140 << "0.2"
                                           << "0.30"
                                           << "ΔR = 0.80 × 0.20 + 0.14 = 0.30";
        // 250 × 1 + 90 × 100 = 9250 hundred-thousandths, written to the fourth decimal without
        // rounding.
        QTest::newRow("four decimals") << 250 << 90 << "0.01"
                                       << "0.0925"
                                       << "ΔR = 0.25 × 0.01 + 0.09 = 0.0925";
        QTest::newRow("Rsh 1") << 950 << 170 << "1"
                               << "1.12"
                               << "ΔR = 0.95 × 1.00 + 0.17 = 1.12";
        // An Rsh of 0 is still a value: its product stays in the formula though it adds nothing.
        QTest::newRow("Rsh 0") << 550 << 110 << "0"
                               << "0.11"
                               << "ΔR = 0.55 × 0.00 + 0.11 = 0.11";
        // With a coefficient of 0 the formula is the constant alone, 80 thousandths.
        QTest::newRow("no Rsh") << 0 << 80 << ""
                                << "0.08"
                                << "ΔR = 0.08";
    }

    void formula()
    {
        QFETCH(int, coefficiente);
        QFETCH(int, costante);
        QFETCH(QString, rsh);
        QFETCH(QString, resistenza);
        QFETCH(QString, formula);
        const FormulaResistenza f{"classe", coefficiente, costante, true};
        const std::optional<int> hundredths = rsh_centesimi(rsh);
        // The Rsh text must be readable in just those rows whose formula uses it.
        QCOMPARE(hundredths.has_value(), f.usa_rsh());
        QCOMPARE(delta_r_text(f, hundredths.value_or(0)), resistenza);
        QCOMPARE(formula_text(f, hundredths), formula);
    }

    // Rsh from 0 to 1, a comma or a point, at most two decimals.
    void rshRefused_data()
    {
        QTest::addColumn<QString>("text");
        // Each text is also its row's name. 1e-1 would be 0.1, within the range, but the exponent
        // form is refused; 0,125 has a third decimal.
        for (const char *text : {"", "-0.1", "1.01", "0,125", "abc", "1e-1", "0..1", "2"})
            QTest::newRow(text) << QString(text);
    }

    void rshRefused()
    {
        QFETCH(QString, text);
        QVERIFY(!rsh_centesimi(text));
        // The normalising function must refuse the same texts, which it shows by an empty string.
        QCOMPARE(rsh_normalizzato(text), QString());
    }

    // Without a shutter the corrected transmittance is the window's own.
    void noShutterIsTheWindowAlone()
    {
        // At R = 0 the formula gives 0.6 × 1.9 + 0.4 × 1.9 = 1.14 + 0.76 = 1.9.
        QCOMPARE(trasmittanza_corretta(1.9, 0), 1.9);
        QCOMPARE(trasmittanza_corretta(2.8, 0), 2.8);
    }
};

QTEST_MAIN(TestCalcolo)
#include "tst_calcolo.moc"
