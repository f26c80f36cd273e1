/*
 * Holds the undoable edits of a job and the proxy through which a table's cell edits reach the
 * undo stack. QUndoStack calls redo() as soon as a command is pushed, so each command either makes
 * its change there or must cope with a change already made. Commands address closures by row
 * number, which stays right because the stack undoes and redoes them strictly in order; a change
 * of rows made outside the stack would leave those numbers pointing at other closures.
 */
#include "model/praticacommands.h"

#include "model/praticamodel.h"

#include <QUndoStack>

#include <algorithm>

// The row is fixed here as the one after the last, so the command has to be pushed before the
// model gains or loses rows.
AddCommand::AddCommand(PraticaModel *model, const Chiusura &chiusura)
    : m_model(model)
    , m_chiusura(chiusura)
    , m_row(model->rowCount())
{
    setText(QStringLiteral("Aggiungi chiusura"));
}

void AddCommand::redo()
{
    m_model->insert(m_row, m_chiusura);
}

void AddCommand::undo()
{
    m_model->removeRows(m_row, 1);
}

RemoveCommand::RemoveCommand(PraticaModel *model, QList<int> rows)
    : m_model(model)
{
    setText(rows.size() == 1 ? QStringLiteral("Rimuovi chiusura")
                             : QStringLiteral("Rimuovi %1 chiusure").arg(rows.size()));
    // The closures are copied while the model is still whole, so each row number matches its
    // closure. The ascending order is what redo() and undo() both rely on.
    std::sort(rows.begin(), rows.end());
    for (int row : rows)
        m_removed.append({row, model->chiusure().at(row)});
}

// From the last, so that each row still has its number when removed.
void RemoveCommand::redo()
{
    for (auto removed = m_removed.crbegin(); removed != m_removed.crend(); ++removed)
        m_model->removeRows(removed->first, 1);
}

void RemoveCommand::undo()
{
    // Ascending order puts each closure back at its old number: with rows 1 and 3 removed out of
    // five, inserting 1 first makes the list long enough for 3 to land between its old neighbours.
    for (const auto &[row, chiusura] : m_removed)
        m_model->insert(row, chiusura);
}

// Keeps row and column rather than the QModelIndex, which is not valid once the model's rows
// change.
EditCellCommand::EditCellCommand(PraticaModel *model, const QModelIndex &index, QVariant before,
                                 QVariant after)
    : m_model(model)
    , m_row(index.row())
    , m_column(index.column())
    , m_before(std::move(before))
    , m_after(std::move(after))
{
    setText(QStringLiteral("Modifica %1 della chiusura %2")
                .arg(model->headerData(m_column, Qt::Horizontal).toString().toLower())
                .arg(m_row + 1));
}

void EditCellCommand::redo()
{
    // On the push from UndoableCells the cell already holds this value, so the model finds no
    // difference and emits nothing.
    m_model->setData(m_model->index(m_row, m_column), m_after);
}

void EditCellCommand::undo()
{
    m_model->setData(m_model->index(m_row, m_column), m_before);
}

EditChiusuraCommand::EditChiusuraCommand(PraticaModel *model, int row, Chiusura before,
                                         Chiusura after)
    : m_model(model)
    , m_row(row)
    , m_before(std::move(before))
    , m_after(std::move(after))
{
    setText(QStringLiteral("Modifica chiusura %1").arg(row + 1));
}

void EditChiusuraCommand::redo()
{
    m_model->replace(m_row, m_after);
}

void EditChiusuraCommand::undo()
{
    m_model->replace(m_row, m_before);
}

RicalcolaCommand::RicalcolaCommand(PraticaModel *model, QList<Chiusura> before,
                                   QList<Chiusura> after)
    : m_model(model)
    , m_before(std::move(before))
    , m_after(std::move(after))
{
    setText(QStringLiteral("Ricalcola con i dati di riferimento"));
}

void RicalcolaCommand::redo()
{
    show(m_after);
}

void RicalcolaCommand::undo()
{
    show(m_before);
}

// Row by row, so that the table keeps its selection.
void RicalcolaCommand::show(const QList<Chiusura> &chiusure)
{
    // replace() does not check the row, so neither list may be longer than the model's.
    for (int row = 0; row < chiusure.size(); ++row)
        m_model->replace(row, chiusure[row]);
}

EditFieldCommand::EditFieldCommand(int field, Apply apply, QString before, QString after)
    : m_field(field)
    , m_apply(std::move(apply))
    , m_before(std::move(before))
    , m_after(std::move(after))
{}

// The field shows the new text already when the command is pushed.
void EditFieldCommand::redo()
{
    // m_applied starts true, so the redo() made by the push leaves the field alone, and its cursor
    // with it. undo() clears the flag, and a later redo() then writes the text.
    if (!m_applied)
        m_apply(m_after);
    m_applied = true;
}

void EditFieldCommand::undo()
{
    m_apply(m_before);
    m_applied = false;
}

bool EditFieldCommand::mergeWith(const QUndoCommand *other)
{
    // The cast holds because QUndoStack only offers commands with the same id(), and 1 is used
    // here by this class alone.
    const auto *edit = static_cast<const EditFieldCommand *>(other);
    if (edit->m_field != m_field)
        return false;
    m_after = edit->m_after;
    // Typing that ends at the starting text leaves nothing to undo, and the stack drops an
    // obsolete command. Typing "a" and then deleting it leaves no step behind.
    setObsolete(m_after == m_before);
    return true;
}

EditDatiCommand::EditDatiCommand(PraticaModel *model, CampoDati field, DatiPratica before,
                                 DatiPratica after)
    : m_model(model)
    , m_field(field)
    , m_before(std::move(before))
    , m_after(std::move(after))
{}

void EditDatiCommand::redo()
{
    // The whole DatiPratica is set, not just the edited field; m_field serves only to decide
    // merging.
    m_model->setDati(m_after);
}

void EditDatiCommand::undo()
{
    m_model->setDati(m_before);
}

bool EditDatiCommand::mergeWith(const QUndoCommand *other)
{
    const auto *edit = static_cast<const EditDatiCommand *>(other);
    // Each payment added, changed or removed is a step of its own, as a
    // dialog's OK is; a run of typing in one field is one.
    if (edit->m_field != m_field || m_field == CampoDati::Pagamenti)
        return false;
    m_after = edit->m_after;
    setObsolete(m_after == m_before);
    return true;
}

UndoableCells::UndoableCells(PraticaModel *model, QUndoStack *stack, QObject *parent)
    : QIdentityProxyModel(parent)
    , m_model(model)
    , m_stack(stack)
{
    setSourceModel(model);
}

// Applied at once, as the model checks it; then kept on the stack, whose
// first redo finds it done.
bool UndoableCells::setData(const QModelIndex &index, const QVariant &value, int role)
{
    const QModelIndex cell = mapToSource(index);
    // Must be read before the model is changed, or undo would have no old value to return to.
    const QVariant before = cell.data(Qt::EditRole);
    if (!m_model->setData(cell, value, role))
        return false;
    // Read back rather than taken from value, because the model trims and cleans the text. Typing
    // "Cucina " over "Cucina" stores the same text and so pushes no command.
    const QVariant after = cell.data(Qt::EditRole);
    if (after != before)
        m_stack->push(new EditCellCommand(m_model, cell, before, after));
    return true;
}
