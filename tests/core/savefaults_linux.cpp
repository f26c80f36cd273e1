/*
 * Makes one save fail through the system itself: a folder closed to writing, a cap on file size or
 * a full tmpfs. The beginning of the name picks the branch, so the names in system_save_faults()
 * and the tests on them must change together. The function returned is for after the save; an
 * empty one says that the fault could not be set up.
 */
#include "savefaults.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

namespace {

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

QList<SaveFault> system_save_faults()
{
    return {{QStringLiteral("read-only folder"), false},
            {QStringLiteral("file size limit, over an existing report"), true},
            {QStringLiteral("full file system, over an existing report"), true}};
}

std::function<void()> arm_save_fault(const QString &name, const QString &target,
                                     const QByteArray &old)
{
    const QString folder = QFileInfo(target).path();
    if (name.startsWith(QLatin1String("read-only folder"))) {
        // The parent folder is opened to everyone, so that the ordinary user taken on below can
        // still reach the target's folder.
        QFile::setPermissions(QFileInfo(folder).path(), QFileDevice::Permissions(0x7755));
        QFile::setPermissions(folder, QFileDevice::Permissions(0x5555));
        // Root writes anywhere: act as an ordinary user for the save.
        if (geteuid() != 0)
            return [] {};
        if (seteuid(65534) != 0)
            return {};
        return [] { (void)seteuid(0); };
    }
    if (name.startsWith(QLatin1String("file size limit"))) {
        // The system refuses to grow any file past 16 bytes, even for root.
        if (!writeFile(target, old))
            return {};
        // By default this signal ends the process; ignored, the write past the limit fails with an
        // error that the save can report.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit previous{};
        getrlimit(RLIMIT_FSIZE, &previous);
        rlimit limited = previous;
        limited.rlim_cur = 16;
        if (setrlimit(RLIMIT_FSIZE, &limited) != 0)
            return {};
        return [previous] { setrlimit(RLIMIT_FSIZE, &previous); };
    }
    if (name.startsWith(QLatin1String("full file system"))) {
        if (QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=16k", "tmpfs", folder}) != 0)
            return {};
        const auto unmount = [folder] { QProcess::execute("umount", {folder}); };
        if (!writeFile(target, old)) {
            unmount();
            return {};
        }
        // Writing unbuffered in small pieces until a write fails uses up the space left beside the
        // old report.
        QFile filler(folder + "/filler");
        if (filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            while (filler.write(QByteArray(512, 'x')) > 0) {
            }
        return unmount;
    }
    return {};
}
