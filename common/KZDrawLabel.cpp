#include "KZDrawLabel.h"

#include <QPainter>

KZDrawLabel::KZDrawLabel(QWidget* parent)
    : QLabel(parent)
{
}

void KZDrawLabel::setImages(QString path)
{
    m_strImage = path;
}

void KZDrawLabel::setImages(QPixmap pixmap)
{
    m_strImage.clear();
    m_pixmap = pixmap;
    repaint();
}

void KZDrawLabel::setDrawRect(QRect rect)
{
    m_drawRect = rect;
}

void KZDrawLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    QPainter painter(this);
    const QRect target(0, 0, width(), height());
    if (!m_strImage.isEmpty()) {
        const QPixmap image(m_strImage);
        if (!image.isNull())
            painter.drawPixmap(target, image);
    } else if (!m_pixmap.isNull()) {
        painter.drawPixmap(target, m_pixmap);
    }
}
