#include "ContactSheet.h"

#include "ImagePainter.h"
#include "ImageTable.h"
#include "Shapes.h"

#include <QPainter>

#include <algorithm>

namespace imagegen {

namespace {

constexpr int kCellWidth = 150;
constexpr int kCellHeight = 130;
constexpr int kThumbHeight = 104;

// One file of the set: an entry at one of its scales.
struct Cell {
    const ImageEntry* entry;
    int scale;
};

QImage picture(const ImageEntry& entry, int scale)
{
    if (!entry.isAnimation())
        return ImagePainter::render(entry, scale);
    const QVector<QImage> frames = ImagePainter::frames(entry, scale);
    return entry.playOnce ? frames.last() : frames.value(frames.size() / 3);
}

} // namespace

QImage ContactSheet::render(const std::vector<const ImageEntry*>& entries, int columns)
{
    // Each image of the resource set fills two neighbouring cells, its
    // "name.png" and its "name@2x.png", both shown as a screen at ratio 2
    // shows them: the first enlarged, the second at its own pixels. The
    // application icons follow from the smallest, each at its own size.
    std::vector<Cell> cells;
    for (const ImageEntry* entry : entries) {
        if (entry->inResourceSet()) {
            for (int scale : entry->scales())
                cells.push_back({ entry, scale });
        }
    }
    std::vector<Cell> icons;
    for (const ImageEntry* entry : entries) {
        if (!entry->inResourceSet())
            icons.push_back({ entry, 1 });
    }
    std::stable_sort(icons.begin(), icons.end(),
        [](const Cell& a, const Cell& b) { return a.entry->width < b.entry->width; });
    cells.insert(cells.end(), icons.begin(), icons.end());

    const int rows = int((cells.size() + columns - 1) / columns);
    QImage sheet(columns * kCellWidth, qMax(1, rows) * kCellHeight, QImage::Format_RGB32);
    sheet.fill(QColor(0xfa, 0xfb, 0xfc));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (size_t i = 0; i < cells.size(); ++i) {
        const ImageEntry& entry = *cells[i].entry;
        const int scale = cells[i].scale;
        const int x = int(i % columns) * kCellWidth;
        const int y = int(i / columns) * kCellHeight;
        QImage image = picture(entry, scale);
        QSize size = entry.inResourceSet() ? entry.size(kHiDpiScale) : entry.size();
        size.scale(size.boundedTo(QSize(kCellWidth - 10, kThumbHeight - 6)), Qt::KeepAspectRatio);
        const QRect target(x + (kCellWidth - size.width()) / 2,
            y + 3 + (kThumbHeight - 6 - size.height()) / 2, size.width(), size.height());
        p.fillRect(QRect(x + 2, y + 2, kCellWidth - 4, kThumbHeight - 4), QColor(0xe9, 0xec, 0xf0));
        p.fillRect(target, Qt::white);
        image.setDevicePixelRatio(1);
        p.drawImage(target, image);
        Shapes::text(p, QRectF(x + 2, y + kThumbHeight, kCellWidth - 4, kCellHeight - kThumbHeight),
            entry.fileName(scale), 9, QColor(0x40, 0x40, 0x40), false,
            Qt::AlignHCenter | Qt::AlignTop | Qt::TextWrapAnywhere);
    }
    p.end();
    return sheet;
}

} // namespace imagegen
