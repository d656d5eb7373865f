#pragma once

#include "ImageTable.h"

#include <QImage>
#include <QVector>

class QPainter;

namespace imagegen {

// Renders the images of the table: stills directly, animations frame by
// frame through ScenePainter. At a scale above 1 the image is that many
// times larger and painted at that device-pixel ratio: the same drawing in
// the entry's own coordinates, so lines and texts are drawn at the finer
// grid instead of enlarged.
class ImagePainter {
public:
    static QImage render(const ImageEntry& entry, int scale = 1);
    static QVector<QImage> frames(const ImageEntry& entry, int scale = 1);

private:
    static void button(QPainter& p, const ImageEntry& entry);
    static void iconButton(QPainter& p, const ImageEntry& entry);
    static void dot(QPainter& p, const ImageEntry& entry);
    static void tab(QPainter& p, const ImageEntry& entry);
    static void check(QPainter& p, const ImageEntry& entry);
    static void radio(QPainter& p, const ImageEntry& entry);
    static void tile(QPainter& p, const ImageEntry& entry);
    static void appTile(QPainter& p, const ImageEntry& entry);
    static void rowCheck(QPainter& p, const ImageEntry& entry);
    static void picture(QPainter& p, const ImageEntry& entry);
    static void background(QPainter& p, const ImageEntry& entry);
    static void bar(QPainter& p, const ImageEntry& entry);
    static void appIcon(QPainter& p, const ImageEntry& entry);
};

} // namespace imagegen
