#pragma once

#include "ImageTable.h"

#include <QColor>
#include <QRectF>

class QPainter;

namespace imagegen {

// Building blocks shared by the still images and the animation scenes.
class Shapes {
public:
    static QColor tint(const QColor& color, qreal amount); // color mixed into white
    static QColor noDataGrey();

    // Rounded square with a soft top-to-bottom gradient.
    static void tile(QPainter& p, const QRectF& rect, const QColor& color);
    // Filled circle with a symbol in white.
    static void badge(
        QPainter& p, const QRectF& rect, const QColor& color, Glyph glyph, qreal weight = 2.4);
    // A handset outline with its screen; returns the screen rectangle.
    static QRectF phone(QPainter& p, const QRectF& rect, const QColor& body, const QColor& screen);
    // Text in Lato, centred in `rect`.
    static void text(QPainter& p, const QRectF& rect, const QString& text, qreal pixelSize,
        const QColor& color, bool bold = true, int flags = Qt::AlignCenter);
};

} // namespace imagegen
