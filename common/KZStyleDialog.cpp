#include "KZStyleDialog.h"

#include "KZStyleShadow.h"

#include <QGraphicsDropShadowEffect>

KZStyleDialog::KZStyleDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowFlags(windowFlags() | KZStyleShadow::frameFlags());
    // Without compositing the margin is painted opaque: no shadow to cast.
    if (!KZStyleShadow::Compositing())
        return;
    setAttribute(Qt::WA_TranslucentBackground);
    QGraphicsDropShadowEffect* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setOffset(0, 0);
    shadow->setColor(QColor(62, 137, 255, 20));
    shadow->setBlurRadius(10);
    setGraphicsEffect(shadow);
}
