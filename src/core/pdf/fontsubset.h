#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QRawFont>

// What a PDF document's font descriptor says of the font, in its design
// units: the size of its design square, the box round all its glyphs, and how
// far it rises above and falls below the baseline; its own weight (400
// regular, 700 bold); and whether a document may embed its outlines
// (TrueType ones, or a PostScript-flavoured font's CFF ones, which its maker
// does not keep to the screen or to bitmaps) and whether only whole. All zero
// if the font has no OpenType header table.
struct FontFacts
{
    bool embeddable = false;
    // Its outlines are CFF's, not TrueType's.
    bool cff = false;
    // Its maker allows it embedded only whole, never cut down.
    bool whole = false;
    int glyphCount = 0;
    int weight = 0;
    int unitsPerEm = 0;
    int xMin = 0;
    int yMin = 0;
    int xMax = 0;
    int yMax = 0;
    int ascent = 0;
    int descent = 0;
};
FontFacts font_facts(const QRawFont &font);

// Each glyph's advance as the font's design gives it, in its design units,
// from its horizontal metrics: the widths of a font file left as it is.
QList<int> design_advances(const QRawFont &font);

// A font's file as a PDF reader draws it (its outlines, TrueType's or CFF's,
// their metrics, the hinting that fits them to the printer's dots, and a
// variable font's axes and deltas), made once from its tables for the files
// of all its sizes. Empty if the font has neither kind of outlines.
QByteArray font_file(const QRawFont &font);

// A font to embed in a PDF document: its file, and the glyphs it draws, in
// order, for the document's list of them.
struct FontProgram
{
    QByteArray file;
    QList<quint32> glyphs;
};

// That file as HarfBuzz's subsetter cuts it down: the outlines of only the
// glyphs given (with the parts a composite glyph is made of, and glyph 0,
// which a reader draws for a missing one), or of every glyph where `whole`,
// for a font its maker lets embed only so; a variable font as its instance
// of that weight, the text engine's. Every glyph keeps its number, so the
// document's glyph numbers need no mapping. Empty if the font has no
// TrueType outlines (as a PostScript-flavoured OpenType font has not).
FontProgram truetype_subset(const QByteArray &file, const QList<quint32> &glyphs, int weight,
                            bool whole = false);

// A font file with these advances in place of its own, in its design units,
// so that its widths are those the document's text was laid out with at one
// size.
QByteArray truetype_with_advances(const QByteArray &file, const QHash<quint32, int> &advances);

// The tags of the axes a variable font's outlines vary along, from its fvar
// table: none for another font.
QList<QByteArray> truetype_axes(const QByteArray &fvar);

// That file's CFF outlines as HarfBuzz's subsetter cuts them down, as a bare
// CID-keyed CFF font for a PDF's CIDFont: the glyphs given and glyph 0, or
// every glyph where `whole`, each with its number in the whole font as its
// CID; those CIDs, in order. Empty if the font has no CFF outlines.
FontProgram cff_subset(const QByteArray &file, const QList<quint32> &glyphs, bool whole = false);
