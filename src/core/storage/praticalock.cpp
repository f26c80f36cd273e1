#include "storage/praticalock.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSysInfo>

namespace {

// The name QLockFile writes for this computer.
QString this_computer()
{
#ifdef Q_OS_WIN
    // Not the DNS name, which QSysInfo would look up.
    return qEnvironmentVariable("COMPUTERNAME");
#else
    return QSysInfo::machineHostName();
#endif
}

// The machine's id that QLockFile writes after the name, which tells two
// computers of the same name apart as it does; empty when the file has none.
QByteArray machine_id_in(const QString &lockPath)
{
    QFile file(lockPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    for (int line = 0; line < 3; ++line)
        file.readLine();
    return file.readLine().trimmed();
}

std::unique_ptr<QLockFile> new_lock(const QString &lockPath)
{
    auto lock = std::make_unique<QLockFile>(lockPath);
    // Qt's default, 30 seconds, would take over the lock of a job left open.
    lock->setStaleLockTime(0);
    return lock;
}

// The locks this program holds, by their file, for its panels to share.
QHash<QString, std::weak_ptr<QLockFile>> &held_locks()
{
    static QHash<QString, std::weak_ptr<QLockFile>> locks;
    return locks;
}

QString lock_key(const QString &lockPath)
{
#ifdef Q_OS_WIN
    return QDir::cleanPath(lockPath).toCaseFolded();
#else
    return QDir::cleanPath(lockPath);
#endif
}

} // namespace

QString pratica_lock_path(const QString &praticaPath)
{
    const QFileInfo pratica(praticaPath);
    return pratica.absolutePath() + QStringLiteral("/.~") + pratica.fileName()
           + QStringLiteral(".lock");
}

PraticaLock::PraticaLock(const QString &praticaPath)
    : m_pratica(QFileInfo(praticaPath).absoluteFilePath())
    , m_lockPath(pratica_lock_path(praticaPath))
{}

void PraticaLock::keep(std::unique_ptr<QLockFile> taken)
{
    m_lock = std::move(taken);
    held_locks().removeIf([](const auto &entry) { return entry.value().expired(); });
    held_locks().insert(lock_key(m_lockPath), m_lock);
}

PraticaLock::Outcome PraticaLock::take()
{
    if (held())
        return Outcome::Taken;
    if (std::shared_ptr<QLockFile> mine = held_locks().value(lock_key(m_lockPath)).lock()) {
        m_lock = mine;
        return Outcome::Taken;
    }
    std::unique_ptr<QLockFile> lock = new_lock(m_lockPath);
    // A lock let go between the try and the look at it is tried once more.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // A lock of this computer whose program no longer runs is taken over
        // here, by the process id it holds, whatever its age.
        if (lock->tryLock(0)) {
            keep(std::move(lock));
            return Outcome::Taken;
        }
        if (lock->error() != QLockFile::LockFailedError)
            return Outcome::Unwritable;
        if (read_holder())
            return m_holder.thisComputer ? Outcome::HeldHere : Outcome::HeldElsewhere;
    }
    // A lock file that says nothing readable: whoever left it, the user may
    // take it over.
    m_holder = {QString(), QFileInfo(m_lockPath).lastModified(), false};
    return Outcome::HeldElsewhere;
}

bool PraticaLock::take_over()
{
    if (held())
        return true;
    std::unique_ptr<QLockFile> lock = new_lock(m_lockPath);
    lock->removeStaleLockFile();
    if (!lock->tryLock(0))
        return false;
    keep(std::move(lock));
    return true;
}

bool PraticaLock::read_holder()
{
    QString computer;
    if (!new_lock(m_lockPath)->getLockInfo(nullptr, &computer, nullptr))
        return false;
    const QByteArray theirs = machine_id_in(m_lockPath);
    const QByteArray ours = QSysInfo::machineUniqueId();
    const bool here =
        !theirs.isEmpty() && !ours.isEmpty()
            ? theirs == ours
            : computer.isEmpty() || computer.compare(this_computer(), Qt::CaseInsensitive) == 0;
    m_holder = {computer, QFileInfo(m_lockPath).lastModified(), here};
    return true;
}

std::optional<FileStamp> file_stamp(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return std::nullopt;
    return FileStamp{file.size(), QFileInfo(path).lastModified(), hash.result()};
}
