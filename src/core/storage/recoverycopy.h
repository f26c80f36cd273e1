#pragma once

#include "pratica/chiusura.h"
#include "pratica/pratica.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

class QLockFile;
class QThread;

// The recovery copy of a job with unsaved changes: the job file's own
// content, so that the program (or a user, by hand) can open it as a job,
// with one more object, "recupero", telling where the job's own file is and
// when the copy was written. Copies live in the user's application data
// folder, recupero/, one per running program, each beside the lock file that
// shows its program is still running.

struct RecoveredJob
{
    Pratica pratica;
    // The job's own file, absolute; empty for a job never saved.
    QString originale;
    QDateTime scritta;
};

QString recovery_folder();

QByteArray recovery_json(const RecoveredJob &job);
// The job in a copy's bytes, checked as a job file is, or none with the
// reason, in Italian, in *error.
std::optional<RecoveredJob> recovery_from_json(const QByteArray &bytes, QString *error);
std::optional<RecoveredJob> read_recovery(const QString &path, QString *error);
// Whole or not at all; on failure the system's description in *error.
bool write_recovery(const QString &path, const RecoveredJob &job, QString *error);

// A copy whose program ended without removing it. Its lock is held by this
// program while it lives, so that a program started meanwhile leaves the copy
// alone; letting it go leaves the copy for the next start.
struct StaleCopy
{
    QString path;
    // The job, or the reason the checked reader refused it.
    std::optional<RecoveredJob> job;
    QString error;
    std::shared_ptr<QLockFile> lock;
};

// The copies of programs no longer running, newest first.
QList<StaleCopy> stale_copies();
bool discard_stale(const StaleCopy &copy);
// Keeps a refused copy out of the way, renamed ".rifiutata"; its new path.
QString set_aside(const StaleCopy &copy);

// This program's own copy of its job. After a change the copy is written once
// the job has been still for a moment, and at the latest some seconds after
// the first change not yet written, so that steady typing is kept too. The
// job is taken on the GUI thread (the closures are shared, not copied);
// everything else, the text and the disk, happens on a thread of its own, so
// that a slow disk never holds up typing.
class RecoveryCopy : public QObject
{
    Q_OBJECT

public:
    // pratica and originale give the job and its file when a copy is due.
    RecoveryCopy(std::function<Pratica()> pratica, std::function<QString()> originale,
                 QObject *parent = nullptr);
    // A clean exit: the copy goes with the program.
    ~RecoveryCopy() override;

    static constexpr int kQuietMs = 1500;
    static constexpr int kLongestMs = 5000;
    // For tests that must not wait for a user's pace.
    void set_delays(int quietMs, int longestMs);

    QString path() const { return m_path; }
    // The job has changes not yet saved: a copy is due.
    void changed();
    // The job was saved or dropped.
    void remove();
    // A stale copy taken over as this program's own, its lock let go once it is.
    void adopt(const StaleCopy &copy);

signals:
    // After each write: empty when it succeeded, else the system's reason.
    void written(const QString &error);

private:
    bool take_lock();
    void write_now();
    void on_writer(std::function<void()> work);

    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
    std::function<Pratica()> m_pratica;
    std::function<QString()> m_originale;
    QTimer m_quiet;
    QTimer m_longest;
    // Whether the job has changes that only a copy keeps: a copy that could
    // not be written is tried again while they last.
    bool m_wanted = false;
    QThread *m_thread = nullptr;
    QObject *m_writer = nullptr;
};
