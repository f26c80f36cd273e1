#include "documenti/schedaportale.h"

#include "pdf/pageflow.h"
#include "pdf/pdfdocument.h"
#include "pdf/pdfwriter.h"

#include <QSet>
#include <QTextDocument>
#include <QTextFrame>

#include <memory>
#include <numeric>
#include <vector>

// The sheet's table is laid out one row at a time, in columns sized once for
// the whole sheet: rich text's own table breaks a row across two pages, cuts
// a word narrower than its column anywhere ("supplementar / e"), and walks
// the whole table again for each page it draws.

namespace {

constexpr qreal kCellPadding = 4;
// A cell's padding on both sides and the border between two cells.
constexpr qreal kCellRoom = 2 * kCellPadding + 1;
const auto kFontSize = QStringLiteral("font-size: 8pt");
// The room above the table and above each line under it.
constexpr qreal kTableLead = 12;
constexpr qreal kLineLead = 6;
// How far a row goes up into the one above, so that their borders (the
// table's and the cells', each a pixel, drawn to the pixel) make one line.
constexpr qreal kBorder = 3;

QString paragraph_html(const QString &text, bool bold)
{
    return QStringLiteral("<p style=\"%1%2\">%3</p>")
        .arg(kFontSize, bold ? QStringLiteral("; font-weight: bold") : QString(),
             text.toHtmlEscaped());
}

std::unique_ptr<QTextDocument> sheet_document(const QString &html, qreal width)
{
    auto document = std::make_unique<QTextDocument>();
    use_copyable_text(document.get());
    document->setDocumentMargin(0);
    document->setTextWidth(width);
    document->setHtml(html);
    return document;
}

// How wide a cell's text is: its widest word, and all of it on one line.
struct TextWidths
{
    qreal word = 0;
    qreal line = 0;
};

TextWidths text_widths(const QString &text, bool bold)
{
    QTextDocument document;
    use_copyable_text(&document);
    document.setDocumentMargin(0);
    QTextOption option = document.defaultTextOption();
    option.setWrapMode(QTextOption::WordWrap);
    document.setDefaultTextOption(option);
    document.setHtml(paragraph_html(text, bold));
    document.setTextWidth(1);
    const qreal word = document.idealWidth();
    document.setTextWidth(-1);
    return {word, document.idealWidth()};
}

// Each column as wide as its widest word at least, and as its longest text
// where the page has the room; the room left shared out evenly.
QList<qreal> column_widths(const QStringList &titles, const QList<QStringList> &rows, qreal width)
{
    QList<qreal> least;
    QList<qreal> wanted;
    for (qsizetype column = 0; column < titles.size(); ++column) {
        TextWidths widths = text_widths(titles[column], true);
        QSet<QString> seen;
        for (const QStringList &row : rows) {
            if (seen.contains(row[column]))
                continue;
            seen.insert(row[column]);
            const TextWidths value = text_widths(row[column], false);
            widths = {std::max(widths.word, value.word), std::max(widths.line, value.line)};
        }
        least << std::ceil(widths.word) + kCellRoom;
        wanted << std::max(least.last(), std::ceil(widths.line) + kCellRoom);
    }
    const qreal leastTotal = std::accumulate(least.begin(), least.end(), qreal(0));
    const qreal wantedTotal = std::accumulate(wanted.begin(), wanted.end(), qreal(0));
    const qreal room = std::max(qreal(0), width - leastTotal);
    const qreal more = wantedTotal - leastTotal;
    const auto count = qreal(least.size());
    QList<qreal> columns;
    for (qsizetype i = 0; i < least.size(); ++i)
        columns << std::floor(more <= room ? wanted[i] + (room - more) / count
                                           : least[i] + (wanted[i] - least[i]) * room / more);
    return columns;
}

QString row_html(const QStringList &cells, const QList<qreal> &widths, bool titles)
{
    QString html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"%1\" "
                                  "style=\"border-collapse: collapse; border-style: solid; "
                                  "border-color: #808080\"><tr>")
                       .arg(kCellPadding);
    for (qsizetype i = 0; i < cells.size(); ++i)
        html += QStringLiteral("<td width=\"%1\"%2>%3</td>")
                    .arg(widths[i])
                    .arg(titles ? QStringLiteral(" align=\"center\"") : QString())
                    .arg(paragraph_html(cells[i], titles));
    return html + QStringLiteral("</tr></table>");
}

// The documents the pages draw, each laid out where it stands in the flow,
// so that its lines are written from the page's origin to the same rounding
// as everything else.
class SheetFlow
{
public:
    explicit SheetFlow(const QSizeF &page)
        : m_flow(page.height())
        , m_width(page.width())
    {}

    PageFlow &flow() { return m_flow; }

    std::unique_ptr<QTextDocument> document(const QString &html) const
    {
        return sheet_document(html, m_width);
    }

    // Whether a block that tall, `overlap` into what precedes it, would
    // still start on the page the flow has come to.
    bool fits(qreal height, qreal overlap) const
    {
        const qreal end = m_flow.end() - overlap;
        return kept_block_top(end, 0, height, m_flow.pageHeight()) == end;
    }

    void newPage()
    {
        m_flow.setEnd((page_at(m_flow.end(), m_flow.pageHeight()) + 1) * m_flow.pageHeight());
    }

    // The block kept whole on a page, `lead` below what precedes it, or
    // `overlap` into it.
    void add(std::unique_ptr<QTextDocument> document, qreal lead = 0, qreal overlap = 0)
    {
        const qreal height = document->size().height();
        const qreal end = m_flow.end() - overlap;
        m_flow.setEnd(end);
        qreal top = m_flow.startKeptBlock(lead, height);
        if (top == end)
            top += lead;
        QTextFrameFormat format = document->rootFrame()->frameFormat();
        format.setTopMargin(top);
        document->rootFrame()->setFrameFormat(format);
        m_flow.addDocument(*document, QRectF(0, top, m_width, height));
        m_flow.setEnd(top + height);
        m_documents.push_back(std::move(document));
    }

private:
    PageFlow m_flow;
    qreal m_width;
    std::vector<std::unique_ptr<QTextDocument>> m_documents;
};

} // namespace

QByteArray scheda_pdf(const Pratica &pratica, const QDate &date,
                      const RiferimentiPratica &riferimenti)
{
    PdfWriter writer(a4_layout(QPageLayout::Landscape, 15), QString::fromUtf8(kSchedaTitle));
    const QSizeF page = writer.pageSize();
    SheetFlow sheet(page);

    const QStringList heading = intestazione_scheda(pratica, date, riferimenti);
    QString html = QStringLiteral("<h2 style=\"%1\">%2</h2>")
                       .arg(QStringLiteral("font-size: 12pt"), heading.first().toHtmlEscaped());
    for (const QString &line : heading.mid(1))
        html += QStringLiteral("<p style=\"margin: 0; %1\">%2</p>")
                    .arg(kFontSize, line.toHtmlEscaped());
    sheet.add(sheet.document(html));

    const QStringList titles = QStringList{QStringLiteral("#")} + colonne_portale();
    const QList<QStringList> rows = righe_portale(pratica.chiusure);
    const QList<qreal> widths = column_widths(titles, rows, page.width());
    const QString titlesHtml = row_html(titles, widths, true);
    sheet.add(sheet.document(titlesHtml), kTableLead);
    // Rows share their borders; a page that a row starts begins with the
    // titles again.
    for (const QStringList &row : rows) {
        std::unique_ptr<QTextDocument> document = sheet.document(row_html(row, widths, false));
        if (!sheet.fits(document->size().height(), kBorder)) {
            sheet.newPage();
            sheet.add(sheet.document(titlesHtml));
        }
        sheet.add(std::move(document), 0, kBorder);
    }

    QStringList closing = righe_mancanti(pratica.chiusure) + avvisi_superfici(pratica.chiusure);
    closing << riga_risparmio_portale(total_cents(pratica.chiusure));
    for (const QString &line : closing)
        sheet.add(sheet.document(paragraph_html(line, false)), kLineLead);

    PageFlow &flow = sheet.flow();
    for (int k = 0; k < flow.pageCount(); ++k) {
        if (k > 0)
            writer.newPage();
        flow.drawPage(writer, k, QPointF(0, -k * flow.pageHeight()));
    }
    return writer.document();
}
