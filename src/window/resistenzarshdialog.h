#pragma once

#include "calcolo/formularesistenza.h"
#include "calcolo/limiti.h"
#include "pratica/chiusura.h"

#include <QDialog>
#include <QList>

#include <memory>
#include <optional>

namespace Ui {
class ResistenzaRshDialog;
}

// "Calcola ΔR…": the supplementary resistance of a closure typed under
// "Altra", worked out from its class of air permeability and its own Rsh as
// the supplier's sheet gives them, the formula shown with the numbers as
// they are typed. OK only for a result in the field's range.
class ResistenzaRshDialog : public QDialog
{
    Q_OBJECT

public:
    // The formulas in the reference data's order; the class and Rsh chosen
    // last, if any, come back as they were.
    ResistenzaRshDialog(const QList<FormulaResistenza> &formule,
                        const std::optional<CalcoloResistenza> &ultimo, QWidget *parent);
    ~ResistenzaRshDialog() override;

    // The class and Rsh on screen; only once accepted a valid one.
    CalcoloResistenza calcolo() const;

    void accept() override;

private:
    const FormulaResistenza &formula() const;
    void show_formula();
    void refuse(const QString &message);

    std::unique_ptr<Ui::ResistenzaRshDialog> ui;
    QList<FormulaResistenza> m_formule;
};
