#include "KZStyleButton.h"

#include "KZPalette.h"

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

void KZStyleButton::paintEvent(QPaintEvent* event)
{
    if (m_nBtnState == 0) {
        QPushButton::paintEvent(event);
        return;
    }
    int state = m_nBtnState;
    if (!isEnabled() && !m_strDisabledImage.isEmpty())
        state = 4;
    const QPixmap pixmap(imageOfState(state));

    QTextOption option;
    QRect defaultRect;
    QRect textRect;
    if (m_bIconMode) {
        option.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        defaultRect = QRect(QPoint(1, 1), pixmap.size());
        textRect = QRect(pixmap.width() + 5, 0, width() - pixmap.width() - 5, height());
    } else {
        option.setAlignment(Qt::AlignCenter);
        defaultRect = QRect(0, 0, width(), height());
        textRect = defaultRect;
    }

    QPainter painter(this);
    if (!pixmap.isNull())
        painter.drawPixmap(m_rcDraw.isNull() ? defaultRect : m_rcDraw, pixmap);
    painter.drawText(textRect, text(), option);
}
