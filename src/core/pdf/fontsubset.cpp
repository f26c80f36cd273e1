#include "pdf/fontsubset.h"

#include "pdf/cidkeyedcff.h"

#include <QCache>
#include <QMutex>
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

// A font's tables by tag.
using TrueTypeTables = QHash<QByteArray, QByteArray>;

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

// What a PDF reader draws a font from, its TrueType or its CFF outlines, and
// what a variable font's outlines vary by (its axes, their mapping and the
// glyphs' deltas), which the subsetter applies and drops. The names, the
// character map and the layout tables are the document's business, not the
// font's, and would only add to the file.
constexpr const char *kTables[] = {"CFF ", "avar", "cvt ", "fpgm", "fvar", "glyf", "gvar",
                                   "head", "hhea", "hmtx", "loca", "maxp", "prep"};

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

// The font file of these tables, with these advances. A QRawFont gives its
// tables one by one, never its file, so the file is built anew from them;
// the subsetter works on a whole file's table directory. The tables are a
// copy, whose metrics change; the outlines are shared.
QByteArray built_file(TrueTypeTables tables, const QHash<quint32, int> &advances)
{
    QByteArray &hhea = tables["hhea"];
    const QByteArray &maxp = tables["maxp"];
    const bool outlines =
        (!tables["glyf"].isEmpty() && !tables["loca"].isEmpty()) || !tables["CFF "].isEmpty();
    if (!outlines || hhea.size() < 36 || maxp.size() < 6)
        return {};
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
    unsigned int length = 0;
    const char *data = hb_blob_get_data(file.get(), &length);
    return QByteArray(data, qsizetype(length));
}

HbFace font_face(const QByteArray &file)
{
    // HarfBuzz reads the bytes where they are, for as long as the face lives.
    const HbBlob blob(hb_blob_create(file.constData(), uint(file.size()), HB_MEMORY_MODE_READONLY,
                                     nullptr, nullptr));
    return HbFace(hb_face_create(blob.get(), 0));
}

// A face's tables as they are.
TrueTypeTables face_tables(hb_face_t *face)
{
    TrueTypeTables tables;
    hb_tag_t tags[64];
    unsigned int count = 64;
    hb_face_get_table_tags(face, 0, &count, tags);
    for (unsigned int i = 0; i < count; ++i) {
        const HbBlob table(hb_face_reference_table(face, tags[i]));
        unsigned int length = 0;
        const char *data = hb_blob_get_data(table.get(), &length);
        char tag[4];
        hb_tag_to_string(tags[i], tag);
        tables.insert(QByteArray(tag, 4), QByteArray(data, qsizetype(length)));
    }
    return tables;
}

} // namespace

QList<QByteArray> truetype_axes(const QByteArray &fvar)
{
    // The header gives where the axes start, how many they are and the size
    // of each; each starts with its tag.
    QList<QByteArray> axes;
    if (fvar.size() < 16)
        return axes;
    const qsizetype first = read16(fvar, 4);
    const qsizetype count = read16(fvar, 8);
    const qsizetype size = read16(fvar, 10);
    for (qsizetype i = 0; i < count && size >= 4 && first + (i + 1) * size <= fvar.size(); ++i)
        axes.append(fvar.mid(first + i * size, 4));
    return axes;
}

FontFacts font_facts(const QRawFont &font)
{
    const QByteArray head = font.fontTable("head");
    const QByteArray hhea = font.fontTable("hhea");
    FontFacts facts;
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
    // A variable font's CFF2 outlines have no form a PDF embeds.
    const bool truetype = !font.fontTable("glyf").isEmpty() && !font.fontTable("loca").isEmpty();
    facts.cff = !truetype && !font.fontTable("CFF ").isEmpty();
    facts.embeddable =
        facts.unitsPerEm > 0 && !restricted && !(rights & 0x0200) && (truetype || facts.cff);
    facts.whole = rights & 0x0100;
    const QByteArray maxp = font.fontTable("maxp");
    facts.glyphCount = maxp.size() >= 6 ? read16(maxp, 4) : 0;
    return facts;
}

QList<int> design_advances(const QRawFont &font)
{
    // A long metric, an advance and a bearing, for each glyph up to the
    // header's count; the glyphs after share the last one's advance.
    const QByteArray hhea = font.fontTable("hhea");
    const QByteArray hmtx = font.fontTable("hmtx");
    const QByteArray maxp = font.fontTable("maxp");
    QList<int> advances;
    if (hhea.size() < 36 || maxp.size() < 6)
        return advances;
    const qsizetype longMetrics = std::min<qsizetype>(read16(hhea, 34), hmtx.size() / 4);
    for (qsizetype glyph = 0; glyph < read16(maxp, 4) && longMetrics > 0; ++glyph)
        advances.append(read16(hmtx, 4 * std::min(glyph, longMetrics - 1)));
    return advances;
}

QByteArray font_file(const QRawFont &font)
{
    // Reading a font's tables and writing them as a file takes half a
    // millisecond, as long as all the rest of its embedding: each font's is
    // kept for the documents written after, up to a few fonts. A font is
    // known by its names and its header, which holds its dates and sum.
    static QMutex guard;
    static QCache<QByteArray, QByteArray> files(8);
    const QByteArray key = font.familyName().toUtf8() + '\0' + font.styleName().toUtf8() + '\0'
                           + font.fontTable("head");
    const QMutexLocker locker(&guard);
    if (const QByteArray *known = files.object(key))
        return *known;
    TrueTypeTables tables;
    for (const char *tag : kTables)
        tables.insert(tag, font.fontTable(tag));
    QByteArray file = built_file(tables, {});
    files.insert(key, new QByteArray(file));
    return file;
}

namespace {

// The subsetter's input for these glyphs, or all where `whole`, with its
// flags.
HbInput subset_input(hb_face_t *face, const QList<quint32> &glyphs, bool whole,
                     hb_subset_flags_t flags)
{
    HbInput input(hb_subset_input_create_or_fail());
    if (!input)
        return input;
    hb_set_t *kept = hb_subset_input_glyph_set(input.get());
    if (whole) {
        hb_set_add_range(kept, 0, hb_face_get_glyph_count(face) - 1);
    } else {
        for (const quint32 glyph : glyphs)
            hb_set_add(kept, glyph);
    }
    hb_subset_input_set_flags(input.get(), flags);
    return input;
}

HbFace subset_face(hb_subset_plan_t *plan)
{
    return plan ? HbFace(hb_subset_plan_execute_or_fail(plan)) : HbFace();
}

QByteArray blob_bytes(hb_blob_t *blob)
{
    unsigned int length = 0;
    const char *data = hb_blob_get_data(blob, &length);
    return QByteArray(data, qsizetype(length));
}

} // namespace

FontProgram truetype_subset(const QByteArray &file, const QList<quint32> &glyphs, int weight,
                            bool whole)
{
    if (file.isEmpty())
        return {};
    const HbFace face = font_face(file);
    // The numbers kept, since the pages name the glyphs by the font's own;
    // glyph 0 drawn, not left blank, where a reader finds a glyph missing.
    const HbInput input = subset_input(
        face.get(), glyphs, whole,
        hb_subset_flags_t(HB_SUBSET_FLAGS_RETAIN_GIDS | HB_SUBSET_FLAGS_NOTDEF_OUTLINE));
    if (!input)
        return {};
    // A variable font's outlines as the text engine draws them: its weight
    // the text's, every other axis (width, slant, optical size) at its
    // default.
    const HbBlob fvar(hb_face_reference_table(face.get(), HB_TAG('f', 'v', 'a', 'r')));
    for (const QByteArray &axis : truetype_axes(blob_bytes(fvar.get()))) {
        const hb_tag_t tag = hb_tag_from_string(axis.constData(), 4);
        if (axis == "wght")
            hb_subset_input_pin_axis_location(input.get(), face.get(), tag, float(weight));
        else
            hb_subset_input_pin_axis_to_default(input.get(), face.get(), tag);
    }
    const HbPlan plan(hb_subset_plan_create_or_fail(face.get(), input.get()));
    const HbFace subset = subset_face(plan.get());
    if (!subset)
        return {};
    const HbBlob made(hb_face_reference_blob(subset.get()));
    FontProgram program{blob_bytes(made.get()), {}};
    // The glyphs the plan keeps: those given, and the parts and glyph 0 it
    // adds. The numbers kept make the subset's glyphs as many as the last
    // kept.
    const hb_map_t *mapping = hb_subset_plan_old_to_new_glyph_mapping(plan.get());
    for (unsigned int glyph = 0; glyph < hb_face_get_glyph_count(subset.get()); ++glyph) {
        if (hb_map_has(mapping, glyph))
            program.glyphs << glyph;
    }
    return program;
}

FontProgram cff_subset(const QByteArray &file, const QList<quint32> &glyphs, bool whole)
{
    if (file.isEmpty())
        return {};
    const HbFace face = font_face(file);
    // The glyphs renumbered from 0, as the CIDs their numbers become say
    // which is which; without subroutines, which a few glyphs seldom share.
    const HbInput input = subset_input(
        face.get(), glyphs, whole,
        hb_subset_flags_t(HB_SUBSET_FLAGS_DESUBROUTINIZE | HB_SUBSET_FLAGS_NOTDEF_OUTLINE));
    if (!input)
        return {};
    const HbPlan plan(hb_subset_plan_create_or_fail(face.get(), input.get()));
    const HbFace subset = subset_face(plan.get());
    if (!subset)
        return {};
    const HbBlob table(hb_face_reference_table(subset.get(), HB_TAG('C', 'F', 'F', ' ')));
    const hb_map_t *mapping = hb_subset_plan_new_to_old_glyph_mapping(plan.get());
    QList<quint32> cids;
    for (unsigned int glyph = 0; glyph < hb_face_get_glyph_count(subset.get()); ++glyph)
        cids << hb_map_get(mapping, glyph);
    FontProgram program{cid_keyed_cff(blob_bytes(table.get()), cids), cids};
    if (program.file.isEmpty())
        return {};
    std::sort(program.glyphs.begin(), program.glyphs.end());
    return program;
}

QByteArray truetype_with_advances(const QByteArray &file, const QHash<quint32, int> &advances)
{
    const HbFace face = font_face(file);
    return built_file(face_tables(face.get()), advances);
}
