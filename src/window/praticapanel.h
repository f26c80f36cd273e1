#pragma once

#include "documenti/righepratica.h"
#include "pratica/chiusura.h"
#include "pratica/datipratica.h"
#include "pratica/dossier.h"
#include "pratica/pratica.h"
#include "storage/praticalock.h"

#include <QDate>
#include <QGroupBox>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

class DatiPraticaFields;
class PraticaModel;
class PraticheRecenti;
class QAction;
class QLineEdit;
class QUndoStack;
class RecoveryCopy;
struct StaleCopy;

namespace Ui {
class PraticaPanel;
}

// The job beside the form: its building's data, its closures with their
// total, and its file and declaration. The window offers it the closure whose
// result it shows; the panel tells the window its file's name and whether it
// has unsaved changes, and when the form is wanted again.
class PraticaPanel : public QGroupBox
{
    Q_OBJECT

public:
    explicit PraticaPanel(QWidget *parent = nullptr);
    ~PraticaPanel() override;

    // The closure whose result the window shows, until it is withdrawn.
    void offer_chiusura(const Chiusura &chiusura);
    void withdraw_chiusura();
    // A result is on offer and the job already holds closures: closing would
    // lose a result that probably belongs to it.
    bool offer_pending() const;

    Pratica pratica() const;
    PraticaModel *pratica_model() const { return m_model; }
    QUndoStack *undo_stack() const { return m_undo; }
    RecoveryCopy *recovery_copy() const { return m_copy; }

    // What opening a job file asks of the reference data: why the job may
    // not open, or that the user chose not to, or the closures it opens with
    // instead of the file's (an undoable change); by default none of these.
    struct Apertura
    {
        QString rifiuto;
        bool annullata = false;
        std::optional<QList<Chiusura>> ricalcolate;
    };
    using VerificaApertura = std::function<Apertura(const Pratica &letta)>;
    void set_verifica_apertura(VerificaApertura verifica) { m_verifica = std::move(verifica); }
    // The dossier's values the program proposes for a closure's inputs, read
    // from the reference data; none where they cannot be read.
    using PropostaDossier = std::function<std::optional<Chiusura>(const Chiusura &chiusura)>;
    void set_proposta_dossier(PropostaDossier proposta) { m_proposta = std::move(proposta); }
    // The reference data the deadline and the relief are computed from.
    void set_riferimenti(const RiferimentiPratica &riferimenti);
    // The day the deadline counts to; today's unless set (tests fix it).
    void set_oggi(const QDate &oggi);

    // Before anything that would drop the job: true when it may go.
    bool maybe_save();
    // Opens the job file, or shows why it cannot and leaves the job as it was.
    bool apri_pratica(const QString &path);
    // A job of the recent list; one whose file is gone leaves the list.
    void apri_recente(const QString &path);
    // Offers back, one by one, the jobs programs ended without saving.
    void offer_recovery();

    // Handlers of the panel's buttons and keys, connected explicitly like the
    // form's.
    void Aggiungi();
    void Rimuovi();
    // The selected closure's inputs back in the form, to be corrected in
    // place: the result computed next replaces them ("Aggiorna chiusura").
    void Modifica();
    void AggiornaChiusura();
    // Ends a correction, the closure left as it was.
    void annulla_modifica();
    bool in_modifica() const { return m_modifica.has_value(); }
    void NuovaPratica();
    void ApriPratica();
    // To the job's own file; a job never saved asks for a name.
    bool SalvaPratica();
    bool SalvaPraticaConNome();
    void Dichiarazione();
    void copia_righe();

signals:
    // The job's file name (empty before it is saved or opened) and whether it
    // has changes not yet saved.
    void documentChanged(const QString &fileName, bool modified);
    // A closure went into the job: the form is where the next one starts.
    void chiusuraAdded();
    // A job was opened; its last closure, for the form to start from.
    void praticaOpened(const Chiusura &last);
    // A closure to be corrected: its inputs are wanted in the form.
    void modificaRequested(const Chiusura &chiusura);

private:
    void setup_table();
    void setup_shortcuts();
    // The correction's buttons, and the changes that end a correction.
    void setup_modifica();
    void show_undo_state();
    void show_scadenza(const QString &text, bool vicina);
    // The job's file, and what it held when it was opened or saved; the lock
    // of any other file goes.
    void set_current_file(const QString &path, const std::optional<FileStamp> &stamp = {});
    void tell_document();
    void show_pratica_state();
    void show_selected_chiusura();
    void edit_selected_chiusura(const Chiusura &chiusura);
    void apri_scheda_portale();
    bool pratica_is_empty() const;
    QList<int> selected_rows() const;
    bool commit_open_editor();
    void show_modifica();
    bool result_summable(const Chiusura &chiusura, const QString &refusal);
    bool other_building_confirmed(const Chiusura &chiusura, std::optional<int> replaced,
                                  const QString &confirm);
    bool save_to(const QString &path);
    bool holds_lock(const QString &path) const;
    bool lock_pratica(const QString &path, bool saving, std::unique_ptr<PraticaLock> *lock);
    void show_unprotected();
    void show_pratica(const Pratica &pratica);
    bool has_unsaved_changes() const;
    void keep_copy();
    void show_copy_outcome(const QString &error);
    void recupera(const StaleCopy &copy);
    void ricorda_pratica();
    void show_mancanti(const QStringList &files);

    std::unique_ptr<Ui::PraticaPanel> m_ui;
    PraticaModel *m_model = nullptr;
    QUndoStack *m_undo = nullptr;
    QAction *m_undoAction = nullptr;
    QAction *m_redoAction = nullptr;
    // The job's file, absolute; empty until the job is saved or opened.
    QString m_praticaPath;
    // The lock beside the job's file while the job is on screen; none for a
    // job never saved, or where no lock can be written beside its file.
    std::unique_ptr<PraticaLock> m_lock;
    // The file as it was opened or last saved, so that a change made by
    // another program meanwhile is not saved over unasked.
    std::optional<FileStamp> m_stamp;
    std::optional<Chiusura> m_offered;
    // The row of the closure being corrected in the form.
    std::optional<int> m_modifica;
    // The last corrected closure with the dossier's values proposed again,
    // marked in its box while it stays as the correction left it.
    std::optional<std::pair<Chiusura, QList<Riproposto>>> m_riproposti;
    VerificaApertura m_verifica;
    PropostaDossier m_proposta;
    DatiPraticaFields *m_dati = nullptr;
    RecoveryCopy *m_copy = nullptr;
    std::unique_ptr<PraticheRecenti> m_recenti;
    // A failing copy is told once, not at every change.
    bool m_copyFailureShown = false;
};
