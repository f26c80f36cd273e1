/*
 * Lets the user build a job out of closures, and open, save and declare it. The three text fields
 * and the table's model together are the job; m_praticaPath and m_modified say which file it
 * belongs to and whether it differs from it. Changes by the user go through set_modified, which
 * announces the document's state and refreshes the total and the buttons. Closures come from
 * outside through offer_chiusura and enter the job when the user adds them. Starting or opening
 * another job from the buttons first passes through maybe_save, which can stop it.
 */
#include "praticapanel.h"
#include "ui_praticapanel.h"

#include "dichiarazione.h"
#include "esposizionedelegate.h"
#include "praticafile.h"
#include "praticamodel.h"
#include "savefile.h"
#include "saveoutcome.h"
#include "savepaths.h"

#include <QAction>
#include <QClipboard>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMessageBox>
#include <QScrollBar>

#include <algorithm>
#include <functional>

namespace {

const auto kPraticaFilter = QStringLiteral("Pratica Velandra (*.velandra)");

// The name the job's documents are proposed under: its first closure's
// province and today's date.
QString pratica_stem(const PraticaModel &pratica)
{
    // With the province "MI" on 28 September 2025 this gives "Pratica_MI_2025-09-28"; a job
    // without closures gives "Pratica_2025-09-28".
    QString stem = QStringLiteral("Pratica_");
    if (pratica.rowCount() > 0)
        stem += pratica.chiusure().first().provincia + u'_';
    return stem + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
}

} // namespace

PraticaPanel::PraticaPanel(QWidget *parent)
    : QGroupBox(parent)
    , m_ui(std::make_unique<Ui::PraticaPanel>())
{
    // Creates the widgets that everything below uses, so it has to come first.
    m_ui->setupUi(this);
    m_pratica = new PraticaModel(this);
    setup_table();

    connect(m_ui->pushButton_AGGIUNGI, &QPushButton::clicked, this, &PraticaPanel::Aggiungi);
    connect(m_ui->pushButton_RIMUOVI, &QPushButton::clicked, this, &PraticaPanel::Rimuovi);
    connect(m_ui->pushButton_NUOVA, &QPushButton::clicked, this, &PraticaPanel::NuovaPratica);
    connect(m_ui->pushButton_APRI, &QPushButton::clicked, this, &PraticaPanel::ApriPratica);
    connect(m_ui->pushButton_SALVAPRATICA, &QPushButton::clicked, this,
            &PraticaPanel::SalvaPratica);
    connect(m_ui->pushButton_DICHIARAZIONE, &QPushButton::clicked, this,
            &PraticaPanel::Dichiarazione);
    // Only what the user changes counts as a change: opening a job sets the
    // same fields and rows without making it unsaved.
    const auto changed = [this] { set_modified(true); };
    // textEdited is emitted when the user types but not on setText, unlike textChanged.
    for (QLineEdit *field :
         {m_ui->lineEdit_Committente, m_ui->lineEdit_Immobile, m_ui->lineEdit_Dichiarante})
        connect(field, &QLineEdit::textEdited, this, changed);
    connect(m_pratica, &QAbstractItemModel::rowsInserted, this, changed);
    connect(m_pratica, &QAbstractItemModel::rowsRemoved, this, changed);
    connect(m_pratica, &QAbstractItemModel::dataChanged, this, changed);
    // The selection model exists only once the table has its model, so setup_table has to run
    // before this. A later setModel on the table would bring a new selection model, without this
    // connection.
    connect(m_ui->tableView_Pratica->selectionModel(), &QItemSelectionModel::selectionChanged,
            this, &PraticaPanel::show_pratica_state);
    // Gives the label and the buttons their state for the empty job, before any signal arrives.
    show_pratica_state();
}

PraticaPanel::~PraticaPanel() = default;

void PraticaPanel::setup_table()
{
    QTableView *table = m_ui->tableView_Pratica;
    table->setModel(m_pratica);
    // The table does not take ownership of a delegate, so the panel is its parent and deletes it.
    table->setItemDelegateForColumn(PraticaModel::Esposizione, new EsposizioneDelegate(this));
    table->verticalHeader()->hide();
    // One line per closure; the free text takes what the figures leave.
    table->setWordWrap(false);
    QHeaderView *header = table->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Has to follow the call for the whole header, which would otherwise overwrite this column's
    // mode, and setModel, which gives the header its columns.
    header->setSectionResizeMode(PraticaModel::Posizione, QHeaderView::Stretch);
    // Room for the header and five closures without scrolling.
    const int frame = 2 * table->frameWidth();
    // The hidden vertical header still knows the default row height. The horizontal scroll bar's
    // height is counted too, so that it does not cover the fifth row when it appears.
    table->setMinimumHeight(frame + header->sizeHint().height()
                            + 5 * table->verticalHeader()->defaultSectionSize()
                            + table->horizontalScrollBar()->sizeHint().height());

    auto *copy = new QAction(table);
    copy->setShortcut(QKeySequence::Copy);
    // The shortcut works only while the table itself has the focus, so Copy in the text fields
    // still copies their text.
    copy->setShortcutContext(Qt::WidgetShortcut);
    table->addAction(copy);
    connect(copy, &QAction::triggered, this, &PraticaPanel::copia_righe);
}

void PraticaPanel::offer_chiusura(const Chiusura &chiusura)
{
    // Keeps a closure ready to be added, replacing any earlier offer. The button is enabled
    // exactly when m_offered is set; this method and withdraw_chiusura change the two together.
    m_offered = chiusura;
    m_ui->pushButton_AGGIUNGI->setEnabled(true);
}

void PraticaPanel::withdraw_chiusura()
{
    m_offered.reset();
    m_ui->pushButton_AGGIUNGI->setEnabled(false);
}

Pratica PraticaPanel::pratica() const
{
    // The values are matched to Pratica's members by position, so their order here must follow the
    // struct's.
    return {m_ui->lineEdit_Committente->text(), m_ui->lineEdit_Immobile->text(),
            m_ui->lineEdit_Dichiarante->text(), m_pratica->chiusure()};
}

bool PraticaPanel::pratica_is_empty() const
{
    // Empty means that no closure is in the table and nothing, not even a space, is in the fields.
    // The file path plays no part; maybe_save looks at it separately.
    return m_pratica->rowCount() == 0 && m_ui->lineEdit_Committente->text().isEmpty()
           && m_ui->lineEdit_Immobile->text().isEmpty()
           && m_ui->lineEdit_Dichiarante->text().isEmpty();
}

void PraticaPanel::set_current_file(const QString &path)
{
    // Made absolute so that it still names the same file if the working directory changes. It is
    // set before set_modified, which announces the file's name.
    m_praticaPath = QFileInfo(path).absoluteFilePath();
    set_modified(false);
}

void PraticaPanel::set_modified(bool modified)
{
    m_modified = modified;
    // Emitted on every call, even when the flag stays the same, since the file's name may have
    // changed. An empty name means that the job has no file yet.
    emit documentChanged(
        m_praticaPath.isEmpty() ? QString() : QFileInfo(m_praticaPath).fileName(), m_modified);
    show_pratica_state();
}

void PraticaPanel::show_pratica_state()
{
    // Works everything out again from the model and the selection, so it can be called after any
    // change and in any order.
    const int rows = m_pratica->rowCount();
    m_ui->label_Totale->setText(rows == 0 ? tr("Nessuna chiusura oscurante nella pratica")
                                          : tr("Risparmio totale [kWh/anno]: ")
                                                + cents_text(m_pratica->totalCents()));
    m_ui->pushButton_RIMUOVI->setEnabled(
        m_ui->tableView_Pratica->selectionModel()->hasSelection());
    m_ui->pushButton_DICHIARAZIONE->setEnabled(rows > 0);
}

QList<int> PraticaPanel::selected_rows() const
{
    QList<int> rows;
    // selectedRows returns a row only when it is selected in all its columns, and promises no
    // order; a caller that needs one has to sort.
    for (const QModelIndex &index : m_ui->tableView_Pratica->selectionModel()->selectedRows())
        rows.append(index.row());
    return rows;
}

void PraticaPanel::Aggiungi()
{
    if (!m_offered)
        return;
    // A saving that cannot be turned into hundredths could not enter the total. The closure is
    // refused before it reaches the model, and the offer stays as it was.
    if (!result_cents(m_offered->risparmio)) {
        QMessageBox::warning(window(), tr("Attenzione"),
                             tr("Il risparmio è troppo grande per essere sommato nella "
                                "pratica."));
        return;
    }
    m_pratica->append(*m_offered);
    // Comes after the append, because it empties m_offered. It also keeps a second click from
    // adding the same closure twice.
    withdraw_chiusura();
    m_ui->tableView_Pratica->scrollToBottom();
}

void PraticaPanel::Rimuovi()
{
    // The row numbers are copied before anything is removed, as each removal changes the selection
    // they come from.
    QList<int> rows = selected_rows();
    // From the last, so that each row still has its number when removed.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    // Rows go one at a time because the selection may have gaps. With rows 1 and 3 selected,
    // removing 1 first would turn 3 into 2, and the next removal would take the wrong closure.
    for (int row : rows)
        m_pratica->removeRows(row, 1);
    show_pratica_state();
}

void PraticaPanel::copia_righe()
{
    const QList<int> rows = selected_rows();
    // With no row selected, the clipboard keeps what it had.
    if (!rows.isEmpty())
        QGuiApplication::clipboard()->setText(m_pratica->tsv(rows));
}

// Returns true when the caller may replace the job, and false when it must leave everything as it
// is.
bool PraticaPanel::maybe_save()
{
    // A job that has no file and has been emptied again holds nothing to lose, so no question is
    // asked. One with a file still asks, since its emptied state differs from what was saved.
    if (!m_modified || (m_praticaPath.isEmpty() && pratica_is_empty()))
        return true;
    QMessageBox question(QMessageBox::Question, tr("Pratica non salvata"),
                         tr("La pratica contiene modifiche non salvate. Salvarle?"),
                         QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                         window());
    question.button(QMessageBox::Save)->setText(tr("Salva"));
    question.button(QMessageBox::Discard)->setText(tr("Non salvare"));
    question.button(QMessageBox::Cancel)->setText(tr("Annulla"));
    question.setDefaultButton(QMessageBox::Save);
    switch (question.exec()) {
    case QMessageBox::Save:
        // Choosing to save is not enough: if the file dialog is cancelled or the writing fails,
        // the result is false and the job stays open.
        return SalvaPratica();
    case QMessageBox::Discard:
        return true;
    // Cancel, and also closing the box with Escape.
    default:
        return false;
    }
}

void PraticaPanel::NuovaPratica()
{
    if (!maybe_save())
        return;
    for (QLineEdit *field :
         {m_ui->lineEdit_Committente, m_ui->lineEdit_Immobile, m_ui->lineEdit_Dichiarante})
        field->clear();
    m_pratica->setChiusure({});
    m_praticaPath.clear();
    // Comes last: it clears any change flagged while the contents were being emptied, and the path
    // is already gone, so an empty name is announced.
    set_modified(false);
}

void PraticaPanel::ApriPratica()
{
    if (!maybe_save())
        return;
    // A cancelled dialog returns an empty path, and the current job stays in place.
    const QString path = QFileDialog::getOpenFileName(window(), tr("Apri una pratica"),
                                                      proposed_folder(), kPraticaFilter);
    if (!path.isEmpty())
        apri_pratica(path);
}

// Opens the file without asking about unsaved changes; ApriPratica does that before calling it,
// and any other caller has to see to it.
bool PraticaPanel::apri_pratica(const QString &path)
{
    QString error;
    // The file is read in full before a field is touched, so a file that cannot be read leaves the
    // current job intact.
    const std::optional<Pratica> opened = read_pratica(path, &error);
    if (!opened) {
        QMessageBox::critical(window(), tr("Errore"),
                              tr("Impossibile aprire la pratica:") + u'\n' + path + u'\n'
                                  + error);
        return false;
    }
    m_ui->lineEdit_Committente->setText(opened->committente);
    m_ui->lineEdit_Immobile->setText(opened->immobile);
    m_ui->lineEdit_Dichiarante->setText(opened->dichiarante);
    m_pratica->setChiusure(opened->chiusure);
    // After the contents are in place, so that the freshly opened job ends up marked as unmodified
    // whatever the model signalled meanwhile.
    set_current_file(path);
    return true;
}

bool PraticaPanel::SalvaPratica()
{
    // A job that has a file is proposed under its own path, but the dialog is still shown, so each
    // save lets the user choose another name.
    const QString proposed = m_praticaPath.isEmpty()
                                 ? proposed_path(pratica_stem(*m_pratica), ".velandra")
                                 : QDir::toNativeSeparators(m_praticaPath);
    const QString path = ask_save_path(tr("Salva la pratica"), proposed,
                                       {{kPraticaFilter, QStringLiteral("velandra")}});
    if (path.isEmpty())
        return false;
    QString error;
    if (!write_pratica(path, pratica(), &error)) {
        QMessageBox::critical(window(), tr("Errore"),
                              tr("Impossibile salvare la pratica:") + u'\n' + path + u'\n'
                                  + error);
        return false;
    }
    // Reached only after a successful write: a failed one keeps the old path and the unsaved mark.
    set_current_file(path);
    return true;
}

void PraticaPanel::Dichiarazione()
{
    // The declaration is made from what is on screen, saved or not, and writing it does not change
    // the job's own path or its unsaved mark.
    const Pratica current = pratica();
    const QDate today = QDate::currentDate();
    const QString proposed = proposed_path(pratica_stem(*m_pratica), ".txt");
    const QString path = ask_save_path(tr("Salva la dichiarazione"), proposed,
                                       {{tr("File di testo (*.txt)"), QStringLiteral("txt")},
                                        {tr("Documento PDF (*.pdf)"), QStringLiteral("pdf")}});
    if (path.isEmpty())
        return;
    QString error;
    // The ending of the path decides the format, not the filter chosen: "a.PDF" is written as PDF,
    // any other ending as text. The Text flag stands for converting line breaks to the platform's
    // own, which would corrupt a PDF, so that one is passed no flag.
    const bool saved =
        path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)
            ? save_whole(path, dichiarazione_pdf(current, today), QIODevice::NotOpen, &error)
            : save_whole(path, dichiarazione_text(current, today).toUtf8(), QIODevice::Text,
                         &error);
    show_save_outcome(window(), path, saved, error);
}

// Qt's save dialog, where a name typed without a suffix takes the one of the
// chosen filter, before the dialog asks about replacing a file of that name.
QString PraticaPanel::ask_save_path(const QString &caption, const QString &proposed,
                                    const QList<std::pair<QString, QString>> &filters)
{
    QStringList names;
    for (const auto &filter : filters)
        names << filter.first;
    QFileDialog dialog(window(), caption, proposed, names.join(QStringLiteral(";;")));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // filterSelected is emitted only when the user picks a filter, so the first one's suffix has
    // to be set beforehand. The list of filters must therefore not be empty.
    dialog.setDefaultSuffix(filters.first().second);
    // Finds the suffix by comparing the filter's whole text, so two filters with the same text
    // could not be told apart.
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString &selected) {
        for (const auto &filter : filters)
            if (filter.first == selected)
                dialog.setDefaultSuffix(filter.second);
    });
    // An empty string tells the callers that the user gave up, and they stop without a message.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().first();
}
