#include "ContactSheet.h"

#include "ImagePainter.h"
#include "ImageTable.h"
#include "Shapes.h"

#include <QPainter>

namespace imagegen {

namespace {
constexpr int kCellWidth = 150;
constexpr int kCellHeight = 130;
constexpr int kThumbHeight = 104;
} // namespace

QImage ContactSheet::render(const std::vector<const ImageEntry*>& entries, int columns)
{
    const int rows = int((entries.size() + columns - 1) / columns);
    QImage sheet(columns * kCellWidth, qMax(1, rows) * kCellHeight, QImage::Format_RGB32);
    sheet.fill(QColor(0xfa, 0xfb, 0xfc));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (size_t i = 0; i < entries.size(); ++i) {
        const ImageEntry& entry = *entries[i];
        const int x = int(i % columns) * kCellWidth;
        const int y = int(i / columns) * kCellHeight;
        QImage image;
        if (entry.isAnimation()) {
            const QVector<QImage> frames = ImagePainter::frames(entry);
            image = entry.playOnce ? frames.last() : frames.value(frames.size() / 3);
        } else {
            image = ImagePainter::render(entry);
        }
        // Small images are shown larger so their detail can be judged.
        QSize size = image.size();
        if (size.width() <= 40 && size.height() <= 40)
            size *= 2;
        size.scale(size.boundedTo(QSize(kCellWidth - 10, kThumbHeight - 6)), Qt::KeepAspectRatio);
        const QRect target(x + (kCellWidth - size.width()) / 2,
            y + 3 + (kThumbHeight - 6 - size.height()) / 2, size.width(), size.height());
        p.fillRect(QRect(x + 2, y + 2, kCellWidth - 4, kThumbHeight - 4), QColor(0xe9, 0xec, 0xf0));
        p.fillRect(target, Qt::white);
        p.drawImage(target, image);
        Shapes::text(p, QRectF(x + 2, y + kThumbHeight, kCellWidth - 4, kCellHeight - kThumbHeight),
            entry.fileName(), 9, QColor(0x40, 0x40, 0x40), false,
            Qt::AlignHCenter | Qt::AlignTop | Qt::TextWrapAnywhere);
    }
    p.end();
    return sheet;
}

} // namespace imagegen
