/*
 * Checks the folding of names into search keys, first alone on short texts and then through whole
 * searches on the bundled database. The second test builds a province's list afresh for each row
 * and looks up a typed name both with NameFilter and with match_name, which must arrive at the
 * same entry. It therefore depends on the database's contents: a name changed there can fail a row
 * with the search code untouched.
 */
#include "base/database.h"
#include "base/namesearch.h"

#include <QStringListModel>
#include <QTest>

// Names found as people type them: case, accents, hyphens and apostrophes
// folded away, on the bundled municipalities.
class TestNameSearch : public QObject
{
    Q_OBJECT

    // A province's names as the municipality field lists them: the decree's,
    // then the other names.
    static QStringList province_names(const QString &province)
    {
        // The error text is not reported; a failed open or read shows up only as missing names.
        QString error;
        // The directory is a string literal from the build, joined to the file name by the
        // compiler because the two literals are adjacent.
        const DbConnection db = open_database(VELANDRA_APP_DIR "/velandra.sqlite", &error);
        // The empty list returned here is caught by the row count check in writtenNames.
        if (!db)
            return {};
        QStringList names;
        // The order of the two statements is the order of the list. If one fails, its names are
        // left out and the other's stay.
        for (const char *statement :
             {"SELECT Comune FROM Comuni WHERE Provincia = ? ORDER BY rowid",
              "SELECT Nome FROM ComuniNomi WHERE Provincia = ? ORDER BY rowid"})
            for (const QVariant &name :
                 select_column(db.get(), statement, {province}, INT_MAX, &error)
                     .value_or(QVariantList()))
                names << name.toString();
        return names;
    }

private slots:
    // Qt Test pairs this function with searchKey by the "_data" suffix and runs the test once for
    // each row.
    void searchKey_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("key");
        QTest::newRow("accents and case") << "FORLÌ"
                                          << "forli";
        // A hyphen becomes a blank instead of vanishing, so the two words stay apart: "giardini
        // naxos", not "giardininaxos".
        QTest::newRow("hyphen") << "Giardini-Naxos"
                                << "giardini naxos";
        // At the end of a text a mark leaves nothing, not even a trailing blank.
        QTest::newRow("apostrophe at the end") << "Vo'"
                                               << "vo";
        QTest::newRow("typographic apostrophe") << "Sant’Angelo"
                                                << "sant angelo";
        QTest::newRow("grave accent as apostrophe") << "Ciro`"
                                                    << "ciro";
        // Marks and blanks that touch count as one separator: " -- " gives a single blank, while
        // the outer blanks and the full stop disappear.
        QTest::newRow("run of marks, blanks around") << "  San -- Biagio. "
                                                     << "san biagio";
        QTest::newRow("digits kept") << "Rione 2"
                                     << "rione 2";
        // A text of marks alone has an empty key, the edge case for any code that compares keys.
        QTest::newRow("nothing but marks") << " ' - "
                                           << "";
    }

    void searchKey()
    {
        QFETCH(QString, text);
        QFETCH(QString, key);
        QCOMPARE(search_key(text), key);
    }

    // Today's names that the decree writes otherwise, typed whole as ISTAT
    // writes them: the name they spell is found, and the text typed the
    // decree's way finds them back.
    void writtenNames_data()
    {
        QTest::addColumn<QString>("province");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("found");
        // The row's name joins province and typed text, so a failure names its municipality. The
        // literals hold accented letters, hence the explicit UTF-8 conversion.
        const auto row = [](const char *province, const char *typed, const char *found) {
            QTest::addRow("%s, %s", province, typed)
                << QString::fromUtf8(province) << QString::fromUtf8(typed)
                << QString::fromUtf8(found);
        };
        row("AL", "Brignano-Frascata", "Brignano Frascata");
        // Two differences at once: the accent on the "o" and the blank before the hyphen. Both
        // spellings fold to "rhemes notre dame".
        row("AO", "Rhêmes-Notre-Dame", "Rhêmes-Nôtre -Dame");
        row("VA", "Brissago-Valtravaglia", "Brissago Valtravaglia");
        row("VA", "Cadegliano-Viconago", "Cadegliano Viconago");
        row("VA", "Cocquio-Trevisago", "Cocquio Trevisago");
        row("VA", "Cugliate-Fabiasco", "Cugliate Fabiasco");
        row("VA", "Laveno-Mombello", "Laveno Mombello");
        row("VA", "Travedona-Monate", "Travedona Monate");
        row("BS", "Comezzano-Cizzago", "Comezzano Cizzago");
        row("BS", "Toscolano-Maderno", "Toscolano Maderno");
        row("CR", "Casale Cremasco-Vidolasco", "Casale Cremasco Vidolasco");
        row("CR", "Gabbioneta-Binanuova", "Gabbioneta Binanuova");
        row("CR", "Gadesco-Pieve Delmona", "Gadesco Pieve Delmona");
        row("BZ", "Castelbello-Ciardes", "Castelbello Ciardes");
        row("BZ", "Naz-Sciaves", "Naz Sciaves");
        row("BZ", "Rasun-Anterselva", "Rasun Anterselva");
        row("BZ", "Senale-San Felice", "Senale San Felice");
        row("TN", "Castello-Molina di Fiemme", "Castello Molina di Fiemme");
        row("TN", "Lona-Lases", "Lona Lases");
        row("TN", "Ronzo-Chienis", "Ronzo Chienis");
        row("TN", "Vignola-Falesina", "Vignola Falesina");
        row("TN", "Ville d'Anaunia", "Ville d’Anaunia");
        row("PD", "Vo'", "Vo");
        row("UD", "Chiopris-Viscone", "Chiopris Viscone");
        row("RE", "Castelnovo ne' Monti", "Castelnovo ne Monti");
        // The apostrophe and the blank after it fold into one blank, and "è" into "e", so both
        // sides become "serra de conti".
        row("AN", "Serra de' Conti", "Serra dè Conti");
        row("PT", "Montecatini-Terme", "Montecatini Terme");
        row("ME", "Fondachelli-Fantina", "Fondachelli Fantina");
        row("ME", "Giardini-Naxos", "Giardini Naxos");
        row("RN", "Bellaria-Igea Marina", "Bellaria Igea Marina");
        row("VB", "Brovello-Carpugnino", "Brovello Carpugnino");
        row("VB", "Calasca-Castiglione", "Calasca Castiglione");
        row("VB", "Premosello-Chiovenda", "Premosello Chiovenda");
        row("MB", "Bovisio-Masciago", "Bovisio Masciago");
        // An accent on one side and an apostrophe on the other both fold to "ciro".
        row("KR", "Cirò", "Ciro'");
        row("AG", "Sant Angelo Muxaro", "Sant'Angelo Muxaro");
        // Also today's name of the merger that took in Lirio.
        row("PV", "Montalto Pavese", "Montalto Pavese");
    }

    void writtenNames()
    {
        QFETCH(QString, province);
        QFETCH(QString, typed);
        QFETCH(QString, found);
        // Declared before the filter that uses it as source, so it is destroyed after it.
        QStringListModel names(province_names(province));
        // Stops the test when the province has no names, before the lookups below index the list.
        QVERIFY(names.rowCount() > 0);
        NameFilter filter;
        filter.setSourceModel(&names);
        filter.setTyped(typed);
        // The filter's answer is compared by its text, since its row numbers are those of the
        // filtered list.
        QCOMPARE(filter.namedRow().data().toString(), found);
        QCOMPARE(names.stringList().at(match_name(names.stringList(), typed).row), found);
    }
};

// Supplies the main function that runs the class. The moc file is included below because a class
// with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestNameSearch)
#include "tst_namesearch.moc"
