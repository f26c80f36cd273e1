#pragma once

#include <QFont>
#include <QPageLayout>
#include <QString>

class QTextDocument;

// What the program's PDF documents share: the A4 page, the resolution they
// are laid out in, and text that is found and copied as typed.

// An A4 page of that orientation with margins all round, in millimetres.
QPageLayout a4_layout(QPageLayout::Orientation orientation, qreal marginMillimetres);

// The resolution a text document is laid out in, in dots per inch, so that
// its pages can be measured before they are drawn.
constexpr int kLayoutDpi = 96;

// The font, or the document's, such that its PDF's text is found and copied
// as typed, with no ligature glyphs.
QFont copyable_font(QFont font);
// The documents' own face, built into the program (data/fonts), so that the
// same job gives the same pages whatever fonts a system has; characters it
// lacks come from the system's. Empty if it cannot be loaded.
QString document_family();
// Sets the documents written after in another installed face, in place of
// the built-in one, or again in that one where empty: to see them in a face
// of another kind of outlines.
void use_document_family(const QString &family);
// The font in the documents' face, unhinted and copyable.
QFont document_font(QFont font);
// The documents' font in that size, as rich text sets it.
QFont text_font(qreal points, QFont::Weight weight = QFont::Normal);
// A document in the documents' font, laid out with the font's design widths.
void use_copyable_text(QTextDocument *document);
