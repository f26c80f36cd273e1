#include "pdf/fontsubset.h"

#include <QtEndian>

#include <hb-subset.h>

#include <memory>

namespace {

quint16 read16(const QByteArray &table, qsizetype at)
{
    return qFromBigEndian<quint16>(table.constData() + at);
}

qint16 read16signed(const QByteArray &table, qsizetype at)
{
    return qFromBigEndian<qint16>(table.constData() + at);
}

// HarfBuzz's objects, each freed by its own function.
template<typename T, void (*destroy)(T *)> struct HbFree
{
    void operator()(T *object) const { destroy(object); }
};
using HbBlob = std::unique_ptr<hb_blob_t, HbFree<hb_blob_t, hb_blob_destroy>>;
using HbFace = std::unique_ptr<hb_face_t, HbFree<hb_face_t, hb_face_destroy>>;
using HbInput =
    std::unique_ptr<hb_subset_input_t, HbFree<hb_subset_input_t, hb_subset_input_destroy>>;

// What a PDF reader draws a TrueType font from: its outlines, their metrics
// and the hinting that fits them to the printer's dots. The names, the
// character map and the layout tables are the document's business, not the
// font's, and would only add to the file.
constexpr const char *kTables[] = {"cvt ", "fpgm", "glyf", "head", "hhea",
                                   "hmtx", "loca", "maxp", "prep"};

// The font's tables as HarfBuzz's face. A QRawFont gives its tables one by
// one, never its file, so the file is built anew from them; the subsetter
// works on a whole file's table directory.
HbFace font_face(const QRawFont &font)
{
    if (font.fontTable("glyf").isEmpty() || font.fontTable("loca").isEmpty())
        return nullptr;
    const HbFace builder(hb_face_builder_create());
    for (const char *tag : kTables) {
        const QByteArray table = font.fontTable(tag);
        if (table.isEmpty())
            continue;
        const HbBlob blob(hb_blob_create(table.constData(), uint(table.size()),
                                         HB_MEMORY_MODE_DUPLICATE, nullptr, nullptr));
        hb_face_builder_add_table(builder.get(), hb_tag_from_string(tag, 4), blob.get());
    }
    const HbBlob file(hb_face_reference_blob(builder.get()));
    return HbFace(hb_face_create(file.get(), 0));
}

QByteArray face_file(hb_face_t *face)
{
    const HbBlob file(hb_face_reference_blob(face));
    unsigned int length = 0;
    const char *data = hb_blob_get_data(file.get(), &length);
    return QByteArray(data, qsizetype(length));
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
    const HbFace face = font_face(font);
    const HbInput input(hb_subset_input_create_or_fail());
    if (!face || !input)
        return {};
    hb_set_t *kept = hb_subset_input_glyph_set(input.get());
    for (const quint32 glyph : glyphs)
        hb_set_add(kept, glyph);
    // The numbers kept, since the pages name the glyphs by the font's own;
    // glyph 0 drawn, not left blank, where a reader finds a glyph missing.
    hb_subset_input_set_flags(input.get(),
                              HB_SUBSET_FLAGS_RETAIN_GIDS | HB_SUBSET_FLAGS_NOTDEF_OUTLINE);
    const HbFace subset(hb_subset_or_fail(face.get(), input.get()));
    return subset ? face_file(subset.get()) : QByteArray();
}

QByteArray truetype_whole(const QRawFont &font)
{
    const HbFace face = font_face(font);
    return face ? face_file(face.get()) : QByteArray();
}
