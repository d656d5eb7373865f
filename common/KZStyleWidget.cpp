/*
 * Provides a widget with a stretched background picture that can also serve as a drag handle for
 * another widget. A left press stores the grab point, moves then shift the target, and a release
 * ends the drag.
 */
#include "KZStyleWidget.h"

#include "KZPicture.h"

#include <QMouseEvent>
#include <QPainter>

KZStyleWidget::KZStyleWidget(QWidget* parent)
    : QWidget(parent)
{
}

void KZStyleWidget::setEnabledMouseDrag(QWidget* target, QPoint offset, bool enable)
{
    m_pDragTarget = target;
    m_ptDragOffset = offset;
    m_bDragEnabled = enable;
    setMouseTracking(enable);
}

void KZStyleWidget::setBackgroundImage(const QString& path)
{
    m_strBackgroundImage = path;
    m_pixBackground = KZPicture::Pixmap(path);
    update();
}

void KZStyleWidget::setBackgroundImage(const QPixmap& pixmap)
{
    m_pixBackground = pixmap;
    update();
}

void KZStyleWidget::slotClosePWidget()
{
    if (m_pDragTarget)
        m_pDragTarget->close();
}

void KZStyleWidget::mousePressEvent(QMouseEvent* event)
{
    if (m_bDragEnabled && event->button() == Qt::LeftButton) {
        m_bMousePressed = true;
        m_ptPressPos = event->localPos().toPoint();
        event->accept();
    }
}

void KZStyleWidget::mouseReleaseEvent(QMouseEvent* event)
{
    // Releasing any button ends the drag, not just the left one.
    m_bMousePressed = false;
    event->accept();
}

void KZStyleWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (m_bMousePressed && event->buttons() != Qt::NoButton && m_pDragTarget) {
        // Keeps the grabbed point under the cursor when this widget sits at the offset inside the
        // target: cursor (500, 300), offset (5, 5) and press (20, 10) move it to (475, 285).
        m_pDragTarget->move(event->globalPos() - m_ptDragOffset - m_ptPressPos);
        m_pDragTarget->repaint();
    }
    event->accept();
}

void KZStyleWidget::paintEvent(QPaintEvent*)
{
    if (m_pixBackground.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(QRect(0, 0, width(), height()), m_pixBackground);
}
