/*
 * Drives the window for tests: it finds the job panel's controls, fills the form, types into lists
 * and answers modal dialogs while the test's own call is still blocked in them. A timer polls for
 * the active modal widget, writes down what it shows, then queues its answer for the dialog's
 * event loop. Entries go through the same formatter that tests can use for their expected texts,
 * so the two compare as plain strings. Typing needs a window that has been made active first,
 * since it depends on keyboard focus.
 */
#include "testsupport.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace {

// Searches at every depth and matches class as well as name, so a control whose class has changed
// counts as missing. qFatal ends the process, so callers never get a null pointer.
template<typename T> T *named_child(const QWidget *parent, const char *name)
{
    T *child = parent->findChild<T *>(QString::fromLatin1(name));
    if (!child)
        qFatal("%s has no child named %s", qPrintable(parent->objectName()), name);
    return child;
}

} // namespace

// The pointers are borrowed from the panel and must not be used after it is destroyed.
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
{}

ModalRecorder::ModalRecorder()
{
    // A dialog's exec() runs a nested event loop in which this timer still fires, so boxes get
    // answered although the test's call has not returned.
    m_timer.setInterval(5);
    connect(&m_timer, &QTimer::timeout, this, &ModalRecorder::answer);
    m_timer.start();
}

void ModalRecorder::answer()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible() || m_answered.contains(modal))
        return;
    // A destroyed widget leaves a null QPointer behind; these are dropped only when a new dialog
    // turns up.
    m_answered.removeIf([](const QPointer<QWidget> &answered) { return answered.isNull(); });
    // Marked before it is answered: a later tick may find the dialog still open, and would
    // otherwise record and answer it twice.
    m_answered.append(modal);
    // Answered once control is back in the dialog's own event loop, since a
    // dialog may open another one (the overwrite question) while it closes.
    const auto later = [modal](auto answer) { QTimer::singleShot(0, modal, answer); };
    if (auto *messageBox = qobject_cast<QMessageBox *>(modal)) {
        // The file dialog's own overwrite question is confirmed.
        if (QAbstractButton *yes = messageBox->button(QMessageBox::Yes)) {
            // Records the fixed word "overwrite" instead of the box's text, so the entry does not
            // vary with the wording or the file name.
            shown.append(box(QStringLiteral("question"), messageBox->windowTitle(),
                             QStringLiteral("overwrite")));
            later([yes] { yes->click(); });
            return;
        }
        QStringList texts;
        for (auto button : {QMessageBox::Save, QMessageBox::Discard, QMessageBox::Cancel})
            if (messageBox->button(button))
                texts.append(messageBox->button(button)->text());
        // A question of buttons of its own is answered below, by their text.
        if (messageBox->icon() == QMessageBox::Question && !texts.isEmpty()) {
            // Shows that the box has buttons beyond Save, Discard and Cancel, so an added one
            // changes the recorded entry.
            if (texts.size() != messageBox->buttons().size())
                texts.append(QStringLiteral("(other buttons)"));
            shown.append(
                box(QStringLiteral("question"), messageBox->windowTitle(), messageBox->text())
                + QStringLiteral(" | ") + texts.join(QStringLiteral(", ")));
            // If the box lacks the chosen button nothing is pressed, and the box stays open.
            if (QAbstractButton *chosen = messageBox->button(choice))
                later([chosen] { chosen->click(); });
            return;
        }
        static const QHash<QMessageBox::Icon, QString> kinds = {
            {QMessageBox::Warning, QStringLiteral("warning")},
            {QMessageBox::Critical, QStringLiteral("critical")},
            {QMessageBox::Information, QStringLiteral("information")},
            {QMessageBox::Question, QStringLiteral("question")},
        };
        QString kind = kinds.value(messageBox->icon(), QStringLiteral("other"));
        const auto buttons = messageBox->buttons();
        QAbstractButton *answer = buttons.first();
        // A lone OK button keeps the plain kind. Anything else lists its buttons: a warning with
        // "Apri" and "Ignora" is recorded as "warning (Apri, Ignora) | title | text". Without a
        // button whose text equals press, the first one is clicked.
        if (buttons.size() != 1 || messageBox->button(QMessageBox::Ok) != buttons.first()) {
            QStringList texts;
            for (QAbstractButton *button : buttons) {
                texts.append(button->text());
                if (button->text() == press)
                    answer = button;
            }
            kind += QStringLiteral(" (") + texts.join(QStringLiteral(", ")) + u')';
        }
        shown.append(box(kind, messageBox->windowTitle(), messageBox->text()));
        later([answer] { answer->click(); });
    } else if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
        const QStringList selected = dialog->selectedFiles();
        shown.append(
            QStringLiteral("dialog | %1 | %2 | %3")
                .arg(dialog->windowTitle(),
                     // As a desktop's own dialog shows it: with
                     // backslashes on Windows.
                     selected.isEmpty() ? QString() : QDir::toNativeSeparators(selected.first()),
                     dialog->nameFilters().join(u';')));
        // Runs before saveAs and filter are read, so the callback can still change how this dialog
        // is answered.
        if (whileDialogOpen)
            whileDialogOpen();
        if (saveAs.isEmpty()) {
            later([dialog] { dialog->reject(); });
        } else {
            if (!filter.isEmpty()) {
                dialog->selectNameFilter(filter);
                // As a user's pick in the list of filters tells the dialog.
                if (auto *filters = dialog->findChild<QComboBox *>("fileTypeCombo"))
                    emit filters->textActivated(filters->currentText());
            }
            dialog->selectFile(saveAs);
            // The path is copied, so a test that changes saveAs before the queued answer runs does
            // not affect this dialog.
            later([dialog, path = saveAs] {
                // selectFile() leaves the name field alone while that field
                // has the focus, which the shown dialog gives it, on a busy
                // machine only after the name above: give it again.
                if (dialog->selectedFiles().value(0) != QDir::cleanPath(path)) {
                    if (QWidget *focused = dialog->focusWidget())
                        focused->clearFocus();
                    dialog->selectFile(path);
                }
                // QFileDialog makes accept() protected.
                static_cast<QDialog *>(dialog)->accept();
            });
        }
    }
}

void choose(QComboBox *list, const QString &text)
{
    // findText matches the whole text, case included. On a miss QVERIFY2 by default leaves only
    // this function, so the caller carries on with the list unchanged.
    const int index = list->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    list->setCurrentIndex(index);
}

FormInputs FormInputs::at(const QString &province, const QString &municipality) const
{
    // Without a municipality, comune becomes empty even if the original had one, and fill_form
    // then leaves that list alone.
    FormInputs placed = *this;
    placed.provincia = province;
    placed.comune = municipality;
    return placed;
}

// Values go by member order: provincia, confine, impianto, superficie, the two resistances,
// trasmittanza. Reordering FormInputs would silently move them to other fields.
const FormInputs kFinestraMilano{"MI", "Esterno", "Caldaia", "1.50", "0.1", "0.3", "2.8"};

void fill_form(Widget &w, const FormInputs &inputs)
{
    const auto pick = [](QComboBox *list, const QString &entry) {
        if (!entry.isEmpty())
            choose(list, entry);
    };
    // setText bypasses any validator and emits textChanged but not textEdited. An empty text is
    // skipped, so this cannot clear a field.
    const auto put = [](QLineEdit *field, const QString &text) {
        if (!text.isEmpty())
            field->setText(text);
    };
    pick(w.comboBox_Prov, inputs.provincia);
    pick(w.comboBox_Comune, inputs.comune);
    pick(w.comboBox_Amb, inputs.confine);
    pick(w.comboBox_impterm, inputs.impianto);
    put(w.lineEdit_SUP, inputs.superficie);
    pick(w.comboBox_ChiuIN, inputs.chiusuraIniziale);
    // Comes after the shutter pick, which fills in a resistance itself, so a value given here
    // wins. The final shutter and the transmittance follow the same order.
    put(w.lineEdit_ResIN, inputs.resistenzaIniziale);
    pick(w.comboBox_ChiuFin, inputs.chiusuraFinale);
    put(w.lineEdit_ResFin, inputs.resistenzaFinale);
    pick(w.comboBox_tipotelaio, inputs.telaio);
    pick(w.comboBox_tipovetro, inputs.vetro);
    put(w.lineEdit_trasmittanza, inputs.trasmittanza);
}

// Only sets the two widgets; no calculation runs.
void show_result(Widget &w)
{
    w.lineEdit_Risparmio->setText(QStringLiteral("24.89"));
    w.pushButton_SALVA->setEnabled(true);
}

bool result_cleared(const Widget &w)
{
    // Both must hold: an empty field with the button still enabled does not count as cleared.
    return w.lineEdit_Risparmio->text().isEmpty() && !w.pushButton_SALVA->isEnabled();
}

bool type_in_list(QComboBox *list, const QString &text, Qt::Key key)
{
    QLineEdit *editor = list->lineEdit();
    editor->setFocus();
    if (!editor->hasFocus())
        return false;
    // The first letter replaces the selected old text. With an empty text nothing is sent and the
    // old text stays.
    editor->selectAll();
    // Names have accented letters, which keyClicks does not type.
    for (const QChar letter : text)
        QTest::sendKeyEvent(QTest::Click, editor, Qt::Key_unknown, QString(letter), Qt::NoModifier);
    if (key == Qt::Key_unknown)
        return true;
    // Sending a key requires the list to have a completer; with Key_unknown it is not touched.
    QWidget *popup = list->completer()->popup();
    QTest::keyClick(popup->isVisible() ? popup : static_cast<QWidget *>(editor), key);
    return true;
}

void activate(QWidget &window)
{
    window.show();
    window.activateWindow();
    // Activation is asynchronous, so this waits for it; a timeout fails the test.
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

QString box(const QString &kind, const QString &title, const QString &text)
{
    return kind + QStringLiteral(" | ") + title + QStringLiteral(" | ") + text;
}
