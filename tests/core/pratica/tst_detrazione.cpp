// The deadline for the portal and the tax relief: their texts around a
// portal's opening and the 10-day mark, the rates of each year and kind of
// home, the cap on the relief, the instalments, and the reference tables.

#include "base/database.h"
#include "coresupport.h"
#include "pratica/datipratica.h"
#include "pratica/detrazione.h"
#include "pratica/scadenza.h"

#include <QTemporaryDir>
#include <QTest>

#include <numeric>

namespace {

// As the bundled reference data holds them.
const QList<AperturaPortale> kAperture = {{2025, QDate(2025, 6, 30)}, {2026, QDate(2026, 1, 22)}};
// Fields go in the order year, main home, rate in hundredths of a percent, cap in cents, number of
// instalments, cap on the costs rather than on the relief, confirmed, note. So 5000 is 50 % and
// 6000000 is 60,000.00 €. The order of the rows matters too: bundledTables() compares the lists
// row by row, and reliefOverYears_data() takes the 2026 main home by its position, at(2).
const QList<AliquotaDetrazione> kAliquote = {
    {2025, true, 5000, 6000000, 10},
    {2025, false, 3600, 6000000, 10},
    {2026, true, 5000, 6000000, 10},
    {2026, false, 3600, 6000000, 10},
    {2027, true, 3600, 6000000, 10, false, false, "legge di bilancio 2027"},
    {2027, false, 3000, 6000000, 10, false, false, "legge di bilancio 2027"},
};

// Gives back an empty handle when the file does not open, having logged why. QVERIFY cannot stand
// here, since it expands to a plain return and this function returns a value; the caller has to
// test the handle.
DbConnection bundled_database()
{
    QString error;
    DbConnection db = open_database(QStringLiteral(VELANDRA_APP_DIR "/velandra.sqlite"), &error);
    if (!db)
        qWarning("%s", qPrintable(error));
    return db;
}

} // namespace

// QCOMPARE on two lists needs an operator== for their elements. It stands outside the unnamed
// namespace because argument-dependent lookup, which Qt's templates rely on, does not look inside
// one.
bool operator==(const AperturaPortale &a, const AperturaPortale &b)
{
    return a.anno == b.anno && a.apertura == b.apertura;
}

// A field added to AliquotaDetrazione has to be added here as well, or the tests that compare
// whole tables will pass without looking at it. As the note is compared too, badRowsSkipped() also
// shows that the text in Fonte does not end up in it.
bool operator==(const AliquotaDetrazione &a, const AliquotaDetrazione &b)
{
    return a.anno == b.anno && a.abitazionePrincipale == b.abitazionePrincipale
           && a.centesimiPercento == b.centesimiPercento && a.limiteCents == b.limiteCents
           && a.rate == b.rate && a.limiteSpesa == b.limiteSpesa && a.confermata == b.confermata
           && a.nota == b.nota;
}

// Each private slot is a test that Qt Test finds by name and runs in the order of declaration; a
// slot ending in _data fills the table for the slot of the same name without the ending, which
// then runs once per row. The class has no fields, so no test depends on what another left behind.
class TestDetrazione : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the other slots, and runs none of them if it fails.
    void initTestCase() { verify_requested_locale(); }
    void deadline_data();
    void deadline();
    void deadlineOnPaper();
    void noEndOfWorksNoDeadline();
    void relief_data();
    void relief();
    void instalmentsAddUp_data();
    void instalmentsAddUp();
    void noCostsNoRelief();
    void deadlineOfTheLastPayment();
    void reliefOverYears_data();
    void reliefOverYears();
    void reliefOfManyPayments();
    void bundledTables();
    void databaseWithoutTables();
    void badRowsSkipped();
    void capOnTheCosts();
};

// The 90 days run from the later of two dates, the end of the works and the opening of the portal
// of the given year. 30 June plus 90 days is 28 September, so on 1 July 89 days are left. The year
// is the portal's and may differ from the year the works ended in.
void TestDetrazione::deadline_data()
{
    QTest::addColumn<QDate>("fine");
    QTest::addColumn<int>("anno");
    QTest::addColumn<QDate>("oggi");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("vicina");
    QTest::addColumn<QString>("apertura");
    const QString noOpening;
    // The values must be streamed in the order of the columns added above, as Qt Test matches them
    // by position and type. The texts go through fromUtf8 for their accented letters. The opening
    // text defaults to empty, which is what a year with a known opening gives.
    const auto row = [&](const char *name, QDate fine, int anno, QDate oggi, const char *text,
                         bool vicina, const QString &apertura = QString()) {
        QTest::newRow(name) << fine << anno << oggi << QString::fromUtf8(text) << vicina
                            << apertura;
    };
    // 2025's portal opened on 30 June: works ended before count from then.
    row("before the opening", QDate(2025, 3, 10), 2025, QDate(2025, 7, 1),
        "Invio al portale entro il 28/09/2025 (mancano 89 giorni)", false);
    row("on the opening day", QDate(2025, 6, 30), 2025, QDate(2025, 7, 1),
        "Invio al portale entro il 28/09/2025 (mancano 89 giorni)", false);
    row("the day after the opening", QDate(2025, 7, 1), 2025, QDate(2025, 7, 1),
        "Invio al portale entro il 29/09/2025 (mancano 90 giorni)", false);
    // Counted from its own end of works this would be 21 April; the opening, a day later, moves it
    // to 22 April, the same day as in the next row.
    row("2026's portal, the day before it opened", QDate(2026, 1, 21), 2026, QDate(2026, 2, 1),
        "Invio al portale entro il 22/04/2026 (mancano 80 giorni)", false);
    row("2026's portal, ended when it opened", QDate(2026, 1, 22), 2026, QDate(2026, 2, 1),
        "Invio al portale entro il 22/04/2026 (mancano 80 giorni)", false);
    // Ten days left already count as near, while the row with 11 days does not: the mark is
    // inclusive.
    row("2026's portal, ended after", QDate(2026, 9, 16), 2026, QDate(2026, 12, 5),
        "Invio al portale entro il 15/12/2026 (mancano 10 giorni)", true);
    // From 20 December the 90 days would end on 20 March 2026. The 2026 portal opened after the
    // works ended, so the count starts on 22 January and ends on 22 April.
    row("ended in December, paid the next year", QDate(2025, 12, 20), 2026, QDate(2026, 1, 5),
        "Invio al portale entro il 22/04/2026 (mancano 107 giorni)", false);
    // Around the 10-day mark and the last day.
    row("11 days before", QDate(2026, 9, 16), 2026, QDate(2026, 12, 4),
        "Invio al portale entro il 15/12/2026 (mancano 11 giorni)", false);
    // One day takes the singular, "manca 1 giorno", where the other counts have "mancano" and
    // "giorni".
    row("1 day before", QDate(2026, 9, 16), 2026, QDate(2026, 12, 14),
        "Invio al portale entro il 15/12/2026 (manca 1 giorno)", true);
    // The 90th day itself is still in time: the text says today instead of a count of zero days,
    // and the term is past only from the next day.
    row("the last day", QDate(2026, 9, 16), 2026, QDate(2026, 12, 15),
        "Invio al portale entro oggi, 15/12/2026", true);
    // A term that is past still counts as near, so the flag does not fall back to false once the
    // day has gone by.
    row("the day after", QDate(2026, 9, 16), 2026, QDate(2026, 12, 16),
        "Termine scaduto il 15/12/2026: è possibile la remissione in bonis (invio entro il termine "
        "della prima dichiarazione dei redditi utile, versando la sanzione minima di 250 euro, se "
        "ci sono i requisiti sostanziali e la violazione non è già stata constatata né sono "
        "iniziati controlli)",
        true);
    // kAperture has no row for 2027, so the end of the works plus 90 days, 10 April, is only the
    // earliest the term can be. The text says so, the flag stays false, and the third text, empty
    // in the rows above, names the year whose opening is missing.
    row("unknown opening", QDate(2027, 1, 10), 2027, QDate(2027, 1, 20),
        "Termine di invio al portale: non prima del 10/04/2027 (90 giorni dalla fine dei lavori; "
        "se il portale 2027 apre dopo, 90 giorni dalla sua apertura, non ancora nota)",
        false, QStringLiteral("Data di apertura del portale per il 2027 non nota"));
}

void TestDetrazione::deadline()
{
    // QFETCH and QTEST find a column by its name at run time, so a name that differs from the one
    // in deadline_data() still compiles and fails only when the test runs.
    QFETCH(QDate, fine);
    QFETCH(int, anno);
    QFETCH(QDate, oggi);
    const Scadenza scadenza = calcola_scadenza(fine, anno, kAperture, oggi);
    QTEST(scadenza_text(scadenza), "text");
    QTEST(scadenza_vicina(scadenza), "vicina");
    QTEST(apertura_text(scadenza), "apertura");
}

void TestDetrazione::deadlineOnPaper()
{
    // The text for the document gives the date the 90 days are counted from and no count of days
    // left, unlike scadenza_text() for the same dates. The first case counts from the opening, the
    // second from the end of the works, one day after it.
    const QDate oggi(2025, 7, 1);
    QCOMPARE(
        scadenza_documento_text(calcola_scadenza(QDate(2025, 3, 10), 2025, kAperture, oggi)),
        QStringLiteral("Invio al portale entro il 28/09/2025 (90 giorni dall'apertura del portale "
                       "2025, il 30/06/2025; la data non si sposta se cade in un giorno festivo)"));
    QCOMPARE(scadenza_documento_text(calcola_scadenza(QDate(2025, 7, 1), 2025, kAperture, oggi)),
             QStringLiteral("Invio al portale entro il 29/09/2025 (90 giorni dalla fine dei "
                            "lavori; la data non si sposta se cade in un giorno festivo)"));
}

void TestDetrazione::noEndOfWorksNoDeadline()
{
    DatiPratica dati;
    // A payment holds its date, its year and its amount in cents, each of which can be absent. A
    // year of payment alone gives no term: without an end of works the result is empty, not a term
    // with an invalid date.
    dati.pagamenti = {{std::nullopt, 2026, 100}};
    QCOMPARE(scadenza_pratica(dati, kAperture, QDate(2026, 3, 1)).has_value(), false);
    // The year of payment is proposed from the end of works.
    dati = DatiPratica();
    // With no payments the year comes from the end of the works, 2025, and not from today, which
    // is in 2026. The term is therefore 28 September 2025; the 2026 portal would have given 22
    // April 2026.
    dati.fineLavori = QDate(2025, 5, 2);
    const std::optional<Scadenza> scadenza = scadenza_pratica(dati, kAperture, QDate(2026, 3, 1));
    QVERIFY(scadenza);
    QCOMPARE(scadenza->termine, QDate(2025, 9, 28));
}

// Works ended in 2026 and paid in 2026 and 2027 go to the 2027 portal,
// whose opening is not known: no day is given, and none is near or past.
void TestDetrazione::deadlineOfTheLastPayment()
{
    DatiPratica dati;
    dati.fineLavori = QDate(2026, 12, 12);
    // The later payment comes first in the list, so the year 2027 must come from comparing the
    // dates and not from the last position. Neither payment has a year of its own, so it is read
    // from the date.
    dati.pagamenti = {{QDate(2027, 1, 10), std::nullopt, 289000},
                      {QDate(2026, 11, 25), std::nullopt, 200000}};
    const std::optional<Scadenza> scadenza = scadenza_pratica(dati, kAperture, QDate(2027, 3, 20));
    QVERIFY(scadenza);
    QCOMPARE(scadenza->anno, 2027);
    QCOMPARE(scadenza_text(*scadenza),
             "Termine di invio al portale: 90 giorni dall'apertura del portale 2027, non ancora "
             "nota");
    // Ninety days from the end of the works would be 12 March 2027, already behind the 20 March
    // used as today. That day must not be taken for the term, or the job would show as near or
    // past.
    QVERIFY(!scadenza_vicina(*scadenza));
}

// Costs and relief are in cents. Each row gives the whole relief, and the text shows how it
// splits: the part about the first instalment appears only when the division by ten leaves a
// remainder.
void TestDetrazione::relief_data()
{
    QTest::addColumn<qint64>("spese");
    QTest::addColumn<int>("anno");
    QTest::addColumn<bool>("principale");
    QTest::addColumn<qint64>("importo");
    QTest::addColumn<QString>("text");
    const auto row = [](const char *name, qint64 spese, int anno, bool principale, qint64 importo,
                        const char *text) {
        QTest::newRow(name) << spese << anno << principale << importo << QString::fromUtf8(text);
    };
    // 12,345.67 × 50 % = 6,172.835: half up to 6,172.84; 617.284 a year.
    row("2025, main home", 1234567, 2025, true, 617284,
        "Detrazione: 6.172,84 € (aliquota 50 %), in 10 rate annuali da 617,28 € (la prima da "
        "617,32 €)");
    // 1,234,567 cents at 36 % are 444,444.12, rounded down to 444,444. A tenth is 44,444 and the 4
    // cents left over go to the first instalment, 444.48 €.
    row("2025, other home", 1234567, 2025, false, 444444,
        "Detrazione: 4.444,44 € (aliquota 36 %), in 10 rate annuali da 444,44 € (la prima da "
        "444,48 €)");
    row("2026, main home", 1000000, 2026, true, 500000,
        "Detrazione: 5.000,00 € (aliquota 50 %), in 10 rate annuali da 500,00 €");
    row("2026, other home", 1000000, 2026, false, 360000,
        "Detrazione: 3.600,00 € (aliquota 36 %), in 10 rate annuali da 360,00 €");
    // The 2027 rates are the law in force as last read, not confirmed.
    row("2027, main home", 1000000, 2027, true, 360000,
        "Detrazione: 3.600,00 € (aliquota 36 %) (aliquota 2027 da verificare: legge di bilancio "
        "2027), in 10 rate annuali da 360,00 €");
    row("2027, other home", 1234567, 2027, false, 370370,
        "Detrazione: 3.703,70 € (aliquota 30 %) (aliquota 2027 da verificare: legge di bilancio "
        "2027), in 10 rate annuali da 370,37 €");
    // Half a cent rounds up to one. Split in ten, it gives nine instalments of zero and a first
    // one that holds the whole cent.
    row("a cent at 50 %, half up", 1, 2025, true, 1,
        "Detrazione: 0,01 € (aliquota 50 %), in 10 rate annuali da 0,00 € (la prima da 0,01 €)");
    // The cap is on the relief: 100,000 € of costs give 50,000 €, not 30,000.
    row("costs above 60,000 €", 10000000, 2026, true, 5000000,
        "Detrazione: 50.000,00 € (aliquota 50 %), in 10 rate annuali da 5.000,00 €");
    // A relief of exactly 60,000.00 € is not reported as reduced. In the next row one more cent of
    // costs gives 6,000,000.5 cents, over the cap, and the text says so.
    row("relief at the cap", 12000000, 2026, true, 6000000,
        "Detrazione: 60.000,00 € (aliquota 50 %), in 10 rate annuali da 6.000,00 €");
    row("relief above the cap", 12000001, 2026, true, 6000000,
        "Detrazione: 60.000,00 € (aliquota 50 %, ridotta al limite di 60.000,00 € per unità "
        "immobiliare), in 10 rate annuali da 6.000,00 €");
    // Costs of 1,000,000,000 cents times 3000 hundredths of a percent make 3,000,000,000,000, far
    // beyond 32 bits: the product needs a 64-bit type all the way.
    row("the largest costs", 1000000000, 2027, false, 6000000,
        "Detrazione: 60.000,00 € (aliquota 30 %, ridotta al limite di 60.000,00 € per unità "
        "immobiliare) (aliquota 2027 da verificare: legge di bilancio 2027), in 10 rate annuali "
        "da 6.000,00 €");
    // A year missing from the table does not borrow the rate of the nearest one: the relief is
    // zero and the text names the year.
    row("no rate for the year", 1234567, 2028, true, 0, "Aliquota non disponibile per l'anno 2028");
    row("no rate before", 1234567, 2024, false, 0, "Aliquota non disponibile per l'anno 2024");
}

void TestDetrazione::relief()
{
    QFETCH(qint64, spese);
    QFETCH(int, anno);
    QFETCH(bool, principale);
    const Detrazione detrazione = calcola_detrazione(spese, anno, principale, kAliquote);
    QTEST(detrazione.importoCents, "importo");
    QTEST(detrazione_text(detrazione), "text");
    // Without a rate there is no number of instalments to split into, so the list is empty rather
    // than ten zeros.
    QCOMPARE(detrazione.rate.size(), detrazione.aliquota ? 10 : 0);
}

// The amounts cover the edges of the division by ten: nothing at all, less than one cent each (1
// and 9), no remainder (6000000) and the largest remainder, 9 (444449 and 5999999).
void TestDetrazione::instalmentsAddUp_data()
{
    QTest::addColumn<qint64>("importo");
    for (qint64 importo : {qint64(0), qint64(1), qint64(9), qint64(617284), qint64(444449),
                           qint64(6000000), qint64(5999999)})
        QTest::addRow("%lld cents", importo) << importo;
}

// Whole cents, the same each year but the first, which takes the remainder.
void TestDetrazione::instalmentsAddUp()
{
    QFETCH(qint64, importo);
    const QList<qint64> rate = rate_annuali(importo, 10);
    QCOMPARE(rate.size(), 10);
    QCOMPARE(std::accumulate(rate.begin(), rate.end(), qint64(0)), importo);
    // Starts at 1 because the first instalment is the one allowed to differ. For 617,284 cents the
    // others are 61,728 and the first 61,732, so the difference checked below is 4.
    for (qsizetype i = 1; i < rate.size(); ++i)
        QCOMPARE(rate[i], importo / 10);
    QCOMPARE(rate.first() - rate.last(), importo % 10);
}

void TestDetrazione::noCostsNoRelief()
{
    DatiPratica dati;
    dati.abitazionePrincipale = true;
    // No costs give an empty result, not a relief of zero, so callers can tell that there is
    // nothing to show.
    QCOMPARE(detrazione_pratica(dati, kAliquote, QDate(2026, 3, 1)).has_value(), false);
    // A payment of before payments, a year without costs, is none either.
    dati.pagamenti = {{std::nullopt, 2026, std::nullopt}};
    QCOMPARE(detrazione_pratica(dati, kAliquote, QDate(2026, 3, 1)).has_value(), false);
    // The proposal counts in today's year, without an end of works.
    dati.pagamenti = {{std::nullopt, std::nullopt, 1234567}};
    // The payment has neither date nor year, so it falls in 2025, the year of the day passed in.
    // 2026 has the same rate, 50 %, so the amount alone would not tell the years apart; the check
    // on the year does.
    const std::optional<DetrazionePratica> detrazione =
        detrazione_pratica(dati, kAliquote, QDate(2025, 3, 1));
    QVERIFY(detrazione);
    QCOMPARE(detrazione->anni.size(), 1);
    QCOMPARE(detrazione->anni.first().anno, 2025);
    QCOMPARE(detrazione->importoCents, qint64(617284));
}

void TestDetrazione::reliefOverYears_data()
{
    using Spese = QList<std::pair<int, qint64>>;
    // The alias is needed here and in reliefOverYears(): the comma inside std::pair<int, qint64>
    // would split the argument of the QFETCH macro in two.
    QTest::addColumn<Spese>("spese");
    QTest::addColumn<QList<AliquotaDetrazione>>("aliquote");
    QTest::addColumn<qint64>("importo");
    // Several years are listed from the earliest on, whatever the order of the costs, each with
    // its own instalments and a total at the end. Costs that all fall in one year keep the shorter
    // wording of the single-year text.
    QTest::addColumn<QString>("text");
    // 2,000 € at 50 % is 1,000.00; 2,890 € at 36 % is 1,040.40.
    QTest::newRow("deposit and balance")
        << Spese{{2027, 289000}, {2026, 200000}} << kAliquote << qint64(204040)
        << "Detrazione: 2026: 1.000,00 € al 50 %, in 10 rate annuali da 100,00 € dal 2026; "
           "2027: 1.040,40 € al 36 % (aliquota 2027 da verificare: legge di bilancio 2027), in "
           "10 rate annuali da 104,04 € dal 2027; totale 2.040,40 €";
    // Rounded once a year: 0.01 + 0.01 € at 50 % is 0.01 €, not 0.005 € rounded
    // twice.
    QTest::newRow("one year twice")
        << Spese{{2026, 1}, {2026, 1}} << kAliquote << qint64(1)
        << "Detrazione: 0,01 € (aliquota 50 %), in 10 rate annuali da 0,00 € (la prima da "
           "0,01 €)";
    // 100,000 € at 50 % take 50,000 € of the 60,000 € cap; 50,000 € at 36 %
    // would be 18,000 €, and get the 10,000 € left.
    QTest::newRow("the cap trims the latest year")
        << Spese{{2026, 10000000}, {2027, 5000000}} << kAliquote << qint64(6000000)
        << "Detrazione: 2026: 50.000,00 € al 50 %, in 10 rate annuali da 5.000,00 € dal 2026; "
           "2027: 10.000,00 € al 36 %, ridotta al limite di 60.000,00 € per unità immobiliare "
           "(aliquota 2027 da verificare: legge di bilancio 2027), in 10 rate annuali da "
           "1.000,00 € dal 2027; totale 60.000,00 €";
    // Under a cap of 96,000 € of costs, 90,000 € in 2026 leave 6,000 € for
    // 2027: 45,000 + 2,160 €.
    const QList<AliquotaDetrazione> spesa = {
        {2026, true, 5000, 9600000, 10, true},
        {2027, true, 3600, 9600000, 10, true, false, "legge di bilancio 2027"}};
    // 10,000 € were paid in 2027, which uncapped would give 3,600 €. Only the year that loses some
    // of its costs mentions the limit; 2026, counted first, fits whole.
    QTest::newRow("a cap on the costs")
        << Spese{{2026, 9000000}, {2027, 1000000}} << spesa << qint64(4716000)
        << "Detrazione: 2026: 45.000,00 € al 50 %, in 10 rate annuali da 4.500,00 € dal 2026; "
           "2027: 2.160,00 € al 36 %, sulle spese fino al limite di 96.000,00 € per unità "
           "immobiliare (aliquota 2027 da verificare: legge di bilancio 2027), in 10 rate "
           "annuali da 216,00 € dal 2027; totale 47.160,00 €";
    // Pairs the 2026 main home, whose cap is on the relief, with a 2027 rate whose cap is on the
    // costs. What is left of one cap cannot be carried over to the other, so the result is zero
    // with a text that says why.
    const QList<AliquotaDetrazione> diverse = {kAliquote.at(2), spesa.at(1)};
    QTest::newRow("caps of different kinds")
        << Spese{{2026, 200000}, {2027, 289000}} << diverse << qint64(0)
        << "Limiti di spesa e di detrazione di tipo diverso negli anni dei pagamenti: detrazione "
           "non calcolata";
    // One year without a rate voids the whole sum: the 1,000 € that 2026 would give are not shown
    // as a partial relief.
    QTest::newRow("a year without a rate")
        << Spese{{2026, 200000}, {2028, 289000}} << kAliquote << qint64(0)
        << "Aliquota non disponibile per l'anno 2028";
}

void TestDetrazione::reliefOverYears()
{
    using Spese = QList<std::pair<int, qint64>>;
    QFETCH(Spese, spese);
    QFETCH(QList<AliquotaDetrazione>, aliquote);
    const DetrazionePratica detrazione = calcola_detrazione_anni(spese, true, aliquote);
    QTEST(detrazione.importoCents, "importo");
    QTEST(detrazione_text(detrazione), "text");
    // In these rows a zero amount occurs just where the relief could not be worked out, so the
    // amount tells what detrazione_calcolata() must answer. A row with valid rates but no costs
    // would need a column of its own.
    QCOMPARE(detrazione_calcolata(detrazione), detrazione.importoCents > 0);
}

// A job of the most payments, each in a year of its own half the time.
void TestDetrazione::reliefOfManyPayments()
{
    DatiPratica dati;
    dati.fineLavori = QDate(2026, 6, 1);
    dati.abitazionePrincipale = true;
    // Cycles through 2025, 2026 and 2027, the years kAliquote has rates for, and through the
    // twelve months. The first of the month is valid in all of them.
    for (int i = 0; i < kMaxPagamenti; ++i)
        dati.pagamenti.append({QDate(2025 + i % 3, 1 + i % 12, 1), std::nullopt, 12345 + i});
    // Declared outside the benchmark, whose block may run many times, so that the last result is
    // still there to check. Both optionals can be dereferenced inside it because the job has an
    // end of works and payments with amounts.
    QString text;
    QBENCHMARK
    {
        const auto detrazione = detrazione_pratica(dati, kAliquote, QDate(2027, 1, 2));
        const auto scadenza = scadenza_pratica(dati, kAperture, QDate(2027, 1, 2));
        text = detrazione_text(*detrazione) + scadenza_text(*scadenza);
    }
    QVERIFY(text.startsWith("Detrazione: 2025: "));
}

void TestDetrazione::bundledTables()
{
    // Ties the constants at the top to the bundled database: a new opening or a changed rate has
    // to go into both, in the same order, or this test fails.
    const DbConnection db = bundled_database();
    QVERIFY(db);
    QCOMPARE(aperture_portale(db.get()), kAperture);
    QCOMPARE(aliquote_detrazione(db.get()), kAliquote);
}

// The reference data of the original form has no such tables: no opening, no
// rate, and nothing said about it but what the texts say.
void TestDetrazione::databaseWithoutTables()
{
    FixtureFolder folder(kFixtureSql);
    QString error;
    const DbConnection db = open_database(folder.path(QStringLiteral("velandra.sqlite")), &error);
    QVERIFY2(db, qPrintable(error));
    // A missing table reads as an empty list and not as an error, and the calculation below is
    // given an empty list of openings in the same way.
    QCOMPARE(aperture_portale(db.get()), QList<AperturaPortale>());
    QCOMPARE(aliquote_detrazione(db.get()), QList<AliquotaDetrazione>());
    const Scadenza scadenza = calcola_scadenza(QDate(2026, 1, 10), 2026, {}, QDate(2026, 1, 20));
    QCOMPARE(scadenza_text(scadenza),
             QStringLiteral("Termine di invio al portale: non prima del 10/04/2026 (90 giorni "
                            "dalla fine dei lavori; se il portale 2026 apre dopo, 90 giorni dalla "
                            "sua apertura, non ancora nota)"));
    QCOMPARE(apertura_text(scadenza),
             QStringLiteral("Data di apertura del portale per il 2026 non nota"));
}

void TestDetrazione::badRowsSkipped()
{
    // The connection is declared after the folder and so is destroyed before it, which matters
    // where an open file cannot be deleted.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("rows.sqlite"));
    // Each bad row breaks one rule. SQLite keeps 2026.5 as a real even in an INTEGER column, so
    // the reader itself has to refuse it, while '36.5' and '60000.5' become numbers on insertion
    // into REAL columns. The bad rates for 2025 are not for the main home, or have a kind that is
    // neither 0 nor 1, so one that slipped through would show as an extra row.
    make_database(path, R"sql(
        CREATE TABLE AperturePortale (Anno INTEGER, Apertura TEXT, Fonte TEXT);
        INSERT INTO AperturePortale VALUES (2025, '2025-06-30', 'x');
        INSERT INTO AperturePortale VALUES (2026, '22/01/2026', 'not ISO');
        INSERT INTO AperturePortale VALUES (2026.5, '2026-01-22', 'not a year');
        INSERT INTO AperturePortale VALUES (NULL, '2026-01-22', 'no year');
        CREATE TABLE AliquoteDetrazione (Anno INTEGER, AbitazionePrincipale INTEGER,
            Aliquota REAL, LimiteDetrazione REAL, Rate INTEGER, Fonte TEXT);
        INSERT INTO AliquoteDetrazione VALUES (2025, 1, 50, 60000, 10, 'x');
        INSERT INTO AliquoteDetrazione VALUES (2028, 1, '36.5', '60000.5', 10, 'texts');
        INSERT INTO AliquoteDetrazione VALUES (2025, 2, 50, 60000, 10, 'neither kind');
        INSERT INTO AliquoteDetrazione VALUES (2025, 0, 0.001, 60000, 10, 'finer than 0.01 %');
        INSERT INTO AliquoteDetrazione VALUES (2025, 0, 101, 60000, 10, 'above 100 %');
        INSERT INTO AliquoteDetrazione VALUES (2025, 0, 36, 60000, 0, 'no instalments');
        INSERT INTO AliquoteDetrazione VALUES (2025, 0, 36, NULL, 10, 'no cap');
    )sql");
    QString error;
    const DbConnection db = open_database(path, &error);
    QVERIFY2(db, qPrintable(error));
    // The extra parentheses keep the commas between the braces from being read as separators of
    // macro arguments.
    QCOMPARE(aperture_portale(db.get()), (QList<AperturaPortale>{{2025, QDate(2025, 6, 30)}}));
    // Percentages become hundredths and euros become cents: 36.5 is read as 3650 and 60000.5 as
    // 6000050. The rows left keep the order they were inserted in.
    const QList<AliquotaDetrazione> expected = {{2025, true, 5000, 6000000, 10},
                                                {2028, true, 3650, 6000050, 10}};
    QCOMPARE(aliquote_detrazione(db.get()), expected);
    // 1,000.00 € at 36.5 % are 365.00 €. The rate is written with only the decimals it needs,
    // "36,5 %" and not "36,50 %".
    QCOMPARE(detrazione_text(calcola_detrazione(100000, 2028, true, expected)),
             QStringLiteral("Detrazione: 365,00 € (aliquota 36,5 %), in 10 rate annuali da "
                            "36,50 €"));
}

// A cap on the costs, as the 2027 bill proposes, takes the costs above it
// out before the rate: 100,000 € at 50 % capped at 96,000 € of costs give
// 48,000 €; 90,000 € are under it and give 45,000 €.
void TestDetrazione::capOnTheCosts()
{
    const QList<AliquotaDetrazione> proposta = {
        {2027, true, 5000, 9600000, 10, true, false, "legge di bilancio 2027"}};
    const Detrazione capped = calcola_detrazione(10000000, 2027, true, proposta);
    QCOMPARE(capped.importoCents, 4800000);
    // The flag is set for a cap on the costs as well as for one on the relief; the text tells them
    // apart, with "sulle spese fino al limite" here and "ridotta al limite" for the other.
    QVERIFY(capped.limitata);
    QCOMPARE(detrazione_text(capped),
             "Detrazione: 48.000,00 € (aliquota 50 %, sulle spese fino al limite di 96.000,00 € "
             "per unità immobiliare) (aliquota 2027 da verificare: legge di bilancio 2027), in 10 "
             "rate annuali da 4.800,00 €");
    const Detrazione under = calcola_detrazione(9000000, 2027, true, proposta);
    QCOMPARE(under.importoCents, 4500000);
    QVERIFY(!under.limitata);
}

// Provides main(). The .moc file has to be included below the class because Q_OBJECT is used in a
// .cpp file, and the generated code needs the full class definition.
QTEST_MAIN(TestDetrazione)
#include "tst_detrazione.moc"
