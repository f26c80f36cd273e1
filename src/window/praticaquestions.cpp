#include "praticaquestions.h"

#include "pratica/datipratica.h"
#include "storage/praticalock.h"

#include <QDate>
#include <QFileInfo>
#include <QMessageBox>
#include <QObject>
#include <QPushButton>

namespace {

// A warning or a question with its own buttons and "Annulla" last, proposed:
// the index of the button pressed, or -1 for "Annulla".
int choose(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text,
           const QStringList &buttons)
{
    QMessageBox box(icon, title, text, QMessageBox::NoButton, parent);
    QList<QAbstractButton *> answers;
    for (const QString &button : buttons)
        answers << box.addButton(button, QMessageBox::AcceptRole);
    box.setDefaultButton(box.addButton(QObject::tr("Annulla"), QMessageBox::RejectRole));
    box.exec();
    return int(answers.indexOf(box.clickedButton()));
}

// Since when a lock is held, as a person reads it: the time alone today.
QString since_text(const QDateTime &since)
{
    if (since.date() == QDate::currentDate())
        return QObject::tr("dalle %1").arg(since.toString(QStringLiteral("HH:mm")));
    return QObject::tr("dal %1 alle %2")
        .arg(since.toString(QStringLiteral("dd/MM/yyyy")), since.toString(QStringLiteral("HH:mm")));
}

} // namespace

// Whether that computer still has the job open only its user knows: a
// program there that ended without letting go leaves its lock behind.
bool ask_held_elsewhere(QWidget *parent, const LockHolder &holder, const QString &path, bool saving)
{
    QString text =
        QObject::tr("La pratica è già aperta su %1")
            .arg(holder.computer.isEmpty() ? QObject::tr("un altro computer") : holder.computer);
    if (holder.since.isValid())
        text += u' ' + since_text(holder.since);
    text +=
        u'.' + QString(u'\n') + path + u'\n'
        + QObject::tr("Se è ancora aperta là, le modifiche di un computer possono sovrascrivere "
                      "quelle dell'altro.");
    return choose(parent, QMessageBox::Warning, QObject::tr("Pratica già aperta"), text,
                  {saving ? QObject::tr("Salva comunque") : QObject::tr("Apri comunque")})
           == 0;
}

Overwrite ask_overwrite_changed(QWidget *parent, const QString &path)
{
    const QString text =
        QObject::tr("Il file è stato modificato da un altro programma dopo che la pratica è stata "
                    "aperta o salvata:")
        + u'\n' + path + u'\n'
        + QObject::tr("Sovrascrivendolo, la versione dell'altro programma resta accanto come "
                      "%1.bak.")
              .arg(QFileInfo(path).fileName());
    // Side by side as they read, each ending the question its own way.
    switch (choose(parent, QMessageBox::Warning, QObject::tr("File modificato"), text,
                   {QObject::tr("Sovrascrivi"), QObject::tr("Salva con nome…")})) {
    case 0:
        return Overwrite::Yes;
    case 1:
        return Overwrite::SaveAs;
    default:
        return Overwrite::No;
    }
}

// A declaration signed today states the works as done.
bool ask_future_end(QWidget *parent, const DatiPratica &dati)
{
    return choose(parent, QMessageBox::Question, QObject::tr("Fine lavori successiva a oggi"),
                  QObject::tr("La fine lavori, %1, è successiva a oggi: la dichiarazione la "
                              "darebbe per avvenuta.\nScrivere comunque la dichiarazione?")
                      .arg(dati.fineLavori->toString(QStringLiteral("dd/MM/yyyy"))),
                  {QObject::tr("Scrivi comunque")})
           == 0;
}
