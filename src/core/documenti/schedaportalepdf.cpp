#include "documenti/schedaportale.h"

#include "documenti/cellstyle.h"
#include "pdf/pageflow.h"
#include "pdf/pdfdocument.h"
#include "pdf/pdfwriter.h"

#include <QSet>
#include <QTextLayout>
#include <QTextOption>

#include <numeric>

// The sheet's table is drawn by the program, one row at a time, in columns
// sized once for the whole sheet, each cell's text shaped once per column:
// rich text's own table broke a row across two pages, cut a word narrower
// than its column anywhere ("supplementar / e"), and walked the whole table
// again for each page drawn (500 rows took 1.39 s, 1,000 took 4.68 s, in a
// debug build; laid out as one small table a row, 0.24 s for 500).

namespace {

constexpr qreal kTextPoints = 8;
constexpr qreal kTitlePoints = 12;
// A cell's padding, and the room under the title, above the table and above
// each line under it.
constexpr qreal kPadding = 4;
constexpr qreal kTitleGap = 8;
constexpr qreal kTableGap = 12;
constexpr qreal kLineGap = 6;
constexpr QRgb kBorderGrey = 0x808080;

// A text's width on one line, as the lines are shaped.
qreal natural_width(const QFont &font, const QString &text)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setUseDesignMetrics(true);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    return line.isValid() ? line.naturalTextWidth() : 0;
}

// How wide a column's texts are: the widest word, and the longest text.
struct ColumnWidths
{
    qreal word = 0;
    qreal text = 0;

    void add(const QFont &font, const QString &value)
    {
        for (const QString &part : value.split(u' ', Qt::SkipEmptyParts))
            word = std::max(word, natural_width(font, part));
        text = std::max(text, natural_width(font, value));
    }
};

// Each column as wide as its widest word at least, and as its longest text
// where the page has the room; the room left shared out evenly.
QList<qreal> column_widths(const QStringList &titles, const QList<QStringList> &rows, qreal width)
{
    const QFont bold = text_font(kTextPoints, QFont::Bold);
    const QFont regular = text_font(kTextPoints);
    const qreal room = 2 * kPadding + kCellBorder;
    QList<qreal> least;
    QList<qreal> wanted;
    for (qsizetype column = 0; column < titles.size(); ++column) {
        ColumnWidths widths;
        widths.add(bold, titles[column]);
        QSet<QString> seen;
        for (const QStringList &row : rows)
            if (!seen.contains(row[column])) {
                seen.insert(row[column]);
                widths.add(regular, row[column]);
            }
        // A pixel over the text's own width, so that no word is cut.
        least << std::ceil(widths.word) + 1 + room;
        wanted << std::max(least.last(), std::ceil(widths.text) + 1 + room);
    }
    const qreal leastTotal = std::accumulate(least.begin(), least.end(), qreal(0));
    const qreal wantedTotal = std::accumulate(wanted.begin(), wanted.end(), qreal(0));
    const qreal left = std::max(qreal(0), width - kCellBorder - leastTotal);
    const qreal more = wantedTotal - leastTotal;
    const auto count = qreal(least.size());
    QList<qreal> columns;
    for (qsizetype i = 0; i < least.size(); ++i)
        columns << std::floor(more <= left ? wanted[i] + (left - more) / count
                                           : least[i] + (wanted[i] - least[i]) * left / more);
    return columns;
}

// The table's rows, each cell's lines shaped once for its column.
class SheetTable
{
public:
    SheetTable(const QStringList &titles, const QList<QStringList> &rows, qreal width)
        : m_titles(titles)
        , m_widths(column_widths(titles, rows, width))
    {
        for (const qreal column : std::as_const(m_widths)) {
            const qreal inner = column - 2 * kPadding - kCellBorder;
            m_regular.append(ParagraphShapes(text_font(kTextPoints), inner));
            m_bold.append(
                ParagraphShapes(text_font(kTextPoints, QFont::Bold), inner, Qt::AlignHCenter));
        }
        m_width = std::accumulate(m_widths.begin(), m_widths.end(), kCellBorder);
    }

    // Each row kept whole on a page; a page that a row starts begins with the
    // columns' titles.
    void addTitles(PageFlow &flow) { addRow(flow, m_titles, m_bold, QColor(kHeadingGrey)); }

    void add(PageFlow &flow, const QStringList &row)
    {
        const qreal height = rowHeight(row, m_regular) + kCellBorder;
        // A row moved to the next page starts it with the titles.
        const qreal end = flow.end();
        if (flow.startKeptBlock(0, height) != end)
            addTitles(flow);
        addRow(flow, row, m_regular, QColor());
    }

private:
    // From the row's top border to the next row's.
    qreal rowHeight(const QStringList &cells, QList<ParagraphShapes> &shapes)
    {
        qreal text = 0;
        for (qsizetype i = 0; i < cells.size(); ++i)
            text = std::max(text, shapes[i].paragraph(cells[i]).height());
        return kCellBorder + 2 * kPadding + text;
    }

    void addRow(PageFlow &flow, const QStringList &cells, QList<ParagraphShapes> &shapes,
                const QColor &background)
    {
        const qreal height = rowHeight(cells, shapes);
        const qreal top = flow.startKeptBlock(0, height + kCellBorder);
        if (background.isValid())
            flow.addRect(QRectF(0, top, m_width, height + kCellBorder), background);
        const QColor border(kBorderGrey);
        flow.addRect(QRectF(0, top, m_width, kCellBorder), border);
        flow.addRect(QRectF(0, top + height, m_width, kCellBorder), border);
        qreal x = 0;
        for (qsizetype i = 0; i < cells.size(); ++i) {
            flow.addRect(QRectF(x, top, kCellBorder, height + kCellBorder), border);
            qreal y = top + kCellBorder + kPadding;
            for (const ShapedLine &line : shapes[i].paragraph(cells[i]).lines) {
                flow.addLine(line, x + kCellBorder + kPadding, y);
                y += line.height;
            }
            x += m_widths[i];
        }
        flow.addRect(QRectF(x, top, kCellBorder, height + kCellBorder), border);
        flow.setEnd(top + height);
    }

    QStringList m_titles;
    QList<qreal> m_widths;
    qreal m_width = 0;
    QList<ParagraphShapes> m_regular;
    QList<ParagraphShapes> m_bold;
};

// Paragraphs down the page, each line on the page it fits, `gap` above each.
void add_paragraphs(PageFlow &flow, ParagraphShapes &shapes, const QStringList &texts, qreal gap)
{
    for (const QString &text : texts)
        flow.setEnd(flow.addParagraph(shapes.paragraph(text), 0, flow.end() + gap));
}

} // namespace

QByteArray scheda_pdf(const Pratica &pratica, const QDate &date,
                      const RiferimentiPratica &riferimenti)
{
    PdfWriter writer(a4_layout(QPageLayout::Landscape, 15), QString::fromUtf8(kSchedaTitle));
    const QSizeF page = writer.pageSize();
    PageFlow flow(page.height());

    const QStringList heading = intestazione_scheda(pratica, date, riferimenti);
    ParagraphShapes title(text_font(kTitlePoints, QFont::Bold), page.width());
    ParagraphShapes text(text_font(kTextPoints), page.width());
    add_paragraphs(flow, title, {heading.first()}, 0);
    flow.setEnd(flow.end() + kTitleGap);
    add_paragraphs(flow, text, heading.mid(1), 0);

    const QList<QStringList> rows = righe_portale(pratica.chiusure);
    SheetTable table(QStringList{QStringLiteral("#")} + colonne_portale(), rows, page.width());
    flow.setEnd(flow.end() + kTableGap);
    table.addTitles(flow);
    for (const QStringList &row : rows)
        table.add(flow, row);
    flow.setEnd(flow.end() + kCellBorder);

    QStringList closing = righe_mancanti(pratica.chiusure) + avvisi_superfici(pratica.chiusure);
    closing << riga_risparmio_portale(total_cents(pratica.chiusure));
    add_paragraphs(flow, text, closing, kLineGap);

    for (int k = 0; k < flow.pageCount(); ++k) {
        if (k > 0)
            writer.newPage();
        flow.drawPage(writer, k, QPointF(0, -k * flow.pageHeight()));
    }
    return writer.document();
}
