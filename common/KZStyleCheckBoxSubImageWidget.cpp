/*
 * Paints one of six pictures, picked by check state and hover flag, and turns a left press and
 * release inside the widget into a click. Clicks and setCheckState() both change m_eState and
 * announce it with stateChanged(), but only a click also emits the clicked() signals.
 */
#include "KZStyleCheckBoxSubImageWidget.h"

#include "KZPicture.h"

#include <QMouseEvent>
#include <QPainter>

KZStyleCheckBoxSubImageWidget::KZStyleCheckBoxSubImageWidget(QWidget* parent)
    : QWidget(parent)
{
    // Null pixmaps stand in until SetImages() is called, and paintEvent() draws nothing for them.
    for (Qt::CheckState s : { Qt::Unchecked, Qt::PartiallyChecked, Qt::Checked }) {
        m_mapNormal.insert(s, QPixmap());
        m_mapHover.insert(s, QPixmap());
    }
    setMouseTracking(true);
}

void KZStyleCheckBoxSubImageWidget::SetImages(const QString& unchecked, const QString& partial,
    const QString& checked, const QString& uncheckedHover, const QString& partialHover,
    const QString& checkedHover)
{
    m_mapNormal[Qt::Unchecked] = KZPicture::Pixmap(unchecked);
    m_mapNormal[Qt::PartiallyChecked] = KZPicture::Pixmap(partial);
    m_mapNormal[Qt::Checked] = KZPicture::Pixmap(checked);
    m_mapHover[Qt::Unchecked] = KZPicture::Pixmap(uncheckedHover);
    m_mapHover[Qt::PartiallyChecked] = KZPicture::Pixmap(partialHover);
    m_mapHover[Qt::Checked] = KZPicture::Pixmap(checkedHover);
    update();
}

// Emits stateChanged() even when the state is the same as before, so a handler that sets the state
// again must guard against recursion.
void KZStyleCheckBoxSubImageWidget::setCheckState(Qt::CheckState state)
{
    m_eState = state;
    emit stateChanged(int(state));
    repaint();
}

void KZStyleCheckBoxSubImageWidget::SetMousePass(const bool& hovered)
{
    m_bHovered = hovered;
    repaint();
}

void KZStyleCheckBoxSubImageWidget::SetMousePassHandle(const bool& handle)
{
    m_bHoverHandle = handle;
}

void KZStyleCheckBoxSubImageWidget::slotClicked()
{
    // A partially checked box becomes checked; a click never leads to the partial state, which
    // only setCheckState() can set.
    m_eState = (m_eState == Qt::Checked) ? Qt::Unchecked : Qt::Checked;
    emit stateChanged(int(m_eState));
    // Painting at once shows the new picture before the clicked() handlers run, which may take
    // long or open a dialog.
    repaint();
    emit clicked();
    emit clicked(m_eState == Qt::Checked);
}

void KZStyleCheckBoxSubImageWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_bPressed = true;
        event->accept();
    }
}

void KZStyleCheckBoxSubImageWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    event->accept();
    if (!m_bPressed)
        return;
    m_bPressed = false;
    // Releasing outside the box cancels the click, though the press is already forgotten by then.
    if (rect().contains(event->pos()))
        slotClicked();
}

void KZStyleCheckBoxSubImageWidget::enterEvent(QEvent*)
{
    // With handling switched off, the hover picture follows SetMousePass() alone.
    if (m_bHoverHandle) {
        m_bHovered = true;
        update();
    }
}

void KZStyleCheckBoxSubImageWidget::leaveEvent(QEvent*)
{
    if (m_bHoverHandle) {
        m_bHovered = false;
        update();
    }
}

void KZStyleCheckBoxSubImageWidget::paintEvent(QPaintEvent*)
{
    const QPixmap picture = (m_bHovered ? m_mapHover : m_mapNormal).value(m_eState);
    if (picture.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture);
}
