#include "storage/savefile.h"

#include <QSaveFile>

namespace {

// Unbuffered, so that a short write (a full disk, a file size limit) is seen
// here: a buffered QSaveFile would drop the rest and still commit.
bool write_all(QFileDevice &file, const QByteArray &bytes)
{
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 count = file.write(bytes.constData() + written, bytes.size() - written);
        if (count <= 0)
            return false;
        written += count;
    }
    return true;
}

} // namespace

bool save_whole(const QString &path, const QByteArray &bytes, QIODevice::OpenMode mode,
                QString *error)
{
    QSaveFile file(path);
    // A user's document: written in place only where no temporary file can
    // be made beside it.
    file.setDirectWriteFallback(true);
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered | mode) && write_all(file, bytes)
        && file.commit())
        return true;
    *error = file.errorString();
    return false;
}
