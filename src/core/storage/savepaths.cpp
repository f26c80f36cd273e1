#include "storage/savepaths.h"

#include "pratica/pratica.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

bool same_file(const QString &a, const QString &b)
{
    const QString left = QDir::cleanPath(QFileInfo(a).absoluteFilePath());
    const QString right = QDir::cleanPath(QFileInfo(b).absoluteFilePath());
#ifdef Q_OS_WIN
    return left.compare(right, Qt::CaseInsensitive) == 0;
#else
    return left == right;
#endif
}

// Never a folder the dialog would have to replace with the working directory,
// which for the installed program is its read-only data folder.
QString proposed_folder()
{
    QString documents = QDir::homePath() + QStringLiteral("/Documents");
    if (QFileInfo(documents).isDir())
        return documents;
    QString desktopDocuments = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!desktopDocuments.isEmpty() && QFileInfo(desktopDocuments).isDir())
        return desktopDocuments;
    return QDir::homePath();
}

QString proposed_path(const QString &stem, const QString &suffix)
{
    const QString folder = proposed_folder() + u'/';
    QString path = folder + stem + suffix;
    for (int copy = 2; QFileInfo::exists(path); ++copy)
        path = folder + stem + u'_' + QString::number(copy) + suffix;
    return QDir::toNativeSeparators(path);
}

namespace {

// A part of a file name: what a file name cannot hold taken as a blank, each
// run of blanks one "_", none at either end.
QString name_part(const QString &text, qsizetype most)
{
    QString kept = text;
    for (QChar &c : kept)
        if (QStringLiteral("\\/:*?\"<>|").contains(c) || c.category() == QChar::Other_Control)
            c = u' ';
    QString part = kept.simplified();
    part.replace(u' ', u'_');
    // Not cut inside a character beyond U+FFFF, nor left ending in "_".
    if (part.size() > most)
        part.truncate(part.at(most - 1).isHighSurrogate() ? most - 1 : most);
    if (part.endsWith(u'_'))
        part.chop(1);
    return part;
}

} // namespace

QString pratica_stem(const QString &prefix, const Pratica &pratica, const QDate &date,
                     const QString &fallbackPrefix)
{
    const QString client = name_part(pratica.committente, 40);
    const Chiusura *first = pratica.chiusure.isEmpty() ? nullptr : &pratica.chiusure.first();
    const QString comune =
        first ? name_part(first->comuneOggi.isEmpty() ? first->comune : first->comuneOggi, 60)
              : QString();
    if (client.isEmpty() || comune.isEmpty())
        return document_stem(fallbackPrefix, first ? std::optional(first->provincia) : std::nullopt,
                             date);
    return prefix + u'_' + client + u'_' + comune;
}

QString document_stem(const QString &prefix, const std::optional<QString> &province,
                      const QDate &date)
{
    QStringList parts = {prefix};
    if (province)
        parts << *province;
    parts << date.toString(QStringLiteral("yyyy-MM-dd"));
    return parts.join(u'_');
}
