#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QLockFile>
#include <QString>

#include <memory>
#include <optional>

// One job, one editor: while a program has a job file open, a lock file
// beside it, .~<name>.velandra.lock, says so to every other program that
// opens it, on this computer or another one sharing the folder. The lock
// never goes stale by age, since a job stays open for hours; one whose
// program of this computer no longer runs is taken over without asking.
// A program is one editor: its job panels that open the same file (a test
// makes several) share the lock, until the last one lets it go.

QString pratica_lock_path(const QString &praticaPath);

// Who holds a job's lock, as its file tells: the computer's name (empty when
// the file does not say) and since when, the lock file's modification time.
struct LockHolder
{
    QString computer;
    QDateTime since;
    bool thisComputer = false;
};

class PraticaLock
{
public:
    explicit PraticaLock(const QString &praticaPath);

    enum class Outcome {
        Taken,
        // By a running program of this computer: another window.
        HeldHere,
        // By a program of another computer, which this one cannot tell
        // running or not.
        HeldElsewhere,
        // No lock file can be written beside the job (a read-only folder or
        // stick): the job is not protected.
        Unwritable,
    };
    Outcome take();
    // Removes another computer's lock, when the user says that computer no
    // longer has the job open, and takes it; false when it stays.
    bool take_over();

    bool held() const { return m_lock && m_lock->isLocked(); }
    // The job file it guards, absolute.
    QString pratica() const { return m_pratica; }
    // Valid after take() found the lock held.
    const LockHolder &holder() const { return m_holder; }

private:
    bool read_holder();
    void keep(std::unique_ptr<QLockFile> taken);

    QString m_pratica;
    QString m_lockPath;
    std::shared_ptr<QLockFile> m_lock;
    LockHolder m_holder;
};

// A job file as this program last read or wrote it, so that a change made
// meanwhile by another program is seen before saving over it.
struct FileStamp
{
    qint64 size = -1;
    QDateTime modified;
    QByteArray sha256;

    bool operator==(const FileStamp &other) const
    {
        return size == other.size && modified == other.modified && sha256 == other.sha256;
    }
    bool operator!=(const FileStamp &other) const { return !(*this == other); }
};

// None when the file is gone or cannot be read.
std::optional<FileStamp> file_stamp(const QString &path);
