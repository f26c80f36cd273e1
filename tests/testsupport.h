#pragma once

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include "widget.h"

#include <functional>

// Answers every modal message box and save dialog while it lives, recording
// what each showed, so that a test can compare them in order.
class ModalRecorder : public QObject
{
public:
    ModalRecorder();

    // Each box as "kind | title | text"; a save dialog as
    // "dialog | caption | proposed path | filter"; a question with a choice
    // as "question | title | text | its buttons".
    QStringList shown;
    // The path to choose in the next save dialogs; empty cancels them.
    QString saveAs;
    // The filter to choose in them; empty keeps the one they start with.
    QString filter;
    // The answer to a question with a choice (save, discard or cancel).
    QMessageBox::StandardButton choice = QMessageBox::Cancel;
    // Runs while a save dialog is open, just before it is answered.
    std::function<void()> whileDialogOpen;

private:
    void answer();
    QTimer m_timer;
    QList<QPointer<QWidget>> m_answered;
};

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

// A window on the fixture data, in its own working folder, with a recorder
// for its boxes; made in this order, so the window finds the database.
struct FixtureWindow
{
    FixtureFolder folder{kFixtureSql};
    ModalRecorder recorder;
    Widget window;
};

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

// The job panel's parts, found by their names as any tool outside it finds
// them; a missing one stops the test.
struct PraticaParts
{
    explicit PraticaParts(const QWidget *panel);
    QLineEdit *committente;
    QLineEdit *immobile;
    QLineEdit *dichiarante;
    QTableView *table;
    QLabel *totale;
    QPushButton *aggiungi;
    QPushButton *rimuovi;
    QPushButton *nuova;
    QPushButton *apri;
    QPushButton *salvaPratica;
    QPushButton *dichiarazione;
};

// Selects the entry with that text, as a user would pick it.
void choose(QComboBox *list, const QString &text);

// Types the text over an editable list's field, then the key, each sent
// where a desktop sends keys: to the open list of matches while it is open.
// Qt::Key_unknown sends no key. Returns false, typing nothing, when the field
// does not keep the focus.
bool type_in_list(QComboBox *list, const QString &text, Qt::Key key);

// Shows the window and makes it the active one, so that focus works.
void activate(QWidget &window);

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
// Writes the bytes to a new file at path.
void write_file(const QString &path, const QByteArray &bytes);

// Today as the reports write it, worked out apart from the code under test:
// 07/03/2025 and 2025-03-07.
QString today_day_month_year();
QString today_year_month_day();

// The message box texts, for the comparisons of the tests.
QString box(const QString &kind, const QString &title, const QString &text);

// The bytes of a text file the program writes in text mode: its line breaks
// are the platform's, CR LF on Windows.
QByteArray text_file_bytes(const QString &text);

// Gives the program home as the user's home folder, with a Documents folder
// in it, and returns the home folder the program now sees. Linux reads HOME.
// Windows takes the profile folder from the user's account, which no variable
// moves: there the profile folder stays, and gets Documents if it lacks it.
QString use_home(const QString &home);
