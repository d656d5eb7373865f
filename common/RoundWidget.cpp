/*
 * Fills the ellipse inscribed in the widget, so it is a circle only when the widget is square.
 */
#include "RoundWidget.h"

#include <QPainter>

RoundWidget::RoundWidget(QWidget* parent)
    : QWidget(parent)
{
}

void RoundWidget::SetBrush(const QBrush& brush)
{
    m_brush = brush;
}

void RoundWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(m_brush);
    // Angles count in sixteenths of a degree: 360 * 16 = 5760, a full turn.
    painter.drawPie(rect(), 0, 5760);
}
