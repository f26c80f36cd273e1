#include "documenti/dichiarazione.h"

#include "base/numbers.h"
#include "calcolo/calcolo.h"
#include "documenti/bloccochiusura.h"
#include "documenti/closureboxes.h"
#include "pdf/pageflow.h"
#include "pdf/pdfdocument.h"
#include "pdf/pdftextdocument.h"
#include "pdf/pdfwriter.h"
#include "pratica/pratica.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>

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
                       "confine (Coeff) × gradi giorno × fattore dell'impianto termico (Rendim);")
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

// The title and the job's lines, at the top of the first page.
QString heading_html(const Pratica &pratica, const QDate &date,
                     const RiferimentiPratica &riferimenti)
{
    QString html = QStringLiteral("<h2>%1</h2>").arg(kTitolo.toHtmlEscaped());
    for (const QString &line : righe_pratica(pratica, riferimenti, date))
        html += paragraph(line, "margin: 0");
    return html;
}

// A section under its bold title as a table without borders, kept whole on a
// page, that much below what precedes it.
QString section_html(const QStringList &lines, int marginTop)
{
    QString html = QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\" "
                                  "style=\"margin-top: %1px\"><tr><td>")
                       .arg(marginTop);
    html += paragraph(lines.first(), "font-weight: bold; margin: 0");
    for (const QString &line : lines.mid(1))
        html += paragraph(line, "margin-top: 4px");
    return html + QStringLiteral("</td></tr></table>");
}

// The method, after the closures.
QString metodo_html()
{
    return section_html(metodo_lines(), 18);
}

// The total, the date, the signature's label and the room to sign above its
// line in one table, kept whole on a page: the date and the signature never
// stand alone.
QString firma_html(const Pratica &pratica, const QDate &date)
{
    QString html = QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\" "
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
    return html + QStringLiteral("</td></tr></table>");
}

// The papers to keep, last.
QString documenti_html()
{
    return section_html(documenti_lines(), 24);
}

// A part of the declaration as rich text, measured before it is placed:
// where its own top is in its document, its first line `lead` below that, and
// its height.
struct TextBlock
{
    QTextDocument document;
    qreal top = 0;
    qreal lead = 0;
    qreal height = 0;
};

// The part as the `frame`th table of the html, or all of the html if it has
// none.
std::unique_ptr<TextBlock> text_block(const QString &html, qreal width, int frame = 0)
{
    auto block = std::make_unique<TextBlock>();
    QTextDocument &document = block->document;
    use_copyable_text(&document);
    document.setDocumentMargin(0);
    document.setTextWidth(width);
    document.setHtml(
        QStringLiteral("<html><body style=\"font-size: 10pt\">%1</body></html>").arg(html));
    block->height = document.size().height();
    const QList<QTextFrame *> tables = document.rootFrame()->childFrames();
    if (frame < tables.size()) {
        // A table's margin above it is the room the block leaves before it.
        const QRectF box = document.documentLayout()->frameBoundingRect(tables[frame]);
        block->lead = tables[frame]->frameFormat().topMargin();
        block->top = box.top() - block->lead;
        block->height = box.height();
    }
    return block;
}

// A table kept whole on a page, as rich text lays it out at a page's top and
// as it does below another table: one nested in it then sits a pixel higher.
struct KeptTable
{
    std::unique_ptr<TextBlock> atTop;
    std::unique_ptr<TextBlock> below;
};

KeptTable kept_table(const QString &html, qreal width, const QString &tableAbove = QString())
{
    KeptTable table{text_block(html, width), nullptr};
    if (!tableAbove.isEmpty())
        table.below = text_block(tableAbove + html, width, 1);
    return table;
}

// The table is laid out again where it stands in the body, so that its lines
// are written from the page's origin as the closures' are, to the same
// rounding.
void add_kept_table(PageFlow &flow, KeptTable &table)
{
    TextBlock &below = table.below ? *table.below : *table.atTop;
    const qreal end = flow.end();
    const qreal top = flow.startKeptBlock(below.lead, below.height);
    TextBlock &block = top == end ? below : *table.atTop;
    QTextFrameFormat format = block.document.rootFrame()->frameFormat();
    format.setTopMargin(top - block.top);
    block.document.rootFrame()->setFrameFormat(format);
    flow.addDocument(block.document, QRectF(0, top, block.document.textWidth(), block.height));
    flow.setEnd(top + block.height);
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

// A subject longer than the header's room is cut with "…", so that the
// header keeps to its one line above the page's text; the body names it whole.
QString header_line(const QString &subject, const QString &day, qreal width)
{
    const QFontMetricsF metrics(text_font(8));
    const qreal room = width - metrics.horizontalAdvance(day) - metrics.horizontalAdvance(u'M') * 4;
    return metrics.elidedText(subject, Qt::ElideRight, room);
}

QString footer_text(int page, int pages)
{
    return QStringLiteral("Pagina %1 di %2").arg(page).arg(pages);
}

// The flow's pages one by one, each between a header naming the job and the
// date and a footer with its number.
void print_pages(const PageFlow &flow, const QString &subject, const QDate &date, PdfWriter &writer)
{
    const QSizeF page = writer.pageSize();
    const auto band = [&](const QString &html) {
        auto text = std::make_unique<QTextDocument>();
        use_copyable_text(text.get());
        text->setDocumentMargin(0);
        text->setTextWidth(page.width());
        text->setHtml(html);
        return text;
    };
    const QString day = date.toString(QStringLiteral("dd/MM/yyyy"));
    const auto header =
        band(QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\" "
                            "style=\"font-size: 8pt\"><tr><td>%1</td><td align=\"right\">%2</td>"
                            "</tr></table>")
                 .arg(header_line(subject, day, page.width()).toHtmlEscaped(), day));
    // Every footer's line stands where rich text puts one at the page's foot;
    // each page's number is only shaped.
    const int pages = flow.pageCount();
    const auto footer = band(QStringLiteral("<p align=\"center\" style=\"font-size: 8pt\">%1</p>")
                                 .arg(footer_text(pages, pages)));
    const QTextLayout *footerLine = footer->begin().layout();
    const qreal footerTop = page.height() - footer->size().height() + footerLine->position().y()
                            + footerLine->lineAt(0).y();
    ParagraphShapes numbers(text_font(8), page.width(), Qt::AlignHCenter);

    for (int k = 0; k < pages; ++k) {
        if (k > 0)
            writer.newPage();
        draw_text_document(writer, *header, QPointF());
        flow.drawPage(writer, k, QPointF(0, kBand - k * flow.pageHeight()));
        for (const QGlyphRun &run :
             numbers.paragraph(footer_text(k + 1, pages)).lines.first().glyphs)
            writer.drawGlyphRun(QPointF(0, footerTop), run);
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
        lines << block_lines(
            chiusura_block(pratica.chiusure[i], i + 1, Dettaglio::Dichiarazione,
                           capoluogo_chiusura(pratica.chiusure[i], riferimenti.capoluoghi)),
            Segni::Manuali)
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
    PdfWriter writer(a4_layout(QPageLayout::Portrait, 20), QStringLiteral("Dichiarazione"));
    // The body goes on the page's printable area less the header and the
    // footer, each block placed once on its page before any is printed.
    const QSizeF page = writer.pageSize();
    PageFlow flow(page.height() - 2 * kBand);
    const auto heading = text_block(heading_html(pratica, date, riferimenti), page.width());
    flow.addDocument(heading->document,
                     QRectF(0, 0, heading->document.textWidth(), heading->height));
    flow.setEnd(heading->height);
    ClosureBoxes boxes(page.width());
    for (int i = 0; i < pratica.chiusure.size(); ++i)
        boxes.add(flow,
                  chiusura_block(pratica.chiusure[i], i + 1, Dettaglio::Dichiarazione,
                                 capoluogo_chiusura(pratica.chiusure[i], riferimenti.capoluoghi)));
    KeptTable tables[] = {
        kept_table(metodo_html(), page.width()),
        kept_table(firma_html(pratica, date), page.width(), metodo_html()),
        kept_table(documenti_html(), page.width()),
    };
    for (KeptTable &table : tables)
        add_kept_table(flow, table);
    print_pages(flow, header_subject(pratica), date, writer);
    return writer.document();
}
