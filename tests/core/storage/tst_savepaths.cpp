/*
 * Runs two functions over tables of input and compares each result with a literal: whether two
 * paths name one file, and the stem built from a job, a date and two words. Qt Test calls a slot
 * once for each row of the slot named like it with "_data", so the column names and types there
 * must match the QFETCH lines. The paths are only compared, and no test here creates the files
 * they name.
 */
#include "pratica/pratica.h"
#include "storage/savepaths.h"

#include <QDir>
#include <QTest>

// The names a job's documents are proposed under, from the job itself, and
// whether two paths name one file.
class TestSavePaths : public QObject
{
    Q_OBJECT

private slots:
    void sameFile_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("same");
        // Read when the test runs, since the relative row holds only against the folder the
        // process works in.
        const QString here = QDir::currentPath();
        QTest::newRow("as typed") << here + "/lavoro.velandra" << here + "/lavoro.velandra" << true;
        QTest::newRow("relative") << "lavoro.velandra" << here + "/lavoro.velandra" << true;
        QTest::newRow("through a folder and back")
            << here + "/pratiche/../lavoro.velandra" << here + "/lavoro.velandra" << true;
        QTest::newRow("another file")
            << here + "/lavoro.velandra" << here + "/lavoro2.velandra" << false;
#ifdef Q_OS_WIN
        // The same pair of paths with the opposite answer: the system the test is built for
        // decides whether case tells two files apart.
        QTest::newRow("another case")
            << here + "/Lavoro.VELANDRA" << here + "/lavoro.velandra" << true;
#else
        QTest::newRow("another case")
            << here + "/Lavoro.VELANDRA" << here + "/lavoro.velandra" << false;
#endif
    }

    // Two paths name one file as the system tells files apart.
    void sameFile()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, same);
        QCOMPARE(same_file(a, b), same);
    }

    void praticaStem_data()
    {
        QTest::addColumn<QString>("committente");
        QTest::addColumn<QString>("comune");
        QTest::addColumn<QString>("comuneOggi");
        QTest::addColumn<QString>("stem");
        QTest::newRow("client and municipality") << "Rossi Mario"
                                                 << "Feltre"
                                                 << ""
                                                 << "Scheda_Rossi_Mario_Feltre";
        // A current name, when there is one, takes the place of the decree's name in the stem; the
        // two are never joined.
        QTest::newRow("today's name") << "Rossi Mario"
                                      << "Crespano del Grappa"
                                      << "Pieve del Grappa"
                                      << "Scheda_Rossi_Mario_Pieve_del_Grappa";
        // Each run of blanks and forbidden characters gives one "_", and those at the ends give
        // none: the quote, tab, slash and blank between Alfa and Beta become a single "_". Dots
        // and the apostrophe stay.
        QTest::newRow("what a file name cannot hold")
            << "  S.r.l. \"Alfa\"\t/ Beta: <1>*?|\\ "
            << "Cortina d'Ampezzo"
            << ""
            << "Scheda_S.r.l._Alfa_Beta_1_Cortina_d'Ampezzo";
        // 44 characters, cut to 40.
        QTest::newRow("a long client") << "Condominio Via Giuseppe Garibaldi 12 scala B"
                                       << "Feltre"
                                       << ""
                                       << "Scheda_Condominio_Via_Giuseppe_Garibaldi_12_sca_Feltre";
        // Cut after 40, at a blank: no "_" left before the municipality.
        QTest::newRow("cut at a blank") << "Condominio Via Giuseppe Garibaldi 12345 Bis"
                                        << "Feltre"
                                        << ""
                                        << "Scheda_Condominio_Via_Giuseppe_Garibaldi_12345_Feltre";
        // A client of blanks alone counts as none, and the municipality then goes too, though
        // Feltre is given.
        QTest::newRow("no client: the province and the date") << "  "
                                                              << "Feltre"
                                                              << ""
                                                              << "Scheda_BL_2027-01-02";
        // The client is dropped as well here: without both names the stem falls back to the
        // province and the date.
        QTest::newRow("the capital: no municipality") << "Rossi Mario"
                                                      << ""
                                                      << ""
                                                      << "Scheda_BL_2027-01-02";
    }

    void praticaStem()
    {
        QFETCH(QString, committente);
        QFETCH(QString, comune);
        QFETCH(QString, comuneOggi);
        QFETCH(QString, stem);
        Pratica pratica;
        pratica.committente = committente;
        Chiusura chiusura;
        chiusura.provincia = "BL";
        chiusura.comune = comune;
        chiusura.comuneOggi = comuneOggi;
        pratica.chiusure = {chiusura};
        // The first and last arguments are equal here, so these rows cannot show which of them
        // begins the stem; noClosureYet() tells them apart.
        QCOMPARE(pratica_stem("Scheda", pratica, QDate(2027, 1, 2), "Scheda"), stem);
    }

    // Without a closure there is neither municipality nor province, so what remains is the last
    // argument with the date. The client does not appear, nor does the first argument.
    void noClosureYet()
    {
        Pratica pratica;
        pratica.committente = "Rossi Mario";
        QCOMPARE(pratica_stem("Dichiarazione", pratica, QDate(2027, 1, 2), "Pratica"),
                 "Pratica_2027-01-02");
    }
};

QTEST_MAIN(TestSavePaths)
#include "tst_savepaths.moc"
