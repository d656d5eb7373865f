/*
 * Paints a push button from image files chosen by a state number: 0 leaves painting to
 * QPushButton, 1 is normal, 2 hover and 3 pressed. The mouse handlers set the state and call
 * UpdataView(), whose signal leads to update() and so to paintEvent(). They do not call the base
 * handlers, so the click is emitted here by hand.
 */
#include "KZStyleButton.h"

#include "KZPalette.h"
#include "KZPicture.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QTextOption>

KZStyleButton::KZStyleButton(QWidget* parent)
    : QPushButton(parent)
{
    KZPalette::setRoleColour(this, QPalette::ButtonText, Qt::white);
    connect(this, SIGNAL(signalUpdate()), this, SLOT(update()));
}

void KZStyleButton::setImages(
    const QString& normal, const QString& hover, const QString& pressed, QString disabled)
{
    m_strNormalImage = normal;
    m_strHoverImage = hover;
    m_strPressedImage = pressed;
    m_strDisabledImage = disabled;
    m_nBtnState = 1;
    m_bIconMode = false;
    update();
}

void KZStyleButton::setIcons(const QString& normal, const QString& hover, const QString& pressed)
{
    // Unlike setImages(), this leaves the disabled image as it was.
    m_strNormalImage = normal;
    m_strHoverImage = hover;
    m_strPressedImage = pressed;
    m_nBtnState = 1;
    m_bIconMode = true;
    update();
}

void KZStyleButton::setDrawRect(const QRect& rect)
{
    m_rcDraw = rect;
}

void KZStyleButton::UpdataView()
{
    // A disabled button still changes its state on enter and leave, but asks for no repaint here.
    if (isEnabled())
        emit signalUpdate();
}

void KZStyleButton::mousePressEvent(QMouseEvent* event)
{
    if (m_nBtnState != 0 && isEnabled() && event->button() == Qt::LeftButton) {
        m_nBtnState = 3;
        UpdataView();
    }
}

void KZStyleButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (m_nBtnState != 0) {
        m_nBtnState = 2;
        UpdataView();
    }
    // Letting go outside the button cancels the click. The signal carries false each time, as no
    // checked state is kept here.
    if (QRect(0, 0, width(), height()).contains(event->pos()))
        emit clicked(false);
}

void KZStyleButton::enterEvent(QEvent*)
{
    emit mouseEnter();
    if (m_nBtnState != 0) {
        m_nBtnState = 2;
        UpdataView();
    }
}

void KZStyleButton::leaveEvent(QEvent*)
{
    emit mouseLeave();
    if (m_nBtnState != 0) {
        m_nBtnState = 1;
        UpdataView();
    }
}

QString KZStyleButton::imageOfState(int state) const
{
    switch (state) {
    case 2:
        return m_strHoverImage;
    case 3:
        return m_strPressedImage;
    case 4:
        return m_strDisabledImage;
    default:
        return m_strNormalImage;
    }
}

QString KZStyleButton::CurrentPicture() const
{
    if (m_nBtnState == 0)
        return QString();
    int state = m_nBtnState;
    // Without a disabled image, a disabled button keeps the picture of its current state.
    if (!isEnabled() && !m_strDisabledImage.isEmpty())
        state = 4;
    return imageOfState(state);
}

QRect KZStyleButton::PictureRect() const
{
    // A rectangle from setDrawRect() wins in both modes; a null one brings back the automatic
    // placement.
    if (!m_rcDraw.isNull())
        return m_rcDraw;
    // Measured on the plain file, while paintEvent() may load the "@2x" form; that one is drawn
    // into the same rectangle, so the icon keeps its size.
    if (m_bIconMode)
        return QRect(QPoint(1, 1), QPixmap(CurrentPicture()).size());
    return rect();
}

QRect KZStyleButton::CaptionRect() const
{
    if (!m_bIconMode)
        return rect();
    const int nPicture = QPixmap(CurrentPicture()).width();
    // With an icon 16 wide in a button 100 wide, the caption starts at 21 and has 79 left.
    return QRect(nPicture + 5, 0, width() - nPicture - 5, height());
}

Qt::Alignment KZStyleButton::CaptionAlignment() const
{
    return m_bIconMode ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter;
}

void KZStyleButton::paintEvent(QPaintEvent* event)
{
    if (m_nBtnState == 0) {
        QPushButton::paintEvent(event);
        return;
    }
    const QPixmap pixmap = KZPicture::Pixmap(CurrentPicture());
    QPainter painter(this);
    // A picture that is missing or cannot be read leaves just the caption.
    if (!pixmap.isNull())
        painter.drawPixmap(PictureRect(), pixmap);
    painter.drawText(CaptionRect(), text(), QTextOption(CaptionAlignment()));
}
