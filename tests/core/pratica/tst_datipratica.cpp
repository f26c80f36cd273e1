// The job's general data field by field: the codice fiscale's check
// character, money read and written the Italian way, and what each field
// takes and refuses.

#include "base/importi.h"
#include "coresupport.h"
#include "documenti/righepratica.h"
#include "model/praticacommands.h"
#include "model/praticamodel.h"
#include "pratica/codicefiscale.h"
#include "pratica/datipratica.h"
#include "pratica/pratica.h"

#include <QSignalSpy>
#include <QTest>
#include <QUndoStack>

// Checks the free functions that read, judge and write a job's general data, then the model and
// the undo commands that change it, and last the correction of a job that has been read. Most
// tests pair a table of inputs with a short body that compares the result with the table's
// columns. A refusal shows as an Italian sentence for the user and an empty sentence means
// accepted, so the exact wording is part of what is tested. Dates that stand for today are passed
// in as fixed values, so the results don't change with the calendar.
class TestDatiPratica : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this slot once, before the tests.
    void initTestCase() { verify_requested_locale(); }
    void codiceFiscale_data();
    // Qt Test finds a test's table by its name plus "_data", not by its place, so this slot may
    // stand between codiceFiscale and its table.
    void correctionsOnOpening();
    void codiceFiscale();
    void checkCharacters();
    void readAmount_data();
    void readAmount();
    void writeAmount_data();
    void writeAmount();
    void fields_data();
    void fields();
    void yearOfConstruction_data();
    void yearOfConstruction();
    void yearOfPayment();
    void typedPayment_data();
    void typedPayment();
    void storedPayments_data();
    void storedPayments();
    void undoableEdits();
    void climateZones_data();
    void climateZones();
};

// Three outcomes are told apart: the shape and the check character are right, only the check
// character is wrong, or the text can't be a code at all.
void TestDatiPratica::codiceFiscale_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<EsitoCodiceFiscale>("esito");
    const auto valid = EsitoCodiceFiscale::Valido;
    const auto wrong = EsitoCodiceFiscale::ControlloErrato;
    const auto shape = EsitoCodiceFiscale::FormaErrata;
    QTest::newRow("person") << "RSSMRA80A01H501U" << valid;
    // A woman's day of birth is written plus 40, so day 1 becomes 41. The check letter follows:
    // the 4 stands at an even place and adds 4 to the sum, which moves U on to Y.
    QTest::newRow("woman, day plus 40") << "RSSMRA80A41H501Y" << valid;
    QTest::newRow("small letters and blanks") << "rss mra 80a01 h501u" << valid;
    // In omocodia a letter takes the place of a digit, here M for 1, to tell apart two people
    // whose codes would be equal. The check letter is worked out on the letters as written: M at
    // an odd place counts 18 where 1 counts 0, so 98 becomes 116, and 116 mod 26 is 12, again M.
    QTest::newRow("one omocodia letter") << "RSSMRA80A01H50MM" << valid;
    QTest::newRow("two omocodia letters") << "RSSMRA80A01H5LMX" << valid;
    QTest::newRow("wrong check letter") << "RSSMRA80A01H501V" << wrong;
    QTest::newRow("one digit mistyped") << "RSSMRA80A01H502U" << wrong;
    // Odd and even places weigh a digit differently, which is how a swap is caught: 8 then 0 adds
    // 19 + 0, while 0 then 8 adds 1 + 8. The sum falls from 98 to 88, whose remainder by 26 is 10,
    // the letter K and not U.
    QTest::newRow("two digits swapped") << "RSSMRA08A01H501U" << wrong;
    QTest::newRow("company") << "00743110157" << valid;
    QTest::newRow("company, another") << "12345678903" << valid;
    QTest::newRow("company, wrong check digit") << "00743110158" << wrong;
    QTest::newRow("company, one digit mistyped") << "00743110257" << wrong;
    QTest::newRow("15 characters") << "RSSMRA80A01H501" << shape;
    QTest::newRow("no such month") << "RSSMRA80Z01H501U" << shape;
    // Day 32 lies in the gap between the men's days, up to 31, and the women's, from 41.
    QTest::newRow("no such day") << "RSSMRA80A32H501U" << shape;
    // Omocodia uses only the letters L, M, N, P, Q, R, S, T, U and V for the digits, so an A in
    // the year breaks the shape. The check character doesn't come into it.
    QTest::newRow("letter not of omocodia") << "RSSMRA8AA01H501U" << shape;
    QTest::newRow("digit for a letter") << "RSSMR180A01H501U" << shape;
    QTest::newRow("10 digits") << "0074311015" << shape;
    QTest::newRow("company with a letter") << "0074311015A" << shape;
}

void TestDatiPratica::codiceFiscale()
{
    QFETCH(QString, code);
    // QTEST compares the result with the named column of the current row, and leaves the test if
    // they differ.
    QTEST(esito_codice_fiscale(code), "esito");
    QFETCH(EsitoCodiceFiscale, esito);
    // Only the shape is refused; a failed check character is kept, and warned of.
    QCOMPARE(motivo_codice_fiscale(code).isEmpty(), esito != EsitoCodiceFiscale::FormaErrata);
}

void TestDatiPratica::checkCharacters()
{
    // These functions take the code without its last character and return that character. For this
    // code the values of the 15 characters add up to 98, and 98 mod 26 is 20, the letter U
    // counting from A as 0.
    QCOMPARE(controllo_persona(u"RSSMRA80A01H501"), QChar(u'U'));
    QCOMPARE(controllo_persona(u"BNCGNN75S45F205"), QChar(u'B'));
    // The company's digit makes the sum a multiple of ten. Digits at odd places add 0+7+3+1+1 =
    // 12; those at even places are doubled, less 9 when above 9, and add 0+8+2+0+1 = 11. The total
    // is 23, so the digit is 7.
    QCOMPARE(controllo_societa(u"0074311015"), QChar(u'7'));
    QCOMPARE(controllo_societa(u"1234567890"), QChar(u'3'));
    // A sum that is already a multiple of ten must give 0, not 10, which would not be a single
    // digit.
    QCOMPARE(controllo_societa(u"0000000000"), QChar(u'0'));
    // Blanks go from the ends and from the inside, and letters become capitals, so a code copied
    // in groups compares equal to one typed in one go.
    QCOMPARE(codice_fiscale_normalizzato(QStringLiteral(" rss mra80a01h501u ")),
             QStringLiteral("RSSMRA80A01H501U"));
    QCOMPARE(motivo_codice_fiscale(QStringLiteral("RSSMRA")),
             QStringLiteral("Codice fiscale: «RSSMRA» non è un codice fiscale (16 caratteri per "
                            "una persona, 11 cifre per una società)."));
    QCOMPARE(QString::fromUtf8(kAvvisoCodiceFiscale),
             QStringLiteral("Il codice fiscale non è valido: controllare il carattere di "
                            "controllo"));
}

// A cents value of -1 marks a text to refuse, with the reason expected. The %1 in a reason is left
// open here, and the test body puts the typed text in it.
void TestDatiPratica::readAmount_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("cents");
    QTest::addColumn<QString>("reason");
    const auto row = [](const char *name, const char *text, qint64 cents, const char *reason = "") {
        QTest::newRow(name) << QString::fromUtf8(text) << cents << QString::fromUtf8(reason);
    };
    row("Italian", "12.345,67", 1234567);
    row("comma only", "12345,67", 1234567);
    row("point only", "12345.67", 1234567);
    // With both signs present the last one is the decimal sign, whichever it is, so 12,345.67 and
    // 12.345,67 both give 1234567 cents.
    row("English grouping", "12,345.67", 1234567);
    row("euro after", "12.345,67 €", 1234567);
    row("euro before", "€ 12345,67", 1234567);
    row("blanks around", "  12345  ", 1234500);
    row("whole euros", "12345", 1234500);
    row("one decimal", "12,5", 1250);
    row("below a euro", "0,05", 5);
    row("zero", "0", 0);
    // A sign that comes back can only be grouping, so this is read as whole euros although three
    // digits follow the last point.
    row("millions grouped", "1.234.567", 123456700);
    row("millions, comma grouped", "1,234,567", 123456700);
    row("the largest", "10.000.000,00", 1000000000);
    row("the largest plainly", "10000000", 1000000000);
    const char *ambiguous = "«%1» è ambiguo: migliaia o decimali? Scrivere anche i centesimi, "
                            "per esempio 12.345,67.";
    // One sign with three digits after it and one to three before it could be 1234 euros or a
    // number with three decimals. Guessing could be wrong by a factor of a thousand, so the user
    // is asked for the cents.
    row("point and three digits", "1.234", -1, ambiguous);
    row("comma and three digits", "1,234", -1, ambiguous);
    row("five digits, comma", "12,345", -1, ambiguous);
    const char *decimals = "«%1» ha più di due decimali.";
    // No group of thousands starts with a lone zero, so the comma here can only be decimal. The
    // text is refused for its three decimals, not as ambiguous.
    row("three decimals after zero", "0,123", -1, decimals);
    // Four digits before the point rule out grouping, so the point must be a decimal one.
    row("three decimals after four digits", "1234.567", -1, decimals);
    row("three decimals after grouping", "1.234,567", -1, decimals);
    const char *over = "«%1» supera il massimo di 10.000.000,00 €.";
    row("a cent too many", "10.000.000,01", -1, over);
    // This has more digits than a qint64 holds. It must be refused as over the maximum, not wrap
    // round to some smaller amount that would pass.
    row("far too many", "99999999999999999999999", -1, over);
    const char *notAmount = "«%1» non è un importo in euro (per esempio 12.345,67).";
    row("bad grouping", "12.34.56", -1, notAmount);
    row("grouping of four", "1.2345,00", -1, notAmount);
    row("two decimal commas", "12,,5", -1, notAmount);
    row("nothing before the comma", ",50", -1, notAmount);
    row("nothing after the comma", "12,", -1, notAmount);
    row("negative", "-5", -1, notAmount);
    row("letters", "dodici", -1, notAmount);
    row("euro alone", "€", -1, notAmount);
    row("exponent", "1e3", -1, notAmount);
}

void TestDatiPratica::readAmount()
{
    QFETCH(QString, text);
    QFETCH(qint64, cents);
    QFETCH(QString, reason);
    QString motivo;
    const std::optional<qint64> read = read_importo(text, &motivo);
    // Zero is an accepted amount, so the test is for 0 or more and not for a value other than 0.
    if (cents >= 0) {
        QCOMPARE(read, std::optional<qint64>(cents));
    } else {
        QCOMPARE(read, std::nullopt);
        // The message quotes the text without the blanks around it, but otherwise as typed.
        QCOMPARE(motivo, reason.arg(text.trimmed()));
    }
}

void TestDatiPratica::writeAmount_data()
{
    QTest::addColumn<qint64>("cents");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << qint64(0) << "0,00";
    // The column is declared as qint64 and Qt Test wants each value of exactly that type, so a
    // plain int literal needs the conversion.
    QTest::newRow("cents") << qint64(5) << "0,05";
    QTest::newRow("hundreds") << qint64(99999) << "999,99";
    QTest::newRow("a thousand") << qint64(100000) << "1.000,00";
    QTest::newRow("the example") << qint64(1234567) << "12.345,67";
    QTest::newRow("the largest") << qint64(1000000000) << "10.000.000,00";
}

// The same under every locale the suite runs in.
void TestDatiPratica::writeAmount()
{
    QFETCH(qint64, cents);
    QFETCH(QString, text);
    QCOMPARE(importo_text(cents), text);
    QCOMPARE(importo_euro_text(cents), text + QStringLiteral(" €"));
    QString motivo;
    // What is written must read back to the same cents. The two decimals make that possible:
    // 1.000,00 gives 100000, while 1.000 alone would be refused as ambiguous.
    QCOMPARE(read_importo(text, &motivo), std::optional<qint64>(cents));
}

// The functions under test are called here, while the rows are built, so each row already holds
// the sentence it got. An empty expected text means that the value is accepted.
void TestDatiPratica::fields_data()
{
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("expected");
    const auto row = [](const char *name, const QString &reason, const char *expected) {
        QTest::newRow(name) << reason << QString::fromUtf8(expected);
    };
    row("CAP", motivo_cap(QStringLiteral("20121")), "");
    row("CAP empty", motivo_cap(QString()), "");
    row("CAP of four digits", motivo_cap(QStringLiteral("2012")),
        "CAP: «2012» non è un codice di 5 cifre.");
    row("CAP with a letter", motivo_cap(QStringLiteral("2012A")),
        "CAP: «2012A» non è un codice di 5 cifre.");
    row("parcel", motivo_catastale(QStringLiteral("Particella"), QStringLiteral("1234/a")), "");
    // The two rows on sheets of ten and eleven digits mark the limit: ten characters pass and
    // eleven don't.
    row("sheet of ten", motivo_catastale(QStringLiteral("Foglio"), QStringLiteral("0123456789")),
        "");
    row("sheet of eleven",
        motivo_catastale(QStringLiteral("Foglio"), QStringLiteral("01234567890")),
        "Foglio: «01234567890» non è un dato catastale (al massimo 10 tra lettere, cifre, «/» e "
        "«-», per esempio 345/2 o .345).");
    row("blank inside", motivo_catastale(QStringLiteral("Subalterno"), QStringLiteral("1 2")),
        "Subalterno: «1 2» non è un dato catastale (al massimo 10 tra lettere, cifre, «/» e «-», "
        "per esempio 345/2 o .345).");
    // A dot is taken only at the start and with something after it. The two rows that follow
    // refuse a dot alone and a dot between digits.
    row("building parcel", motivo_catastale(QStringLiteral("Particella"), QStringLiteral(".345")),
        "");
    row("a dot alone", motivo_catastale(QStringLiteral("Particella"), QStringLiteral(".")),
        "Particella: «.» non è un dato catastale (al massimo 10 tra lettere, cifre, «/» e «-», "
        "per esempio 345/2 o .345).");
    row("a dot inside", motivo_catastale(QStringLiteral("Particella"), QStringLiteral("3.45")),
        "Particella: «3.45» non è un dato catastale (al massimo 10 tra lettere, cifre, «/» e «-», "
        "per esempio 345/2 o .345).");
    // motivo_foglio is narrower than motivo_catastale: one to four digits, then at most two
    // letters. It takes the field's name too, and for the subaltern the sentence says "subalterno"
    // in place of "foglio".
    row("sheet", motivo_foglio(QStringLiteral("Foglio"), QStringLiteral("12")), "");
    row("sheet with letters", motivo_foglio(QStringLiteral("Foglio"), QStringLiteral("12AB")), "");
    row("subaltern of four digits",
        motivo_foglio(QStringLiteral("Subalterno"), QStringLiteral("1234")), "");
    row("sheet in words", motivo_foglio(QStringLiteral("Foglio"), QStringLiteral("dodici")),
        "Foglio: «dodici» non è un numero di foglio: da una a quattro cifre, seguite al più da "
        "due lettere (per esempio 12 o 12A).");
    row("sheet of five digits", motivo_foglio(QStringLiteral("Foglio"), QStringLiteral("12345")),
        "Foglio: «12345» non è un numero di foglio: da una a quattro cifre, seguite al più da "
        "due lettere (per esempio 12 o 12A).");
    row("three letters", motivo_foglio(QStringLiteral("Subalterno"), QStringLiteral("12ABC")),
        "Subalterno: «12ABC» non è un numero di subalterno: da una a quattro cifre, seguite al "
        "più da due lettere (per esempio 12 o 12A).");
    row("end of works", motivo_fine_lavori(QDate(2026, 3, 10)), "");
    row("end of works too early", motivo_fine_lavori(QDate(1999, 12, 31)),
        "Fine lavori: la data non è tra il 01/01/2000 e il 31/12/2100.");
    row("year of payment", motivo_anno_pagamento(2027), "");
    row("year of payment too late", motivo_anno_pagamento(2101),
        "Anno di pagamento: 2101 non è un anno dal 2000 al 2100.");
    QString motivo;
    // The same variable serves three calls. Each expected sentence is different, so a call that
    // left the earlier one standing would fail its row.
    read_importo_pagamento(QStringLiteral("1.234"), &motivo);
    row("payment's amount, named", motivo,
        "Importo: «1.234» è ambiguo: migliaia o decimali? Scrivere anche i centesimi, per "
        "esempio 12.345,67.");
    read_importo_pagamento(QStringLiteral("  "), &motivo);
    row("payment without an amount", motivo, "Importo: manca l'importo del pagamento.");
    read_importo_pagamento(QStringLiteral("-5,00"), &motivo);
    row("negative payment", motivo,
        "Importo: «-5,00» non è un importo in euro (per esempio 12.345,67).");
}

void TestDatiPratica::fields()
{
    QFETCH(QString, reason);
    QTEST(reason, "expected");
}

// A year of 0 stands for no value. An empty text gives no value and no reason, while a refused one
// gives no value and a reason, so the reason is what tells the two apart.
void TestDatiPratica::yearOfConstruction_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("reason");
    QTest::newRow("unset") << "" << 0 << "";
    QTest::newRow("old") << "1975" << 1975 << "";
    QTest::newRow("this year") << "2026" << 2026 << "";
    QTest::newRow("next year") << "2027" << 0
                               << "Anno di costruzione: 2027 è dopo l'anno in corso.";
    QTest::newRow("three digits") << "975" << 0
                                  << "Anno di costruzione: «975» non è un anno di 4 cifre.";
    // This has four characters and they are all digits, yet it is refused: 975 with a zero in
    // front is still not a year of four digits.
    QTest::newRow("leading zero") << "0975" << 0
                                  << "Anno di costruzione: «0975» non è un anno di 4 cifre.";
    QTest::newRow("a letter") << "19a5" << 0
                              << "Anno di costruzione: «19a5» non è un anno di 4 cifre.";
    // A plain conversion to a number would take the sign and give 975, and the text is four
    // characters long, so neither its length nor the conversion is enough to refuse it.
    QTest::newRow("a sign") << "+975" << 0
                            << "Anno di costruzione: «+975» non è un anno di 4 cifre.";
}

void TestDatiPratica::yearOfConstruction()
{
    QFETCH(QString, text);
    QFETCH(int, year);
    // The reason starts out filled, so a reading that succeeds must also clear it; otherwise the
    // rows with an empty reason fail.
    QString motivo = QStringLiteral("left over");
    const std::optional<int> read = read_anno_costruzione(text, QDate(2026, 12, 15), &motivo);
    QCOMPARE(read, year ? std::optional<int>(year) : std::nullopt);
    QTEST(motivo, "reason");
}

// Each payment counts in its day's year, its own or the proposed one; the
// portal is the last payment's.
void TestDatiPratica::yearOfPayment()
{
    const QDate today(2026, 12, 15);
    DatiPratica dati;
    // A payment with neither a day nor a year is the proposed one, and its year comes from the
    // rest of the data.
    const Pagamento proposta{std::nullopt, std::nullopt, 100};
    QCOMPARE(anno_portale(dati, today), 2026);
    QCOMPARE(anno_pagamento(proposta, dati, today), 2026);
    QCOMPARE(data_pagamento_text(proposta, dati, today), "2026 (anno in corso)");
    // Once the end of works is set, its year takes the place of the current one for the proposed
    // payment, and the text says where the year comes from.
    dati.fineLavori = QDate(2025, 11, 3);
    QCOMPARE(anno_pagamento(proposta, dati, today), 2025);
    QCOMPARE(data_pagamento_text(proposta, dati, today), "2025 (anno della fine dei lavori)");
    dati.pagamenti = {
        proposta, {QDate(2027, 1, 10), std::nullopt, 289000}, {std::nullopt, 2026, std::nullopt}};
    QCOMPARE(anno_pagamento(dati.pagamenti.at(1), dati, today), 2027);
    QCOMPARE(data_pagamento_text(dati.pagamenti.at(1), dati, today), "10/01/2027");
    QCOMPARE(data_pagamento_text(dati.pagamenti.at(2), dati, today), "2026");
    // The three payments fall in 2025, 2027 and 2026. The portal's year is the latest of them, not
    // that of the payment at the end of the list.
    QCOMPARE(anno_portale(dati, today), 2027);
    // The payment without an amount is passed over: 100 + 289000 = 289100 cents. When no payment
    // has an amount, the total is missing rather than zero.
    QCOMPARE(totale_pagamenti(dati.pagamenti), std::optional<qint64>(289100));
    QCOMPARE(totale_pagamenti({dati.pagamenti.at(2)}), std::nullopt);
}

// Of date and year at most one is set in a row: an invalid date or a year of 0 means that the
// field must be empty after the reading.
void TestDatiPratica::typedPayment_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("reason");
    const QString field = QStringLiteral("Data o anno del pagamento: ");
    QTest::newRow("day") << "25/11/2026" << QDate(2026, 11, 25) << 0 << "";
    QTest::newRow("short day") << " 5/1/2027 " << QDate(2027, 1, 5) << 0 << "";
    QTest::newRow("year") << "2027" << QDate() << 2027 << "";
    QTest::newRow("first year") << "2000" << QDate() << 2000 << "";
    QTest::newRow("empty") << "" << QDate() << 0 << field + "manca la data o l'anno.";
    QTest::newRow("before 2000") << "1999" << QDate() << 0
                                 << field + "1999 non è un anno dal 2000 al 2027.";
    QTest::newRow("after next year")
        << "01/01/2028" << QDate() << 0 << field + "2028 non è un anno dal 2000 al 2027.";
    // The shape is that of a date but the day doesn't exist, so the sentence differs from the one
    // for a text that is neither a date nor a year.
    QTest::newRow("no such day") << "31/02/2027" << QDate() << 0
                                 << field + "«31/02/2027» non è una data.";
    QTest::newRow("two-digit year")
        << "25/11/26" << QDate() << 0
        << field + "«25/11/26» non è una data GG/MM/AAAA né un anno di 4 cifre.";
    QTest::newRow("words") << "novembre" << QDate() << 0
                           << field + "«novembre» non è una data GG/MM/AAAA né un anno di 4 cifre.";
}

void TestDatiPratica::typedPayment()
{
    QFETCH(QString, text);
    QFETCH(QDate, date);
    QFETCH(int, year);
    // The payment starts with a day and an amount of its own, so the test sees whether a typed
    // year removes the old day and whether the amount is left alone.
    Pagamento pagamento{QDate(2001, 1, 1), std::nullopt, 5};
    const Pagamento before = pagamento;
    QString motivo;
    // With today in 2026 the last year taken is 2027, the next one, as the rows for 1999 and 2028
    // show.
    const bool read = read_data_pagamento(text, QDate(2026, 12, 31), &pagamento, &motivo);
    QTEST(motivo, "reason");
    QCOMPARE(read, motivo.isEmpty());
    if (!read) {
        // A refused text must leave the payment just as it was, with no field half written.
        QCOMPARE(pagamento, before);
        return;
    }
    QCOMPARE(pagamento.data, date.isValid() ? std::optional<QDate>(date) : std::nullopt);
    QCOMPARE(pagamento.anno, year ? std::optional<int>(year) : std::nullopt);
    QCOMPARE(pagamento.importoCents, std::optional<qint64>(5));
}

// What a job file's payments may hold.
void TestDatiPratica::storedPayments_data()
{
    QTest::addColumn<QList<Pagamento>>("pagamenti");
    QTest::addColumn<QString>("reason");
    const Pagamento proposta{std::nullopt, std::nullopt, 100};
    QTest::newRow("none") << QList<Pagamento>() << "";
    // Both ends of the stored years, 2000 and 2100, are accepted, and so are an amount of zero and
    // a missing one. This range is wider than that for typing, which ends with next year.
    QTest::newRow("proposal and years")
        << QList<Pagamento>{proposta, {std::nullopt, 2100, 0}, {QDate(2000, 1, 1), {}, {}}} << "";
    QTest::newRow("a hundred") << QList<Pagamento>(100, {std::nullopt, 2026, 1}) << "";
    QTest::newRow("a hundred and one")
        << QList<Pagamento>(101, {std::nullopt, 2026, 1})
        << "Pagamenti: 101 pagamenti, più dei 100 che una pratica può avere.";
    // A job may hold one proposed payment at most. The sentence names the second, counting from 1.
    QTest::newRow("two proposals") << QList<Pagamento>{proposta, proposta}
                                   << "Pagamento 2: più di un pagamento senza data né anno.";
    QTest::newRow("day and year") << QList<Pagamento>{{QDate(2026, 1, 1), 2026, 1}}
                                  << "Pagamento 1: ha sia una data sia un anno.";
    QTest::newRow("year 2101") << QList<Pagamento>{proposta, {std::nullopt, 2101, 1}}
                               << "Pagamento 2: 2101 non è un anno dal 2000 al 2100.";
    QTest::newRow("day of 1999") << QList<Pagamento>{{QDate(1999, 12, 31), {}, 1}}
                                 << "Pagamento 1: 1999 non è un anno dal 2000 al 2100.";
    QTest::newRow("negative") << QList<Pagamento>{{std::nullopt, 2026, -1}}
                              << "Pagamento 1: l'importo non è tra 0,00 e 10.000.000,00 €.";
}

void TestDatiPratica::storedPayments()
{
    QFETCH(QList<Pagamento>, pagamenti);
    QTEST(motivo_pagamenti(pagamenti), "reason");
}

// One run of typing in a field is one edit; another field starts another;
// each undo gives the model back its data, and tells of it.
void TestDatiPratica::undoableEdits()
{
    PraticaModel model;
    // Declared after the model, the stack is destroyed before it, so the commands it owns don't
    // outlive the model they point to.
    QUndoStack stack;
    QSignalSpy changed(&model, &PraticaModel::datiChanged);
    const auto edit = [&](CampoDati field, auto change) {
        DatiPratica after = model.dati();
        change(after);
        // The command is given the data before and after the edit. Pushing it runs its redo at
        // once, and that is what changes the model; the lambda works only on a copy.
        stack.push(new EditDatiCommand(&model, field, model.dati(), after));
    };
    edit(CampoDati::Cap, [](DatiPratica &d) { d.cap = QStringLiteral("3"); });
    edit(CampoDati::Cap, [](DatiPratica &d) { d.cap = QStringLiteral("32032"); });
    // Each payment is a step of its own.
    const Pagamento acconto{QDate(2026, 11, 25), std::nullopt, 200000};
    const Pagamento saldo{QDate(2027, 1, 10), std::nullopt, 289000};
    edit(CampoDati::Pagamenti, [&](DatiPratica &d) { d.pagamenti.append(acconto); });
    edit(CampoDati::Pagamenti, [&](DatiPratica &d) { d.pagamenti.append(saldo); });
    // Four edits make three steps: the two on the CAP merge into one, while the two payments stay
    // apart although they share a field.
    QCOMPARE(stack.count(), 3);
    QCOMPARE(model.dati().cap, QStringLiteral("32032"));
    QCOMPARE(model.dati().pagamenti, (QList<Pagamento>{acconto, saldo}));
    stack.undo();
    QCOMPARE(model.dati().pagamenti, QList<Pagamento>{acconto});
    stack.undo();
    QCOMPARE(model.dati().pagamenti, QList<Pagamento>());
    QCOMPARE(model.dati().cap, QStringLiteral("32032"));
    stack.undo();
    // One undo takes back the whole run of typing, past the "3" in the middle, to empty data.
    QCOMPARE(model.dati(), DatiPratica());
    stack.redo();
    QCOMPARE(model.dati().cap, QStringLiteral("32032"));
    // Four pushes, three undos and one redo make eight changes. The merged edit counts too,
    // because it is run before it is merged.
    QCOMPARE(changed.count(), 8);
    // Typing back to where the run started leaves no edit behind.
    edit(CampoDati::Sezione, [](DatiPratica &d) { d.sezione = QStringLiteral("A"); });
    edit(CampoDati::Sezione, [](DatiPratica &d) { d.sezione.clear(); });
    // The redo left one step done and two payments undone. Pushing the edit of the section dropped
    // those two, and clearing the section then removed its own step, so only the CAP's remains.
    QCOMPARE(stack.count(), 1);
}

void TestDatiPratica::climateZones_data()
{
    QTest::addColumn<double>("gradiGiorno");
    QTest::addColumn<QString>("zona");
    // Each band is tried at its last whole number and the next band at its first: 600 is still A
    // and 601 is B. The first band starts from 0, and the last row stands well inside F.
    const std::pair<double, const char *> rows[] = {
        {0, "A"},    {600, "A"},  {601, "B"},  {900, "B"},  {901, "C"},  {1400, "C"},
        {1401, "D"}, {2100, "D"}, {2101, "E"}, {3000, "E"}, {3001, "F"}, {5165, "F"}};
    for (const auto &[gradiGiorno, zona] : rows)
        QTest::addRow("%g", gradiGiorno) << gradiGiorno << QString::fromLatin1(zona);
}

// The bands of the law, both ends of each.
void TestDatiPratica::climateZones()
{
    QFETCH(double, gradiGiorno);
    QTEST(zona_climatica(gradiGiorno), "zona");
}

// A job file's texts with control characters come back with blanks, and
// the values its fields no longer take as typed are named; a job that
// follows the rules needs no line.
void TestDatiPratica::correctionsOnOpening()
{
    Pratica letta;
    letta.committente = QStringLiteral("Rossi\tMario");
    letta.immobile = QStringLiteral("Via Roma 1");
    letta.chiusure = {Chiusura()};
    letta.chiusure[0].posizione = QStringLiteral("Cucina\npiano 1");
    letta.dati.foglio = QStringLiteral("dodici");
    letta.dati.subalterno = QStringLiteral("3");
    const CorrezioniPratica corrette = correggi_pratica(letta);
    QCOMPARE(corrette.pratica.committente, "Rossi Mario");
    QCOMPARE(corrette.pratica.immobile, "Via Roma 1");
    QCOMPARE(corrette.pratica.chiusure[0].posizione, "Cucina piano 1");
    QCOMPARE(corrette.pratica.dati.foglio, "dodici");
    // The whole list is compared, so the order counts: the client, then the closures, numbered
    // from 1, then the general data. The valid subaltern gets no line.
    QCOMPARE(corrette.righe,
             QStringList({"Committente: i caratteri di controllo sono diventati spazi.",
                          "Chiusura 1, posizione: i caratteri di controllo sono diventati spazi.",
                          "Foglio: «dodici» non è un numero di foglio: da una a quattro cifre, "
                          "seguite al più da due lettere (per esempio 12 o 12A). Va corretto "
                          "nella scheda «Committente e immobile»."}));
    // A second pass finds the blanks already in place and names only the sheet, which was left as
    // typed because it takes a person to correct it.
    QCOMPARE(correggi_pratica(corrette.pratica).righe.size(), 1);
    Pratica regolare = corrette.pratica;
    regolare.dati.foglio = QStringLiteral("12A");
    QCOMPARE(correggi_pratica(regolare).righe, QStringList());
    // A job that follows the rules must come back equal, so that opening it changes nothing.
    QCOMPARE(correggi_pratica(regolare).pratica, regolare);
}

// The class with Q_OBJECT is declared in this source file and not in a header, so its moc output
// has to be included here, after the class, for the program to link.
QTEST_MAIN(TestDatiPratica)
#include "tst_datipratica.moc"
