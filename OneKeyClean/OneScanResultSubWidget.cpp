/*
 * Fills one summary row and passes its button click on. The three Set...Info variants share the
 * same two helpers, one for icon, title and remembered size, one for the button, and differ only
 * in how they word the size. The trailing index argument is ignored by all three.
 */
#include "OneScanResultSubWidget.h"

#include "CSkin.h"
#include "CommonTools.h"
#include "KZPalette.h"
#include "OneKeyStyle.h"

OneScanResultSubWidget::OneScanResultSubWidget(QWidget* parent)
    : QWidget(parent)
{
    ui.setupUi(this);
    KZPalette::setRoleColour(
        ui.pushButton, QPalette::ButtonText, gSkin.GetColorStyle(CSkin::CS_GREEN));
    // The palette is read back after the green was set, so that only the Disabled group changes to
    // grey and the other colours survive.
    QPalette obPalette = ui.pushButton->palette();
    obPalette.setColor(
        QPalette::Disabled, QPalette::ButtonText, gSkin.GetColorStyle(CSkin::CS_GREY));
    ui.pushButton->setPalette(obPalette);
    for (QWidget* pWidget :
        std::initializer_list<QWidget*> { ui.labelText, ui.labelValue, ui.label, ui.pushButton })
        pWidget->setFont(gSkin.GetFontStyle(CSkin::FS_14PX));
    connect(ui.pushButton, &QPushButton::clicked, this, &OneScanResultSubWidget::clickedNext);
}

void OneScanResultSubWidget::SetCommon(
    const QString& strIcon, const QString& strTitle, unsigned long long ullSize)
{
    ui.labelImage->setImages(strIcon);
    ui.labelText->setText(strTitle);
    m_ullSize = ullSize;
}

// The look is applied again on each call, and the enabled state is set after it, so the row can be
// refilled with a different state after every scan.
void OneScanResultSubWidget::SetButton(const QString& strButton, bool bEnabled)
{
    ui.pushButton->setText(strButton);
    OneKeyStyle::SetupSecondButton(ui.pushButton, 90, 30, CSkin::FS_14PX, true);
    ui.pushButton->SetCustomButtonEnable(bEnabled);
    update();
}

void OneScanResultSubWidget::SetInfo(const QString& strIcon, const QString& strTitle,
    const unsigned long long& ullSize, const QString& strButton, const bool& bEnabled, const int&)
{
    SetCommon(strIcon, strTitle, ullSize);
    ui.labelValue->setText(tr("About"));
    ui.label->setText(CommonTools::GetSizeText(ullSize, 2));
    SetButton(strButton, bEnabled);
}

// A size of 0 replaces the figure with a sentence, and "About" is hidden because it would not fit
// in front of it.
void OneScanResultSubWidget::SetCacheInfo(const QString& strIcon, const QString& strTitle,
    const unsigned long long& ullSize, const QString& strButton, const bool& bEnabled, const int&)
{
    SetCommon(strIcon, strTitle, ullSize);
    ui.labelValue->setText(tr("About"));
    // Set in both directions, so a row that once had 0 gets "About" back when a later size is
    // above 0.
    ui.labelValue->setVisible(ullSize != 0);
    ui.label->setText(ullSize ? CommonTools::GetSizeText(ullSize, 2)
                              : tr("Too few temporary files on your iPhone to clean."));
    SetButton(strButton, bEnabled);
}

void OneScanResultSubWidget::SetImageInfo(const QString& strIcon, const QString& strTitle,
    const unsigned long long& ullSize, const QString& strButton, const bool& bEnabled, const int&)
{
    SetCommon(strIcon, strTitle, ullSize);
    ui.labelValue->setText(tr("You can save up to "));
    ui.label->setText(CommonTools::GetSizeText(ullSize, 2));
    SetButton(strButton, bEnabled);
}

void OneScanResultSubWidget::clickedNext()
{
    emit ShowNextView();
}
