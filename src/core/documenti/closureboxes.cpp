#include "documenti/closureboxes.h"

#include "documenti/bloccochiusura.h"
#include "documenti/cellstyle.h"
#include "pdf/pdfdocument.h"

namespace {

// The room above the box, then a cell's padding: from its top to its text,
// and its height beyond its text's. Then the room under the box and from the
// box's left to its text's.
constexpr qreal kMargin = 12;
constexpr qreal kTextTop = 7.5;
constexpr qreal kCellFrame = 14;
constexpr qreal kBoxBottom = 2;
constexpr qreal kTextLeft = 8.5;
// Above the result, and between paragraphs that keep apart.
constexpr qreal kResultGap = 6;
constexpr qreal kParagraphGap = 12;
constexpr QRgb kLitBorder = 0xc0c0c0;
constexpr QRgb kShadedBorder = 0x808080;

// Rich text's reading of blanks: a run of them as one, none at the start.
QString collapsed_blanks(const QString &text)
{
    const auto blank = [](QChar c) { return c.isSpace() && c != QChar::Nbsp; };
    // Most texts are single-spaced already.
    bool collapsed = true;
    for (qsizetype i = 0; i < text.size() && collapsed; ++i)
        collapsed = !blank(text[i]) || (text[i] == u' ' && i > 0 && !blank(text[i - 1]));
    if (collapsed)
        return text;
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        if (!blank(c))
            result += c;
        else if (!result.isEmpty() && !result.endsWith(u' '))
            result += u' ';
    }
    return result;
}

// A field's line as rich text reads its blanks.
QString field_text(const BloccoCampo &field)
{
    return collapsed_blanks(campo_text(field, Segni::Manuali));
}

} // namespace

ClosureBoxes::ClosureBoxes(qreal width)
    : m_width(width)
    , m_regular(text_font(10), width - 2 * kTextLeft)
    , m_bold(text_font(10, QFont::Bold), width - 2 * kTextLeft)
{}

void ClosureBoxes::add(PageFlow &flow, const BloccoChiusura &block)
{
    const ShapedParagraph &title = m_bold.paragraph(collapsed_blanks(block.titolo));
    // Each paragraph of the data and the results, with the room above it.
    QList<std::pair<const ShapedParagraph *, qreal>> body;
    for (const BloccoCampo &field : block.dati)
        body.append({&m_regular.paragraph(field_text(field)), 0});
    body.append({&m_bold.paragraph(field_text(block.risultato)), kResultGap});
    if (block.risultatoPezzi)
        body.append({&m_bold.paragraph(field_text(*block.risultatoPezzi)), kParagraphGap});
    qreal bodyHeight = 0;
    for (const auto &[paragraph, gap] : body)
        bodyHeight += gap + paragraph->height();

    // The box's own border and the border the cells share make one.
    const qreal height =
        kMargin + title.height() + kCellFrame + bodyHeight + kCellFrame + kBoxBottom;
    const qreal titleCell =
        flow.startKeptBlock(kMargin + kCellBorder + kTextTop, height) + kMargin + kCellBorder;
    addCell(flow, titleCell, title.height() + kCellFrame, kHeadingGrey);
    flow.addParagraph(title, kTextLeft, titleCell + kTextTop);

    const qreal bodyCell = titleCell + title.height() + kCellFrame - kCellBorder;
    qreal y = bodyCell + kTextTop;
    for (const auto &[paragraph, gap] : body)
        y = flow.addParagraph(*paragraph, kTextLeft, y + gap);
    const qreal bodyCellHeight = y - bodyCell - kTextTop + kCellFrame;
    addCell(flow, bodyCell, bodyCellHeight, QColor());
    flow.setEnd(bodyCell + bodyCellHeight + kBoxBottom);
}

void ClosureBoxes::addCell(PageFlow &flow, qreal top, qreal height, const QColor &background) const
{
    const qreal inner = m_width - 2 * (kCellBorder + kCellBorder);
    if (background.isValid())
        flow.addRect(
            QRectF(2 * kCellBorder, top + kCellBorder, inner + kCellBorder, height - kCellBorder),
            background);
    const QColor lit(kLitBorder);
    const QColor shaded(kShadedBorder);
    flow.addRect(QRectF(2 * kCellBorder, top, inner - kCellBorder, kCellBorder), lit);
    flow.addRect(QRectF(kCellBorder, top, kCellBorder, height), lit);
    flow.addRect(QRectF(m_width - 3 * kCellBorder, top, kCellBorder, height), shaded);
    flow.addRect(
        QRectF(2 * kCellBorder, top + height - kCellBorder, inner - kCellBorder, kCellBorder),
        shaded);
}
