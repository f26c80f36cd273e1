#include "pdf/pdfwriter.h"

#include "pdf/fontsubset.h"
#include "pdf/pdfarchive.h"
#include "pdf/pdfdocument.h"
#include "pdf/pdffonts.h"
#include "pdf/pdfsyntax.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// The resolution Qt's PDF writer places a page's printable area at.
constexpr int kWriterDpi = 1200;
// How far a glyph may stand from where the font's advances put it before its
// line says where it is, in the layout's pixels: well under what any reader
// shows.
constexpr double kGlyphTolerance = 0.0005;
// A made-up bold glyph's strokes are widened by its size over this, as much
// as the text engine widens them on the screen.
constexpr double kEmboldening = 24;

// A font's name as a PDF name may spell it.
QByteArray postscript_name(const QRawFont &font)
{
    QString name = font.familyName();
    const QString style = font.styleName();
    if (!style.isEmpty() && style != QLatin1String("Regular") && style != QLatin1String("Book"))
        name += u'-' + style;
    QByteArray ascii;
    for (const QChar c : name) {
        if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9')
            || c == u'-')
            ascii += char(c.unicode());
    }
    return ascii.isEmpty() ? QByteArray("Font") : ascii;
}

// The subset's six capital letters that tell embedded fonts apart.
QByteArray subset_tag(int face)
{
    QByteArray tag = "VELAAA";
    for (int i = 5; i >= 3 && face > 0; --i, face /= 26)
        tag[i] = char('A' + face % 26);
    return tag;
}

} // namespace

// A font face drawn with: its glyphs drawn at any size, for the map of
// their characters that its sizes share.
struct PdfWriter::Face
{
    QRawFont font;
    FontFacts facts;
    QSet<quint32> glyphs;
    // A CFF face's advances, its file's widths at every size.
    QList<int> advances;
};

// A font at one size: its face, unless its glyphs are drawn as shapes, and
// the advance of each glyph as the text's layout gives it, in thousandths of
// the size. Each size embeds a font file of its own, whose advances are
// those, since an archived PDF's widths must be its fonts' own.
struct PdfWriter::SizedFont
{
    QRawFont font;
    Face *face = nullptr;
    // Bold that the text engine makes from a lighter face: its glyphs are
    // stroked as well as filled, this wide.
    double emboldening = 0;
    QByteArray resource;
    // The embedded font's name.
    QByteArray name;
    double size = 0;
    QByteArray sizeText;
    QHash<quint32, double> widths;
    // A font drawn as shapes: each glyph's character as far as looked up,
    // for its invisible text; all of them once a glyph was not found.
    QHash<quint32, char32_t> characters;
    bool allCharacters = false;
};

PdfWriter::PdfWriter(const QPageLayout &layout, const QString &title)
    : m_layout(layout)
    , m_title(title)
{
    const QRect paint = layout.paintRectPixels(kWriterDpi);
    m_pageSize = layout.paintRectPixels(kLayoutDpi).size();
    const double points = 72.0 / kWriterDpi;
    const double scaleX = points * paint.width() / m_pageSize.width();
    const double scaleY = points * paint.height() / m_pageSize.height();
    QByteArray &matrix = m_pageMatrix;
    append_number(matrix, scaleX, 9);
    matrix += " 0 0 ";
    append_number(matrix, -scaleY, 9);
    matrix += ' ';
    append_number(matrix, paint.left() * points, 6);
    matrix += ' ';
    append_number(matrix, layout.fullRectPoints().height() - paint.top() * points, 6);
    matrix += " cm\n";
    newPage();
}

PdfWriter::~PdfWriter() = default;

void PdfWriter::newPage()
{
    endText();
    m_pages.push_back(m_pageMatrix);
    m_fill = 0xff000000;
    m_textFont = nullptr;
    m_emboldening = 0;
}

PdfWriter::SizedFont *PdfWriter::sizedFont(const QRawFont &font)
{
    for (auto it = m_fonts.rbegin(); it != m_fonts.rend(); ++it) {
        if ((*it)->font == font)
            return it->get();
    }
    // Only a font to embed is asked its names: one of the text engine's
    // stand-ins, which draws boxes where no font is installed, has none.
    Face *face = nullptr;
    const FontFacts facts = font_facts(font);
    if (facts.embeddable) {
        for (const auto &known : m_faces) {
            if (known->font.familyName() == font.familyName()
                && known->font.styleName() == font.styleName()
                && known->font.weight() == font.weight() && known->font.style() == font.style())
                face = known.get();
        }
        // A CFF font this writer cannot cut down is drawn as shapes.
        if (!face && (!facts.cff || !cff_subset(font_file(font), {0}).file.isEmpty())) {
            auto added = std::make_unique<Face>();
            added->font = font;
            added->facts = facts;
            if (facts.cff)
                added->advances = design_advances(font);
            face = added.get();
            m_faces.push_back(std::move(added));
        }
    }
    auto sized = std::make_unique<SizedFont>();
    sized->font = font;
    sized->face = face;
    sized->resource = "/F" + QByteArray::number(qsizetype(m_fonts.size()));
    if (face)
        sized->name = subset_tag(int(m_fonts.size())) + '+' + postscript_name(font);
    // A CFF face's widths are its own at every size: its sizes are one font.
    for (const auto &known : m_fonts) {
        if (face && face->facts.cff && known->face == face) {
            sized->resource = known->resource;
            sized->name = known->name;
            break;
        }
    }
    sized->size = append_number(sized->sizeText, font.pixelSize(), 6);
    if (font.weight() >= QFont::DemiBold && facts.weight > 0 && facts.weight < QFont::DemiBold)
        sized->emboldening = sized->size / kEmboldening;
    m_fonts.push_back(std::move(sized));
    return m_fonts.back().get();
}

void PdfWriter::setFill(const QColor &color)
{
    const QRgb rgb = color.rgb();
    if (rgb == m_fill)
        return;
    m_fill = rgb;
    QByteArray &page = m_pages.back();
    append_operands(page, {qRed(rgb) / 255.0, qGreen(rgb) / 255.0, qBlue(rgb) / 255.0});
    page += "rg\n";
}

void PdfWriter::endText()
{
    if (m_inText)
        m_pages.back() += "ET\n";
    m_inText = false;
}

void PdfWriter::useFont(const SizedFont *font)
{
    QByteArray &page = m_pages.back();
    if (!m_inText) {
        setFill(Qt::black);
        page += "BT\n";
        m_inText = true;
    }
    if (m_textFont == font)
        return;
    page += font->resource + ' ' + font->sizeText + " Tf\n";
    if (font->emboldening != m_emboldening) {
        if (font->emboldening > 0) {
            page += "2 Tr ";
            append_operands(page, {font->emboldening});
            page += "w\n";
        } else {
            page += "0 Tr\n";
        }
        m_emboldening = font->emboldening;
    }
    m_textFont = font;
}

void PdfWriter::drawGlyphRun(const QPointF &origin, const QGlyphRun &run)
{
    if (run.glyphIndexes().isEmpty())
        return;
    SizedFont *font = sizedFont(run.rawFont());
    if (!font->face) {
        drawGlyphsAsShapes(origin, run);
        drawInvisibleText(origin, run, font);
        return;
    }
    drawGlyphs(origin, run, font);
}

void PdfWriter::drawGlyphs(const QPointF &origin, const QGlyphRun &run, SizedFont *font)
{
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    useFont(font);
    QByteArray &page = m_pages.back();
    const double size = font->size;
    double pen = 0;
    double baseline = 0;
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        const double x = origin.x() + positions[i].x();
        const double y = origin.y() + positions[i].y();
        if (i == 0 || y != baseline) {
            if (i > 0)
                page += ")] TJ\n";
            page += "1 0 0 -1 ";
            pen = append_number(page, x);
            page += ' ';
            baseline = y;
            append_number(page, y);
            page += " Tm [(";
        } else if (std::abs(x - pen) > kGlyphTolerance) {
            page += ')';
            pen -= append_number(page, (pen - x) * 1000 / size, 3) * size / 1000;
            page += '(';
        }
        const quint32 glyph = glyphs[i];
        auto width = font->widths.constFind(glyph);
        if (width == font->widths.constEnd()) {
            // The advance the layout gave the glyph, next to what follows it
            // on its line, else the font's own; a CFF face's design advance
            // always, as its file is one for all sizes.
            const bool followed = i + 1 < glyphs.size() && positions[i + 1].y() == positions[i].y();
            const Face *face = font->face;
            const double advance =
                face->facts.cff
                    ? face->advances.value(qsizetype(glyph)) * size / face->facts.unitsPerEm
                : followed ? positions[i + 1].x() - positions[i].x()
                           : run.rawFont().advancesForGlyphIndexes({glyph}).value(0).x();
            QByteArray ignored;
            width = font->widths.insert(glyph, append_number(ignored, advance * 1000 / size, 3));
            font->face->glyphs.insert(glyph);
        }
        append_glyph(page, glyph);
        pen += *width * size / 1000;
    }
    page += ")] TJ\n";
}

// Glyphs drawn as shapes are no text: their characters go over them as
// text that is not painted (render mode 3), in the documents' own face, so
// that a reader finds and copies them. A character that face lacks too is
// left out.
void PdfWriter::drawInvisibleText(const QPointF &origin, const QGlyphRun &run, SizedFont *font)
{
    // The text engine's stand-in, which draws boxes, has no map to read.
    if (run.rawFont().fontTable("cmap").isEmpty())
        return;
    QSet<quint32> unknown;
    for (const quint32 glyph : run.glyphIndexes())
        if (!font->characters.contains(glyph))
            unknown.insert(glyph);
    // A look-up ends once it found every glyph asked; one that did not
    // went through the whole map, which is then kept whole.
    if (!unknown.isEmpty() && !font->allCharacters) {
        const QHash<quint32, char32_t> found = glyph_characters(run.rawFont(), unknown);
        font->characters.insert(found);
        if (found.size() < unknown.size()) {
            font->characters = glyph_characters(run.rawFont(), std::nullopt);
            font->allCharacters = true;
        }
    }
    const qreal pixelSize = run.rawFont().pixelSize();
    auto standIn = m_standIns.find(pixelSize);
    if (standIn == m_standIns.end()) {
        QFont face = document_font(QFont());
        face.setPixelSize(std::max(1, qRound(pixelSize)));
        QRawFont raw = QRawFont::fromFont(face);
        raw.setPixelSize(pixelSize);
        standIn = m_standIns.insert(pixelSize, raw);
    }
    QList<quint32> glyphs;
    QList<QPointF> positions;
    const QList<QPointF> shown = run.positions();
    for (qsizetype i = 0; i < run.glyphIndexes().size(); ++i) {
        const char32_t character = font->characters.value(run.glyphIndexes()[i]);
        if (character == 0)
            continue;
        const QString text = QString::fromUcs4(&character, 1);
        const QList<quint32> found = standIn->glyphIndexesForString(text);
        if (found.size() != 1 || found.first() == 0)
            continue;
        glyphs.append(found.first());
        positions.append(shown[i]);
    }
    SizedFont *invisible = sizedFont(*standIn);
    if (glyphs.isEmpty() || !invisible->face)
        return;
    QGlyphRun text;
    text.setRawFont(*standIn);
    text.setGlyphIndexes(glyphs);
    text.setPositions(positions);
    useFont(invisible);
    m_pages.back() += "3 Tr\n";
    drawGlyphs(origin, text, invisible);
    // The next text states its own mode again.
    m_pages.back() += "0 Tr\n";
    m_emboldening = 0;
    m_textFont = nullptr;
}

void PdfWriter::drawGlyphsAsShapes(const QPointF &origin, const QGlyphRun &run)
{
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    QPainterPath path;
    for (qsizetype i = 0; i < glyphs.size(); ++i)
        path.addPath(run.rawFont().pathForGlyph(glyphs[i]).translated(origin + positions[i]));
    fillPath(path, Qt::black);
}

void PdfWriter::fillRect(const QRectF &rect, const QColor &color)
{
    endText();
    setFill(color);
    QByteArray &page = m_pages.back();
    append_operands(page, {rect.x(), rect.y(), rect.width(), rect.height()});
    page += "re f\n";
}

void PdfWriter::fillPath(const QPainterPath &path, const QColor &color)
{
    if (path.isEmpty())
        return;
    endText();
    setFill(color);
    QByteArray &page = m_pages.back();
    const auto point = [&page](const QPainterPath::Element &element) {
        append_operands(page, {element.x, element.y});
    };
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        point(element);
        if (element.isMoveTo()) {
            page += "m\n";
        } else if (element.isLineTo()) {
            page += "l\n";
        } else if (element.isCurveTo()) {
            point(path.elementAt(++i));
            point(path.elementAt(++i));
            page += "c\n";
        }
    }
    page += path.fillRule() == Qt::WindingFill ? "f\n" : "f*\n";
}

QByteArray PdfWriter::addFonts(PdfObjects &objects) const
{
    // A face's sizes share the map of its characters and the file theirs are
    // cut from.
    QHash<const Face *, int> characterMaps;
    QHash<const Face *, QByteArray> files;
    QHash<const Face *, QHash<quint32, double>> cffWidths;
    for (const auto &face : m_faces) {
        const int characters = objects.reserve();
        objects.addStream(characters, QByteArray(), to_unicode(face->font, face->glyphs));
        characterMaps.insert(face.get(), characters);
        files.insert(face.get(), font_file(face->font));
    }
    for (const auto &font : m_fonts) {
        if (font->face && font->face->facts.cff)
            cffWidths[font->face].insert(font->widths);
    }

    QByteArray fonts;
    for (const auto &font : m_fonts) {
        const Face *face = font->face;
        // A CFF face is one font for all its sizes, written with its first.
        if (!face || (face->facts.cff && !cffWidths.contains(face)))
            continue;
        const QHash<quint32, double> widths = face->facts.cff ? cffWidths.take(face) : font->widths;
        const int type0 = add_font(objects, {files.value(face), face->facts, font->font.weight(),
                                             font->name, widths, characterMaps.value(face)});
        fonts += font->resource + ' ' + QByteArray::number(type0) + " 0 R\n";
    }
    return fonts;
}

QByteArray PdfWriter::document() const
{
    QByteArray lastPage = m_pages.back();
    if (m_inText)
        lastPage += "ET\n";

    PdfObjects objects;
    const int info = objects.reserve();
    const int catalog = objects.reserve();
    const int pages = objects.reserve();
    const int resources = objects.reserve();
    const QRect paper = m_layout.fullRectPoints();
    QByteArray kids;
    for (std::size_t k = 0; k < m_pages.size(); ++k) {
        const int page = objects.reserve();
        const int contents = objects.reserve();
        objects.add(page, "<<\n/Type /Page\n/Parent " + QByteArray::number(pages)
                              + " 0 R\n/Contents " + QByteArray::number(contents)
                              + " 0 R\n/Resources " + QByteArray::number(resources)
                              + " 0 R\n/MediaBox [0 0 " + QByteArray::number(paper.width()) + ' '
                              + QByteArray::number(paper.height()) + "]\n>>");
        objects.addStream(contents, QByteArray(), k + 1 == m_pages.size() ? lastPage : m_pages[k]);
        kids += QByteArray::number(page) + " 0 R\n";
    }

    objects.add(resources, "<<\n/Font <<\n" + addFonts(objects) + ">>\n/ProcSet [/PDF /Text]\n>>");
    objects.add(pages, "<<\n/Type /Pages\n/Kids [\n" + kids + "]\n/Count "
                           + QByteArray::number(qsizetype(m_pages.size())) + "\n>>");
    add_archived_catalog(objects, catalog, info, pages, m_title);
    return objects.file(catalog, info);
}
