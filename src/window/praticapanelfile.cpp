// The job's file: new, open, recent, save and save as, with the lock beside
// an open job and the question for a file another program changed; the
// file's name and unsaved changes told to the window, the unsaved-changes
// question, and the recovery copy kept while there are changes and offered
// back at start.

#include "praticapanel.h"

#include "ui_praticapanel.h"

#include "datipraticafields.h"
#include "model/praticacommands.h"
#include "model/praticamodel.h"
#include "pratica/scadenza.h"
#include "praticaquestions.h"
#include "recoveryquestion.h"
#include "savedialog.h"
#include "saveoutcome.h"
#include "storage/praticafile.h"
#include "storage/praticalock.h"
#include "storage/praticherecenti.h"
#include "storage/recoverycopy.h"
#include "storage/savepaths.h"

#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QUndoStack>

namespace {

const auto kPraticaFilter = QStringLiteral("Pratica Velandra (*.velandra)");

} // namespace

void PraticaPanel::set_current_file(const QString &path, const std::optional<FileStamp> &stamp)
{
    m_praticaPath = path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
    m_stamp = stamp;
    // The job that was on screen is closed: its file is free for others.
    if (m_lock && !same_file(m_lock->pratica(), m_praticaPath))
        m_lock.reset();
    m_undo->setClean();
    tell_document();
}

void PraticaPanel::tell_document()
{
    emit documentChanged(m_praticaPath.isEmpty() ? QString() : QFileInfo(m_praticaPath).fileName(),
                         !m_undo->isClean());
}

// A new job emptied again by hand has nothing to lose.
bool PraticaPanel::has_unsaved_changes() const
{
    return !m_undo->isClean() && !(m_praticaPath.isEmpty() && pratica_is_empty());
}

void PraticaPanel::keep_copy()
{
    if (has_unsaved_changes())
        m_copy->changed();
    else
        m_copy->remove();
}

void PraticaPanel::show_copy_outcome(const QString &error)
{
    if (error.isEmpty()) {
        m_copyFailureShown = false;
    } else if (!m_copyFailureShown) {
        m_copyFailureShown = true;
        m_ui->label_Stato->setText(tr("Copia di sicurezza non scritta: ") + error);
    }
}

// A text a field refused counts as a change not saved: "Non salvare" drops
// it, "Salva" shows its box again.
bool PraticaPanel::maybe_save()
{
    const bool refused = m_dati->has_refused() || !commit_open_editor();
    if (!refused && !has_unsaved_changes())
        return true;
    const QString text = tr("La pratica contiene modifiche non salvate. Salvarle?");
    switch (ask_save_discard_cancel(window(), tr("Pratica non salvata"), text)) {
    case QMessageBox::Save:
        return SalvaPratica();
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

void PraticaPanel::NuovaPratica()
{
    if (!maybe_save())
        return;
    m_dati->show_testi(QString(), QString(), QString());
    m_model->setChiusure({});
    m_model->setDati({});
    m_dati->restart();
    m_undo->clear();
    set_current_file(QString());
}

void PraticaPanel::ApriPratica()
{
    if (!maybe_save())
        return;
    const QString path = QFileDialog::getOpenFileName(window(), tr("Apri una pratica"),
                                                      proposed_folder(), kPraticaFilter);
    if (!path.isEmpty())
        apri_pratica(path);
}

bool PraticaPanel::apri_pratica(const QString &path)
{
    QString error;
    const std::optional<Pratica> opened = read_pratica(path, &error);
    const std::optional<FileStamp> stamp = opened ? file_stamp(path) : std::nullopt;
    // Taken before the reference data's questions, so that a job open
    // elsewhere asks nothing else; let go if the job does not open after all.
    std::unique_ptr<PraticaLock> lock;
    if (opened && !holds_lock(path) && !lock_pratica(path, false, &lock))
        return false;
    const CorrezioniPratica corrette = opened ? correggi_pratica(*opened) : CorrezioniPratica();
    const Apertura apertura = opened && m_verifica ? m_verifica(corrette.pratica) : Apertura();
    if (!opened || !apertura.rifiuto.isEmpty()) {
        QMessageBox::critical(window(), tr("Errore"),
                              tr("Impossibile aprire la pratica:") + u'\n' + path + u'\n'
                                  + (opened ? apertura.rifiuto : error));
        return false;
    }
    if (apertura.annullata)
        return false;
    show_pratica(corrette.pratica);
    // The job's own file opened again keeps the lock it has.
    if (!holds_lock(path))
        m_lock = std::move(lock);
    set_current_file(path, stamp);
    ricorda_pratica();
    // Opened as the file holds it, so that undoing the recalculation gives
    // back the file's values.
    if (apertura.ricalcolate)
        m_undo->push(
            new RicalcolaCommand(m_model, corrette.pratica.chiusure, *apertura.ricalcolate));
    // What the file held against the fields' rules: said, and the job marked
    // as changed, so that saving it writes what is on screen.
    if (!corrette.righe.isEmpty()) {
        m_undo->resetClean();
        QMessageBox::information(window(), tr("Pratica aperta con correzioni"),
                                 tr("Alcuni valori della pratica non seguono le regole dei "
                                    "campi:")
                                     + u'\n' + corrette.righe.join(u'\n'));
    }
    // After the changes above, which clear the status line.
    if (!m_lock)
        show_unprotected();
    if (!opened->chiusure.isEmpty())
        emit praticaOpened(m_model->chiusure().last());
    return true;
}

bool PraticaPanel::holds_lock(const QString &path) const
{
    return m_lock && m_lock->held() && same_file(m_lock->pratica(), path);
}

// The lock of the job file at path, before opening or saving it: true with
// it in *lock, or with none where none can be written beside the file; false
// when another program has the job open and the user leaves it to that one.
bool PraticaPanel::lock_pratica(const QString &path, bool saving,
                                std::unique_ptr<PraticaLock> *lock)
{
    auto candidate = std::make_unique<PraticaLock>(path);
    switch (candidate->take()) {
    case PraticaLock::Outcome::Taken:
        *lock = std::move(candidate);
        return true;
    case PraticaLock::Outcome::Unwritable:
        return true;
    case PraticaLock::Outcome::HeldHere:
        // Its program runs: taking its lock would give the job two editors.
        QMessageBox::critical(
            window(), tr("Errore"),
            (saving ? tr("Impossibile salvare la pratica:") : tr("Impossibile aprire la pratica:"))
                + u'\n' + path + u'\n' + tr("La pratica è già aperta in un'altra finestra."));
        return false;
    case PraticaLock::Outcome::HeldElsewhere:
        break;
    }
    if (!ask_held_elsewhere(window(), candidate->holder(), path, saving))
        return false;
    // A lock that cannot be removed leaves the job unprotected, as the
    // status line then says.
    if (candidate->take_over())
        *lock = std::move(candidate);
    return true;
}

void PraticaPanel::show_unprotected()
{
    m_ui->label_Stato->setText(tr("Pratica aperta senza protezione: non è possibile scrivere "
                                  "accanto al file il segno che la pratica è aperta"));
}

void PraticaPanel::show_pratica(const Pratica &pratica)
{
    m_dati->show_testi(pratica.committente, pratica.immobile, pratica.dichiarante);
    m_model->setChiusure(pratica.chiusure);
    m_model->setDati(pratica.dati);
    m_dati->restart();
    m_undo->clear();
}

void PraticaPanel::offer_recovery()
{
    for (const StaleCopy &copy : stale_copies()) {
        if (!copy.job) {
            show_refused_copy(window(), set_aside(copy), copy.error);
            continue;
        }
        switch (ask_recovery(window(), *copy.job)) {
        case RecoveryChoice::Recupera:
            if (maybe_save())
                recupera(copy);
            break;
        case RecoveryChoice::Scarta:
            discard_stale(copy);
            break;
        case RecoveryChoice::PiuTardi:
            break;
        }
    }
}

// As its program left it: unsaved, under its own file's name if it had one.
void PraticaPanel::recupera(const StaleCopy &copy)
{
    show_pratica(copy.job->pratica);
    set_current_file(copy.job->originale);
    m_undo->resetClean();
    m_copy->adopt(copy);
    if (!copy.job->pratica.chiusure.isEmpty())
        emit praticaOpened(copy.job->pratica.chiusure.last());
}

bool PraticaPanel::SalvaPratica()
{
    if (m_praticaPath.isEmpty())
        return SalvaPraticaConNome();
    if (!commit_open_editor())
        return false;
    return save_to(m_praticaPath);
}

bool PraticaPanel::SalvaPraticaConNome()
{
    if (!commit_open_editor())
        return false;
    const QString proposed =
        m_praticaPath.isEmpty()
            ? proposed_path(pratica_stem(QStringLiteral("Pratica"), pratica(), QDate::currentDate(),
                                         QStringLiteral("Pratica")),
                            QStringLiteral(".velandra"))
            : QDir::toNativeSeparators(m_praticaPath);
    const QString path = ask_save_path(window(), tr("Salva la pratica"), proposed,
                                       {{kPraticaFilter, QStringLiteral("velandra")}});
    return !path.isEmpty() && save_to(path);
}

bool PraticaPanel::save_to(const QString &path)
{
    // The job's own file, changed since this program read or wrote it, is
    // not saved over unasked. One removed meanwhile holds nothing to lose and
    // is written again; a job recovered under its file's name has no state of
    // the file to compare.
    if (m_stamp && !m_praticaPath.isEmpty() && same_file(path, m_praticaPath)
        && QFileInfo::exists(path)) {
        const std::optional<FileStamp> now = file_stamp(path);
        if (now != m_stamp) {
            switch (ask_overwrite_changed(window(), path)) {
            case Overwrite::Yes:
                break;
            case Overwrite::SaveAs:
                return SalvaPraticaConNome();
            case Overwrite::No:
                return false;
            }
        }
    }
    // The new file's lock is taken before the old one's goes, so that the
    // job is never left without one.
    std::unique_ptr<PraticaLock> lock;
    if (!holds_lock(path) && !lock_pratica(path, true, &lock))
        return false;
    QString error;
    if (!write_pratica(path, pratica(), &error)) {
        QMessageBox::critical(window(), tr("Errore"),
                              tr("Impossibile salvare la pratica:") + u'\n' + path + u'\n' + error);
        return false;
    }
    if (!holds_lock(path))
        m_lock = std::move(lock);
    set_current_file(path, file_stamp(path));
    ricorda_pratica();
    if (!m_lock)
        show_unprotected();
    return true;
}

void PraticaPanel::apri_recente(const QString &path)
{
    if (!QFileInfo(path).isFile()) {
        show_mancanti(m_recenti->togli_mancanti());
        return;
    }
    if (maybe_save())
        apri_pratica(path);
}

void PraticaPanel::ricorda_pratica()
{
    const std::optional<Scadenza> scadenza =
        scadenza_pratica(m_model->dati(), m_dati->riferimenti().aperture, m_dati->oggi());
    // A deadline whose portal has not opened is not known yet: none is kept.
    const bool known = scadenza && scadenza->apertura;
    m_recenti->ricorda({m_praticaPath, pratica().committente,
                        known ? std::optional(scadenza->termine) : std::nullopt});
}

void PraticaPanel::show_mancanti(const QStringList &files)
{
    if (files.isEmpty())
        return;
    QStringList shown;
    for (const QString &file : files)
        shown << QDir::toNativeSeparators(file);
    m_ui->label_Stato->setText((files.size() == 1
                                    ? tr("Pratica non più presente, tolta dalle recenti: ")
                                    : tr("Pratiche non più presenti, tolte dalle recenti: "))
                               + shown.join(QStringLiteral("; ")));
}
