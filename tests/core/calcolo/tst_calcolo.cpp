#include "calcolo/calcolo.h"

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
        const std::optional<double> computed = risparmio_netto(
            {superficie, trasmittanza, iniziale, finale, gradiGiorno, coefficiente, rendimento});
        QVERIFY(computed);
        QCOMPARE(*computed, risparmio);
    }

    // Without a shutter the corrected transmittance is the window's own.
    void noShutterIsTheWindowAlone()
    {
        QCOMPARE(trasmittanza_corretta(1.9, 0), 1.9);
        QCOMPARE(trasmittanza_corretta(2.8, 0), 2.8);
    }
};

QTEST_MAIN(TestCalcolo)
#include "tst_calcolo.moc"
