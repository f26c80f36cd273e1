// The recent jobs as the settings keep them: newest first, each once, ten at
// most, the vanished ones dropped, and all of it there for the next start.

#include "coresupport.h"
#include "storage/praticherecenti.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestPraticheRecenti : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_folder;

    QString settings() const { return m_folder->filePath("recenti.ini"); }

    QString path(int number) const
    {
        return m_folder->filePath(QString("pratica%1.velandra").arg(number));
    }

    // A job file that exists, named by its number.
    QString job(int number) const
    {
        write_file(path(number), "{}");
        return path(number);
    }

    static QStringList files(const QList<PraticaRecente> &pratiche)
    {
        QStringList names;
        for (const PraticaRecente &p : pratiche)
            names << QFileInfo(p.file).fileName();
        return names;
    }

private slots:
    void initTestCase() { verify_requested_locale(); }
    void init() { m_folder = std::make_unique<QTemporaryDir>(); }

    // Opened or saved again, a job moves to the top with what it says now.
    void newestFirstAndOnce()
    {
        PraticheRecenti recenti(settings());
        QVERIFY(recenti.elenco().isEmpty());
        recenti.ricorda({job(1), "Rossi", QDate(2027, 3, 12)});
        recenti.ricorda({job(2), "Bianchi", std::nullopt});
        recenti.ricorda({m_folder->path() + "/./pratica1.velandra", "Rossi & figli", std::nullopt});
        const QList<PraticaRecente> expected = {
            {QDir::cleanPath(path(1)), "Rossi & figli", std::nullopt},
            {QDir::cleanPath(path(2)), "Bianchi", std::nullopt},
        };
        QCOMPARE(recenti.elenco(), expected);
        // The next start reads the same list.
        QCOMPARE(PraticheRecenti(settings()).elenco(), expected);
    }

    void tenAtMost()
    {
        PraticheRecenti recenti(settings());
        for (int number = 1; number <= 12; ++number)
            recenti.ricorda({job(number), QString(), std::nullopt});
        QCOMPARE(files(recenti.elenco()),
                 QStringList({"pratica12.velandra", "pratica11.velandra", "pratica10.velandra",
                              "pratica9.velandra", "pratica8.velandra", "pratica7.velandra",
                              "pratica6.velandra", "pratica5.velandra", "pratica4.velandra",
                              "pratica3.velandra"}));
    }

    void vanishedFilesLeave()
    {
        PraticheRecenti recenti(settings());
        for (int number = 1; number <= 3; ++number)
            recenti.ricorda({job(number), QString(), QDate(2027, 1, number)});
        QVERIFY(recenti.togli_mancanti().isEmpty());
        QVERIFY(QFile::remove(path(2)));
        QCOMPARE(recenti.togli_mancanti(), QStringList{QDir::cleanPath(path(2))});
        QCOMPARE(files(PraticheRecenti(settings()).elenco()),
                 QStringList({"pratica3.velandra", "pratica1.velandra"}));
        QCOMPARE(recenti.elenco().last().scadenza, QDate(2027, 1, 1));
    }

    // What a hand or another program left in the file: entries without a
    // file are skipped, a date that is not one is no deadline.
    void damagedSettings()
    {
        write_file(settings(), "[pratiche]\n1\\file=\n1\\committente=Nessuno\n"
                               "2\\file=/x/a.velandra\n2\\scadenza=domani\nsize=2\n");
        PraticheRecenti recenti(settings());
        QCOMPARE(recenti.elenco().size(), 1);
        QCOMPARE(recenti.elenco().first().scadenza, std::nullopt);
        QCOMPARE(QFileInfo(recenti.elenco().first().file).fileName(), "a.velandra");
    }
};

QTEST_MAIN(TestPraticheRecenti)
#include "tst_praticherecenti.moc"
