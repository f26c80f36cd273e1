#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// Test helpers that need no window: the fixture database and its folder,
// files, dates and the locale check.

// A fresh working folder holding velandra.sqlite built from the given SQL; the
// process's working directory moves there while it lives.
class FixtureFolder
{
public:
    explicit FixtureFolder(const char *sql = nullptr);
    ~FixtureFolder();
    QString path(const QString &name = QString()) const;
    QByteArray databaseBytes() const;

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

// A small reference database: every list ends with "Seleziona", the shutter
// lists hold "Altra", and the stored values cover REAL, INTEGER, TEXT and NULL.
extern const char *const kFixtureSql;

// Changes the working folder's database behind a running window: runs the
// SQL on it, or, with no SQL, removes the file.
void damage_database(const QString &sql);

// Runs the SQL into a new database file at path.
void make_database(const QString &path, const char *sql);

// Fails the test when the locale the environment asks for did not take effect,
// so that a run meant for the Italian locale cannot silently run under C.
void verify_requested_locale();

// A file's bytes, or "<missing>".
QByteArray file_bytes(const QString &path);
// A font file of Debian's that the test packages install, by its path under
// /usr/share/fonts, reached under Wine through its drive of the Linux files:
// empty if it is missing.
QByteArray debian_font(const QString &path);
// That font loaded as the program's own, for the text engine under any
// platform (Windows' offscreen one has no fonts of the system); its family,
// or empty.
QString load_debian_font(const QString &path);

// Writes the bytes to a new file at path.
void write_file(const QString &path, const QByteArray &bytes);

// What a tool that reads PDFs back (poppler's pdftotext, pdftoppm) prints
// for these arguments, or nothing if it is missing or fails.
QByteArray pdf_tool_output(const QString &tool, const QStringList &arguments);

// Today as the reports write it, worked out apart from the code under test:
// 07/03/2025 and 2025-03-07.
QString today_day_month_year();
QString today_year_month_day();

// The bytes of a text file the program writes in text mode: its line breaks
// are the platform's, CR LF on Windows.
QByteArray text_file_bytes(const QString &text);

// Gives the program home as the user's home folder, with a Documents folder
// in it, and returns the home folder the program now sees. Linux reads HOME.
// Windows takes the profile folder from the user's account, which no variable
// moves: there the profile folder stays, and gets Documents if it lacks it.
QString use_home(const QString &home);
