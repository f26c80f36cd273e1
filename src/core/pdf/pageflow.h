#pragma once

#include <QColor>
#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QRectF>
#include <QString>

#include <memory>

class PdfWriter;
class QTextDocument;

// A document's body laid down its pages block after block, each block kept
// whole on one page, and what each page then draws. Long documents repeat the
// same lines many times: each distinct line is shaped once and drawn again
// from its glyphs, and nothing is laid out a second time to find the pages.

// Where a block kept whole on a page starts, when what precedes it ends at
// `end` (all from the top of the first page, pages `pageHeight` apart): there
// if its first line, `lead` below that, and the block's height below its first
// line are still on that page, so that the block leaves as much room below it
// as above its first line; else at the next page's top. A block as tall as a
// page or taller starts where it is, and its lines go on down the next pages.
qreal kept_block_top(qreal end, qreal lead, qreal height, qreal pageHeight);

// The page, from 0, that holds the position `y`.
int page_at(qreal y, qreal pageHeight);

// A paragraph's lines in one font and width, shaped once, each line's glyphs
// placed from the line's top left.
struct ShapedLine
{
    QList<QGlyphRun> glyphs;
    qreal top = 0;
    qreal height = 0;
};

struct ShapedParagraph
{
    QList<ShapedLine> lines;

    qreal height() const { return lines.isEmpty() ? 0 : lines.last().top + lines.last().height; }
};

// The paragraphs of one font and width shaped so far, by text. They wrap and
// space their lines as Qt's rich text does.
class ParagraphShapes
{
public:
    ParagraphShapes(const QFont &font, qreal width, Qt::Alignment alignment = Qt::AlignLeft)
        : m_font(font)
        , m_width(width)
        , m_alignment(alignment)
    {}

    const ShapedParagraph &paragraph(const QString &text);

private:
    QFont m_font;
    qreal m_width;
    Qt::Alignment m_alignment;
    QHash<QString, std::shared_ptr<const ShapedParagraph>> m_shapes;
};

// What the pages draw, in order, each item on the page that holds its top.
class PageFlow
{
public:
    explicit PageFlow(qreal pageHeight)
        : m_pageHeight(pageHeight)
    {}

    qreal pageHeight() const { return m_pageHeight; }
    int pageCount() const { return int(m_pages.size()); }

    // Where the flow has come to: the end of what was added last.
    qreal end() const { return m_end; }
    void setEnd(qreal end) { m_end = end; }

    // Moves the flow's end to where a block kept whole starts (kept_block_top)
    // and returns it.
    qreal startKeptBlock(qreal lead, qreal height);

    // Where a line `height` tall that would start at `y` goes: there, or at
    // the next page's top if the page ends across it.
    qreal lineTop(qreal y, qreal height) const;

    // Each item at a position from the top of the first page; a rectangle
    // across a page's end goes on with the next page.
    void addLine(const ShapedLine &line, qreal x, qreal y);
    // The paragraph's lines from `y` down, each at `lineTop`: a line that a
    // page's end would cut goes on the next page. Returns where they end.
    qreal addParagraph(const ShapedParagraph &paragraph, qreal x, qreal y);
    void addRect(const QRectF &rect, const QColor &color);
    // The part of a document laid out where it stands in the flow.
    void addDocument(const QTextDocument &document, const QRectF &part);

    // Draws page `page`'s items, each at its position from the first page's
    // top, moved by `offset`.
    void drawPage(PdfWriter &writer, int page, const QPointF &offset) const;

private:
    struct Item
    {
        enum Kind { Line, Rect, Document };
        Kind kind;
        QRectF rect;
        const ShapedLine *line = nullptr;
        const QTextDocument *document = nullptr;
        QColor color;
    };
    void add(Item item);

    qreal m_pageHeight;
    qreal m_end = 0;
    QList<QList<Item>> m_pages;
};
