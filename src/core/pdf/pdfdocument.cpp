#include "pdf/pdfdocument.h"

#include <QFont>
#include <QPageSize>
#include <QTextDocument>

QPageLayout a4_layout(QPageLayout::Orientation orientation, qreal marginMillimetres)
{
    const QMarginsF margins(marginMillimetres, marginMillimetres, marginMillimetres,
                            marginMillimetres);
    return QPageLayout(QPageSize(QPageSize::A4), orientation, margins, QPageLayout::Millimeter);
}

QFont copyable_font(QFont font)
{
    // Any letter spacing keeps the text engine from joining "fi" into one
    // ligature glyph; this one is a twentieth of a dot at a writer's 1200 dpi.
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.05);
    return font;
}

QFont text_font(qreal points, QFont::Weight weight)
{
    QFont font = copyable_font(QFont());
    font.setPointSizeF(points);
    font.setWeight(weight);
    return font;
}

void use_copyable_text(QTextDocument *document)
{
    document->setDefaultFont(copyable_font(document->defaultFont()));
}
