/*
 * Dresses the start page and turns its clicks into page numbers. The constructor sets images,
 * fonts and texts and wires each button to a slot. The slots make the few checks needed and emit a
 * signal carrying the target OKP_ page; the switch itself is left to whoever is connected. The
 * device card and the last-clean figures are read afresh from CGlobalData and the time config on
 * every show, so the page keeps no copy that could go stale.
 */
#include "OneKeyCleanView.h"

#include "CController.h"
#include "CGlobalData.h"
#include "CSkin.h"
#include "CommonTools.h"
#include "KZPicture.h"
#include "OneKeyClearPageIndex.h"
#include "OneKeyStyle.h"

#include <QPixmap>

OneKeyCleanView::OneKeyCleanView(QWidget* parent)
    : QWidget(parent)
{
    ui.setupUi(this);
    const QString strRoot = gSkin.GetImagePath();
    // A local table gives the five tiles the same treatment. A new tile needs a row here and its
    // own connect at the end of the constructor.
    struct Tile {
        KZStyleButton* pButton;
        QLabel* pCaption;
        const char* pszImage;
        QString strCaption;
    };
    const Tile aTiles[] = {
        { ui.pushButton_Junk, ui.label_junk, "junk_files", tr("Junk Files") },
        { ui.pushButton_Temporary, ui.label_temp, "temp_files", tr("Temp Files") },
        { ui.pushButton_Photos, ui.label_photo, "photos", tr("Photos") },
        { ui.pushButton_Large, ui.label_large, "large_files", tr("Large Files") },
        { ui.pushButton_Apps, ui.label_apps, "apps", tr("Apps") },
    };
    for (const Tile& stTile : aTiles) {
        // Root and name are joined without a slash, so strRoot has to bring its own. For
        // "junk_files" the hover image becomes strRoot + "junk_files_button_hover.png".
        const QString strBase = strRoot + QLatin1String(stTile.pszImage);
        stTile.pButton->setImages(strBase + "_button_normal.png", strBase + "_button_hover.png",
            strBase + "_button_pressing.png");
        stTile.pCaption->setText(stTile.strCaption);
        stTile.pCaption->setFont(gSkin.GetFontStyle(CSkin::FS_14PX));
    }
    ui.pushButton->setImages(strRoot + "big_button160_normal.png",
        strRoot + "big_button160_hover.png", strRoot + "big_button160_pressing.png");
    ui.pushButton->setText(tr("Quick Scan"));
    ui.pushButton->setFont(gSkin.GetFontStyle(CSkin::FS_20PX));

    ui.labelTitle->setFont(gSkin.GetFontStyle(CSkin::FS_28PX));
    ui.labelTitle->setText(tr("Refresh Your Mobile!"));
    ui.labelText->setFont(gSkin.GetFontStyle(CSkin::FS_16PX));
    ui.labelText->setText(tr("Free up space for your iOS device easily."));
    ui.labelDateImage->setPixmap(KZPicture::Pixmap(strRoot + "last_use.png"));
    ui.labelSizeImage->setPixmap(KZPicture::Pixmap(strRoot + "total_space.png"));
    ui.labelDate1->setText(tr("Last use"));
    ui.labelSize->setText(tr("Total space released"));
    for (QLabel* pLabel : { ui.labelDate1, ui.labelDate2, ui.labelSize, ui.labelSize2 })
        pLabel->setFont(gSkin.GetFontStyle(CSkin::FS_14PX));
    for (QWidget* pWidget : std::initializer_list<QWidget*> {
             ui.labelTitle, ui.labelText, ui.widget_3, ui.widget, ui.labelDate2, ui.labelSize2 })
        pWidget->setAttribute(Qt::WA_TranslucentBackground);

    connect(ui.pushButton, &QPushButton::clicked, this, &OneKeyCleanView::ClickedNextButton);
    connect(ui.pushButton_Junk, &QPushButton::clicked, this, &OneKeyCleanView::slotScanJunk);
    connect(ui.pushButton_Temporary, &QPushButton::clicked, this, &OneKeyCleanView::slotScanCache);
    connect(ui.pushButton_Photos, &QPushButton::clicked, this, &OneKeyCleanView::slotScanImage);
    connect(ui.pushButton_Large, &QPushButton::clicked, this, &OneKeyCleanView::slotScanLargeFile);
    connect(ui.pushButton_Apps, &QPushButton::clicked, this, &OneKeyCleanView::slotScanApps);
}

void OneKeyCleanView::ClickedNextButton()
{
    // A second click before the switch finds the page hidden.
    if (isHidden())
        return;
    // Hiding comes before the signal because the check above relies on it: a click handled during
    // or after the switch stops there.
    hide();
    emit ShowNextView(OKP_QUICK_SCAN);
}

void OneKeyCleanView::slotScanJunk()
{
    emit onScanJunk(OKP_QUICK_SCAN);
}

// Unlike the other tiles, this one may leave the user on the page: a cache size of 0 brings a
// message and no signal.
void OneKeyCleanView::slotScanCache()
{
    if (CommonTools::getCacheSize() == 0) {
        OneKeyStyle::Tell(this, tr("Scan completed! No need for further cleaning."),
            QStringLiteral("tip_succeed.png"));
        return;
    }
    CController::GetInstance()->GetIOSDeviceDetailInfo();
    // Cleared before the emit, so that a directly connected slot already reads false.
    g_bIsOneKeyScan = false;
    emit onScanCache(OKP_CACHE_CLEANING);
}

void OneKeyCleanView::slotScanImage()
{
    emit onScanImage(OKP_PHOTO_SCAN);
}

void OneKeyCleanView::slotScanLargeFile()
{
    emit onScanLargeFile(OKP_QUICK_SCAN);
}

void OneKeyCleanView::slotScanApps()
{
    emit onScanApps(OKP_APP_SCAN);
}

// Reads the global record at call time. The card takes the text "name (model)", then free bytes,
// then total bytes; swapping the two sizes would still compile.
void OneKeyCleanView::RefreshDevInfo()
{
    const DEVICE_DETAIL_INFO& stInfo = CGlobalData::GetInstance()->m_stDeviceDetailInfo;
    ui.widget11->SetInfo({ stInfo.strDeviceName + " (" + stInfo.strModelName + ")",
        stInfo.ullFreeSpace, stInfo.ullTotalSpace });
    ui.widget11->update();
}

// Searches the saved records for the connected device's id and shows the first match. Without a
// match the labels read "None" and a size of 0.
void OneKeyCleanView::RefreshLastClearInfo()
{
    std::vector<tagLCInfo> vRecords;
    CommonTools::ReadTimeConfig(vRecords);
    const QString strKey = CGlobalData::GetInstance()->m_stDeviceDetailInfo.strDeviceId;
    QString strDate = tr("None");
    quint64 ullSize = 0;
    for (const tagLCInfo& stRecord : vRecords) {
        if (stRecord.strDevKey == strKey) {
            ullSize = quint64(stRecord.strAllCleanSize.toDouble());
            // A record made before any clean freed space holds "0".
            if (stRecord.strLastAllCleanDate != QLatin1String("0"))
                strDate = stRecord.strLastAllCleanDate;
            break;
        }
    }
    ui.labelSize2->setText(CommonTools::GetSizeText(ullSize, 2));
    ui.labelDate2->setText(strDate);
    update();
}

// Refreshing here lets a clean finished elsewhere, or another device, appear on return to the
// page. A change while the page stays open needs a direct call to the refresh methods.
void OneKeyCleanView::showEvent(QShowEvent* event)
{
    RefreshDevInfo();
    RefreshLastClearInfo();
    QWidget::showEvent(event);
}
