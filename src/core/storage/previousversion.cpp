/*
 * Copies a file's present content to a .bak beside it, piece by piece through a QSaveFile, so it
 * must run before the new content is written.
 */
#include "storage/previousversion.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

bool keep_previous_version(const QString &path, QString *error)
{
    if (!QFileInfo(path).isFile())
        return true;
    QFile previous(path);
    QSaveFile backup(path + QStringLiteral(".bak"));
    // Where no temporary file can be made beside it, the .bak is written in place.
    backup.setDirectWriteFallback(true);
    // In pieces: the file saved over may be any file the user picked.
    bool copied = previous.open(QIODevice::ReadOnly) && backup.open(QIODevice::WriteOnly);
    while (copied && !previous.atEnd()) {
        const QByteArray piece = previous.read(1 << 20);
        // A failed read also gives an empty piece, which would pass the size comparison, so the
        // error is checked first.
        copied = previous.error() == QFileDevice::NoError && backup.write(piece) == piece.size();
    }
    // Until this commit a temporary file leaves the older .bak untouched; an empty source skips
    // the loop and gives an empty .bak.
    if (copied && backup.commit())
        return true;
    *error = QStringLiteral("La versione precedente non è stata conservata in %1: %2")
                 .arg(QFileInfo(backup.fileName()).fileName(),
                      previous.error() != QFileDevice::NoError ? previous.errorString()
                                                               : backup.errorString());
    return false;
}
