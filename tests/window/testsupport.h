#pragma once

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include "coresupport.h"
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
    // The button to press in a box of several buttons other than the save
    // question (a box is recorded with its buttons' texts); otherwise its
    // first one.
    QString press;

private:
    void answer();
    QTimer m_timer;
    QList<QPointer<QWidget>> m_answered;
};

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

// What the form is filled with: each list's entry and each number field's
// text. An empty member leaves its list or field as it is. The shutter, frame
// and glass lists, where named, fill the resistances and the transmittance
// from the reference data, as they do for a user. Every member has a default,
// so that a braced list may name only the first ones.
struct FormInputs
{
    QString provincia = {};
    QString confine = {};
    QString impianto = {};
    QString superficie = {};
    QString resistenzaIniziale = {};
    QString resistenzaFinale = {};
    QString trasmittanza = {};
    QString comune = {};
    QString chiusuraIniziale = {};
    QString chiusuraFinale = {};
    QString telaio = {};
    QString vetro = {};

    // The same window in another place.
    FormInputs at(const QString &province, const QString &municipality = QString()) const;
};

// The fixture's window in Milano heated by a boiler: 1.50 m², resistances 0.1
// and 0.3, transmittance 2.8, outside; it saves 24.89 kWh a year.
extern const FormInputs kFinestraMilano;

// Fills the form in the order a user goes through it: province, municipality,
// boundary, heating system, area, the shutters or their resistances, frame
// and glass or the transmittance. The values go in as texts, without keys.
void fill_form(Widget &w, const FormInputs &inputs);

// A result on display, as a calculation leaves it: 24.89, "Salva" enabled.
void show_result(Widget &w);
// Whether the result is cleared: its field empty, "Salva" disabled.
bool result_cleared(const Widget &w);

// Types the text over an editable list's field, then the key, each sent
// where a desktop sends keys: to the open list of matches while it is open.
// Qt::Key_unknown sends no key. Returns false, typing nothing, when the field
// does not keep the focus.
bool type_in_list(QComboBox *list, const QString &text, Qt::Key key);

// Shows the window and makes it the active one, so that focus works.
void activate(QWidget &window);

// The message box texts, for the comparisons of the tests.
QString box(const QString &kind, const QString &title, const QString &text);
