// libFuzzer's entry for the job-file reader: job files come from outside, so
// any bytes must either be refused with a reason or open as a job that saves
// back to the same job, and saves again to the same bytes. The bytes go to
// the reader that read_pratica hands a file's contents to; seeds in corpus/,
// with what earlier runs found in corpus/found/.

#include "chiusura.h"
#include "praticafile.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

[[noreturn]] void fail(const char *what, const QByteArray &saved)
{
    std::fprintf(stderr, "%s\nSaved as:\n%s\n", what, saved.constData());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    QString error;
    const std::optional<Pratica> job = pratica_from_json(bytes, &error);
    if (!job) {
        if (error.isEmpty())
            fail("A refused file gave no reason.", QByteArray());
        return 0;
    }
    // What opening a job shows beside its closures.
    total_cents(job->chiusure);
    const QByteArray saved = pratica_json(*job);
    const std::optional<Pratica> reopened = pratica_from_json(saved, &error);
    if (!reopened)
        fail(qPrintable(QStringLiteral("The saved job does not open: ") + error), saved);
    if (!(*reopened == *job))
        fail("The saved job opens as another job.", saved);
    if (pratica_json(*reopened) != saved)
        fail("The reopened job saves to other bytes.", saved);
    return 0;
}
