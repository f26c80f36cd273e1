/*
 * Keeps the list of recently used jobs in an INI file, newest first and capped at
 * kPraticheRecenti. Both changes, adding a job and dropping the missing ones, start from a fresh
 * read through elenco() and end in scrivi(), which replaces the whole stored array. Paths are made
 * absolute on the way in, so that entries can be compared.
 */
#include "storage/praticherecenti.h"

#include "storage/savepaths.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const auto kElenco = QStringLiteral("pratiche");
const auto kFile = QStringLiteral("file");
const auto kCommittente = QStringLiteral("committente");
const auto kScadenza = QStringLiteral("scadenza");

QString absolute(const QString &file)
{
    return QDir::cleanPath(QFileInfo(file).absoluteFilePath());
}

} // namespace

PraticheRecenti::PraticheRecenti(const QString &settingsFile)
    : m_settings(settingsFile, QSettings::IniFormat)
{}

QString PraticheRecenti::user_file()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)
           + QStringLiteral("/pratiche-recenti.ini");
}

QList<PraticaRecente> PraticheRecenti::elenco()
{
    // Picks up what another program has written to the file since the last read.
    m_settings.sync();
    QList<PraticaRecente> pratiche;
    const int size = m_settings.beginReadArray(kElenco);
    // The limit counts the jobs kept, so a skipped empty line takes no place from a later one.
    for (int i = 0; i < size && pratiche.size() < kPraticheRecenti; ++i) {
        m_settings.setArrayIndex(i);
        const QString file = m_settings.value(kFile).toString();
        // A line edited by hand to nothing names no job.
        if (file.isEmpty())
            continue;
        PraticaRecente pratica{absolute(file), m_settings.value(kCommittente).toString(), {}};
        // A missing or malformed date parses as invalid and leaves scadenza unset.
        const QDate scadenza =
            QDate::fromString(m_settings.value(kScadenza).toString(), Qt::ISODate);
        if (scadenza.isValid())
            pratica.scadenza = scadenza;
        pratiche.append(pratica);
    }
    m_settings.endArray();
    return pratiche;
}

void PraticheRecenti::ricorda(const PraticaRecente &pratica)
{
    PraticaRecente first = pratica;
    first.file = absolute(pratica.file);
    QList<PraticaRecente> pratiche = elenco();
    // A job already listed moves to the front with its new values instead of appearing twice.
    pratiche.removeIf([&](const PraticaRecente &p) { return same_file(p.file, first.file); });
    pratiche.prepend(first);
    scrivi(pratiche.mid(0, kPraticheRecenti));
}

QStringList PraticheRecenti::togli_mancanti()
{
    QList<PraticaRecente> pratiche = elenco();
    QStringList mancanti;
    pratiche.removeIf([&](const PraticaRecente &p) {
        // A folder at that path counts as missing too.
        const bool gone = !QFileInfo(p.file).isFile();
        if (gone)
            mancanti.append(p.file);
        return gone;
    });
    if (!mancanti.isEmpty())
        scrivi(pratiche);
    return mancanti;
}

void PraticheRecenti::scrivi(const QList<PraticaRecente> &pratiche)
{
    // Without this, an entry with no scadenza would inherit the date stored before at its index:
    // setValue is skipped for it below.
    m_settings.remove(kElenco);
    m_settings.beginWriteArray(kElenco, int(pratiche.size()));
    for (int i = 0; i < pratiche.size(); ++i) {
        m_settings.setArrayIndex(i);
        m_settings.setValue(kFile, pratiche[i].file);
        m_settings.setValue(kCommittente, pratiche[i].committente);
        if (pratiche[i].scadenza)
            m_settings.setValue(kScadenza, pratiche[i].scadenza->toString(Qt::ISODate));
    }
    m_settings.endArray();
    m_settings.sync();
}
