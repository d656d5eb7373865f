#include "KZStyleShadow.h"

#include <QPainter>
#include <QWidget>
#include <cmath>

void KZStyleShadow::Paint(QWidget* widget)
{
    const int w = widget->width();
    const int h = widget->height();
    QPainter painter(widget);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.fillRect(QRect(5, 5, w - 10, h - 10), Qt::white);
    for (int i = 0; i < 5; ++i) {
        const int alpha = int((std::sqrt(5.0) - std::sqrt(double(i))) * 50);
        QPen pen(QColor(62, 137, 255, alpha));
        pen.setWidth(1);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRect(5 - i, 5 - i, w - 10 + 2 * i, h - 10 + 2 * i), 5, 5);
    }
}
