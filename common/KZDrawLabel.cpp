/*
 * Paints a picture over the label's own content. It comes from a path, looked up at each paint, or
 * from a stored pixmap.
 */
#include "KZDrawLabel.h"

#include "KZPicture.h"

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
    // A path left in place would win over the new pixmap in picture().
    m_strImage.clear();
    m_pixmap = pixmap;
    repaint();
}

void KZDrawLabel::setDrawRect(QRect rect)
{
    m_drawRect = rect;
}

QPixmap KZDrawLabel::picture() const
{
    return m_strImage.isEmpty() ? m_pixmap : KZPicture::Pixmap(m_strImage);
}

void KZDrawLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    const QPixmap image = picture();
    if (image.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(QRect(0, 0, width(), height()), image);
}
