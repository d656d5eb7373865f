#pragma once

#include "ImageTable.h"

#include <QImage>
#include <QVector>

class QPainter;

namespace imagegen {

// Renders the images of the table: stills directly, animations frame by
// frame through ScenePainter.
class ImagePainter {
public:
    static QImage render(const ImageSpec& spec);
    static QVector<QImage> frames(const ImageSpec& spec);

private:
    static void button(QPainter& p, const ImageSpec& spec);
    static void iconButton(QPainter& p, const ImageSpec& spec);
    static void dot(QPainter& p, const ImageSpec& spec);
    static void tab(QPainter& p, const ImageSpec& spec);
    static void check(QPainter& p, const ImageSpec& spec);
    static void radio(QPainter& p, const ImageSpec& spec);
    static void tile(QPainter& p, const ImageSpec& spec);
    static void appTile(QPainter& p, const ImageSpec& spec);
    static void rowCheck(QPainter& p, const ImageSpec& spec);
    static void picture(QPainter& p, const ImageSpec& spec);
    static void background(QPainter& p, const ImageSpec& spec);
    static void bar(QPainter& p, const ImageSpec& spec);
};

} // namespace imagegen
