/*
 * Paints a storage ring in three layers: a full pie in the used colour, the free sector over it
 * and a white disc that leaves only the rim. SetInfo stores the values and schedules the paint;
 * with a total of zero no ring is drawn.
 */
#include "FanShapedWidget.h"

#include <QPainter>

FanShapedWidget::FanShapedWidget(QWidget* parent)
    : QWidget(parent)
{
}

void FanShapedWidget::SetInfo(const FanShapedWidget::tagDeviceInfo& info)
{
    m_ullFreeSpace = info.ullFreeSpace;
    m_ullTotalSpace = info.ullTotalSpace;
    m_brushFree = info.brushFree;
    m_brushUsed = info.brushUsed;
    update();
}

int FanShapedWidget::FreeSpan(unsigned long long freeSpace, unsigned long long totalSpace)
{
    if (totalSpace == 0)
        return 0;
    if (freeSpace >= totalSpace)
        return 5760;
    // 128-bit product: free x 5760 does not fit 64 bits for huge counts.
    const unsigned __int128 product = static_cast<unsigned __int128>(freeSpace) * 5760u;
    // Rounds down: 64 free of 256 gives 1440, a quarter turn.
    return int(product / totalSpace);
}

void FanShapedWidget::paintEvent(QPaintEvent* event)
{
    if (m_ullTotalSpace != 0) {
        QPainter painter(this);
        painter.setPen(Qt::NoPen);
        painter.setRenderHint(QPainter::Antialiasing, true);
        const QRectF area(0, 0, width(), height());
        painter.setBrush(m_brushUsed);
        painter.drawPie(area, 4320, 5760);
        painter.setBrush(m_brushFree);
        // Qt counts counter-clockwise from 3 o'clock, so -4320 (-270 degrees) is 12 o'clock.
        painter.drawPie(area, -4320, FreeSpan(m_ullFreeSpace, m_ullTotalSpace));
        painter.setBrush(QColor(255, 255, 255));
        // The hole has a fixed place and size, so the rim is even only at 100 x 100.
        painter.drawEllipse(QRectF(10, 10, 80, 80));
    }
    QWidget::paintEvent(event);
}
