// The form's inputs worked out from other figures: a resistance ("ΔR") from
// the supplier's Rsh and class of air permeability, behind each resistance
// field's "Calcola ΔR…", and the area from the closure's width and height.

#include "widget.h"

#include "calcolo/limiti.h"
#include "pratica/chiusura.h"
#include "resistenzarshdialog.h"

#include <QIcon>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>

namespace {

// "ΔR" drawn in the field's text colour: the action of a line edit shows
// only its icon.
QIcon calcola_icon(const QWidget *field)
{
    constexpr int kSide = 32;
    const QString text = QStringLiteral("ΔR");
    QPixmap pixmap(kSide, kSide);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    // As large as the square holds, so that it reads at the field's height.
    QFont font = field->font();
    font.setBold(true);
    for (int pixels = kSide; pixels > 1; --pixels) {
        font.setPixelSize(pixels);
        if (QFontMetrics(font).horizontalAdvance(text) <= kSide)
            break;
    }
    painter.setFont(font);
    // The enabled colour: the field starts disabled, and QIcon greys the
    // disabled mode itself.
    painter.setPen(field->palette().color(QPalette::Active, QPalette::Text));
    painter.drawText(pixmap.rect(), Qt::AlignCenter, text);
    return QIcon(pixmap);
}

} // namespace

// Resistances worked out from Rsh

// Only where the reference data has the formulas.
void Widget::setup_calcolo_resistenza()
{
    load_formule_resistenza();
    if (!m_formule.isEmpty()) {
        add_calcola_action(m_resIN);
        add_calcola_action(m_resFIN);
        action_CalcolaResIN = m_resIN.action;
        action_CalcolaResFIN = m_resFIN.action;
        action_CalcolaResIN->setObjectName(QStringLiteral("action_CalcolaResIN"));
        action_CalcolaResFIN->setObjectName(QStringLiteral("action_CalcolaResFIN"));
        connect(action_CalcolaResIN, &QAction::triggered, this, &Widget::calcola_resIN);
        connect(action_CalcolaResFIN, &QAction::triggered, this, &Widget::calcola_resFIN);
    }
    connect(comboBox_ChiuIN, &QComboBox::activated, this, &Widget::on_activated_chiuIN);
    connect(comboBox_ChiuFin, &QComboBox::activated, this, &Widget::on_activated_chiuFIN);
}

Widget::LatoResistenza &Widget::lato_resistenza(const QLineEdit *field)
{
    return field == lineEdit_ResIN ? m_resIN : m_resFIN;
}

void Widget::add_calcola_action(LatoResistenza &lato)
{
    lato.action = lato.field->addAction(calcola_icon(lato.field), QLineEdit::TrailingPosition);
    lato.action->setText(tr("Calcola ΔR…"));
    lato.action->setToolTip(tr("Calcola ΔR… dalla resistenza termica Rsh e dalla classe di "
                               "permeabilità all'aria della chiusura"));
    lato.action->setVisible(resistenza_inserita(lato.list->currentText()));
}

// The value shown as a listed type's is: disabled and read-only, so that no
// check of the field rounds it to its two decimals.
void Widget::calcola_resistenza(LatoResistenza &lato)
{
    ResistenzaRshDialog dialog(m_formule, lato.calcolo ? lato.calcolo : lato.ultimo, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    show_calcolo(lato, dialog.calcolo());
}

void Widget::show_calcolo(LatoResistenza &lato, const CalcoloResistenza &calcolo)
{
    lato.ultimo = calcolo;
    lato.calcolo = calcolo;
    lato.field->setReadOnly(false);
    lato.field->setText(calcolo.resistenza());
    lato.field->setReadOnly(true);
    lato.field->setEnabled(false);
}

// Choosing the same entry runs no handler of the selection: the resistance
// worked out is worked out again from its class and Rsh.
void Widget::riattiva_calcolo(LatoResistenza &lato)
{
    if (lato.calcolo && resistenza_inserita(lato.list->currentText()))
        calcola_resistenza(lato);
}

void Widget::calcola_resIN()
{
    calcola_resistenza(m_resIN);
}

void Widget::calcola_resFIN()
{
    calcola_resistenza(m_resFIN);
}

void Widget::on_activated_chiuIN(int)
{
    riattiva_calcolo(m_resIN);
}

void Widget::on_activated_chiuFIN(int)
{
    riattiva_calcolo(m_resFIN);
}

void Widget::clear_calcoli()
{
    for (LatoResistenza *lato : {&m_resIN, &m_resFIN}) {
        lato->calcolo.reset();
        lato->ultimo.reset();
    }
}

// Sizes

// The sizes fill the area; an area typed by hand is no longer theirs. The
// units are in the list before its handler is connected.
void Widget::setup_dimensioni()
{
    comboBox_UnitaDimensioni->addItems(unita_dimensioni());
    connect(lineEdit_Larghezza, &QLineEdit::editingFinished, this, &Widget::check_inputLarghezza);
    connect(lineEdit_Altezza, &QLineEdit::editingFinished, this, &Widget::check_inputAltezza);
    connect(comboBox_UnitaDimensioni, &QComboBox::currentIndexChanged, this,
            &Widget::on_combobox_selectUnita);
    connect(lineEdit_SUP, &QLineEdit::textEdited, this, &Widget::area_digitata);
}

std::optional<Dimensioni> Widget::form_dimensioni() const
{
    const QString unita = comboBox_UnitaDimensioni->currentText();
    const std::optional<int> larghezza = lato_dimensione(lineEdit_Larghezza->text(), unita);
    const std::optional<int> altezza = lato_dimensione(lineEdit_Altezza->text(), unita);
    if (!larghezza || !altezza)
        return std::nullopt;
    return Dimensioni{*larghezza, *altezza, unita};
}

void Widget::refuse_dimensione(QLineEdit *field, const QString &message)
{
    m_checkingDimensione = true;
    QMessageBox::warning(this, tr("Errore di inserimento"), message);
    field->selectAll();
    field->setFocus();
    m_checkingDimensione = false;
}

// A side is checked as it is left; both valid, their area replaces the area
// field's, as text that its own check leaves as it is.
void Widget::check_dimensione(QLineEdit *field)
{
    if (m_checkingDimensione || field->text().trimmed().isEmpty())
        return;
    const QString unita = comboBox_UnitaDimensioni->currentText();
    if (!lato_dimensione(field->text(), unita)) {
        const QString side = field == lineEdit_Larghezza ? tr("La larghezza") : tr("L'altezza");
        return refuse_dimensione(field, tr("%1 deve essere un numero intero da 1 a %2 %3.")
                                            .arg(side)
                                            .arg(lato_massimo(unita))
                                            .arg(unita));
    }
    const std::optional<Dimensioni> dimensioni = form_dimensioni();
    if (!dimensioni)
        return;
    const QString area = area_dimensioni(*dimensioni);
    if (!kIntervalloSuperficie.contiene(*parse_decimal(area)))
        return refuse_dimensione(field, tr("Le dimensioni %1 danno una superficie di %2 m²: la "
                                           "superficie deve essere al massimo di %3 m².")
                                            .arg(dimensioni_text(*dimensioni), area,
                                                 plain_number_text(kIntervalloSuperficie.massimo)));
    if (lineEdit_SUP->text() != area)
        lineEdit_SUP->setText(area);
}

void Widget::check_inputLarghezza()
{
    check_dimensione(lineEdit_Larghezza);
}

void Widget::check_inputAltezza()
{
    check_dimensione(lineEdit_Altezza);
}

// Another unit gives the same numbers another area and another largest side.
void Widget::on_combobox_selectUnita(int)
{
    check_dimensione(lineEdit_Larghezza);
    if (lato_dimensione(lineEdit_Larghezza->text(), comboBox_UnitaDimensioni->currentText())
        || lineEdit_Larghezza->text().trimmed().isEmpty())
        check_dimensione(lineEdit_Altezza);
}

void Widget::clear_dimensioni()
{
    lineEdit_Larghezza->clear();
    lineEdit_Altezza->clear();
}

void Widget::area_digitata(const QString &)
{
    clear_dimensioni();
}
