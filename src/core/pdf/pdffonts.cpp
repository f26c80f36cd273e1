#include "pdf/pdffonts.h"

#include "pdf/pdfsyntax.h"

#include <algorithm>
#include <cmath>

namespace {

// A character that is only another's variant, as Unicode decomposes it to
// that one: a Kangxi radical to its ideograph, the ohm sign to omega.
bool variant(char32_t character)
{
    return QChar::decomposition(character).toUcs4().size() == 1;
}

} // namespace

// A variant gives way, since the characters typed are not known here: Noto
// Sans CJK draws the radical ⼩ and the ideograph 小 alike, and a name holds
// the ideograph. The basic plane is looked through first; the planes of
// symbols and of rarer ideographs only for glyphs it leaves unnamed, since
// most fonts have none there.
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

namespace {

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

int add_font(PdfObjects &objects, const FontToEmbed &font)
{
    const bool cff = font.facts.cff;
    const int descriptor =
        cff ? add_cff_file(objects, font.faceFile, font.facts, font.name, font.widths.keys())
            : add_truetype_file(objects, font.faceFile, font.facts, font.weight, font.name,
                                font.widths);
    const int cidFont = objects.reserve();
    objects.add(cidFont, "<< /Type /Font\n/Subtype "
                             + QByteArray(cff ? "/CIDFontType0" : "/CIDFontType2") + "\n/BaseFont /"
                             + font.name
                             + "\n/CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) "
                               "/Supplement 0 >>\n/FontDescriptor "
                             + QByteArray::number(descriptor) + " 0 R\n"
                             + QByteArray(cff ? "" : "/CIDToGIDMap /Identity\n") + "/W "
                             + widths_array(font.widths) + "\n>>");
    const int type0 = objects.reserve();
    objects.add(type0, "<< /Type /Font\n/Subtype /Type0\n/BaseFont /" + font.name
                           + "\n/Encoding /Identity-H\n/DescendantFonts ["
                           + QByteArray::number(cidFont) + " 0 R]\n/ToUnicode "
                           + QByteArray::number(font.characterMap) + " 0 R\n>>");
    return type0;
}
