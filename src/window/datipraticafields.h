#pragma once

#include "documenti/righepratica.h"
#include "pratica/datipratica.h"

#include <QDate>
#include <QObject>
#include <QSet>
#include <QStringList>

#include <memory>
#include <optional>

class PraticaModel;
class QAction;
class QLineEdit;
class QStandardItemModel;
class QUndoStack;
class QWidget;

namespace Ui {
class CommittenteTab;
class LavoriTab;
} // namespace Ui

// The job's tabs "Committente e immobile" and "Lavori e detrazione", each
// with its own form held here: the job's three texts and its general data,
// each edit read, checked and pushed on the undo stack, a value a field cannot
// hold refused with a box that names the field, and what follows from the
// data shown beside it: the warning on the code, the relief, and the deadline,
// which the panel shows under the tabs.
class DatiPraticaFields : public QObject
{
    Q_OBJECT

public:
    // The forms are set up on the two pages, which stay the panel's.
    DatiPraticaFields(QWidget *committentePage, QWidget *lavoriPage, PraticaModel *model,
                      QUndoStack *undo, QWidget *panel);
    ~DatiPraticaFields() override;

    // The job's free texts as typed.
    QString committente() const;
    QString immobile() const;
    QString dichiarante() const;
    // Sets the texts as a job holds them, outside the undo stack.
    void show_testi(const QString &committente, const QString &immobile,
                    const QString &dichiarante);
    // The job's municipality, its closures', and whether it is the capital
    // whose degree days were used, which is no place of the building.
    void show_comune(const QString &comune, bool capoluogo);
    // The fields as the model holds the data, and what follows from it.
    void show_dati();

    // The reference data the deadline and the relief are computed from.
    const RiferimentiPratica &riferimenti() const { return m_riferimenti; }
    void set_riferimenti(const RiferimentiPratica &riferimenti);
    // The day the deadline counts to; today's unless set (tests fix it).
    QDate oggi() const;
    void set_oggi(const QDate &oggi);

    // Each text being typed into the data, as when its field loses the focus;
    // false at the first one refused, whose box has been shown and which has
    // the focus again.
    bool commit_texts();
    // Whether a field holds a text it refused, which the job does not have.
    bool has_refused() const;
    // Every field as the job holds it, refused texts dropped: for a job
    // shown anew.
    void restart();

protected:
    // Undo and redo keys in a field: see the definition.
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    // The deadline's line, empty when none is known; vicina when it is near.
    void scadenzaChanged(const QString &text, bool vicina);

private:
    bool commit_text(QLineEdit *field);
    void setup_testi();
    // The text the data gives the field, or null for a field of no data.
    std::optional<QString> committed_text(QLineEdit *field) const;
    void edit(CampoDati campo, const DatiPratica &after);
    void show_scadenza(const DatiPratica &dati);
    void setup_pagamenti();
    int selected_pagamento() const;
    void edit_pagamento(int row);
    void show_pagamenti(const DatiPratica &dati);
    void show_pagamenti_buttons();

    std::unique_ptr<Ui::CommittenteTab> m_committente;
    std::unique_ptr<Ui::LavoriTab> m_lavori;
    // The data's text fields, in the order of their table.
    QList<QLineEdit *> m_textFields;
    QSet<QLineEdit *> m_refused;
    bool m_refusing = false;
    // Each free text as it was before the edit being signalled.
    QStringList m_testi;
    PraticaModel *m_model;
    QUndoStack *m_undo;
    QWidget *m_panel;
    RiferimentiPratica m_riferimenti;
    QDate m_oggi;
    // The data as the fields last showed it.
    std::optional<DatiPratica> m_shown;
    QAction *m_codiceErrato = nullptr;
    QStandardItemModel *m_pagamenti = nullptr;
};
