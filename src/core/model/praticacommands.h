#pragma once

#include "pratica/chiusura.h"
#include "pratica/datipratica.h"

#include <QIdentityProxyModel>
#include <QList>
#include <QString>
#include <QUndoCommand>
#include <QVariant>

#include <functional>
#include <utility>

class PraticaModel;
class QUndoStack;

// The job's edits as undoable commands, in the shape of Qt's undo framework:
// each one does its change in redo() and takes it back in undo().

class AddCommand : public QUndoCommand
{
public:
    AddCommand(PraticaModel *model, const Chiusura &chiusura);
    void redo() override;
    void undo() override;

private:
    PraticaModel *m_model;
    Chiusura m_chiusura;
    int m_row;
};

class RemoveCommand : public QUndoCommand
{
public:
    // The rows in any order.
    RemoveCommand(PraticaModel *model, QList<int> rows);
    void redo() override;
    void undo() override;

private:
    PraticaModel *m_model;
    // Ascending, each with the closure it held.
    QList<std::pair<int, Chiusura>> m_removed;
};

class EditCellCommand : public QUndoCommand
{
public:
    EditCellCommand(PraticaModel *model, const QModelIndex &index, QVariant before, QVariant after);
    void redo() override;
    void undo() override;

private:
    PraticaModel *m_model;
    int m_row;
    int m_column;
    QVariant m_before;
    QVariant m_after;
};

// A closure's values set at once, as the selected closure's box edits its
// row of the dossier.
class EditChiusuraCommand : public QUndoCommand
{
public:
    EditChiusuraCommand(PraticaModel *model, int row, Chiusura before, Chiusura after);
    void redo() override;
    void undo() override;

private:
    PraticaModel *m_model;
    int m_row;
    Chiusura m_before;
    Chiusura m_after;
};

// The closures as today's reference data computes them, in place of those a
// job file held: undone, the job is again as the file gave it.
class RicalcolaCommand : public QUndoCommand
{
public:
    RicalcolaCommand(PraticaModel *model, QList<Chiusura> before, QList<Chiusura> after);
    void redo() override;
    void undo() override;

private:
    void show(const QList<Chiusura> &chiusure);

    PraticaModel *m_model;
    QList<Chiusura> m_before;
    QList<Chiusura> m_after;
};

// A text field of the job. Pushed once its text has changed; one run of
// typing in the same field is one command.
class EditFieldCommand : public QUndoCommand
{
public:
    using Apply = std::function<void(const QString &)>;
    EditFieldCommand(int field, Apply apply, QString before, QString after);
    void redo() override;
    void undo() override;
    int id() const override { return 1; }
    bool mergeWith(const QUndoCommand *other) override;

private:
    int m_field;
    Apply m_apply;
    QString m_before;
    QString m_after;
    bool m_applied = true;
};

// A field of the job's general data: the data before and after the edit,
// set on the model each way (the first redo too, so that the model holds
// what the field shows). Successive edits of the same field, as one run of
// typing gives, merge into one command.
class EditDatiCommand : public QUndoCommand
{
public:
    EditDatiCommand(PraticaModel *model, CampoDati field, DatiPratica before, DatiPratica after);
    void redo() override;
    void undo() override;
    int id() const override { return 2; }
    bool mergeWith(const QUndoCommand *other) override;

private:
    PraticaModel *m_model;
    CampoDati m_field;
    DatiPratica m_before;
    DatiPratica m_after;
};

// The job's model as the table edits it: every change a view makes to a
// cell goes on the undo stack.
class UndoableCells : public QIdentityProxyModel
{
public:
    UndoableCells(PraticaModel *model, QUndoStack *stack, QObject *parent);
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

private:
    PraticaModel *m_model;
    QUndoStack *m_stack;
};
