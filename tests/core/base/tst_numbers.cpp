/*
 * Checks the conversions between doubles and text: the shortest exact form, its parser and the
 * form with two decimals. The first two are tested as a pair, since each text written must read
 * back as the same double. The parser's table then fixes which spellings are accepted and which
 * are refused, and the last table fixes how ties are rounded.
 */
#include "base/numbers.h"
#include "coresupport.h"

#include <QTest>

#include <limits>

// Number texts are read and written the same way under every locale.
class TestNumbers : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the other tests and skips them if it fails.
    void initTestCase() { verify_requested_locale(); }

    void numberText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        // A whole number keeps one decimal, "3.0" and not "3".
        QTest::newRow("integral") << 3.0 << "3.0";
        QTest::newRow("zero") << 0.0 << "0.0";
        QTest::newRow("two decimals") << 0.15 << "0.15";
        QTest::newRow("three decimals") << 0.455 << "0.455";
        QTest::newRow("result") << 24.89 << "24.89";
        QTest::newRow("hundred") << 100.0 << "100.0";
        // The sum is not the double nearest to 0.3, so all 17 digits are needed: "0.3" would read
        // back as a different value.
        QTest::newRow("shortest round trip") << 0.1 + 0.2 << "0.30000000000000004";
        QTest::newRow("smallest fixed") << 1e-4 << "0.0001";
        // Below 1e-4 the text changes to an exponent, written with at least two digits.
        QTest::newRow("below 1e-4") << 5e-05 << "5e-05";
        QTest::newRow("below 1e-4, two digits") << 1.5e-05 << "1.5e-05";
        // Doubles of this size are 2 apart, so this is the last one before 1e16, where the
        // exponent form begins.
        QTest::newRow("largest fixed") << 9999999999999998.0 << "9999999999999998.0";
        QTest::newRow("from 1e16") << 1e16 << "1e+16";
        QTest::newRow("large exponent") << 1.25e100 << "1.25e+100";
        QTest::newRow("negative") << -2.5 << "-2.5";
        QTest::newRow("negative small") << -5e-05 << "-5e-05";
    }

    // The read-back compares optionals, hence with exact equality; QCOMPARE on two plain doubles
    // would tolerate a tiny difference.
    void numberText()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(number_text(value), text);
        // The text reads back as the very same double.
        QCOMPARE(parse_decimal(text), std::optional<double>(value));
    }

    void parseDecimal_data()
    {
        // In the rows marked false the number is not looked at.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<double>("value");
        QTest::newRow("digits") << "12" << true << 12.0;
        QTest::newRow("point") << "1.5" << true << 1.5;
        QTest::newRow("leading point") << ".5" << true << 0.5;
        QTest::newRow("trailing point") << "5." << true << 5.0;
        QTest::newRow("plus") << "+0.25" << true << 0.25;
        QTest::newRow("minus") << "-0.25" << true << -0.25;
        QTest::newRow("exponent") << "5e-05" << true << 5e-05;
        QTest::newRow("upper exponent") << "1E+16" << true << 1e16;
        QTest::newRow("unsigned exponent") << "2.5e3" << true << 2500.0;
        // Blanks, tabs and line ends are dropped only around the number; the "inner blank" row
        // shows that one between digits refuses the text.
        QTest::newRow("blanks around") << " \t 7.25 \n" << true << 7.25;
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("blanks") << "   " << false << 0.0;
        QTest::newRow("lone point") << "." << false << 0.0;
        QTest::newRow("two points") << "1.2.3" << false << 0.0;
        // A decimal comma is refused, not read as a point or as the end of the number.
        QTest::newRow("comma") << "1,5" << false << 0.0;
        QTest::newRow("sign only") << "-" << false << 0.0;
        QTest::newRow("two signs") << "+-1" << false << 0.0;
        QTest::newRow("exponent without digits") << "1e" << false << 0.0;
        QTest::newRow("exponent without mantissa") << "e5" << false << 0.0;
        QTest::newRow("trailing letter") << "1.5a" << false << 0.0;
        QTest::newRow("inner blank") << "1 5" << false << 0.0;
        // The C library's parser accepts this word and the next two, as well as hexadecimal; here
        // they are refused.
        QTest::newRow("inf") << "inf" << false << 0.0;
        QTest::newRow("infinity") << "Infinity" << false << 0.0;
        QTest::newRow("nan") << "nan" << false << 0.0;
        QTest::newRow("hexadecimal") << "0x1p3" << false << 0.0;
        QTest::newRow("underscore") << "1_000" << false << 0.0;
        QTest::newRow("non-ASCII digit") << QString::fromUtf8("١") << false << 0.0;
        QTest::newRow("superscript") << QString::fromUtf8("2²") << false << 0.0;
        // A number too large for a double is refused instead of becoming infinity.
        QTest::newRow("overflow") << "1e999" << false << 0.0;
    }

    void parseDecimal()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(double, value);
        const std::optional<double> parsed = parse_decimal(text);
        // A mismatch ends the test here, so the value below is read only when there is one.
        QCOMPARE(parsed.has_value(), valid);
        if (valid)
            QCOMPARE(*parsed, value);
    }

    void twoDecimals_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("integer") << 12.0 << "12.00";
        QTest::newRow("one decimal") << 0.1 << "0.10";
        // 0.125 is exact in binary, a true tie between 0.12 and 0.13, and goes to the even last
        // digit. In the next row 0.375 goes up to 0.38 by the same rule.
        QTest::newRow("exact tie to even") << 0.125 << "0.12";
        QTest::newRow("exact tie up to even") << 0.375 << "0.38";
        // The double nearest to 2.675 lies slightly below it, so there is no tie and the result
        // goes down.
        QTest::newRow("just below the tie") << 2.675 << "2.67";
        QTest::newRow("just above the tie") << 1.005000000000001 << "1.01";
        QTest::newRow("zero") << 0.0 << "0.00";
        QTest::newRow("upper bound") << 100.0 << "100.00";
        QTest::newRow("long") << 3.14159 << "3.14";
        // Unlike number_text, this form never changes to an exponent here, however long the digits
        // get.
        QTest::newRow("large") << 1e20 << "100000000000000000000.00";
    }

    void twoDecimals()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(two_decimals_text(value), text);
    }
};

QTEST_MAIN(TestNumbers)
#include "tst_numbers.moc"
