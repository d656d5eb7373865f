#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

// Pictures of the image set for the screens they are shown on. Every
// picture of the set (the files under the skin's image root) has a form
// drawn at twice its size, name@2x.png beside name.png. Icons and
// style sheets take it on their own where the screens draw at a
// device-pixel ratio of 2; pixmaps, images and movies opened by file name
// do not, so the widgets open theirs here. Other files (the user's photos,
// downloaded pictures) are opened as they are.
class KZPicture {
public:
    // The file to open for `path`: its "@2x" form where the screens draw at
    // a ratio above 1 and the form exists, else `path` itself. Qt
    // reads the ratio from the "@2x" name, so what it reads keeps the 1x
    // picture's size in the widgets' units.
    static QString File(const QString& path);
    static QPixmap Pixmap(const QString& path);
    static QImage Image(const QString& path);
    // `pixmap` smoothly brought to `size` in the widgets' units, at its own
    // ratio (so a "@2x" picture keeps its finer pixels).
    static QPixmap Scaled(
        const QPixmap& pixmap, const QSize& size, Qt::AspectRatioMode mode = Qt::IgnoreAspectRatio);
    // A picture's size in the widgets' units: its pixels over its ratio.
    static QSize LogicalSize(const QPixmap& pixmap);
    static QSize LogicalSize(const QImage& image);
};
