#pragma once

#include <QRgb>
#include <QtGlobal>

// What the printed documents' framed cells share, the declaration's closure
// boxes and the portal sheet's table alike, so that they look as one: the
// width of a cell's border, and the grey behind a heading.
constexpr qreal kCellBorder = 1;
constexpr QRgb kHeadingGrey = 0xe8e8e8;
