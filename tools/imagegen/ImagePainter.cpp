/*
 * Turns one image entry into pixels at a given scale. The render method opens a painter on a
 * transparent canvas and passes it to the method for the entry's kind, which picks colours and
 * shapes from the entry's state; animations go to the frames method instead, which paints a series
 * on white. Coordinates are in the entry's own units, since the canvas carries the scale as its
 * device pixel ratio. Symbols, common shapes and scenes are delegated to GlyphPainter, Shapes and
 * ScenePainter. The methods pass no pen or brush on to each other, so each sets what it needs
 * before it draws.
 */
#include "ImagePainter.h"

#include "GlyphPainter.h"
#include "ScenePainter.h"
#include "Shapes.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace imagegen {

namespace {

// Neutral colours shared by several kinds, for parts that do not follow the entry's own colour.
const QColor kBorder(0xb5, 0xbf, 0xcb);
const QColor kDisabled(0xc8, 0xd0, 0xda);
const QColor kGlyphGrey(0x8a, 0x94, 0xa0);
const QColor kSurface(0xf1, 0xf4, 0xf8);

// The whole image in entry units, not in pixels, so it is the same at every scale.
QRectF frameRect(const ImageEntry& entry)
{
    return QRectF(0, 0, entry.width, entry.height);
}

// The largest centred square of the image, inset by `margin` of its side.
QRectF centredSquare(const ImageEntry& entry, qreal margin)
{
    // For an entry of 40 by 24 and a margin of 0.02, the side is 24 and the inset 0.48, which
    // gives a square of 23.04 at (8.48, 0.48).
    const qreal side = qMin(entry.width, entry.height);
    const qreal inset = side * margin;
    return QRectF((entry.width - side) / 2 + inset, (entry.height - side) / 2 + inset,
        side - 2 * inset, side - 2 * inset);
}

// An empty image for the entry at `scale`, painted in the entry's units.
QImage canvas(const ImageEntry& entry, int scale, Qt::GlobalColor fill)
{
    QImage image(entry.size(scale), QImage::Format_ARGB32_Premultiplied);
    // The ratio has to be set before a painter is opened on the image, because the painter takes
    // its coordinate scaling from it. The fill is needed as well: a new QImage holds undefined
    // pixels.
    image.setDevicePixelRatio(scale);
    image.fill(fill);
    return image;
}

} // namespace

QImage ImagePainter::render(const ImageEntry& entry, int scale)
{
    QImage image = canvas(entry, scale, Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    switch (entry.kind) {
    case Kind::Button:
        button(p, entry);
        break;
    case Kind::IconButton:
        iconButton(p, entry);
        break;
    case Kind::Dot:
        dot(p, entry);
        break;
    case Kind::Tab:
        tab(p, entry);
        break;
    case Kind::Check:
        check(p, entry);
        break;
    case Kind::Radio:
        radio(p, entry);
        break;
    case Kind::Tile:
        tile(p, entry);
        break;
    case Kind::Badge: {
        const QRectF r = centredSquare(entry, 0.02);
        // Below 24 units the symbol gets a heavier stroke, or its lines would become too thin once
        // scaled down.
        Shapes::badge(p, r, entry.colour(), entry.glyph, entry.width < 24 ? 2.8 : 2.2);
        break;
    }
    case Kind::AppTile:
        appTile(p, entry);
        break;
    case Kind::RowCheck:
        rowCheck(p, entry);
        break;
    case Kind::Picture:
    case Kind::Bubble:
        picture(p, entry);
        break;
    case Kind::Background:
        background(p, entry);
        break;
    case Kind::Bar:
        bar(p, entry);
        break;
    case Kind::AppIcon:
        appIcon(p, entry);
        break;
    case Kind::Animation:
        // An animation's still is its first frame, on white; the transparent canvas above is
        // dropped. With no frames, value(0) yields a null image instead of failing.
        p.end();
        return frames(entry, scale).value(0);
    }
    // Painting has to be finished before the image is handed out.
    p.end();
    return image;
}

// Paints each frame on a fresh white canvas, since GifWriter later makes exact white transparent.
// An entry with no frames gives an empty list.
QVector<QImage> ImagePainter::frames(const ImageEntry& entry, int scale)
{
    QVector<QImage> result;
    for (int i = 0; i < entry.frames; ++i) {
        QImage frame = canvas(entry, scale, Qt::white);
        QPainter p(&frame);
        p.setRenderHint(QPainter::Antialiasing);
        // The phase runs from 0 up to, but not including, 1: with 8 frames it goes 0, 0.125 and so
        // on to 0.875. The step back to frame 0 is then as long as the others, with no doubled
        // picture. The cast prevents an integer division, which would give 0 throughout.
        ScenePainter::frame(p, entry, qreal(i) / entry.frames, i);
        p.end();
        result.append(frame);
    }
    return result;
}

void ImagePainter::button(QPainter& p, const ImageEntry& entry)
{
    const QColor base = entry.colour();
    // Half a unit of inset keeps a stroke of width 1, centred on the edge, fully inside the image.
    const QRectF r = frameRect(entry).adjusted(0.5, 0.5, -0.5, -0.5);
    // The corners follow the height up to a limit: 30 high gives 6, while 60 would give 12 and is
    // held at 8.
    const qreal radius = qMin(entry.height * 0.2, 8.0);
    QColor face = base;
    switch (entry.state) {
    case State::Hover:
        face = base.lighter(112);
        break;
    case State::Pressed:
        face = base.darker(114);
        break;
    case State::Disabled:
        face = kDisabled;
        break;
    default:
        break;
    }
    // The outline state has no case in the switch above; it uses the plain colour for its border
    // and returns before the gradient.
    if (entry.state == State::Outline) {
        p.setPen(QPen(base, 1));
        p.setBrush(Qt::white);
        p.drawRoundedRect(r, radius, radius);
        return;
    }
    QLinearGradient gradient(0, 0, 0, entry.height);
    // The face is slightly lighter at the top and reaches its own colour at the bottom, for the
    // state's face colour as well.
    gradient.setColorAt(0, face.lighter(106));
    gradient.setColorAt(1, face);
    p.setPen(Qt::NoPen);
    p.setBrush(gradient);
    p.drawRoundedRect(r, radius, radius);
}

// The state decides whether there is a disc: tinted for the outline state, solid under a white
// symbol for hover and pressed, and none for disabled and the remaining states, where the symbol
// takes nearly the whole square.
void ImagePainter::iconButton(QPainter& p, const ImageEntry& entry)
{
    const QColor base = entry.colour();
    const QRectF square = centredSquare(entry, 0.0);
    // The symbol on a disc keeps 52 percent of its width: 32 units leave 16.64 after an inset of
    // 7.68 on both sides.
    const qreal inset = square.width() * 0.24;
    const QRectF glyphRect = square.adjusted(inset, inset, -inset, -inset);
    switch (entry.state) {
    case State::Outline:
        p.setPen(Qt::NoPen);
        p.setBrush(Shapes::tint(base, 0.14));
        p.drawEllipse(square.adjusted(0.5, 0.5, -0.5, -0.5));
        GlyphPainter::paint(p, entry.glyph, glyphRect, base, 2.0);
        break;
    case State::Hover:
    case State::Pressed:
        p.setPen(Qt::NoPen);
        p.setBrush(entry.state == State::Hover ? base : base.darker(115));
        p.drawEllipse(square.adjusted(0.5, 0.5, -0.5, -0.5));
        GlyphPainter::paint(p, entry.glyph, glyphRect, Qt::white, 2.0);
        break;
    case State::Disabled:
        GlyphPainter::paint(p, entry.glyph, square.adjusted(1, 1, -1, -1), kDisabled, 2.0);
        break;
    default: {
        // A bare symbol uses the whole square, centred in a wider image;
        // tiny ones get a bolder stroke.
        const qreal weight = square.width() < 16 ? 2.8 : 2.0;
        GlyphPainter::paint(p, entry.glyph, square.adjusted(0.5, 0.5, -0.5, -0.5), base, weight);
        break;
    }
    }
}

void ImagePainter::dot(QPainter& p, const ImageEntry& entry)
{
    const QColor base = entry.colour();
    const QRectF square = centredSquare(entry, 0.0);
    QColor face = entry.state == State::Disabled ? QColor(0xd0, 0xd4, 0xda) : base;
    if (entry.state == State::Pressed)
        face = base.darker(118);
    p.setPen(QPen(face.darker(112), 0.6));
    p.setBrush(face);
    p.drawEllipse(square.adjusted(0.5, 0.5, -0.5, -0.5));
    // The symbol appears only under the pointer. Its colour comes from the base, not the face, so
    // it stays the same when pressed. The heavy weight makes up for the size: a 14 unit dot leaves
    // 9 for the symbol, and 3.6 * 9 / 24 is a stroke of 1.35.
    if (entry.state == State::Hover || entry.state == State::Pressed)
        GlyphPainter::paint(
            p, entry.glyph, square.adjusted(2.5, 2.5, -2.5, -2.5), base.darker(230), 3.6);
}

void ImagePainter::tab(QPainter& p, const ImageEntry& entry)
{
    // Tabs sit on the light blue bar; the selected one is a white card that
    // runs into the white page on its right.
    const QColor base = entry.colour();
    const bool selected = entry.state == State::Selected;
    if (selected) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        // The card is as wide as the image but starts at x 8, so its last 8 units are clipped.
        // That cuts away nearly all of the rounding on the right and lets the card meet the page.
        p.drawRoundedRect(QRectF(8, 4, entry.width, entry.height - 8), 10, 10);
        p.setBrush(base);
        // The marker at the left edge keeps 26 units free above and below, so it needs a tab
        // higher than 52.
        p.drawRoundedRect(QRectF(0, 26, 4, entry.height - 52), 2, 2);
    }
    // The caption is drawn by the tab from y 30 down; the symbol sits above it.
    const QRectF glyphRect(entry.width / 2.0 - 20, 15, 40, 40);
    if (selected) {
        // No pen is set here: the disc relies on the Qt::NoPen chosen for the card above.
        p.setBrush(Shapes::tint(base, 0.14));
        p.drawEllipse(glyphRect);
    }
    GlyphPainter::paint(
        p, entry.glyph, glyphRect.adjusted(4, 4, -4, -4), selected ? base : kGlyphGrey, 1.8);
}

// Draws the box in two sizes, split at 20 units, and in two forms: filled with a white mark for
// checked and partial states, or empty for the others.
void ImagePainter::check(QPainter& p, const ImageEntry& entry)
{
    const QColor base = entry.colour();
    const qreal side = qMin(entry.width, entry.height);
    const bool large = side >= 20;
    QRectF r = centredSquare(entry, 0.0).adjusted(0.5, 0.5, -0.5, -0.5);
    // The extra unit makes room for the rim. With a side of 24 the box is 21 wide and the rim 23,
    // so the rim still ends half a unit inside the image.
    if (large)
        r = r.adjusted(1, 1, -1, -1);
    const qreal radius = side * 0.22;
    if (large) {
        // Photo tiles: a white rim keeps the box readable on any picture.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 230));
        // Adding the same 1 to the radius keeps the rim's corners concentric with the box, so the
        // rim is equally wide all round.
        p.drawRoundedRect(r.adjusted(-1, -1, 1, 1), radius + 1, radius + 1);
    }
    const bool filled = entry.state == State::Checked || entry.state == State::CheckedHover
        || entry.state == State::Partial || entry.state == State::PartialHover;
    const bool hover = entry.state == State::CheckedHover || entry.state == State::PartialHover
        || entry.state == State::UncheckedHover;
    if (filled) {
        const QColor face = hover ? base.lighter(115) : base;
        p.setPen(QPen(face.darker(108), 1));
        p.setBrush(face);
        p.drawRoundedRect(r, radius, radius);
        // Within this branch, a state that is not one of the two checked ones is partial, so it
        // gets the dash.
        const Glyph mark = (entry.state == State::Checked || entry.state == State::CheckedHover)
            ? Glyph::Check
            : Glyph::Minus;
        // The small box needs the larger weight: at 16 units the mark is 14 wide and its stroke
        // 3.6 * 14 / 24 = 2.1, against 2.5 for a box of 24.
        GlyphPainter::paint(
            p, mark, r.adjusted(0.5, 0.5, -0.5, -0.5), Qt::white, large ? 3.0 : 3.6);
        return;
    }
    if (entry.state == State::Disabled) {
        p.setPen(QPen(QColor(0xcd, 0xd3, 0xda), 1));
        p.setBrush(QColor(0xe8, 0xeb, 0xef));
    } else {
        // What remains is the unchecked look; hover shows as a border in the base colour and a
        // faint tint.
        p.setPen(QPen(hover ? base : kBorder, 1));
        p.setBrush(hover ? Shapes::tint(base, 0.08) : QColor(Qt::white));
    }
    p.drawRoundedRect(r, radius, radius);
}

void ImagePainter::radio(QPainter& p, const ImageEntry& entry)
{
    const QColor base = entry.colour();
    // The inset is half of the widest ring, 1.5, so the stroke touches the image's edge without
    // being cut.
    const QRectF r = centredSquare(entry, 0.0).adjusted(0.75, 0.75, -0.75, -0.75);
    const bool checked = entry.state == State::Checked || entry.state == State::CheckedHover;
    const bool hover = entry.state == State::UncheckedHover || entry.state == State::CheckedHover;
    if (checked) {
        const QColor ring = hover ? base.lighter(115) : base;
        p.setPen(QPen(ring, 1.5));
        p.setBrush(Qt::white);
        p.drawEllipse(r);
        p.setPen(Qt::NoPen);
        p.setBrush(ring);
        // The inner dot is 46 percent of the ring: for 16 units the ring is 14.5 across and the
        // dot 6.67.
        const qreal inner = r.width() * 0.27;
        p.drawEllipse(r.adjusted(inner, inner, -inner, -inner));
        return;
    }
    p.setPen(QPen(hover ? base : kBorder, 1.2));
    p.setBrush(hover ? Shapes::tint(base, 0.08) : QColor(Qt::white));
    p.drawEllipse(r);
}

void ImagePainter::tile(QPainter& p, const ImageEntry& entry)
{
    const QRectF r = centredSquare(entry, 0.02);
    const QColor face = entry.state == State::NoData ? Shapes::noDataGrey() : entry.colour();
    // The logo tile returns before the face colour is used, so neither the entry's colour nor the
    // no-data state changes it. Its gradient has the same two colours as the application icon.
    if (entry.glyph == Glyph::Logo) {
        QLinearGradient gradient(r.topLeft(), r.bottomRight());
        gradient.setColorAt(0, QColor(0x3d, 0xa5, 0xff));
        gradient.setColorAt(1, QColor(0x4b, 0x5c, 0xe8));
        const qreal radius = r.width() * 0.24;
        p.setPen(Qt::NoPen);
        p.setBrush(gradient);
        p.drawRoundedRect(r, radius, radius);
        const qreal inset = r.width() * 0.16;
        GlyphPainter::paint(p, Glyph::Logo, r.adjusted(inset, inset, -inset, -inset), Qt::white,
            r.width() < 30 ? 3.2 : 2.6);
        return;
    }
    Shapes::tile(p, r, face);
    // Small tiles trade margin for legibility. An entry of 24 has a tile of 23.04, a symbol of
    // 15.67 and a stroke of 1.63; with the values for large tiles the stroke would be about 1.1.
    const qreal inset = r.width() * (r.width() < 30 ? 0.16 : 0.2);
    const qreal weight = r.width() < 30 ? 2.5 : 1.9;
    GlyphPainter::paint(
        p, entry.glyph, r.adjusted(inset, inset, -inset, -inset), Qt::white, weight);
}

void ImagePainter::appTile(QPainter& p, const ImageEntry& entry)
{
    const QRectF r = centredSquare(entry, 0.02);
    Shapes::tile(p, r, entry.state == State::NoData ? Shapes::noDataGrey() : entry.colour());
    const QString letters = QString::fromLatin1(entry.text);
    // Two or more letters are set smaller to fit the width: on a tile 46 high the size is about
    // 20, against 27 for a single letter.
    const qreal size = r.height() * (letters.size() > 1 ? 0.44 : 0.58);
    // The text moves down by a hundredth of the tile's height from its centred place.
    Shapes::text(p, r.translated(0, r.height() * 0.01), letters, size, Qt::white);
}

void ImagePainter::rowCheck(QPainter& p, const ImageEntry& entry)
{
    const QColor base = entry.colour();
    // A square icon at the left with the check badge over its lower right
    // corner, both inside the picture.
    const qreal side = qMin(entry.width, entry.height) - 4;
    const QRectF iconRect(2, 2, side, side);
    const qreal radius = iconRect.width() * 0.26;
    const bool checked = entry.state == State::Checked || entry.state == State::CheckedHover;
    const bool noData = entry.state == State::NoData;
    QColor face;
    QColor glyph;
    // The three looks exclude each other: no data is grey on grey, checked is a white symbol on
    // the solid colour, and the rest show a coloured symbol on a tint, stronger under the pointer.
    if (noData) {
        face = QColor(0xee, 0xf0, 0xf3);
        glyph = Shapes::noDataGrey();
    } else if (checked) {
        face = entry.state == State::CheckedHover ? base.lighter(110) : base;
        glyph = Qt::white;
    } else {
        face = Shapes::tint(base, entry.state == State::UncheckedHover ? 0.26 : 0.14);
        glyph = base;
    }
    p.setPen(Qt::NoPen);
    p.setBrush(face);
    p.drawRoundedRect(iconRect, radius, radius);
    const qreal inset = iconRect.width() * 0.22;
    GlyphPainter::paint(
        p, entry.glyph, iconRect.adjusted(inset, inset, -inset, -inset), glyph, 2.0);

    // The check badge in the lower right corner.
    const qreal badge = qRound(side * 0.55);
    // With a height of 36 and a greater width, the icon is 32 and ends at x 34; the badge is 18
    // and spans x 23.2 to 41.2, y 17 to 35. The 1 left at the bottom holds the outer half of the
    // white ring. On the right 0.4 of the badge sticks out past the icon, so the image has to be
    // wide enough for it.
    const QRectF badgeRect(iconRect.right() - badge * 0.6, entry.height - badge - 1, badge, badge);
    // The white ring sets the badge off from the icon it overlaps.
    p.setPen(QPen(Qt::white, 2));
    if (checked) {
        // A checked badge has this fixed blue whatever the entry's colour is.
        p.setBrush(QColor(0x29, 0x90, 0xff));
        p.drawEllipse(badgeRect);
        GlyphPainter::paint(
            p, Glyph::Check, badgeRect.adjusted(3.5, 3.5, -3.5, -3.5), Qt::white, 2.6);
    } else {
        // A white disc covers the icon first; the visible ring is then drawn 1.5 further in, which
        // leaves a white gap around it.
        p.setBrush(Qt::white);
        p.drawEllipse(badgeRect);
        p.setPen(QPen(noData ? QColor(0xd6, 0xda, 0xe0) : kBorder, 1.2));
        p.setBrush(noData ? QColor(0xee, 0xf0, 0xf3) : QColor(Qt::white));
        p.drawEllipse(badgeRect.adjusted(1.5, 1.5, -1.5, -1.5));
    }
}

void ImagePainter::picture(QPainter& p, const ImageEntry& entry)
{
    if (entry.kind == Kind::Bubble) {
        ScenePainter::bubble(p, entry);
        return;
    }
    // This relies on the order of the enumeration: SceneReplug and every value after it are handed
    // to ScenePainter. A plain symbol added behind it would never reach the code below.
    if (entry.glyph >= Glyph::SceneReplug) {
        ScenePainter::picture(p, entry);
        return;
    }
    const QColor base = entry.colour();
    const QRectF r = frameRect(entry);
    if (entry.glyph == Glyph::Phone) {
        Shapes::phone(
            p, r.adjusted(1, 0.5, -1, -0.5), base, Shapes::tint(QColor(0x29, 0x90, 0xff), 0.35));
        return;
    }
    // Placeholders: a light card with the symbol, documents with their type.
    const qreal radius = qMin(entry.width, entry.height) * 0.1;
    p.setPen(Qt::NoPen);
    p.setBrush(kSurface);
    p.drawRoundedRect(r, radius, radius);
    const qreal side = qMin(entry.width, entry.height) * 0.5;
    // The symbol takes half of the shorter edge, centred: in a picture 80 wide and 100 high it is
    // 40 across, from (20, 30).
    QRectF glyphRect(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
    if (entry.glyph == Glyph::Document) {
        // The page moves up to make room for the label. In the 80 by 100 example it spans y 25.2
        // to 65.2, and the label, slightly wider than the symbol's square, covers y 57.2 to 71.6
        // and so overlaps its foot.
        glyphRect.translate(0, -side * 0.12);
        GlyphPainter::paint(p, Glyph::Document, glyphRect, Shapes::tint(base, 0.55), 1.6);
        const QRectF label(r.center().x() - side * 0.52, glyphRect.bottom() - side * 0.2,
            side * 1.04, side * 0.36);
        p.setPen(Qt::NoPen);
        p.setBrush(base);
        p.drawRoundedRect(label, 3, 3);
        Shapes::text(p, label, QString::fromLatin1(entry.text), label.height() * 0.62, Qt::white);
        return;
    }
    GlyphPainter::paint(p, entry.glyph, glyphRect, base, entry.width < 60 ? 2.0 : 1.6);
}

void ImagePainter::background(QPainter& p, const ImageEntry& entry)
{
    // Only this one scene is recognised here; other entries are chosen by their state alone.
    if (entry.glyph == Glyph::SceneDeviceCard) {
        ScenePainter::picture(p, entry);
        return;
    }
    const QColor base = entry.colour();
    const QRectF r = frameRect(entry);
    switch (entry.state) {
    case State::Selected:
    case State::Disabled: {
        // Pills behind size labels, which write on them in white.
        p.setPen(Qt::NoPen);
        p.setBrush(entry.state == State::Selected ? base : QColor(0xb4, 0xba, 0xc2));
        // A radius of half the height turns both ends into half circles.
        p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), entry.height / 2.0, entry.height / 2.0);
        break;
    }
    case State::Hover:
        // Border image of hovered and selected list items.
        p.setPen(QPen(Shapes::tint(base, 0.35), 1));
        p.setBrush(Shapes::tint(base, 0.12));
        p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
        break;
    default: {
        // Title bars: white with a hairline at the bottom, one pixel of the
        // screen at every scale.
        const qreal hairline = 1.0 / p.device()->devicePixelRatioF();
        p.fillRect(r, Qt::white);
        p.fillRect(
            QRectF(0, entry.height - hairline, entry.width, hairline), QColor(0xe9, 0xec, 0xf0));
        break;
    }
    }
}

void ImagePainter::bar(QPainter& p, const ImageEntry& entry)
{
    const QRectF r = frameRect(entry);
    p.setPen(Qt::NoPen);
    // The selected state is the filled part of a bar, with a gradient from left to right; any
    // other state is the plain grey track.
    if (entry.state == State::Selected) {
        QLinearGradient gradient(r.topLeft(), r.topRight());
        gradient.setColorAt(0, QColor(0x5f, 0xc6, 0xfa)); // the progress bars' own gradient
        gradient.setColorAt(1, entry.colour());
        p.setBrush(gradient);
    } else {
        p.setBrush(QColor(0xe4, 0xe8, 0xee));
    }
    p.drawRoundedRect(r, entry.height / 2.0, entry.height / 2.0);
}

void ImagePainter::appIcon(QPainter& p, const ImageEntry& entry)
{
    // The product's logo tile as the desktop shows programs: at menu sizes
    // the tile fills the square and the letter is bolder; from 48 px on it
    // leaves the theme's margin, casts a soft shadow and carries a sheen.
    const qreal side = entry.width;
    const bool large = side >= 48;
    // The margin is 2.88 at 48, 1 at 32 and 0.5 at 16.
    const qreal margin = large ? side * 0.06 : (side >= 32 ? 1.0 : 0.5);
    QRectF r(margin, margin, side - 2 * margin, side - 2 * margin);
    // Moves the bottom edge up twice as far as the top, which leaves room for the shadow. At 48
    // the tile ends at y 44.16 and the widest shadow layer at about 46.2, still inside the image.
    if (large)
        r.adjust(0, -side * 0.01, 0, -side * 0.02);
    const qreal radius = r.width() * 0.22;
    p.setPen(Qt::NoPen);
    if (large) {
        // Four faint layers, each wider than the next, add up to a soft edge: the outermost band
        // is covered once, at about 5 percent, and the area next to the tile four times, at about
        // 20. They have to come before the tile, which covers their middle.
        for (int i = 4; i >= 1; --i) {
            const qreal spread = side * 0.006 * i;
            p.setBrush(QColor(0x1e, 0x28, 0x50, 14));
            p.drawRoundedRect(r.translated(0, side * 0.018).adjusted(-spread, -spread, spread, spread),
                radius + spread, radius + spread);
        }
    }
    QLinearGradient gradient(r.topLeft(), r.bottomRight());
    gradient.setColorAt(0, QColor(0x3d, 0xa5, 0xff));
    gradient.setColorAt(1, QColor(0x4b, 0x5c, 0xe8));
    p.setBrush(gradient);
    p.drawRoundedRect(r, radius, radius);
    if (large) {
        // The white fades out by the middle, and the gradient stays transparent below it. Filling
        // the whole tile shape lets the sheen follow the rounded corners.
        QLinearGradient sheen(r.topLeft(), QPointF(r.left(), r.center().y()));
        sheen.setColorAt(0, QColor(255, 255, 255, 56));
        sheen.setColorAt(1, QColor(255, 255, 255, 0));
        p.setBrush(sheen);
        p.drawRoundedRect(r, radius, radius);
    }
    const qreal inset = r.width() * (side <= 16 ? 0.06 : (side <= 24 ? 0.12 : 0.16));
    // Inset and weight work together: at 16 units the letter's square is 13.2 and the stroke 1.98,
    // while at 48 the square is about 28.2 and the stroke 3.06. The stroke thus grows far less
    // than the icon.
    const qreal weight = side <= 16 ? 3.6 : (side <= 24 ? 3.3 : (side <= 32 ? 3.0 : 2.6));
    GlyphPainter::paint(
        p, Glyph::Logo, r.adjusted(inset, inset, -inset, -inset), Qt::white, weight);
}

} // namespace imagegen
