#include "storage/recoverycopy.h"

#include "pratica/pratica.h"
#include "storage/praticafile.h"
#include "storage/savefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>
#include <QUuid>

#include <algorithm>

namespace {

const auto kRecoveryKey = QStringLiteral("recupero");
const auto kFileKey = QStringLiteral("file");
const auto kWrittenKey = QStringLiteral("scritta");
const auto kCopySuffix = QStringLiteral(".velandra");
const auto kLockSuffix = QStringLiteral(".lock");

// A lock belongs to a program while that program runs, however long.
std::unique_ptr<QLockFile> lock_for(const QString &copyPath)
{
    QString lockPath = copyPath;
    lockPath.replace(lockPath.size() - kCopySuffix.size(), kCopySuffix.size(), kLockSuffix);
    auto lock = std::make_unique<QLockFile>(lockPath);
    lock->setStaleLockTime(0);
    return lock;
}

// The file and the time the copy names, into a job the checked reader gave.
std::optional<RecoveredJob> with_recovery_data(const QByteArray &bytes, Pratica pratica,
                                               QString *error)
{
    const QJsonValue data = QJsonDocument::fromJson(bytes).object().value(kRecoveryKey);
    const QJsonValue file = data.toObject().value(kFileKey);
    const QDateTime written =
        QDateTime::fromString(data.toObject().value(kWrittenKey).toString(), Qt::ISODateWithMs);
    if (!data.isObject() || !file.isString() || !written.isValid()) {
        *error = QStringLiteral("Il file non è una copia di sicurezza: non dice a quale file "
                                "appartiene e quando è stata scritta.");
        return std::nullopt;
    }
    if (!file.toString().isEmpty() && QFileInfo(file.toString()).isRelative()) {
        *error = QStringLiteral("La copia di sicurezza non indica il percorso completo del suo "
                                "file: «%1».")
                     .arg(file.toString());
        return std::nullopt;
    }
    return RecoveredJob{std::move(pratica), file.toString(), written};
}

} // namespace

QString recovery_folder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
           + QStringLiteral("/recupero");
}

// Built on the job file's own text, so that whatever a job holds its copy
// holds too.
QByteArray recovery_json(const RecoveredJob &job)
{
    QJsonObject json = QJsonDocument::fromJson(pratica_json(job.pratica)).object();
    json[kRecoveryKey] = QJsonObject{
        {kFileKey, job.originale},
        {kWrittenKey, job.scritta.toUTC().toString(Qt::ISODateWithMs)},
    };
    return QJsonDocument(json).toJson(QJsonDocument::Indented);
}

std::optional<RecoveredJob> recovery_from_json(const QByteArray &bytes, QString *error)
{
    std::optional<Pratica> pratica = pratica_from_json(bytes, error);
    if (!pratica)
        return std::nullopt;
    return with_recovery_data(bytes, std::move(*pratica), error);
}

std::optional<RecoveredJob> read_recovery(const QString &path, QString *error)
{
    // The job file's reader checks the file itself: its size, its kind, the job.
    std::optional<Pratica> pratica = read_pratica(path, error);
    if (!pratica)
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("Il file non si può leggere: %1.").arg(file.errorString());
        return std::nullopt;
    }
    return with_recovery_data(file.read(kPraticaMaxBytes + 1), std::move(*pratica), error);
}

bool write_recovery(const QString &path, const RecoveredJob &job, QString *error)
{
    return save_whole(path, recovery_json(job), QIODevice::NotOpen, error);
}

QList<StaleCopy> stale_copies()
{
    QDir folder(recovery_folder());
    const QFileInfoList files =
        folder.entryInfoList({QLatin1Char('*') + kCopySuffix}, QDir::Files, QDir::Time);
    QList<StaleCopy> copies;
    for (const QFileInfo &file : files) {
        std::shared_ptr<QLockFile> lock = lock_for(file.filePath());
        // A lock that cannot be taken is a running program's.
        if (!lock->tryLock(0))
            continue;
        StaleCopy copy{file.filePath(), std::nullopt, QString(), lock};
        copy.job = read_recovery(copy.path, &copy.error);
        copies.append(copy);
    }
    // The lock of a program that ended before its first copy, let go.
    for (const QFileInfo &lockFile :
         folder.entryInfoList({QLatin1Char('*') + kLockSuffix}, QDir::Files)) {
        QString copyPath = lockFile.filePath();
        copyPath.replace(copyPath.size() - kLockSuffix.size(), kLockSuffix.size(), kCopySuffix);
        if (!QFileInfo::exists(copyPath))
            lock_for(copyPath)->tryLock(0);
    }
    return copies;
}

bool discard_stale(const StaleCopy &copy)
{
    return QFile::remove(copy.path);
}

QString set_aside(const StaleCopy &copy)
{
    QString aside = copy.path + QStringLiteral(".rifiutata");
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = copy.path + QStringLiteral(".%1.rifiutata").arg(n);
    return QFile::rename(copy.path, aside) ? aside : copy.path;
}

RecoveryCopy::RecoveryCopy(std::function<Pratica()> pratica, std::function<QString()> originale,
                           QObject *parent)
    : QObject(parent)
    , m_pratica(std::move(pratica))
    , m_originale(std::move(originale))
{
    m_path =
        recovery_folder() + u'/' + QUuid::createUuid().toString(QUuid::WithoutBraces) + kCopySuffix;
    m_lock = lock_for(m_path);

    m_quiet.setSingleShot(true);
    m_longest.setSingleShot(true);
    set_delays(kQuietMs, kLongestMs);
    connect(&m_quiet, &QTimer::timeout, this, &RecoveryCopy::write_now);
    connect(&m_longest, &QTimer::timeout, this, &RecoveryCopy::write_now);
    // A copy not written is tried again: on Windows another program (an
    // indexer, an antivirus) that holds the file a moment makes a write
    // fail, and a job that changes no more would keep an older copy, or
    // none, until it did.
    connect(this, &RecoveryCopy::written, this, [this](const QString &error) {
        if (!error.isEmpty() && m_wanted && !m_quiet.isActive() && !m_longest.isActive())
            m_longest.start();
    });

    m_thread = new QThread(this);
    m_writer = new QObject;
    m_writer->moveToThread(m_thread);
    connect(m_thread, &QThread::finished, m_writer, &QObject::deleteLater);
    m_thread->start();
}

RecoveryCopy::~RecoveryCopy()
{
    m_thread->quit();
    m_thread->wait();
    QFile::remove(m_path);
}

void RecoveryCopy::set_delays(int quietMs, int longestMs)
{
    m_quiet.setInterval(quietMs);
    m_longest.setInterval(longestMs);
}

void RecoveryCopy::changed()
{
    m_wanted = true;
    m_quiet.start();
    if (!m_longest.isActive())
        m_longest.start();
}

void RecoveryCopy::remove()
{
    m_wanted = false;
    m_quiet.stop();
    m_longest.stop();
    on_writer([path = m_path] { QFile::remove(path); });
}

// Left where it is, for the next start, when this program cannot keep it.
void RecoveryCopy::adopt(const StaleCopy &copy)
{
    if (!take_lock())
        return;
    m_wanted = false;
    on_writer([path = m_path, stale = copy.path, lock = copy.lock] {
        QFile::remove(path);
        QFile::rename(stale, path);
        lock->unlock();
    });
}

// Taken with the first copy, so that a program whose job never changes leaves
// nothing behind. Without its lock a copy would look abandoned to the next
// program started, which would offer it while this one runs.
bool RecoveryCopy::take_lock()
{
    return m_lock->isLocked() || (QDir().mkpath(recovery_folder()) && m_lock->tryLock(0));
}

void RecoveryCopy::write_now()
{
    m_quiet.stop();
    m_longest.stop();
    if (!take_lock()) {
        emit written(QStringLiteral("la cartella %1 non è scrivibile.")
                         .arg(QDir::toNativeSeparators(recovery_folder())));
        return;
    }
    const RecoveredJob job{m_pratica(), m_originale(), QDateTime::currentDateTimeUtc()};
    on_writer([this, path = m_path, job] {
        QString error;
        if (write_recovery(path, job, &error))
            error.clear();
        QMetaObject::invokeMethod(
            this, [this, error] { emit written(error); }, Qt::QueuedConnection);
    });
}

// In the order asked, so that a removal never precedes the write before it.
void RecoveryCopy::on_writer(std::function<void()> work)
{
    QMetaObject::invokeMethod(m_writer, std::move(work), Qt::QueuedConnection);
}
