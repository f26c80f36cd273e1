/*
 * Places lines, rectangles and parts of text documents at heights counted from the first page's
 * top, and files each under the page that holds its top, for drawPage to draw later. Items keep
 * bare pointers to shaped lines and documents, so the ParagraphShapes and documents they come from
 * must live until the last page is drawn. Adding an item leaves the flow's end alone: only setEnd
 * and startKeptBlock move it.
 */
#include "pdf/pageflow.h"

#include "pdf/pdftextdocument.h"
#include "pdf/pdfwriter.h"

#include <QTextLayout>

#include <cmath>

int page_at(qreal y, qreal pageHeight)
{
    // A position exactly on a boundary belongs to the next page: with pages 100 high, 99.9 is on
    // page 0 and 100 on page 1.
    return int(std::floor(y / pageHeight));
}

qreal kept_block_top(qreal end, qreal lead, qreal height, qreal pageHeight)
{
    if (height >= pageHeight)
        return end;
    const int page = page_at(end, pageHeight);
    // Ending exactly at the page's end counts as not fitting: with pages 100 high, lead 10 and
    // height 30, an end of 59 stays, while 60 gives 100.
    const bool fits =
        page_at(end + lead, pageHeight) == page && page_at(end + lead + height, pageHeight) == page;
    return fits ? end : (page + 1) * pageHeight;
}

const ShapedParagraph &ParagraphShapes::paragraph(const QString &text)
{
    // The hash holds pointers, so paragraphs handed out earlier stay where they are when it grows.
    std::shared_ptr<const ShapedParagraph> &shaped = m_shapes[text];
    if (shaped)
        return *shaped;
    QTextLayout layout(text, m_font);
    // The wrapping of rich text: at a word's end, or anywhere in a word
    // longer than the line.
    QTextOption option(m_alignment);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setUseDesignMetrics(true);
    layout.setTextOption(option);
    auto paragraph = std::make_shared<ShapedParagraph>();
    qreal top = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(m_width);
        line.setPosition(QPointF(0, top));
        // Rich text's line spacing: the font's height and leading, to the
        // pixel above.
        const qreal height = std::ceil(line.ascent() + line.descent() + line.leading());
        paragraph->lines.append({{}, top, height});
        top += height;
    }
    layout.endLayout();
    // Glyph positions come with the line's top in them; taking it off lets one shaped line be
    // drawn at any height.
    for (int i = 0; i < layout.lineCount(); ++i) {
        ShapedLine &shapedLine = paragraph->lines[i];
        for (QGlyphRun run : layout.lineAt(i).glyphRuns()) {
            QList<QPointF> positions = run.positions();
            for (QPointF &position : positions)
                position.ry() -= shapedLine.top;
            run.setPositions(positions);
            shapedLine.glyphs.append(run);
        }
    }
    shaped = paragraph;
    return *shaped;
}

qreal PageFlow::startKeptBlock(qreal lead, qreal height)
{
    m_end = kept_block_top(m_end, lead, height, m_pageHeight);
    return m_end;
}

qreal PageFlow::lineTop(qreal y, qreal height) const
{
    const int page = page_at(y, m_pageHeight);
    return page_at(y + height, m_pageHeight) == page ? y : (page + 1) * m_pageHeight;
}

void PageFlow::addLine(const ShapedLine &line, qreal x, qreal y)
{
    add({Item::Line, QRectF(QPointF(x, y), QSizeF()), &line, nullptr, QColor()});
}

qreal PageFlow::addParagraph(const ShapedParagraph &paragraph, qreal x, qreal y)
{
    for (const ShapedLine &line : paragraph.lines) {
        // A line moved to the next page carries those after it along, so the tops stored in the
        // paragraph are not used here.
        y = lineTop(y, line.height);
        addLine(line, x, y);
        y += line.height;
    }
    return y;
}

void PageFlow::addRect(const QRectF &rect, const QColor &color)
{
    QRectF rest = rect;
    // With pages 100 high, a rectangle from 80 to 250 becomes pieces 80 to 100, 100 to 200 and 200
    // to 250; an empty one adds nothing.
    while (!rest.isEmpty()) {
        const qreal pageEnd = (page_at(rest.top(), m_pageHeight) + 1) * m_pageHeight;
        QRectF piece = rest;
        piece.setBottom(std::min(rest.bottom(), pageEnd));
        add({Item::Rect, piece, nullptr, nullptr, color});
        rest.setTop(piece.bottom());
    }
}

void PageFlow::addDocument(const QTextDocument &document, const QRectF &part)
{
    add({Item::Document, part, nullptr, &document, QColor()});
}

void PageFlow::add(Item item)
{
    // The page serves as an index, so tops must not be negative.
    const int page = page_at(item.rect.top(), m_pageHeight);
    if (m_pages.size() <= page)
        m_pages.resize(page + 1);
    m_pages[page].append(item);
}

void PageFlow::drawPage(PdfWriter &writer, int page, const QPointF &offset) const
{
    // A page without items, even one past the last, draws nothing.
    for (const Item &item : m_pages.value(page)) {
        switch (item.kind) {
        case Item::Line:
            for (const QGlyphRun &run : item.line->glyphs)
                writer.drawGlyphRun(offset + item.rect.topLeft(), run);
            break;
        case Item::Rect:
            writer.fillRect(item.rect.translated(offset), item.color);
            break;
        case Item::Document:
            draw_text_document(writer, *item.document, offset, item.rect);
            break;
        }
    }
}
