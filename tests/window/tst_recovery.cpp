// The job's recovery copy: written a moment after a change, gone when the job
// is saved or dropped, and offered back by the next start when its program
// ended without removing it. The suite's data folder is a test one (test
// mode), in a temporary home.

#include "base/version.h"
#include "model/praticamodel.h"
#include "pratica/pratica.h"
#include "praticapanel.h"
#include "samplejob.h"
#include "storage/praticafile.h"
#include "storage/recoverycopy.h"
#include "testsupport.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QUndoStack>
#include <QUuid>

#include <memory>

namespace {

// Long enough for a machine twice as slow as ours, under the sanitizers.
constexpr int kPatience = 60000;

// Gives bare file names. QDir::Files leaves out a folder standing at a copy's path, and the
// pattern leaves out a copy renamed with a further suffix such as ".rifiutata". A recovery folder
// that does not exist gives an empty list, so the tests can count right after init() has removed
// it.
QStringList copies()
{
    return QDir(recovery_folder()).entryList({QStringLiteral("*.velandra")}, QDir::Files);
}

// A copy as a program that ended without removing it leaves it: no lock.
QString leave_copy(const QByteArray &bytes, const QDateTime &modified = QDateTime())
{
    // init() removes the folder before each test, so it has to be made again here.
    QDir().mkpath(recovery_folder());
    // A random name, so that several copies left by one test do not overwrite each other. The
    // suffix is the one copies() looks for.
    const QString path = recovery_folder() + u'/'
                         + QUuid::createUuid().toString(QUuid::WithoutBraces)
                         + QStringLiteral(".velandra");
    write_file(path, bytes);
    // The time goes on after the write, which would otherwise replace it with the present one.
    // ReadWrite opens the file without emptying it, as WriteOnly alone would. With the default,
    // invalid time the file keeps the moment it was written.
    if (modified.isValid()) {
        QFile file(path);
        if (file.open(QIODevice::ReadWrite))
            file.setFileTime(modified, QFileDevice::FileModificationTime);
    }
    return path;
}

// Sends key events to the client's field instead of setting the job directly, so the change takes
// the same way through the panel as a user's typing.
void type_client(Widget &w, const QString &name)
{
    QTest::keyClicks(PraticaParts(w.groupBox_Pratica).committente, name);
}

// The question as the recorder writes it down, spelled out here.
QString recovery_question(const QString &client, const QString &building, int closures,
                          const QString &file, const QString &time)
{
    // Each arg() call fills the lowest places still open: the two names take %1 and %2, the count
    // %3, then file and time %4 and %5. Changing the order of the three calls would put the values
    // under the wrong labels.
    return box(QStringLiteral("question (Recupera, Più tardi, Scarta)"),
               QStringLiteral("Recupero della pratica"),
               QStringLiteral("Recuperare la pratica non salvata?\n\nCommittente: %1\n"
                              "Immobile: %2\nChiusure oscuranti: %3\nFile: %4\n"
                              "Ultima modifica: %5")
                   .arg(client, building)
                   .arg(closures)
                   .arg(file, time));
}

// The sample job under another client's name, so that a test can tell the recovered job from
// full_job() itself. An empty original stands for a job never saved, which the question words as
// "pratica mai salvata".
RecoveredJob stale_job(const QString &client, const QString &original)
{
    Pratica pratica = full_job();
    pratica.committente = client;
    // A local time, so the question reads "15/12/2026 18:30:05" in whatever time zone the suite
    // runs. It is the same for every job made here, so it cannot decide the order in which copies
    // are offered.
    return {pratica, original, QDateTime(QDate(2026, 12, 15), QTime(18, 30, 5))};
}

// The job file of the killed program's job, written out by hand: three of
// the fixture's Milano windows, each saving 24.89 and proposed an outside
// installation from the table, with their positions, and the client's name.
const QByteArray kKilledJobFile = R"json({
    "abitazione_principale": false,
    "anno_costruzione": null,
    "cap": "",
    "chiusure": [
        {
            "chiusura_finale": "Seleziona",
            "chiusura_iniziale": "Seleziona",
            "coefficiente": 1,
            "comune": "",
            "comune_gradi_giorno": "",
            "comune_zona": "",
            "confine": "Esterno",
            "esposizione": "",
            "gradi_giorno": 2404,
            "impianto": "Caldaia",
            "installazione": "Esterna",
            "materiale": "",
            "meccanismo": "",
            "modalita_calcolo": "Da tabella di riferimento",
            "pezzi": 1,
            "posizione": "Cucina",
            "provincia": "MI",
            "rendimento": 0.8,
            "resistenza_finale": "0.3",
            "resistenza_iniziale": "0.1",
            "risparmio": "24.89",
            "superficie": "1.50",
            "superficie_finestrata": "",
            "telaio": "Seleziona",
            "tipo_schermatura": "",
            "trasmittanza": "2.8",
            "trasmittanza_manuale": false,
            "vetro": "Seleziona"
        },
        {
            "chiusura_finale": "Seleziona",
            "chiusura_iniziale": "Seleziona",
            "coefficiente": 1,
            "comune": "",
            "comune_gradi_giorno": "",
            "comune_zona": "",
            "confine": "Esterno",
            "esposizione": "",
            "gradi_giorno": 2404,
            "impianto": "Caldaia",
            "installazione": "Esterna",
            "materiale": "",
            "meccanismo": "",
            "modalita_calcolo": "Da tabella di riferimento",
            "pezzi": 1,
            "posizione": "Bagno",
            "provincia": "MI",
            "rendimento": 0.8,
            "resistenza_finale": "0.3",
            "resistenza_iniziale": "0.1",
            "risparmio": "24.89",
            "superficie": "1.50",
            "superficie_finestrata": "",
            "telaio": "Seleziona",
            "tipo_schermatura": "",
            "trasmittanza": "2.8",
            "trasmittanza_manuale": false,
            "vetro": "Seleziona"
        },
        {
            "chiusura_finale": "Seleziona",
            "chiusura_iniziale": "Seleziona",
            "coefficiente": 1,
            "comune": "",
            "comune_gradi_giorno": "",
            "comune_zona": "",
            "confine": "Esterno",
            "esposizione": "",
            "gradi_giorno": 2404,
            "impianto": "Caldaia",
            "installazione": "Esterna",
            "materiale": "",
            "meccanismo": "",
            "modalita_calcolo": "Da tabella di riferimento",
            "pezzi": 1,
            "posizione": "Camera",
            "provincia": "MI",
            "rendimento": 0.8,
            "resistenza_finale": "0.3",
            "resistenza_iniziale": "0.1",
            "risparmio": "24.89",
            "superficie": "1.50",
            "superficie_finestrata": "",
            "telaio": "Seleziona",
            "tipo_schermatura": "",
            "trasmittanza": "2.8",
            "trasmittanza_manuale": false,
            "vetro": "Seleziona"
        }
    ],
    "codice_fiscale": "",
    "committente": "Rossi Mario",
    "dichiarante": "",
    "fine_lavori": null,
    "foglio": "",
    "formato": "velandra-pratica",
    "immobile": "",
    "pagamenti": [
    ],
    "particella": "",
    "sezione": "",
    "subalterno": "",
    "versione": 4
}
)json";

} // namespace

// Some tests type into a window and watch its copy come and go; others put copies in the folder by
// hand, call avvia() and compare the boxes the recorder noted. The recorder answers for the user:
// press names a button by its text, choice gives a standard button and saveAs the file to save to.
// All tests share one recovery folder, so each has to start with it empty.
class TestRecovery : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;

private slots:
    void initTestCase()
    {
        verify_requested_locale();
        // Comes before anything asks for recovery_folder(), since init() deletes that folder with
        // all it holds. The temporary home is a member so that it lasts for the whole run.
        use_home(m_home.path());
        // Where test mode does not follow the home (Windows), each run's own.
        QCoreApplication::setOrganizationName(
            QStringLiteral("velandra-%1").arg(QCoreApplication::applicationPid()));
    }

    // Runs before every test and every data row: a copy left by an earlier one would be counted by
    // copies() or offered by avvia(). Removing a folder that is not there succeeds, so the first
    // run passes too.
    void init() { QVERIFY(QDir(recovery_folder()).removeRecursively()); }

    // Needed where the data folder lies outside m_home and would not go away with it.
    void cleanupTestCase() { QDir(recovery_folder()).removeRecursively(); }

    // The one test of typing alone that keeps the program's own delays. With very short ones a
    // copy could already be there when the check right after the last key looks for none.
    void copyFollowsTheChanges()
    {
        FixtureWindow fx;
        PraticaPanel *panel = fx.window.groupBox_Pratica;
        type_client(fx.window, QStringLiteral("Rossi"));
        // Not at each key: once the job has been still a moment.
        QVERIFY(copies().isEmpty());
        // Polls with the event loop running and goes on as soon as the copy is there; kPatience is
        // only the upper limit.
        QTRY_COMPARE_WITH_TIMEOUT(copies().size(), 1, kPatience);
        QCOMPARE(QDir(recovery_folder()).filePath(copies().first()),
                 panel->recovery_copy()->path());
        QString error;
        // Without a value the reading failed, and the text in error becomes the test's message.
        const std::optional<RecoveredJob> copy =
            read_recovery(panel->recovery_copy()->path(), &error);
        QVERIFY2(copy, qPrintable(error));
        QCOMPARE(copy->pratica, panel->pratica());
        QCOMPARE(copy->pratica.committente, QStringLiteral("Rossi"));
        // Empty because this job has never had a file.
        QCOMPARE(copy->originale, QString());
        // secsTo() counts between instants, so the time zones of the two values do not matter. Ten
        // minutes either way leave room for a slow machine and still catch a time that is hours
        // off.
        QVERIFY(qAbs(copy->scritta.secsTo(QDateTime::currentDateTimeUtc())) < 600);
        // Undone back to nothing: nothing left to lose.
        panel->undo_stack()->setIndex(0);
        // The removal is not finished when setIndex() returns, so it is waited for.
        QTRY_VERIFY_WITH_TIMEOUT(copies().isEmpty(), kPatience);
    }

    // The two "Annulla" rows are the counterpart of the others: the action is called off, the job
    // is still unsaved, and so its copy has to stay.
    void copyGoesWithTheJob_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QMessageBox::StandardButton>("choice");
        QTest::addColumn<bool>("kept");
        QTest::newRow("Salva pratica") << "save" << QMessageBox::Cancel << false;
        QTest::newRow("Nuova pratica, Non salvare") << "new" << QMessageBox::Discard << false;
        QTest::newRow("Nuova pratica, Annulla") << "new" << QMessageBox::Cancel << true;
        QTest::newRow("clean exit, Non salvare") << "close" << QMessageBox::Discard << false;
        QTest::newRow("exit, Annulla") << "close" << QMessageBox::Cancel << true;
    }

    void copyGoesWithTheJob()
    {
        QFETCH(QString, action);
        QFETCH(QMessageBox::StandardButton, choice);
        QFETCH(bool, kept);
        // Held by pointer so that the window can be destroyed in the middle of the test, as at the
        // end of the program.
        auto fx = std::make_unique<FixtureWindow>();
        PraticaPanel *panel = fx->window.groupBox_Pratica;
        // Set before the first key, so that these delays already hold for the first change.
        panel->recovery_copy()->set_delays(10, 100);
        type_client(fx->window, QStringLiteral("Rossi"));
        // The copy has to exist before the action. Otherwise the check for an empty folder at the
        // end could pass with nothing ever removed.
        QTRY_COMPARE_WITH_TIMEOUT(copies().size(), 1, kPatience);
        fx->recorder.choice = choice;
        fx->recorder.saveAs = fx->folder.path("pratica.velandra");
        if (action == "save") {
            QVERIFY(panel->SalvaPratica());
        } else if (action == "new") {
            panel->NuovaPratica();
        } else {
            fx->window.show();
            fx->window.close();
            // A confirmed exit also ends the window's life; after "Annulla" the window has to live
            // on until the copies are counted. From here on panel may point to a destroyed object,
            // so the checks below use only copies().
            if (!kept)
                fx.reset();
        }
        if (kept) {
            // What would remove it runs at once on the writer's thread.
            QTest::qWait(200);
            // The copy was there already, so a polling check would pass at once and prove nothing.
            // Hence a fixed wait, then a single look.
            QCOMPARE(copies().size(), 1);
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(copies().isEmpty(), kPatience);
        }
    }

    // A copy that cannot be written (its place taken a moment, as another
    // program on Windows holds a file) is tried again, with no further
    // change to the job.
    void failedCopyTriedAgain()
    {
        FixtureWindow fx;
        PraticaPanel *panel = fx.window.groupBox_Pratica;
        panel->recovery_copy()->set_delays(10, 50);
        // A folder under the copy's own name keeps the file from being put there. copies() does
        // not count it, as it lists files only.
        QVERIFY(QDir().mkpath(panel->recovery_copy()->path()));
        // Connected before the typing, or the first attempt's signal could be missed.
        QSignalSpy written(panel->recovery_copy(), &RecoveryCopy::written);
        type_client(fx.window, QStringLiteral("Rossi"));
        QTRY_VERIFY_WITH_TIMEOUT(!written.isEmpty(), kPatience);
        // The signal's first argument carries the error text, so a text here shows that the
        // attempt failed.
        QVERIFY(!written.first().first().toString().isEmpty());
        // rmdir() removes only an empty folder, so this also checks that the failed attempts left
        // nothing inside it.
        QVERIFY(QDir().rmdir(panel->recovery_copy()->path()));
        // Asks for a file, not just for something at that path, since the folder stood there until
        // now. A new QFileInfo at each poll avoids a remembered answer.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(panel->recovery_copy()->path()).isFile(), kPatience);
        QString error;
        const std::optional<RecoveredJob> copy =
            read_recovery(panel->recovery_copy()->path(), &error);
        QVERIFY2(copy, qPrintable(error));
        QCOMPARE(copy->pratica.committente, QStringLiteral("Rossi"));
        // Saved, nothing is tried again.
        fx.recorder.saveAs = fx.folder.path("pratica.velandra");
        QVERIFY(panel->SalvaPratica());
        QTRY_VERIFY_WITH_TIMEOUT(copies().isEmpty(), kPatience);
    }

    // Opening a file fills the whole job, yet the file on disk already holds it: this must not
    // count as a change worth a copy.
    void unchangedJobLeavesNone()
    {
        FixtureWindow fx;
        PraticaPanel *panel = fx.window.groupBox_Pratica;
        panel->recovery_copy()->set_delays(10, 50);
        // The sample job's reference values are not the fixture database's.
        panel->set_verifica_apertura({});
        QString error;
        QVERIFY(write_pratica(fx.folder.path("pratica.velandra"), full_job(), &error));
        QVERIFY(panel->apri_pratica(fx.folder.path("pratica.velandra")));
        // Time for a copy to appear if opening had started one; an absence cannot be polled for.
        QTest::qWait(300);
        // Compared as a list, so that a failure prints the names found.
        QCOMPARE(copies(), QStringList());
    }

    void staleCopyOffered_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("Recupera") << "Recupera";
        QTest::newRow("Scarta") << "Scarta";
        QTest::newRow("Più tardi") << "Più tardi";
    }

    // The file on disk and the copy differ only in the client's name, so the checks can tell which
    // of the two ended up in the panel and in the file.
    void staleCopyOffered()
    {
        QFETCH(QString, button);
        FixtureWindow fx;
        PraticaPanel *panel = fx.window.groupBox_Pratica;
        // An absolute path, as a copy that names its file by a relative one is refused.
        const QString original = QDir(fx.folder.path()).absoluteFilePath("pratica.velandra");
        QString error;
        QVERIFY(write_pratica(original, full_job(), &error));
        // Kept from before the start, to compare with the ".bak" file that saving leaves.
        const QByteArray saved = file_bytes(original);
        const RecoveredJob job = stale_job(QStringLiteral("Bianchi Anna"), original);
        const QString stale = leave_copy(recovery_json(job));
        // The 2 is the number of closures in the sample job, and the time is the one stale_job()
        // gives.
        const QString question =
            recovery_question("Bianchi Anna", full_job().immobile, 2,
                              QDir::toNativeSeparators(original), "15/12/2026 18:30:05");

        fx.recorder.press = button;
        fx.window.avvia({});
        QCOMPARE(fx.recorder.shown, QStringList{question});
        if (button == "Recupera") {
            // Unsaved, under its file's name, with that file's quick save.
            QCOMPARE(panel->pratica(), job.pratica);
            // Qt puts the mark of a modified window where "[*]" stands, but windowTitle() returns
            // the placeholder itself, so it belongs to the expected text.
            QCOMPARE(fx.window.windowTitle(), "pratica.velandra[*] – " + kProgramTitle);
            QVERIFY(fx.window.isWindowModified());
            // The whole list is compared: the only copy left is the one this panel writes for the
            // recovered job, with no older one beside it.
            QTRY_COMPARE_WITH_TIMEOUT(
                copies(), QStringList{QFileInfo(panel->recovery_copy()->path()).fileName()},
                kPatience);
            // Cleared so that the next check sees only what saving shows. Nothing may appear: the
            // job already knows its file, so neither a name nor an overwrite has to be asked for.
            fx.recorder.shown.clear();
            QVERIFY(panel->SalvaPratica());
            QCOMPARE(fx.recorder.shown, QStringList());
            // The sample job's file, with the recovered job's client.
            QCOMPARE(file_bytes(original),
                     QByteArray(full_job_file())
                         .replace("\"committente\": \"Rossi \\\"Mario\\\" & figli <srl>\"",
                                  "\"committente\": \"Bianchi Anna\""));
            QCOMPARE(file_bytes(original + ".bak"), saved);
            QVERIFY(!fx.window.isWindowModified());
            QTRY_VERIFY_WITH_TIMEOUT(copies().isEmpty(), kPatience);
        } else {
            // Both other answers leave the window with an empty job. They differ only in the copy,
            // which "Scarta" removes and "Più tardi" keeps.
            QCOMPARE(panel->pratica(), Pratica());
            QCOMPARE(fx.window.windowTitle(), kProgramTitle);
            QCOMPARE(QFile::exists(stale), button == "Più tardi");
            // Asked again at the next start, until it is answered.
            fx.recorder.shown.clear();
            // A second avvia() on the same window stands for the next start.
            fx.window.avvia({});
            QCOMPARE(fx.recorder.shown,
                     button == "Più tardi" ? QStringList{question} : QStringList());
        }
    }

    // Newest first, each on its own; one the checks refuse is only reported.
    void eachCopyAskedNewestFirst()
    {
        FixtureWindow fx;
        const QDateTime now = QDateTime::currentDateTime();
        // The files' modification times decide the order, as the time written inside is the same
        // in both. The older copy is left first, so the order of creation would give the wrong
        // result.
        leave_copy(recovery_json(stale_job("Primo", QString())), now.addSecs(-7200));
        leave_copy(recovery_json(stale_job("Secondo", QString())), now.addSecs(-3600));
        // A plain job file, without the part that makes it a recovery copy. Being the newest, its
        // warning is expected ahead of both questions.
        const QString refused = leave_copy(pratica_json(full_job()), now);
        fx.recorder.press = QStringLiteral("Più tardi");
        fx.window.avvia({});
        const QString building = full_job().immobile;
        QCOMPARE(fx.recorder.shown,
                 QStringList({box("warning", "Attenzione",
                                  "La copia di sicurezza di una pratica non salvata non si può "
                                  "recuperare:\nIl file non è una copia di sicurezza: non dice "
                                  "a quale file appartiene e quando è stata scritta.\n"
                                  "È conservata in:\n"
                                      + QDir::toNativeSeparators(refused + ".rifiutata")),
                              recovery_question("Secondo", building, 2, "pratica mai salvata",
                                                "15/12/2026 18:30:05"),
                              recovery_question("Primo", building, 2, "pratica mai salvata",
                                                "15/12/2026 18:30:05")}));
        // The refused copy is renamed with its bytes untouched, so what it holds is not lost.
        QCOMPARE(file_bytes(refused + ".rifiutata"), pratica_json(full_job()));
        // Three copies were left: one was renamed, and "Più tardi" kept the other two.
        QCOMPARE(copies().size(), 2);
    }

    void refusedCopySetAside_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        QTest::newRow("another format") << QByteArray(R"({"formato": "altro", "versione": 1})")
                                        << "Il file non è una pratica di Velandra.";
        // Starts from a copy that would be accepted and changes only its "recupero" part, so that
        // nothing else can be the reason for the refusal.
        QJsonObject job =
            QJsonDocument::fromJson(recovery_json(stale_job("A", QString()))).object();
        // The time is a valid one here, which leaves the relative path as the only thing to
        // refuse.
        job["recupero"] =
            QJsonObject{{"file", "pratica.velandra"}, {"scritta", "2026-12-15T17:30:05Z"}};
        QTest::newRow("a relative file") << QJsonDocument(job).toJson()
                                         << "La copia di sicurezza non indica il percorso "
                                            "completo del suo file: «pratica.velandra».";
        // An empty file name is allowed, as for a job never saved, so here only the unreadable
        // time is at fault.
        job["recupero"] = QJsonObject{{"file", ""}, {"scritta", "ieri"}};
        QTest::newRow("no time") << QJsonDocument(job).toJson()
                                 << "Il file non è una copia di sicurezza: non dice a quale file "
                                    "appartiene e quando è stata scritta.";
    }

    // No button is chosen for the recorder: a refused copy brings a warning and no question.
    void refusedCopySetAside()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        FixtureWindow fx;
        const QString copy = leave_copy(bytes);
        fx.window.avvia({});
        QCOMPARE(fx.recorder.shown,
                 QStringList{box("warning", "Attenzione",
                                 "La copia di sicurezza di una pratica non salvata non si può "
                                 "recuperare:\n"
                                     + reason + "\nÈ conservata in:\n"
                                     + QDir::toNativeSeparators(copy + ".rifiutata"))});
        QCOMPARE(file_bytes(copy + ".rifiutata"), bytes);
        // The file is still there under its new name, which no longer ends in ".velandra".
        QVERIFY(copies().isEmpty());
        QCOMPARE(fx.window.groupBox_Pratica->pratica(), Pratica());
    }

    // A job named on the command line opens after the question, and asks
    // before it replaces the job just recovered.
    void argumentAfterTheQuestion()
    {
        FixtureWindow fx;
        QString error;
        QVERIFY(write_pratica(fx.folder.path("altra.velandra"), full_job(), &error));
        leave_copy(recovery_json(stale_job("Bianchi Anna", QString())));
        // Two questions are expected and answered in different ways: the recovery one by the
        // button's text, the one about the unsaved job by the standard button. Cancel keeps the
        // recovered job.
        fx.recorder.press = QStringLiteral("Recupera");
        fx.recorder.choice = QMessageBox::Cancel;
        fx.window.avvia({fx.folder.path("altra.velandra")});
        QCOMPARE(fx.recorder.shown.size(), 2);
        QVERIFY(fx.recorder.shown.at(0).startsWith("question (Recupera"));
        QVERIFY(fx.recorder.shown.at(1).startsWith("question | Pratica non salvata | "));
        // The file on the command line holds the sample job's client, so this name shows that it
        // did not replace the recovered job.
        QCOMPARE(fx.window.groupBox_Pratica->pratica().committente, QStringLiteral("Bianchi Anna"));
    }

    // The real program, killed while another one runs beside it: each keeps
    // its own copy, neither is offered while its program runs, and the next
    // start gives the killed one's job back.
    void killedProgramsJobComesBack()
    {
#ifdef Q_OS_WIN
        QSKIP("the killed program runs on Linux only");
#else
        // Held by pointer so that this window can end before the one that stands for the next
        // start is made.
        auto fx = std::make_unique<FixtureWindow>();
        QProcess other;
        other.setWorkingDirectory(fx->folder.path());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        // Qt builds the data folder's path from the organization and application names. The other
        // program has to take this one's, or the two would not share a recovery folder.
        environment.insert("VELANDRA_RECOVERY_APP", QCoreApplication::applicationName());
        environment.insert("VELANDRA_RECOVERY_ORGANIZATION", QCoreApplication::organizationName());
        other.setProcessEnvironment(environment);
        other.start(QStringLiteral(VELANDRA_RECOVERY_USER), {});
        QVERIFY(other.waitForStarted());
        QByteArray output;
        // Each read takes away what it returns, so the pieces are added up: the word may arrive in
        // two parts.
        QTRY_VERIFY_WITH_TIMEOUT((output += other.readAllStandardOutput()).contains("pronto"),
                                 kPatience);
        // Reads the copies instead of counting them, as one written early could hold only part of
        // the job. A copy that cannot be read at that moment is passed over, and the next poll
        // tries again.
        const auto othersCopyDone = [] {
            QString error;
            for (const QString &name : copies()) {
                const auto copy = read_recovery(QDir(recovery_folder()).filePath(name), &error);
                if (copy && copy->pratica.committente == "Rossi Mario")
                    return true;
            }
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(othersCopyDone(), kPatience);
        type_client(fx->window, QStringLiteral("Verdi"));
        QTRY_COMPARE_WITH_TIMEOUT(copies().size(), 2, kPatience);
        // Two copies lie in the folder, but both programs are still running, so nothing may be
        // offered.
        fx->window.avvia({});
        QCOMPARE(fx->recorder.shown, QStringList());

        // On Linux kill() sends SIGKILL, which gives the program no chance to remove its copy. The
        // wait makes sure that it has really ended before the next start looks at the folder.
        other.kill();
        QVERIFY(other.waitForFinished());
        // This window ends in the normal way, and its copy goes with it. The count follows without
        // polling, so the removal has to be complete when the destructor returns.
        fx.reset();
        QCOMPARE(copies().size(), 1);

        FixtureWindow next;
        next.recorder.press = QStringLiteral("Recupera");
        next.recorder.saveAs = next.folder.path("recuperata.velandra");
        next.window.avvia({});
        QCOMPARE(next.recorder.shown.size(), 1);
        // Only the part up to the file is compared, as the time of the last change depends on the
        // run.
        QVERIFY2(next.recorder.shown.first().contains(
                     "\nCommittente: Rossi Mario\nImmobile: (non indicato)\nChiusure oscuranti: 3\n"
                     "File: pratica mai salvata\n"),
                 qPrintable(next.recorder.shown.first()));
        const PraticaParts parts(next.window.groupBox_Pratica);
        QCOMPARE(parts.committente->text(), QStringLiteral("Rossi Mario"));
        QCOMPARE(parts.table->model()->rowCount(), 3);
        QVERIFY(next.window.isWindowModified());
        QVERIFY(next.window.groupBox_Pratica->SalvaPratica());
        // Compared byte by byte with a file written out by hand, so a value lost or altered on the
        // way through the copy shows up here even if the panel looks right.
        QCOMPARE(file_bytes(next.folder.path("recuperata.velandra")), kKilledJobFile);
#endif
    }
};

// Creates the application object before any test runs; initTestCase() already uses its process
// number and sets its organization name.
QTEST_MAIN(TestRecovery)
#include "tst_recovery.moc"
