#pragma once

// Written here, not taken from a library: HarfBuzz cuts a CFF font down but
// leaves it keyed as it was, and keeps its glyphs' numbers only by padding
// it with an empty glyph for each glyph left out (65,535 glyphs in Noto Sans
// CJK, for a document that draws a dozen). A PDF's CIDFont needs a CID-keyed
// font, and the pages name each glyph by its number in the whole font. The
// one library that rebuilds a CFF font so, FontForge's, is 5.4 MB with
// Python and has no MinGW build in Debian; the rebuild is only the font's own
// parts copied in a new order, with a new charset and font dictionaries.

#include <QByteArray>
#include <QList>

// A CFF font program (the outlines of a PostScript-flavoured OpenType font)
// rebuilt as a CID-keyed font of Adobe's Identity ordering, whose glyph i is
// CID `cids[i]`: so that a PDF's CIDFont finds each glyph by the number the
// pages give it. A name-keyed font gets one font dictionary, with its own
// private one; a CID-keyed font keeps its dictionaries, and which glyph uses
// which. Empty if it is not a CFF font this can read, or has a CID past
// 65,534.
QByteArray cid_keyed_cff(const QByteArray &cff, const QList<quint32> &cids);
