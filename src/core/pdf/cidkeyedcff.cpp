/*
 * Takes a CFF font apart and writes it again keyed by CID. Reader turns the bytes into indexes and
 * dictionaries; the free functions below it write the same structures back, and cid_keyed_cff
 * joins the two. Whatever need not change is copied byte for byte, while operators that hold
 * offsets or keying are dropped and written anew. Offsets depend on the sizes of the parts before
 * them, so the dictionaries are first built with zeros to be measured, then built again with the
 * real values.
 */
#include "pdf/cidkeyedcff.h"

#include <QtEndian>

#include <algorithm>
#include <optional>

namespace {

// The operators of a CFF dictionary that say where the font's parts are, or
// how it is keyed: each is written anew. Two-byte operators are 1200 plus
// their second byte.
enum Operator {
    kCharset = 15,
    kEncoding = 16,
    kCharStrings = 17,
    kPrivate = 18,
    kSubrs = 19,
    kSyntheticBase = 1220,
    kRos = 1230,
    kCidCount = 1234,
    kFdArray = 1236,
    kFdSelect = 1237,
};
// The strings every CFF font knows without listing them.
constexpr int kStandardStrings = 391;

// One operator of a dictionary, with its operands as they are written and,
// where they are whole numbers, as numbers.
struct Entry
{
    int op = 0;
    QByteArray operands;
    QList<qint64> numbers;
};
using Dictionary = QList<Entry>;

// A CFF INDEX: its items, and where it ends in the font.
struct Index
{
    // The range from start to end covers the count and offsets too, so a whole index can be copied
    // without being rebuilt.
    QList<QByteArray> items;
    qsizetype start = 0;
    qsizetype end = 0;
};

// Reads the font with bounds checks. A failure doesn't stop the reading: it clears a flag that is
// never set again, and the values read from then on may be zeros or partial, so callers must check
// ok() before they use a result. It holds a reference, so the bytes must outlive it.
class Reader
{
public:
    explicit Reader(const QByteArray &data)
        : m_data(data)
    {}
    bool ok() const { return m_ok; }
    void fail() { m_ok = false; }

    quint32 card(qsizetype at, int size)
    {
        if (at < 0 || size < 1 || size > 4 || at + size > m_data.size()) {
            fail();
            return 0;
        }
        // Big-endian: the bytes 01 87 give 0x0187, or 391.
        quint32 value = 0;
        for (int i = 0; i < size; ++i)
            value = value << 8 | quint8(m_data[at + i]);
        return value;
    }

    Index index(qsizetype at)
    {
        Index index;
        index.start = at;
        const quint32 count = card(at, 2);
        // An empty index is its two-byte count alone, with no offset size after it.
        if (count == 0) {
            index.end = at + 2;
            return index;
        }
        // There is one offset more than there are items, the last marking the end. With two items,
        // one-byte offsets and at = 10, the offsets lie at 13 to 15 and base is 15, so offset 1 is
        // the byte at 16.
        const int size = int(card(at + 2, 1));
        // The offsets count from the byte before the items.
        const qsizetype base = at + 3 + qsizetype(count + 1) * size - 1;
        quint32 previous = card(at + 3, size);
        for (quint32 i = 1; i <= count && m_ok; ++i) {
            const quint32 next = card(at + 3 + qsizetype(i) * size, size);
            // Offsets may repeat, which gives an empty item, but may not go back or point past the
            // end of the font.
            if (next < previous || base + next > m_data.size()) {
                m_ok = false;
                break;
            }
            index.items.append(m_data.mid(base + previous, next - previous));
            previous = next;
        }
        index.end = base + previous;
        return index;
    }

    // A dictionary's operators and operands, as the font spells them.
    Dictionary dictionary(const QByteArray &data)
    {
        // Operands come before their operator, so they gather in entry until one closes it.
        // Operands left at the end without an operator are dropped.
        Dictionary entries;
        Entry entry;
        qsizetype at = 0;
        const auto byte = [&data, &at, this](qsizetype offset) {
            if (at + offset >= data.size()) {
                m_ok = false;
                return 0;
            }
            return int(quint8(data[at + offset]));
        };
        while (at < data.size() && m_ok) {
            const int b0 = byte(0);
            qsizetype length = 1;
            std::optional<qint64> number;
            if (b0 <= 21) {
                // The bytes 12 30 become 1230, which is kRos.
                entry.op = b0 == 12 ? 1200 + byte(1) : b0;
                entries.append(entry);
                entry = Entry();
                at += b0 == 12 ? 2 : 1;
                continue;
            }
            if (b0 == 28) {
                number = qint16(byte(1) << 8 | byte(2));
                length = 3;
            } else if (b0 == 29) {
                number = qint32(quint32(byte(1)) << 24 | byte(2) << 16 | byte(3) << 8 | byte(4));
                length = 5;
            } else if (b0 == 30) {
                // A real: nibbles up to the one that ends it.
                while (m_ok && (byte(length) & 0x0F) != 0x0F && (byte(length) & 0xF0) != 0xF0)
                    ++length;
                // Counts the byte that holds the ending nibble as well.
                ++length;
            } else if (b0 >= 32 && b0 <= 246) {
                // One byte covers -107 to 107; the two-byte forms below go on from 108 to 1131 and
                // from -108 to -1131.
                number = b0 - 139;
            } else if (b0 >= 247 && b0 <= 250) {
                number = (b0 - 247) * 256 + byte(1) + 108;
                length = 2;
            } else if (b0 >= 251 && b0 <= 254) {
                number = -(b0 - 251) * 256 - byte(1) - 108;
                length = 2;
            } else {
                m_ok = false;
            }
            entry.operands += data.mid(at, length);
            // A real is entered as 0 to keep the later numbers in their places; its exact value
            // survives in operands.
            entry.numbers.append(number.value_or(0));
            at += length;
        }
        return entries;
    }

    // Each glyph's font dictionary, from an FDSelect of either format.
    QList<int> fontDictionaries(qsizetype at, qsizetype glyphs)
    {
        QList<int> chosen;
        const quint32 format = card(at, 1);
        if (format == 0) {
            for (qsizetype glyph = 0; glyph < glyphs && m_ok; ++glyph)
                chosen.append(int(card(at + 1 + glyph, 1)));
        } else if (format == 3) {
            const quint32 ranges = card(at + 1, 2);
            for (quint32 i = 0; i < ranges && m_ok; ++i) {
                // A range is its first glyph in two bytes and its dictionary in one. It ends where
                // the next begins, so next is read from the following range or, after the last,
                // from the closing glyph count.
                const qsizetype range = at + 3 + 3 * qsizetype(i);
                const quint32 first = card(range, 2);
                const quint32 next = card(range + 3, 2);
                const int dictionary = int(card(range + 2, 1));
                for (quint32 glyph = first; glyph < next && glyph < quint32(glyphs); ++glyph)
                    chosen.append(dictionary);
            }
        } else {
            m_ok = false;
        }
        // The ranges may leave glyphs out or cover some twice; either way the count must come out
        // as the font's.
        if (chosen.size() != glyphs)
            m_ok = false;
        return chosen;
    }

private:
    const QByteArray &m_data;
    bool m_ok = true;
};

const Entry *find(const Dictionary &dictionary, int op)
{
    // The pointer is into the dictionary given, which must stay alive and unchanged while it is
    // used.
    for (const Entry &entry : dictionary) {
        if (entry.op == op)
            return &entry;
    }
    return nullptr;
}

void append_card(QByteArray &out, quint32 value, int size)
{
    for (int i = size - 1; i >= 0; --i)
        out += char((value >> (8 * i)) & 0xFF);
}

// A number in five bytes whatever its value, so that a dictionary's size
// does not depend on the offsets it gives.
QByteArray long_number(qint64 value)
{
    QByteArray out(1, char(29));
    append_card(out, quint32(qint32(value)), 4);
    return out;
}

QByteArray operator_bytes(int op)
{
    QByteArray out;
    if (op >= 1200)
        out += char(12);
    out += char(op >= 1200 ? op - 1200 : op);
    return out;
}

QByteArray index_bytes(const QList<QByteArray> &items)
{
    QByteArray out;
    append_card(out, quint32(items.size()), 2);
    if (items.isEmpty())
        return out;
    // Offsets start from 1, so the last one is the items' total size plus 1, and it decides how
    // many bytes each offset takes. Items of 3 and 2 bytes give the count 00 02, the size 01, the
    // offsets 01 04 06, then the five bytes.
    qsizetype total = 1;
    for (const QByteArray &item : items)
        total += item.size();
    const int size = total <= 0xFF ? 1 : total <= 0xFFFF ? 2 : total <= 0xFFFFFF ? 3 : 4;
    out += char(size);
    qsizetype offset = 1;
    append_card(out, quint32(offset), size);
    for (const QByteArray &item : items) {
        offset += item.size();
        append_card(out, quint32(offset), size);
    }
    for (const QByteArray &item : items)
        out += item;
    return out;
}

// A dictionary without the operators given, as it was written.
QByteArray without(const Dictionary &dictionary, std::initializer_list<int> ops)
{
    QByteArray out;
    for (const Entry &entry : dictionary) {
        if (std::find(ops.begin(), ops.end(), entry.op) == ops.end())
            out += entry.operands + operator_bytes(entry.op);
    }
    return out;
}

// A private dictionary, with its own subroutines after it if it has them.
struct Private
{
    Dictionary dictionary;
    QByteArray subroutines;
};

// The private dictionary and subroutines as they go at `offset`.
QByteArray private_bytes(const Private &font, qsizetype *size)
{
    // The offset of the subroutines counts from the start of the private dictionary, and they are
    // put right after it. The 6 is the length of this very entry, a five-byte number and its
    // operator: after 20 other bytes the offset is 26. The size given back leaves the subroutines
    // out, as the Private operator wants the dictionary's alone.
    QByteArray out = without(font.dictionary, {kSubrs});
    if (!font.subroutines.isEmpty())
        out += long_number(out.size() + 6) + operator_bytes(kSubrs);
    *size = out.size();
    return out + font.subroutines;
}

Private read_private(Reader &reader, const QByteArray &cff, const Entry *where)
{
    Private font;
    // A dictionary without a usable Private operator gives an empty one and is no failure.
    if (!where || where->numbers.size() != 2)
        return font;
    const qsizetype size = where->numbers[0];
    const qsizetype offset = where->numbers[1];
    if (size < 0 || offset < 0 || offset + size > cff.size()) {
        reader.fail();
        return font;
    }
    font.dictionary = reader.dictionary(cff.mid(offset, size));
    if (const Entry *subrs = find(font.dictionary, kSubrs)) {
        // The offset is relative to the private dictionary, unlike those in the top dictionary,
        // which count from the start of the font.
        const Index index = reader.index(offset + subrs->numbers.value(0));
        font.subroutines = cff.mid(index.start, index.end - index.start);
    }
    return font;
}

// The charset that gives glyph i its CID: format 0, a CID a glyph after
// the first, which is always CID 0.
QByteArray charset_bytes(const QList<quint32> &cids)
{
    QByteArray out(1, char(0));
    for (qsizetype glyph = 1; glyph < cids.size(); ++glyph)
        append_card(out, cids[glyph], 2);
    return out;
}

// Each glyph's font dictionary as ranges: FDSelect format 3.
QByteArray fdselect_bytes(const QList<int> &chosen)
{
    QByteArray ranges;
    quint32 count = 0;
    // A range opens where the dictionary changes: for 0, 0, 1 the ranges are glyph 0 with
    // dictionary 0 and glyph 2 with dictionary 1, closed by the glyph count 3.
    for (qsizetype glyph = 0; glyph < chosen.size(); ++glyph) {
        if (glyph == 0 || chosen[glyph] != chosen[glyph - 1]) {
            append_card(ranges, quint32(glyph), 2);
            append_card(ranges, quint32(chosen[glyph]), 1);
            ++count;
        }
    }
    QByteArray out(1, char(3));
    append_card(out, count, 2);
    out += ranges;
    append_card(out, quint32(chosen.size()), 2);
    return out;
}

} // namespace

QByteArray cid_keyed_cff(const QByteArray &cff, const QList<quint32> &cids)
{
    Reader reader(cff);
    // The header gives its own size in its third byte, and the four indexes follow it back to
    // back, each found by the end of the one before.
    const qsizetype headerSize = reader.card(2, 1);
    const Index names = reader.index(headerSize);
    const Index tops = reader.index(names.end);
    const Index strings = reader.index(tops.end);
    const Index globals = reader.index(strings.end);
    if (!reader.ok() || tops.items.size() != 1 || names.items.size() != 1)
        return {};
    const Dictionary top = reader.dictionary(tops.items.first());
    const Entry *charStrings = find(top, kCharStrings);
    if (!reader.ok() || !charStrings || charStrings->numbers.isEmpty())
        return {};
    const Index glyphs = reader.index(charStrings->numbers.first());
    // There must be a CID for each glyph, and glyph 0 must be CID 0, since the charset written
    // below leaves that one out.
    if (!reader.ok() || glyphs.items.size() != cids.size() || cids.value(0) != 0)
        return {};

    // The font dictionaries and which glyph uses which: a name-keyed font
    // has one, of its own private dictionary.
    QList<Dictionary> fonts;
    // Runs parallel to fonts: the same position in both is one font dictionary.
    QList<Private> privates;
    QList<int> chosen(cids.size(), 0);
    if (const Entry *fdArray = find(top, kFdArray)) {
        const Entry *fdSelect = find(top, kFdSelect);
        if (!find(top, kRos) || !fdSelect)
            return {};
        for (const QByteArray &item : reader.index(fdArray->numbers.value(0)).items) {
            fonts.append(reader.dictionary(item));
            privates.append(read_private(reader, cff, find(fonts.last(), kPrivate)));
        }
        chosen = reader.fontDictionaries(fdSelect->numbers.value(0), cids.size());
    } else {
        fonts.append(Dictionary());
        privates.append(read_private(reader, cff, find(top, kPrivate)));
    }
    // A glyph may not choose a dictionary the font lacks, as the numbers are written into the new
    // font as they are.
    if (!reader.ok() || fonts.isEmpty()
        || std::any_of(chosen.begin(), chosen.end(),
                       [&fonts](int font) { return font < 0 || font >= fonts.size(); }))
        return {};

    // Adobe's Identity ordering: two strings more.
    QList<QByteArray> stringItems = strings.items;
    // The font's own strings are numbered after the standard ones: with 10 of them, "Adobe" is 401
    // and "Identity" 402. Adding them at the end keeps the numbers that copied operators use.
    const qint64 adobe = kStandardStrings + stringItems.size();
    stringItems << "Adobe"
                << "Identity";
    const QByteArray kept = without(top, {kRos, kCharset, kEncoding, kCharStrings, kPrivate,
                                          kSyntheticBase, kCidCount, kFdArray, kFdSelect});
    const quint32 cidCount = *std::max_element(cids.begin(), cids.end()) + 1;
    if (cidCount > 0xFFFF)
        return {};

    // The parts after the top dictionary, in order; every offset in a
    // dictionary is five bytes long, so its size is known before the offsets.
    const QByteArray header = QByteArray::fromHex("01000404");
    const QByteArray fixed = cff.mid(names.start, names.end - names.start);
    const QByteArray charset = charset_bytes(cids);
    const QByteArray fdselect = fdselect_bytes(chosen);
    const QByteArray charStringsIndex = cff.mid(glyphs.start, glyphs.end - glyphs.start);
    const auto topBytes = [&](qint64 charsetAt, qint64 fdselectAt, qint64 glyphsAt,
                              qint64 fontsAt) {
        // The ROS operator must come first in the top dictionary of a CID-keyed font.
        QByteArray out = long_number(adobe) + long_number(adobe + 1) + long_number(0)
                         + operator_bytes(kRos) + kept;
        out += long_number(cidCount) + operator_bytes(kCidCount);
        out += long_number(charsetAt) + operator_bytes(kCharset);
        out += long_number(fdselectAt) + operator_bytes(kFdSelect);
        out += long_number(glyphsAt) + operator_bytes(kCharStrings);
        out += long_number(fontsAt) + operator_bytes(kFdArray);
        return index_bytes({out});
    };
    const auto fontBytes = [&](const QList<qint64> &privateAt, const QList<qsizetype> &sizes) {
        QList<QByteArray> items;
        // Both lists may be short or empty when measuring, as value() then gives 0 and each number
        // still takes five bytes.
        for (qsizetype i = 0; i < fonts.size(); ++i)
            items.append(without(fonts[i], {kPrivate}) + long_number(sizes.value(i))
                         + long_number(privateAt.value(i)) + operator_bytes(kPrivate));
        return index_bytes(items);
    };

    // These sums follow the order in which the parts are joined at the end; a part moved or added
    // there must be moved or added here too. With 12 glyphs the charset is 1 + 2 × 11 = 23 bytes,
    // so fdselectAt is charsetAt + 23.
    const qint64 charsetAt = header.size() + fixed.size() + topBytes(0, 0, 0, 0).size()
                             + index_bytes(stringItems).size() + (globals.end - globals.start);
    const qint64 fdselectAt = charsetAt + charset.size();
    const qint64 glyphsAt = fdselectAt + fdselect.size();
    const qint64 fontsAt = glyphsAt + charStringsIndex.size();
    QList<qint64> privateAt;
    QList<qsizetype> sizes;
    QByteArray privateData;
    qint64 at = fontsAt + fontBytes(QList<qint64>(fonts.size()), {}).size();
    // Each private dictionary is followed by its own subroutines, so the next one starts after
    // both, while sizes records the dictionary alone.
    for (const Private &font : privates) {
        qsizetype size = 0;
        const QByteArray bytes = private_bytes(font, &size);
        privateAt.append(at);
        sizes.append(size);
        privateData += bytes;
        at += bytes.size();
    }
    return header + fixed + topBytes(charsetAt, fdselectAt, glyphsAt, fontsAt)
           + index_bytes(stringItems) + cff.mid(globals.start, globals.end - globals.start)
           + charset + fdselect + charStringsIndex + fontBytes(privateAt, sizes) + privateData;
}
