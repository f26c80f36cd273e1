#pragma once

#include "pratica/datipratica.h"

#include <QDate>
#include <QDialog>

class QLineEdit;

// One payment of the job's costs, typed: its day or year and its amount,
// each checked when the dialog is accepted. A value refused is named in a
// box and stays in its field, selected, with the dialog open.
class PagamentoDialog : public QDialog
{
    Q_OBJECT

public:
    // Shows the payment, if one is being changed; the proposed year, in the
    // field's placeholder, for the proposal or a new one.
    PagamentoDialog(const std::optional<Pagamento> &pagamento, const DatiPratica &dati,
                    const QDate &oggi, QWidget *parent);

    // The payment as accepted.
    const Pagamento &pagamento() const { return m_pagamento; }

    void accept() override;

private:
    void refuse(QLineEdit *field, const QString &motivo);

    QLineEdit *m_data;
    QLineEdit *m_importo;
    QDate m_oggi;
    Pagamento m_pagamento;
};
