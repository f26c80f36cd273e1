#include "datipraticafields.h"
#include "datafield.h"
#include "ui_committentetab.h"
#include "ui_lavoritab.h"

#include "base/importi.h"
#include "model/praticacommands.h"
#include "model/praticamodel.h"
#include "pagamentodialog.h"
#include "pratica/codicefiscale.h"
#include "pratica/detrazione.h"
#include "pratica/scadenza.h"
#include "standardkeys.h"
#include "textvalidator.h"

#include <QAction>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPalette>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QStyle>
#include <QTableView>
#include <QUndoStack>

namespace {

// A text field of the general data: the part of the data it edits, its text
// as the data shows it, and its value read from a text, with the reason it is
// refused, naming the field.
struct DatiTextField
{
    // The field's object name, in either tab's form.
    const char *field;
    CampoDati campo;
    QString (*shown)(const DatiPratica &);
    // An empty return means accepted; `dati` is written in that case alone. The day matters to the
    // year of construction, the other readers ignore it.
    QString (*read)(const QString &text, const QDate &oggi, DatiPratica *dati);
};

// Foglio and subalterno are numbers as the cadastre gives them; the others
// as the job file may hold them.
QString catastale(const QString &etichetta, const QString &text, QString *value)
{
    const QString trimmed = text.trimmed();
    const bool numero =
        etichetta == QLatin1String("Foglio") || etichetta == QLatin1String("Subalterno");
    const QString motivo =
        numero ? motivo_foglio(etichetta, trimmed) : motivo_catastale(etichetta, trimmed);
    if (motivo.isEmpty())
        *value = trimmed;
    return motivo;
}

const DatiTextField kDatiTextFields[] = {
    {"lineEdit_CodiceFiscale", CampoDati::CodiceFiscale,
     [](const DatiPratica &d) { return d.codiceFiscale; },
     [](const QString &text, const QDate &, DatiPratica *d) {
         // The normalised code is both checked and stored, so the field may show a different
         // spelling from the one typed once the edit ends.
         const QString codice = codice_fiscale_normalizzato(text);
         const QString motivo = motivo_codice_fiscale(codice);
         if (motivo.isEmpty())
             d->codiceFiscale = codice;
         return motivo;
     }},
    {"lineEdit_CAP", CampoDati::Cap, [](const DatiPratica &d) { return d.cap; },
     [](const QString &text, const QDate &, DatiPratica *d) {
         const QString motivo = motivo_cap(text.trimmed());
         if (motivo.isEmpty())
             d->cap = text.trimmed();
         return motivo;
     }},
    {"lineEdit_Sezione", CampoDati::Sezione, [](const DatiPratica &d) { return d.sezione; },
     [](const QString &text, const QDate &, DatiPratica *d) {
         return catastale(QStringLiteral("Sezione"), text, &d->sezione);
     }},
    {"lineEdit_Foglio", CampoDati::Foglio, [](const DatiPratica &d) { return d.foglio; },
     [](const QString &text, const QDate &, DatiPratica *d) {
         return catastale(QStringLiteral("Foglio"), text, &d->foglio);
     }},
    {"lineEdit_Particella", CampoDati::Particella,
     [](const DatiPratica &d) { return d.particella; },
     [](const QString &text, const QDate &, DatiPratica *d) {
         return catastale(QStringLiteral("Particella"), text, &d->particella);
     }},
    {"lineEdit_Subalterno", CampoDati::Subalterno,
     [](const DatiPratica &d) { return d.subalterno; },
     [](const QString &text, const QDate &, DatiPratica *d) {
         return catastale(QStringLiteral("Subalterno"), text, &d->subalterno);
     }},
    {"lineEdit_AnnoCostruzione", CampoDati::AnnoCostruzione,
     [](const DatiPratica &d) {
         return d.annoCostruzione ? QString::number(*d.annoCostruzione) : QString();
     },
     [](const QString &text, const QDate &oggi, DatiPratica *d) {
         QString motivo;
         const std::optional<int> anno = read_anno_costruzione(text.trimmed(), oggi, &motivo);
         if (motivo.isEmpty())
             d->annoCostruzione = anno;
         return motivo;
     }},
};

} // namespace

DatiPraticaFields::DatiPraticaFields(QWidget *committentePage, QWidget *lavoriPage,
                                     PraticaModel *model, QUndoStack *undo, QWidget *panel)
    : QObject(panel)
    , m_committente(std::make_unique<Ui::CommittenteTab>())
    , m_lavori(std::make_unique<Ui::LavoriTab>())
    , m_model(model)
    , m_undo(undo)
    , m_panel(panel)
{
    m_committente->setupUi(committentePage);
    m_lavori->setupUi(lavoriPage);
    setup_testi();
    for (const DatiTextField &entry : kDatiTextFields) {
        const QString name = QString::fromLatin1(entry.field);
        QLineEdit *field = committentePage->findChild<QLineEdit *>(name);
        if (!field)
            field = lavoriPage->findChild<QLineEdit *>(name);
        Q_ASSERT(field);
        m_textFields.append(field);
        connect(field, &QLineEdit::editingFinished, this, [this, field] { commit_text(field); });
    }
    m_committente->lineEdit_CAP->setMaxLength(5);
    m_committente->lineEdit_AnnoCostruzione->setMaxLength(4);
    // Marked by a sign in the field, not by colour alone.
    m_codiceErrato = m_committente->lineEdit_CodiceFiscale->addAction(
        m_panel->style()->standardIcon(QStyle::SP_MessageBoxWarning), QLineEdit::TrailingPosition);
    m_codiceErrato->setToolTip(QString::fromUtf8(kAvvisoCodiceFiscale));

    // Unset is the day before the first the field takes, shown as nothing.
    DataField *fine = m_lavori->dateEdit_FineLavori;
    fine->setName(tr("Fine lavori"));
    fine->setRange(min_fine_lavori(), max_fine_lavori());
    connect(fine, &DataField::dateEdited, this, [this](const std::optional<QDate> &date) {
        DatiPratica after = m_model->dati();
        after.fineLavori = date;
        edit(CampoDati::FineLavori, after);
    });
    connect(m_lavori->checkBox_AbitazionePrincipale, &QCheckBox::toggled, this, [this](bool on) {
        DatiPratica after = m_model->dati();
        after.abitazionePrincipale = on;
        edit(CampoDati::AbitazionePrincipale, after);
    });
    setup_pagamenti();
    m_lavori->label_AvvertenzaDetrazione->setText(QString::fromUtf8(kAvvertenzaDetrazione));
    connect(m_model, &PraticaModel::datiChanged, this, &DatiPraticaFields::show_dati);
    show_dati();
    auto *text = new TextValidator(this);
    for (QWidget *page : {committentePage, lavoriPage}) {
        for (QLineEdit *field : page->findChildren<QLineEdit *>()) {
            field->installEventFilter(this);
            field->setValidator(text);
        }
    }
}

std::optional<QString> DatiPraticaFields::committed_text(QLineEdit *field) const
{
    const qsizetype at = m_textFields.indexOf(field);
    if (at < 0)
        return std::nullopt;
    return kDatiTextFields[at].shown(m_model->dati());
}

// The job's undo keys mean the job's undo in its fields too, not the
// field's own: a field whose typing is not yet committed goes back to its
// committed value in one step, changing nothing in the job; any other undoes
// the job's last change, as the undo button does. Redo keys redo the job's.
bool DatiPraticaFields::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    const bool undo = key->matches(QKeySequence::Undo);
    const QKeySequence pressed(key->keyCombination());
    const bool redo = !undo && redo_keys().contains(pressed);
    if (!undo && !redo)
        return QObject::eventFilter(watched, event);
    // Claimed from the window's shortcuts, so that the key reaches here.
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    auto *field = static_cast<QLineEdit *>(watched);
    const std::optional<QString> committed = committed_text(field);
    if (undo && committed && field->text() != *committed)
        field->setText(*committed);
    else if (undo)
        m_undo->undo();
    else
        m_undo->redo();
    return true;
}

DatiPraticaFields::~DatiPraticaFields() = default;

// Each text's edits go on the stack, one run of typing as one edit.
void DatiPraticaFields::setup_testi()
{
    const std::pair<QLineEdit *, QString> fields[] = {
        {m_committente->lineEdit_Committente, tr("committente")},
        {m_committente->lineEdit_Immobile, tr("immobile")},
        {m_committente->lineEdit_Dichiarante, tr("dichiarante")},
    };
    for (int i = 0; i < int(std::size(fields)); ++i) {
        const auto &[field, name] = fields[i];
        m_testi.append(QString());
        // The field signals an edit before it signals the change of its text,
        // so the text kept here is still the one before the edit.
        connect(field, &QLineEdit::textEdited, this,
                [this, i, field = field, name = name](const QString &text) {
                    auto *command = new EditFieldCommand(
                        i, [field](const QString &shown) { field->setText(shown); }, m_testi[i],
                        text);
                    command->setText(tr("Modifica %1").arg(name));
                    m_undo->push(command);
                });
        connect(field, &QLineEdit::textChanged, this,
                [this, i](const QString &text) { m_testi[i] = text; });
    }
}

QString DatiPraticaFields::committente() const
{
    return m_committente->lineEdit_Committente->text();
}

QString DatiPraticaFields::immobile() const
{
    return m_committente->lineEdit_Immobile->text();
}

QString DatiPraticaFields::dichiarante() const
{
    return m_committente->lineEdit_Dichiarante->text();
}

void DatiPraticaFields::show_testi(const QString &committente, const QString &immobile,
                                   const QString &dichiarante)
{
    m_committente->lineEdit_Committente->setText(committente);
    m_committente->lineEdit_Immobile->setText(immobile);
    m_committente->lineEdit_Dichiarante->setText(dichiarante);
}

void DatiPraticaFields::show_comune(const QString &comune, bool capoluogo)
{
    m_committente->label_ComuneImmobileValore->setText(comune);
    m_committente->label_ComuneNonScelto->setVisible(capoluogo);
}

void DatiPraticaFields::set_riferimenti(const RiferimentiPratica &riferimenti)
{
    m_riferimenti = riferimenti;
    show_dati();
}

void DatiPraticaFields::set_oggi(const QDate &oggi)
{
    m_oggi = oggi;
    show_dati();
}

// Asked at each call, so a panel left open past midnight counts from the new day at its next
// show().
QDate DatiPraticaFields::oggi() const
{
    return m_oggi.isValid() ? m_oggi : QDate::currentDate();
}

// Equal data pushes nothing, so a field left as it was neither adds an empty undo step nor marks
// the job as changed. push() runs the command at once, which lets commit_text() read the result
// back from the model.
void DatiPraticaFields::edit(CampoDati campo, const DatiPratica &after)
{
    if (after != m_model->dati())
        m_undo->push(new EditDatiCommand(m_model, campo, m_model->dati(), after));
}

// A refused text stays in its field, selected, with the focus back there once
// the box is closed, for the user to mend; the job keeps its value.
bool DatiPraticaFields::commit_text(QLineEdit *field)
{
    // The box takes the focus, which ends the edit again: one box is enough.
    if (m_refusing)
        return false;
    for (int i = 0; i < m_textFields.size(); ++i) {
        const DatiTextField &entry = kDatiTextFields[i];
        if (m_textFields[i] != field)
            continue;
        const DatiPratica before = m_model->dati();
        if (field->text() == entry.shown(before)) {
            m_refused.remove(field);
            return true;
        }
        DatiPratica after = before;
        const QString motivo = entry.read(field->text(), oggi(), &after);
        if (!motivo.isEmpty()) {
            m_refused.insert(field);
            m_refusing = true;
            QMessageBox::warning(m_panel->window(), tr("Attenzione"), motivo);
            m_refusing = false;
            field->setFocus();
            field->selectAll();
            return false;
        }
        m_refused.remove(field);
        edit(entry.campo, after);
        // The value as the data writes it ("12.345,67"), even when unchanged.
        field->setText(entry.shown(m_model->dati()));
        return true;
    }
    return true;
}

bool DatiPraticaFields::commit_texts()
{
    for (QLineEdit *field : m_textFields)
        if (!commit_text(field))
            return false;
    return true;
}

bool DatiPraticaFields::has_refused() const
{
    return !m_refused.isEmpty();
}

void DatiPraticaFields::restart()
{
    m_refused.clear();
    m_shown.reset();
    show_dati();
}

void DatiPraticaFields::show_dati()
{
    const DatiPratica &dati = m_model->dati();
    const std::optional<DatiPratica> before = m_shown;
    // Only the fields whose value changed are written: another field may
    // hold an edit not yet committed, which a change elsewhere must not undo.
    for (int i = 0; i < m_textFields.size(); ++i) {
        const QString text = kDatiTextFields[i].shown(dati);
        if (before && kDatiTextFields[i].shown(*before) == text)
            continue;
        const QSignalBlocker blocker(m_textFields[i]);
        m_textFields[i]->setText(text);
    }
    m_shown = dati;
    // A date being typed stays too, unless the date itself changed.
    if (!before || before->fineLavori != dati.fineLavori)
        m_lavori->dateEdit_FineLavori->setDate(dati.fineLavori);
    {
        const QSignalBlocker blocker(m_lavori->checkBox_AbitazionePrincipale);
        m_lavori->checkBox_AbitazionePrincipale->setChecked(dati.abitazionePrincipale);
    }
    show_pagamenti(dati);
    // Marked by a sign and words, not by colour alone.
    m_lavori->label_AvvisoFineLavori->setText(
        fine_lavori_futura(dati, oggi()) ? tr("⚠ Fine lavori successiva a oggi") : QString());
    const bool codiceErrato =
        !dati.codiceFiscale.isEmpty()
        && esito_codice_fiscale(dati.codiceFiscale) == EsitoCodiceFiscale::ControlloErrato;
    m_codiceErrato->setVisible(codiceErrato);
    m_committente->label_AvvisoCodiceFiscale->setText(
        codiceErrato ? QString::fromUtf8(kAvvisoCodiceFiscale) : QString());
    m_committente->label_AvvisoCodiceFiscale->setVisible(codiceErrato);

    show_scadenza(dati);

    const std::optional<DetrazionePratica> detrazione =
        detrazione_pratica(dati, m_riferimenti.aliquote, oggi());
    m_lavori->label_Detrazione->setText(detrazione ? detrazione_text(*detrazione) : QString());
    m_lavori->label_Detrazione->setVisible(detrazione.has_value());
    m_lavori->label_AvvertenzaDetrazione->setVisible(detrazione
                                                     && detrazione_calcolata(*detrazione));
}

void DatiPraticaFields::setup_pagamenti()
{
    m_pagamenti = new QStandardItemModel(0, 2, this);
    m_pagamenti->setHorizontalHeaderLabels({tr("Data o anno"), tr("Importo")});
    QTableView *table = m_lavori->tableView_Pagamenti;
    table->setModel(m_pagamenti);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    connect(m_lavori->pushButton_AggiungiPagamento, &QPushButton::clicked, this,
            [this] { edit_pagamento(-1); });
    connect(m_lavori->pushButton_ModificaPagamento, &QPushButton::clicked, this,
            [this] { edit_pagamento(selected_pagamento()); });
    connect(table, &QTableView::doubleClicked, this,
            [this](const QModelIndex &index) { edit_pagamento(index.row()); });
    connect(m_lavori->pushButton_RimuoviPagamento, &QPushButton::clicked, this, [this] {
        const int row = selected_pagamento();
        if (row < 0)
            return;
        DatiPratica after = m_model->dati();
        after.pagamenti.removeAt(row);
        edit(CampoDati::Pagamenti, after);
    });
    connect(table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &DatiPraticaFields::show_pagamenti_buttons);
}

int DatiPraticaFields::selected_pagamento() const
{
    const QModelIndexList rows = m_lavori->tableView_Pagamenti->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

// A new payment at the end (row -1), or the one at that row changed.
void DatiPraticaFields::edit_pagamento(int row)
{
    DatiPratica after = m_model->dati();
    if (row >= after.pagamenti.size())
        return;
    if (row < 0 && after.pagamenti.size() >= kMaxPagamenti) {
        QMessageBox::warning(
            m_panel->window(), tr("Attenzione"),
            tr("Pagamenti: una pratica ha al massimo %1 pagamenti.").arg(kMaxPagamenti));
        return;
    }
    PagamentoDialog dialog(row < 0 ? std::nullopt
                                   : std::optional<Pagamento>(after.pagamenti.at(row)),
                           after, oggi(), m_panel->window());
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (row < 0)
        after.pagamenti.append(dialog.pagamento());
    else
        after.pagamenti[row] = dialog.pagamento();
    edit(CampoDati::Pagamenti, after);
    const int shown = row < 0 ? int(after.pagamenti.size()) - 1 : row;
    m_lavori->tableView_Pagamenti->selectRow(shown);
}

// A year the program proposes looks like a proposal, as a field's
// placeholder does, and says where it comes from.
void DatiPraticaFields::show_pagamenti(const DatiPratica &dati)
{
    const int selected = selected_pagamento();
    m_pagamenti->setRowCount(0);
    const QColor proposta = m_panel->palette().color(QPalette::PlaceholderText);
    for (const Pagamento &pagamento : dati.pagamenti) {
        auto *data = new QStandardItem(data_pagamento_text(pagamento, dati, oggi()));
        if (pagamento_proposto(pagamento)) {
            data->setForeground(proposta);
            data->setToolTip(tr("Anno proposto: modificare il pagamento per dargli una data o "
                                "un anno"));
        }
        auto *importo = new QStandardItem(
            pagamento.importoCents ? importo_euro_text(*pagamento.importoCents) : QString());
        importo->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_pagamenti->appendRow({data, importo});
    }
    if (selected >= 0 && selected < dati.pagamenti.size())
        m_lavori->tableView_Pagamenti->selectRow(selected);
    const std::optional<qint64> totale = totale_pagamenti(dati.pagamenti);
    m_lavori->label_TotalePagamenti->setText(
        totale ? tr("Totale: %1").arg(importo_euro_text(*totale)) : QString());
    show_pagamenti_buttons();
}

void DatiPraticaFields::show_pagamenti_buttons()
{
    const bool selected = selected_pagamento() >= 0;
    m_lavori->pushButton_ModificaPagamento->setEnabled(selected);
    m_lavori->pushButton_RimuoviPagamento->setEnabled(selected);
}

void DatiPraticaFields::show_scadenza(const DatiPratica &dati)
{
    const std::optional<Scadenza> scadenza = scadenza_pratica(dati, m_riferimenti.aperture, oggi());
    // With the opening unknown, the text already says so.
    const QString scadenzaText = scadenza ? scadenza_text(*scadenza) : QString();
    // Stands out by its weight and a sign, not by colour alone.
    const bool vicina = scadenza && scadenza_vicina(*scadenza);
    emit scadenzaChanged(vicina ? QStringLiteral("⚠ ") + scadenzaText : scadenzaText, vicina);
}
