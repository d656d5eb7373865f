/*
 * Shows the troubleshooting page and reports how the user leaves it. The constructor fills the
 * form and then connects the back button. The page is left by that button or by SlotDeviceConnect,
 * and either way it hides itself before emitting the matching signal.
 */
#include "CDevConnectGuide.h"

#include "CSkin.h"

CDevConnectGuide::CDevConnectGuide(QWidget* parent)
    : QWidget(parent)
{
    ui.setupUi(this);
    InitView();
    InitConnect();
}

void CDevConnectGuide::InitView()
{
    const QString strRoot = gSkin.GetImagePath();
    ui.labelTheme->setFont(gSkin.GetFontStyle(CSkin::FS_22PX));
    // A braced list in a range loop needs one element type, hence the casts to QLabel*.
    for (QLabel* pLabel : { static_cast<QLabel*>(ui.labelReplug), ui.labelCheckUsb,
             static_cast<QLabel*>(ui.labelCheckiTunes) })
        pLabel->setFont(gSkin.GetFontStyle(CSkin::FS_14PX));
    ui.labelPng1->setImages(strRoot + QStringLiteral("method1.png"));
    ui.labelPng2->setImages(strRoot + QStringLiteral("method2.png"));
    ui.labelPng3->setImages(strRoot + QStringLiteral("method3.png"));
    ui.pushButtonBack->setImages(strRoot + QStringLiteral("back_normal.png"),
        strRoot + QStringLiteral("back_hover.png"), strRoot + QStringLiteral("back_pressing.png"));
    ui.labelCheckiTunes->setText(
        QStringLiteral("<html><head/><body><p  style=\"color:#787878;\">%1</p></body></html>")
            .arg(tr("Check if iTunes could recognize your device. Make sure iTunes can recognize "
                    "it first.")));
}

void CDevConnectGuide::InitConnect()
{
    // InitConnect is public; the unique connection keeps a second call from making one click run
    // the slot twice.
    connect(ui.pushButtonBack, &QPushButton::clicked, this,
        &CDevConnectGuide::SlotPushButtonBackClicked, Qt::UniqueConnection);
}

void CDevConnectGuide::SlotPushButtonBackClicked()
{
    if (isHidden())
        return;
    hide();
    emit pushButtonBackClicked();
}

void CDevConnectGuide::SlotDeviceConnect()
{
    // Once the back button has hidden the page, a device arriving later emits nothing.
    if (isHidden())
        return;
    hide();
    emit ShowDevConnectView();
}
