// A closure corrected in place: "Modifica" brings its inputs back to the
// form, the result computed next replaces them ("Aggiorna chiusura"), and
// "Annulla modifica", or any change of the rows or of the selection, ends
// the correction with the closure left as it was.

#include "praticapanel.h"

#include "ui_praticapanel.h"

#include "model/praticacommands.h"
#include "model/praticamodel.h"
#include "standardkeys.h"

#include <QUndoStack>

void PraticaPanel::setup_modifica()
{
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
    m_ui->pushButton_MODIFICA->setToolTip(
        tr("Riporta la chiusura selezionata nel modulo per correggerla (o doppio clic sul suo "
           "numero)"));
    m_ui->pushButton_AGGIORNA->setToolTip(
        tr("Sostituisce i dati e il risparmio della chiusura con quelli calcolati; posizione, "
           "esposizione, pezzi e scheda restano"));
    m_ui->pushButton_ANNULLAMODIFICA->setToolTip(tr("Chiude la modifica: la chiusura resta com'è"));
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
