// One job, one editor: the lock beside a job file while a program has it
// open, refused to a second program of this computer, offered to take over
// when another computer holds it, taken over silently from a program that no
// longer runs; and a file changed by another program not saved over unasked.
// The other program of this computer is velandra_praticalock_holder.

#include "samplejob.h"
#include "savefaults.h"
#include "testsupport.h"

#include "pratica/pratica.h"
#include "praticapanel.h"
#include "storage/praticafile.h"
#include "storage/praticalock.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLockFile>
#include <QProcess>
#include <QTest>
#include <QUndoStack>

#include <functional>
#include <memory>

namespace {

// Long enough for a machine twice as slow as ours, under the sanitizers.
constexpr int kPatience = 60000;

// The process whose lock is beside the job file, or 0 when there is none.
qint64 lock_pid(const QString &pratica)
{
    qint64 pid = 0;
    if (!QLockFile(pratica_lock_path(pratica)).getLockInfo(&pid, nullptr, nullptr))
        return 0;
    return pid;
}

bool set_modified(const QString &path, const QDateTime &when)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite)
           && file.setFileTime(when, QFileDevice::FileModificationTime);
}

Pratica job_of(const QString &client)
{
    Pratica pratica = full_job();
    pratica.committente = client;
    return pratica;
}

} // namespace

class TestPraticaLock : public QObject
{
    Q_OBJECT

    QTemporaryDir m_temporary;
    QString m_home;
    std::unique_ptr<QTemporaryDir> m_files;
    std::unique_ptr<ModalRecorder> m_recorder;
    std::unique_ptr<PraticaPanel> m_panel;
    std::unique_ptr<QProcess> m_other;

    QString file(const QString &name) const { return m_files->filePath(name); }

    QString saved_job(const QString &name, const QString &client)
    {
        QString error;
        if (!write_pratica(file(name), job_of(client), &error))
            qWarning("%s", qPrintable(error));
        return file(name);
    }

    // The other program, with the job open once it says so.
    bool start_other(const QString &pratica)
    {
        m_other = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("HOME", m_home);
        m_other->setProcessEnvironment(environment);
        m_other->start(QStringLiteral(VELANDRA_LOCK_HOLDER), {pratica, file("chiudi")});
        if (!m_other->waitForStarted())
            return false;
        QByteArray output;
        QDeadlineTimer deadline(kPatience);
        while (!output.contains("pronto") && !deadline.hasExpired()
               && m_other->state() == QProcess::Running) {
            m_other->waitForReadyRead(100);
            output += m_other->readAllStandardOutput();
        }
        return output.contains("pronto");
    }

    QString status() const { return m_panel->findChild<QLabel *>("label_Stato")->text(); }

private slots:
    void initTestCase()
    {
        verify_requested_locale();
        m_home = use_home(m_temporary.path());
    }

    void init()
    {
        m_files = std::make_unique<QTemporaryDir>();
        m_recorder = std::make_unique<ModalRecorder>();
        m_panel = std::make_unique<PraticaPanel>();
    }

    void cleanup()
    {
        if (m_other) {
            m_other->kill();
            m_other->waitForFinished();
            m_other.reset();
        }
        m_panel.reset();
        m_recorder.reset();
        m_files.reset();
    }

    // Held for an hour by a program that still runs: the job is refused,
    // and the job on screen stays; once that program closes it, it opens.
    void heldByAnotherProgram()
    {
        const QString held = saved_job("tenuta.velandra", "Bianchi");
        const QString mine = saved_job("mia.velandra", "Rossi");
        QVERIFY(start_other(held));
        QCOMPARE(lock_pid(held), m_other->processId());
#ifdef Q_OS_WIN
        // Windows keeps a held lock's file open and unshared: nobody can
        // touch it, its time included, and age cannot make it stale.
        QVERIFY(
            !set_modified(pratica_lock_path(held), QDateTime::currentDateTime().addSecs(-3600)));
#else
        QVERIFY(set_modified(pratica_lock_path(held), QDateTime::currentDateTime().addSecs(-3600)));
#endif
        QVERIFY(m_panel->apri_pratica(mine));
        QTest::keyClicks(m_panel->findChild<QLineEdit *>("lineEdit_Immobile"), " bis");

        QVERIFY(!m_panel->apri_pratica(held));
        QCOMPARE(m_recorder->shown,
                 QStringList{box("critical", "Errore",
                                 "Impossibile aprire la pratica:\n" + held
                                     + "\nLa pratica è già aperta in un'altra finestra.")});
        QCOMPARE(m_panel->pratica().committente, "Rossi");
        QCOMPARE(m_panel->pratica().immobile, full_job().immobile + " bis");
        QVERIFY(!m_panel->undo_stack()->isClean());
        QCOMPARE(lock_pid(mine), QCoreApplication::applicationPid());

        write_file(file("chiudi"), {});
        QVERIFY(m_other->waitForFinished(kPatience));
        QCOMPARE(m_other->exitCode(), 0);
        QVERIFY(!QFile::exists(pratica_lock_path(held)));
        m_panel->undo_stack()->setClean();
        QVERIFY(m_panel->apri_pratica(held));
        QCOMPARE(m_panel->pratica().committente, "Bianchi");
        QCOMPARE(lock_pid(held), QCoreApplication::applicationPid());
        QVERIFY(!QFile::exists(pratica_lock_path(mine)));
    }

    // The lock of a program of this computer that was killed is taken over
    // without asking.
    void deadProgramsLockTakenOver()
    {
        const QString pratica = saved_job("lasciata.velandra", "Bianchi");
        QVERIFY(start_other(pratica));
        m_other->kill();
        QVERIFY(m_other->waitForFinished());
        QVERIFY(QFile::exists(pratica_lock_path(pratica)));
        QVERIFY(
            set_modified(pratica_lock_path(pratica), QDateTime::currentDateTime().addSecs(-3600)));

        QVERIFY(m_panel->apri_pratica(pratica));
        QCOMPARE(m_recorder->shown, QStringList());
        QCOMPARE(m_panel->pratica().committente, "Bianchi");
        QCOMPARE(lock_pid(pratica), QCoreApplication::applicationPid());
        QCOMPARE(status(), QString());
    }

    void heldByAnotherComputer_data()
    {
        QTest::addColumn<QDateTime>("since");
        QTest::addColumn<QString>("sinceText");
        QTest::newRow("today") << QDateTime(QDate::currentDate(), QTime(0, 0, 30)) << "dalle 00:00";
        QTest::newRow("another day")
            << QDateTime(QDate(2026, 12, 15), QTime(18, 30)) << "dal 15/12/2026 alle 18:30";
    }

    // Another computer's program may have ended without letting go: the
    // user is told where and since when, and may open the job anyway.
    void heldByAnotherComputer()
    {
        QFETCH(QDateTime, since);
        QFETCH(QString, sinceText);
        const QString pratica = saved_job("condivisa.velandra", "Bianchi");
        const QString lock = pratica_lock_path(pratica);
        // As QLockFile writes it there: process, program, computer, machine.
        write_file(lock, "4242\nvelandra\nufficio-2\n0123456789abcdef\nboot\n");
        QVERIFY(set_modified(lock, since));
        const QString question =
            box("warning (Apri comunque, Annulla)", "Pratica già aperta",
                "La pratica è già aperta su ufficio-2 " + sinceText + ".\n" + pratica
                    + "\nSe è ancora aperta là, le modifiche di un computer possono sovrascrivere "
                      "quelle dell'altro.");

        m_recorder->press = "Annulla";
        QVERIFY(!m_panel->apri_pratica(pratica));
        QCOMPARE(m_recorder->shown, QStringList{question});
        QCOMPARE(m_panel->pratica(), Pratica());
        QCOMPARE(lock_pid(pratica), 4242);

        m_recorder->shown.clear();
        m_recorder->press = "Apri comunque";
        QVERIFY(m_panel->apri_pratica(pratica));
        QCOMPARE(m_recorder->shown, QStringList{question});
        QCOMPARE(m_panel->pratica().committente, "Bianchi");
        QCOMPARE(lock_pid(pratica), QCoreApplication::applicationPid());
    }

    // A folder where nothing can be written: the job opens, unprotected, and
    // says so.
    void noLockBesideTheFile()
    {
        QVERIFY(QDir().mkpath(file("sola-lettura")));
        const QString pratica = saved_job("sola-lettura/pratica.velandra", "Bianchi");
        // As an ordinary user where the tests run as root, who writes anywhere.
        const std::function<void()> undo = arm_save_fault("read-only folder", pratica, {});
        if (!undo)
            QSKIP("this machine cannot make a folder read-only");
        const bool opened = m_panel->apri_pratica(pratica);
        undo();
        QVERIFY(opened);
        QCOMPARE(m_recorder->shown, QStringList());
        QCOMPARE(m_panel->pratica().committente, "Bianchi");
        QCOMPARE(status(), "Pratica aperta senza protezione: non è possibile scrivere accanto al "
                           "file il segno che la pratica è aperta");
        QVERIFY(!QFile::exists(pratica_lock_path(pratica)));
    }

    void fileChangedBehindThePanel_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("Annulla") << "Annulla";
        QTest::newRow("Sovrascrivi") << "Sovrascrivi";
        QTest::newRow("Salva con nome…") << "Salva con nome…";
    }

    // Another program writes the job's file after it was opened: saving over
    // it asks first, and neither version is lost.
    void fileChangedBehindThePanel()
    {
        QFETCH(QString, button);
        const QString pratica = saved_job("pratica.velandra", "Rossi");
        QVERIFY(m_panel->apri_pratica(pratica));
        QTest::keyClicks(m_panel->findChild<QLineEdit *>("lineEdit_Immobile"), " bis");
        const QByteArray theirs = pratica_json(job_of("Verdi"));
        write_file(pratica, theirs);
        const QString other = file("altra.velandra");
        m_recorder->press = button;
        m_recorder->saveAs = other;

        const bool saved = m_panel->SalvaPratica();
        QCOMPARE(m_recorder->shown.value(0),
                 box("warning (Sovrascrivi, Salva con nome…, Annulla)", "File modificato",
                     "Il file è stato modificato da un altro programma dopo che la pratica è "
                     "stata aperta o salvata:\n"
                         + pratica
                         + "\nSovrascrivendolo, la versione dell'altro programma resta accanto "
                           "come pratica.velandra.bak."));
        const QByteArray mine = pratica_json(m_panel->pratica());
        QCOMPARE(m_panel->pratica().immobile, full_job().immobile + " bis");
        if (button == "Annulla") {
            QVERIFY(!saved);
            QCOMPARE(m_recorder->shown.size(), 1);
            QCOMPARE(file_bytes(pratica), theirs);
            QVERIFY(!m_panel->undo_stack()->isClean());
            return;
        }
        QVERIFY(saved);
        QVERIFY(m_panel->undo_stack()->isClean());
        if (button == "Sovrascrivi") {
            QCOMPARE(file_bytes(pratica), mine);
            QCOMPARE(file_bytes(pratica + ".bak"), theirs);
            // Saved again over its own save, it asks nothing.
            m_recorder->shown.clear();
            QVERIFY(m_panel->SalvaPratica());
            QCOMPARE(m_recorder->shown, QStringList());
        } else {
            QCOMPARE(m_recorder->shown.size(), 2);
            QCOMPARE(file_bytes(pratica), theirs);
            QCOMPARE(file_bytes(other), mine);
            QCOMPARE(lock_pid(other), QCoreApplication::applicationPid());
            QCOMPARE(lock_pid(pratica), 0);
        }
    }

    // The lock goes with the job: taken by a job's first save, moved by a
    // save under another name after the new one is taken, let go by a new
    // job, by opening another one and by closing; within this program, by
    // the last panel that has the job open.
    void lockFollowsTheJob()
    {
        const qint64 me = QCoreApplication::applicationPid();
        QTest::keyClicks(m_panel->findChild<QLineEdit *>("lineEdit_Committente"), "Rossi");
        m_recorder->saveAs = file("prima.velandra");
        QVERIFY(m_panel->SalvaPratica());
        QCOMPARE(lock_pid(file("prima.velandra")), me);

        m_recorder->saveAs = file("seconda.velandra");
        QVERIFY(m_panel->SalvaPraticaConNome());
        QCOMPARE(lock_pid(file("seconda.velandra")), me);
        QCOMPARE(lock_pid(file("prima.velandra")), 0);

        // Saving over a job another program has open is refused.
        const QString held = saved_job("terza.velandra", "Bianchi");
        const QByteArray heldBytes = file_bytes(held);
        QVERIFY(start_other(held));
        m_recorder->shown.clear();
        m_recorder->saveAs = held;
        QVERIFY(!m_panel->SalvaPraticaConNome());
        QCOMPARE(m_recorder->shown.last(),
                 box("critical", "Errore",
                     "Impossibile salvare la pratica:\n" + held
                         + "\nLa pratica è già aperta in un'altra finestra."));
        QCOMPARE(file_bytes(held), heldBytes);
        QCOMPARE(lock_pid(file("seconda.velandra")), me);
        QCOMPARE(lock_pid(held), m_other->processId());

        m_panel->NuovaPratica();
        QCOMPARE(lock_pid(file("seconda.velandra")), 0);

        QVERIFY(m_panel->apri_pratica(file("prima.velandra")));
        QCOMPARE(lock_pid(file("prima.velandra")), me);
        // The job's own file opened again keeps its lock, and so does a
        // second panel of this program that opens it.
        m_recorder->shown.clear();
        QVERIFY(m_panel->apri_pratica(file("prima.velandra")));
        auto second = std::make_unique<PraticaPanel>();
        QVERIFY(second->apri_pratica(file("prima.velandra")));
        QCOMPARE(m_recorder->shown, QStringList());
        QVERIFY(m_panel->apri_pratica(file("seconda.velandra")));
        QCOMPARE(lock_pid(file("seconda.velandra")), me);
        QCOMPARE(lock_pid(file("prima.velandra")), me);
        second.reset();
        QCOMPARE(lock_pid(file("prima.velandra")), 0);

        m_panel.reset();
        QCOMPARE(lock_pid(file("seconda.velandra")), 0);
    }
};

QTEST_MAIN(TestPraticaLock)
#include "tst_praticalock.moc"
