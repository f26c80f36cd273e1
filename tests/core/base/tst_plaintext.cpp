/*
 * Feeds one_line_text() a table of inputs: each row of oneLineText_data() pairs a text with the
 * line it must become, and Qt Test runs oneLineText() once for each row.
 */
#include "base/plaintext.h"

#include <QTest>

// Text as the job keeps it: no control character, no half character.
class TestPlainText : public QObject
{
    Q_OBJECT

private slots:
    void oneLineText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("kept");
        QTest::newRow("plain") << "Mario Rossi"
                               << "Mario Rossi";
        // Each character becomes its own blank, so CR LF leaves two before Milano.
        QTest::newRow("tab and line breaks as blanks") << "Via Roma\t1\r\nMilano"
                                                       << "Via Roma 1  Milano";
        // The zero is added on its own because fromUtf16 without a length stops at the first zero.
        QTest::newRow("other controls dropped")
            << QString("Ros") + QChar(u'\0') + QString::fromUtf16(u"si\u001B\u007F\u0085")
            << "Rossi";
        QTest::newRow("a whole character beyond U+FFFF kept")
            << QString::fromUtf16(u"\U0001D400 Rossi") << QString::fromUtf16(u"\U0001D400 Rossi");
        // The b keeps the halves apart: high then low, side by side, they would form one valid
        // character.
        QTest::newRow("lone surrogates dropped")
            << QString::fromUtf16(u"a") + QChar(0xD835) + "b" + QChar(0xDC00) << "ab";
        QTest::newRow("accents and typographic marks kept") << "Cirò – «già» ’"
                                                            << "Cirò – «già» ’";
    }

    void oneLineText()
    {
        QFETCH(QString, text);
        QFETCH(QString, kept);
        QCOMPARE(one_line_text(text), kept);
    }
};

QTEST_MAIN(TestPlainText)
#include "tst_plaintext.moc"
