/*
 * Carries a laid-out rich text document over to a PDF page in two steps. First the layout paints
 * itself on a device whose engine only notes filled shapes, and these are cut to the clip and
 * filled through the writer. Then the glyph runs of the blocks are taken straight from their
 * layouts, line by line. The shapes go first so that backgrounds end up under the text. Clipping
 * happens in the document's coordinates, and the shift to the page's place comes last.
 */
#include "pdf/pdftextdocument.h"

#include "pdf/pdfdocument.h"
#include "pdf/pdfwriter.h"

#include <QAbstractTextDocumentLayout>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPathStroker>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <vector>

namespace {

// What rich text paints besides its text, as filled rectangles (its borders
// and backgrounds) and other filled shapes in the document's coordinates.
// Text items are left out: the writer takes each block's glyphs from its
// layout.
class ShapeRecorder : public QPaintEngine
{
public:
    // A rectangle, or else a path.
    struct Shape
    {
        // Null, with neither width nor height, when the shape is a path; the replay tells the two
        // kinds apart by this alone.
        QRectF rect;
        QPainterPath path;
        QColor color;
    };

    ShapeRecorder()
        : QPaintEngine(QPaintEngine::AllFeatures)
    {}

    const std::vector<Shape> &shapes() const { return m_shapes; }

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    // Takes over only what is flagged as changed; the rest stays in force for the shapes that
    // follow.
    void updateState(const QPaintEngineState &state) override
    {
        if (state.state() & DirtyPen)
            m_pen = state.pen();
        if (state.state() & DirtyBrush)
            m_brush = state.brush();
        if (state.state() & DirtyTransform)
            m_transform = state.transform();
    }

    void drawRects(const QRectF *rects, int count) override
    {
        // Up to scaling, a rectangle stays upright and mapping it is exact: (10, 20) sized 30 by
        // 5, scaled by 2, gives (20, 40) sized 60 by 10. Turned or sheared, mapRect() would give
        // only its bounding box, so it goes as a path.
        const bool plain = m_transform.type() <= QTransform::TxScale;
        for (int i = 0; i < count; ++i) {
            if (plain && m_brush.style() == Qt::SolidPattern && m_pen.style() == Qt::NoPen) {
                m_shapes.push_back({m_transform.mapRect(rects[i]), {}, m_brush.color()});
            } else {
                QPainterPath path;
                path.addRect(rects[i]);
                record(path, true);
            }
        }
    }

    void drawPath(const QPainterPath &path) override { record(path, true); }

    void drawPolygon(const QPointF *points, int count, PolygonDrawMode mode) override
    {
        QPainterPath path;
        path.addPolygon(QPolygonF(QList<QPointF>(points, points + count)));
        if (mode != PolylineMode)
            path.closeSubpath();
        path.setFillRule(mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
        record(path, mode != PolylineMode);
    }

    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawTextItem(const QPointF &, const QTextItem &) override {}

private:
    // The fill comes before the outline, which must lie over it. The outline is made before the
    // transform, so the pen's width scales with the shape.
    void record(const QPainterPath &path, bool fill)
    {
        if (fill && m_brush.style() != Qt::NoBrush)
            m_shapes.push_back({{}, m_transform.map(path), m_brush.color()});
        if (m_pen.style() != Qt::NoPen) {
            QPainterPathStroker stroker(m_pen);
            m_shapes.push_back({{}, m_transform.map(stroker.createStroke(path)), m_pen.color()});
        }
    }

    QPen m_pen = QPen(Qt::NoPen);
    QBrush m_brush;
    QTransform m_transform;
    std::vector<Shape> m_shapes;
};

class ShapeDevice : public QPaintDevice
{
public:
    QPaintEngine *paintEngine() const override { return &m_recorder; }
    const ShapeRecorder &recorder() const { return m_recorder; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
        case PdmHeight:
        case PdmWidthMM:
        case PdmHeightMM:
            return 1 << 20;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            // The layout's own resolution, so that lengths depending on it come out in the
            // layout's pixels.
            return kLayoutDpi;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return 1 << 24;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    // Mutable because paintEngine() is const but hands out an engine that painting changes.
    mutable ShapeRecorder m_recorder;
};

} // namespace

void draw_text_document(PdfWriter &writer, const QTextDocument &document, const QPointF &at,
                        const QRectF &clip)
{
    QAbstractTextDocumentLayout *layout = document.documentLayout();
    ShapeDevice device;
    {
        QPainter painter(&device);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = clip;
        layout->draw(&painter, context);
    }
    // The clip cuts the shapes as it cuts the lines.
    QPainterPath inside;
    inside.addRect(clip);
    for (const ShapeRecorder::Shape &shape : device.recorder().shapes()) {
        if (!shape.rect.isNull()) {
            // A default clip is invalid and cuts nothing. With a clip from 0 to 100 down, a
            // rectangle from 90 to 130 keeps 90 to 100.
            const QRectF rect = clip.isValid() ? shape.rect.intersected(clip) : shape.rect;
            if (!rect.isEmpty())
                writer.fillRect(rect.translated(at), shape.color);
        } else {
            const QPainterPath path = clip.isValid() ? shape.path.intersected(inside) : shape.path;
            writer.fillPath(path.translated(at), shape.color);
        }
    }

    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QRectF box = layout->blockBoundingRect(block);
        if (clip.isValid() && !box.intersects(clip))
            continue;
        // Line by line, as rich text draws a block that the clip cuts.
        const QTextLayout *text = block.layout();
        for (int i = 0; i < text->lineCount(); ++i) {
            const QTextLine line = text->lineAt(i);
            const QRectF rect = line.rect().translated(box.topLeft());
            // A line that only touches the clip is written whole: with the clip ending at 100, one
            // from 95 to 110 stays, one starting at 101 goes.
            if (clip.isValid() && (rect.bottom() < clip.top() || rect.top() > clip.bottom()))
                continue;
            // Glyph positions already include the line's place in its block, so only the block's
            // corner is added.
            for (const QGlyphRun &run : line.glyphRuns())
                writer.drawGlyphRun(at + box.topLeft(), run);
        }
    }
}
