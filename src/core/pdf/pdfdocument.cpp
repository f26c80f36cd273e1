#include "pdf/pdfdocument.h"

#include <QFont>
#include <QFontDatabase>
#include <QPageSize>
#include <QTextDocument>

QPageLayout a4_layout(QPageLayout::Orientation orientation, qreal marginMillimetres)
{
    const QMarginsF margins(marginMillimetres, marginMillimetres, marginMillimetres,
                            marginMillimetres);
    return QPageLayout(QPageSize(QPageSize::A4), orientation, margins, QPageLayout::Millimeter);
}

namespace {

QString &chosen_family()
{
    static QString family;
    return family;
}

} // namespace

void use_document_family(const QString &family)
{
    chosen_family() = family;
}

QString document_family()
{
    if (!chosen_family().isEmpty())
        return chosen_family();
    static const QString family = [] {
        QString loaded;
        for (const char *file : {":/fonts/DejaVuSans.ttf", ":/fonts/DejaVuSans-Bold.ttf"}) {
            const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(file));
            if (loaded.isEmpty())
                loaded = QFontDatabase::applicationFontFamilies(id).value(0);
        }
        return loaded;
    }();
    return family;
}

QFont document_font(QFont font)
{
    if (const QString family = document_family(); !family.isEmpty())
        font.setFamilies({family});
    // Widths as the font's design gives them, not as one screen's hinting
    // rounds them, so that lines break alike everywhere.
    font.setHintingPreference(QFont::PreferNoHinting);
    return copyable_font(font);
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
    QFont font = document_font(QFont());
    font.setPointSizeF(points);
    font.setWeight(weight);
    return font;
}

void use_copyable_text(QTextDocument *document)
{
    document->setDefaultFont(document_font(document->defaultFont()));
    document->setUseDesignMetrics(true);
}
