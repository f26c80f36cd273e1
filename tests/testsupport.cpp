/*
 * Lets tests work the program's windows and dialogs, and gives them a temporary current folder
 * with a small SQLite database. A test sets choice, saveAs, filter or whileDialogOpen before a
 * dialog opens; a ModalRecorder then polls for the modal window, writes it as a line in shown and
 * answers it, so the blocked program code goes on. Expected lines are built with box in the same
 * form. The helpers that check with QVERIFY or QCOMPARE return only from themselves on failure:
 * the test is marked failed, but its caller runs on.
 */
#include "testsupport.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <sqlite3.h>

#include <clocale>

namespace {

// Searches the whole tree below parent for a child with both this name and this type. A miss ends
// the program with the name printed, so the result is never null; the widget still belongs to its
// parent.
template<typename T>
T *named_child(const QWidget *parent, const char *name)
{
    T *child = parent->findChild<T *>(QString::fromLatin1(name));
    if (!child)
        qFatal("%s has no child named %s", qPrintable(parent->objectName()), name);
    return child;
}

} // namespace

// Holds borrowed pointers, valid only as long as the panel lives. A renamed widget, or one of
// another type, stops the run here and not at its first use.
PraticaParts::PraticaParts(const QWidget *panel)
    : committente(named_child<QLineEdit>(panel, "lineEdit_Committente"))
    , immobile(named_child<QLineEdit>(panel, "lineEdit_Immobile"))
    , dichiarante(named_child<QLineEdit>(panel, "lineEdit_Dichiarante"))
    , table(named_child<QTableView>(panel, "tableView_Pratica"))
    , totale(named_child<QLabel>(panel, "label_Totale"))
    , aggiungi(named_child<QPushButton>(panel, "pushButton_AGGIUNGI"))
    , rimuovi(named_child<QPushButton>(panel, "pushButton_RIMUOVI"))
    , nuova(named_child<QPushButton>(panel, "pushButton_NUOVA"))
    , apri(named_child<QPushButton>(panel, "pushButton_APRI"))
    , salvaPratica(named_child<QPushButton>(panel, "pushButton_SALVAPRATICA"))
    , dichiarazione(named_child<QPushButton>(panel, "pushButton_DICHIARAZIONE"))
{
}

// Must exist before the dialog opens. The dialog's exec() blocks the test but runs an event loop
// of its own, and in that loop the timer keeps ticking.
ModalRecorder::ModalRecorder()
{
    m_timer.setInterval(5);
    connect(&m_timer, &QTimer::timeout, this, &ModalRecorder::answer);
    m_timer.start();
}

// Runs at each tick and handles a dialog at most once: it records what is shown, then queues the
// click or the closing call.
void ModalRecorder::answer()
{
    QWidget *modal = QApplication::activeModalWidget();
    // The queued answer comes after this tick, so the same dialog may still be active at the next
    // one; without the list it would be recorded and answered twice. One that is not visible yet
    // waits for a later tick.
    if (!modal || !modal->isVisible() || m_answered.contains(modal))
        return;
    // Dialogs deleted since then have left null pointers, which are dropped here. A new dialog at
    // a reused address is therefore not taken for an answered one.
    m_answered.removeIf([](const QPointer<QWidget> &answered) { return answered.isNull(); });
    m_answered.append(modal);
    // Answered once control is back in the dialog's own event loop, since a
    // dialog may open another one (the overwrite question) while it closes.
    const auto later = [modal](auto answer) {
        // The dialog is the timer's context object, so an answer still queued when the dialog is
        // destroyed is dropped with it.
        QTimer::singleShot(0, modal, answer);
    };
    if (auto *messageBox = qobject_cast<QMessageBox *>(modal)) {
        // The file dialog's own overwrite question is confirmed.
        if (QAbstractButton *yes = messageBox->button(QMessageBox::Yes)) {
            // Any box with a Yes button comes this way, whatever its icon. A fixed word stands in
            // for its message, so expected lines do not depend on that wording.
            shown.append(box(QStringLiteral("question"), messageBox->windowTitle(),
                             QStringLiteral("overwrite")));
            later([yes] { yes->click(); });
            return;
        }
        if (messageBox->icon() == QMessageBox::Question) {
            QStringList texts;
            // Texts are listed in this fixed order, not in the order of the platform's button
            // layout.
            for (auto button : {QMessageBox::Save, QMessageBox::Discard, QMessageBox::Cancel})
                if (messageBox->button(button))
                    texts.append(messageBox->button(button)->text());
            // Fewer texts than buttons means that the box has a button outside these three, and
            // the line says so: three texts for four buttons adds the mark.
            if (texts.size() != messageBox->buttons().size())
                texts.append(QStringLiteral("(other buttons)"));
            shown.append(box(QStringLiteral("question"), messageBox->windowTitle(),
                             messageBox->text())
                         + QStringLiteral(" | ") + texts.join(QStringLiteral(", ")));
            // The choice must be one of the box's buttons. If it is not, no click is queued and
            // the box stays open, since later ticks pass it over.
            if (QAbstractButton *chosen = messageBox->button(choice))
                later([chosen] { chosen->click(); });
            return;
        }
        static const QHash<QMessageBox::Icon, QString> kinds = {
            {QMessageBox::Warning, QStringLiteral("warning")},
            {QMessageBox::Critical, QStringLiteral("critical")},
            {QMessageBox::Information, QStringLiteral("information")},
        };
        QString kind = kinds.value(messageBox->icon(), QStringLiteral("other"));
        const auto buttons = messageBox->buttons();
        // A box with other buttons is still answered, by its first one, but the altered kind makes
        // the line differ from a plain expected one.
        if (buttons.size() != 1 || messageBox->button(QMessageBox::Ok) != buttons.first())
            kind += QStringLiteral(" (not a single OK button)");
        shown.append(box(kind, messageBox->windowTitle(), messageBox->text()));
        later([button = buttons.first()] { button->click(); });
    } else if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
        // Read before saveAs is applied, so the line shows the name the program proposed.
        const QStringList selected = dialog->selectedFiles();
        shown.append(QStringLiteral("dialog | %1 | %2 | %3")
                         .arg(dialog->windowTitle(),
                              // As a desktop's own dialog shows it: with
                              // backslashes on Windows.
                              selected.isEmpty() ? QString()
                                                 : QDir::toNativeSeparators(selected.first()),
                              dialog->nameFilters().join(u';')));
        // Called with the dialog still open and already recorded, before the answer is chosen.
        if (whileDialogOpen)
            whileDialogOpen();
        // An empty saveAs stands for a user who cancels.
        if (saveAs.isEmpty()) {
            later([dialog] { dialog->reject(); });
        } else {
            if (!filter.isEmpty()) {
                dialog->selectNameFilter(filter);
                // As a user's pick in the list of filters tells the dialog.
                if (auto *filters = dialog->findChild<QComboBox *>("fileTypeCombo"))
                    emit filters->textActivated(filters->currentText());
            }
            // Follows the filter, so whatever reacts to that pick has run before the name is set.
            // Accepting may open the overwrite question; answer has returned by then, and the
            // timer finds that box in its turn.
            dialog->selectFile(saveAs);
            // QFileDialog makes accept() protected.
            later([dialog] { static_cast<QDialog *>(dialog)->accept(); });
        }
    }
}

void choose(QComboBox *list, const QString &text)
{
    // findText matches the whole text and its case, and gives -1 when the list lacks it.
    const int index = list->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    list->setCurrentIndex(index);
}

// Types over the text of an editable list that has a completer, then presses key; Key_unknown
// means no key. Returns false when the editor cannot take the focus, which it needs an active
// window for, so call activate first.
bool type_in_list(QComboBox *list, const QString &text, Qt::Key key)
{
    QLineEdit *editor = list->lineEdit();
    editor->setFocus();
    if (!editor->hasFocus())
        return false;
    editor->selectAll();
    // Names have accented letters, which keyClicks does not type.
    for (const QChar letter : text)
        QTest::sendKeyEvent(QTest::Click, editor, Qt::Key_unknown, QString(letter),
                            Qt::NoModifier);
    if (key == Qt::Key_unknown)
        return true;
    // An open completion list receives the keyboard in place of the editor, so the key goes to
    // whichever of the two a user would reach.
    QWidget *popup = list->completer()->popup();
    QTest::keyClick(popup->isVisible() ? popup : static_cast<QWidget *>(editor), key);
    return true;
}

void activate(QWidget &window)
{
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

QString box(const QString &kind, const QString &title, const QString &text)
{
    return kind + QStringLiteral(" | ") + title + QStringLiteral(" | ") + text;
}

void make_database(const QString &path, const char *sql)
{
    // Opening creates the file if needed and keeps an existing one, so the SQL may also alter a
    // database already there, as damage_database does.
    sqlite3 *db = nullptr;
    QCOMPARE(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    char *error = nullptr;
    const int result = sqlite3_exec(db, sql, nullptr, nullptr, &error);
    // The message is copied before SQLite frees it, and the check waits until the database is
    // closed, because a failed QVERIFY2 returns at once.
    const QString message = QString::fromUtf8(error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
    QVERIFY2(result == SQLITE_OK, qPrintable(message));
}

// Works on the current folder, so a FixtureFolder must be alive. Empty SQL removes the database;
// other SQL is run on it.
void damage_database(const QString &sql)
{
    const QString file = QStringLiteral("velandra.sqlite");
    if (sql.isEmpty())
        QVERIFY(QFile::remove(file));
    else
        make_database(file, sql.toUtf8().constData());
}

// The old folder is noted before the change. A null sql leaves the folder without a database.
FixtureFolder::FixtureFolder(const char *sql)
    : m_previous(QDir::currentPath())
{
    QDir::setCurrent(m_dir.path());
    if (sql)
        make_database(path(QStringLiteral("velandra.sqlite")), sql);
}

// This body runs before m_dir is destroyed, so the process has left the folder by the time it is
// removed; Windows does not delete a current folder.
FixtureFolder::~FixtureFolder()
{
    QDir::setCurrent(m_previous);
}

QString FixtureFolder::path(const QString &name) const
{
    return name.isEmpty() ? m_dir.path() : m_dir.filePath(name);
}

// Empty when the file cannot be opened, unlike file_bytes, which returns "<missing>".
QByteArray FixtureFolder::databaseBytes() const
{
    QFile file(path(QStringLiteral("velandra.sqlite")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Checks only a run that asks for Italian, as with LC_ALL set to it_IT.UTF-8. If that locale is
// not installed, the separator stays a point and the run fails, where it would otherwise pass
// without having tested the comma.
void verify_requested_locale()
{
    const QByteArray requested = qgetenv("LC_ALL");
    if (!requested.startsWith("it_IT"))
        return;
#ifdef Q_OS_WIN
    // Windows has no locale variables: the user's regional settings, which
    // Wine takes from the variable, are what Qt and the program see.
    QCOMPARE(QLocale::system().decimalPoint(), QStringLiteral(","));
#else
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

// Expects bare \n line ends: on Windows a \r\n in the text would become \r\r\n.
QByteArray text_file_bytes(const QString &text)
{
    QByteArray bytes = text.toUtf8();
#ifdef Q_OS_WIN
    bytes.replace("\n", "\r\n");
#endif
    return bytes;
}

// Callers must use the returned path, since on Windows the argument has no effect and the home
// folder stays the user's.
QString use_home(const QString &home)
{
#ifndef Q_OS_WIN
    qputenv("HOME", QFile::encodeName(home));
#else
    Q_UNUSED(home);
#endif
    const QString seen = QDir::homePath();
    QDir().mkpath(seen + QStringLiteral("/Documents"));
    return seen;
}

// The marker keeps a file that cannot be opened apart from an empty one in a comparison.
QByteArray file_bytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Replaces earlier contents. The bytes are flushed when file goes out of scope, so they can be
// read once this returns.
void write_file(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

namespace {

// Pads 7 to "07"; a number of two digits or more is unchanged.
QString two_digits(int n)
{
    return QString::number(n).rightJustified(2, u'0');
}

} // namespace

QString today_day_month_year()
{
    // The clock is read once, so day, month and year belong to one date even at midnight; 5 March
    // 2027 gives "05/03/2027".
    const QDate date = QDate::currentDate();
    return two_digits(date.day()) + u'/' + two_digits(date.month()) + u'/'
           + QString::number(date.year());
}

// The same date with the year first: 5 March 2027 gives "2027-03-05".
QString today_year_month_day()
{
    const QDate date = QDate::currentDate();
    return QString::number(date.year()) + u'-' + two_digits(date.month()) + u'-'
           + two_digits(date.day());
}
