#pragma once

#include "ImageTable.h"

class QPainter;

namespace imagegen {

// Illustrations, chat bubbles and the frames of the animations.
class ScenePainter {
public:
    static void picture(QPainter& p, const ImageEntry& entry);
    static void bubble(QPainter& p, const ImageEntry& entry);
    // One frame at phase `t` (0 <= t < 1) of the loop; `index` is its number.
    static void frame(QPainter& p, const ImageEntry& entry, double t, int index);
};

} // namespace imagegen
