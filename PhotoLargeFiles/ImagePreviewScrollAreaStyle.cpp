/*
 * Draws a light grey outline around the widget before the base class paints.
 */
#include "ImagePreviewScrollAreaStyle.h"

#include <QPainter>

ImagePreviewScrollAreaStyle::ImagePreviewScrollAreaStyle(QWidget* parent)
    : QWidget(parent)
{
}

void ImagePreviewScrollAreaStyle::paintEvent(QPaintEvent* event)
{
    QPainter obPainter(this);
    obPainter.setPen(QPen(QBrush(QColor(238, 238, 238), Qt::SolidPattern), 1, Qt::SolidLine,
        Qt::SquareCap, Qt::BevelJoin));
    // An outline reaches one pixel past its rectangle's size, hence the -1.
    obPainter.drawRect(QRect(0, 0, width() - 1, height() - 1));
    QWidget::paintEvent(event);
}
