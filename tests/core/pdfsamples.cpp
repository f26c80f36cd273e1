#include "coresupport.h"
#include "documenti/dichiarazione.h"
#include "documenti/schedaportale.h"
#include "pdf/pdfdocument.h"
#include "samplejob.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>

#include <algorithm>

// Writes the declaration and the portal sheet of the sample job, grown to the
// number of closures given, into a folder, with each document's best time of
// five and its size. "cinese" names its client and building in Chinese,
// drawn in Noto Sans CJK; "cantarell" sets the documents in Cantarell: both
// faces' outlines are CFF's.
int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString folder = args.value(1, QStringLiteral("."));
    const int closures = args.value(2, QStringLiteral("2")).toInt();
    const QString faces = args.value(3);
    Pratica job = full_job();
    while (job.chiusure.size() < closures)
        job.chiusure.append(full_job().chiusure);
    job.chiusure = job.chiusure.mid(0, closures);
    if (faces == QLatin1String("cinese")) {
        if (load_debian_font(QStringLiteral("opentype/noto/NotoSansCJK-Regular.ttc")).isEmpty())
            return 1;
        QFont::insertSubstitution(document_family(), QStringLiteral("Noto Sans CJK SC"));
        job.committente = QStringLiteral("王小明 (Wang Xiaoming)");
        job.immobile = QStringLiteral("北京市朝阳区建国路 88 号");
    } else if (faces == QLatin1String("cantarell")) {
        const QString family =
            load_debian_font(QStringLiteral("opentype/cantarell/Cantarell-Regular.otf"));
        if (family.isEmpty())
            return 1;
        use_document_family(family);
    }
    const QDate date(2027, 1, 2);
    QTextStream out(stdout);
    const auto write = [&](const QString &name, auto make) {
        QByteArray pdf;
        qint64 best = -1;
        for (int i = 0; i < 5; ++i) {
            QElapsedTimer timer;
            timer.start();
            pdf = make();
            const qint64 taken = timer.nsecsElapsed();
            best = best < 0 ? taken : std::min(best, taken);
        }
        QFile file(QDir(folder).filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size())
            return false;
        out << name << ' ' << closures << " closures: " << best / 1000000.0 << " ms, " << pdf.size()
            << " bytes\n";
        return true;
    };
    const bool ok =
        write(QStringLiteral("dichiarazione.pdf"), [&] { return dichiarazione_pdf(job, date); })
        && write(QStringLiteral("scheda.pdf"), [&] { return scheda_pdf(job, date); });
    return ok ? 0 : 1;
}
