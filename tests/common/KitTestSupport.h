#pragma once

#include "CSkin.h"

#include <QFile>
#include <QImage>
#include <QWidget>

// Shared set-up of the kit's tests: the skin as start-up fills it.
namespace KitTest {

inline void initSkin()
{
    gSkin.SetFontName(QStringLiteral("Avenir"));
    gSkin.SetImagePath(QStringLiteral(":/Resources/"));
}

// True when the built-in image set holds that file.
inline bool hasImage(const QString& name)
{
    return QFile::exists(QStringLiteral(":/Resources/") + name);
}

// The widget drawn into a transparent image of its size.
inline QImage render(QWidget* widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Whether any pixel in rect differs from colour (text or picture drawn there).
inline bool anyPixelDiffers(const QImage& image, const QRect& rect, QRgb colour)
{
    const QRect r = rect.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (image.pixel(x, y) != colour)
                return true;
    return false;
}

} // namespace KitTest
