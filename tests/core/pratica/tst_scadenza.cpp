// The deadline's texts on the panel and on paper: with the year's opening
// known, and without it, where only what is known may be said and the
// deadline never stands out; and the conditions of a missed deadline. The
// dates are worked out by hand.

#include "coresupport.h"
#include "pratica/scadenza.h"

#include <QTest>

namespace {

// As the bundled reference data holds them; 2027's opening is not known.
const QList<AperturaPortale> kAperture = {{2025, QDate(2025, 6, 30)}, {2026, QDate(2026, 1, 22)}};

} // namespace

class TestScadenza : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { verify_requested_locale(); }
    void texts_data();
    void texts();
};

void TestScadenza::texts_data()
{
    QTest::addColumn<QDate>("fine");
    QTest::addColumn<int>("anno");
    QTest::addColumn<QDate>("oggi");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("vicina");
    QTest::addColumn<QString>("paper");
    const auto row = [](const char *name, QDate fine, int anno, QDate oggi, const char *label,
                        bool vicina, const char *paper) {
        QTest::newRow(name) << fine << anno << oggi << QString::fromUtf8(label) << vicina
                            << QString::fromUtf8(paper);
    };
    // 16/09 + 90: 14 days to the end of September, 31 of October, 30 of
    // November, 15 of December.
    row("known opening, works after it", QDate(2026, 9, 16), 2026, QDate(2026, 12, 4),
        "Invio al portale entro il 15/12/2026 (mancano 11 giorni)", false,
        "Invio al portale entro il 15/12/2026 (90 giorni dalla fine dei lavori; la data non si "
        "sposta se cade in un giorno festivo)");
    // From the opening, 22/01: 9 days to the end of January, 28 of February,
    // 31 of March, 22 of April; from 01/02, 28 + 31 + 21 days.
    row("known opening, works before it", QDate(2026, 1, 15), 2026, QDate(2026, 2, 1),
        "Invio al portale entro il 22/04/2026 (mancano 80 giorni)", false,
        "Invio al portale entro il 22/04/2026 (90 giorni dall'apertura del portale 2026, il "
        "22/01/2026; la data non si sposta se cade in un giorno festivo)");
    row("known opening, missed", QDate(2026, 9, 16), 2026, QDate(2026, 12, 16),
        "Termine scaduto il 15/12/2026: è possibile la remissione in bonis (invio entro il "
        "termine della prima dichiarazione dei redditi utile, versando la sanzione minima di 250 "
        "euro, se ci sono i requisiti sostanziali e la violazione non è già stata constatata né "
        "sono iniziati controlli)",
        true,
        "Invio al portale entro il 15/12/2026 (90 giorni dalla fine dei lavori; la data non si "
        "sposta se cade in un giorno festivo)");
    // 02/01 + 90: 29 days to the end of January, 28 of February, 31 of
    // March, 2 of April.
    const char *notBefore = "Termine di invio al portale: non prima del 02/04/2027 (90 giorni "
                            "dalla fine dei lavori; se il portale 2027 apre dopo, 90 giorni "
                            "dalla sua apertura, non ancora nota)";
    row("unknown opening, works in the year", QDate(2027, 1, 2), 2027, QDate(2027, 1, 10),
        notBefore, false, notBefore);
    // Neither near nor passed, as the portal may still open later.
    row("unknown opening, 3 days before the earliest", QDate(2027, 1, 2), 2027, QDate(2027, 3, 30),
        notBefore, false, notBefore);
    row("unknown opening, past the earliest", QDate(2027, 1, 2), 2027, QDate(2027, 4, 15),
        notBefore, false, notBefore);
    // 90 days from the end of works would have run out on 20/03/2027.
    const char *noDate =
        "Termine di invio al portale: 90 giorni dall'apertura del portale 2027, non ancora nota";
    row("unknown opening, works in an earlier year", QDate(2026, 12, 20), 2027, QDate(2027, 6, 1),
        noDate, false, noDate);
}

void TestScadenza::texts()
{
    QFETCH(QDate, fine);
    QFETCH(int, anno);
    QFETCH(QDate, oggi);
    const Scadenza scadenza = calcola_scadenza(fine, anno, kAperture, oggi);
    QTEST(scadenza_text(scadenza), "label");
    QTEST(scadenza_vicina(scadenza), "vicina");
    QTEST(scadenza_documento_text(scadenza), "paper");
}

QTEST_MAIN(TestScadenza)
#include "tst_scadenza.moc"
