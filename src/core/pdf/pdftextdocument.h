#pragma once

#include <QPointF>
#include <QRectF>

class PdfWriter;
class QTextDocument;

// Draws the laid-out document's blocks that meet `clip` (all of them if it
// is empty), with the document's top left at `at`: its text in black as the
// layout shaped it, and its tables' borders and backgrounds as rich text
// paints them.
void draw_text_document(PdfWriter &writer, const QTextDocument &document, const QPointF &at,
                        const QRectF &clip = QRectF());
