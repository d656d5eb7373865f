/*
 * Stateless helpers that draw on a painter the caller has already begun. Each one that changes the
 * pen, brush, font or render hints does so between save and restore, so those settings are back in
 * place for the caller's next stroke. Corner radii, borders and insets are fractions of the given
 * rectangle, which lets one shape serve each image scale.
 */
#include "Shapes.h"

#include "GlyphPainter.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace imagegen {

QColor Shapes::tint(const QColor& color, qreal amount)
{
    const auto mix = [amount](int c) { return int(255 + (c - 255) * amount + 0.5); };
    return QColor(mix(color.red()), mix(color.green()), mix(color.blue()), color.alpha());
}

QColor Shapes::noDataGrey()
{
    return QColor(0xc6, 0xcc, 0xd4);
}

void Shapes::tile(QPainter& p, const QRectF& rect, const QColor& color)
{
    const qreal radius = qMin(rect.width(), rect.height()) * 0.24;
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    gradient.setColorAt(0, color.lighter(112));
    gradient.setColorAt(1, color);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(gradient);
    p.drawRoundedRect(rect, radius, radius);
    p.restore();
}

void Shapes::badge(QPainter& p, const QRectF& rect, const QColor& color, Glyph glyph, qreal weight)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawEllipse(rect);
    p.restore();
    // Taken from the width and used on all four sides, so the glyph stays centred in a square box
    // only if the rectangle is square.
    const qreal inset = rect.width() * 0.2;
    GlyphPainter::paint(p, glyph, rect.adjusted(inset, inset, -inset, -inset), Qt::white, weight);
}

QRectF Shapes::phone(QPainter& p, const QRectF& rect, const QColor& body, const QColor& screen)
{
    const qreal w = rect.width();
    const qreal radius = w * 0.16;
    const qreal border = qMax(1.5, w * 0.045);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawRoundedRect(rect, radius, radius);
    // For a 100 by 200 body the screen starts 16 below the top and is 166 high, leaving 18
    // underneath for the home indicator. The height must exceed 0.34 of the width.
    const QRectF screenRect(
        rect.left() + border, rect.top() + w * 0.16, w - 2 * border, rect.height() - w * 0.34);
    p.setBrush(screen);
    p.drawRoundedRect(screenRect, radius * 0.3, radius * 0.3);
    // Speaker slot and home indicator.
    p.setBrush(screen);
    const qreal slotW = w * 0.26;
    p.drawRoundedRect(
        QRectF(rect.center().x() - slotW / 2, rect.top() + w * 0.07, slotW, qMax(1.0, w * 0.035)),
        1, 1);
    const qreal homeR = qMax(1.5, w * 0.07);
    p.drawEllipse(QPointF(rect.center().x(), rect.bottom() - w * 0.09), homeR, homeR);
    p.restore();
    return screenRect;
}

void Shapes::text(QPainter& p, const QRectF& rect, const QString& text, qreal pixelSize,
    const QColor& color, bool bold, int flags)
{
    QFont font(QStringLiteral("Lato"));
    // QFont needs a pixel size above zero, so 0.2 becomes 1 while 12.6 rounds to 13.
    font.setPixelSize(qMax(1, int(pixelSize + 0.5)));
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    font.setHintingPreference(QFont::PreferNoHinting);
    p.save();
    p.setFont(font);
    p.setPen(color);
    p.drawText(rect, flags, text);
    p.restore();
}

} // namespace imagegen
