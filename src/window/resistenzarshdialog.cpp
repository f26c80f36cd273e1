/*
 * Lets the user pick a class of air permeability and type an Rsh, showing the resulting formula at
 * each change. The combo box and the line edit hold the whole state: formula() and calcolo() read
 * them afresh at each call, so the label, the checks in accept() and the caller see the same
 * values. A refused OK leaves the dialog open with the Rsh selected.
 */
#include "resistenzarshdialog.h"
#include "ui_resistenzarshdialog.h"

#include "base/numbers.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>

ResistenzaRshDialog::ResistenzaRshDialog(const QList<FormulaResistenza> &formule,
                                         const std::optional<CalcoloResistenza> &ultimo,
                                         QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::ResistenzaRshDialog)
    , m_formule(formule)
{
    ui->setupUi(this);
    // Entries go in the order of m_formule, because formula() uses the combo box index as an index
    // into that list.
    for (const FormulaResistenza &f : m_formule)
        ui->comboBox_Permeabilita->addItem(f.classe);
    if (ultimo) {
        const int index = ui->comboBox_Permeabilita->findText(ultimo->formula.classe);
        // findText() gives -1 for a class no longer among the formulas; the first one is then
        // selected.
        ui->comboBox_Permeabilita->setCurrentIndex(std::max(index, 0));
        ui->lineEdit_Rsh->setText(ultimo->rsh);
    }
    // Connected after the fields are filled, so the set-up triggers no updates; the call at the
    // end draws the first formula.
    connect(ui->comboBox_Permeabilita, &QComboBox::currentIndexChanged, this,
            &ResistenzaRshDialog::show_formula);
    connect(ui->lineEdit_Rsh, &QLineEdit::textChanged, this, &ResistenzaRshDialog::show_formula);
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &ResistenzaRshDialog::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    show_formula();
}

ResistenzaRshDialog::~ResistenzaRshDialog() = default;

const FormulaResistenza &ResistenzaRshDialog::formula() const
{
    // With nothing selected the index is -1 and the first formula is taken, so the list must hold
    // at least one.
    return m_formule.at(std::max(ui->comboBox_Permeabilita->currentIndex(), 0));
}

CalcoloResistenza ResistenzaRshDialog::calcolo() const
{
    const FormulaResistenza &f = formula();
    // A class that takes no Rsh gets an empty one, even if text is still in the disabled field.
    return {f, f.usa_rsh() ? rsh_normalizzato(ui->lineEdit_Rsh->text()) : QString()};
}

// The class that takes no Rsh asks for none; the result follows every key.
void ResistenzaRshDialog::show_formula()
{
    const FormulaResistenza &f = formula();
    ui->label_Rsh->setEnabled(f.usa_rsh());
    ui->lineEdit_Rsh->setEnabled(f.usa_rsh());
    // An Rsh that cannot be read reaches formula_text() as an empty optional; a class without Rsh
    // passes 0 instead, so it does not look like a missing entry.
    QString text = formula_text(f, f.usa_rsh() ? rsh_centesimi(ui->lineEdit_Rsh->text())
                                               : std::optional<int>(0));
    if (!f.confermata)
        text += QStringLiteral(" (") + kFormulaDaVerificare + u')';
    ui->label_Formula->setText(text);
}

void ResistenzaRshDialog::refuse(const QString &message)
{
    QMessageBox::warning(this, tr("Errore di inserimento"), message);
    // After the box closes the refused text is still there, selected, so typing replaces it.
    ui->lineEdit_Rsh->selectAll();
    ui->lineEdit_Rsh->setFocus();
}

void ResistenzaRshDialog::accept()
{
    const FormulaResistenza &f = formula();
    // This comes before the range check, which works out a result from the same text and uses it
    // as a number.
    if (f.usa_rsh() && !rsh_centesimi(ui->lineEdit_Rsh->text()))
        return refuse(tr("La resistenza termica della chiusura Rsh deve essere un numero da 0 a "
                         "1, con al più due decimali."));
    // The field's own range, as for a typed value.
    if (!kIntervalloResistenza.contiene(*parse_decimal(calcolo().resistenza())))
        return refuse(kIntervalloResistenza.messaggio());
    QDialog::accept();
}
