// The recovery copy's file: the job file's text with where the job belongs
// and when it was kept, and what one write of a large job costs.

#include "coresupport.h"
#include "samplejob.h"

#include "pratica/pratica.h"
#include "storage/praticafile.h"
#include "storage/recoverycopy.h"

#include <QTemporaryDir>
#include <QTest>

class TestRecoveryCopy : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;

private slots:
    void initTestCase()
    {
        verify_requested_locale();
        QVERIFY(m_folder.isValid());
    }

    // Read back whole; and a job file still, which a user may open by hand.
    void copyReadsBack()
    {
        const RecoveredJob job{full_job(), m_folder.filePath("pratica.velandra"),
                               QDateTime(QDate(2026, 12, 15), QTime(18, 30, 5, 250))};
        const QString path = m_folder.filePath("copia.velandra");
        QString error;
        QVERIFY(write_recovery(path, job, &error));
        const std::optional<RecoveredJob> read = read_recovery(path, &error);
        QVERIFY2(read, qPrintable(error));
        QCOMPARE(read->pratica, job.pratica);
        QCOMPARE(read->originale, job.originale);
        QCOMPARE(read->scritta, job.scritta);
        QCOMPARE(read_pratica(path, &error).value_or(Pratica()), job.pratica);
    }

    void writeOfALargeJob_data()
    {
        QTest::addColumn<bool>("toDisk");
        QTest::newRow("the text") << false;
        QTest::newRow("the text and the file") << true;
    }

    // One write of a job of 500 closures, as the writer's thread does it: how
    // much is the text and how much the disk. The figure is printed, not
    // asserted.
    void writeOfALargeJob()
    {
        QFETCH(bool, toDisk);
        RecoveredJob job{full_job(), QString(), QDateTime::currentDateTimeUtc()};
        while (job.pratica.chiusure.size() < 500)
            job.pratica.chiusure.append(full_job().chiusure);
        const QString path = m_folder.filePath("grande.velandra");
        QString error;
        QByteArray text;
        QBENCHMARK
        {
            if (toDisk)
                QVERIFY2(write_recovery(path, job, &error), qPrintable(error));
            else
                text = recovery_json(job);
        }
        const std::optional<RecoveredJob> read =
            toDisk ? read_recovery(path, &error) : recovery_from_json(text, &error);
        QVERIFY2(read, qPrintable(error));
        QCOMPARE(read->pratica, job.pratica);
    }
};

QTEST_MAIN(TestRecoveryCopy)
#include "tst_recoverycopy.moc"
