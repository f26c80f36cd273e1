#include "chiusuraselezionata.h"
#include "ui_chiusuraselezionata.h"

#include "base/numbers.h"
#include "calcolo/limiti.h"
#include "pratica/dossier.h"
#include "wheelguard.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalBlocker>
#include <QSpinBox>

namespace {

// Each list field with the closure's value it edits; its first entry, empty,
// is no value.
struct ListField
{
    QComboBox *Ui::ChiusuraSelezionata::*list;
    QString Chiusura::*field;
    const QStringList &(*values)();
};

const ListField kListFields[] = {
    {&Ui::ChiusuraSelezionata::comboBox_TipoSchermatura, &Chiusura::tipoSchermatura,
     tipi_schermatura},
    {&Ui::ChiusuraSelezionata::comboBox_Installazione, &Chiusura::installazione, installazioni},
    {&Ui::ChiusuraSelezionata::comboBox_Modalita, &Chiusura::modalitaCalcolo, modalita_calcolo},
    {&Ui::ChiusuraSelezionata::comboBox_Materiale, &Chiusura::materiale, materiali},
    {&Ui::ChiusuraSelezionata::comboBox_Meccanismo, &Chiusura::meccanismo, meccanismi},
};

} // namespace

ChiusuraSelezionata::ChiusuraSelezionata(QWidget *parent)
    : QGroupBox(parent)
    , m_ui(std::make_unique<Ui::ChiusuraSelezionata>())
{
    m_ui->setupUi(this);
    for (const ListField &list : kListFields) {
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

void ChiusuraSelezionata::show_chiusura(const std::optional<Chiusura> &chiusura)
{
    m_chiusura = chiusura;
    const Chiusura shown = chiusura.value_or(Chiusura());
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
