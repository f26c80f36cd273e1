#include "dichiarazione.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace {

// The job's own lines, each only where it is filled in.
QStringList job_lines(const Pratica &pratica)
{
    QStringList lines;
    const std::pair<const char *, QString> fields[] = {
        {"Committente: ", pratica.committente},
        {"Immobile: ", pratica.immobile},
        {"Dichiarante: ", pratica.dichiarante},
    };
    for (const auto &[label, value] : fields)
        if (!value.trimmed().isEmpty())
            lines << QString::fromUtf8(label) + value.trimmed();
    return lines;
}

QStringList total_lines(const Pratica &pratica)
{
    return {QStringLiteral("Numero di chiusure oscuranti: %1").arg(pratica.chiusure.size()),
            QStringLiteral("Risparmio totale di energia primaria non rinnovabile [kWh/anno]: ")
                + cents_text(total_cents(pratica.chiusure))};
}

QString paragraph(const QString &text, const char *style = "")
{
    return QStringLiteral("<p style=\"%1\">%2</p>")
        .arg(QString::fromLatin1(style), text.toHtmlEscaped());
}

// A closure's block as a framed table: the heading, then the data entered,
// the result set apart in bold.
QString chiusura_html(const Chiusura &c, int number)
{
    const BloccoChiusura block = chiusura_block(c, number);
    QString html = QStringLiteral("<table width=\"100%\" border=\"1\" cellspacing=\"0\" "
                                  "cellpadding=\"6\" style=\"border-collapse: collapse; "
                                  "margin-top: 12px\">");
    html += QStringLiteral("<tr><td style=\"background-color: #e8e8e8\"><b>%1</b></td></tr>")
                .arg(block.titolo.toHtmlEscaped());
    QString body;
    for (const BloccoCampo &field : block.dati)
        body += paragraph(field.etichetta + field.valore, "margin: 0");
    body += paragraph(block.risultato.etichetta + block.risultato.valore,
                      "font-weight: bold; margin-top: 6px");
    html += QStringLiteral("<tr><td>%1</td></tr></table>").arg(body);
    return html;
}

QString dichiarazione_html(const Pratica &pratica, const QDate &date)
{
    QString html = QStringLiteral("<html><body style=\"font-size: 10pt\">"
                                  "<h2>Dichiarazione del risparmio di energia primaria</h2>");
    for (const QString &line : job_lines(pratica))
        html += paragraph(line, "margin: 0");
    for (int i = 0; i < pratica.chiusure.size(); ++i)
        html += chiusura_html(pratica.chiusure[i], i + 1);
    html += QStringLiteral("<table width=\"100%\" border=\"2\" cellspacing=\"0\" cellpadding=\"8\" "
                           "style=\"border-collapse: collapse; margin-top: 18px\"><tr><td>");
    for (const QString &line : total_lines(pratica))
        html += paragraph(line, "font-weight: bold; margin: 0");
    html += QStringLiteral("</td></tr></table>");
    // The date, the signature's label and the room to sign above its line,
    // in one table row, which a page break does not split.
    const QStringList closing = closing_lines(date);
    html += QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\" "
                           "style=\"margin-top: 24px\"><tr><td>");
    html += paragraph(closing.first(), "margin: 0");
    html += paragraph(closing.last(), "margin-top: 12px");
    html += QStringLiteral("<p style=\"margin-top: 60px\">%1</p>").arg(QString(40, u'_'));
    return html + QStringLiteral("</td></tr></table></body></html>");
}

// Each closure, the total and the signature stay whole on one page: a table
// that a page break would cut starts on a new page instead. Worked out on one
// layout, each break moving what follows down by the room it leaves, and
// applied at the end.
void keep_tables_on_one_page(QTextDocument &document)
{
    const qreal pageHeight = document.pageSize().height();
    const auto page = [pageHeight](qreal y) { return int(y / pageHeight); };
    QList<QTextTable *> breakBefore;
    qreal shift = 0;
    for (QTextFrame *frame : document.rootFrame()->childFrames()) {
        auto *table = qobject_cast<QTextTable *>(frame);
        if (!table)
            continue;
        const QRectF box = document.documentLayout()->frameBoundingRect(table).translated(0, shift);
        if (page(box.top()) == page(box.bottom()) || box.height() >= pageHeight)
            continue;
        shift += (page(box.top()) + 1) * pageHeight - box.top();
        breakBefore.append(table);
    }
    // One edit, laid out once.
    QTextCursor edit(&document);
    edit.beginEditBlock();
    for (QTextTable *table : breakBefore) {
        QTextTableFormat format = table->format();
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        table->setFormat(format);
    }
    edit.endEditBlock();
}

} // namespace

QString dichiarazione_text(const Pratica &pratica, const QDate &date)
{
    QStringList lines = job_lines(pratica);
    if (!lines.isEmpty())
        lines << QString();
    for (int i = 0; i < pratica.chiusure.size(); ++i)
        lines << block_lines(chiusura_block(pratica.chiusure[i], i + 1)) << QString();
    const QString equals(76, u'=');
    lines << equals << total_lines(pratica) << equals << closing_lines(date);
    return lines.join(u'\n') + u'\n';
}

QByteArray dichiarazione_pdf(const Pratica &pratica, const QDate &date)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter));
        writer.setTitle(QStringLiteral("Dichiarazione"));
        writer.setCreator(QStringLiteral("Velandra"));
        QTextDocument document;
        // Any letter spacing keeps the text engine from joining "fi" into one
        // ligature glyph, so that the PDF's text is found and copied as typed;
        // this one is a twentieth of a dot at the writer's 1200 dpi.
        QFont font = document.defaultFont();
        font.setLetterSpacing(QFont::AbsoluteSpacing, 0.05);
        document.setDefaultFont(font);
        document.setHtml(dichiarazione_html(pratica, date));
        // Laid out on the page's printable area, at the resolution a document
        // is laid out in, so that the pages can be arranged before printing.
        document.setDocumentMargin(0);
        document.setPageSize(writer.pageLayout().paintRectPixels(96).size());
        keep_tables_on_one_page(document);
        document.print(&writer);
    }
    return bytes;
}
