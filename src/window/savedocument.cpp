/*
 * Takes a document from the file dialog to the box that reports the outcome. The content is
 * produced through the callbacks only after a path is chosen.
 */
#include "savedocument.h"

#include "savedialog.h"
#include "saveoutcome.h"
#include "storage/savefile.h"
#include "storage/savepaths.h"

#include <QObject>

void save_document(QWidget *parent, const QString &caption, const QString &stem,
                   const std::function<QString()> &text, const std::function<QByteArray()> &pdf)
{
    const QString path =
        ask_save_path(parent, caption, proposed_path(stem, QStringLiteral(".txt")),
                      {{QObject::tr("File di testo (*.txt)"), QStringLiteral("txt")},
                       {QObject::tr("Documento PDF (*.pdf)"), QStringLiteral("pdf")}});
    if (path.isEmpty())
        return;
    // The path's suffix decides the form, not the filter: "a.PDF" is a PDF, and any other ending
    // is written as text.
    const bool asPdf = path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive);
    QString error;
    // NotOpen adds no flag for the PDF, whose bytes line-end translation would damage.
    const bool saved = asPdf ? save_whole(path, pdf(), QIODevice::NotOpen, &error)
                             : save_whole(path, text().toUtf8(), QIODevice::Text, &error);
    show_save_outcome(parent,
                      asPdf ? QObject::tr("Documento salvato correttamente in:")
                            : QObject::tr("Testo salvato correttamente in:"),
                      path, saved, error);
}
