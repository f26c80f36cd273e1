#pragma once

#include "documenti/righepratica.h"
#include "pratica/datipratica.h"

#include <QDate>
#include <QObject>

class PraticaModel;
class QAction;
class QLineEdit;
class QUndoStack;
class QWidget;

namespace Ui {
class PraticaPanel;
}

// The job's general data in the panel's fields: each edit read, checked and
// pushed on the undo stack, a value a field cannot hold refused with a box
// that names the field, and what follows from the data shown beside it: the
// warning on the code, the deadline, the relief.
class DatiPraticaFields : public QObject
{
    Q_OBJECT

public:
    DatiPraticaFields(Ui::PraticaPanel *ui, PraticaModel *model, QUndoStack *undo, QWidget *panel);

    // The reference data the deadline and the relief are computed from.
    const RiferimentiPratica &riferimenti() const { return m_riferimenti; }
    void set_riferimenti(const RiferimentiPratica &riferimenti);
    // The day the deadline counts to; today's unless set (tests fix it).
    QDate oggi() const;
    void set_oggi(const QDate &oggi);

    // Each text being typed into the data, as when its field loses the focus.
    void commit_texts();

private:
    void commit_text(QLineEdit *field);
    void edit(CampoDati campo, const DatiPratica &after);
    // The fields as the model holds the data, and what follows from it.
    void show();
    void show_scadenza(const DatiPratica &dati);

    Ui::PraticaPanel *m_ui;
    PraticaModel *m_model;
    QUndoStack *m_undo;
    QWidget *m_panel;
    RiferimentiPratica m_riferimenti;
    QDate m_oggi;
    QAction *m_codiceErrato = nullptr;
};
