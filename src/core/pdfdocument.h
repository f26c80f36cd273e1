#pragma once

#include <QByteArray>
#include <QFont>
#include <QPageLayout>
#include <QString>

#include <functional>

class QPdfWriter;
class QTextDocument;

// The program's PDF documents: A4 pages written in memory, named by their
// title and made by Velandra.

// An A4 page of that orientation with margins all round, in millimetres.
QPageLayout a4_layout(QPageLayout::Orientation orientation, qreal marginMillimetres);

// The document that paint draws on the writer, on A4 pages of that
// orientation with margins all round, in millimetres.
QByteArray pdf_document(QPageLayout::Orientation orientation, qreal marginMillimetres,
                        const QString &title, const std::function<void(QPdfWriter &)> &paint);

// The resolution a text document is laid out in, in dots per inch, so that
// its pages can be measured before they are drawn.
constexpr int kLayoutDpi = 96;

// The font, or the document's, such that its PDF's text is found and copied
// as typed, with no ligature glyphs.
QFont copyable_font(QFont font);
// The documents' copyable font in that size, as rich text sets it.
QFont text_font(qreal points, QFont::Weight weight = QFont::Normal);
void use_copyable_text(QTextDocument *document);
