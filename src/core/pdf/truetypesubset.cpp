#include "pdf/truetypesubset.h"

#include <QSet>
#include <QtEndian>

#include <algorithm>

namespace {

quint16 read16(const QByteArray &table, qsizetype at)
{
    return qFromBigEndian<quint16>(table.constData() + at);
}

qint16 read16signed(const QByteArray &table, qsizetype at)
{
    return qFromBigEndian<qint16>(table.constData() + at);
}

quint32 read32(const QByteArray &table, qsizetype at)
{
    return qFromBigEndian<quint32>(table.constData() + at);
}

void append16(QByteArray &bytes, quint16 value)
{
    char big[2];
    qToBigEndian(value, big);
    bytes.append(big, 2);
}

void append32(QByteArray &bytes, quint32 value)
{
    char big[4];
    qToBigEndian(value, big);
    bytes.append(big, 4);
}

// Tables and outlines start on four-byte boundaries.
void pad_to_four(QByteArray &bytes)
{
    bytes.append((4 - bytes.size() % 4) % 4, '\0');
}

// The font file's sum of a table, as its directory records it.
quint32 checksum(const QByteArray &table)
{
    QByteArray padded = table;
    pad_to_four(padded);
    quint32 sum = 0;
    for (qsizetype at = 0; at < padded.size(); at += 4)
        sum += read32(padded, at);
    return sum;
}

// Where each glyph's outline starts in the glyf table, and where the last
// ends: numGlyphs + 1 offsets, or none if the table does not fit the font.
QList<quint32> glyph_offsets(const QByteArray &loca, bool longOffsets, int glyphCount,
                             qsizetype glyfSize)
{
    const qsizetype entry = longOffsets ? 4 : 2;
    if (loca.size() < (glyphCount + 1) * entry)
        return {};
    QList<quint32> offsets;
    offsets.reserve(glyphCount + 1);
    for (int i = 0; i <= glyphCount; ++i) {
        const quint32 offset =
            longOffsets ? read32(loca, i * entry) : quint32(read16(loca, i * entry)) * 2;
        if (offset > glyfSize || (!offsets.isEmpty() && offset < offsets.last()))
            return {};
        offsets.append(offset);
    }
    return offsets;
}

// The glyphs that a composite glyph's outline is drawn from.
QList<quint32> components(const QByteArray &outline)
{
    constexpr quint16 kArgsAreWords = 0x0001;
    constexpr quint16 kScale = 0x0008;
    constexpr quint16 kMoreComponents = 0x0020;
    constexpr quint16 kXYScale = 0x0040;
    constexpr quint16 kTwoByTwo = 0x0080;
    QList<quint32> parts;
    if (outline.size() < 10 || read16signed(outline, 0) >= 0)
        return parts;
    qsizetype at = 10;
    quint16 flags = kMoreComponents;
    while ((flags & kMoreComponents) && at + 4 <= outline.size()) {
        flags = read16(outline, at);
        parts.append(read16(outline, at + 2));
        at += 4 + ((flags & kArgsAreWords) ? 4 : 2);
        at += (flags & kScale) ? 2 : (flags & kXYScale) ? 4 : (flags & kTwoByTwo) ? 8 : 0;
    }
    return parts;
}

// The font file of these tables, each under its four-letter tag.
QByteArray font_file(const QList<std::pair<QByteArray, QByteArray>> &tables)
{
    const quint16 count = quint16(tables.size());
    quint16 power = 1;
    quint16 log = 0;
    while (power * 2 <= count) {
        power *= 2;
        ++log;
    }
    QByteArray file;
    append32(file, 0x00010000);
    append16(file, count);
    append16(file, quint16(power * 16));
    append16(file, log);
    append16(file, quint16(count * 16 - power * 16));
    quint32 offset = 12 + 16 * count;
    QByteArray data;
    qsizetype headAt = -1;
    for (const auto &[tag, table] : tables) {
        if (tag == "head")
            headAt = offset + data.size() - (12 + 16 * count);
        file.append(tag);
        append32(file, checksum(table));
        append32(file, quint32(offset + data.size()));
        append32(file, quint32(table.size()));
        data.append(table);
        pad_to_four(data);
    }
    file.append(data);
    // The whole file sums to a fixed number through the head table's
    // adjustment.
    if (headAt >= 0)
        qToBigEndian<quint32>(0xB1B0AFBA - checksum(file),
                              file.data() + 12 + 16 * qsizetype(count) + headAt + 8);
    return file;
}

} // namespace

TrueTypeFacts truetype_facts(const QRawFont &font)
{
    const QByteArray head = font.fontTable("head");
    const QByteArray hhea = font.fontTable("hhea");
    TrueTypeFacts facts;
    if (head.size() < 54 || hhea.size() < 36)
        return facts;
    facts.unitsPerEm = read16(head, 18);
    facts.xMin = read16signed(head, 36);
    facts.yMin = read16signed(head, 38);
    facts.xMax = read16signed(head, 40);
    facts.yMax = read16signed(head, 42);
    facts.ascent = read16signed(hhea, 4);
    facts.descent = read16signed(hhea, 6);
    // The OS/2 table's embedding rights, read by their bits: 2 restricts
    // the font to its licensee unless a laxer use (4 preview and print, 8
    // editable) is also given, as older fonts may set several; 0x100 allows
    // the whole font only; 0x200 only its bitmaps.
    const QByteArray os2 = font.fontTable("OS/2");
    const quint16 rights = os2.size() >= 10 ? read16(os2, 8) : 0;
    facts.weight = os2.size() >= 10 ? read16(os2, 4) : 0;
    const bool restricted = (rights & 0x0002) && !(rights & 0x000C);
    facts.embeddable = facts.unitsPerEm > 0 && !restricted && !(rights & 0x0200)
                       && !font.fontTable("glyf").isEmpty() && !font.fontTable("loca").isEmpty();
    facts.whole = rights & 0x0100;
    const QByteArray maxp = font.fontTable("maxp");
    facts.glyphCount = maxp.size() >= 6 ? read16(maxp, 4) : 0;
    return facts;
}

QByteArray truetype_subset(const QRawFont &font, const QList<quint32> &glyphs)
{
    QByteArray head = font.fontTable("head");
    const QByteArray maxp = font.fontTable("maxp");
    const QByteArray glyf = font.fontTable("glyf");
    const QByteArray loca = font.fontTable("loca");
    const QByteArray hhea = font.fontTable("hhea");
    QByteArray hmtx = font.fontTable("hmtx");
    if (head.size() < 54 || maxp.size() < 6 || glyf.isEmpty() || loca.isEmpty() || hhea.isEmpty()
        || hmtx.isEmpty())
        return {};
    const int glyphCount = read16(maxp, 4);
    const QList<quint32> offsets =
        glyph_offsets(loca, read16signed(head, 50) == 1, glyphCount, glyf.size());
    if (offsets.isEmpty())
        return {};
    const auto outline = [&](quint32 glyph) {
        return glyf.mid(offsets[glyph], offsets[glyph + 1] - offsets[glyph]);
    };

    QSet<quint32> kept;
    QList<quint32> pending = glyphs;
    pending.append(0);
    while (!pending.isEmpty()) {
        const quint32 glyph = pending.takeLast();
        if (glyph < quint32(glyphCount) && !kept.contains(glyph)) {
            kept.insert(glyph);
            pending.append(components(outline(glyph)));
        }
    }

    // The glyphs left out keep their place but lose their outline and, since
    // the document gives its own advances, their metrics.
    const int longMetrics = hhea.size() >= 36 ? read16(hhea, 34) : 0;
    QByteArray newGlyf;
    QByteArray newLoca;
    for (int glyph = 0; glyph < glyphCount; ++glyph) {
        append32(newLoca, quint32(newGlyf.size()));
        if (kept.contains(glyph)) {
            newGlyf.append(outline(glyph));
            pad_to_four(newGlyf);
        } else {
            const qsizetype at =
                glyph < longMetrics ? 4 * glyph : 4 * longMetrics + 2 * (glyph - longMetrics);
            const qsizetype size = glyph < longMetrics ? 4 : 2;
            if (at + size <= hmtx.size())
                std::fill_n(hmtx.data() + at, size, '\0');
        }
    }
    append32(newLoca, quint32(newGlyf.size()));
    // Long offsets, and the file's sum worked out anew.
    qToBigEndian<qint16>(1, head.data() + 50);
    qToBigEndian<quint32>(0, head.data() + 8);

    // What a PDF reader needs of a TrueType font, in the order of their tags.
    QList<std::pair<QByteArray, QByteArray>> tables = {
        {"cvt ", font.fontTable("cvt ")},
        {"fpgm", font.fontTable("fpgm")},
        {"glyf", newGlyf},
        {"head", head},
        {"hhea", hhea},
        {"hmtx", hmtx},
        {"loca", newLoca},
        {"maxp", maxp},
        {"prep", font.fontTable("prep")},
    };
    tables.erase(std::remove_if(tables.begin(), tables.end(),
                                [](const auto &table) { return table.second.isEmpty(); }),
                 tables.end());
    return font_file(tables);
}
