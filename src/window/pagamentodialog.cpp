#include "pagamentodialog.h"

#include "base/importi.h"
#include "textvalidator.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QMessageBox>

PagamentoDialog::PagamentoDialog(const std::optional<Pagamento> &pagamento, const DatiPratica &dati,
                                 const QDate &oggi, QWidget *parent)
    : QDialog(parent)
    , m_data(new QLineEdit(this))
    , m_importo(new QLineEdit(this))
    , m_oggi(oggi)
{
    setWindowTitle(pagamento ? tr("Modifica pagamento") : tr("Nuovo pagamento"));
    m_data->setObjectName(QStringLiteral("lineEdit_DataPagamento"));
    m_importo->setObjectName(QStringLiteral("lineEdit_ImportoPagamento"));
    auto *validator = new TextValidator(this);
    m_data->setValidator(validator);
    m_importo->setValidator(validator);
    m_data->setMaxLength(10);
    m_importo->setMaxLength(20);
    // The proposal has no day or year of its own: the field shows the one
    // proposed, as a placeholder, until the user gives one.
    const Pagamento shown = pagamento.value_or(Pagamento{});
    m_data->setPlaceholderText(pagamento_proposto(shown)
                                   ? tr("%1 o GG/MM/AAAA").arg(anno_pagamento(shown, dati, oggi))
                                   : tr("GG/MM/AAAA o AAAA"));
    if (shown.data)
        m_data->setText(shown.data->toString(QStringLiteral("dd/MM/yyyy")));
    else if (shown.anno)
        m_data->setText(QString::number(*shown.anno));
    m_importo->setPlaceholderText(QStringLiteral("12.345,67"));
    if (shown.importoCents)
        m_importo->setText(importo_text(*shown.importoCents));

    auto *form = new QFormLayout;
    form->addRow(tr("&Data o anno del pagamento:"), m_data);
    form->addRow(tr("&Importo [€]:"), m_importo);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &PagamentoDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &PagamentoDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

void PagamentoDialog::refuse(QLineEdit *field, const QString &motivo)
{
    QMessageBox::warning(this, tr("Attenzione"), motivo);
    field->setFocus();
    field->selectAll();
}

void PagamentoDialog::accept()
{
    Pagamento pagamento;
    QString motivo;
    if (!read_data_pagamento(m_data->text(), m_oggi, &pagamento, &motivo))
        return refuse(m_data, motivo);
    pagamento.importoCents = read_importo_pagamento(m_importo->text(), &motivo);
    if (!pagamento.importoCents)
        return refuse(m_importo, motivo);
    m_pagamento = pagamento;
    QDialog::accept();
}
