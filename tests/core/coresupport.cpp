/*
 * Builds the databases the tests work on, moves the process into a temporary folder, and supplies
 * file contents, fonts, tool output and dates to compare with. FixtureFolder sets the working
 * directory, and damage_database() opens the database by a relative name, so it reaches the
 * fixture only while that folder is the current one. A failing QVERIFY or QCOMPARE in these
 * helpers records the failure and returns from the helper alone; the calling test goes on.
 */
#include "coresupport.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QHash>
#include <QLocale>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <sqlite3.h>

#include <clocale>

void make_database(const QString &path, const char *sql)
{
    sqlite3 *db = nullptr;
    // SQLite creates a missing file and opens an existing one, which lets damage_database() run
    // its SQL on a database already in place.
    QCOMPARE(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    char *error = nullptr;
    const int result = sqlite3_exec(db, sql, nullptr, nullptr, &error);
    // The message is copied before SQLite's buffer is freed; the pointer stays null when the
    // statements succeed.
    const QString message = QString::fromUtf8(error ? error : "");
    sqlite3_free(error);
    // Closed before the check, since a failing QVERIFY2 returns at once and would leave the file
    // open.
    sqlite3_close(db);
    QVERIFY2(result == SQLITE_OK, qPrintable(message));
}

void damage_database(const QString &sql)
{
    const QString file = QStringLiteral("velandra.sqlite");
    if (sql.isEmpty())
        QVERIFY(QFile::remove(file));
    else
        make_database(file, sql.toUtf8().constData());
}

FixtureFolder::FixtureFolder(const char *sql)
    : m_previous(QDir::currentPath())
{
    // The old directory is already saved in the initialiser list; from here on relative names
    // resolve inside the temporary folder.
    QDir::setCurrent(m_dir.path());
    if (sql)
        make_database(path(QStringLiteral("velandra.sqlite")), sql);
}

FixtureFolder::~FixtureFolder()
{
    // This comes before m_dir is destroyed, which follows this body and deletes the folder:
    // Windows does not delete a process's current directory.
    QDir::setCurrent(m_previous);
}

QString FixtureFolder::path(const QString &name) const
{
    return name.isEmpty() ? m_dir.path() : m_dir.filePath(name);
}

QByteArray FixtureFolder::databaseBytes() const
{
    QFile file(path(QStringLiteral("velandra.sqlite")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void verify_requested_locale()
{
    const QByteArray requested = qgetenv("LC_ALL");
    // Only the prefix is compared, so it_IT.UTF-8 counts too; with another locale, or none, there
    // is nothing to check.
    if (!requested.startsWith("it_IT"))
        return;
#ifdef Q_OS_WIN
    // Windows has no locale variables: the user's regional settings, which
    // Wine takes from the variable, are what Qt and the program see.
    QCOMPARE(QLocale::system().decimalPoint(), QStringLiteral(","));
#else
    // On Unix the Qt application object adopts the environment's locale; if it is not installed,
    // the C library stays with C, whose decimal point is a dot.
    QCOMPARE(QString::fromLatin1(std::localeconv()->decimal_point), QStringLiteral(","));
#endif
}

// Value columns are declared without a type, so each value keeps the storage
// class it is written with.
const char *const kFixtureSql = R"sql(
CREATE TABLE Provincie (Provincia TEXT, GradiGiorno);
INSERT INTO Provincie VALUES ('AA', 2000), ('MI', 2404), ('RM', 1415.0), ('L''A', '2514'),
    ('TX', 'molti'), ('NU', NULL), ('ZZ', 1e308), ('Seleziona', NULL);
CREATE TABLE Ambiente (Confine TEXT, Coeff REAL);
INSERT INTO Ambiente VALUES ('Esterno', 1.0), ('Non riscaldato', 0.5), ('Seleziona', NULL);
CREATE TABLE TabellaRend ([Impianto termico] TEXT, Rendim REAL);
INSERT INTO TabellaRend VALUES ('Unitario', 1.0), ('Caldaia', 0.8), ('Seleziona', NULL);
CREATE TABLE Tabellatipochiusure ([Tipo di chiusura] TEXT, [Resistenza supp]);
INSERT INTO Tabellatipochiusure VALUES ('Persiana', 0.1), ('Tapparella', '0,15'),
    ('Intera', 1), ('Vuota', NULL), ('Altra', NULL), ('Seleziona', NULL);
CREATE TABLE Tabellatipochiusurefinali ([Tipo di chiusura] TEXT, [Resistenza supp]);
INSERT INTO Tabellatipochiusurefinali VALUES ('Media', 0.2), ('Tenuta', 0.3), ('Massima', 0.455),
    ('Minima', 5e-05), ('Altra', NULL), ('Seleziona', NULL);
CREATE TABLE [Tipo di telaio] ([Tipo di telaio] TEXT);
INSERT INTO [Tipo di telaio] VALUES ('Legno'), ('PVC'), ('Metallo taglio termico'),
    ('Metallo no taglio termico'), ('Misto'), ('Bambù'), ('Seleziona');
CREATE TABLE [Tipo di vetro] ([Tipo di vetro] TEXT);
INSERT INTO [Tipo di vetro] VALUES ('Singolo'), ('Doppio'), ('Triplo'), ('Seleziona');
CREATE TABLE TabellaTelaioLegno ([Tipo di vetro] TEXT, [Trasmittanza Infisso]);
INSERT INTO TabellaTelaioLegno VALUES ('Singolo', 2.8), ('Doppio', 1.0);
CREATE TABLE TabellaTelaioPVC ([Tipo di vetro] TEXT, [Trasmittanza Infisso]);
INSERT INTO TabellaTelaioPVC VALUES ('Singolo', 2.6), ('Doppio', '1,5');
CREATE TABLE TabellaTelaioMetalloTaglioT ([Tipo di vetro] TEXT, [Trasmittanza Infisso]);
INSERT INTO TabellaTelaioMetalloTaglioT VALUES ('Singolo', 3), ('Doppio', 2.2);
CREATE TABLE TabellaTelaioMetalloNoTaglioT ([Tipo di vetro] TEXT, [Trasmittanza Infisso]);
INSERT INTO TabellaTelaioMetalloNoTaglioT VALUES ('Singolo', 5.9), ('Doppio', 3.7);
CREATE TABLE TabellaTelaioMisto ([Tipo di vetro] TEXT, [Trasmittanza Infisso]);
INSERT INTO TabellaTelaioMisto VALUES ('Singolo', NULL), ('Doppio', 1.9);
)sql";

QByteArray text_file_bytes(const QString &text)
{
    QByteArray bytes = text.toUtf8();
#ifdef Q_OS_WIN
    bytes.replace("\n", "\r\n");
#endif
    return bytes;
}

QString use_home(const QString &home)
{
#ifndef Q_OS_WIN
    qputenv("HOME", QFile::encodeName(home));
#else
    Q_UNUSED(home);
#endif
    // Asked of Qt after HOME is set, so that Documents is made in the home the program sees, even
    // where the argument has no effect.
    const QString seen = QDir::homePath();
    QDir().mkpath(seen + QStringLiteral("/Documents"));
    return seen;
}

QByteArray file_bytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QByteArray debian_font(const QString &path)
{
    QFile file(QStringLiteral(VELANDRA_TEST_FONTS "/") + path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString load_debian_font(const QString &path)
{
    // Once a run: a font collection such as Noto Sans CJK is 20 MB.
    static QHash<QString, QString> loaded;
    if (!loaded.contains(path)) {
        const QByteArray data = debian_font(path);
        // A font that is missing or fails to load is remembered as an empty family and not tried
        // again in this run; value(0) gives an empty string when Qt lists no family.
        loaded.insert(path, data.isEmpty() ? QString()
                                           : QFontDatabase::applicationFontFamilies(
                                                 QFontDatabase::addApplicationFontFromData(data))
                                                 .value(0));
    }
    return loaded.value(path);
}

void write_file(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // WriteOnly empties a file already there; the bytes are flushed when the QFile closes at the
    // end of the function.
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray pdf_tool_output(const QString &tool, const QStringList &arguments)
{
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty())
        return QByteArray();
    QProcess run;
    run.start(program, arguments);
    // Covers a tool that cannot start, one still running after 30 seconds and one that reports an
    // error; partial output is dropped.
    if (!run.waitForFinished(30000) || run.exitCode() != 0)
        return QByteArray();
    return run.readAllStandardOutput();
}

namespace {

QString two_digits(int n)
{
    // Pads without cutting: 7 becomes 07, 12 stays 12.
    return QString::number(n).rightJustified(2, u'0');
}

} // namespace

QString today_day_month_year()
{
    // The clock is read once for the whole text, so midnight cannot mix parts of two days.
    const QDate date = QDate::currentDate();
    return two_digits(date.day()) + u'/' + two_digits(date.month()) + u'/'
           + QString::number(date.year());
}

QString today_year_month_day()
{
    const QDate date = QDate::currentDate();
    return QString::number(date.year()) + u'-' + two_digits(date.month()) + u'-'
           + two_digits(date.day());
}
