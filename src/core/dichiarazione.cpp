#include "dichiarazione.h"

#include "calcolo.h"
#include "numbers.h"
#include "pdfdocument.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <memory>

namespace {

const auto kTitolo =
    QStringLiteral("Dichiarazione del risparmio di energia primaria non rinnovabile");

// How each saving was obtained, in words a technician can check by hand;
// the constants are those the calculation uses.
QStringList metodo_lines()
{
    return {
        QStringLiteral("Metodo di calcolo"),
        QStringLiteral("Per ogni chiusura oscurante, con U la trasmittanza dell'infisso [W/m²K] "
                       "e R la resistenza termica supplementare della chiusura [m²K/W]:"),
        QStringLiteral("- trasmittanza corretta [W/m²K] = %1 × 1/(1/U + R) + %2 × U, "
                       "con la resistenza iniziale e con quella finale;")
            .arg(number_text(kPesoConChiusura), number_text(kPesoInfisso)),
        QStringLiteral("- risparmio [kWh/anno] = superficie [m²] × (trasmittanza corretta "
                       "iniziale − trasmittanza corretta finale) × %1 × coefficiente del "
                       "confine × gradi giorno × rendimento dell'impianto termico;")
            .arg(number_text(kFattore)),
        QStringLiteral("- ogni risparmio è arrotondato al centesimo di kWh;"),
        // The total counts a closure once for each of its identical pieces.
        QStringLiteral("- il risparmio totale è la somma dei risparmi, ognuno per il numero "
                       "dei suoi pezzi, fatta in centesimi."),
    };
}

// The signature block of a job's declaration: where and when, and who signs.
QStringList firma_lines(const Pratica &pratica, const QDate &date)
{
    const QString luogo = luogo_pratica(pratica);
    QStringList lines = {luogo.isEmpty() ? QStringLiteral("Luogo:") : "Luogo: " + luogo};
    lines << closing_lines(date);
    if (!pratica.dichiarante.trimmed().isEmpty())
        lines << pratica.dichiarante.trimmed();
    return lines;
}

// What the client keeps, since nothing but the online form goes to the
// agency.
QStringList documenti_lines()
{
    return {
        QStringLiteral("Documenti da conservare"),
        QStringLiteral("Al portale si invia solo la scheda online; il committente conserva:"),
        QStringLiteral("- la scheda inviata al portale, stampata e firmata, con il suo codice "
                       "CPID;"),
        QStringLiteral("- il certificato del fornitore delle chiusure oscuranti;"),
        QStringLiteral("- le schede tecniche dei prodotti con la marcatura CE e la dichiarazione "
                       "di prestazione (DoP);"),
        QStringLiteral("- le fatture;"),
        QStringLiteral("- le ricevute dei bonifici fatti per la detrazione (bonifico "
                       "«parlante»: con la causale, il codice fiscale di chi paga e la partita "
                       "IVA di chi riceve il pagamento)."),
    };
}

QStringList total_lines(const Pratica &pratica)
{
    qsizetype pezzi = 0;
    for (const Chiusura &c : pratica.chiusure)
        pezzi += c.pezzi;
    return {QStringLiteral("Numero di chiusure oscuranti: %1").arg(pezzi),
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
        body += paragraph(campo_text(field, Segni::Manuali), "margin: 0");
    body += paragraph(campo_text(block.risultato, Segni::Manuali),
                      "font-weight: bold; margin-top: 6px");
    if (block.risultatoPezzi)
        body += paragraph(campo_text(*block.risultatoPezzi, Segni::Manuali),
                          "font-weight: bold; margin: 0");
    html += QStringLiteral("<tr><td>%1</td></tr></table>").arg(body);
    return html;
}

// The method as a table without borders, kept whole on a page.
QString metodo_html()
{
    const QStringList lines = metodo_lines();
    QString html = QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\" "
                                  "style=\"margin-top: 18px\"><tr><td>");
    html += paragraph(lines.first(), "font-weight: bold; margin: 0");
    for (const QString &line : lines.mid(1))
        html += paragraph(line, "margin-top: 4px");
    return html + QStringLiteral("</td></tr></table>");
}

QString dichiarazione_html(const Pratica &pratica, const QDate &date,
                           const RiferimentiPratica &riferimenti)
{
    QString html = QStringLiteral("<html><body style=\"font-size: 10pt\"><h2>%1</h2>")
                       .arg(kTitolo.toHtmlEscaped());
    for (const QString &line : righe_pratica(pratica, riferimenti, date))
        html += paragraph(line, "margin: 0");
    for (int i = 0; i < pratica.chiusure.size(); ++i)
        html += chiusura_html(pratica.chiusure[i], i + 1);
    html += metodo_html();
    // The total, the date, the signature's label and the room to sign above
    // its line in one table, kept whole on a page: the date and the signature
    // never stand alone.
    html += QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\" "
                           "style=\"margin-top: 18px\"><tr><td>");
    html += QStringLiteral("<table width=\"100%\" border=\"2\" cellspacing=\"0\" cellpadding=\"8\" "
                           "style=\"border-collapse: collapse\"><tr><td>");
    for (const QString &line : total_lines(pratica))
        html += paragraph(line, "font-weight: bold; margin: 0");
    html += QStringLiteral("</td></tr></table>");
    // Luogo, Data, a blank, the signature's label and the declarant's name.
    const QStringList firma = firma_lines(pratica, date);
    html += paragraph(firma[0], "margin-top: 24px");
    html += paragraph(firma[1], "margin: 0");
    html += paragraph(firma[3], "margin-top: 12px");
    if (firma.size() > 4)
        html += paragraph(firma[4], "margin: 0");
    html += QStringLiteral("<p style=\"margin-top: 60px\">%1</p>").arg(QString(40, u'_'));
    html += QStringLiteral("</td></tr></table>");
    // The papers to keep, last and whole on a page.
    const QStringList documenti = documenti_lines();
    html += QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\" "
                           "style=\"margin-top: 24px\"><tr><td>");
    html += paragraph(documenti.first(), "font-weight: bold; margin: 0");
    for (const QString &line : documenti.mid(1))
        html += paragraph(line, "margin-top: 4px");
    return html + QStringLiteral("</td></tr></table></body></html>");
}

// Each closure, the method, and the total with the date and the signature
// stay whole on one page: a table that a page break would cut starts on a new
// page instead. Worked out on one layout, each break moving what follows down
// by the room it leaves, and applied at the end.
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

// The room of each page's header and of its footer, in the layout's pixels.
constexpr qreal kBand = 30;

// Who the declaration is for, as each page's header names it.
QString header_subject(const Pratica &pratica)
{
    if (!pratica.committente.trimmed().isEmpty())
        return QStringLiteral("Committente: ") + pratica.committente.trimmed();
    if (!pratica.immobile.trimmed().isEmpty())
        return QStringLiteral("Immobile: ") + pratica.immobile.trimmed();
    return QString();
}

// Draws a small document's text in black at that height of the page.
void draw_at(QPainter &painter, const QTextDocument &document, qreal y)
{
    painter.save();
    painter.translate(0, y);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, Qt::black);
    document.documentLayout()->draw(&painter, context);
    painter.restore();
}

// The document's pages one by one, each between a header naming the job and
// the date and a footer with its number, as the layout cut them.
void print_pages(const QTextDocument &document, const QString &subject, const QDate &date,
                 QPdfWriter &writer, const QSizeF &page)
{
    const auto band = [&](const QString &html) {
        auto text = std::make_unique<QTextDocument>();
        text->setDefaultFont(document.defaultFont());
        text->setDocumentMargin(0);
        text->setTextWidth(page.width());
        text->setHtml(html);
        return text;
    };
    const auto header = band(
        QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\" "
                       "style=\"font-size: 8pt\"><tr><td>%1</td><td align=\"right\">%2</td>"
                       "</tr></table>")
            .arg(subject.toHtmlEscaped(), date.toString(QStringLiteral("dd/MM/yyyy"))));
    QPainter painter(&writer);
    // From the layout's pixels to the writer's dots.
    painter.scale(writer.width() / page.width(), writer.height() / page.height());
    const qreal bodyHeight = document.pageSize().height();
    const int pages = document.pageCount();
    for (int k = 0; k < pages; ++k) {
        if (k > 0)
            writer.newPage();
        draw_at(painter, *header, 0);
        painter.save();
        painter.translate(0, kBand - k * bodyHeight);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = QRectF(0, k * bodyHeight, page.width(), bodyHeight);
        context.palette.setColor(QPalette::Text, Qt::black);
        painter.setClipRect(context.clip);
        document.documentLayout()->draw(&painter, context);
        painter.restore();
        const auto footer =
            band(QStringLiteral("<p align=\"center\" style=\"font-size: 8pt\">Pagina %1 di %2</p>")
                     .arg(k + 1)
                     .arg(pages));
        draw_at(painter, *footer, page.height() - footer->size().height());
    }
}

} // namespace

QString dichiarazione_text(const Pratica &pratica, const QDate &date,
                           const RiferimentiPratica &riferimenti)
{
    QStringList lines = {kTitolo, QString()};
    if (const QStringList job = righe_pratica(pratica, riferimenti, date); !job.isEmpty())
        lines << job << QString();
    for (int i = 0; i < pratica.chiusure.size(); ++i)
        lines << block_lines(chiusura_block(pratica.chiusure[i], i + 1), Segni::Manuali)
              << QString();
    const QStringList metodo = metodo_lines();
    lines << metodo.first() << QString(metodo.first().size(), u'-') << metodo.mid(1) << QString();
    const QString equals(76, u'=');
    lines << equals << total_lines(pratica) << equals << firma_lines(pratica, date);
    return lines.join(u'\n') + u'\n';
}

QByteArray dichiarazione_pdf(const Pratica &pratica, const QDate &date,
                             const RiferimentiPratica &riferimenti)
{
    return pdf_document(QPageLayout::Portrait, 20, QStringLiteral("Dichiarazione"),
                        [&](QPdfWriter &writer) {
        QTextDocument document;
        use_copyable_text(&document);
        document.setHtml(dichiarazione_html(pratica, date, riferimenti));
        // Laid out on the page's printable area less the header and the
        // footer, so that the pages can be arranged before printing.
        const QSizeF page = writer.pageLayout().paintRectPixels(kLayoutDpi).size();
        document.setDocumentMargin(0);
        document.setPageSize(QSizeF(page.width(), page.height() - 2 * kBand));
        keep_tables_on_one_page(document);
        print_pages(document, header_subject(pratica), date, writer, page);
    });
}
