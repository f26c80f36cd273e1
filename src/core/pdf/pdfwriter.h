#pragma once

#include <QByteArray>
#include <QColor>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QPageLayout>
#include <QPainterPath>
#include <QRawFont>
#include <QRectF>
#include <QString>

#include <memory>
#include <vector>

class PdfObjects;

// A PDF document drawn page by page in the layout's pixels (kLayoutDpi), from
// the printable area's top left, and placed on the paper as Qt's own PDF
// writer at 1200 dpi places it. Text is written as its shaped glyphs, each
// line's in one string with the font's advances and only the differences
// between them and the line's own, so that a page of text stays small; the
// fonts are embedded with just the glyphs drawn, and each glyph carries its
// character, so that the text is found and copied as it was typed: TrueType
// outlines as a TrueType font, CFF ones as a bare CFF font. A font with
// neither (a variable font's CFF2 outlines), or whose maker does not let
// documents embed it, is drawn as shapes, its text over them unpainted in
// the documents' own face. The document is an archived PDF (PDF/A-1b), to be read
// and printed the same in years: its metadata say so, its colours are
// sRGB's, and the widths it gives its glyphs are its fonts' own.
class PdfWriter
{
public:
    PdfWriter(const QPageLayout &layout, const QString &title);
    ~PdfWriter();
    PdfWriter(const PdfWriter &) = delete;
    PdfWriter &operator=(const PdfWriter &) = delete;

    // The printable area in the layout's pixels.
    QSizeF pageSize() const { return m_pageSize; }

    // The first page is there from the start.
    void newPage();

    // Each glyph at `origin` plus its position, in black.
    void drawGlyphRun(const QPointF &origin, const QGlyphRun &run);
    void fillRect(const QRectF &rect, const QColor &color);
    void fillPath(const QPainterPath &path, const QColor &color);

    // The whole document, its pages and fonts compressed.
    QByteArray document() const;

private:
    struct Face;
    struct SizedFont;
    SizedFont *sizedFont(const QRawFont &font);
    void setFill(const QColor &color);
    void endText();
    // Into a text object in black, with the font's size and weight.
    void useFont(const SizedFont *font);
    void drawGlyphsAsShapes(const QPointF &origin, const QGlyphRun &run);
    void drawGlyphs(const QPointF &origin, const QGlyphRun &run, SizedFont *font);
    void drawInvisibleText(const QPointF &origin, const QGlyphRun &run, SizedFont *font);
    // The fonts drawn with, embedded; returns the pages' resources naming
    // them.
    QByteArray addFonts(PdfObjects &objects) const;

    QPageLayout m_layout;
    QString m_title;
    QSizeF m_pageSize;
    // From the layout's pixels to the paper's points, as "a 0 0 d e f cm".
    QByteArray m_pageMatrix;
    std::vector<QByteArray> m_pages;
    std::vector<std::unique_ptr<Face>> m_faces;
    std::vector<std::unique_ptr<SizedFont>> m_fonts;
    // The current page's drawing state.
    QRgb m_fill = 0xff000000;
    const SizedFont *m_textFont = nullptr;
    // The documents' own face at each pixel size, for invisible text.
    QHash<qreal, QRawFont> m_standIns;
    double m_emboldening = 0;
    bool m_inText = false;
};
