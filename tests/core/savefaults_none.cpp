#include "savefaults.h"

// Windows makes none of Linux's faults: no file size limit for a process, no
// small file system to mount, and its administrators' folders' read-only flag
// does not stop writing.
QList<SaveFault> system_save_faults()
{
    return {};
}

std::function<void()> arm_save_fault(const QString &, const QString &, const QByteArray &)
{
    return {};
}
