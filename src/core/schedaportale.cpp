/*
 * Builds the sheet twice from the same pieces, once as plain text and once as HTML that a text
 * document prints to PDF. heading_lines gives both their opening, righe_portale their rows, and
 * righe_mancanti with the saving's line their closing, so a change to one of these pieces shows in
 * both. Nothing is kept between calls.
 */
#include "schedaportale.h"

#include "dichiarazione.h"
#include "dossier.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

namespace {

// The title, the job's lines as the declaration has them but for the
// declarant, who signs no sheet, any warning on them, and the date.
QStringList heading_lines(const Pratica &pratica, const QDate &date,
                          const RiferimentiPratica &riferimenti)
{
    // A copy, because the declarant is cleared for righe_pratica while the caller's job stays as
    // it is.
    Pratica job = pratica;
    job.dichiarante.clear();
    return QStringList{QString::fromUtf8(kSchedaTitle)} + righe_pratica(job, riferimenti, date)
           + avvisi_pratica(pratica.dati)
           + QStringList{QStringLiteral("Data: ") + date.toString(QStringLiteral("dd/MM/yyyy"))};
}

// The text is escaped, since names and addresses may hold characters HTML would read as tags; the
// tag goes in as it stands. Both values go through one arg call, so a "%1" inside the text is not
// replaced in turn.
QString cell(const QString &tag, const QString &text)
{
    return QStringLiteral("<%1>%2</%1>").arg(tag, text.toHtmlEscaped());
}

QString scheda_html(const Pratica &pratica, const QDate &date,
                    const RiferimentiPratica &riferimenti)
{
    // The title is put first in the list whatever the job holds, so first() has a line to take.
    const QStringList heading = heading_lines(pratica, date, riferimenti);
    QString html = QStringLiteral("<html><body style=\"font-size: 8pt\">")
                   + cell(QStringLiteral("h2"), heading.first());
    for (const QString &line : heading.mid(1))
        html += QStringLiteral("<p style=\"margin: 0\">%1</p>").arg(line.toHtmlEscaped());
    // The "#" heading stands over the cell that opens each row, before those named by
    // colonne_portale.
    html += QStringLiteral("<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"4\" "
                           "style=\"border-collapse: collapse; margin-top: 12px\"><tr>")
            + cell(QStringLiteral("th"), QStringLiteral("#"));
    for (const QString &title : colonne_portale())
        html += cell(QStringLiteral("th"), title);
    html += QStringLiteral("</tr>");
    for (const QStringList &row : righe_portale(pratica.chiusure)) {
        html += QStringLiteral("<tr>");
        for (const QString &text : row)
            html += cell(QStringLiteral("td"), text);
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table>");
    QStringList closing = righe_mancanti(pratica.chiusure);
    closing << riga_risparmio_portale(total_cents(pratica.chiusure));
    for (const QString &line : closing)
        html += QStringLiteral("<p style=\"margin-top: 6px\">%1</p>").arg(line.toHtmlEscaped());
    return html + QStringLiteral("</body></html>");
}

} // namespace

QStringList righe_mancanti(const QList<Chiusura> &chiusure)
{
    const QStringList missing = valori_mancanti(chiusure);
    return missing.isEmpty() ? QStringList{QStringLiteral("Tutti i dati richiesti sono presenti")}
                             : missing;
}

QString scheda_text(const Pratica &pratica, const QDate &date,
                    const RiferimentiPratica &riferimenti)
{
    QStringList lines = heading_lines(pratica, date, riferimenti);
    const QList<QStringList> rows = righe_portale(pratica.chiusure);
    for (const QStringList &row : rows) {
        lines << QString() << QStringLiteral("Riga ") + row.first();
        // Each row has one cell more than there are titles, its number coming first: title 0 goes
        // with row[1], title 1 with row[2]. An empty cell leaves just the title and its colon,
        // with no trailing space.
        for (qsizetype column = 0; column < colonne_portale().size(); ++column)
            lines << colonne_portale()[column] + u':'
                         + (row[column + 1].isEmpty() ? QString() : u' ' + row[column + 1]);
    }
    lines << QString() << righe_mancanti(pratica.chiusure)
          << riga_risparmio_portale(total_cents(pratica.chiusure));
    return lines.join(u'\n') + u'\n';
}

QByteArray scheda_pdf(const Pratica &pratica, const QDate &date,
                      const RiferimentiPratica &riferimenti)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The block ends the writer, which writes through the buffer, before the bytes are
        // returned.
        QPdfWriter writer(&buffer);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                         QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
        writer.setTitle(QString::fromUtf8(kSchedaTitle));
        writer.setCreator(QStringLiteral("Velandra"));
        QTextDocument document;
        use_copyable_text(&document);
        document.setHtml(scheda_html(pratica, date, riferimenti));
        // The writer's layout already leaves 15 mm on each side, so the document adds nothing to
        // it.
        document.setDocumentMargin(0);
        // The size is in pixels at 96 to the inch: 297 x 210 mm less the margins is 267 x 180 mm,
        // about 1009 x 680. Without a page size, print would lay the document out again with
        // margins of its own.
        document.setPageSize(writer.pageLayout().paintRectPixels(96).size());
        document.print(&writer);
    }
    return bytes;
}
