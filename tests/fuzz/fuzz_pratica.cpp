// libFuzzer's entry for the job-file reader: job files come from outside, so
// any bytes must either be refused with a reason or open as a job that saves
// back to the same job, and saves again to the same bytes. A job that opens
// is then held to the bundled reference data as opening it in the program
// does: refused with a reason, or opened as it is when nothing differs, or
// recalculated into closures that agree with the reference data and save back
// to themselves. The bytes go to the reader that read_pratica hands a file's
// contents to; seeds in corpus/, with what earlier runs found in
// corpus/found/.

#include "base/database.h"
#include "pratica/chiusura.h"
#include "pratica/pratica.h"
#include "riferimenti/verifica.h"
#include "storage/praticafile.h"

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

// The bundled database, opened once for every run.
sqlite3 *reference_data()
{
    static const DbConnection db = [] {
        QString error;
        DbConnection opened = open_database(QStringLiteral(VELANDRA_DATABASE), &error);
        if (!opened)
            fail(qPrintable(QStringLiteral("The reference data does not open: ") + error),
                 QByteArray());
        return opened;
    }();
    return db.get();
}

void check_saves_back(const Pratica &job)
{
    QString error;
    const QByteArray saved = pratica_json(job);
    const std::optional<Pratica> reopened = pratica_from_json(saved, &error);
    if (!reopened)
        fail(qPrintable(QStringLiteral("The saved job does not open: ") + error), saved);
    if (!(*reopened == job))
        fail("The saved job opens as another job.", saved);
    if (pratica_json(*reopened) != saved)
        fail("The reopened job saves to other bytes.", saved);
}

void check_reference_data(const Pratica &job)
{
    QString error;
    const std::optional<VerificaRiferimenti> verifica =
        verifica_riferimenti(reference_data(), job.chiusure, &error);
    if (!verifica)
        fail(qPrintable(QStringLiteral("The reference data could not be read: ") + error),
             pratica_json(job));
    if (!verifica->rifiuto.isEmpty())
        return;
    if (verifica->differenze.isEmpty()) {
        if (!(verifica->ricalcolate == job.chiusure))
            fail("Nothing differs, yet the closures changed.", pratica_json(job));
        return;
    }
    Pratica recalculated = job;
    recalculated.chiusure = verifica->ricalcolate;
    const std::optional<VerificaRiferimenti> again =
        verifica_riferimenti(reference_data(), recalculated.chiusure, &error);
    if (!again || !again->rifiuto.isEmpty() || !again->differenze.isEmpty())
        fail("The recalculated closures do not agree with the reference data.",
             pratica_json(recalculated));
    check_saves_back(recalculated);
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
    check_saves_back(*job);
    check_reference_data(*job);
    return 0;
}
