#include "chiusuraselezionata.h"
#include "ui_chiusuraselezionata.h"

#include "base/numbers.h"
#include "calcolo/limiti.h"
#include "pratica/dossier.h"
#include "wheelguard.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalBlocker>
#include <QSpinBox>

#include <algorithm>

namespace {

// Each list field with the closure's value it edits; its first entry, empty,
// is no value.
struct ListField
{
    QComboBox *Ui::ChiusuraSelezionata::*list;
    QLabel *Ui::ChiusuraSelezionata::*label;
    QString Chiusura::*field;
    const QStringList &(*values)();
};

using Form = Ui::ChiusuraSelezionata;
const ListField kListFields[] = {
    {&Form::comboBox_TipoSchermatura, &Form::label_TipoSchermatura, &Chiusura::tipoSchermatura,
     tipi_schermatura},
    {&Form::comboBox_Installazione, &Form::label_Installazione, &Chiusura::installazione,
     installazioni},
    {&Form::comboBox_Modalita, &Form::label_Modalita, &Chiusura::modalitaCalcolo, modalita_calcolo},
    {&Form::comboBox_Materiale, &Form::label_Materiale, &Chiusura::materiale, materiali},
    {&Form::comboBox_Meccanismo, &Form::label_Meccanismo, &Chiusura::meccanismo, meccanismi},
};

// A resistance as the declaration marks it: typed under "Altra".
QString resistenza_text(const QString &tipo, const QString &resistenza)
{
    return QStringLiteral("%1, R %2 m²K/W%3")
        .arg(tipo, resistenza,
             resistenza_inserita(tipo) ? QStringLiteral(" (inserito manualmente)") : QString());
}

} // namespace

ChiusuraSelezionata::ChiusuraSelezionata(QWidget *parent)
    : QGroupBox(parent)
    , m_ui(std::make_unique<Ui::ChiusuraSelezionata>())
{
    m_ui->setupUi(this);
    for (const ListField &list : kListFields) {
        m_etichette << ((*m_ui).*list.label)->text();
        QComboBox *box = (*m_ui).*list.list;
        WheelGuard::guard(box);
        box->addItem(QString());
        box->addItems(list.values());
        // Every value reads whole: the list keeps the width of its longest.
        box->setMinimumWidth(box->sizeHint().width());
        connect(box, &QComboBox::activated, this, [this, box, field = list.field] {
            edit([&](Chiusura &c) { c.*field = box->currentText(); });
        });
    }
    m_ui->spinBox_Pezzi->setRange(kMinPezzi, kMaxPezzi);
    WheelGuard::guard(m_ui->spinBox_Pezzi);
    connect(m_ui->spinBox_Pezzi, &QSpinBox::valueChanged, this,
            [this](int pezzi) { edit([pezzi](Chiusura &c) { c.pezzi = pezzi; }); });
    connect(m_ui->lineEdit_SupFinestrata, &QLineEdit::editingFinished, this,
            &ChiusuraSelezionata::edit_superficie_finestrata);
    show_chiusura(std::nullopt);
}

ChiusuraSelezionata::~ChiusuraSelezionata() = default;

void ChiusuraSelezionata::show_chiusura(const std::optional<Chiusura> &chiusura,
                                        const QList<Riproposto> &riproposti)
{
    m_chiusura = chiusura;
    const Chiusura shown = chiusura.value_or(Chiusura());
    show_dati(shown);
    show_riproposti(riproposti);
    for (const ListField &list : kListFields) {
        QComboBox *box = (*m_ui).*list.list;
        const QSignalBlocker blocker(box);
        box->setCurrentIndex(std::max(0, box->findText(shown.*list.field)));
    }
    {
        const QSignalBlocker blocker(m_ui->spinBox_Pezzi);
        m_ui->spinBox_Pezzi->setValue(shown.pezzi);
    }
    {
        const QSignalBlocker blocker(m_ui->lineEdit_SupFinestrata);
        m_ui->lineEdit_SupFinestrata->setText(area_text(shown.superficieFinestrata));
    }
    // Marked by a sign and words, not by colour alone.
    const std::optional<QString> avviso = avviso_superfici(shown);
    m_ui->label_AvvisoSuperfici->setText(
        avviso ? QStringLiteral("⚠ ") + avviso->at(0).toUpper() + avviso->mid(1) : QString());
    m_ui->label_AvvisoSuperfici->setVisible(avviso.has_value());
    setEnabled(chiusura.has_value());
}

// What the saving was computed with, as the form had it; nothing for no
// closure.
void ChiusuraSelezionata::show_dati(const Chiusura &c)
{
    if (!m_chiusura) {
        for (QLabel *label : {m_ui->label_Iniziale, m_ui->label_Finale, m_ui->label_Infisso})
            label->clear();
        return;
    }
    m_ui->label_Iniziale->setText(tr("Iniziale: ")
                                  + resistenza_text(c.chiusuraIniziale, c.resistenzaIniziale));
    m_ui->label_Finale->setText(tr("Finale: ")
                                + resistenza_text(c.chiusuraFinale, c.resistenzaFinale));
    // As the shutters' lines: what the value comes from, then the value.
    const QString infisso = c.trasmittanzaManuale
                                ? tr("U %1 W/m²K (inserito manualmente)").arg(c.trasmittanza)
                                : tr("%1, %2, U %3 W/m²K").arg(c.telaio, c.vetro, c.trasmittanza);
    m_ui->label_Infisso->setText(
        tr("Infisso: %1; superficie %2 m²%3")
            .arg(infisso, c.superficie, c.pezzi > 1 ? tr(" per pezzo") : QString()));
}

// Marked by words and weight, not by colour alone; what the value was is
// in the list's tooltip.
void ChiusuraSelezionata::show_riproposti(const QList<Riproposto> &riproposti)
{
    for (qsizetype i = 0; i < m_etichette.size(); ++i) {
        const ListField &list = kListFields[i];
        QLabel *label = (*m_ui).*list.label;
        QComboBox *box = (*m_ui).*list.list;
        const auto riproposto =
            std::find_if(riproposti.cbegin(), riproposti.cend(),
                         [&list](const Riproposto &r) { return r.campo == list.field; });
        const bool marked = riproposto != riproposti.cend();
        QString text = m_etichette.at(i);
        if (marked)
            text.insert(text.size() - 1, tr(" (nuova proposta)"));
        label->setText(text);
        QFont font = label->font();
        font.setBold(marked);
        label->setFont(font);
        box->setToolTip(
            marked ? tr("Proposto di nuovo dai dati corretti della chiusura; prima: %1")
                         .arg(riproposto->prima.isEmpty() ? tr("nessun valore") : riproposto->prima)
                   : QString());
    }
}

void ChiusuraSelezionata::commit()
{
    if (m_chiusura
        && m_ui->lineEdit_SupFinestrata->text() != area_text(m_chiusura->superficieFinestrata))
        edit_superficie_finestrata();
}

void ChiusuraSelezionata::edit(const std::function<void(Chiusura &)> &change)
{
    if (!m_chiusura)
        return;
    Chiusura changed = *m_chiusura;
    change(changed);
    if (changed == *m_chiusura)
        return;
    m_chiusura = changed;
    emit chiusuraEdited(changed);
}

// As the form's area, a comma reads as the point; empty is no value. The
// closure keeps the value as typed, the field shows it with two decimals.
void ChiusuraSelezionata::edit_superficie_finestrata()
{
    QLineEdit *field = m_ui->lineEdit_SupFinestrata;
    const QString text = field->text().trimmed().replace(u',', u'.');
    const QString kept = m_chiusura ? m_chiusura->superficieFinestrata : QString();
    if (!text.isEmpty() && !superficie_finestrata_valida(text)) {
        // Back to the closure's value before the box takes the focus, so
        // that leaving the field meanwhile finds nothing to change.
        {
            const QSignalBlocker blocker(field);
            field->setText(area_text(kept));
        }
        QMessageBox::warning(window(), tr("Inserimento non valido"),
                             tr("La superficie finestrata protetta deve essere un numero %1.")
                                 .arg(regola_superficie_finestrata(QString())));
        return;
    }
    {
        const QSignalBlocker blocker(field);
        field->setText(area_text(text));
    }
    // The same area written otherwise ("1.2" again as "1.20") is no edit.
    if (area_text(text) != area_text(kept))
        edit([&text](Chiusura &c) { c.superficieFinestrata = text; });
}
