/*
 * Fills a legend row in one call: the caption is styled from the skin, and the brush goes to the
 * dot as well as to the copy that brush() returns.
 */
#include "ImageTextWidget.h"

#include "CSkin.h"
#include "KZPalette.h"

ImageTextWidget::ImageTextWidget(QWidget* parent)
    : QWidget(parent)
{
    ui.setupUi(this);
}

void ImageTextWidget::SetInfo(const QString& text, const QBrush& brush)
{
    ui.labelText->setFont(gSkin.GetFontStyle(CSkin::FS_11PX_ALT));
    ui.labelText->setText(text);
    ui.labelText->setAttribute(Qt::WA_TranslucentBackground);
    KZPalette::setRoleColour(
        ui.labelText, QPalette::WindowText, gSkin.GetColorStyle(CSkin::CS_DARK_GREY));
    m_brush = brush;
    ui.widgetImage->SetBrush(brush);
    update();
}
