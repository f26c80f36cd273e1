#pragma once

#include "documenti/bloccochiusura.h"
#include "pdf/pageflow.h"
#include "pratica/chiusura.h"

#include <QColor>

// Each closure's block as a framed box 12 pixels below what precedes it: its
// heading on grey, then the data entered and the result set apart in bold.
// Each of its two cells has a 1-pixel border, lit from the top left, and its
// text 6.5 pixels inside it; the cells share the border between them.
class ClosureBoxes
{
public:
    explicit ClosureBoxes(qreal width);

    void add(PageFlow &flow, const BloccoChiusura &block);

private:
    void addCell(PageFlow &flow, qreal top, qreal height, const QColor &background) const;

    qreal m_width;
    ParagraphShapes m_regular;
    ParagraphShapes m_bold;
};
