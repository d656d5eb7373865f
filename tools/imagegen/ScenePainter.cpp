/*
 * Draws the larger illustrations, the chat bubbles and the single frames of the animations.
 * picture() and frame() choose a scene by the entry's glyph, while bubble() takes its layout from
 * the glyph and its direction from the state. All three work in the entry's unscaled width and
 * height, so any scaling has to be set on the painter beforehand. Nothing is kept between calls: a
 * frame depends on the entry and t alone. Later drawing covers earlier drawing, so the order of
 * the statements is also the stacking order.
 */
#include "ScenePainter.h"

#include "GlyphPainter.h"
#include "Shapes.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace imagegen {

namespace {

// These colours stay the same whatever colour the entry has: kBlue for number badges and the
// magnifier of the empty picture, kSlate for phone and monitor bodies, kLine for the border of a
// received document bubble, kScreen for a lit display.
const QColor kBlue(0x29, 0x90, 0xff);
const QColor kSlate(0x5a, 0x6b, 0x7d);
const QColor kLine(0xe1, 0xe6, 0xec);
const QColor kScreen(0xea, 0xf4, 0xff);

// A phone of height `h` centred on (cx, top + h / 2), in the usual 1:2 shape.
QRectF phoneRect(qreal cx, qreal top, qreal h)
{
    const qreal w = h * 0.5;
    return QRectF(cx - w / 2, top, w, h);
}

// Maps 0..1 to 0..1 with no speed at either end: 0 gives 0, 0.5 gives 0.5, 1 gives 1. The cosine
// turns back beyond 1 (2 gives 0 again), so callers clamp or fold t before the call.
qreal easeInOut(qreal t)
{
    return 0.5 - 0.5 * qCos(t * M_PI);
}

// Horizontal content lines on a phone screen, as a list of messages.
void screenLines(QPainter& p, const QRectF& screen, const QColor& color, int count, qreal fade = 1)
{
    // The extra share in the divisor leaves room above the first and below the last row. For a
    // height of 120 and 5 rows the gap is 20: rows start at 14, 34, 54, 74 and 94, each 7.6 high,
    // so the last ends at 101.6.
    const qreal gap = screen.height() / (count + 1);
    p.save();
    p.setPen(Qt::NoPen);
    QColor c = color;
    c.setAlphaF(c.alphaF() * fade);
    p.setBrush(c);
    for (int i = 0; i < count; ++i) {
        const qreal y = screen.top() + gap * (i + 0.7);
        // Two long rows are followed by a short one. A long row takes 0.74 of the width after a
        // left margin of 0.13, which leaves the same 0.13 at the right.
        const qreal w = screen.width() * (i % 3 == 2 ? 0.5 : 0.74);
        p.drawRoundedRect(QRectF(screen.left() + screen.width() * 0.13, y, w, gap * 0.38),
            gap * 0.19, gap * 0.19);
    }
    p.restore();
}

// The text gets the square around the circle as its box. A radius of 14 gives a 28 by 28 box and a
// text size of 16.8.
void numberBadge(QPainter& p, const QPointF& centre, qreal r, const QString& number)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    p.drawEllipse(centre, r, r);
    p.restore();
    Shapes::text(
        p, QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), number, r * 1.2, Qt::white);
}

// `top` is the upper edge of the plug, not of the wire. The plug is 2 widths wide and 3.2 widths
// high, and the wire runs on from its lower edge to `bottom`. A width of 7 gives a plug of 14 by
// 22.4 and a wire 4.9 thick, so `bottom` must lie more than 22.4 below `top` for the wire to hang
// down.
void cable(QPainter& p, qreal cx, qreal top, qreal bottom, qreal width, const QColor& color)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawRoundedRect(QRectF(cx - width, top, width * 2, width * 3.2), width * 0.4, width * 0.4);
    QPen pen(color, width * 0.7, Qt::SolidLine, Qt::RoundCap);
    p.setPen(pen);
    p.drawLine(QPointF(cx, top + width * 3.2), QPointF(cx, bottom));
    p.restore();
}

// The still part of the scan animation; frame() draws the moving lens over it. The symbol's side
// is half the disc's diameter, so its corners stay inside the disc. Pen and brush are left
// changed, so the caller sets its own afterwards.
void scanPicture(QPainter& p, const ImageEntry& entry, const QRectF& area)
{
    // A light card with the symbol, as seen through the moving lens.
    const QColor base = entry.colour();
    p.setPen(Qt::NoPen);
    p.setBrush(Shapes::tint(base, 0.1));
    p.drawEllipse(area.center(), area.height() * 0.42, area.height() * 0.42);
    const qreal side = area.height() * 0.42;
    GlyphPainter::paint(p, entry.symbol,
        QRectF(area.center().x() - side / 2, area.center().y() - side / 2, side, side),
        Shapes::tint(base, 0.6), 1.6);
}

} // namespace

// Draws one still picture. A glyph that is not among the scenes below leaves the painter
// untouched.
void ScenePainter::picture(QPainter& p, const ImageEntry& entry)
{
    const QColor base = entry.colour();
    const qreal w = entry.width;
    const qreal h = entry.height;
    switch (entry.glyph) {
    case Glyph::SceneReplug:
    case Glyph::SceneUsbPort:
    case Glyph::SceneITunes: {
        // Connection help cards, one per caption below them.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xf4, 0xf8, 0xfd));
        p.drawRoundedRect(QRectF(0, 0, w, h), 14, 14);
        if (entry.glyph == Glyph::SceneReplug) {
            // Unplug and plug in again: the plug out of the port, arrows down and up.
            const QRectF body = phoneRect(w / 2, 40, h * 0.62);
            const QRectF screen = Shapes::phone(p, body, kSlate, kScreen);
            screenLines(p, screen, QColor(0xc4, 0xd8, 0xee), 5);
            // The plug starts 20 below the phone, which shows it as pulled out. It reaches 6 to
            // each side of the centre and the arrows begin 18 away from it, so 12 stays free
            // between plug and arrow on both sides.
            cable(p, body.center().x(), body.bottom() + 20, h - 8, 6, base);
            GlyphPainter::paint(p, Glyph::ArrowDown,
                QRectF(body.center().x() - 44, body.bottom() + 8, 26, 26), base, 2.2);
            GlyphPainter::paint(p, Glyph::ArrowUp,
                QRectF(body.center().x() + 18, body.bottom() + 8, 26, 26), base, 2.2);
        } else if (entry.glyph == Glyph::SceneUsbPort) {
            // Another USB port of the computer, with the phone's own cable.
            const QRectF body = phoneRect(w / 2, 40, h * 0.46);
            const QRectF screen = Shapes::phone(p, body, kSlate, kScreen);
            screenLines(p, screen, QColor(0xc4, 0xd8, 0xee), 4);
            const QRectF panel(24, h - 78, w - 48, 52);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0xd5, 0xdc, 0xe4));
            p.drawRoundedRect(panel, 8, 8);
            // Both ports are 34 wide and stand 22 in from their end of the panel. The cross is
            // centred above the left one, and the wire leads to the right one.
            const QRectF oldPort(panel.left() + 22, panel.center().y() - 7, 34, 14);
            const QRectF newPort(panel.right() - 56, panel.center().y() - 7, 34, 14);
            p.setBrush(QColor(0x3c, 0x48, 0x55));
            p.drawRoundedRect(oldPort, 2, 2);
            p.drawRoundedRect(newPort, 2, 2);
            GlyphPainter::paint(p, Glyph::Cross,
                QRectF(oldPort.center().x() - 9, oldPort.top() - 24, 18, 18),
                QColor(0xe0, 0x4f, 0x4f), 2.2);
            GlyphPainter::paint(p, Glyph::ArrowRight,
                QRectF(panel.center().x() - 11, panel.bottom() - 22, 22, 22), base, 2.2);
            QPainterPath wire;
            wire.moveTo(body.center().x(), body.bottom());
            wire.cubicTo(QPointF(body.center().x(), body.bottom() + 30),
                QPointF(newPort.center().x(), newPort.top() - 40),
                QPointF(newPort.center().x(), newPort.top() - 12));
            // drawPath would fill the area under the curve with the current brush, so the brush is
            // cleared for the stroke. It is set again for the plug, whose pen must be off in turn.
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(base, 4.2, Qt::SolidLine, Qt::RoundCap));
            p.drawPath(wire);
            p.setPen(Qt::NoPen);
            p.setBrush(base);
            // The plug reaches from 14 above the port's top edge to 4 below it. It therefore
            // covers the wire's end, which lies 12 above the port, and looks pushed into the
            // opening.
            p.drawRoundedRect(
                QRectF(newPort.center().x() - 9, newPort.top() - 14, 18, 18), 2.5, 2.5);
        } else {
            // iTunes on the computer sees the phone: a music badge and a tick.
            const QRectF monitor(22, 44, w - 44, 118);
            p.setPen(Qt::NoPen);
            p.setBrush(kSlate);
            p.drawRoundedRect(monitor, 8, 8);
            const QRectF display = monitor.adjusted(7, 7, -7, -7);
            p.setBrush(kScreen);
            p.drawRoundedRect(display, 4, 4);
            p.setBrush(kSlate);
            p.drawRect(QRectF(w / 2 - 8, monitor.bottom(), 16, 16));
            p.drawRoundedRect(QRectF(w / 2 - 34, monitor.bottom() + 14, 68, 7), 3, 3);
            const qreal side = display.height() * 0.62;
            Shapes::badge(p,
                QRectF(display.center().x() - side / 2 - 14, display.center().y() - side / 2, side,
                    side),
                QColor(0xf2, 0x4e, 0x86), Glyph::Music, 2.2);
            Shapes::badge(p,
                QRectF(display.center().x() + side / 2 - 4, display.center().y() + side / 2 - 26,
                    28, 28),
                QColor(0x2c, 0xb5, 0x5e), Glyph::Check, 2.6);
            // The monitor ends at y 162, so the phone starts at 196 and is h - 212 high, which
            // puts its lower edge at h - 16. The picture must be clearly higher than 212 for a
            // phone to appear. The remaining 16 hold the bend of the wire below it.
            const QRectF body
                = phoneRect(w / 2 - 40, monitor.bottom() + 34, h - monitor.bottom() - 50);
            Shapes::phone(p, body, kSlate, kScreen);
            QPainterPath wire;
            wire.moveTo(body.center().x(), body.bottom() - 2);
            wire.cubicTo(QPointF(body.center().x(), h - 4), QPointF(w / 2 + 40, h - 4),
                QPointF(w / 2 + 40, monitor.bottom() + 22));
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(base, 3.2, Qt::SolidLine, Qt::RoundCap));
            p.drawPath(wire);
        }
        // Shared by the three cards and drawn last. The badge covers 10 to 38 in both directions,
        // just clear of the phones, which start at y 40, and of the monitor at y 44.
        numberBadge(p, QPointF(24, 24), 14, QString::fromLatin1(entry.text));
        break;
    }
    case Glyph::SceneFindIphone:
    case Glyph::SceneScreenUnlocked: {
        const QRectF body = phoneRect(w / 2, 6, h - 12);
        const QRectF screen = Shapes::phone(p, body, kSlate, kScreen);
        const qreal side = screen.width() * 0.72;
        const QRectF badgeRect(
            screen.center().x() - side / 2, screen.center().y() - side / 2, side, side);
        if (entry.glyph == Glyph::SceneFindIphone) {
            Shapes::badge(p, badgeRect, base, Glyph::Pin, 2.0);
            // Crossed out: the feature must be off.
            p.setPen(QPen(QColor(0xf0, 0x55, 0x4a), 4, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(
                badgeRect.bottomLeft() + QPointF(4, -4), badgeRect.topRight() + QPointF(-4, 4));
        } else {
            p.setPen(Qt::NoPen);
            p.setBrush(base);
            p.drawEllipse(badgeRect);
            // The open lock is drawn here by hand on a grid of 24 units laid over the middle 60
            // percent of the badge. For a badge side of 100 the lock is 60 wide and u is 2.5.
            QRectF lock = badgeRect.adjusted(side * 0.2, side * 0.2, -side * 0.2, -side * 0.2);
            p.save();
            p.setPen(QPen(Qt::white, side * 0.06, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(Qt::NoBrush);
            const qreal u = lock.width() / 24.0;
            p.drawRoundedRect(
                QRectF(lock.left() + 5 * u, lock.top() + 11 * u, 14 * u, 10 * u), 2 * u, 2 * u);
            QPainterPath shackle;
            shackle.moveTo(lock.left() + 8 * u, lock.top() + 11 * u);
            shackle.lineTo(lock.left() + 8 * u, lock.top() + 6 * u);
            // Qt counts angles counter-clockwise from three o'clock, so the arc starts at the left
            // (180), where the straight leg ends, and goes clockwise over the top to 20 degrees.
            // There it stops, well above the lock's body, and this gap makes the lock look open.
            shackle.arcTo(QRectF(lock.left() + 8 * u, lock.top() + 2 * u, 8 * u, 8 * u), 180, -160);
            p.drawPath(shackle);
            p.restore();
        }
        break;
    }
    case Glyph::SceneCompressBg: {
        // Before and after: a large photo over a dark band for the white
        // "Before" caption, a small one over a light band for the orange "After".
        p.setPen(Qt::NoPen);
        p.setBrush(Shapes::tint(base, 0.14));
        p.drawRoundedRect(QRectF(0, 0, w, h), 12, 12);
        const qreal band = h - 36;
        QPainterPath card;
        card.addRoundedRect(QRectF(0, 0, w, h), 12, 12);
        p.save();
        // The two bands are plain rectangles, so the card's outline has to clip them or their
        // corners would stick out of the rounded card. The clip must be gone again before the
        // photos are drawn, hence the save and restore.
        p.setClipPath(card);
        p.fillRect(QRectF(0, band, w / 2, h - band), base.darker(112));
        p.fillRect(QRectF(w / 2, band, w / 2, h - band), Qt::white);
        p.restore();
        // The large photo is centred on the left half and the small one on the right half. The
        // symbol between them begins 16 left of the middle, so the large photo, 62 to each side of
        // w / 4, stays clear of it from a width of 312 on.
        const QRectF big(w * 0.25 - 62, 14, 124, band - 28);
        Shapes::tile(p, big, base);
        GlyphPainter::paint(p, Glyph::Photo, big.adjusted(22, 16, -22, -16), Qt::white, 1.6);
        const QRectF small(w * 0.75 - 34, band / 2 - 34, 68, 68);
        p.setBrush(Qt::white);
        p.drawRoundedRect(small, 12, 12);
        GlyphPainter::paint(p, Glyph::Photo, small.adjusted(12, 12, -12, -12), base, 2.0);
        GlyphPainter::paint(
            p, Glyph::Compress, QRectF(w / 2 - 16, band / 2 - 16, 32, 32), base, 2.4);
        break;
    }
    case Glyph::SceneExportBg: {
        QLinearGradient gradient(0, 0, w, h);
        gradient.setColorAt(0, Shapes::tint(base, 0.18));
        gradient.setColorAt(1, Shapes::tint(base, 0.36));
        p.setPen(Qt::NoPen);
        p.setBrush(gradient);
        p.drawRoundedRect(QRectF(0, 0, w, h), 12, 12);
        // Stacked photos leave for the computer.
        const QRectF card(w * 0.56, h * 0.16, w * 0.32, h * 0.42);
        // Counts down so that the front card is painted last. The back card is moved 20 left and
        // 20 down with a tint of 0.32, the next one 10 and 10 with 0.22, and the white one stays
        // in place to carry the photo symbol.
        for (int i = 2; i >= 0; --i) {
            const QRectF c = card.translated(-i * 10, i * 10);
            p.setBrush(i == 0 ? QColor(Qt::white) : Shapes::tint(base, 0.12 + 0.1 * i));
            p.drawRoundedRect(c, 8, 8);
        }
        GlyphPainter::paint(p, Glyph::Photo, card.adjusted(14, 8, -14, -8), base, 1.6);
        Shapes::badge(p, QRectF(w * 0.14, h * 0.2, h * 0.36, h * 0.36), base, Glyph::Export, 2.0);
        break;
    }
    case Glyph::SceneDeviceCard: {
        p.setPen(QPen(QColor(0xe3, 0xe8, 0xee), 1));
        p.setBrush(Qt::white);
        // The half-unit inset puts the middle of the 1-wide border on x 0.5, so it fills exactly
        // the outermost pixel row at scale 1 instead of being spread over two.
        p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 10, 10);
        QLinearGradient gradient(0, 0, 0, h * 0.4);
        gradient.setColorAt(0, Shapes::tint(base, 0.09));
        gradient.setColorAt(1, QColor(255, 255, 255, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(gradient);
        // Starts 1 further in, with a radius smaller by 1, to leave the border visible. The
        // gradient has faded to full transparency at the lower end, so the rounded lower corners
        // of this rectangle do not show.
        p.drawRoundedRect(QRectF(1, 1, w - 2, h * 0.4), 9, 9);
        break;
    }
    case Glyph::SceneNoData: {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xf1, 0xf4, 0xf8));
        p.drawEllipse(QPointF(w / 2, h * 0.48), h * 0.4, h * 0.4);
        const qreal side = h * 0.38;
        GlyphPainter::paint(p, Glyph::Folder,
            QRectF(w / 2 - side / 2, h * 0.48 - side / 2, side, side), QColor(0xb4, 0xbd, 0xc8),
            1.5);
        GlyphPainter::paint(p, Glyph::Search,
            QRectF(w / 2 + side * 0.2, h * 0.5, side * 0.6, side * 0.6), kBlue, 2.0);
        break;
    }
    case Glyph::SceneDeviceResult: {
        const QRectF body = phoneRect(w / 2 - 4, 4, h - 16);
        const QRectF screen = Shapes::phone(p, body, QColor(0x9a, 0xa6, 0xb4), kScreen);
        screenLines(p, screen, QColor(0xc4, 0xd8, 0xee), 4);
        const qreal side = w * 0.42;
        // The badge hangs over the phone's lower right corner by 38 percent of its side to the
        // right and 18 percent below. For a width of 100 it is 42 wide and sticks out by about 16
        // and 7.6; the phone's shift to the left and its bottom margin of 12 make room for that.
        // The white pen sets it off from the phone.
        QRectF badgeRect(body.right() - side * 0.62, body.bottom() - side * 0.82, side, side);
        p.setPen(QPen(Qt::white, 2.5));
        p.setBrush(base);
        p.drawEllipse(badgeRect);
        GlyphPainter::paint(p, entry.symbol,
            badgeRect.adjusted(side * 0.22, side * 0.22, -side * 0.22, -side * 0.22), Qt::white,
            3.2);
        break;
    }
    default:
        break;
    }
}

// Face and ink are chosen first, then the glyph picks the layout. Document, Transfer, the two call
// symbols and Pin return early; what remains gets the common layout of an icon at the left and a
// caption beside it. A state other than Selected counts as received.
void ScenePainter::bubble(QPainter& p, const ImageEntry& entry)
{
    const QColor base = entry.colour();
    const bool sent = entry.state == State::Selected;
    const qreal w = entry.width;
    const qreal h = entry.height;
    const QRectF r(0.5, 0.5, w - 1, h - 1);
    const bool document = entry.glyph == Glyph::Document;
    const bool coloured = entry.glyph == Glyph::Gift || entry.glyph == Glyph::Transfer;
    QColor face = sent ? QColor(127, 188, 255) : QColor(230, 230, 230);
    QColor ink = sent ? QColor(Qt::white) : QColor(0x55, 0x5f, 0x6a);
    if (document) {
        face = Qt::white;
        ink = QColor(0x48, 0x48, 0x48);
    } else if (coloured) {
        face = sent ? base.lighter(108) : base;
        ink = Qt::white;
    }
    // The document face is white for both directions, so its border colour alone tells sent from
    // received. The other faces have no outline.
    p.setPen(document ? QPen(sent ? QColor(127, 188, 255) : kLine, 1) : QPen(Qt::NoPen));
    p.setBrush(face);
    p.drawRoundedRect(r, 8, 8);

    const QString caption = QString::fromLatin1(entry.text);
    if (document) {
        // The file name is written over the left part; the type's icon
        // stands at the right.
        const QRectF icon(w - 56, (h - 46) / 2, 40, 46);
        p.setPen(Qt::NoPen);
        p.setBrush(base);
        p.drawRoundedRect(icon, 5, 5);
        Shapes::text(p, icon, caption, 13, Qt::white);
        return;
    }
    if (entry.glyph == Glyph::Transfer) {
        // The amount and note are written from x 48; the caption goes on the
        // light strip at the bottom.
        const qreal strip = 16;
        p.setBrush(QColor(Qt::white));
        p.drawRect(QRectF(0.5, h - strip, w - 1, strip - 0.5));
        // The icon keeps 7 free above itself and 7 above the strip. At a height of 66 its side is
        // 36 and it ends at x 44. Its right edge lies at h - 22, so above a height of 70 it would
        // run into the text that starts at x 48.
        const qreal side = h - strip - 14;
        const QRectF icon(8, 7, side, side);
        p.setBrush(QColor(255, 255, 255, 60));
        p.drawEllipse(icon);
        GlyphPainter::paint(p, entry.glyph,
            icon.adjusted(side * 0.2, side * 0.2, -side * 0.2, -side * 0.2), Qt::white, 1.9);
        return;
    }
    if (entry.glyph == Glyph::Handset || entry.glyph == Glyph::Camera) {
        // The call's text is written over the left part; the symbol stands
        // at the right end.
        const qreal side = h - 16;
        GlyphPainter::paint(p, entry.glyph, QRectF(w - side - 10, 8, side, side), ink, 2.0);
        return;
    }
    if (entry.glyph == Glyph::Pin) {
        // A small map above the caption.
        const QRectF map(6, 6, w - 12, h - 40);
        p.setPen(Qt::NoPen);
        p.setBrush(sent ? QColor(0xe6, 0xf2, 0xff) : QColor(0xf6, 0xf6, 0xf6));
        p.drawRoundedRect(map, 5, 5);
        p.setPen(QPen(sent ? QColor(0xc6, 0xdf, 0xfb) : QColor(0xdc, 0xdc, 0xdc), 3));
        p.drawLine(QPointF(map.left(), map.center().y() + 10),
            QPointF(map.right(), map.center().y() - 14));
        p.drawLine(QPointF(map.left() + map.width() * 0.35, map.top()),
            QPointF(map.left() + map.width() * 0.55, map.bottom()));
        const qreal side = map.height() * 0.7;
        GlyphPainter::paint(p, Glyph::Pin,
            QRectF(map.center().x() - side / 2, map.center().y() - side / 2, side, side),
            QColor(0xf0, 0x55, 0x4a), 2.2);
        Shapes::text(p, QRectF(12, h - 32, w - 24, 28), caption, 14, ink, true,
            Qt::AlignLeft | Qt::AlignVCenter);
        return;
    }
    // The icon fills the height less 6 above and below, up to 44: a height of 40 gives 28, and
    // from 56 on it stays 44.
    const qreal side = qMin(h - 12, 44.0);
    const QRectF icon(10, (h - side) / 2, side, side);
    if (coloured || entry.glyph == Glyph::Card) {
        p.setPen(Qt::NoPen);
        // Gift, and a sent Card, get a faint white disc under a white symbol, as their face is
        // coloured. A received Card has a grey face, so its disc is solid white and the symbol
        // takes the entry's colour.
        p.setBrush(coloured ? QColor(255, 255, 255, 60)
                            : (sent ? QColor(255, 255, 255, 70) : QColor(Qt::white)));
        p.drawEllipse(icon);
        GlyphPainter::paint(p, entry.glyph,
            icon.adjusted(side * 0.2, side * 0.2, -side * 0.2, -side * 0.2),
            coloured ? QColor(Qt::white) : (sent ? QColor(Qt::white) : base), 1.9);
    } else {
        GlyphPainter::paint(p, entry.glyph, icon.adjusted(2, 2, -2, -2), ink, 2.0);
    }
    // The caption begins 10 after the icon and ends 8 before the right edge. Its size follows the
    // height until the limit of 15 is reached at a height of about 40; a height of 30 gives 11.4.
    Shapes::text(p, QRectF(icon.right() + 10, 0, w - icon.right() - 18, h), caption,
        qMin(15.0, h * 0.38), ink, true, Qt::AlignLeft | Qt::AlignVCenter);
}

// Draws the whole scene for the moment t, which runs from 0 at the start of a pass towards 1 at
// its end. Each scene derives its motion from t, so changing the number of frames changes the
// smoothness and not the path.
void ScenePainter::frame(QPainter& p, const ImageEntry& entry, double t, int index)
{
    Q_UNUSED(index);
    const QColor base = entry.colour();
    const qreal w = entry.width;
    const qreal h = entry.height;
    switch (entry.glyph) {
    case Glyph::SceneBar: {
        // A highlight running along the track.
        const QRectF track(0, 0, w, h);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xe4, 0xe8, 0xee));
        p.drawRoundedRect(track, h / 2, h / 2);
        const qreal segment = w * 0.32;
        // The highlight starts just left of the track and ends just right of it, so the loop
        // restarts while it is out of sight. For a width of 200 the segment is 64 and x goes from
        // -64 through 68 at half time to 200.
        const qreal x = -segment + (w + segment) * t;
        QLinearGradient gradient(x, 0, x + segment, 0);
        QColor clear = base;
        clear.setAlpha(0);
        gradient.setColorAt(0, clear);
        gradient.setColorAt(0.7, base.lighter(110));
        gradient.setColorAt(1, base);
        p.save();
        QPainterPath clip;
        clip.addRoundedRect(track, h / 2, h / 2);
        p.setClipPath(clip);
        p.setBrush(gradient);
        p.drawRect(QRectF(x, 0, segment, h));
        p.restore();
        break;
    }
    case Glyph::SceneSpinner: {
        const QRectF r(2, 2, w - 4, h - 4);
        p.setPen(QPen(Shapes::tint(base, 0.2), 2.2));
        p.drawEllipse(r);
        p.setPen(QPen(base, 2.2, Qt::SolidLine, Qt::RoundCap));
        // drawArc takes sixteenths of a degree, counter-clockwise from three o'clock. Subtracting
        // 360 * t makes the arc turn clockwise: it starts at twelve o'clock for t 0 and at three
        // o'clock for t 0.25. A full turn per pass makes the loop seamless.
        p.drawArc(r, int((90 - 360 * t) * 16), 100 * 16);
        break;
    }
    case Glyph::SceneConnect:
    case Glyph::SceneNotConnect: {
        const bool connected = entry.glyph == Glyph::SceneConnect;
        // The phone has a fixed height here and ends at y 228 whatever the entry's height is. Only
        // the wire reaches down to h.
        const QRectF body = phoneRect(w / 2, 8, 220);
        const QRectF screen = Shapes::phone(p, body, connected ? kSlate : QColor(0xa4, 0xae, 0xba),
            connected ? kScreen : QColor(0xf1, 0xf3, 0xf6));
        if (connected) {
            // Waiting for the device: the plug moves in to the port and rests
            // there while dots on the screen wait in turn. No check mark: the
            // connect has not succeeded yet.
            const qreal in = easeInOut(qMin(1.0, t / 0.45));
            cable(p, body.center().x(), body.bottom() + 4 + 42 * (1 - in), h, 7, kSlate);
            p.setPen(Qt::NoPen);
            for (int i = 0; i < 3; ++i) {
                // Each dot runs a third of a blink behind the one to its left, with two blinks per
                // pass. The added 1 keeps the argument from going negative, for which fmod would
                // return a negative phase and the sine a negative value. At t 0 the phases are 0,
                // 0.67 and 0.33, so the alphas are 0.25, 0.90 and 0.90.
                const qreal phase = std::fmod(t * 2 - i / 3.0 + 1, 1.0);
                QColor c = base;
                c.setAlphaF(0.25 + 0.75 * qSin(phase * M_PI));
                p.setBrush(c);
                p.drawEllipse(QPointF(screen.center().x() + (i - 1) * screen.width() * 0.24,
                                  screen.center().y()),
                    screen.width() * 0.08, screen.width() * 0.08);
            }
        } else {
            // The plug rises towards the port and falls back.
            const qreal lift = easeInOut(t < 0.5 ? t * 2 : (1 - t) * 2);
            const qreal top = body.bottom() + 46 - 34 * lift;
            cable(p, body.center().x(), top, h, 7, base);
            GlyphPainter::paint(p, Glyph::ArrowUp,
                QRectF(body.center().x() + 16, body.bottom() + 14, 26, 26),
                QColor(0x29, 0x90, 0xff, int(80 + 175 * lift)), 2.2);
            GlyphPainter::paint(p, Glyph::Cable,
                QRectF(screen.center().x() - 20, screen.center().y() - 20, 40, 40),
                QColor(0xb4, 0xbd, 0xc8), 1.8);
        }
        break;
    }
    case Glyph::SceneScan: {
        if (entry.symbol == Glyph::Phone) {
            const QRectF body = phoneRect(w / 2, 8, h - 16);
            const QRectF screen = Shapes::phone(p, body, kSlate, kScreen);
            screenLines(p, screen, QColor(0xc4, 0xd8, 0xee), 8);
            const qreal y
                = screen.top() + screen.height() * easeInOut(t < 0.5 ? t * 2 : (1 - t) * 2);
            QLinearGradient glow(0, y - 30, 0, y);
            QColor clear = base;
            clear.setAlpha(0);
            QColor soft = base;
            soft.setAlpha(70);
            glow.setColorAt(0, clear);
            glow.setColorAt(1, soft);
            p.setPen(Qt::NoPen);
            p.setBrush(glow);
            p.drawRect(QRectF(screen.left(), qMax(screen.top(), y - 30), screen.width(),
                qMin(30.0, y - screen.top())));
            p.setPen(QPen(base, 2.5, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(screen.left() + 2, y), QPointF(screen.right() - 2, y));
            break;
        }
        const QRectF area(0, 0, w, h);
        scanPicture(p, entry, area);
        // The lens circles over the symbol.
        const qreal radius = h * 0.16;
        const qreal angle = t * 2 * M_PI;
        // The centre follows a flat ellipse, 0.16 of the height to the sides and 0.12 up and down,
        // and is back at its start after one pass.
        const QPointF c(w / 2 + qCos(angle) * h * 0.16, h / 2 + qSin(angle) * h * 0.12);
        p.setPen(QPen(base, 4, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(QColor(255, 255, 255, 120));
        p.drawEllipse(c, radius, radius);
        // The handle starts at 0.72 of the radius in both directions, which is 1.02 radii along
        // the diagonal and so right on the rim.
        p.drawLine(
            c + QPointF(radius * 0.72, radius * 0.72), c + QPointF(radius * 1.5, radius * 1.5));
        break;
    }
    case Glyph::SceneErase: {
        const QRectF body = phoneRect(w / 2, 8, h - 16);
        const QRectF screen = Shapes::phone(p, body, kSlate, kScreen);
        // Rows vanish below a sweeping line, then come back for the next pass.
        const qreal side = screen.width() * 0.34;
        Shapes::badge(p, QRectF(screen.center().x() - side / 2, screen.top() + 14, side, side),
            base, Glyph::Trash, 2.0);
        const QRectF list = screen.adjusted(0, side + 24, 0, 0);
        const qreal y = list.top() + list.height() * t;
        p.save();
        // The clip keeps what lies from the line downwards, so rows above it are gone and a row it
        // crosses is cut through. The rows are still laid out over the full list, so they do not
        // shift as the line moves. The clip is lifted before the line is drawn, or half of its
        // thickness would be lost.
        p.setClipRect(QRectF(list.left(), y, list.width(), list.bottom() - y));
        screenLines(p, list, QColor(0xc4, 0xd8, 0xee), 6);
        p.restore();
        p.setPen(QPen(base, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(list.left() + 4, y), QPointF(list.right() - 4, y));
        break;
    }
    case Glyph::SceneFill: {
        const QRectF body = phoneRect(w / 2, 6, h - 12);
        const QRectF screen = Shapes::phone(p, body, kSlate, kScreen);
        // Liquid rises with a gentle wave.
        const qreal level = screen.bottom() - screen.height() * (0.08 + 0.84 * t);
        QPainterPath wave;
        wave.moveTo(screen.left(), screen.bottom());
        for (int i = 0; i <= 24; ++i) {
            const qreal x = screen.left() + screen.width() * i / 24.0;
            // One and a half waves span the screen, 4 units up and down, and they move on by three
            // full periods per pass. The outline starts at the lower left corner, follows these 25
            // points and closes along the bottom.
            const qreal y = level + 4 * qSin(i / 24.0 * 2 * M_PI * 1.5 + t * 6 * M_PI);
            wave.lineTo(x, y);
        }
        wave.lineTo(screen.right(), screen.bottom());
        wave.closeSubpath();
        p.save();
        p.setClipRect(screen);
        QLinearGradient fill(0, level, 0, screen.bottom());
        fill.setColorAt(0, base.lighter(125));
        fill.setColorAt(1, base);
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawPath(wave);
        p.restore();
        break;
    }
    case Glyph::SceneMove: {
        // The symbol bobs on its badge while rings spread out behind it.
        const QPointF c(w / 2, h / 2 - 6);
        const qreal r = h * 0.24;
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 2; ++i) {
            // The two rings are half a pass apart. Each grows from the badge's size to 1.75 times
            // that while fading to nothing, so it vanishes before it starts again behind the
            // badge. At t 0.25 the first has alpha 0.21 and the second 0.07.
            const qreal phase = std::fmod(t + i * 0.5, 1.0);
            QColor ring = base;
            ring.setAlphaF(0.28 * (1 - phase));
            p.setBrush(ring);
            const qreal rr = r * (1 + 0.75 * phase);
            p.drawEllipse(c, rr, rr);
        }
        const qreal bob = 3 * qSin(t * 2 * M_PI);
        Shapes::badge(p, QRectF(c.x() - r, c.y() - r + bob, 2 * r, 2 * r), base, entry.symbol, 2.0);
        // Three progress dots under the badge.
        for (int i = 0; i < 3; ++i) {
            // Each dot hops for a third of the pass and rests for the other two thirds, starting
            // about a ninth of the pass after its left neighbour. The added 3 keeps the fmod
            // argument from going negative. The hops peak at about t 0.17, 0.28 and 0.39.
            const qreal phase = std::fmod(t * 3 - i * 0.33 + 3, 3.0);
            const qreal lift = phase < 1 ? qSin(phase * M_PI) : 0;
            QColor dotColor = base;
            dotColor.setAlphaF(0.35 + 0.65 * lift);
            p.setBrush(dotColor);
            p.drawEllipse(QPointF(w / 2 + (i - 1) * 16, h - 16 - 3 * lift), 4, 4);
        }
        break;
    }
    case Glyph::SceneSuccess: {
        // Plays once: the disc grows, then the check is drawn.
        const qreal grow = qMin(1.0, t / 0.45);
        // The growth slows down towards the end: halfway through it, at t 0.225, the disc already
        // has 0.91 of its final size.
        const qreal scale = 0.3 + 0.7 * (1 - qPow(1 - grow, 3));
        // The last frame is taken to be at (frames - 1) / frames, not at 1. Measuring the stroke
        // against this value completes the check on that frame, which stays visible as the
        // animation plays once. For 20 frames it is 0.95, and the check is half drawn at t 0.675.
        const qreal last = qreal(entry.frames - 1) / entry.frames;
        const qreal draw = qBound(0.0, (t - 0.4) / (last - 0.4), 1.0);
        const QPointF c(w / 2, h / 2);
        const qreal r = (qMin(w, h) / 2 - 4) * scale;
        p.setPen(Qt::NoPen);
        QColor halo = base;
        halo.setAlphaF(0.18);
        p.setBrush(halo);
        p.drawEllipse(c, r + 3, r + 3);
        p.setBrush(base);
        p.drawEllipse(c, r, r);
        if (draw > 0) {
            QPainterPath check;
            // The check is sized by the image and not by the growing disc. That works because the
            // disc has over 99 percent of its size when the check begins at t 0.4.
            const qreal u = qMin(w, h) / 24.0;
            check.moveTo(c + QPointF(-5.5 * u, 0.3 * u));
            check.lineTo(c + QPointF(-1.5 * u, 4.2 * u));
            check.lineTo(c + QPointF(6.0 * u, -4.5 * u));
            const qreal len = check.length() * draw;
            QPainterPath partial;
            partial.moveTo(check.pointAtPercent(0));
            const int steps = 40;
            // Copies the first part of the check in 40 steps of equal length. percentAtLength
            // turns a length into the parameter pointAtPercent needs, so the stroke grows evenly
            // across the corner. Half of the length lies past the corner, about 3 u up the long
            // leg.
            for (int i = 1; i <= steps; ++i) {
                const qreal at = check.percentAtLength(len * i / steps);
                partial.lineTo(check.pointAtPercent(at));
            }
            p.setPen(QPen(Qt::white, 2.2 * u, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(Qt::NoBrush);
            p.drawPath(partial);
        }
        break;
    }
    default:
        break;
    }
}

} // namespace imagegen
