/*
 * Runs the 1-Click mode: it builds the pages, wires their signals, posts scans and clears through
 * CController and moves from page to page as CTaskCallback's reports come in. A scan passes from
 * StartScan through SlotScanCallBack to CompleteScan, which refills the list pages from the
 * results held in CGlobalData. A clear passes through SlotClearCallBack to ClearProgress, which
 * adds up bytes, and ClearEnded, which shows the done page; uninstalls go to AppRemoved instead.
 * Junk cleans, exports, deletes and uninstalls share m_llClearSize, so each run must start from 0
 * and hand its total on before resetting it. Stops and a device's removal clear the run flags and
 * counters, and late reports are recognised by that.
 */
#include "KZOneKeyClearModel.h"

#include "AppManagerView.h"
#include "CController.h"
#include "CGlobalData.h"
#include "COneKeyKinds.h"
#include "CSkin.h"
#include "CTaskCallback.h"
#include "CacheCleanProcessView.h"
#include "CommonTools.h"
#include "ExportFolderChoice.h"
#include "ImageCompressionFinshed.h"
#include "ImageCompressionScanReslut.h"
#include "ImageExportBrowseView.h"
#include "JunkCleanScanResultView.h"
#include "KZStyleScanProcessView.h"
#include "LargeFilesCleanView.h"
#include "LargeFilesProcessView.h"
#include "MainView.h"
#include "OneKeyCleanResultView.h"
#include "OneKeyCleanView.h"
#include "OneKeyStyle.h"
#include "TaskExecuteView.h"
#include "UnsavedFileNotice.h"

#include <kzdriver/kzdriver.h>

#include <memory>

// True after a quick scan completes or a section is opened from its summary; StartScan sets it
// back to false for a scan of a single section.
bool g_bIsOneKeyScan = false;

namespace {

// The mask of the five junk kinds. isJunkKind tests against it, and both the scan and the clear
// reports are sorted by that test.
constexpr int kJunkKinds = OKT_USER_STORAGE_FILES | OKT_PHOTO_CACHES | OKT_DOWNLOADED_TEMP_FILES
    | OKT_CRASH_LOGS | OKT_ITUNES_CACHES;

// True for exactly one junk bit and nothing else. Clearing the lowest set bit leaves 0 only for a
// single bit: 4 & 3 is 0, but 6 & 5 is 4, so a combination of two kinds is refused. Zero fails the
// first test, and a kind combined with a bit outside the mask fails the second.
bool isJunkKind(int nType)
{
    return (nType & kJunkKinds) && !(nType & ~kJunkKinds) && !(nType & (nType - 1));
}

void enableTabs(bool bEnabled)
{
    MainView::GetMainView()->SetControlWidgetEnabled(bEnabled);
}

bool isShown()
{
    MainView* pMain = MainView::GetMainView();
    return pMain && pMain->GetCurrentModelIndex() == eOneKeyClearModel;
}

// The end of a 1-Click run gives the tabs back only while 1-Click is shown:
// the clears run on behind another mode, whose own run (or the connect
// page) then holds them.
void releaseTabs()
{
    if (isShown())
        enableTabs(true);
}

// A report without data counts as 0 bytes, and so does a negative size, which would otherwise wrap
// round when added to an unsigned total.
qint64 fileSize(const void* pData)
{
    return pData ? qMax(static_cast<const CScanFileInfo*>(pData)->llSize, 0LL) : 0;
}

} // namespace

KZOneKeyClearModel::KZOneKeyClearModel(QWidget* parent)
    : KZModeModel(parent)
{
    // The wait between the end of a cache clear and the reading of the free space. ClearEnded
    // starts it and slotCacheSettled runs once, 60 seconds later, unless a stop, a new cache run
    // or the device's removal stops the timer first.
    m_obCacheSettle.setSingleShot(true);
    m_obCacheSettle.setInterval(60000);
    connect(&m_obCacheSettle, &QTimer::timeout, this, &KZOneKeyClearModel::slotCacheSettled);
    // The pages are built on first use (KZModeModel).
    CTaskCallback* pHub = CTaskCallback::GetInstance();
    // These connections exist before the pages do, so each of the three slots calls EnsurePages
    // before it touches a page.
    connect(
        pHub, &CTaskCallback::signalOneKeyScanRespond, this, &KZOneKeyClearModel::SlotScanCallBack);
    connect(pHub, &CTaskCallback::signalOneKeyClearRespond, this,
        &KZOneKeyClearModel::SlotClearCallBack);
    connect(
        pHub, &CTaskCallback::singalDevDisconnFromPC, this, &KZOneKeyClearModel::slotDeviceGone);
}

KZOneKeyClearModel::~KZOneKeyClearModel() = default;

void KZOneKeyClearModel::BuildPages()
{
    InitModel();
}

// Builds the home page alone; BuildPages adds the others later through InitModel.
bool KZOneKeyClearModel::BuildStartPage()
{
    InitHomePage();
    return true;
}

void KZOneKeyClearModel::InitModel()
{
    // BuildStartPage may have made the home page already. A second one would replace m_pHomeView
    // and be added under OKP_HOME again.
    if (!m_pHomeView)
        InitHomePage();
    InitQuickScan();
    InitJunkCleanScan();
    InitCacheClean();
    InitImageCompression();
    InitLargeFileClean();
    InitAppUninstall();
}

void KZOneKeyClearModel::InitHomePage()
{
    m_pHomeView = new OneKeyCleanView(PageParent());
    connect(
        m_pHomeView, &OneKeyCleanView::ShowNextView, this, &KZOneKeyClearModel::SlotOneKeyScanAll);
    connect(
        m_pHomeView, &OneKeyCleanView::onScanJunk, this, &KZOneKeyClearModel::SlotOneKeyScanJunk);
    connect(m_pHomeView, &OneKeyCleanView::onScanCache, this, &KZOneKeyClearModel::slotClearCache);
    connect(
        m_pHomeView, &OneKeyCleanView::onScanImage, this, &KZOneKeyClearModel::SlotOneKeyScanImage);
    connect(m_pHomeView, &OneKeyCleanView::onScanLargeFile, this,
        &KZOneKeyClearModel::SlotOneKeyScanLargeFile);
    connect(
        m_pHomeView, &OneKeyCleanView::onScanApps, this, &KZOneKeyClearModel::SlotOneKeyScanApp);
    AddWidget(OKP_HOME, m_pHomeView);
    SwitchPage(OKP_HOME);
}

// Makes a scan page and registers it under nPage, the same index StartScan later uses to find it.
// Progress reports go to every scan page built here, whichever scan is running.
KZStyleScanProcessView* KZOneKeyClearModel::AddScanPage(
    const char* pszGif, OneKeyClearPageIndex nPage)
{
    auto* pPage = new KZStyleScanProcessView(
        gSkin.GetImagePath() + QLatin1String(pszGif), PageParent(), nPage);
    // Leaving the page does not end the run in m_obLScans: its reports are still counted, and
    // CompleteScan notices that the page is no longer the current one.
    connect(pPage, &KZStyleScanProcessView::ShowNextView, this, &KZModel::SwitchPage);
    connect(CTaskCallback::GetInstance(), &CTaskCallback::signalOneKeyScanProcess, pPage,
        &KZStyleScanProcessView::slotOneKeyScanProcess);
    AddWidget(nPage, pPage);
    return pPage;
}

ImageCompressionFinshed* KZOneKeyClearModel::AddFinishedPage(
    OneKeyClearPageIndex nPage, const char* pszSlot)
{
    auto* pPage = new ImageCompressionFinshed(PageParent(), nPage);
    // The slot comes as text because the done pages leave in different ways: a plain SwitchPage,
    // slotFreshData, which reloads the lists first, or slotScanPhotos. It must be made with SLOT()
    // and name a declared slot, as a mismatch shows up only at run time.
    connect(pPage, SIGNAL(onShowEndView(int)), this, pszSlot);
    AddWidget(nPage, pPage);
    return pPage;
}

void KZOneKeyClearModel::InitQuickScan()
{
    AddScanPage("files_scanning.gif", OKP_QUICK_SCAN);
    m_pResultView = new OneKeyCleanResultView(PageParent());
    connect(m_pResultView, &OneKeyCleanResultView::Rescan, this,
        &KZOneKeyClearModel::SlotOneKeyScanAll);
    connect(m_pResultView, &OneKeyCleanResultView::onBackHome, this, &KZModel::SwitchPage);
    for (auto pSignal :
        { &OneKeyCleanResultView::ShowJunkView, &OneKeyCleanResultView::ShowImageView,
            &OneKeyCleanResultView::ShowLargeFilesView, &OneKeyCleanResultView::ShowAppView })
        connect(m_pResultView, pSignal, this, &KZOneKeyClearModel::slotClearFinishView);
    connect(m_pResultView, &OneKeyCleanResultView::ShowCacheView, this,
        &KZOneKeyClearModel::slotClearCache);
    // Each kind's report reaches the summary through this signal, and the junk page is connected
    // to it as well. The clears emit it again to have a kind's figures redrawn.
    connect(this, &KZOneKeyClearModel::signalScanReturn, m_pResultView,
        &OneKeyCleanResultView::UpdateResultInfo);
    AddWidget(OKP_QUICK_SCAN_RESULT, m_pResultView);
}

void KZOneKeyClearModel::InitJunkCleanScan()
{
    AddScanPage("files_scanning.gif", OKP_JUNK_SCAN);
    m_pJunkView = new JunkCleanScanResultView(PageParent());
    connect(m_pJunkView, &JunkCleanScanResultView::onShowJunkCleanProess, this, [this](int nPage) {
        // A new clean starts from 0, whatever a stopped one left.
        m_llClearSize = 0;
        // ClearEnded only ever adds failures to this flag, so without the reset one failed clean
        // would make the next one look failed too.
        m_bJunkFailed = false;
        SwitchPage(nPage);
    });
    connect(m_pJunkView, &JunkCleanScanResultView::onBack, this, &KZModel::SwitchPage);
    connect(this, &KZOneKeyClearModel::signalScanReturn, m_pJunkView,
        &JunkCleanScanResultView::UpdateResult);
    AddWidget(OKP_JUNK_RESULT, m_pJunkView);
    auto* pCleaning = new TaskExecuteView(PageParent(), OKP_JUNK_CLEANING);
    connect(pCleaning, &TaskExecuteView::onClickedCancel, this,
        &KZOneKeyClearModel::slotJunkClickedCancel);
    AddWidget(OKP_JUNK_CLEANING, pCleaning);
    ImageCompressionFinshed* pDone = AddFinishedPage(OKP_JUNK_DONE, SLOT(SwitchPage(int)));
    // These are only the starting texts; ClearEnded sets the title and result line again through
    // ShowOutcome when a clean ends.
    pDone->setResultText(tr("Congratulations! Cleanup completed."), tr("has been released!"));
    AddFinishedPage(OKP_JUNK_STOPPED, SLOT(SwitchPage(int)));
}

void KZOneKeyClearModel::InitCacheClean()
{
    m_pCacheView = new CacheCleanProcessView(PageParent());
    connect(m_pCacheView, &CacheCleanProcessView::onClickedCancel, this,
        &KZOneKeyClearModel::slotCacheClickedCancel);
    AddWidget(OKP_CACHE_CLEANING, m_pCacheView);
    AddFinishedPage(OKP_CACHE_DONE, SLOT(slotFreshData(int)));
    AddFinishedPage(OKP_CACHE_STOPPED, SLOT(SwitchPage(int)));
}

void KZOneKeyClearModel::InitImageCompression()
{
    AddScanPage("photos_scanning.gif", OKP_PHOTO_SCAN);
    m_pPhotoResult = new ImageCompressionScanReslut(PageParent());
    m_pPhotoResult->InitResult();
    connect(
        m_pPhotoResult, &ImageCompressionScanReslut::onShowBackView, this, &KZModel::SwitchPage);
    connect(m_pPhotoResult, &ImageCompressionScanReslut::onCompressView, this,
        &KZOneKeyClearModel::SlotInitExpressionImage);
    connect(m_pPhotoResult, &ImageCompressionScanReslut::onExportView, this,
        &KZOneKeyClearModel::SlotInitExporeImage);
    AddWidget(OKP_PHOTO_RESULT, m_pPhotoResult);
    // One compression run uses both pages, as its photos are reported exported and then
    // compressed, so Cancel on either one leads to the same slot.
    for (OneKeyClearPageIndex nPage : { OKP_COMPRESS_EXPORTING, OKP_COMPRESSING }) {
        auto* pPage = new TaskExecuteView(PageParent(), nPage);
        connect(
            pPage, &TaskExecuteView::onClickedCancel, this, &KZOneKeyClearModel::slotClickedCancel);
        AddWidget(nPage, pPage);
    }
    AddFinishedPage(OKP_COMPRESS_DONE, SLOT(slotFreshData(int)));
    AddFinishedPage(OKP_COMPRESS_STOPPED, SLOT(slotFreshData(int)));
    m_pPhotoExport = new ImageExportBrowseView(PageParent());
    for (auto pSignal : { &ImageExportBrowseView::onBackScanReslutView,
             &ImageExportBrowseView::onStartExport, &ImageExportBrowseView::onStartDelete })
        connect(m_pPhotoExport, pSignal, this, &KZModel::SwitchPage);
    AddWidget(OKP_PHOTO_EXPORT_BROWSE, m_pPhotoExport);
    AddWidget(OKP_PHOTO_EXPORTING, new LargeFilesProcessView(PageParent(), OKP_PHOTO_EXPORTING));
    AddWidget(OKP_PHOTO_DELETING, new LargeFilesProcessView(PageParent(), OKP_PHOTO_DELETING));
    AddFinishedPage(OKP_PHOTO_DELETE_DONE, SLOT(slotScanPhotos()));
    AddFinishedPage(OKP_PHOTO_EXPORT_DONE, SLOT(slotFreshData(int)));
}

void KZOneKeyClearModel::InitLargeFileClean()
{
    AddScanPage("files_scanning.gif", OKP_LARGE_FILE_SCAN);
    AddFinishedPage(OKP_LARGE_FILE_NONE, SLOT(SwitchPage(int)));
    m_pLargeFiles = new LargeFilesCleanView(PageParent());
    connect(m_pLargeFiles, &LargeFilesCleanView::onShowBackView, this, &KZModel::SwitchPage);
    connect(m_pLargeFiles, &LargeFilesCleanView::onShowNextLargeFilesDeleteView, this,
        &KZModel::SwitchPage);
    connect(m_pLargeFiles, &LargeFilesCleanView::onShowNextLargeFilesExportView, this,
        &KZOneKeyClearModel::slotLargeFilesExport);
    AddWidget(OKP_LARGE_FILE_LIST, m_pLargeFiles);
    AddWidget(OKP_LARGE_FILE_EXPORTING,
        new LargeFilesProcessView(PageParent(), OKP_LARGE_FILE_EXPORTING));
    AddWidget(
        OKP_LARGE_FILE_DELETING, new LargeFilesProcessView(PageParent(), OKP_LARGE_FILE_DELETING));
    AddFinishedPage(OKP_LARGE_FILE_EXPORT_DONE, SLOT(slotFreshData(int)));
    AddFinishedPage(OKP_LARGE_FILE_DELETE_DONE, SLOT(slotFreshData(int)));
}

void KZOneKeyClearModel::InitAppUninstall()
{
    AddScanPage("apps_uninstall_sanning.gif", OKP_APP_SCAN);
    m_pAppView = new AppManagerView(PageParent());
    connect(m_pAppView, &AppManagerView::onShowBackView, this, &KZModel::SwitchPage);
    AddWidget(OKP_APP_LIST, m_pAppView);
    ImageCompressionFinshed* pDone
        = AddFinishedPage(OKP_APP_UNINSTALL_DONE, SLOT(slotFreshData(int)));
    // This done page has a second way out: onShowNextView switches directly, without the reload
    // that slotFreshData does.
    connect(pDone, &ImageCompressionFinshed::onShowNextView, this, &KZModel::SwitchPage);
}

KZStyleScanProcessView* KZOneKeyClearModel::ScanView(int nPage) const
{
    // The cast gives null for a page of another type. StartScan and CompleteScan use the result
    // unchecked, so a run's nPage must be an index registered by AddScanPage.
    return qobject_cast<KZStyleScanProcessView*>(Page(nPage));
}

ImageCompressionFinshed* KZOneKeyClearModel::FinishedView(int nPage) const
{
    return qobject_cast<ImageCompressionFinshed*>(Page(nPage));
}

TaskExecuteView* KZOneKeyClearModel::TaskView(int nPage) const
{
    return qobject_cast<TaskExecuteView*>(Page(nPage));
}

LargeFilesProcessView* KZOneKeyClearModel::ProcessView(int nPage) const
{
    return qobject_cast<LargeFilesProcessView*>(Page(nPage));
}

// True only on the pages that list findings; home, progress and done pages give false. A new
// result page has to be added here by hand.
bool KZOneKeyClearModel::isShowResult() const
{
    switch (CurrentPageIndex()) {
    case OKP_QUICK_SCAN_RESULT:
    case OKP_JUNK_RESULT:
    case OKP_PHOTO_RESULT:
    case OKP_PHOTO_EXPORT_BROWSE:
    case OKP_LARGE_FILE_LIST:
    case OKP_APP_LIST:
        return true;
    default:
        return false;
    }
}

// ---- scans ----

void KZOneKeyClearModel::StartScan(
    int nFlag, OneKeyClearPageIndex nPage, bool bQuickFace, bool bRequestingPage)
{
    // The tabs go off before anything is posted. They come back below if no task was posted, and
    // otherwise when CompleteScan ends the run.
    enableTabs(false);
    KZStyleScanProcessView* pScanView = ScanView(nPage);
    pScanView->scanCallBackNotify();
    if (bQuickFace)
        pScanView->ProgressChangeView();
    else
        pScanView->ProgressInitView();
    m_pResultView->ResetJunkKinds();
    // The return value is the number of reports the run has to wait for, one per task. Only the
    // quick scan and the app scan hand their page over with the request.
    const int nTasks = CController::GetInstance()->PostOneKeyScanTask(
        nFlag, bRequestingPage ? static_cast<void*>(pScanView) : nullptr);
    if (nTasks == 0) {
        // Nothing will report: the mode stays where it is (Quick Scan has
        // hidden the home page against a second click).
        Page(CurrentPageIndex())->show();
        enableTabs(true);
        return;
    }
    // An older scan's remaining reports still come first; its end then
    // changes nothing.
    for (ScanRun& stRun : m_obLScans)
        stRun.bStale = true;
    // Reports carry no run number, so they are matched by order: the first run in the list takes
    // them until its count is full. If a quick scan of 5 tasks has had 2 reports when a one-task
    // scan is posted, the next 3 still belong to the old run and the fourth ends the new one. The
    // run must be in the list before its first report is handled.
    m_obLScans.append({ nFlag, nPage, nTasks, 0, false });
    if (nFlag != 0x1F)
        g_bIsOneKeyScan = false;
    // The scan page must become the current one, because CompleteScan takes any other current page
    // as a sign that the scan was stopped.
    SwitchPage(nPage);
}

void KZOneKeyClearModel::SlotOneKeyScanAll()
{
    StartScan(0x1F, OKP_QUICK_SCAN, true, true);
}

void KZOneKeyClearModel::SlotOneKeyScanJunk()
{
    StartScan(OKT_JUNK_GROUP, OKP_JUNK_SCAN, false, false);
}

void KZOneKeyClearModel::SlotOneKeyScanImage()
{
    StartScan(OKT_PHOTO_GROUP, OKP_PHOTO_SCAN, true, false);
}

void KZOneKeyClearModel::SlotOneKeyScanLargeFile()
{
    StartScan(OKT_LARGE_FILE, OKP_LARGE_FILE_SCAN, true, false);
}

void KZOneKeyClearModel::SlotOneKeyScanApp()
{
    StartScan(OKT_APP, OKP_APP_SCAN, false, true);
}

void KZOneKeyClearModel::SlotScanCallBack(int nScanFlags, int nCount)
{
    EnsurePages();
    // With no run waiting there is nothing to count the report against.
    if (m_obLScans.isEmpty())
        return;
    ScanRun& stRun = m_obLScans.first();
    // Stale runs are counted too: only a full count takes them off the list and lets the next run
    // receive its own reports.
    ++stRun.nReports;
    if (!stRun.bStale) {
        // Posting a junk clean empties the kind's list: what it found is
        // kept to show, after the clean, what is left of it.
        if (isJunkKind(nScanFlags))
            m_mapJunkLeft.insert(nScanFlags, *COneKeyKinds::FileList(nScanFlags));
        // The views are told only after the junk list has been copied, so nothing they do in
        // answer can change the copy.
        emit signalScanReturn(nScanFlags);
    }
    if (stRun.nReports < stRun.nTasks)
        return;
    // The run is copied out and removed before it is completed. stRun refers into the list and
    // must not be used after this.
    const ScanRun stDone = m_obLScans.takeFirst();
    // A stale run ends silently, since the newer scan or the device's removal already decides
    // about the page and the tabs.
    if (!stDone.bStale)
        CompleteScan(stDone, nCount);
}

void KZOneKeyClearModel::CompleteScan(const ScanRun& stRun, int nCount)
{
    KZStyleScanProcessView* pScanView = ScanView(stRun.nPage);
    // A scan counts as stopped if the user is on another page by now or the scan page itself says
    // so. The single-section scans then go home, while the quick scan ignores this value.
    const bool bStopped = CurrentPageIndex() != stRun.nPage || pScanView->IsStopScan();
    switch (stRun.nFlag) {
    case OKT_LARGE_FILE:
        // nCount comes from the run's last report; 0 leads to the page that says no large files
        // were found.
        SwitchPage(bStopped ? OKP_HOME : (nCount ? OKP_LARGE_FILE_LIST : OKP_LARGE_FILE_NONE));
        break;
    case OKT_APP:
        SwitchPage(bStopped ? OKP_HOME : OKP_APP_LIST);
        break;
    case OKT_PHOTO_GROUP:
        if (bStopped) {
            SwitchPage(OKP_HOME);
            break;
        }
        SwitchPage(OKP_PHOTO_RESULT);
        m_pPhotoResult->InitResult();
        RefreshPhotoExport();
        break;
    case OKT_JUNK_GROUP:
        SwitchPage(bStopped ? OKP_HOME : OKP_JUNK_RESULT);
        break;
    default:
        // The quick scan shows what it found, also after a Stop.
        SwitchPage(OKP_QUICK_SCAN_RESULT);
        // The summary starts with nothing freed. FinishClean later reports each clean that freed
        // space to the same method.
        m_pResultView->UpdateClearSize(0, 0);
        RefreshPhotoExport();
        g_bIsOneKeyScan = true;
        break;
    }
    enableTabs(true);
    GetScanResult();
}

// Hands the stored results to the photo, large-file and app pages again. The large-file page gets
// the address of the list in CGlobalData, not a copy made here, so that list has to outlive the
// page's use of it.
void KZOneKeyClearModel::GetScanResult()
{
    EnsurePages();
    m_pPhotoResult->InitResult();
    m_pLargeFiles->SetLargeFilesList(
        &CGlobalData::GetInstance()->m_stScanResultset.m_obLLargeFiles);
    m_pLargeFiles->initCheckBox();
    m_pAppView->initCheckBox();
    m_pAppView->SetAppList(CGlobalData::GetInstance()->m_stScanResultset.m_obLApps);
}

// Gives the export page its photo list before the combo box and the view data are set up from it.
// It has to be called again whenever the export list or the sizes in it change, as after a
// compression or a delete.
void KZOneKeyClearModel::RefreshPhotoExport()
{
    m_pPhotoExport->setExportBrowseData(
        &CGlobalData::GetInstance()->m_stScanResultset.m_obLExportPhotos);
    m_pPhotoExport->InitComboBox();
    m_pPhotoExport->initData();
}

void KZOneKeyClearModel::slotDeviceGone()
{
    EnsurePages();
    // Outstanding reports of this device's scans and clears change nothing.
    for (ScanRun& stRun : m_obLScans)
        stRun.bStale = true;
    // With this flag off, neither a late end report nor the settle timer can finish the cache run.
    m_bCacheRun = false;
    m_obCacheSettle.stop();
    m_pCacheView->StopTimer();
    // At 0, ClearProgress and ClearEnded ignore the junk reports still on their way.
    m_pJunkView->m_nClearTaskCount = 0;
    m_bCompressRun = false;
    m_llClearSize = 0;
    m_mapJunkLeft.clear();
    // AppRemoved ignores reports once HasPendingRun is false. The list is set again only if an
    // uninstall was cut off, which leaves an idle app page as it is.
    if (m_pAppView->HasPendingRun())
        m_pAppView->SetAppList(CGlobalData::GetInstance()->m_stScanResultset.m_obLApps);
}

// ---- cleans ----

void KZOneKeyClearModel::slotClearCache(int nPage)
{
    // The home page's Temp Files can come before the other pages' turn.
    EnsurePages();
    m_pCacheView->ResetTimer();
    const DEVICE_DETAIL_INFO& stInfo = CGlobalData::GetInstance()->m_stDeviceDetailInfo;
    // The free space and the device are noted before the clear is posted. slotCacheSettled works
    // out the gain from the first and uses the second to make sure it measures the same device.
    m_llFreeSpaceBefore = stInfo.ullFreeSpace;
    m_strCacheDevice = stInfo.strDeviceId;
    enableTabs(false);
    // If nothing was posted no end report will come, so the timer and the tabs are put back here
    // and the page stays as it is.
    if (CController::GetInstance()->PostOneKeyClearTask(OKT_CACHE) == 0) {
        m_pCacheView->StopTimer();
        enableTabs(true);
        return;
    }
    // A settle wait left from an earlier run would otherwise fire during this one and end it too
    // early.
    m_obCacheSettle.stop();
    m_bCacheRun = true;
    SwitchPage(nPage);
}

void KZOneKeyClearModel::slotCacheClickedCancel(int nPage)
{
    // Clearing the flag is what stops the run from the mode's side: the end report that may still
    // come is dropped by ClearEnded.
    m_bCacheRun = false;
    m_obCacheSettle.stop();
    enableTabs(true);
    SwitchPage(nPage);
}

// Finishes a cache run once the device has had time to report its free space. The cache clear's
// size is not added up from reports but measured as the free space now minus the free space
// before.
void KZOneKeyClearModel::slotCacheSettled()
{
    if (!m_bCacheRun)
        return;
    m_bCacheRun = false;
    // The store keeps a gone device's id: only the controller knows whether
    // the run's device is still there.
    CController* pController = CController::GetInstance();
    if (!pController->GetFirstScrubCore())
        return;
    // The details are read again first; both the device check and the free space below depend on
    // the fresh values.
    pController->GetIOSDeviceDetailInfo();
    const DEVICE_DETAIL_INFO& stInfo = CGlobalData::GetInstance()->m_stDeviceDetailInfo;
    if (stInfo.strDeviceId != m_strCacheDevice)
        return;
    ImageCompressionFinshed* pDone = FinishedView(OKP_CACHE_DONE);
    SwitchPage(OKP_CACHE_DONE);
    releaseTabs();
    const qulonglong ullFree = stInfo.ullFreeSpace;
    // Shifting by 20 compares whole megabytes, so a small loss caused by the device's own writing
    // is no failure. From 5,000,000 bytes (4) down to 4,500,000 (still 4) is a success with a gain
    // of 0, while 4,000,000 (3) is shown as stopped.
    if (!m_bCacheSucceeded || (ullFree >> 20) < (m_llFreeSpaceBefore >> 20)) {
        pDone->ShowOutcome(false, tr("Cleanup stopped!"), tr("has been released!"));
        pDone->setViewData(0);
        ShowClearFailure(false);
        return;
    }
    // Less free space within the same megabyte frees nothing.
    const qulonglong ullGain = ullFree > m_llFreeSpaceBefore ? ullFree - m_llFreeSpaceBefore : 0;
    pDone->setViewData(ullGain);
    FinishClean(ullGain);
    pDone->ShowOutcome(true, tr("Congratulations! Cleanup completed."), tr("has been released!"));
    // Runs after FinishClean, which may have just written the same file. It reads the records
    // anew, so the date and size saved there are kept, and it also runs when the gain was 0.
    RecordUsedSpace();
    emit signalScanReturn(OKT_CACHE);
}

namespace {

// Writes the clean records; a file that cannot be written is told once, as
// the home page would go on showing the cleanup recorded before this one.
void writeTimeConfig(QWidget* pParent, const std::vector<tagLCInfo>& vRecords)
{
    if (!CommonTools::WriteTimeConfig(vRecords))
        UnsavedFileNotice::ShowOnce(pParent,
            KZOneKeyClearModel::tr("This cleanup could not be recorded, so the 1-Click page goes "
                                   "on showing the cleanup recorded before it."),
            CommonTools::CleanSizeConfigPath(), QString());
}

} // namespace

void KZOneKeyClearModel::RecordUsedSpace()
{
    const DEVICE_DETAIL_INFO& stInfo = CGlobalData::GetInstance()->m_stDeviceDetailInfo;
    // Both sizes are unsigned, so a free space above the total would wrap to a huge number; it
    // gives 0 instead.
    const quint64 ullUsed = stInfo.ullTotalSpace > stInfo.ullFreeSpace
        ? stInfo.ullTotalSpace - stInfo.ullFreeSpace
        : 0;
    // All records are read and written back together, so changing this device's entry keeps those
    // of the other devices.
    std::vector<tagLCInfo> vRecords;
    CommonTools::ReadTimeConfig(vRecords);
    auto it = std::find_if(vRecords.begin(), vRecords.end(),
        [&](const tagLCInfo& stRecord) { return stRecord.strDevKey == stInfo.strDeviceId; });
    if (it == vRecords.end()) {
        vRecords.emplace_back(stInfo.strDeviceId);
        // Adding to the vector may move its contents and invalidate the old iterator, so it is
        // taken afresh.
        it = vRecords.end() - 1;
    }
    it->strLastDevUsedSpaceSize = QString::number(ullUsed);
    writeTimeConfig(this, vRecords);
}

// Records when this device was last cleaned and how much was freed. nTotal is the running total
// kept by FinishClean, not the size of the last clean.
void KZOneKeyClearModel::setLastClearInfo(qulonglong nTotal)
{
    std::vector<tagLCInfo> vRecords;
    CommonTools::ReadTimeConfig(vRecords);
    const QString strKey = CGlobalData::GetInstance()->m_stDeviceDetailInfo.strDeviceId;
    auto it = std::find_if(vRecords.begin(), vRecords.end(),
        [&](const tagLCInfo& stRecord) { return stRecord.strDevKey == strKey; });
    if (it == vRecords.end()) {
        vRecords.emplace_back(strKey);
        it = vRecords.end() - 1;
    }
    it->strLastAllCleanDate = OneKeyStyle::NowText();
    it->strAllCleanSize = QString::number(nTotal);
    writeTimeConfig(this, vRecords);
}

// The common end of every clean that can free space. The device's details are refreshed even for 0
// bytes, because the pages show its used space either way.
void KZOneKeyClearModel::FinishClean(qulonglong ullSize)
{
    RefreshDeviceDetails();
    // Only a clean that freed space is recorded.
    if (ullSize == 0)
        return;
    // After cleans of 300 and then 200 bytes the record says 500, while the summary is given only
    // the 200 of the latest clean.
    m_llTotalClearSize += ullSize;
    setLastClearInfo(m_llTotalClearSize);
    m_pResultView->UpdateClearSize(ullSize, 1);
}

void KZOneKeyClearModel::ShowClearFailure(bool bExport)
{
    // Behind another mode the done page's title tells it.
    if (!isShown())
        return;
    OneKeyStyle::Tell(this,
        bExport ? tr("Exporting failed for some unknown errors. Please try it again.")
                : tr("Cleaning failed for some unknown errors. Please try it again."),
        QString());
}

void KZOneKeyClearModel::slotJunkClickedCancel(int nPage)
{
    // What was cleaned before the stop is freed all the same, and counted
    // like any clean's: the total, the record and the summary's freed size.
    FinishedView(OKP_JUNK_STOPPED)->setViewData(m_llClearSize);
    // Must come before the reset below, as the freed size is still in m_llClearSize.
    FinishClean(m_llClearSize);
    m_llClearSize = 0;
    // Clears of kinds that still report after the stop find 0 here and change neither the total
    // nor the lists.
    m_pJunkView->m_nClearTaskCount = 0;
    RefreshCleanedJunk();
    enableTabs(true);
    SwitchPage(nPage);
}

// Takes one cleaned file out of the kind's saved list, matching by path. Only the first match
// goes, so one report removes one entry; a kind that was never scanned or a report without data
// changes nothing.
void KZOneKeyClearModel::TakeCleanedFile(int nKind, const void* pData)
{
    auto it = m_mapJunkLeft.find(nKind);
    if (it == m_mapJunkLeft.end() || !pData)
        return;
    const QString strPath
        = CommonTools::fromStdTString(static_cast<const CScanFileInfo*>(pData)->strPath);
    for (int i = 0; i < it->size(); ++i) {
        if (it->at(i).strPath == strPath) {
            it->removeAt(i);
            break;
        }
    }
}

void KZOneKeyClearModel::RefreshCleanedJunk()
{
    // Every kind shows what is left of it: the files the clean did not
    // report gone, those of kinds a stop kept from running included.
    for (auto it = m_mapJunkLeft.cbegin(); it != m_mapJunkLeft.cend(); ++it) {
        *COneKeyKinds::FileList(it.key()) = it.value();
        // Sent after the list has been written back, so that a view which reads it sees what is
        // left. Receivers run inside this loop and must not change m_mapJunkLeft.
        emit signalScanReturn(it.key());
    }
    RefreshDeviceDetails();
}

// Keeps the export list in step with a compression, as it holds its own size for each photo. There
// is no break, so every entry with this path gets the new size.
void KZOneKeyClearModel::SetExportPhotoSize(const QString& strPath, qint64 llSize)
{
    for (PHOTO_INFO& stPhoto : CGlobalData::GetInstance()->m_stScanResultset.m_obLExportPhotos) {
        if (stPhoto.strPath == strPath)
            stPhoto.llSize = llSize;
    }
}

void KZOneKeyClearModel::RefreshDeviceDetails()
{
    // The home and start pages show the used space the device reports now.
    CController* pController = CController::GetInstance();
    // Without a connected device there is nothing to ask, and the stored details stay as they
    // were.
    if (pController->GetFirstScrubCore())
        pController->GetIOSDeviceDetailInfo();
}

void KZOneKeyClearModel::slotClickedCancel(int nPage)
{
    CController::GetInstance()->PostCancalAllTask();
    enableTabs(true);
    // What the photos compressed before the stop saved is freed all the same,
    // and counted as a stopped junk clean's is.
    FinishedView(OKP_COMPRESS_STOPPED)->setLargeFilesData(m_llCompressSize);
    FinishClean(m_llCompressSize);
    m_llCompressSize = 0;
    // Compression reports that arrive after the stop are then ignored by ClearProgress and
    // ClearEnded.
    m_bCompressRun = false;
    // Photos compressed before the stop have new sizes in the export list, which the page has to
    // load again.
    RefreshPhotoExport();
    SwitchPage(nPage);
}

void KZOneKeyClearModel::slotScanPhotos()
{
    // Goes straight home without posting a scan; the page number sent with the signal is dropped.
    SwitchPage(OKP_HOME);
}

void KZOneKeyClearModel::slotClearFinishView(int nPage)
{
    m_pLargeFiles->initCheckBox();
    // StartScan set this to false if a single section was scanned in between; opening a section
    // from the summary makes it part of the quick scan again.
    g_bIsOneKeyScan = true;
    SwitchPage(nPage);
}

void KZOneKeyClearModel::slotFreshData(int nPage)
{
    // The lists are reloaded before the switch, so the page that appears already shows what the
    // finished run left.
    GetScanResult();
    SwitchPage(nPage);
}

void KZOneKeyClearModel::SlotInitExpressionImage(int nPage)
{
    m_llCompressSize = 0;
    m_nExportCount = 0;
    m_nCompressCount = 0;
    // From here on ClearProgress and ClearEnded accept compression reports. The counters are reset
    // first, so the run's first report counts from 0.
    m_bCompressRun = true;
    // Both progress bars get the same maximum, because each photo is reported once as exported and
    // once as compressed.
    const int nPhotos = CGlobalData::GetInstance()->m_stScanResultset.m_obLCompressPhotos.size();
    for (OneKeyClearPageIndex nTask : { OKP_COMPRESS_EXPORTING, OKP_COMPRESSING }) {
        TaskView(nTask)->SetMaxSize(nPhotos);
        TaskView(nTask)->SetInitProgressBar();
    }
    // This slot runs for every compression. Without the unique connection a second run would
    // connect again, and each report would then reach the page twice.
    connect(this, &KZOneKeyClearModel::signalExport, TaskView(OKP_COMPRESS_EXPORTING),
        &TaskExecuteView::SetExportData, Qt::UniqueConnection);
    connect(this, &KZOneKeyClearModel::signalExpression, TaskView(OKP_COMPRESSING),
        &TaskExecuteView::SetExpressionData, Qt::UniqueConnection);
    SwitchPage(nPage);
}

void KZOneKeyClearModel::SlotInitExporeImage(int nPage)
{
    // Photo exports and deletes add their bytes to this shared total, so what an earlier run left
    // must go first.
    m_llClearSize = 0;
    RefreshPhotoExport();
    SwitchPage(nPage);
}

void KZOneKeyClearModel::slotLargeFilesExport(int nPage)
{
    m_nLargeExportCount = 0;
    m_llClearSize = 0;
    // A ticked file adds 1. With 3 of 10 files ticked the bar's total is 3, and signalLargeExport
    // counts from 1 to 3.
    int nTicked = 0;
    for (const ScanResultInfo& stInfo :
        CGlobalData::GetInstance()->m_stScanResultset.m_obLLargeFiles)
        nTicked += stInfo.bChecked;
    LargeFilesProcessView* pPage = ProcessView(OKP_LARGE_FILE_EXPORTING);
    pPage->SetInitProgressBar();
    pPage->SetTotalExport(nTicked);
    connect(this, &KZOneKeyClearModel::signalLargeExport, pPage,
        &LargeFilesProcessView::SetLargeFileView, Qt::UniqueConnection);
    // The list has asked for the folder and switched the tabs off.
    if (!ExportFolderChoice::Post(OKT_LARGE_FILE | OKT_EXPORT_ONLY, false)) {
        // Nothing to export: the list stays.
        enableTabs(true);
        return;
    }
    SwitchPage(nPage);
}

void KZOneKeyClearModel::SlotClearCallBack(int nScanFlags, int nNtStatus, void* pData, int nEndCode)
{
    EnsurePages();
    // App reports are split off first, because their data is an AppResultInfo and they have no
    // separate end report here: AppRemoved finds the end of the run itself.
    if (nScanFlags & OKT_APP) {
        AppRemoved(static_cast<AppResultInfo*>(pData), nEndCode == CBT_SUCCESS);
        return;
    }
    if (nNtStatus == ONE_KEY_CLEAR_FINISHED)
        ClearEnded(nScanFlags, nEndCode == CBT_SUCCESS);
    else
        ClearProgress(nScanFlags, nNtStatus, pData);
}

void KZOneKeyClearModel::AppRemoved(AppResultInfo* pApp, bool bRemoved)
{
    // Takes ownership before the first return, so a report that is ignored is freed as well.
    std::unique_ptr<AppResultInfo> pOwned(pApp);
    // A report with no run pending (cut off by a removal) changes nothing.
    if (!pOwned || !m_pAppView->HasPendingRun())
        return;
    QList<AppResultInfo>& obLApps = CGlobalData::GetInstance()->m_stScanResultset.m_obLApps;
    if (bRemoved) {
        m_llClearSize += quint64(qMax(pOwned->llTotalSize, 0LL));
        // The app leaves the stored list only when it was really removed; one that failed stays
        // listed.
        for (int i = 0; i < obLApps.size(); ++i) {
            if (obLApps.at(i).strAppId == pOwned->strAppId) {
                obLApps.removeAt(i);
                break;
            }
        }
    }
    // UpdateView counts the report and returns true while more apps are to come. Everything below
    // runs once, after the last one.
    if (m_pAppView->UpdateView(bRemoved))
        return;
    const qulonglong ullRemoved = m_llClearSize;
    m_llClearSize = 0;
    FinishClean(ullRemoved);
    ImageCompressionFinshed* pDone = FinishedView(OKP_APP_UNINSTALL_DONE);
    pDone->setViewData(m_pAppView->getAllUninstallSize());
    // One failure is enough for the stopped picture: with 5 apps chosen and 2 failed, the title
    // says that 2 of the selected apps could not be removed.
    const int nFailed = m_pAppView->FailedCount();
    pDone->ShowOutcome(nFailed == 0,
        nFailed == 0 ? tr("All selected apps have been removed.")
                     : tr("%n of the selected apps could not be removed.", nullptr, nFailed),
        tr("has been released!"));
    m_pAppView->initCheckBox();
    m_pAppView->SetAppList(obLApps);
    m_pAppView->setEnabled(true);
    SwitchPage(OKP_APP_UNINSTALL_DONE);
    m_pAppView->SLOT_UninstallFinshed();
    releaseTabs();
    emit signalScanReturn(OKT_APP);
}

void KZOneKeyClearModel::ClearEnded(int nType, bool bSucceeded)
{
    const QString strReleased = tr("has been released!");
    if (nType == OKT_CACHE) {
        if (!m_bCacheRun)
            return;
        m_pCacheView->StopTimer();
        m_pCacheView->HideStop();
        // Kept for slotCacheSettled, which shows the outcome a minute later; the end report itself
        // is gone by then.
        m_bCacheSucceeded = bSucceeded;
        // The device takes a while to report the space it freed.
        m_obCacheSettle.start();
        return;
    }
    // Stands after the cache branch on purpose: a cache run keeps the tabs off until its settle
    // wait is over.
    releaseTabs();
    if (isJunkKind(nType)) {
        // A reference to the junk page's own counter, so counting down here is seen by the page
        // and by ClearProgress.
        int& nPending = m_pJunkView->m_nClearTaskCount;
        if (nPending <= 0)
            return;
        // One failed kind makes the whole clean count as failed, whatever the later ones report.
        m_bJunkFailed |= !bSucceeded;
        // Three ticked kinds give three end reports, counting 3 down to 0, and only the last one
        // goes on to the done page.
        if (--nPending > 0)
            return;
        RefreshCleanedJunk();
        ImageCompressionFinshed* pDone = FinishedView(OKP_JUNK_DONE);
        FinishClean(m_llClearSize);
        pDone->setViewData(m_llClearSize);
        pDone->ShowOutcome(!m_bJunkFailed,
            m_bJunkFailed ? tr("Cleanup stopped!") : tr("Congratulations! Cleanup completed."),
            strReleased);
        m_llClearSize = 0;
        SwitchPage(OKP_JUNK_DONE);
        if (m_bJunkFailed)
            ShowClearFailure(false);
        return;
    }
    int nPage = -1;
    bool bExport = false;
    QString strTitle;
    switch (nType) {
    case OKT_PHOTO_COMPRESS: {
        if (!m_bCompressRun)
            return;
        m_bCompressRun = false;
        // Compression keeps its saving in a total of its own. It is copied before the reset, as
        // the summary, the record and the done page all need it.
        const qulonglong ullSaved = m_llCompressSize;
        m_llCompressSize = 0;
        m_pPhotoResult->SetCompressData(ullSaved);
        FinishClean(ullSaved);
        RefreshPhotoExport();
        emit signalScanReturn(OKT_PHOTO_EXPORT);
        SwitchPage(OKP_COMPRESS_DONE);
        FinishedView(OKP_COMPRESS_DONE)->setViewData(ullSaved);
        nPage = OKP_COMPRESS_DONE;
        strTitle = bSucceeded ? tr("Congratulations! Compressed successfully.")
                              : tr("Compression stopped!");
        break;
    }
    case OKT_PHOTO_EXPORT | OKT_EXPORT_ONLY:
    case OKT_LARGE_FILE | OKT_EXPORT_ONLY:
        // Exports free nothing on the device.
        nPage = nType == (OKT_PHOTO_EXPORT | OKT_EXPORT_ONLY) ? OKP_PHOTO_EXPORT_DONE
                                                              : OKP_LARGE_FILE_EXPORT_DONE;
        // For an export the total is the size of the files copied out, so it is shown but never
        // passed to FinishClean.
        FinishedView(nPage)->setViewData(m_llClearSize);
        bExport = true;
        strTitle
            = bSucceeded ? tr("Congratulations! Exported successfully.") : tr("Export stopped!");
        break;
    case OKT_PHOTO_EXPORT | OKT_EXPORT_DELETE:
    case OKT_LARGE_FILE | OKT_EXPORT_DELETE:
        nPage = nType == (OKT_PHOTO_EXPORT | OKT_EXPORT_DELETE) ? OKP_PHOTO_DELETE_DONE
                                                                : OKP_LARGE_FILE_DELETE_DONE;
        // The pages built on the lists show what is left.
        GetScanResult();
        if (nType & OKT_PHOTO_EXPORT)
            RefreshPhotoExport();
        // The mask takes off the delete bit, so the views receive the plain kind, as they do after
        // a scan.
        emit signalScanReturn(nType & (OKT_PHOTO_EXPORT | OKT_LARGE_FILE));
        FinishClean(m_llClearSize);
        FinishedView(nPage)->setViewData(m_llClearSize);
        strTitle
            = bSucceeded ? tr("Congratulations! Deleted successfully.") : tr("Cleanup stopped!");
        break;
    default:
        return;
    }
    // The compression branch has already switched its page and does not use m_llClearSize. The
    // other runs reset it here, after their branch has shown and recorded it.
    if (nPage != OKP_COMPRESS_DONE) {
        m_llClearSize = 0;
        SwitchPage(nPage);
    }
    ImageCompressionFinshed* pDone = FinishedView(nPage);
    // The result line is read from the page and passed back unchanged, so this call decides only
    // the title and the picture.
    pDone->ShowOutcome(bSucceeded, strTitle, pDone->form().label_result_text->text());
    if (!bSucceeded)
        ShowClearFailure(bExport);
}

void KZOneKeyClearModel::ClearProgress(int nType, int nStatus, void* pData)
{
    if (nType == OKT_PHOTO_COMPRESS) {
        if (nStatus == CBT_PROGRESS) {
            // This report is owned and freed here even if the run was stopped. The data of the
            // other kinds is only read below, not deleted.
            std::unique_ptr<ScanResultInfo> pInfo(static_cast<ScanResultInfo*>(pData));
            if (!m_bCompressRun || !pInfo)
                return;
            // The report gives the photo's size after the compression; the
            // saving is what the device lost, not an estimate.
            qint64 llBefore = pInfo->llSize;
            COneKeyKinds::TakeFile(OKT_PHOTO_COMPRESS, pInfo->strPath, &llBefore);
            SetExportPhotoSize(pInfo->strPath, pInfo->llSize);
            // Switched at every report, since reports of exported and of compressed photos can
            // alternate and each has its own page.
            SwitchPage(OKP_COMPRESSING);
            ++m_nCompressCount;
            m_llCompressSize += quint64(qMax(llBefore - pInfo->llSize, 0LL));
            emit signalExpression(m_nCompressCount, m_llCompressSize);
        } else if (nStatus == CBT_ITEM_EXPORTED && m_bCompressRun) {
            SwitchPage(OKP_COMPRESS_EXPORTING);
            emit signalExport(++m_nExportCount);
        }
        return;
    }
    if (isJunkKind(nType)) {
        // Only a clean still waiting for end reports counts files; after a stop the total and the
        // saved lists stay as they are.
        if (m_pJunkView->m_nClearTaskCount > 0) {
            m_llClearSize += fileSize(pData);
            TakeCleanedFile(nType, pData);
        }
        return;
    }
    switch (nType) {
    case OKT_PHOTO_EXPORT | OKT_EXPORT_ONLY:
    case OKT_PHOTO_EXPORT | OKT_EXPORT_DELETE:
    case OKT_LARGE_FILE | OKT_EXPORT_DELETE:
        // The bytes are summed up here and shown by ClearEnded. Photo exports and deletes move no
        // bar from this place, unlike the large-file export below.
        m_llClearSize += fileSize(pData);
        break;
    case OKT_LARGE_FILE | OKT_EXPORT_ONLY:
        m_llClearSize += fileSize(pData);
        // The count is raised before it is sent, so the first file reports 1.
        emit signalLargeExport(++m_nLargeExportCount);
        break;
    default:
        break;
    }
}
