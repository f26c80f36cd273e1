/*
 * Builds the two message boxes about a copy of unsaved work, one asking what to do with it and one
 * reporting a copy that was refused. The question is put together from the recovered job's own
 * data, and the button clicked is turned into a RecoveryChoice. Nothing is restored or deleted
 * here: acting on the choice is left to the caller.
 */
#include "recoveryquestion.h"

#include "storage/recoverycopy.h"

#include <QDir>
#include <QMessageBox>
#include <QPushButton>

namespace {

QString or_unset(const QString &text)
{
    return text.isEmpty() ? QObject::tr("(non indicato)") : text;
}

} // namespace

RecoveryChoice ask_recovery(QWidget *parent, const RecoveredJob &job)
{
    // One entry is one line of the box; the empty string leaves a blank line under the question.
    const QStringList lines = {
        QObject::tr("Recuperare la pratica non salvata?"),
        QString(),
        QObject::tr("Committente: %1").arg(or_unset(job.pratica.committente)),
        QObject::tr("Immobile: %1").arg(or_unset(job.pratica.immobile)),
        QObject::tr("Chiusure oscuranti: %1").arg(job.pratica.chiusure.size()),
        job.originale.isEmpty()
            ? QObject::tr("File: pratica mai salvata")
            : QObject::tr("File: %1").arg(QDir::toNativeSeparators(job.originale)),
        // Digits only, so the same in every locale.
        QObject::tr("Ultima modifica: %1")
            .arg(job.scritta.toLocalTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"))),
    };
    QMessageBox question(QMessageBox::Question, QObject::tr("Recupero della pratica"),
                         lines.join(u'\n'), QMessageBox::NoButton, parent);
    QPushButton *recover = question.addButton(QObject::tr("Recupera"), QMessageBox::AcceptRole);
    QPushButton *discard = question.addButton(QObject::tr("Scarta"), QMessageBox::DestructiveRole);
    // Esc and the window's close button count as a click on this one.
    question.setEscapeButton(question.addButton(QObject::tr("Più tardi"), QMessageBox::RejectRole));
    question.setDefaultButton(recover);
    question.exec();
    if (question.clickedButton() == recover)
        return RecoveryChoice::Recupera;
    // Whatever is neither of the two buttons above ends as PiuTardi, so discarding takes an
    // explicit click.
    return question.clickedButton() == discard ? RecoveryChoice::Scarta : RecoveryChoice::PiuTardi;
}

void show_refused_copy(QWidget *parent, const QString &keptAs, const QString &reason)
{
    QMessageBox::warning(parent, QObject::tr("Attenzione"),
                         QObject::tr("La copia di sicurezza di una pratica non salvata non si "
                                     "può recuperare:")
                             + u'\n' + reason + u'\n' + QObject::tr("È conservata in:") + u'\n'
                             + QDir::toNativeSeparators(keptAs));
}
