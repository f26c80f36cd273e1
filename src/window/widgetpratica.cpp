// The window with its job: the title that names the job's file, the
// questions before the window closes, the form filled from a closure (an
// opened job's building, a closure to correct), an opened job held to
// today's reference data, and the jobs given to open at start.

#include "widget.h"

#include "base/version.h"
#include "pratica/dossier.h"
#include "pratica/pratica.h"
#include "ricalcoloquestion.h"
#include "riferimenti/verifica.h"
#include "saveoutcome.h"

#include <QCloseEvent>
#include <QMessageBox>

// Qt marks a change only where the title has its "[*]".
void Widget::show_document(const QString &fileName, bool modified)
{
    if (!fileName.isEmpty())
        setWindowTitle(fileName + QStringLiteral("[*] – ") + kProgramTitle);
    else
        setWindowTitle(modified ? kProgramTitle + QStringLiteral("[*]") : kProgramTitle);
    setWindowModified(modified);
}

void Widget::closeEvent(QCloseEvent *event)
{
    if (result_may_go() && groupBox_Pratica->maybe_save())
        event->accept();
    else
        event->ignore();
}

// A result computed for a job with closures and not added to it is probably
// one more window of it, or the correction of one: "Salva" adds it, or
// updates the closure, before the job's own question.
bool Widget::result_may_go()
{
    if (!groupBox_Pratica->offer_pending())
        return true;
    const QString text =
        groupBox_Pratica->in_modifica()
            ? tr("La chiusura in modifica non è stata aggiornata con il risultato calcolato.")
            : tr("Il risultato calcolato non è stato aggiunto alla pratica.");
    switch (ask_save_discard_cancel(this, tr("Risultato non aggiunto"), text)) {
    case QMessageBox::Save:
        if (groupBox_Pratica->in_modifica())
            groupBox_Pratica->AggiornaChiusura();
        else
            groupBox_Pratica->Aggiungi();
        return true;
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

// One place for every input of the form a closure gives back: the
// building of an opened job, for its next window; the whole closure, to be
// corrected. The lists run their handlers as for a user; the texts a user
// types follow.
void Widget::riempi_form(const Chiusura &chiusura, Riempimento riempimento)
{
    Pulisci();
    comboBox_Prov->setCurrentText(chiusura.provincia);
    m_comuneField->choose_comune(chiusura.comune, altro_nome(chiusura));
    comboBox_Amb->setCurrentText(chiusura.confine);
    comboBox_impterm->setCurrentText(chiusura.impianto);
    if (riempimento == Riempimento::Edificio)
        return;
    lineEdit_SUP->setText(chiusura.superficie);
    if (chiusura.dimensioni) {
        comboBox_UnitaDimensioni->setCurrentText(chiusura.dimensioni->unita);
        lineEdit_Larghezza->setText(QString::number(chiusura.dimensioni->larghezza));
        lineEdit_Altezza->setText(QString::number(chiusura.dimensioni->altezza));
    }
    choose_resistance(comboBox_ChiuIN, lineEdit_ResIN, chiusura.chiusuraIniziale,
                      chiusura.resistenzaIniziale);
    choose_resistance(comboBox_ChiuFin, lineEdit_ResFin, chiusura.chiusuraFinale,
                      chiusura.resistenzaFinale);
    // A resistance worked out from Rsh comes back as worked out.
    if (chiusura.calcoloIniziale)
        show_calcolo(m_resIN, *chiusura.calcoloIniziale);
    if (chiusura.calcoloFinale)
        show_calcolo(m_resFIN, *chiusura.calcoloFinale);
    if (chiusura.trasmittanzaManuale) {
        checkBox->setChecked(true);
        lineEdit_trasmittanza->setText(chiusura.trasmittanza);
    } else {
        comboBox_tipotelaio->setCurrentText(chiusura.telaio);
        comboBox_tipovetro->setCurrentText(chiusura.vetro);
    }
}

// A listed type fills its resistance from the reference data; "Altra" opens
// the field for the closure's own.
void Widget::choose_resistance(QComboBox *list, QLineEdit *field, const QString &tipo,
                               const QString &resistenza)
{
    list->setCurrentText(tipo);
    if (resistenza_inserita(tipo))
        field->setText(resistenza);
}

std::optional<Chiusura> Widget::proposta_dossier_db(const Chiusura &chiusura)
{
    const DbConnection db = get_db_connection();
    if (!db)
        return std::nullopt;
    return proposta_dossier(chiusura, db.get());
}

// A job file's closures against today's reference data: a name it lacks
// refuses the job, and values that differ are asked about before anything
// opens.
PraticaPanel::Apertura Widget::verifica_apertura(const Pratica &letta)
{
    PraticaPanel::Apertura apertura;
    if (letta.chiusure.isEmpty())
        return apertura;
    std::optional<VerificaRiferimenti> verifica;
    QString error;
    {
        const DbConnection db = get_db_connection();
        if (!db) {
            apertura.rifiuto = tr("I dati di riferimento non sono disponibili per confrontarli "
                                  "con la pratica.");
            return apertura;
        }
        verifica = verifica_riferimenti(db.get(), letta.chiusure, &error);
    }
    if (!verifica)
        apertura.rifiuto = tr("Errore durante la lettura dei dati di riferimento:") + u'\n' + error;
    else if (!verifica->rifiuto.isEmpty())
        apertura.rifiuto = verifica->rifiuto;
    else if (!verifica->differenze.isEmpty() && !ask_ricalcolo(this, verifica->differenze))
        apertura.annullata = true;
    else if (!verifica->differenze.isEmpty())
        apertura.ricalcolate = verifica->ricalcolate;
    return apertura;
}

void Widget::apri_argomenti(const QStringList &arguments)
{
    // A job just recovered is not dropped unasked.
    if (arguments.size() == 1 && groupBox_Pratica->maybe_save())
        groupBox_Pratica->apri_pratica(arguments.first());
}

void Widget::avvia(const QStringList &arguments)
{
    groupBox_Pratica->offer_recovery();
    apri_argomenti(arguments);
}
