#include "datipraticafields.h"
#include "ui_praticapanel.h"

#include "base/importi.h"
#include "model/praticacommands.h"
#include "model/praticamodel.h"
#include "pratica/codicefiscale.h"
#include "pratica/detrazione.h"
#include "pratica/scadenza.h"

#include <QAction>
#include <QMessageBox>
#include <QSignalBlocker>
#include <QStyle>
#include <QUndoStack>

namespace {

// A text field of the general data: the part of the data it edits, its text
// as the data shows it, and its value read from a text, with the reason it is
// refused, naming the field.
struct DatiTextField
{
    QLineEdit *Ui::PraticaPanel::*field;
    CampoDati campo;
    QString (*shown)(const DatiPratica &);
    QString (*read)(const QString &text, const QDate &oggi, DatiPratica *dati);
};

QString catastale(const QString &etichetta, const QString &text, QString *value)
{
    const QString trimmed = text.trimmed();
    const QString motivo = motivo_catastale(etichetta, trimmed);
    if (motivo.isEmpty())
        *value = trimmed;
    return motivo;
}

const DatiTextField kDatiTextFields[] = {
    {&Ui::PraticaPanel::lineEdit_CodiceFiscale, CampoDati::CodiceFiscale,
     [](const DatiPratica &d) { return d.codiceFiscale; },
     [](const QString &text, const QDate &, DatiPratica *d) {
         const QString codice = codice_fiscale_normalizzato(text);
         const QString motivo = motivo_codice_fiscale(codice);
         if (motivo.isEmpty())
             d->codiceFiscale = codice;
         return motivo;
     }},
    {&Ui::PraticaPanel::lineEdit_CAP, CampoDati::Cap, [](const DatiPratica &d) { return d.cap; },
     [](const QString &text, const QDate &, DatiPratica *d) {
         const QString motivo = motivo_cap(text.trimmed());
         if (motivo.isEmpty())
             d->cap = text.trimmed();
         return motivo;
     }},
    {&Ui::PraticaPanel::lineEdit_Sezione, CampoDati::Sezione,
     [](const DatiPratica &d) { return d.sezione; },
     [](const QString &text, const QDate &, DatiPratica *d) {
         return catastale(QStringLiteral("Sezione"), text, &d->sezione);
     }},
    {&Ui::PraticaPanel::lineEdit_Foglio, CampoDati::Foglio,
     [](const DatiPratica &d) { return d.foglio; },
     [](const QString &text, const QDate &, DatiPratica *d) {
         return catastale(QStringLiteral("Foglio"), text, &d->foglio);
     }},
    {&Ui::PraticaPanel::lineEdit_Particella, CampoDati::Particella,
     [](const DatiPratica &d) { return d.particella; },
     [](const QString &text, const QDate &, DatiPratica *d) {
         return catastale(QStringLiteral("Particella"), text, &d->particella);
     }},
    {&Ui::PraticaPanel::lineEdit_Subalterno, CampoDati::Subalterno,
     [](const DatiPratica &d) { return d.subalterno; },
     [](const QString &text, const QDate &, DatiPratica *d) {
         return catastale(QStringLiteral("Subalterno"), text, &d->subalterno);
     }},
    {&Ui::PraticaPanel::lineEdit_AnnoCostruzione, CampoDati::AnnoCostruzione,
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
    {&Ui::PraticaPanel::lineEdit_Spese, CampoDati::Spese,
     [](const DatiPratica &d) { return d.speseCents ? importo_text(*d.speseCents) : QString(); },
     [](const QString &text, const QDate &, DatiPratica *d) {
         QString motivo;
         const std::optional<qint64> cents = read_spese(text.trimmed(), &motivo);
         if (motivo.isEmpty())
             d->speseCents = cents;
         return motivo;
     }},
};

} // namespace

DatiPraticaFields::DatiPraticaFields(Ui::PraticaPanel *ui, PraticaModel *model, QUndoStack *undo,
                                     QWidget *panel)
    : QObject(panel)
    , m_ui(ui)
    , m_model(model)
    , m_undo(undo)
    , m_panel(panel)
{
    for (const DatiTextField &entry : kDatiTextFields) {
        QLineEdit *field = (*m_ui).*entry.field;
        connect(field, &QLineEdit::editingFinished, this, [this, field] { commit_text(field); });
    }
    m_ui->lineEdit_CAP->setMaxLength(5);
    m_ui->lineEdit_AnnoCostruzione->setMaxLength(4);
    m_ui->lineEdit_Spese->setPlaceholderText(QStringLiteral("12.345,67"));
    // Marked by a sign in the field, not by colour alone.
    m_codiceErrato = m_ui->lineEdit_CodiceFiscale->addAction(
        m_panel->style()->standardIcon(QStyle::SP_MessageBoxWarning), QLineEdit::TrailingPosition);
    m_codiceErrato->setToolTip(QString::fromUtf8(kAvvisoCodiceFiscale));

    // Unset is the day before the first the field takes, shown as nothing.
    QDateEdit *fine = m_ui->dateEdit_FineLavori;
    fine->setDateRange(min_fine_lavori().addDays(-1), max_fine_lavori());
    fine->setSpecialValueText(tr("non impostata"));
    connect(fine, &QDateEdit::dateChanged, this, [this](const QDate &date) {
        DatiPratica after = m_model->dati();
        if (date < min_fine_lavori())
            after.fineLavori.reset();
        else
            after.fineLavori = date;
        edit(CampoDati::FineLavori, after);
    });
    connect(m_ui->checkBox_AbitazionePrincipale, &QCheckBox::toggled, this, [this](bool on) {
        DatiPratica after = m_model->dati();
        after.abitazionePrincipale = on;
        edit(CampoDati::AbitazionePrincipale, after);
    });
    m_ui->spinBox_AnnoPagamento->setRange(kMinAnnoPagamento, kMaxAnnoPagamento);
    connect(m_ui->spinBox_AnnoPagamento, &QSpinBox::valueChanged, this, [this](int anno) {
        DatiPratica after = m_model->dati();
        after.annoPagamento = anno;
        edit(CampoDati::AnnoPagamento, after);
    });
    m_ui->label_AvvertenzaDetrazione->setText(QString::fromUtf8(kAvvertenzaDetrazione));
    connect(m_model, &PraticaModel::datiChanged, this, &DatiPraticaFields::show);
    show();
}

void DatiPraticaFields::set_riferimenti(const RiferimentiPratica &riferimenti)
{
    m_riferimenti = riferimenti;
    show();
}

void DatiPraticaFields::set_oggi(const QDate &oggi)
{
    m_oggi = oggi;
    show();
}

QDate DatiPraticaFields::oggi() const
{
    return m_oggi.isValid() ? m_oggi : QDate::currentDate();
}

void DatiPraticaFields::edit(CampoDati campo, const DatiPratica &after)
{
    if (after != m_model->dati())
        m_undo->push(new EditDatiCommand(m_model, campo, m_model->dati(), after));
}

void DatiPraticaFields::commit_text(QLineEdit *field)
{
    for (const DatiTextField &entry : kDatiTextFields) {
        if ((*m_ui).*entry.field != field)
            continue;
        const DatiPratica before = m_model->dati();
        if (field->text() == entry.shown(before))
            return;
        DatiPratica after = before;
        const QString motivo = entry.read(field->text(), oggi(), &after);
        if (!motivo.isEmpty()) {
            // Put back first: the box takes the focus, which ends the edit again.
            field->setText(entry.shown(before));
            QMessageBox::warning(m_panel->window(), tr("Attenzione"), motivo);
            return;
        }
        edit(entry.campo, after);
        // The value as the data writes it ("12.345,67"), even when unchanged.
        field->setText(entry.shown(m_model->dati()));
        return;
    }
}

void DatiPraticaFields::commit_texts()
{
    for (const DatiTextField &entry : kDatiTextFields)
        commit_text((*m_ui).*entry.field);
}

void DatiPraticaFields::show()
{
    const DatiPratica &dati = m_model->dati();
    for (const DatiTextField &entry : kDatiTextFields) {
        QLineEdit *field = (*m_ui).*entry.field;
        const QSignalBlocker blocker(field);
        field->setText(entry.shown(dati));
    }
    {
        const QSignalBlocker blocker(m_ui->dateEdit_FineLavori);
        m_ui->dateEdit_FineLavori->setDate(dati.fineLavori.value_or(min_fine_lavori().addDays(-1)));
    }
    {
        const QSignalBlocker blocker(m_ui->checkBox_AbitazionePrincipale);
        m_ui->checkBox_AbitazionePrincipale->setChecked(dati.abitazionePrincipale);
    }
    {
        const QSignalBlocker blocker(m_ui->spinBox_AnnoPagamento);
        m_ui->spinBox_AnnoPagamento->setValue(anno_pagamento(dati, oggi()));
    }
    const bool codiceErrato =
        !dati.codiceFiscale.isEmpty()
        && esito_codice_fiscale(dati.codiceFiscale) == EsitoCodiceFiscale::ControlloErrato;
    m_codiceErrato->setVisible(codiceErrato);
    m_ui->label_AvvisoCodiceFiscale->setText(codiceErrato ? QString::fromUtf8(kAvvisoCodiceFiscale)
                                                          : QString());
    m_ui->label_AvvisoCodiceFiscale->setVisible(codiceErrato);

    show_scadenza(dati);

    const std::optional<Detrazione> detrazione =
        detrazione_pratica(dati, m_riferimenti.aliquote, oggi());
    m_ui->label_Detrazione->setText(detrazione ? detrazione_text(*detrazione) : QString());
    m_ui->label_Detrazione->setVisible(detrazione.has_value());
    m_ui->label_AvvertenzaDetrazione->setVisible(detrazione && detrazione->aliquota);
}

void DatiPraticaFields::show_scadenza(const DatiPratica &dati)
{
    const std::optional<Scadenza> scadenza = scadenza_pratica(dati, m_riferimenti.aperture, oggi());
    QString scadenzaText;
    if (scadenza) {
        scadenzaText = scadenza_text(*scadenza);
        const QString apertura = apertura_text(*scadenza);
        if (!apertura.isEmpty())
            scadenzaText += QStringLiteral(" (") + apertura + u')';
    }
    // Stands out by its weight and a sign, not by colour alone.
    const bool vicina = scadenza && scadenza_vicina(*scadenza);
    m_ui->label_Scadenza->setText(vicina ? QStringLiteral("⚠ ") + scadenzaText : scadenzaText);
    QFont font = m_ui->label_Scadenza->font();
    font.setBold(vicina);
    m_ui->label_Scadenza->setFont(font);
    m_ui->label_Scadenza->setVisible(scadenza.has_value());
}
