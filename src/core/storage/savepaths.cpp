#include "storage/savepaths.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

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

QString document_stem(const QString &prefix, const std::optional<QString> &province,
                      const QDate &date)
{
    QStringList parts = {prefix};
    if (province)
        parts << *province;
    parts << date.toString(QStringLiteral("yyyy-MM-dd"));
    return parts.join(u'_');
}
