#pragma once

#include "ImageTable.h"

#include <QColor>
#include <QRectF>

class QPainter;

namespace imagegen {

// Line symbols drawn on a 24-unit grid and scaled into a square; every
// image of the set takes its symbols from here so they share one stroke.
class GlyphPainter {
public:
    // Draws `glyph` centred in `rect` (the largest square inside it).
    // `weight` is the stroke width in grid units.
    static void paint(QPainter& painter, Glyph glyph, const QRectF& rect, const QColor& color,
        qreal weight = 2.0);
};

} // namespace imagegen
