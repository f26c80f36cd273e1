#include "testsupport.h"

#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>
#include <QTest>

// Qt's own texts as the real program shows them. velandra_scripted is the
// program's entry with a scripted user (scripted_user.cpp) that opens the
// save dialog, saves over an existing file and prints what each of Qt's
// dialogs read.
class TestQtTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        verify_requested_locale();
        QVERIFY2(QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath)
                               + QStringLiteral("/qtbase_it.qm")),
                 "Qt's Italian catalogue is missing: tools/install-deps --test installs it");
    }

    void dialogTexts_data()
    {
        QTest::addColumn<bool>("catalogue");
        QTest::addColumn<QString>("desktopLanguage");
        QTest::addColumn<QStringList>("expected");
        const QStringList italian = {
            "menu | Ann&ulla | &Rifai | &Taglia | &Copia | &Incolla | Elimina | Seleziona tutto",
            "dialog | &Salva | Annulla",
            "question | report.txt esiste già.\\nVuoi sostituirlo? | &Sì | &No",
            "box | File salvato",
        };
        // A run under the suite's own locale, C or Italian.
        QTest::newRow("catalogue") << true << QString() << italian;
        QTest::newRow("catalogue, German desktop") << true << "de_DE.UTF-8" << italian;
        // Without the catalogue Qt's texts are its English ones, which shows
        // the catalogue was really out of reach.
        QTest::newRow("no catalogue") << false << QString()
                                      << QStringList{
                                             "menu | &Undo | &Redo | Cu&t | &Copy | &Paste | "
                                             "Delete | Select All",
                                             "dialog | &Save | Cancel",
                                             "question | report.txt already exists.\\nDo you "
                                             "want to replace it? | &Yes | &No",
                                             "box | File salvato",
                                         };
    }

    void dialogTexts()
    {
        QFETCH(bool, catalogue);
        QFETCH(QString, desktopLanguage);
        QFETCH(QStringList, expected);

        QTemporaryDir work;
        QVERIFY(work.isValid());
        QString program = QStringLiteral(VELANDRA_SCRIPTED);
        if (!catalogue) {
            // Qt reads qt.conf beside the executable: a copy of the program
            // whose Translations folder is empty and whose plugins are Qt's.
            QVERIFY(QDir(work.path()).mkpath("bin/translations"));
            program = work.filePath("bin/" + QFileInfo(program).fileName());
            QVERIFY(QFile::copy(QStringLiteral(VELANDRA_SCRIPTED), program));
            QFile conf(work.filePath("bin/qt.conf"));
            QVERIFY(conf.open(QIODevice::WriteOnly));
            conf.write("[Paths]\nPlugins="
                       + QFile::encodeName(QLibraryInfo::path(QLibraryInfo::PluginsPath))
                       + "\nTranslations=" + QFile::encodeName(work.filePath("bin/translations"))
                       + '\n');
        }
        const QString home = use_home(work.filePath("home"));
        QVERIFY(QDir(work.path()).mkpath("runtime"));
        QFile::setPermissions(work.filePath("runtime"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QString report = home + "/report.txt";
        {
            QFile old(report);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old\n");
        }

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("HOME", work.filePath("home"));
        environment.insert("XDG_RUNTIME_DIR", work.filePath("runtime"));
        // Qt's widget dialogs, and its settings in the temporary home.
        for (const char *name : {"QT_QPA_PLATFORMTHEME", "XDG_CONFIG_HOME", "XDG_DATA_HOME",
                                 "XDG_CACHE_HOME", "XDG_STATE_HOME"})
            environment.remove(name);
        if (!desktopLanguage.isEmpty()) {
            for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"})
                environment.insert(name, desktopLanguage);
            environment.insert("LANGUAGE", desktopLanguage.left(2));
        }
        QProcess run;
        run.setProcessEnvironment(environment);
        run.setWorkingDirectory(VELANDRA_APP_DIR);
        // Text mode: Windows programs end their lines in CR LF.
        run.start(program, {}, QIODevice::ReadWrite | QIODevice::Text);
        QVERIFY(run.waitForStarted());
        const bool finished = run.waitForFinished(15000);
        if (!finished) {
            run.kill();
            run.waitForFinished();
        }
        const QStringList shown =
            QString::fromUtf8(run.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        QString errors = QString::fromUtf8(run.readAllStandardError());
        // The offscreen platform's own notice; anything else came from the program.
        errors.remove("This plugin does not support propagateSizeHints()\n");

        // Line by line, so that a difference shows the line.
        for (qsizetype i = 0; i < qMax(shown.size(), expected.size()); ++i)
            QCOMPARE(shown.value(i), expected.value(i));
        QCOMPARE(errors, QString());
        QVERIFY(finished);
        QCOMPARE(run.exitStatus(), QProcess::NormalExit);
        QCOMPARE(run.exitCode(), 0);
        // The overwrite was confirmed: the report replaced the old file.
        QFile saved(report);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray content = saved.readAll();
        QVERIFY(!content.isEmpty() && content != "old\n");
    }
};

QTEST_MAIN(TestQtTexts)
#include "tst_qttexts.moc"
