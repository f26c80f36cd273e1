#pragma once

#include "pdf/fontsubset.h"

#include <QByteArray>
#include <QHash>
#include <QRawFont>
#include <QSet>

#include <optional>

class PdfObjects;

// A document's fonts as PDF objects: the map of a face's glyphs to their
// characters, for a reader's search and copy, and each font embedded, cut
// down to its glyphs, with its widths and the list of the glyphs it holds.

// Each glyph's character: the first in the font's map that leads to it,
// unless that is only a variant of a later one. Without glyphs, every glyph
// the map leads to.
QHash<quint32, char32_t> glyph_characters(const QRawFont &font,
                                          const std::optional<QSet<quint32>> &glyphs);

// The map of a face's glyphs to their characters, as a PDF's ToUnicode.
QByteArray to_unicode(const QRawFont &font, const QSet<quint32> &glyphs);

// A font the pages draw with: the file of its face, what that says of it,
// the weight drawn, its name, the width of each glyph drawn in thousandths
// of the size, and the number of its face's character map.
struct FontToEmbed
{
    QByteArray faceFile;
    FontFacts facts;
    int weight = 0;
    QByteArray name;
    QHash<quint32, double> widths;
    int characterMap = 0;
};

// The font embedded: a TrueType face's file cut down for one size, whose
// advances are the widths given; a CFF face's as a CID-keyed CFF font for
// all its sizes, whose widths are its own. Returns the number of the font
// the pages' resources name.
int add_font(PdfObjects &objects, const FontToEmbed &font);
