#include "recentimenu.h"

#include "storage/praticherecenti.h"

#include <QDir>
#include <QFileInfo>

namespace {

// A menu shows "&" as the next letter's mnemonic.
QString literal(QString text)
{
    return text.replace(u'&', QStringLiteral("&&"));
}

} // namespace

RecentiMenu::RecentiMenu(PraticheRecenti *recenti, QWidget *parent)
    : QMenu(parent)
    , m_recenti(recenti)
{
    setToolTipsVisible(true);
    connect(this, &QMenu::aboutToShow, this, &RecentiMenu::fill);
}

QString RecentiMenu::entry_text(int index, const PraticaRecente &pratica)
{
    // 1 to 9, then 0 for the tenth, as on the keyboard.
    QStringList parts = {QStringLiteral("&%1 ").arg((index + 1) % 10)
                         + literal(QFileInfo(pratica.file).fileName())};
    // A job file's client may hold line breaks that a menu line cannot show.
    if (const QString committente = pratica.committente.simplified(); !committente.isEmpty())
        parts << literal(committente);
    if (pratica.scadenza)
        parts << tr("invio entro il ") + pratica.scadenza->toString(QStringLiteral("dd/MM/yyyy"));
    return parts.join(QStringLiteral(" — "));
}

void RecentiMenu::fill()
{
    clear();
    if (const QStringList gone = m_recenti->togli_mancanti(); !gone.isEmpty())
        emit mancanti(gone);
    const QList<PraticaRecente> pratiche = m_recenti->elenco();
    if (pratiche.isEmpty())
        addAction(tr("Nessuna pratica recente"))->setEnabled(false);
    for (int i = 0; i < pratiche.size(); ++i) {
        QAction *entry = addAction(entry_text(i, pratiche[i]));
        entry->setToolTip(QDir::toNativeSeparators(pratiche[i].file));
        const QString file = pratiche[i].file;
        connect(entry, &QAction::triggered, this, [this, file] { emit scelta(file); });
    }
}
