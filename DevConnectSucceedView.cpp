/*
 * Shows the connected device's name and space and offers cleaning and app management. Button
 * clicks are passed on as signals, and each signal that leaves the page also hides it. Hovering
 * over a button fills the two tip labels, and leaving it clears them.
 */
#include "DevConnectSucceedView.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

DevConnectSucceedView::DevConnectSucceedView(QWidget* parent)
    : QWidget(parent)
{
    ui.setupUi(this);
    InitImage();
    // Connected in the constructor, ahead of any outside receiver, so with direct connections the
    // page is hidden before a receiver shows the next one. The signals must share one signature to
    // fit in one list.
    for (auto pSignal : { &DevConnectSucceedView::ShowDevConnectNullView,
             &DevConnectSucceedView::ShowLoadDataView, &DevConnectSucceedView::ShowAppManagerView })
        connect(this, pSignal, this, &QWidget::hide);
    connect(
        ui.pushButtonClean, &QPushButton::clicked, this, &DevConnectSucceedView::ShowLoadDataView);
    connect(ui.pushButtonAppManager, &QPushButton::clicked, this,
        &DevConnectSucceedView::ShowAppManagerView);
    connect(ui.pushButtonClean, &KZStyleButton::mouseEnter, this,
        &DevConnectSucceedView::ShowJunkCleanTipText);
    connect(ui.pushButtonAppManager, &KZStyleButton::mouseEnter, this,
        &DevConnectSucceedView::ShowAppManagerTipText);
    for (KZStyleButton* pButton : { ui.pushButtonClean, ui.pushButtonAppManager })
        connect(pButton, &KZStyleButton::mouseLeave, this, &DevConnectSucceedView::ShowNullTipText);
}

void DevConnectSucceedView::InitImage()
{
    // The kit has no pictures of their own for these buttons; the 1-Click
    // junk and app pictures stand in.
    const QString strRoot = gSkin.GetImagePath();
    ui.pushButtonClean->setImages(strRoot + QStringLiteral("junk_files_button_normal.png"),
        strRoot + QStringLiteral("junk_files_button_hover.png"),
        strRoot + QStringLiteral("junk_files_button_hover.png"));
    ui.pushButtonAppManager->setImages(strRoot + QStringLiteral("apps_button_normal.png"),
        strRoot + QStringLiteral("apps_button_hover.png"),
        strRoot + QStringLiteral("apps_button_hover.png"));
}

void DevConnectSucceedView::SLOT_DeviceDisconnect()
{
    // A disconnect while another page is showing is not this page's to report. Otherwise the
    // signal below also hides the page, through the constructor's connection.
    if (isHidden())
        return;
    emit ShowDevConnectNullView();
}

void DevConnectSucceedView::SetDeviceInfo(QString strName, qulonglong ullFree, qulonglong ullTotal)
{
    // The order is name, free, total; swapping the two numbers would still compile.
    ui.widget->SetInfo({ strName, ullFree, ullTotal });
}

void DevConnectSucceedView::OpenBackupFolder()
{
    const QString strFolder = gSkin.GetBackupPath();
    // QDir takes an empty path as the current directory, which would then be opened instead.
    if (strFolder.isEmpty())
        return;
    QDir obDir(strFolder);
    // mkdir creates the last level only, so the parent folder must already exist.
    if (!obDir.exists())
        QDir().mkdir(strFolder);
    // Asks the file system again: if the folder could not be created, nothing is opened.
    if (obDir.exists())
        QDesktopServices::openUrl(QUrl::fromLocalFile(strFolder));
}

void DevConnectSucceedView::ShowJunkCleanTipText()
{
    ui.label_2->setText(tr("Release Space in One Click"));
    ui.label->setText(tr("Reclaim Space with Junk File Clean-up and Photo Compression."));
}

void DevConnectSucceedView::ShowAppManagerTipText()
{
    ui.label_2->setText(tr("Clear up Unused Apps"));
    ui.label->setText(tr("Uninstall unused apps to free up more storage."));
}

void DevConnectSucceedView::ShowNullTipText()
{
    ui.label_2->clear();
    ui.label->clear();
}
