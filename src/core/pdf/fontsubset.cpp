#include "pdf/fontsubset.h"

#include <QtEndian>

#include <hb-subset.h>

#include <algorithm>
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
using HbPlan = std::unique_ptr<hb_subset_plan_t, HbFree<hb_subset_plan_t, hb_subset_plan_destroy>>;

// What a PDF reader draws a TrueType font from. The names, the character
// map and the layout tables are the document's business, not the font's,
// and would only add to the file.
constexpr const char *kTables[] = {"cvt ", "fpgm", "glyf", "head", "hhea",
                                   "hmtx", "loca", "maxp", "prep"};

void write16(QByteArray &table, qsizetype at, quint16 value)
{
    qToBigEndian(value, table.data() + at);
}

// The font's metrics with these advances in place of its own: every glyph
// given a long metric of its own, since glyphs past the last one share its
// advance, and the widest advance kept in the header.
void set_advances(QByteArray &hhea, QByteArray &hmtx, qsizetype glyphCount,
                  const QHash<quint32, int> &advances)
{
    const qsizetype longMetrics = read16(hhea, 34);
    if (longMetrics == 0 || hmtx.size() < 4 * longMetrics + 2 * (glyphCount - longMetrics))
        return;
    if (longMetrics < glyphCount) {
        const QByteArray shared = hmtx.mid(4 * (longMetrics - 1), 2);
        QByteArray metrics = hmtx.left(4 * longMetrics);
        for (qsizetype glyph = longMetrics; glyph < glyphCount; ++glyph)
            metrics += shared + hmtx.mid(4 * longMetrics + 2 * (glyph - longMetrics), 2);
        hmtx = metrics;
        write16(hhea, 34, quint16(glyphCount));
    }
    quint16 widest = read16(hhea, 10);
    for (auto it = advances.constBegin(); it != advances.constEnd(); ++it) {
        if (it.key() < quint32(glyphCount)) {
            write16(hmtx, 4 * qsizetype(it.key()), quint16(it.value()));
            widest = std::max(widest, quint16(it.value()));
        }
    }
    write16(hhea, 10, widest);
}

// The font's tables as HarfBuzz's face, with these advances. A QRawFont
// gives its tables one by one, never its file, so the file is built anew
// from them; the subsetter works on a whole file's table directory. The
// tables are a copy, whose metrics change; the outlines are shared.
HbFace font_face(TrueTypeTables tables, const QHash<quint32, int> &advances)
{
    QByteArray &hhea = tables["hhea"];
    const QByteArray &maxp = tables["maxp"];
    if (tables["glyf"].isEmpty() || tables["loca"].isEmpty() || hhea.size() < 36 || maxp.size() < 6)
        return nullptr;
    set_advances(hhea, tables["hmtx"], read16(maxp, 4), advances);
    const HbFace builder(hb_face_builder_create());
    for (auto it = tables.constBegin(); it != tables.constEnd(); ++it) {
        if (it->isEmpty())
            continue;
        const HbBlob blob(hb_blob_create(it->constData(), uint(it->size()), HB_MEMORY_MODE_READONLY,
                                         nullptr, nullptr));
        hb_face_builder_add_table(builder.get(), hb_tag_from_string(it.key().constData(), 4),
                                  blob.get());
    }
    // The builder reads the tables only here, into a file of its own.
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

TrueTypeTables truetype_tables(const QRawFont &font)
{
    TrueTypeTables tables;
    for (const char *tag : kTables)
        tables.insert(tag, font.fontTable(tag));
    return tables;
}

FontProgram truetype_subset(const TrueTypeTables &tables, const QHash<quint32, int> &advances)
{
    const HbFace face = font_face(tables, advances);
    const HbInput input(hb_subset_input_create_or_fail());
    if (!face || !input)
        return {};
    hb_set_t *kept = hb_subset_input_glyph_set(input.get());
    for (auto it = advances.constBegin(); it != advances.constEnd(); ++it)
        hb_set_add(kept, it.key());
    // The numbers kept, since the pages name the glyphs by the font's own;
    // glyph 0 drawn, not left blank, where a reader finds a glyph missing.
    hb_subset_input_set_flags(input.get(),
                              HB_SUBSET_FLAGS_RETAIN_GIDS | HB_SUBSET_FLAGS_NOTDEF_OUTLINE);
    const HbPlan plan(hb_subset_plan_create_or_fail(face.get(), input.get()));
    if (!plan)
        return {};
    const HbFace subset(hb_subset_plan_execute_or_fail(plan.get()));
    if (!subset)
        return {};
    FontProgram program{face_file(subset.get()), {}};
    // The glyphs the plan keeps: those given, and the parts and glyph 0 it
    // adds.
    const hb_map_t *glyphs = hb_subset_plan_old_to_new_glyph_mapping(plan.get());
    // The numbers kept make the subset's glyphs as many as the last kept.
    for (unsigned int glyph = 0; glyph < hb_face_get_glyph_count(subset.get()); ++glyph) {
        if (hb_map_has(glyphs, glyph))
            program.glyphs << glyph;
    }
    return program;
}

FontProgram truetype_whole(const TrueTypeTables &tables, const QHash<quint32, int> &advances)
{
    const HbFace face = font_face(tables, advances);
    if (!face)
        return {};
    FontProgram program{face_file(face.get()), {}};
    for (unsigned int glyph = 0; glyph < hb_face_get_glyph_count(face.get()); ++glyph)
        program.glyphs << glyph;
    return program;
}
