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
#include "recoveryquestion.h"
#include "savedialog.h"
#include "savedocument.h"
#include "saveoutcome.h"
#include "schedaportaledialog.h"
#include "standardkeys.h"
#include "storage/praticafile.h"
#include "storage/praticalock.h"
#include "storage/praticherecenti.h"
#include "storage/recoverycopy.h"
#include "storage/savepaths.h"
#include "wheelguard.h"

#include <QAction>
#include <QClipboard>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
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

const auto kPraticaFilter = QStringLiteral("Pratica Velandra (*.velandra)");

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
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
            return title.toString().replace(QLatin1String(" ["), QLatin1String("\n["));
        return title;
    }
};

QString shortcut_text(QKeySequence::StandardKey key)
{
    return QKeySequence(key).toString(QKeySequence::NativeText);
}

bool same_path(const QString &a, const QString &b)
{
    const QString left = QDir::cleanPath(QFileInfo(a).absoluteFilePath());
    const QString right = QDir::cleanPath(QFileInfo(b).absoluteFilePath());
#ifdef Q_OS_WIN
    return left.compare(right, Qt::CaseInsensitive) == 0;
#else
    return left == right;
#endif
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
    connect(m_ui->pushButton_MODIFICA, &QPushButton::clicked, this, &PraticaPanel::Modifica);
    connect(m_ui->pushButton_AGGIORNA, &QPushButton::clicked, this,
            &PraticaPanel::AggiornaChiusura);
    connect(m_ui->pushButton_ANNULLAMODIFICA, &QPushButton::clicked, this,
            &PraticaPanel::annulla_modifica);
    // The row's number is not edited in place: a double click there corrects
    // the closure.
    connect(m_ui->tableView_Pratica, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex &index) {
                if (index.column() == PraticaModel::Numero)
                    Modifica();
            });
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
    // A correction is of one row: rows coming or going, another job or
    // another closure selected end it, the closure left as it was.
    for (auto changed : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(m_model, changed, this, &PraticaPanel::annulla_modifica);
    connect(m_model, &QAbstractItemModel::modelReset, this, &PraticaPanel::annulla_modifica);
    connect(m_ui->tableView_Pratica->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] {
                if (m_modifica && selected_rows() != QList<int>{*m_modifica})
                    annulla_modifica();
            });
    show_modifica();
    show_pratica_state();
    // The end of works, the payment's year and the dossier's lists change
    // under the wheel only once aimed at.
    WheelGuard::guard_children(this);
}

// The stack empties itself as it goes, after this part of the panel.
PraticaPanel::~PraticaPanel()
{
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
    m_ui->pushButton_MODIFICA->setToolTip(
        tr("Riporta la chiusura selezionata nel modulo per correggerla (o doppio clic sul suo "
           "numero)"));
    m_ui->pushButton_AGGIORNA->setToolTip(
        tr("Sostituisce i dati e il risparmio della chiusura con quelli calcolati; posizione, "
           "esposizione, pezzi e scheda restano"));
    m_ui->pushButton_ANNULLAMODIFICA->setToolTip(tr("Chiude la modifica: la chiusura resta com'è"));
}

// The two buttons name what they would undo or redo, as the stack says.
void PraticaPanel::show_undo_state()
{
    const auto show = [](QAction *action, bool can, const QString &verb, const QString &what,
                         const QList<QKeySequence> &keys) {
        action->setEnabled(can);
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

// While a closure is corrected, a result is for it, never a new closure.
void PraticaPanel::show_modifica()
{
    const bool open = m_modifica.has_value();
    m_ui->label_Modifica->setText(open ? tr("Modifica della chiusura %1").arg(*m_modifica + 1)
                                       : QString());
    m_ui->pushButton_MODIFICA->setVisible(!open);
    m_ui->pushButton_AGGIORNA->setVisible(open);
    m_ui->pushButton_ANNULLAMODIFICA->setVisible(open);
    m_ui->pushButton_AGGIUNGI->setEnabled(m_offered && !open);
    m_ui->pushButton_AGGIORNA->setEnabled(m_offered && open);
}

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

void PraticaPanel::set_current_file(const QString &path, const std::optional<FileStamp> &stamp)
{
    m_praticaPath = path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
    m_stamp = stamp;
    // The job that was on screen is closed: its file is free for others.
    if (m_lock && !same_path(m_lock->pratica(), m_praticaPath))
        m_lock.reset();
    m_undo->setClean();
    tell_document();
}

void PraticaPanel::tell_document()
{
    emit documentChanged(m_praticaPath.isEmpty() ? QString() : QFileInfo(m_praticaPath).fileName(),
                         !m_undo->isClean());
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

void PraticaPanel::Modifica()
{
    const QList<int> rows = selected_rows();
    if (rows.size() != 1 || !commit_open_editor())
        return;
    annulla_modifica();
    const int row = rows.first();
    // A copy: the form's handlers run while it is read.
    const Chiusura chiusura = m_model->chiusure().at(row);
    emit modificaRequested(chiusura);
    m_modifica = row;
    withdraw_chiusura();
}

// The new inputs and result in the closure's place, as one undoable change;
// the dossier's values the program had proposed are proposed again.
void PraticaPanel::AggiornaChiusura()
{
    if (!m_offered || !m_modifica || !commit_open_editor())
        return;
    const int row = *m_modifica;
    const Chiusura prima = m_model->chiusure().at(row);
    if (!result_summable(*m_offered, tr("la chiusura %1 non viene aggiornata").arg(row + 1))
        || !other_building_confirmed(*m_offered, row, tr("Aggiorna comunque")))
        return;
    const ChiusuraCorretta corretta =
        chiusura_corretta(prima, m_proposta ? m_proposta(prima) : std::nullopt, *m_offered);
    m_modifica.reset();
    withdraw_chiusura();
    auto *command = new EditChiusuraCommand(m_model, row, prima, corretta.chiusura);
    command->setText(tr("Aggiorna chiusura %1").arg(row + 1));
    m_riproposti = {corretta.chiusura, corretta.riproposti};
    m_undo->push(command);
    m_ui->label_Stato->setText(tr("Chiusura %1 aggiornata: %2 per annullare")
                                   .arg(row + 1)
                                   .arg(key_text(m_undoAction->shortcuts())));
}

void PraticaPanel::annulla_modifica()
{
    if (!m_modifica)
        return;
    m_modifica.reset();
    // The result computed for the correction would be a copy as a new closure.
    withdraw_chiusura();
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
    if (!rows.isEmpty())
        // In the desktop's locale, so that a spreadsheet beside it reads numbers.
        QGuiApplication::clipboard()->setText(
            m_model->tsv(rows, QLocale::system().decimalPoint().front()));
}

// A new job emptied again by hand has nothing to lose.
bool PraticaPanel::has_unsaved_changes() const
{
    return !m_undo->isClean() && !(m_praticaPath.isEmpty() && pratica_is_empty());
}

void PraticaPanel::keep_copy()
{
    if (has_unsaved_changes())
        m_copy->changed();
    else
        m_copy->remove();
}

void PraticaPanel::show_copy_outcome(const QString &error)
{
    if (error.isEmpty()) {
        m_copyFailureShown = false;
    } else if (!m_copyFailureShown) {
        m_copyFailureShown = true;
        m_ui->label_Stato->setText(tr("Copia di sicurezza non scritta: ") + error);
    }
}

// A text a field refused counts as a change not saved: "Non salvare" drops
// it, "Salva" shows its box again.
bool PraticaPanel::maybe_save()
{
    const bool refused = m_dati->has_refused() || !commit_open_editor();
    if (!refused && !has_unsaved_changes())
        return true;
    const QString text = tr("La pratica contiene modifiche non salvate. Salvarle?");
    switch (ask_save_discard_cancel(window(), tr("Pratica non salvata"), text)) {
    case QMessageBox::Save:
        return SalvaPratica();
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

void PraticaPanel::NuovaPratica()
{
    if (!maybe_save())
        return;
    m_dati->show_testi(QString(), QString(), QString());
    m_model->setChiusure({});
    m_model->setDati({});
    m_dati->restart();
    m_undo->clear();
    set_current_file(QString());
}

void PraticaPanel::ApriPratica()
{
    if (!maybe_save())
        return;
    const QString path = QFileDialog::getOpenFileName(window(), tr("Apri una pratica"),
                                                      proposed_folder(), kPraticaFilter);
    if (!path.isEmpty())
        apri_pratica(path);
}

bool PraticaPanel::apri_pratica(const QString &path)
{
    QString error;
    const std::optional<Pratica> opened = read_pratica(path, &error);
    const std::optional<FileStamp> stamp = opened ? file_stamp(path) : std::nullopt;
    // Taken before the reference data's questions, so that a job open
    // elsewhere asks nothing else; let go if the job does not open after all.
    std::unique_ptr<PraticaLock> lock;
    if (opened && !holds_lock(path) && !lock_pratica(path, false, &lock))
        return false;
    const CorrezioniPratica corrette = opened ? correggi_pratica(*opened) : CorrezioniPratica();
    const Apertura apertura = opened && m_verifica ? m_verifica(corrette.pratica) : Apertura();
    if (!opened || !apertura.rifiuto.isEmpty()) {
        QMessageBox::critical(window(), tr("Errore"),
                              tr("Impossibile aprire la pratica:") + u'\n' + path + u'\n'
                                  + (opened ? apertura.rifiuto : error));
        return false;
    }
    if (apertura.annullata)
        return false;
    show_pratica(corrette.pratica);
    // The job's own file opened again keeps the lock it has.
    if (!holds_lock(path))
        m_lock = std::move(lock);
    set_current_file(path, stamp);
    ricorda_pratica();
    // Opened as the file holds it, so that undoing the recalculation gives
    // back the file's values.
    if (apertura.ricalcolate)
        m_undo->push(
            new RicalcolaCommand(m_model, corrette.pratica.chiusure, *apertura.ricalcolate));
    // What the file held against the fields' rules: said, and the job marked
    // as changed, so that saving it writes what is on screen.
    if (!corrette.righe.isEmpty()) {
        m_undo->resetClean();
        QMessageBox::information(window(), tr("Pratica aperta con correzioni"),
                                 tr("Alcuni valori della pratica non seguono le regole dei "
                                    "campi:")
                                     + u'\n' + corrette.righe.join(u'\n'));
    }
    // After the changes above, which clear the status line.
    if (!m_lock)
        show_unprotected();
    if (!opened->chiusure.isEmpty())
        emit praticaOpened(m_model->chiusure().last());
    return true;
}

bool PraticaPanel::holds_lock(const QString &path) const
{
    return m_lock && m_lock->held() && same_path(m_lock->pratica(), path);
}

// The lock of the job file at path, before opening or saving it: true with
// it in *lock, or with none where none can be written beside the file; false
// when another program has the job open and the user leaves it to that one.
bool PraticaPanel::lock_pratica(const QString &path, bool saving,
                                std::unique_ptr<PraticaLock> *lock)
{
    auto candidate = std::make_unique<PraticaLock>(path);
    switch (candidate->take()) {
    case PraticaLock::Outcome::Taken:
        *lock = std::move(candidate);
        return true;
    case PraticaLock::Outcome::Unwritable:
        return true;
    case PraticaLock::Outcome::HeldHere:
        // Its program runs: taking its lock would give the job two editors.
        QMessageBox::critical(
            window(), tr("Errore"),
            (saving ? tr("Impossibile salvare la pratica:") : tr("Impossibile aprire la pratica:"))
                + u'\n' + path + u'\n' + tr("La pratica è già aperta in un'altra finestra."));
        return false;
    case PraticaLock::Outcome::HeldElsewhere:
        break;
    }
    if (!ask_held_elsewhere(window(), candidate->holder(), path, saving))
        return false;
    // A lock that cannot be removed leaves the job unprotected, as the
    // status line then says.
    if (candidate->take_over())
        *lock = std::move(candidate);
    return true;
}

void PraticaPanel::show_unprotected()
{
    m_ui->label_Stato->setText(tr("Pratica aperta senza protezione: non è possibile scrivere "
                                  "accanto al file il segno che la pratica è aperta"));
}

void PraticaPanel::show_pratica(const Pratica &pratica)
{
    m_dati->show_testi(pratica.committente, pratica.immobile, pratica.dichiarante);
    m_model->setChiusure(pratica.chiusure);
    m_model->setDati(pratica.dati);
    m_dati->restart();
    m_undo->clear();
}

void PraticaPanel::offer_recovery()
{
    for (const StaleCopy &copy : stale_copies()) {
        if (!copy.job) {
            show_refused_copy(window(), set_aside(copy), copy.error);
            continue;
        }
        switch (ask_recovery(window(), *copy.job)) {
        case RecoveryChoice::Recupera:
            if (maybe_save())
                recupera(copy);
            break;
        case RecoveryChoice::Scarta:
            discard_stale(copy);
            break;
        case RecoveryChoice::PiuTardi:
            break;
        }
    }
}

// As its program left it: unsaved, under its own file's name if it had one.
void PraticaPanel::recupera(const StaleCopy &copy)
{
    show_pratica(copy.job->pratica);
    set_current_file(copy.job->originale);
    m_undo->resetClean();
    m_copy->adopt(copy);
    if (!copy.job->pratica.chiusure.isEmpty())
        emit praticaOpened(copy.job->pratica.chiusure.last());
}

bool PraticaPanel::SalvaPratica()
{
    if (m_praticaPath.isEmpty())
        return SalvaPraticaConNome();
    if (!commit_open_editor())
        return false;
    return save_to(m_praticaPath);
}

bool PraticaPanel::SalvaPraticaConNome()
{
    if (!commit_open_editor())
        return false;
    const QString proposed =
        m_praticaPath.isEmpty()
            ? proposed_path(pratica_stem(QStringLiteral("Pratica"), pratica(), QDate::currentDate(),
                                         QStringLiteral("Pratica")),
                            QStringLiteral(".velandra"))
            : QDir::toNativeSeparators(m_praticaPath);
    const QString path = ask_save_path(window(), tr("Salva la pratica"), proposed,
                                       {{kPraticaFilter, QStringLiteral("velandra")}});
    return !path.isEmpty() && save_to(path);
}

bool PraticaPanel::save_to(const QString &path)
{
    // The job's own file, changed since this program read or wrote it, is
    // not saved over unasked. One removed meanwhile holds nothing to lose and
    // is written again; a job recovered under its file's name has no state of
    // the file to compare.
    if (m_stamp && !m_praticaPath.isEmpty() && same_path(path, m_praticaPath)
        && QFileInfo::exists(path)) {
        const std::optional<FileStamp> now = file_stamp(path);
        if (now != m_stamp) {
            switch (ask_overwrite_changed(window(), path)) {
            case Overwrite::Yes:
                break;
            case Overwrite::SaveAs:
                return SalvaPraticaConNome();
            case Overwrite::No:
                return false;
            }
        }
    }
    // The new file's lock is taken before the old one's goes, so that the
    // job is never left without one.
    std::unique_ptr<PraticaLock> lock;
    if (!holds_lock(path) && !lock_pratica(path, true, &lock))
        return false;
    QString error;
    if (!write_pratica(path, pratica(), &error)) {
        QMessageBox::critical(window(), tr("Errore"),
                              tr("Impossibile salvare la pratica:") + u'\n' + path + u'\n' + error);
        return false;
    }
    if (!holds_lock(path))
        m_lock = std::move(lock);
    set_current_file(path, file_stamp(path));
    ricorda_pratica();
    if (!m_lock)
        show_unprotected();
    return true;
}

void PraticaPanel::apri_recente(const QString &path)
{
    if (!QFileInfo(path).isFile()) {
        show_mancanti(m_recenti->togli_mancanti());
        return;
    }
    if (maybe_save())
        apri_pratica(path);
}

void PraticaPanel::ricorda_pratica()
{
    const std::optional<Scadenza> scadenza =
        scadenza_pratica(m_model->dati(), m_dati->riferimenti().aperture, m_dati->oggi());
    // A deadline whose portal has not opened is not known yet: none is kept.
    const bool known = scadenza && scadenza->apertura;
    m_recenti->ricorda({m_praticaPath, pratica().committente,
                        known ? std::optional(scadenza->termine) : std::nullopt});
}

void PraticaPanel::show_mancanti(const QStringList &files)
{
    if (files.isEmpty())
        return;
    QStringList shown;
    for (const QString &file : files)
        shown << QDir::toNativeSeparators(file);
    m_ui->label_Stato->setText((files.size() == 1
                                    ? tr("Pratica non più presente, tolta dalle recenti: ")
                                    : tr("Pratiche non più presenti, tolte dalle recenti: "))
                               + shown.join(QStringLiteral("; ")));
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
