/*
 * Sums up what the scans found, one row per category, and leads from each row to its page.
 * UpdateResultInfo is called with one task type, reads the matching list from the result store,
 * rewrites that row and then the headline total. The five junk kinds share a row, and
 * m_nJunkReported remembers which of them have reported. UpdateClearSize keeps the separate figure
 * of space already freed. Row clicks arrive as ShowNextView and leave as this page's own signals
 * with a page number.
 */
#include "OneKeyCleanResultView.h"

#include "CController.h"
#include "CGlobalData.h"
#include "COneKeyKinds.h"
#include "CSkin.h"
#include "CommonTools.h"
#include "KZMessageBox.h"
#include "KZPicture.h"
#include "OneKeyClearPageIndex.h"
#include "OneKeyStyle.h"

#include <QPixmap>

namespace {

// 5 MiB. Crash logs totalling less than this are counted as nothing; exactly 5 MiB counts in full.
constexpr quint64 kCrashLogsFloor = 0x500000;
// The kinds that share the Junk Files row, each also used as a bit in m_nJunkReported. A kind
// added here needs a case in UpdateResultInfo too, since that is where its bit gets set before
// JunkSum can count it.
const int kJunkKinds[] = { OKT_CRASH_LOGS, OKT_DOWNLOADED_TEMP_FILES, OKT_ITUNES_CACHES,
    OKT_PHOTO_CACHES, OKT_USER_STORAGE_FILES };

} // namespace

OneKeyCleanResultView::OneKeyCleanResultView(QWidget* parent)
    : QWidget(parent)
{
    ui.setupUi(this);
    InitImage();
    ResetViewState();
    for (QWidget* pWidget :
        std::initializer_list<QWidget*> { ui.widget_2, ui.label, ui.labelFreeSize })
        pWidget->setAttribute(Qt::WA_TranslucentBackground);
    connect(ui.widgetJunkClean, &OneScanResultSubWidget::ShowNextView, this,
        &OneKeyCleanResultView::slotShowJunkView);
    connect(ui.widgetCacheClean, &OneScanResultSubWidget::ShowNextView, this,
        &OneKeyCleanResultView::slotShowCacheView);
    connect(ui.widgetImage, &OneScanResultSubWidget::ShowNextView, this,
        &OneKeyCleanResultView::slotShowImageView);
    connect(ui.widgetLargeFiles, &OneScanResultSubWidget::ShowNextView, this,
        &OneKeyCleanResultView::slotShowLargeFilesView);
    connect(ui.widgetAppManager, &OneScanResultSubWidget::ShowNextView, this,
        &OneKeyCleanResultView::slotShowAppView);
    connect(ui.pushButton_2, &QPushButton::clicked, this, &OneKeyCleanResultView::slotRescan);
    connect(ui.pushButton, &QPushButton::clicked, this, &OneKeyCleanResultView::slotBackHome);
}

QString OneKeyCleanResultView::Icon(const char* pszName)
{
    return gSkin.GetImagePath() + "/" + QLatin1String(pszName);
}

void OneKeyCleanResultView::InitImage()
{
    ui.label_4->setPixmap(KZPicture::Pixmap(gSkin.GetImagePath() + "device_mini.png"));
    ui.pushButton->setText(tr("Back"));
    OneKeyStyle::SetupBackButton(ui.pushButton, QRect(10, 0, 110, 30), CSkin::FS_14PX, false);
    ui.pushButton_2->setText(tr("Rescan"));
    OneKeyStyle::SetupMainButton(ui.pushButton_2, 90, 30, CSkin::FS_14PX, false);
    ui.label->setFont(gSkin.GetFontStyle(CSkin::FS_18PX));
    ui.label_5->setFont(gSkin.GetFontStyle(CSkin::FS_18PX));
    ui.labelFreeSize_2->setFont(gSkin.GetFontStyle(CSkin::FS_16PX));
    ui.labelFreeSize->setFont(gSkin.GetFontStyle(CSkin::FS_16PX));
}

// Gives the rows the same look that UpdateResultInfo gives an empty category: zero bytes and the
// Done text.
void OneKeyCleanResultView::ResetViewState()
{
    ui.label->setText(CommonTools::GetSizeText(0, 2));
    ui.labelFreeSize_2->setText(CommonTools::GetSizeText(0, 2));
    ui.label_5->setText(tr(" More can be freed up."));
    ui.labelFreeSize->setText(tr(" has been released!"));
    const QString strDone = tr("Done");
    ui.widgetJunkClean->SetInfo(
        Icon("quick_junk_files.png"), tr("Junk Files:"), 0, strDone, false, 0);
    ui.widgetCacheClean->SetCacheInfo(
        Icon("quick_temp_files.png"), tr("Temporary Files:"), 0, strDone, false, 0);
    ui.widgetImage->SetImageInfo(Icon("quick_photos.png"), tr("Photos:"), 0, strDone, false, 0);
    ui.widgetLargeFiles->SetImageInfo(
        Icon("quick_large_files.png"), tr("Large Files:"), 0, strDone, false, 0);
    ui.widgetAppManager->SetImageInfo(Icon("quick_apps.png"), tr("Apps:"), 0, strDone, false, 0);
}

quint64 OneKeyCleanResultView::JunkSum() const
{
    // Kinds still being scanned are filled on the worker: only the kinds
    // that have reported are read.
    quint64 ullSum = 0;
    for (int nKind : kJunkKinds) {
        if (!(m_nJunkReported & nKind))
            continue;
        quint64 ullSize = CommonTools::getTotalSize(*COneKeyKinds::FileList(nKind));
        // The floor applies to crash logs alone. 3 MiB of logs with 10 MiB of photo caches give 10
        // MiB, while 6 MiB of logs would give 16 MiB.
        if (nKind == OKT_CRASH_LOGS && ullSize < kCrashLogsFloor)
            ullSize = 0;
        ullSum += ullSize;
    }
    return ullSum;
}

// Touches only the row of the given type, so the other rows keep the size they last showed. An
// unknown type changes no row, but the headline is still rebuilt.
void OneKeyCleanResultView::UpdateResultInfo(int nTaskType)
{
    ScanResultset& stSet = CGlobalData::GetInstance()->m_stScanResultset;
    quint64 ullSize = 0;
    // Uses the same zero test as the flag passed next to it, so the button text and the flag
    // cannot disagree.
    auto button = [](quint64 ullBytes) { return ullBytes ? tr("Clean") : tr("Done"); };
    switch (nTaskType) {
    case OKT_CACHE:
        ullSize = CommonTools::getCacheSize();
        ui.widgetCacheClean->SetCacheInfo(Icon("quick_temp_files.png"), tr("Temporary Files:"),
            ullSize, button(ullSize), ullSize != 0, 0);
        break;
    case OKT_LARGE_FILE:
        ullSize = CommonTools::getTotalSize(stSet.m_obLLargeFiles);
        ui.widgetLargeFiles->SetImageInfo(Icon("quick_large_files.png"), tr("Large Files:"),
            ullSize, button(ullSize), ullSize != 0, 0);
        break;
    case OKT_APP:
        ullSize = CommonTools::getTotalSize(stSet.m_obLApps);
        ui.widgetAppManager->SetImageInfo(
            Icon("quick_apps.png"), tr("Apps:"), ullSize, button(ullSize), ullSize != 0, 0);
        break;
    case OKT_USER_STORAGE_FILES:
    case OKT_PHOTO_CACHES:
    case OKT_DOWNLOADED_TEMP_FILES:
    case OKT_CRASH_LOGS:
    case OKT_ITUNES_CACHES:
        // The bit must be set before JunkSum runs, or the kind that has just reported would be
        // left out. Bits add up: after photo caches and then crash logs, the second call sums both
        // lists again.
        m_nJunkReported |= nTaskType;
        ullSize = JunkSum();
        ui.widgetJunkClean->SetInfo(Icon("quick_junk_files.png"), tr("Junk Files:"), ullSize,
            button(ullSize), ullSize != 0, 0);
        break;
    case OKT_PHOTO_EXPORT:
        ullSize = CommonTools::getTotalSize(stSet.m_obLExportPhotos);
        ui.widgetImage->SetImageInfo(
            Icon("quick_photos.png"), tr("Photos:"), ullSize, button(ullSize), ullSize != 0, 0);
        break;
    default:
        break;
    }
    // Read back from the rows and not from the store, so lists of scans still running are not
    // touched. Rows showing 10 MiB of junk and 5 MiB of apps give a headline of 15 MiB.
    const quint64 ullTotal = ui.widgetJunkClean->getSize() + ui.widgetCacheClean->getSize()
        + ui.widgetImage->getSize() + ui.widgetLargeFiles->getSize()
        + ui.widgetAppManager->getSize();
    ui.label->setText(CommonTools::GetSizeText(ullTotal, 2));
}

void OneKeyCleanResultView::UpdateClearSize(qulonglong ullBytes, int nType)
{
    // Type 0 replaces the freed figure, any other type adds to it. With 300 bytes shown, a call
    // with 200 gives 500 for type 1 but 200 for type 0.
    if (nType != 0)
        ullBytes += m_ullClearSize;
    m_ullClearSize = ullBytes;
    ui.labelFreeSize_2->setText(CommonTools::GetSizeText(ullBytes, 2));
}

void OneKeyCleanResultView::slotShowJunkView()
{
    emit ShowJunkView(OKP_JUNK_RESULT);
}

// Unlike the other rows, this one leads straight to the cleaning page and not to a list. The
// device details are requested and the global flag is set before the signal, so that directly
// connected slots already find the flag true.
void OneKeyCleanResultView::slotShowCacheView()
{
    CController::GetInstance()->GetIOSDeviceDetailInfo();
    g_bIsOneKeyScan = true;
    emit ShowCacheView(OKP_CACHE_CLEANING);
}

void OneKeyCleanResultView::slotShowImageView()
{
    emit ShowImageView(OKP_PHOTO_RESULT);
}

void OneKeyCleanResultView::slotShowLargeFilesView()
{
    emit ShowLargeFilesView(OKP_LARGE_FILE_LIST);
}

void OneKeyCleanResultView::slotShowAppView()
{
    emit ShowAppView(OKP_APP_LIST);
}

void OneKeyCleanResultView::slotRescan()
{
    emit Rescan();
}

void OneKeyCleanResultView::slotBackHome()
{
    // Going home needs a confirmation, and without it the page stays as it is; Rescan above emits
    // at once.
    if (KZMessageBox::AskGoBack(this))
        emit onBackHome(OKP_HOME);
}
