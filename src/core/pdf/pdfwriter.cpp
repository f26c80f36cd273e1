#include "pdf/pdfwriter.h"

#include "base/version.h"
#include "pdf/fontsubset.h"
#include "pdf/pdfdocument.h"
#include "pdf/pdfsyntax.h"

#include <QDateTime>
#include <QFile>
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

// The program that made the document, in its information and metadata.
constexpr char kCreator[] = "Velandra";

QByteArray xml_escaped(const QString &text)
{
    return text.toHtmlEscaped().toUtf8();
}

// The document's metadata as an archived PDF carries them: that it is one
// (PDF/A-1, level B), and its title, maker and date as its information gives
// them.
QByteArray xmp_metadata(const QString &title, const QDateTime &created)
{
    return "<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
           "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
           "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
           "<rdf:Description rdf:about=\"\" xmlns:pdfaid=\"http://www.aiim.org/pdfa/ns/id/\">\n"
           "<pdfaid:part>1</pdfaid:part>\n<pdfaid:conformance>B</pdfaid:conformance>\n"
           "</rdf:Description>\n"
           "<rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\">\n"
           "<dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">"
           + xml_escaped(title)
           + "</rdf:li></rdf:Alt></dc:title>\n</rdf:Description>\n"
             "<rdf:Description rdf:about=\"\" xmlns:pdf=\"http://ns.adobe.com/pdf/1.3/\">\n"
             "<pdf:Producer>"
           + xml_escaped(kProgramTitle)
           + "</pdf:Producer>\n</rdf:Description>\n"
             "<rdf:Description rdf:about=\"\" xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\">\n"
             "<xmp:CreatorTool>"
           + xml_escaped(QLatin1String(kCreator)) + "</xmp:CreatorTool>\n<xmp:CreateDate>"
           + created.toString(u"yyyy-MM-ddThh:mm:ss").toLatin1()
           + "Z</xmp:CreateDate>\n</rdf:Description>\n</rdf:RDF>\n</x:xmpmeta>\n"
             "<?xpacket end=\"w\"?>";
}

// The sRGB colour profile that the pages' colours are meant in, built in.
QByteArray srgb_profile()
{
    QFile file(QStringLiteral(":/pdf/sRGB.icc"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QHash<quint32, char32_t> glyph_characters(const QRawFont &font,
                                          const std::optional<QSet<quint32>> &glyphs);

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

namespace {

// A character that is only another's variant, as Unicode decomposes it to
// that one: a Kangxi radical to its ideograph, the ohm sign to omega.
bool variant(char32_t character)
{
    return QChar::decomposition(character).toUcs4().size() == 1;
}

// Each glyph's character, for a reader's search and copy: the first in the
// font's map that leads to it, unless that is only a variant of a later one
// (Noto Sans CJK draws the radical ⼩ and the ideograph 小 alike, and a name
// holds the ideograph). The basic plane is looked through first; the planes
// of symbols and of rarer ideographs only for glyphs it leaves unnamed, since
// most fonts have none there. Without glyphs, every glyph the map leads to.
QHash<quint32, char32_t> glyph_characters(const QRawFont &font,
                                          const std::optional<QSet<quint32>> &glyphs)
{
    QHash<quint32, char32_t> characters;
    // The glyphs whose character is no variant, which no later one changes.
    qsizetype settled = 0;
    constexpr int kChunk = 256;
    for (char32_t first = 0x20; first < 0x30000 && (!glyphs || settled < glyphs->size());
         first += kChunk) {
        // Each code point as one or two UTF-16 units; the font's map gives
        // one glyph for each code point.
        QChar chars[2 * kChunk];
        char32_t points[kChunk];
        int units = 0;
        int count = 0;
        for (char32_t c = first; c < first + kChunk; ++c) {
            if (QChar::isSurrogate(c))
                continue;
            points[count++] = c;
            if (QChar::requiresSurrogates(c)) {
                chars[units++] = QChar(QChar::highSurrogate(c));
                chars[units++] = QChar(QChar::lowSurrogate(c));
            } else {
                chars[units++] = QChar(char16_t(c));
            }
        }
        quint32 found[2 * kChunk];
        int foundCount = 2 * kChunk;
        if (!font.glyphIndexesForChars(chars, units, found, &foundCount))
            continue;
        for (int i = 0; i < std::min(foundCount, count); ++i) {
            if (found[i] == 0 || (glyphs && !glyphs->contains(found[i])))
                continue;
            const auto known = characters.constFind(found[i]);
            if (known != characters.constEnd() && !(variant(*known) && !variant(points[i])))
                continue;
            characters.insert(found[i], points[i]);
            settled += variant(points[i]) ? 0 : 1;
        }
    }
    return characters;
}

// The map of a face's glyphs to their characters, as a PDF's ToUnicode.
QByteArray to_unicode(const QRawFont &font, const QSet<quint32> &glyphs)
{
    const QHash<quint32, char32_t> characters = glyph_characters(font, glyphs);
    QList<quint32> mapped = characters.keys();
    std::sort(mapped.begin(), mapped.end());
    QByteArray cmap = "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                      "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                      "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
                      "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
    for (qsizetype at = 0; at < mapped.size(); at += 100) {
        const qsizetype count = std::min<qsizetype>(100, mapped.size() - at);
        cmap += QByteArray::number(count) + " beginbfchar\n";
        for (qsizetype i = at; i < at + count; ++i) {
            cmap += '<';
            append_hex4(cmap, mapped[i]);
            cmap += "> <";
            // A character beyond the basic plane as its UTF-16 pair.
            const char32_t character = characters.value(mapped[i]);
            if (QChar::requiresSurrogates(character)) {
                append_hex4(cmap, QChar::highSurrogate(character));
                append_hex4(cmap, QChar::lowSurrogate(character));
            } else {
                append_hex4(cmap, character);
            }
            cmap += ">\n";
        }
        cmap += "endbfchar\n";
    }
    return cmap + "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
}

QByteArray widths_array(const QHash<quint32, double> &widths)
{
    QList<quint32> glyphs = widths.keys();
    std::sort(glyphs.begin(), glyphs.end());
    QByteArray array = "[";
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        if (i == 0 || glyphs[i] != glyphs[i - 1] + 1)
            array += (i == 0 ? "" : "] ") + QByteArray::number(glyphs[i]) + " [";
        else
            array += ' ';
        append_number(array, widths.value(glyphs[i]), 3);
    }
    return array + (glyphs.isEmpty() ? "]" : "]]");
}

// The glyphs a font file holds, a bit each from the first byte's highest,
// as an archived PDF lists them for a cut-down font.
QByteArray glyph_bits(const QList<quint32> &glyphs)
{
    QByteArray bits;
    for (const quint32 glyph : glyphs) {
        if (bits.size() <= qsizetype(glyph / 8))
            bits.resize(glyph / 8 + 1, '\0');
        bits[glyph / 8] = char(bits[glyph / 8] | (0x80 >> (glyph % 8)));
    }
    return bits;
}

// The descriptor of an embedded font file, in the document's thousandths
// of the size; returns its number.
int add_descriptor(PdfObjects &objects, const FontFacts &facts, const QByteArray &name,
                   const QByteArray &fileEntry, int fontFile, const QList<quint32> &glyphs)
{
    const auto units = [&facts](int value) {
        QByteArray number;
        append_number(number, value * 1000.0 / facts.unitsPerEm, 6);
        return number;
    };
    const int glyphSet = objects.reserve();
    objects.addStream(glyphSet, QByteArray(), glyph_bits(glyphs));
    const int descriptor = objects.reserve();
    objects.add(descriptor,
                "<< /Type /FontDescriptor\n/FontName /" + name + "\n/Flags 4\n/FontBBox ["
                    + units(facts.xMin) + ' ' + units(facts.yMin) + ' ' + units(facts.xMax) + ' '
                    + units(facts.yMax) + "]\n/ItalicAngle 0\n/Ascent " + units(facts.ascent)
                    + "\n/Descent " + units(facts.descent) + "\n/CapHeight " + units(facts.ascent)
                    + "\n/StemV 80\n" + fileEntry + ' ' + QByteArray::number(fontFile)
                    + " 0 R\n/CIDSet " + QByteArray::number(glyphSet) + " 0 R\n>>");
    return descriptor;
}

// A size's embedded TrueType font file, cut from its face's with just the
// glyphs drawn at that size, and its descriptor; returns the descriptor's
// number. The font file's advances are the layout's, rounded to the font's
// design units: within half a unit of the widths the document gives, under
// the thousandth of the size an archived PDF allows for any font of 500
// units or more a side.
int add_truetype_file(PdfObjects &objects, const QByteArray &faceFile, const FontFacts &facts,
                      int weight, const QByteArray &name, const QHash<quint32, double> &widths)
{
    QHash<quint32, int> advances;
    for (auto it = widths.constBegin(); it != widths.constEnd(); ++it)
        advances.insert(it.key(), std::clamp(int(std::lround(it.value() * facts.unitsPerEm / 1000)),
                                             0, 0xFFFF));
    const FontProgram subset = truetype_subset(faceFile, widths.keys(), weight, facts.whole);
    const QByteArray file = truetype_with_advances(subset.file, advances);
    const int fontFile = objects.reserve();
    objects.addStream(fontFile, "/Length1 " + QByteArray::number(file.size()) + '\n', file);
    return add_descriptor(objects, facts, name, "/FontFile2", fontFile, subset.glyphs);
}

// A face's embedded CFF font file, for all its sizes, whose widths are its
// own, and its descriptor; returns the descriptor's number.
int add_cff_file(PdfObjects &objects, const QByteArray &faceFile, const FontFacts &facts,
                 const QByteArray &name, const QList<quint32> &glyphs)
{
    const FontProgram subset = cff_subset(faceFile, glyphs, facts.whole);
    const int fontFile = objects.reserve();
    objects.addStream(fontFile, "/Subtype /CIDFontType0C\n", subset.file);
    return add_descriptor(objects, facts, name, "/FontFile3", fontFile, subset.glyphs);
}

} // namespace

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
        const int descriptor =
            face->facts.cff
                ? add_cff_file(objects, files.value(face), face->facts, font->name, widths.keys())
                : add_truetype_file(objects, files.value(face), face->facts, font->font.weight(),
                                    font->name, widths);
        const int cidFont = objects.reserve();
        objects.add(cidFont, "<< /Type /Font\n/Subtype "
                                 + QByteArray(face->facts.cff ? "/CIDFontType0" : "/CIDFontType2")
                                 + "\n/BaseFont /" + font->name
                                 + "\n/CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) "
                                   "/Supplement 0 >>\n/FontDescriptor "
                                 + QByteArray::number(descriptor) + " 0 R\n"
                                 + QByteArray(face->facts.cff ? "" : "/CIDToGIDMap /Identity\n")
                                 + "/W " + widths_array(widths) + "\n>>");
        const int type0 = objects.reserve();
        objects.add(type0, "<< /Type /Font\n/Subtype /Type0\n/BaseFont /" + font->name
                               + "\n/Encoding /Identity-H\n/DescendantFonts ["
                               + QByteArray::number(cidFont) + " 0 R]\n/ToUnicode "
                               + QByteArray::number(characterMaps.value(face)) + " 0 R\n>>");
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
    // Kept for years: an archived PDF (PDF/A-1b), whose metadata say so and
    // agree with its information, and whose colours are sRGB's.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const int metadata = objects.reserve();
    objects.addPlainStream(metadata, "/Type /Metadata\n/Subtype /XML\n",
                           xmp_metadata(m_title, now));
    const int profile = objects.reserve();
    objects.addStream(profile, "/N 3\n", srgb_profile());
    objects.add(catalog, "<<\n/Type /Catalog\n/Pages " + QByteArray::number(pages)
                             + " 0 R\n/Metadata " + QByteArray::number(metadata)
                             + " 0 R\n/OutputIntents [<<\n/Type /OutputIntent\n/S /GTS_PDFA1\n"
                               "/OutputConditionIdentifier (sRGB IEC61966-2.1)\n"
                               "/Info (sRGB IEC61966-2.1)\n/DestOutputProfile "
                             + QByteArray::number(profile) + " 0 R\n>>]\n>>");
    objects.add(info, "<<\n/Title " + pdf_text_string(m_title) + "\n/Creator "
                          + pdf_text_string(QLatin1String(kCreator)) + "\n/Producer "
                          + pdf_text_string(kProgramTitle) + "\n/CreationDate (D:"
                          + now.toString(u"yyyyMMddhhmmss").toLatin1() + "Z)\n>>");
    return objects.file(catalog, info);
}
