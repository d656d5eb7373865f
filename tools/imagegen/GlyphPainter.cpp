/*
 * Draws one symbol in one colour into a rectangle of any size, with coordinates written for a
 * fixed 24 by 24 grid. The paint method maps that grid onto the largest centred square, sets a
 * round-ended pen and an empty brush, and a switch then issues the strokes for the requested
 * symbol. The helpers above it draw with whatever pen, brush and transform the painter holds at
 * that moment, so they work only after this setup. Painter state is saved before the setup and
 * restored at the end, so a case may change pen or brush without affecting the caller.
 */
#include "GlyphPainter.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace imagegen {

namespace {

// Fills a disc in the colour of the current pen, so callers need not pass one. Without an outline,
// r is the exact radius and does not grow with the stroke weight.
void dot(QPainter& p, qreal x, qreal y, qreal r)
{
    // The colour has to be read before Qt::NoPen replaces the pen, since the new pen no longer
    // carries it.
    const QColor c = p.pen().color();
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(QPointF(x, y), r, r);
    p.restore();
}

// Joins the points in one path, so that corners get the pen's round join instead of two separate
// line ends. The path stays open: a closed outline repeats its first point at the end, as the
// bookmark does. The current brush would fill it, so it relies on the brush being empty.
void polyline(QPainter& p, std::initializer_list<QPointF> points)
{
    QPainterPath path;
    bool first = true;
    for (const QPointF& pt : points) {
        if (first)
            path.moveTo(pt);
        else
            path.lineTo(pt);
        first = false;
    }
    p.drawPath(path);
}

// Builds the rim as one closed outline around (12, 12), eight teeth at steps of 45 degrees, and
// adds a circle of radius 3 for the hole.
void gear(QPainter& p)
{
    QPainterPath path;
    for (int i = 0; i < 8; ++i) {
        const qreal a = i * 45.0;
        // Each tooth is four points given as radius and angle: foot, tip, tip, foot. Tooth 0 ends
        // at 16.5 degrees and tooth 1 starts at 45 - 16.5 = 28.5, so the straight line across
        // those 12 degrees forms the valley between them.
        const qreal pts[4][2]
            = { { 7.0, a - 16.5 }, { 9.6, a - 9.0 }, { 9.6, a + 9.0 }, { 7.0, a + 16.5 } };
        for (int k = 0; k < 4; ++k) {
            const qreal rad = qDegreesToRadians(pts[k][1]);
            const QPointF pt(12 + pts[k][0] * qCos(rad), 12 + pts[k][0] * qSin(rad));
            // Only the very first point may start the path; a move at each tooth would break the
            // rim into eight separate pieces.
            if (i == 0 && k == 0)
                path.moveTo(pt);
            else
                path.lineTo(pt);
        }
    }
    path.closeSubpath();
    p.drawPath(path);
    p.drawEllipse(QPointF(12, 12), 3, 3);
}

// Traces the outline from the upper end, along the inner curve to the lower end and back along the
// outer curve to (5.2, 3.6), where it began. Closing the subpath gives that corner a proper join.
void handset(QPainter& p)
{
    QPainterPath path;
    path.moveTo(5.2, 3.6);
    path.lineTo(8.6, 3.2);
    path.lineTo(10.2, 7.8);
    path.lineTo(8.0, 9.4);
    path.cubicTo(9.3, 12.2, 11.8, 14.7, 14.6, 16.0);
    path.lineTo(16.2, 13.8);
    path.lineTo(20.8, 15.4);
    path.lineTo(20.4, 18.8);
    path.cubicTo(20.0, 20.3, 18.4, 21.0, 16.8, 20.8);
    path.cubicTo(10.0, 19.6, 4.4, 14.0, 3.2, 7.4);
    path.cubicTo(3.0, 5.8, 3.6, 4.0, 5.2, 3.6);
    path.closeSubpath();
    p.drawPath(path);
}

} // namespace

void GlyphPainter::paint(
    QPainter& p, Glyph glyph, const QRectF& rect, const QColor& color, qreal weight)
{
    // Leaving before the save keeps save and restore paired.
    if (glyph == Glyph::None)
        return;
    // The shorter edge decides the size. In a 40 by 20 rectangle the symbol is 20 across and
    // starts 10 from the left; one grid unit is 20 / 24 = 0.83, so a weight of 2 becomes a stroke
    // of about 1.67.
    const qreal side = qMin(rect.width(), rect.height());
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The move comes before the scaling, so its distances are in the caller's units. In the other
    // order the offset itself would be scaled and the symbol would land off centre.
    p.translate(rect.center().x() - side / 2, rect.center().y() - side / 2);
    p.scale(side / 24.0, side / 24.0);
    // The pen's width passes through the scaling too, so strokes keep their proportion to the
    // symbol. Round caps reach half the weight past each end point, which is why the coordinates
    // stay clear of the edges of the grid.
    QPen pen(color, weight, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    // Symbols are outlines unless a case sets a brush of its own.
    p.setBrush(Qt::NoBrush);

    switch (glyph) {
    case Glyph::Trash:
        p.drawLine(QPointF(4, 6.5), QPointF(20, 6.5));
        polyline(p, { { 9, 6.5 }, { 9.5, 3.5 }, { 14.5, 3.5 }, { 15, 6.5 } });
        polyline(p, { { 6, 6.5 }, { 7, 20.5 }, { 17, 20.5 }, { 18, 6.5 } });
        p.drawLine(QPointF(10, 10.5), QPointF(10.3, 17));
        p.drawLine(QPointF(14, 10.5), QPointF(13.7, 17));
        break;
    case Glyph::Phone:
        p.drawRoundedRect(QRectF(6.5, 2.5, 11, 19), 2.5, 2.5);
        p.drawLine(QPointF(10.5, 18.3), QPointF(13.5, 18.3));
        break;
    case Glyph::Photo:
        p.drawRoundedRect(QRectF(3, 5, 18, 14), 2.5, 2.5);
        dot(p, 8.5, 9.5, 1.7);
        polyline(p, { { 3.5, 17.5 }, { 9, 12.5 }, { 13, 16 }, { 15.5, 13.5 }, { 20.5, 18 } });
        break;
    case Glyph::Message: {
        QPainterPath bubble;
        bubble.addRoundedRect(QRectF(3, 4, 18, 13), 3.5, 3.5);
        QPainterPath tail;
        tail.moveTo(7, 16);
        tail.lineTo(6, 21);
        tail.lineTo(12, 16.5);
        tail.closeSubpath();
        // Uniting the two shapes removes the edges inside the overlap; drawn one by one, the
        // bubble's bottom line would cut across the tail.
        p.drawPath(bubble.united(tail));
        break;
    }
    case Glyph::Contact:
        p.drawEllipse(QPointF(12, 8), 4, 4);
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock, so
        // this is the upper half of the ellipse: shoulders that rise to y 14 and end at y 21.
        p.drawArc(QRectF(4.5, 14, 15, 14), 0, 180 * 16);
        break;
    case Glyph::Clock:
        p.drawEllipse(QPointF(12, 12), 9, 9);
        polyline(p, { { 12, 7 }, { 12, 12 }, { 15.5, 14 } });
        break;
    case Glyph::Note:
        p.drawRoundedRect(QRectF(5, 3, 14, 18), 2, 2);
        p.drawLine(QPointF(8.5, 8), QPointF(15.5, 8));
        p.drawLine(QPointF(8.5, 12), QPointF(15.5, 12));
        p.drawLine(QPointF(8.5, 16), QPointF(12.5, 16));
        break;
    case Glyph::Calendar:
        p.drawRoundedRect(QRectF(3, 5, 18, 16), 2.5, 2.5);
        p.drawLine(QPointF(3, 10), QPointF(21, 10));
        p.drawLine(QPointF(8, 3), QPointF(8, 7));
        p.drawLine(QPointF(16, 3), QPointF(16, 7));
        dot(p, 12, 15.5, 1.8);
        break;
    case Glyph::Globe:
        p.drawEllipse(QPointF(12, 12), 9, 9);
        p.drawEllipse(QPointF(12, 12), 4, 9);
        p.drawLine(QPointF(3, 12), QPointF(21, 12));
        break;
    case Glyph::Bookmark:
        polyline(p, { { 6, 3 }, { 18, 3 }, { 18, 21 }, { 12, 16 }, { 6, 21 }, { 6, 3 } });
        break;
    case Glyph::Mic:
        p.drawRoundedRect(QRectF(9, 3, 6, 11), 3, 3);
        // Starting at nine o'clock and turning anticlockwise gives the lower half, a cradle whose
        // lowest point (12, 17) is where the stand begins.
        p.drawArc(QRectF(5.5, 4, 13, 13), 180 * 16, 180 * 16);
        p.drawLine(QPointF(12, 17), QPointF(12, 21));
        p.drawLine(QPointF(9, 21), QPointF(15, 21));
        break;
    case Glyph::Check:
        polyline(p, { { 5, 12.5 }, { 10, 17.5 }, { 19, 7 } });
        break;
    case Glyph::Cross:
        p.drawLine(QPointF(6.5, 6.5), QPointF(17.5, 17.5));
        p.drawLine(QPointF(17.5, 6.5), QPointF(6.5, 17.5));
        break;
    case Glyph::Minus:
        p.drawLine(QPointF(6, 12), QPointF(18, 12));
        break;
    case Glyph::Exclaim:
        p.drawLine(QPointF(12, 5), QPointF(12, 13.5));
        // The point grows with the stroke: a weight of 2 gives a radius of 1.5, a disc half as
        // wide again as the line above it.
        dot(p, 12, 18.5, weight * 0.75);
        break;
    case Glyph::Info:
        dot(p, 12, 6, weight * 0.75);
        p.drawLine(QPointF(12, 10.5), QPointF(12, 19));
        break;
    case Glyph::Question: {
        QPainterPath path;
        path.moveTo(8.5, 9);
        path.cubicTo(8.5, 4, 15.5, 4, 15.5, 8.8);
        path.cubicTo(15.5, 12, 12, 12, 12, 15);
        p.drawPath(path);
        dot(p, 12, 19, weight * 0.75);
        break;
    }
    case Glyph::Gear:
        gear(p);
        break;
    case Glyph::Envelope:
        p.drawRoundedRect(QRectF(3, 5, 18, 14), 2.5, 2.5);
        polyline(p, { { 4, 7 }, { 12, 13 }, { 20, 7 } });
        break;
    case Glyph::ArrowLeft:
        p.drawLine(QPointF(19, 12), QPointF(5, 12));
        polyline(p, { { 11, 6 }, { 5, 12 }, { 11, 18 } });
        break;
    case Glyph::ArrowRight:
        p.drawLine(QPointF(5, 12), QPointF(19, 12));
        polyline(p, { { 13, 6 }, { 19, 12 }, { 13, 18 } });
        break;
    case Glyph::ArrowDown:
        p.drawLine(QPointF(12, 5), QPointF(12, 19));
        polyline(p, { { 6, 13 }, { 12, 19 }, { 18, 13 } });
        break;
    case Glyph::ArrowUp:
        p.drawLine(QPointF(12, 19), QPointF(12, 5));
        polyline(p, { { 6, 11 }, { 12, 5 }, { 18, 11 } });
        break;
    case Glyph::ChevronDown:
        polyline(p, { { 4, 8 }, { 12, 16 }, { 20, 8 } });
        break;
    case Glyph::Search:
        p.drawEllipse(QPointF(10.5, 10.5), 6.5, 6.5);
        p.drawLine(QPointF(15.5, 15.5), QPointF(20.5, 20.5));
        break;
    case Glyph::Play: {
        QPainterPath path;
        path.moveTo(9, 6);
        path.lineTo(18.5, 12);
        path.lineTo(9, 18);
        path.closeSubpath();
        // Filled and also stroked, so the round joins soften the corners and the shape grows by
        // half the weight. The final restore drops the brush.
        p.setBrush(color);
        p.drawPath(path);
        break;
    }
    case Glyph::Folder:
        polyline(p,
            { { 3, 6 }, { 9.5, 6 }, { 11.5, 8.5 }, { 21, 8.5 }, { 21, 19 }, { 3, 19 }, { 3, 6 } });
        break;
    case Glyph::Document:
        polyline(p, { { 6, 3 }, { 14, 3 }, { 19, 8 }, { 19, 21 }, { 6, 21 }, { 6, 3 } });
        // The fold starts and ends on the slanted corner of the outline, at (14, 3) and (19, 8).
        polyline(p, { { 14, 3 }, { 14, 8 }, { 19, 8 } });
        break;
    case Glyph::Music:
        polyline(p, { { 9.5, 17 }, { 9.5, 5 }, { 19, 3 }, { 19, 15 } });
        // Both heads overlap their stems: this one reaches x 9.8, just past the stem at 9.5.
        dot(p, 7, 17.2, 2.8);
        dot(p, 16.5, 15.2, 2.8);
        break;
    case Glyph::Video:
    case Glyph::Camera:
        p.drawRoundedRect(QRectF(3, 6.5, 12.5, 11), 2.5, 2.5);
        polyline(p, { { 15.5, 10.5 }, { 21, 7.5 }, { 21, 16.5 }, { 15.5, 13.5 } });
        break;
    case Glyph::Shield: {
        QPainterPath path;
        path.moveTo(12, 2.8);
        path.lineTo(19.5, 5.8);
        path.lineTo(19.5, 11);
        path.cubicTo(19.5, 16, 16.5, 19.5, 12, 21.2);
        path.cubicTo(7.5, 19.5, 4.5, 16, 4.5, 11);
        path.lineTo(4.5, 5.8);
        path.closeSubpath();
        p.drawPath(path);
        polyline(p, { { 8.8, 12 }, { 11.2, 14.4 }, { 15.4, 9.6 } });
        break;
    }
    case Glyph::Broom:
        p.drawLine(QPointF(19.5, 3), QPointF(13, 10.5));
        polyline(p, { { 9, 9 }, { 15, 14.5 }, { 12, 21 }, { 3.5, 16.5 }, { 9, 9 } });
        p.drawLine(QPointF(8.2, 19.2), QPointF(9.8, 15.6));
        p.drawLine(QPointF(5.6, 17.8), QPointF(7.6, 14.4));
        break;
    case Glyph::Apps:
        p.drawRoundedRect(QRectF(4, 4, 7, 7), 2, 2);
        p.drawRoundedRect(QRectF(13, 4, 7, 7), 2, 2);
        p.drawRoundedRect(QRectF(4, 13, 7, 7), 2, 2);
        p.drawRoundedRect(QRectF(13, 13, 7, 7), 2, 2);
        break;
    case Glyph::Download:
        p.drawLine(QPointF(12, 3.5), QPointF(12, 15));
        polyline(p, { { 7, 10 }, { 12, 15 }, { 17, 10 } });
        p.drawLine(QPointF(4.5, 20), QPointF(19.5, 20));
        break;
    case Glyph::Pin: {
        QPainterPath path;
        path.moveTo(12, 21.5);
        path.cubicTo(7.5, 16.5, 5, 13, 5, 9.5);
        // The arc starts at (5, 9.5), exactly where the curve before it ended, and the negative
        // sweep runs clockwise over the top to (19, 9.5). If the points did not meet, arcTo would
        // add a straight line between them.
        path.arcTo(QRectF(5, 2.5, 14, 14), 180, -180);
        path.cubicTo(19, 13, 16.5, 16.5, 12, 21.5);
        p.drawPath(path);
        p.drawEllipse(QPointF(12, 9.5), 2.5, 2.5);
        break;
    }
    case Glyph::Card:
        p.drawRoundedRect(QRectF(3, 5, 18, 14), 2.5, 2.5);
        p.drawEllipse(QPointF(8.5, 10.5), 2.2, 2.2);
        p.drawLine(QPointF(6, 15.5), QPointF(11, 15.5));
        p.drawLine(QPointF(14, 10), QPointF(18, 10));
        p.drawLine(QPointF(14, 14), QPointF(18, 14));
        break;
    case Glyph::Gift: {
        p.drawRoundedRect(QRectF(5, 3, 14, 18), 2.5, 2.5);
        QPainterPath flap;
        flap.moveTo(5, 8);
        flap.quadTo(12, 13, 19, 8);
        p.drawPath(flap);
        dot(p, 12, 11, 2.2);
        break;
    }
    case Glyph::Handset:
        handset(p);
        break;
    case Glyph::Transfer:
        p.drawLine(QPointF(4, 8.5), QPointF(19, 8.5));
        polyline(p, { { 15, 4.5 }, { 19, 8.5 }, { 15, 12.5 } });
        p.drawLine(QPointF(20, 15.5), QPointF(5, 15.5));
        polyline(p, { { 9, 11.5 }, { 5, 15.5 }, { 9, 19.5 } });
        break;
    case Glyph::Lock: {
        p.drawRoundedRect(QRectF(5, 11, 14, 10), 2.5, 2.5);
        QPainterPath shackle;
        shackle.moveTo(8, 11);
        shackle.lineTo(8, 7.5);
        // As in the pin, the arc has to start where the line ended, here at (8, 7.5), and comes
        // down at (16, 7.5).
        shackle.arcTo(QRectF(8, 3.5, 8, 8), 180, -180);
        shackle.lineTo(16, 11);
        p.drawPath(shackle);
        break;
    }
    case Glyph::Puzzle: {
        // A piece with knobs on top and right and a notch below.
        QPainterPath piece;
        // The circles have to overlap the square's edges for the path operations to merge them:
        // the top knob reaches down to y 9.1, past the edge at 8.5, and the notch bites from the
        // bottom edge at 20.5 up to 18.5.
        piece.addRoundedRect(QRectF(4, 8.5, 12, 12), 1.5, 1.5);
        QPainterPath knob;
        knob.addEllipse(QPointF(10, 6.6), 2.5, 2.5);
        knob.addEllipse(QPointF(17.9, 14.5), 2.5, 2.5);
        QPainterPath notch;
        notch.addEllipse(QPointF(10, 20.8), 2.3, 2.3);
        p.drawPath(piece.united(knob).subtracted(notch));
        break;
    }
    case Glyph::Compress:
        p.drawLine(QPointF(3.5, 3.5), QPointF(9.5, 9.5));
        polyline(p, { { 9.5, 4.5 }, { 9.5, 9.5 }, { 4.5, 9.5 } });
        p.drawLine(QPointF(20.5, 20.5), QPointF(14.5, 14.5));
        polyline(p, { { 14.5, 19.5 }, { 14.5, 14.5 }, { 19.5, 14.5 } });
        p.drawRoundedRect(QRectF(13, 3.5, 7.5, 7.5), 1.5, 1.5);
        p.drawRoundedRect(QRectF(3.5, 13, 7.5, 7.5), 1.5, 1.5);
        break;
    case Glyph::Export:
        polyline(p, { { 8, 10 }, { 4, 10 }, { 4, 20.5 }, { 20, 20.5 }, { 20, 10 }, { 16, 10 } });
        p.drawLine(QPointF(12, 3), QPointF(12, 14.5));
        polyline(p, { { 8, 7 }, { 12, 3 }, { 16, 7 } });
        break;
    case Glyph::Bug:
        p.drawEllipse(QRectF(7, 8, 10, 13));
        p.drawArc(QRectF(9, 4.5, 6, 6), 0, 180 * 16);
        p.drawLine(QPointF(7, 12.5), QPointF(3.5, 11));
        p.drawLine(QPointF(7, 16.5), QPointF(3.5, 18));
        p.drawLine(QPointF(17, 12.5), QPointF(20.5, 11));
        p.drawLine(QPointF(17, 16.5), QPointF(20.5, 18));
        p.drawLine(QPointF(12, 12), QPointF(12, 20.5));
        break;
    case Glyph::Images:
        p.drawRoundedRect(QRectF(6, 3, 15, 12), 2, 2);
        polyline(p, { { 3, 8 }, { 3, 21 }, { 17, 21 } });
        break;
    case Glyph::Sparkle: {
        QPainterPath star;
        star.moveTo(11, 3);
        // The control points lie close to the centre and pull each side inwards, which makes four
        // slender points.
        star.quadTo(12, 11, 19, 12);
        star.quadTo(12, 13, 11, 21);
        star.quadTo(10, 13, 3, 12);
        star.quadTo(10, 11, 11, 3);
        p.setBrush(color);
        p.drawPath(star);
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(19, 3), QPointF(19, 7));
        p.drawLine(QPointF(17, 5), QPointF(21, 5));
        break;
    }
    case Glyph::Pie: {
        p.drawEllipse(QPointF(12, 12), 9, 9);
        QColor fill = color;
        fill.setAlphaF(0.45);
        // The inner save keeps the outline pen, which the line drawn after the restore needs. The
        // slice starts at twelve o'clock and its negative span runs 130 degrees clockwise.
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawPie(QRectF(3, 3, 18, 18), 90 * 16, -130 * 16);
        p.restore();
        p.drawLine(QPointF(12, 12), QPointF(12, 3));
        break;
    }
    case Glyph::BrokenImage:
        p.drawRoundedRect(QRectF(3, 5, 18, 14), 2.5, 2.5);
        dot(p, 8, 9.5, 1.6);
        polyline(p, { { 14, 5 }, { 12, 10 }, { 15, 13 }, { 13, 19 } });
        break;
    case Glyph::Stop:
        p.setBrush(color);
        p.drawRoundedRect(QRectF(7.5, 7.5, 9, 9), 1.5, 1.5);
        break;
    case Glyph::Logo:
        p.drawLine(QPointF(8, 5), QPointF(8, 19));
        p.drawLine(QPointF(17, 5), QPointF(8, 13.5));
        p.drawLine(QPointF(11, 11), QPointF(17.5, 19));
        break;
    case Glyph::Cable:
        p.drawRoundedRect(QRectF(8.5, 3.5, 7, 8), 1.5, 1.5);
        p.drawLine(QPointF(12, 11.5), QPointF(12, 21));
        break;
    case Glyph::Warning: {
        QPainterPath tri;
        tri.moveTo(12, 3.5);
        tri.lineTo(21.5, 20);
        tri.lineTo(2.5, 20);
        tri.closeSubpath();
        p.drawPath(tri);
        p.drawLine(QPointF(12, 9.5), QPointF(12, 14));
        dot(p, 12, 17, weight * 0.6);
        break;
    }
    // Values without a case, such as the scenes that ScenePainter draws, leave the picture
    // untouched but still pass through the restore below.
    default:
        break;
    }
    p.restore();
}

} // namespace imagegen
