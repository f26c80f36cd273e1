#include "praticapanel.h"

#include "guida.h"
#include "praticaquestions.h"
#include "ui_praticapanel.h"

#include "chiusuraselezionata.h"
#include "datipraticafields.h"
#include "documenti/dichiarazione.h"
#include "documenti/righepratica.h"
#include "esposizionedelegate.h"
#include "model/praticacommands.h"
#include "model/praticamodel.h"
#include "pratica/pratica.h"
#include "recentimenu.h"
#include "savedocument.h"
#include "schedaportaledialog.h"
#include "standardkeys.h"
#include "storage/praticherecenti.h"
#include "storage/recoverycopy.h"
#include "storage/savepaths.h"
#include "wheelguard.h"

#include <QAction>
#include <QClipboard>
#include <QDate>
#include <QGuiApplication>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QMessageBox>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QUndoStack>

namespace {

// The table's titles with their units on a line of their own ("Risparmio" over
// "[kWh/anno]"), so that a column is as wide as its figures, not its title,
// and the whole table fits beside the form on a 1280-pixel screen. Only the
// view's: copied rows keep the titles on one line.
class TitlesOverUnits : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override
    {
        QVariant title = QIdentityProxyModel::headerData(section, orientation, role);
        // The line break takes the place of the blank before the bracket. A title without " ["
        // comes through unchanged, as do the other roles and the vertical header.
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
            return title.toString().replace(QLatin1String(" ["), QLatin1String("\n["));
        return title;
    }
};

QString shortcut_text(QKeySequence::StandardKey key)
{
    return QKeySequence(key).toString(QKeySequence::NativeText);
}

} // namespace

PraticaPanel::PraticaPanel(QWidget *parent)
    : QGroupBox(parent)
    , m_ui(std::make_unique<Ui::PraticaPanel>())
{
    m_ui->setupUi(this);
    m_model = new PraticaModel(this);
    m_undo = new QUndoStack(this);
    m_copy = new RecoveryCopy([this] { return pratica(); }, [this] { return m_praticaPath; }, this);
    m_recenti = std::make_unique<PraticheRecenti>();
    setup_table();
    m_dati = new DatiPraticaFields(m_ui->tab_Committente, m_ui->tab_Lavori, m_model, m_undo, this);
    connect(m_dati, &DatiPraticaFields::scadenzaChanged, this, &PraticaPanel::show_scadenza);
    m_dati->show_dati();
    setup_shortcuts();

    connect(m_ui->pushButton_AGGIUNGI, &QPushButton::clicked, this, &PraticaPanel::Aggiungi);
    connect(m_ui->pushButton_RIMUOVI, &QPushButton::clicked, this, &PraticaPanel::Rimuovi);
    connect(m_ui->pushButton_NUOVA, &QPushButton::clicked, this, &PraticaPanel::NuovaPratica);
    connect(m_ui->pushButton_APRI, &QPushButton::clicked, this, &PraticaPanel::ApriPratica);
    auto *recenti = new RecentiMenu(m_recenti.get(), this);
    m_ui->toolButton_RECENTI->setMenu(recenti);
    connect(recenti, &RecentiMenu::scelta, this, &PraticaPanel::apri_recente);
    connect(recenti, &RecentiMenu::mancanti, this, &PraticaPanel::show_mancanti);
    connect(m_ui->pushButton_SALVAPRATICA, &QPushButton::clicked, this,
            &PraticaPanel::SalvaPratica);
    connect(m_ui->pushButton_DICHIARAZIONE, &QPushButton::clicked, this,
            &PraticaPanel::Dichiarazione);
    connect(m_ui->pushButton_PORTALE, &QPushButton::clicked, this,
            &PraticaPanel::apri_scheda_portale);
    connect(m_ui->groupBox_Chiusura, &ChiusuraSelezionata::chiusuraEdited, this,
            &PraticaPanel::edit_selected_chiusura);
    // A closure's pieces change the total; an undo or redo of the selected
    // closure shows in its box.
    connect(m_model, &QAbstractItemModel::dataChanged, this, &PraticaPanel::show_pratica_state);
    // Only the user's edits go on the stack: opening a job sets the same
    // fields and rows and starts a clean stack.
    connect(m_undo, &QUndoStack::cleanChanged, this, &PraticaPanel::tell_document);
    // Every edit goes through the stack, so the copy follows the stack.
    connect(m_undo, &QUndoStack::indexChanged, this, &PraticaPanel::keep_copy);
    connect(m_undo, &QUndoStack::cleanChanged, this, &PraticaPanel::keep_copy);
    connect(m_copy, &RecoveryCopy::written, this, &PraticaPanel::show_copy_outcome);
    // The status tells of the last removal only until the next edit.
    connect(m_undo, &QUndoStack::indexChanged, m_ui->label_Stato, &QLabel::clear);
    for (auto changed : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(m_model, changed, this, &PraticaPanel::show_pratica_state);
    connect(m_model, &QAbstractItemModel::modelReset, this, &PraticaPanel::show_pratica_state);
    connect(m_ui->tableView_Pratica->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &PraticaPanel::show_pratica_state);
    // After the job's state's: a change shows before it ends a correction.
    setup_modifica();
    show_pratica_state();
    // The end of works, the payment's year and the dossier's lists change
    // under the wheel only once aimed at.
    WheelGuard::guard_children(this);
}

// The stack empties itself as it goes, after this part of the panel.
PraticaPanel::~PraticaPanel()
{
    // The stack is a child object, deleted by the base class after the members. Its last signals
    // would reach slots that use m_ui, which is gone by then.
    disconnect(m_undo, nullptr, this, nullptr);
}

void PraticaPanel::setup_table()
{
    QTableView *table = m_ui->tableView_Pratica;
    auto *titles = new TitlesOverUnits(this);
    titles->setSourceModel(new UndoableCells(m_model, m_undo, this));
    table->setModel(titles);
    table->setItemDelegateForColumn(PraticaModel::Esposizione, new EsposizioneDelegate(this));
    table->verticalHeader()->hide();
    // One line per closure; the municipality, which may carry today's name
    // too, and the free text share what the figures leave.
    table->setWordWrap(false);
    QHeaderView *header = table->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setSectionResizeMode(PraticaModel::Comune, QHeaderView::Stretch);
    header->setSectionResizeMode(PraticaModel::Posizione, QHeaderView::Stretch);
    // Room for the header and five closures without scrolling.
    const int frame = 2 * table->frameWidth();
    table->setMinimumHeight(frame + header->sizeHint().height()
                            + 5 * table->verticalHeader()->defaultSectionSize()
                            + table->horizontalScrollBar()->sizeHint().height());
}

// The deadline's line under the tabs, standing out by its weight and a
// sign when near, not by colour alone.
void PraticaPanel::show_scadenza(const QString &text, bool vicina)
{
    m_ui->label_Scadenza->setText(text);
    QFont font = m_ui->label_Scadenza->font();
    font.setBold(vicina);
    m_ui->label_Scadenza->setFont(font);
}

void PraticaPanel::set_riferimenti(const RiferimentiPratica &riferimenti)
{
    m_model->setCapoluoghi(riferimenti.capoluoghi);
    m_dati->set_riferimenti(riferimenti);
}

// Moves the day of the deadline and the relief. The names of documents and the declaration still
// take the computer's date.
void PraticaPanel::set_oggi(const QDate &oggi)
{
    m_dati->set_oggi(oggi);
}

void PraticaPanel::setup_shortcuts()
{
    const auto add_action = [this](QWidget *owner, const QList<QKeySequence> &keys, auto handler) {
        auto *action = new QAction(owner);
        action->setShortcuts(keys);
        owner->addAction(action);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    add_action(this, QKeySequence::keyBindings(QKeySequence::New), &PraticaPanel::NuovaPratica);
    add_action(this, QKeySequence::keyBindings(QKeySequence::Open), &PraticaPanel::ApriPratica);
    add_action(this, QKeySequence::keyBindings(QKeySequence::Save), &PraticaPanel::SalvaPratica);
    QAction *saveAs = add_action(this, save_as_keys(), &PraticaPanel::SalvaPraticaConNome);
    saveAs->setText(tr("Salva pratica con nome…"));
    // Offered on the save button's context menu too.
    m_ui->pushButton_SALVAPRATICA->addAction(saveAs);
    m_ui->pushButton_SALVAPRATICA->setContextMenuPolicy(Qt::ActionsContextMenu);

    // A correction belongs to the job as it stood when it began.
    m_undoAction = add_action(this, QKeySequence::keyBindings(QKeySequence::Undo), [this] {
        annulla_modifica();
        m_undo->undo();
    });
    m_redoAction = add_action(this, redo_keys(), [this] {
        annulla_modifica();
        m_undo->redo();
    });
    m_undoAction->setIcon(
        QIcon::fromTheme(QStringLiteral("edit-undo"), style()->standardIcon(QStyle::SP_ArrowBack)));
    m_redoAction->setIcon(QIcon::fromTheme(QStringLiteral("edit-redo"),
                                           style()->standardIcon(QStyle::SP_ArrowForward)));
    m_ui->toolButton_ANNULLA->setDefaultAction(m_undoAction);
    m_ui->toolButton_RIPETI->setDefaultAction(m_redoAction);
    // Beside the tabs, where it takes no room from the job's buttons.
    auto *guida = new QToolButton(m_ui->tabWidget_Pratica);
    guida->setObjectName(QStringLiteral("toolButton_GUIDA"));
    guida->setText(QStringLiteral("?"));
    guida->setToolTip(tr("Guida (F1)"));
    guida->setAccessibleName(tr("Guida"));
    guida->setAutoRaise(true);
    m_ui->tabWidget_Pratica->setCornerWidget(guida, Qt::TopRightCorner);
    connect(guida, &QToolButton::clicked, this, [this] { GuidaWindow::open_guida(window()); });
    for (auto changed : {&QUndoStack::canUndoChanged, &QUndoStack::canRedoChanged})
        connect(m_undo, changed, this, &PraticaPanel::show_undo_state);
    for (auto changed : {&QUndoStack::undoTextChanged, &QUndoStack::redoTextChanged})
        connect(m_undo, changed, this, &PraticaPanel::show_undo_state);
    show_undo_state();

    // Keys of the table itself, not of a field being typed in.
    QTableView *table = m_ui->tableView_Pratica;
    for (QAction *action : {add_action(table, QKeySequence::keyBindings(QKeySequence::Copy),
                                       &PraticaPanel::copia_righe),
                            add_action(table, QKeySequence::keyBindings(QKeySequence::Delete),
                                       &PraticaPanel::Rimuovi)})
        action->setShortcutContext(Qt::WidgetShortcut);

    m_ui->pushButton_NUOVA->setToolTip(
        tr("Nuova pratica (%1)").arg(shortcut_text(QKeySequence::New)));
    m_ui->pushButton_APRI->setToolTip(
        tr("Apri pratica… (%1)").arg(shortcut_text(QKeySequence::Open)));
    m_ui->pushButton_SALVAPRATICA->setToolTip(
        tr("Salva pratica (%1); Salva pratica con nome… (%2, o dal menu del tasto destro)")
            .arg(shortcut_text(QKeySequence::Save), key_text(save_as_keys())));
    m_ui->pushButton_RIMUOVI->setToolTip(
        tr("Rimuovi le chiusure selezionate (%1); Annulla: %2, Ripeti: %3")
            .arg(shortcut_text(QKeySequence::Delete), key_text(m_undoAction->shortcuts()),
                 key_text(redo_keys())));
    table->setToolTip(tr("Copia le righe selezionate: %1").arg(shortcut_text(QKeySequence::Copy)));
}

// The two buttons name what they would undo or redo, as the stack says.
void PraticaPanel::show_undo_state()
{
    const auto show = [](QAction *action, bool can, const QString &verb, const QString &what,
                         const QList<QKeySequence> &keys) {
        action->setEnabled(can);
        // With "Modifica committente" on top of the stack the button reads "Annulla: Modifica
        // committente". With nothing to undo, or a command without a name, the verb stands alone.
        const QString text = can && !what.isEmpty() ? verb + QStringLiteral(": ") + what : verb;
        action->setText(text);
        action->setToolTip(text + QStringLiteral(" (") + key_text(keys) + u')');
    };
    show(m_undoAction, m_undo->canUndo(), tr("Annulla"), m_undo->undoText(),
         m_undoAction->shortcuts());
    show(m_redoAction, m_undo->canRedo(), tr("Ripeti"), m_undo->redoText(),
         m_redoAction->shortcuts());
}

void PraticaPanel::offer_chiusura(const Chiusura &chiusura)
{
    m_offered = chiusura;
    show_modifica();
}

void PraticaPanel::withdraw_chiusura()
{
    m_offered.reset();
    show_modifica();
}

// An offer counts as pending only beside closures already in the job; with an empty job the answer
// is false.
bool PraticaPanel::offer_pending() const
{
    return m_offered && m_model->rowCount() > 0;
}

Pratica PraticaPanel::pratica() const
{
    return {m_dati->committente(), m_dati->immobile(), m_dati->dichiarante(), m_model->chiusure(),
            m_model->dati()};
}

bool PraticaPanel::pratica_is_empty() const
{
    return m_model->rowCount() == 0 && m_dati->committente().isEmpty()
           && m_dati->immobile().isEmpty() && m_dati->dichiarante().isEmpty()
           && m_model->dati() == DatiPratica();
}

void PraticaPanel::show_pratica_state()
{
    const int rows = m_model->rowCount();
    m_ui->label_Totale->setText(rows == 0 ? tr("Nessuna chiusura oscurante nella pratica")
                                          : tr("Risparmio totale [kWh/anno]: ")
                                                + cents_text(m_model->totalCents()));
    m_ui->pushButton_RIMUOVI->setEnabled(m_ui->tableView_Pratica->selectionModel()->hasSelection());
    m_ui->pushButton_MODIFICA->setEnabled(selected_rows().size() == 1);
    m_ui->pushButton_DICHIARAZIONE->setEnabled(rows > 0);
    m_ui->pushButton_PORTALE->setEnabled(rows > 0);
    // The job's municipality is its closures', named as on its documents.
    if (rows == 0) {
        m_dati->show_comune(QString(), false);
    } else {
        const Chiusura &first = m_model->chiusure().first();
        m_dati->show_comune(comune_text(first, capoluogo_chiusura(first, m_model->capoluoghi())),
                            first.comune.isEmpty());
    }
    show_selected_chiusura();
}

// The dossier's row is edited for one closure at a time.
void PraticaPanel::show_selected_chiusura()
{
    const QList<int> rows = selected_rows();
    if (rows.size() != 1) {
        m_ui->groupBox_Chiusura->show_chiusura(std::nullopt);
        return;
    }
    const Chiusura &chiusura = m_model->chiusure().at(rows.first());
    const bool corretta = m_riproposti && m_riproposti->first == chiusura;
    m_ui->groupBox_Chiusura->show_chiusura(chiusura,
                                           corretta ? m_riproposti->second : QList<Riproposto>());
}

void PraticaPanel::edit_selected_chiusura(const Chiusura &chiusura)
{
    const QList<int> rows = selected_rows();
    // Without exactly one selected row the edit has no closure to go to and is dropped.
    if (rows.size() != 1)
        return;
    m_undo->push(new EditChiusuraCommand(m_model, rows.first(),
                                         m_model->chiusure().at(rows.first()), chiusura));
}

void PraticaPanel::apri_scheda_portale()
{
    if (!commit_open_editor())
        return;
    SchedaPortaleDialog dialog(pratica(), m_dati->riferimenti(), window());
    dialog.exec();
}

// The view's row numbers are used as the model's, which holds as long as no layer between them
// sorts or filters. The rows come in the order the selection gives them.
QList<int> PraticaPanel::selected_rows() const
{
    QList<int> rows;
    for (const QModelIndex &index : m_ui->tableView_Pratica->selectionModel()->selectedRows())
        rows.append(index.row());
    return rows;
}

// A cell or a field being typed in holds a change the job does not have yet.
// False when a data field refuses its text: its box has been shown, it has
// the focus, and what was asked is not done.
bool PraticaPanel::commit_open_editor()
{
    if (!m_dati->commit_texts())
        return false;
    m_ui->groupBox_Chiusura->commit();
    QTableView *table = m_ui->tableView_Pratica;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        for (int column : {PraticaModel::Posizione, PraticaModel::Esposizione}) {
            const QModelIndex index = table->model()->index(row, column);
            if (QWidget *editor = table->indexWidget(index)) {
                QAbstractItemDelegate *delegate = table->itemDelegateForIndex(index);
                emit delegate->commitData(editor);
                emit delegate->closeEditor(editor);
                return true;
            }
        }
    }
    return true;
}

// One building per job: a closure whose place or heating differs from the
// first one's is most likely a mistake.
bool PraticaPanel::other_building_confirmed(const Chiusura &chiusura, std::optional<int> replaced,
                                            const QString &confirm)
{
    const QList<Chiusura> &chiusure = m_model->chiusure();
    const int firstRow = replaced == 0 ? 1 : 0;
    if (firstRow >= chiusure.size())
        return true;
    const Chiusura &first = chiusure.at(firstRow);
    QStringList differences;
    if (chiusura.provincia != first.provincia)
        differences << tr("provincia %1 invece di %2").arg(chiusura.provincia, first.provincia);
    // One municipality, whether by the decree's name or by today's.
    else if (chiusura.comune != first.comune && comune_oggi(chiusura) != comune_oggi(first))
        differences << tr("comune %1 invece di %2").arg(comune_oggi(chiusura), comune_oggi(first));
    if (chiusura.impianto != first.impianto)
        differences
            << tr("impianto termico %1 invece di %2").arg(chiusura.impianto, first.impianto);
    if (differences.isEmpty())
        return true;
    QMessageBox question(QMessageBox::Warning, tr("Chiusura di un altro edificio?"),
                         tr("La chiusura non è dello stesso edificio della prima della pratica: "
                            "%1.")
                             .arg(differences.join(QStringLiteral(", "))),
                         QMessageBox::NoButton, window());
    QPushButton *add = question.addButton(confirm, QMessageBox::AcceptRole);
    question.setDefaultButton(question.addButton(tr("Annulla"), QMessageBox::RejectRole));
    question.exec();
    return question.clickedButton() == add;
}

// A result the job's total can hold, and a saving at all; refusal says
// what is then not done.
bool PraticaPanel::result_summable(const Chiusura &chiusura, const QString &refusal)
{
    const std::optional<qint64> cents = result_cents(chiusura.risparmio);
    if (!cents) {
        QMessageBox::warning(window(), tr("Attenzione"),
                             tr("Il risparmio è troppo grande per essere sommato nella "
                                "pratica."));
        return false;
    }
    if (*cents == 0) {
        QMessageBox::warning(window(), tr("Attenzione"),
                             tr("La chiusura non dà alcun risparmio: %1.").arg(refusal));
        return false;
    }
    return true;
}

void PraticaPanel::Aggiungi()
{
    if (!m_offered || m_modifica)
        return;
    const Chiusura chiusura = *m_offered;
    if (!result_summable(chiusura, tr("non viene aggiunta alla pratica"))
        || !other_building_confirmed(chiusura, std::nullopt, tr("Aggiungi comunque")))
        return;
    m_undo->push(new AddCommand(m_model, chiusura));
    withdraw_chiusura();
    QTableView *table = m_ui->tableView_Pratica;
    const QModelIndex added = table->model()->index(m_model->rowCount() - 1, 0);
    table->setCurrentIndex(added);
    table->selectionModel()->select(added, QItemSelectionModel::ClearAndSelect
                                               | QItemSelectionModel::Rows);
    table->scrollTo(added);
    emit chiusuraAdded();
}

// At once and undoably, so no question is needed.
void PraticaPanel::Rimuovi()
{
    const QList<int> rows = selected_rows();
    if (rows.isEmpty())
        return;
    m_undo->push(new RemoveCommand(m_model, rows));
    const QString undoKey = key_text(m_undoAction->shortcuts());
    m_ui->label_Stato->setText(
        rows.size() == 1
            ? tr("Rimossa 1 chiusura: %1 per annullare").arg(undoKey)
            : tr("Rimosse %1 chiusure: %2 per annullare").arg(rows.size()).arg(undoKey));
    show_pratica_state();
}

void PraticaPanel::copia_righe()
{
    const QList<int> rows = selected_rows();
    // With nothing selected the clipboard keeps what it had.
    if (!rows.isEmpty())
        // In the desktop's locale, so that a spreadsheet beside it reads numbers.
        QGuiApplication::clipboard()->setText(
            m_model->tsv(rows, QLocale::system().decimalPoint().front()));
}

void PraticaPanel::Dichiarazione()
{
    if (!commit_open_editor())
        return;
    const Pratica current = pratica();
    const QDate today = QDate::currentDate();
    const RiferimentiPratica &riferimenti = m_dati->riferimenti();
    if (fine_lavori_futura(current.dati, m_dati->oggi()) && !ask_future_end(window(), current.dati))
        return;
    save_document(
        window(), tr("Salva la dichiarazione"),
        pratica_stem(QStringLiteral("Dichiarazione"), current, today, QStringLiteral("Pratica")),
        [&] { return dichiarazione_text(current, today, riferimenti); },
        [&] { return dichiarazione_pdf(current, today, riferimenti); });
}
