/*
 * Leads the erase of private app fragments from scan to result. A scan measures the app sizes and
 * backs up the device; after the user has chosen and confirmed, optional fill passes run, then the
 * erase tasks, a short wait and a restore, and a second measurement updates the size history. Work
 * is posted to CController and answered through CTaskCallback signals, so control moves from slot
 * to slot, and m_obRun tells whether a report still counts. The ticked apps live in
 * CGlobalData::m_obLFragmentApp: firstSizePass fills it, SendEraseTask reads it, and
 * secondSizePass clears it. Showing the start page or one of the result pages ends the run.
 */
#include "KZEraseFragmentDataModel.h"

#include "CController.h"
#include "CGlobalData.h"
#include "CSkin.h"
#include "CTaskCallback.h"
#include "CommonTools.h"
#include "CompleteEraseView.h"
#include "DeviceErrorText.h"
#include "DeviceRestartView.h"
#include "EraseAllDataFailureView.h"
#include "EraseAllDataFinishedView.h"
#include "EraseDataView.h"
#include "EraseSafeConfirm.h"
#include "EraseTabPage.h"
#include "ErasingReturnView.h"
#include "KZFragmentAppView.h"
#include "MainView.h"
#include "ScanAnalyzeView.h"
#include "ThreadForLockState.h"
#include "UnsavedFileNotice.h"

#include <kzdriver/KzTypes.h>

#include <QStackedWidget>

namespace {

// The seventeen apps in grid order, with the picture name part and the
// history key of each.
struct FragmentApp {
    // Stays untranslated, because it is the key for the size lookup and for the comparisons in
    // SendEraseTask. QT_TRANSLATE_NOOP just marks it for translation, which LoadFragmentApp
    // performs.
    const char* pszName;
    const char* pszImage;
    // Pointer to the history field of this app. Loops can read or write it with stRecord.*pSize
    // and need no switch over the apps.
    QString DEV_HISTORY_RECORD::*pSize;
};

// The position in this table is the app's index everywhere: in the name and icon lists, in the
// cell id and in the cell list. An entry put in or moved also shifts kWeChatIndex.
const FragmentApp kApps[] = {
    { QT_TRANSLATE_NOOP("KZEraseFragmentDataModel", "WhatsApp"), "whatsapp",
        &DEV_HISTORY_RECORD::strWhatsAppSize },
    { QT_TRANSLATE_NOOP("KZEraseFragmentDataModel", "WeChat"), "wechat",
        &DEV_HISTORY_RECORD::strWeChatSize },
    { QT_TRANSLATE_NOOP("KZEraseFragmentDataModel", "Snapchat"), "snapchat",
        &DEV_HISTORY_RECORD::strSnapchatSize },
    { QT_TRANSLATE_NOOP("KZEraseFragmentDataModel", "Kik"), "kik",
        &DEV_HISTORY_RECORD::strKikSize },
    { QT_TRANSLATE_NOOP("KZEraseFragmentDataModel", "Spotify"), "spotify",
        &DEV_HISTORY_RECORD::strSpotifySize },
    { QT_TRANSLATE_NOOP("KZEraseFragmentDataModel", "Instagram"), "instagram",
        &DEV_HISTORY_RECORD::strInstagramSize },
    { QT_TRANSLATE_NOOP("KZEraseFragmentDataModel", "Facebook"), "facebook",
        &DEV_HISTORY_RECORD::strFacebookSize },
    { QT_TRANSLATE_NOOP("KZEraseFragmentDataModel", "Twitter"), "twitter",
        &DEV_HISTORY_RECORD::strTwitterSize },
    { QT_TRANSLATE_NOOP("KZEraseFragmentDataModel", "YouTube"), "youtube",
        &DEV_HISTORY_RECORD::strYoutubeSize },
    { QT_TRANSLATE_NOOP("KZEraseFragmentDataModel", "Telegram"), "telegram",
        &DEV_HISTORY_RECORD::strTelegramSize },
    { QT_TRANSLATE_NOOP("KZEraseFragmentDataModel", "Viber"), "viber",
        &DEV_HISTORY_RECORD::strViberSize },
    { QT_TRANSLATE_NOOP("KZEraseFragmentDataModel", "Skype"), "skype",
        &DEV_HISTORY_RECORD::strSkypeSize },
    { QT_TRANSLATE_NOOP("KZEraseFragmentDataModel", "Chrome"), "chrome",
        &DEV_HISTORY_RECORD::strChromeSize },
    { QT_TRANSLATE_NOOP("KZEraseFragmentDataModel", "LINE"), "line",
        &DEV_HISTORY_RECORD::strLineSize },
    { QT_TRANSLATE_NOOP("KZEraseFragmentDataModel", "Firefox"), "firefox",
        &DEV_HISTORY_RECORD::strFirefoxSize },
    { QT_TRANSLATE_NOOP("KZEraseFragmentDataModel", "Tango"), "tango",
        &DEV_HISTORY_RECORD::strTangoSize },
    { QT_TRANSLATE_NOOP("KZEraseFragmentDataModel", "Messenger"), "messenger",
        &DEV_HISTORY_RECORD::strMessengerSize },
};
constexpr int kAppCount = int(sizeof(kApps) / sizeof(kApps[0]));
// Has to follow the place of WeChat in kApps, counted from 0.
constexpr int kWeChatIndex = 1;
// One byte over 3 MiB.
constexpr qint64 kFragmentThreshold = 0x300001;
// Bytes per unit of the size shown in a cell. The smallest difference that counts, 3145729 bytes,
// gives 3145729 / 10240 = 307 units, so a cell shows either 0 or at least 307.
constexpr qint64 kFragmentUnit = 10240;

// The size kept for app nIndex; "-1" reads as -1, anything that is no
// number as 0.
qint64 storedSize(const DEV_HISTORY_RECORD& stRecord, int nIndex)
{
    // A stored "-1" takes part in the difference as it is: against a current size of 10485760 the
    // difference is 10485761, which makes 1024 units.
    return (stRecord.*kApps[nIndex].pSize).trimmed().toLongLong();
}

// The measured size of an app (name compared without regard to case); false
// when the device reported none.
bool measuredSize(const QMap<QString, unsigned long long>& mapSizes, const QString& strName,
    unsigned long long& ullSize)
{
    // ullSize is left alone when nothing matches, so callers set it to 0 beforehand. The loop runs
    // to the end; of keys that differ in case alone, the last in map order wins.
    bool bFound = false;
    for (auto it = mapSizes.constBegin(); it != mapSizes.constEnd(); ++it) {
        if (it.key().toLower() == strName.toLower()) {
            ullSize = it.value();
            bFound = true;
        }
    }
    return bFound;
}

} // namespace

// The task signals are connected before a page exists. The slots behind them ask m_obRun before
// they touch a page, and that check must stay first in each of them.
KZEraseFragmentDataModel::KZEraseFragmentDataModel(QWidget* parent)
    : KZModeModel(parent)
    , KZModelInstance(this)
    , m_obRun(eEraseFragmentDataModel)
{
    // The pages are built on first use (KZModeModel).
    m_bSecondSizeScan = false;
    m_nFillTimes = 1;
    m_nRemainFillTimes = 1;
    CGlobalData::GetInstance()->m_obLFragmentApp.clear();

    CTaskCallback* pHub = CTaskCallback::GetInstance();
    connect(pHub, &CTaskCallback::signalBackupDevData, this,
        &KZEraseFragmentDataModel::slotFragmentBackupCallback);
    connect(pHub, &CTaskCallback::signalLoadAppSize, this,
        &KZEraseFragmentDataModel::slotAppSizeCallback);
    connect(pHub, &CTaskCallback::signalFillDataSignal, this,
        &KZEraseFragmentDataModel::SlotFragmentFillCallback);
    connect(pHub, &CTaskCallback::signalEraseWhatsAppData, this,
        &KZEraseFragmentDataModel::slotEraseWhatappsData);
    connect(pHub, &CTaskCallback::signalEraseWeChatData, this,
        &KZEraseFragmentDataModel::slotEraseWechatData);
    connect(pHub, &CTaskCallback::signalEraseViberData, this,
        &KZEraseFragmentDataModel::slotEraseViberData);
    connect(pHub, &CTaskCallback::signalEraseKikData, this,
        &KZEraseFragmentDataModel::slotEraseKikData);
}

KZEraseFragmentDataModel::~KZEraseFragmentDataModel()
{
    // A poller still asking is stopped and awaited.
    delete m_pLockPoller;
}

// Creates the pages, connects them and registers each under its FP_ number. Order matters in two
// places: the analyze page must handle its own Stop click before this class does, and the page
// change signal is connected at the very end.
void KZEraseFragmentDataModel::BuildPages()
{
    m_pStart = new EraseTabPage(PageParent(), eEraseFragmentDataModel);
    m_pStart->initView(tr("Scan"), tr("Erase Incomplete Private Fragments"),
        tr("The most complete and in-depth erasure for third-party apps!"));
    connect(m_pStart, &EraseTabPage::SignalSwitchPage, this,
        &KZEraseFragmentDataModel::slotScanAppSize);
    AddWidget(FP_START, m_pStart);
    SwitchPage(FP_START);

    m_pAnalyze = new ScanAnalyzeView(eEraseFragmentDataModel, PageParent());
    m_pAnalyze->StartGfi();
    connect(m_pAnalyze, &ScanAnalyzeView::SignalSwitchPage, this,
        &KZEraseFragmentDataModel::slotScanStop);
    connect(this, &KZEraseFragmentDataModel::signalUpdateBackupData, m_pAnalyze,
        &ScanAnalyzeView::slotUpdateBackupProcess);
    // After the page's own handling: a hidden Stop means the user confirmed.
    connect(m_pAnalyze->form().pushButton_2, &QPushButton::clicked, this,
        &KZEraseFragmentDataModel::slotAnalyzeStopClicked);
    AddWidget(FP_ANALYZING, m_pAnalyze);

    m_pFragmentAppView = new KZFragmentAppView(PageParent());
    // Signals that merely change the page go straight to SwitchPage. Those that also start or end
    // work go through a slot of this class.
    connect(m_pFragmentAppView, &KZFragmentAppView::signalClickedBack, this, &KZModel::SwitchPage);
    connect(m_pFragmentAppView, &KZFragmentAppView::signalClickedErase, this,
        &KZEraseFragmentDataModel::slotFragmentPage);
    AddWidget(FP_APP_LIST, m_pFragmentAppView);

    m_pEraseSafeConfirm = new EraseSafeConfirm(eEraseFragmentDataModel, PageParent());
    m_pEraseSafeConfirm->SetEraseTitleText(tr("Erase Private Fragments"));
    connect(
        m_pEraseSafeConfirm, &EraseSafeConfirm::signalClickedCancelBtn, this, &KZModel::SwitchPage);
    connect(m_pEraseSafeConfirm, &EraseSafeConfirm::SignalSwitchPage, this,
        &KZEraseFragmentDataModel::slotStartErase);
    AddWidget(FP_CONFIRM, m_pEraseSafeConfirm);

    m_pErasing = new EraseDataView(PageParent());
    m_pErasing->SetNextStepText(tr("Next Process: Analyze Data"));
    connect(m_pErasing, &EraseDataView::signalEraseDataClickedStopBtn, this,
        &KZEraseFragmentDataModel::slotEraseStop);
    AddWidget(FP_ERASING, m_pErasing);

    m_pDeviceRestartView
        = new DeviceRestartView(eEraseFragmentDataModel, ETYPE_RESTART, PageParent());
    connect(m_pDeviceRestartView, &DeviceRestartView::SignalSwitchPage, this,
        &KZEraseFragmentDataModel::slotRestoreStop);
    AddWidget(FP_RESTARTING, m_pDeviceRestartView);

    m_pStopped = new ErasingReturnView(PageParent());
    m_pStopped->SetReturnShowImage(0, ErasingReturnView::SS_BEFORE_RESTORE);
    connect(m_pStopped, &ErasingReturnView::SignalSwitchPage, this, &KZModel::SwitchPage);
    AddWidget(FP_STOPPED, m_pStopped);

    m_pFilling = new CompleteEraseView(eEraseFragmentDataModel, PageParent());
    m_pFilling->SetNextStepText(tr("Next Process: Erase Data"));
    connect(m_pFilling, &CompleteEraseView::SignalSwitchPage, this,
        &KZEraseFragmentDataModel::slotFillStop);
    AddWidget(FP_FILLING, m_pFilling);

    EraseAllDataFailureView* pFailed = new EraseAllDataFailureView(PageParent());
    connect(pFailed, &EraseAllDataFailureView::SignalSwitchPage, this, &KZModel::SwitchPage);
    AddWidget(FP_FAILED, pFailed);

    EraseAllDataFinishedView* pFinished = new EraseAllDataFinishedView(PageParent());
    pFinished->setLabelText(tr("Seleted data have been erased completely."));
    connect(pFinished, &EraseAllDataFinishedView::SignalSwitchPage, this, &KZModel::SwitchPage);
    AddWidget(FP_FINISHED, pFinished);

    // Connected after the SwitchPage(FP_START) above, so building the pages does not itself set
    // off slotPageShown.
    connect(m_pStackedWidget, &QStackedWidget::currentChanged, this,
        &KZEraseFragmentDataModel::slotPageShown);
}

// Reads m_pStart, so BuildPages must have run.
void KZEraseFragmentDataModel::FragmentDataGetDeviceInfo()
{
    const DEVICE_DETAIL_INFO stInfo = CGlobalData::GetInstance()->m_stDeviceDetailInfo;
    m_pStart->SetDeviceInfo(stInfo.strDeviceName + " (" + stInfo.strModelName + ")",
        stInfo.ullFreeSpace, stInfo.ullTotalSpace);
}

// Fills four lists that run parallel to kApps. They are cleared and built again for each scan, so
// the shown names follow the language in use at that time.
void KZEraseFragmentDataModel::LoadFragmentApp()
{
    m_strListAppName.clear();
    m_strListAppShowName.clear();
    m_strListAppIcon.clear();
    m_strListAppNoDataIcon.clear();
    const QString strImages = gSkin.GetImagePath();
    for (const FragmentApp& stApp : kApps) {
        m_strListAppName << QLatin1String(stApp.pszName);
        m_strListAppShowName << tr(stApp.pszName);
        m_strListAppIcon << strImages + "fragments_" + stApp.pszImage + ".png";
        m_strListAppNoDataIcon << strImages + "fragments_" + stApp.pszImage + "_no_data.png";
    }
}

// Ends the run and drops what belongs to it. It has to bear repeated calls: a stop slot calls it
// directly, and the page it then shows may call it again through slotPageShown.
void KZEraseFragmentDataModel::endRun()
{
    m_obRun.End();
    m_bSecondSizeScan = false;
    stopLockPoller();
}

void KZEraseFragmentDataModel::stopLockPoller()
{
    // The poller ends at its next step and then frees itself; nothing it
    // still reports is heard.
    if (m_pLockPoller)
        m_pLockPoller->RequestStop();
    // Clearing the pointer is what silences the old poller: the handlers in SetFragmentSwitchPage
    // compare their own poller with this member and ignore the report when they differ.
    m_pLockPoller = nullptr;
}

// Takes the index from the stacked widget and compares it with the FP_ numbers, so each page must
// sit in the stack at the index its number names. Because of this slot, code that shows one of
// these four pages need not call endRun itself.
void KZEraseFragmentDataModel::slotPageShown(int nPage)
{
    switch (nPage) {
    case FP_START:
    case FP_STOPPED:
    case FP_FAILED:
    case FP_FINISHED:
        endRun();
        break;
    default:
        break;
    }
}

// Turns the gap between stored and current size into units, counting growth and shrinkage alike.
// With 50000000 stored and 46000000 now, the gap of 4000000 passes the threshold and gives 390
// units; a gap of 3000000 stays below it and gives 0.
qint64 KZEraseFragmentDataModel::FragmentUnits(qint64 llStored, qint64 llCurrent)
{
    const qint64 llDiff = qAbs(llStored - llCurrent);
    return llDiff >= kFragmentThreshold ? llDiff / kFragmentUnit : 0;
}

// Starts a new run. endRun comes first because it clears m_bSecondSizeScan; with the flag still
// set, the coming size report would go to secondSizePass.
void KZEraseFragmentDataModel::slotScanAppSize(int nPage)
{
    endRun();
    m_obRun.Begin();
    // The history read here is kept for the whole run: firstSizePass compares with it, and
    // secondSizePass changes it and writes it back.
    m_vecDevHistory.clear();
    CommonTools::ReadDevHistoryRecord(m_vecDevHistory);
    LoadFragmentApp();
    MainView::GetMainView()->SetControlWidgetEnabled(false);
    // The answer arrives in slotAppSizeCallback. The list must be loaded by now, as it names the
    // apps to measure.
    CController::GetInstance()->PostLoadAppSizeTask(m_strListAppName);
    SwitchPage(nPage);
}

void KZEraseFragmentDataModel::slotAnalyzeStopClicked()
{
    // The page has cancelled the backup; nothing of this run may follow,
    // the size measurement included.
    if (m_obRun.IsRunning() && m_pAnalyze->form().pushButton_2->isHidden()) {
        // The run ends before the tasks are cancelled, so a report caused by the cancelling no
        // longer counts.
        endRun();
        CController::GetInstance()->PostCancalAllTask();
    }
}

// One signal serves both measurements, and the flag decides which pass gets the result.
void KZEraseFragmentDataModel::slotAppSizeCallback()
{
    if (!m_obRun.IsMyReport())
        return;
    if (m_bSecondSizeScan)
        secondSizePass();
    else
        firstSizePass();
}

// Compares the measured sizes with the history, fills the shared cell list and then starts the
// backup. The list page is not shown yet; that happens when the backup reports that it is done.
void KZEraseFragmentDataModel::firstSizePass()
{
    CGlobalData* pStore = CGlobalData::GetInstance();
    pStore->m_obLFragmentApp.clear();
    const DEVICE_DETAIL_INFO stInfo = pStore->m_stDeviceDetailInfo;
    const QMap<QString, unsigned long long> mapSizes = pStore->m_mapAppSize;
    // The starting point for a device without history. If the history holds its key more than
    // once, the last record is taken.
    DEV_HISTORY_RECORD stRecord(stInfo.strDeviceId);
    for (const DEV_HISTORY_RECORD& stKept : m_vecDevHistory) {
        if (stKept.strDevKey == stInfo.strDeviceId)
            stRecord = stKept;
    }
    const bool bChinese
        = g_sAppLanguage.compare(QLatin1String("Chinese"), Qt::CaseInsensitive) == 0;
    for (int i = 0; i < m_strListAppName.size() && i < kAppCount; ++i) {
        PHOTO_INFO stCell;
        stCell.llId = quint64(i);
        // WeChat gets its translated name when the language is Chinese. The other cells keep the
        // plain name, which SendEraseTask compares and uses as the key of the selection.
        stCell.strName
            = (i == kWeChatIndex && bChinese) ? m_strListAppShowName.at(i) : m_strListAppName.at(i);
        unsigned long long ullCurrent = 0;
        measuredSize(mapSizes, m_strListAppName.at(i), ullCurrent);
        // An app that is absent or empty counts as 0. Without this test its whole stored size
        // would pass as fragments: 50000000 stored and 0 measured would show 4882 units. The qMin
        // keeps a huge unsigned size from turning negative in the cast.
        stCell.llSize = ullCurrent == 0
            ? 0
            : FragmentUnits(
                storedSize(stRecord, i), qint64(qMin<unsigned long long>(ullCurrent, LLONG_MAX)));
        // Apps with something to erase start out ticked and the rest unticked, with the matching
        // icon.
        stCell.bChecked = stCell.llSize > 0;
        stCell.strPath = stCell.bChecked ? m_strListAppIcon.at(i) : m_strListAppNoDataIcon.at(i);
        pStore->m_obLFragmentApp.append(stCell);
    }
    // The view works on the shared list itself through this pointer, and SendEraseTask later reads
    // the ticks from that same list.
    m_pFragmentAppView->initData(&pStore->m_obLFragmentApp);
    MainView::GetMainView()->SetControlWidgetEnabled(false);
    CController::GetInstance()->PostBackupDevDataTask();
}

// Records the sizes after the erase, so that the next scan measures against them. Sizes are taken
// over for the ticked apps and merged into the record of this device.
void KZEraseFragmentDataModel::secondSizePass()
{
    CGlobalData* pStore = CGlobalData::GetInstance();
    const QMap<QString, unsigned long long> mapSizes = pStore->m_mapAppSize;
    DEV_HISTORY_RECORD stWorking(pStore->m_stDeviceDetailInfo.strDeviceId);
    for (int i = 0; i < m_strListAppName.size() && i < kAppCount; ++i) {
        unsigned long long ullSize = 0;
        // Marks a size the device did not report; the merge below skips this value.
        const QString strNew = measuredSize(mapSizes, m_strListAppName.at(i), ullSize)
            ? QString::number(ullSize)
            : QStringLiteral("-1");
        // The ticks are still needed here, which is why the shared list is cleared after this loop
        // and not before.
        if (i < pStore->m_obLFragmentApp.size() && pStore->m_obLFragmentApp.at(i).bChecked)
            stWorking.*kApps[i].pSize = strNew;
    }
    auto it = std::find_if(m_vecDevHistory.begin(), m_vecDevHistory.end(),
        [&](const DEV_HISTORY_RECORD& stKept) { return stKept.strDevKey == stWorking.strDevKey; });
    if (it == m_vecDevHistory.end()) {
        // A device without a record gets the working record as it stands, "-1" fields included.
        m_vecDevHistory.push_back(stWorking);
    } else {
        for (const FragmentApp& stApp : kApps) {
            // A kept value survives where nothing new was measured: with "900000" kept for Kik and
            // "-1" now, "900000" stays, while a new "850000" replaces it.
            if (stWorking.*stApp.pSize != QLatin1String("-1"))
                (*it).*stApp.pSize = stWorking.*stApp.pSize;
        }
    }
    m_bSecondSizeScan = false;
    pStore->m_obLFragmentApp.clear();
    const bool bRecorded = CommonTools::WriteDevHistoryRecord(m_vecDevHistory);
    m_vecDevHistory.clear();
    MainView::GetMainView()->SetControlWidgetEnabled(true);
    // Showing this page also ends the run through slotPageShown. It comes before the notice below,
    // so the result is already up when the notice appears.
    SwitchPage(FP_FINISHED);
    // Told once: the next scan would measure the fragments against the sizes
    // from before this erase.
    if (!bRecorded)
        UnsavedFileNotice::ShowOnce(this,
            tr("The app sizes measured after this erase could not be saved, so the next scan "
               "of the private fragments measures against older sizes."),
            CommonTools::CleanIniPath(), QString());
}

// Handles progress, completion and failure of the backup. What nParam means depends on the type:
// progress in the first case, an error code in the last.
void KZEraseFragmentDataModel::slotFragmentBackupCallback(int nNotifyType, int nParam)
{
    if (!m_obRun.IsMyReport())
        return;
    if (nNotifyType == CBT_BACKUP_PROGRESS) {
        emit signalUpdateBackupData(nParam);
    } else if (nNotifyType == CBT_BACKUP_DONE) {
        MainView::GetMainView()->SetControlWidgetEnabled(true);
        // The cells were filled by firstSizePass before the backup was posted, so the list is
        // ready to show.
        SwitchPage(FP_APP_LIST);
        emit signalUpdateBackupData(1);
    } else {
        // Going back to the start page also ends the run, so a new scan is needed after a failed
        // backup.
        SwitchPage(FP_START);
        MainView::GetMainView()->SetControlWidgetEnabled(true);
        // The stop code is a stop only when this program stopped the backup.
        if (nParam != DEC_STOPPED || !CController::GetInstance()->WasStopAsked(TT_BACKUP))
            ShowDeviceErrorBox(nParam, this);
    }
}

void KZEraseFragmentDataModel::slotFragmentPage(int nPage)
{
    m_pEraseSafeConfirm->SetChangeIcon(QStringLiteral("erase_fragments_icon.png"));
    SwitchPage(nPage);
}

// Starts the erase part of a run that a scan has begun; without such a run it does nothing. The
// page number is ignored, because the number of fill passes decides which page comes next.
void KZEraseFragmentDataModel::slotStartErase(int)
{
    if (!m_obRun.IsRunning())
        return;
    // The erase part of the run starts afresh: timers of before are void.
    m_obRun.Renew();
    m_mapSelectedApp.clear();
    // True means that no report is awaited. SendEraseTask sets a flag to false when it posts that
    // app's task, so an app that was not chosen never holds up CheckEraseFinish.
    m_bWhatsAppErased = m_bWeChatErased = m_bKikErased = m_bViberErased = true;
    m_bEraseFailed = false;
    m_bRestorePosted = false;
    MainView::GetMainView()->SetControlWidgetEnabled(false);
    m_pErasing->ReInitCtrl();
    m_pFilling->SetInitLable();
    // The first value counts down as passes finish, the second stays as the total for the
    // progress. Both are read afresh from the confirm page for each erase.
    m_nRemainFillTimes = m_pEraseSafeConfirm->m_nFillTimes;
    m_nFillTimes = m_pEraseSafeConfirm->m_nTotalFillTimes;
    if (m_nFillTimes > 0) {
        CController::GetInstance()->PostFillDataTask();
        SwitchPage(FP_FILLING);
    } else {
        SendEraseTask();
    }
}

// The page check drops fill reports that arrive once the fill page has been left.
void KZEraseFragmentDataModel::SlotFragmentFillCallback(int nNotifyType, int nParam)
{
    if (!m_obRun.IsMyReport() || CurrentPageIndex() != FP_FILLING)
        return;
    if (nNotifyType == CBT_SUCCESS) {
        // With two passes the count starts at 2: the first success sets it to 1 and posts another
        // fill, the second leads to the erase. With one pass the first success already leads
        // there.
        if (m_nRemainFillTimes == 2) {
            m_nRemainFillTimes = 1;
            CController::GetInstance()->PostFillDataTask();
        } else {
            SendEraseTask();
        }
    } else if (nNotifyType == CBT_PROGRESS) {
        const int nTotal = qMax(1, m_nFillTimes);
        // Maps the passes onto one scale of 100. With two passes, 60 percent of the first gives 0
        // + 30 = 30 and 60 percent of the second gives 50 + 30 = 80; with a single pass the value
        // is shown unchanged. The qMax above rules out a division by zero.
        m_pFilling->setFillProgress((nTotal - m_nRemainFillTimes) * 50 + nParam / nTotal);
    } else {
        MainView::GetMainView()->SetControlWidgetEnabled(true);
        SwitchPage(FP_FAILED);
    }
}

// Posts the erase tasks for the ticked cells and lowers the matching flag before each post, so
// that the report finds its flag waiting. The selection map is filled for the list on the erasing
// page.
void KZEraseFragmentDataModel::SendEraseTask()
{
    CController* pController = CController::GetInstance();
    const std::vector<unsigned long long> vNoIds;
    for (const PHOTO_INFO& stCell : CGlobalData::GetInstance()->m_obLFragmentApp) {
        if (!stCell.bChecked)
            continue;
        m_mapSelectedApp[stCell.strName] = true;
        // The plain names: the cells hold them untranslated.
        if (stCell.strName == QLatin1String("WhatsApp")) {
            m_bWhatsAppErased = false;
            pController->PostEraseWhatsAppDataTask(ET_DELETED, vNoIds);
        } else if (stCell.strName == QLatin1String("Kik")) {
            m_bKikErased = false;
            pController->PostEraseKikDataTask(ET_DELETED, vNoIds);
        } else if (stCell.strName == QLatin1String("Viber")) {
            m_bViberErased = false;
            pController->PostEraseViberDataTask(ET_DELETED, vNoIds);
        }
    }
    m_pErasing->ResetFragmentData(eEraseFragmentDataModel, &m_mapSelectedApp);
    SwitchPage(FP_ERASING);
    // If no task was posted, no report will come to move things on, so the check is made once
    // here. It must follow SwitchPage, because CheckEraseFinish acts on the erasing page alone.
    CheckEraseFinish();
}

// Common end of the four erase slots, with bFlag as the flag of the reporting app. A flag that is
// already true means nothing was awaited or the report is a repeat, and it is ignored. A failure
// is noted but does not end the erase at once; the remaining reports are still awaited.
void KZEraseFragmentDataModel::eraseReported(bool& bFlag, int nNotifyType)
{
    if (bFlag)
        return;
    bFlag = true;
    if (!m_obRun.IsMyReport())
        return;
    if (nNotifyType != CBT_SUCCESS)
        m_bEraseFailed = true;
    CheckEraseFinish();
}

void KZEraseFragmentDataModel::slotEraseWhatappsData(int nNotifyType, int)
{
    eraseReported(m_bWhatsAppErased, nNotifyType);
}

void KZEraseFragmentDataModel::slotEraseWechatData(int nNotifyType, int)
{
    eraseReported(m_bWeChatErased, nNotifyType);
}

void KZEraseFragmentDataModel::slotEraseViberData(int nNotifyType, int)
{
    eraseReported(m_bViberErased, nNotifyType);
}

void KZEraseFragmentDataModel::slotEraseKikData(int nNotifyType, int)
{
    eraseReported(m_bKikErased, nNotifyType);
}

// Called after each report and once after posting. It goes on when the four flags are true, and
// then to the failure page or to the restore, depending on whether one of the tasks failed.
void KZEraseFragmentDataModel::CheckEraseFinish()
{
    if (!m_obRun.IsMyReport() || CurrentPageIndex() != FP_ERASING || m_bRestorePosted)
        return;
    if (!(m_bWhatsAppErased && m_bWeChatErased && m_bKikErased && m_bViberErased))
        return;
    if (m_bEraseFailed) {
        // A failed erase restores nothing.
        MainView::GetMainView()->SetControlWidgetEnabled(true);
        SwitchPage(FP_FAILED);
        return;
    }
    waitThenRestore();
}

void KZEraseFragmentDataModel::waitThenRestore()
{
    // Set before the wait, so that another call of CheckEraseFinish during it cannot start a
    // second restore.
    m_bRestorePosted = true;
    MainView::GetMainView()->SetControlWidgetEnabled(false);
    // The timer goes through m_obRun so that it is tied to this run and loses its effect when the
    // run is renewed.
    m_obRun.After(m_nWaitMs, this, [this]() { slotWaitTime(); });
}

// Looks at the run and the page again, since the user may have pressed Stop during the wait.
void KZEraseFragmentDataModel::slotWaitTime()
{
    if (!m_obRun.IsRunning() || CurrentPageIndex() != FP_ERASING)
        return;
    // The restart page is up before the restore reports, so that it follows
    // the whole restore.
    SwitchPage(FP_RESTARTING);
    CController::GetInstance()->PostRestoreDevDataTask(RT_AFTER_SELECTIVE_ERASE);
}

// Begins the second measurement of a run. The app names loaded by the scan are used again, and the
// result ends up in secondSizePass.
void KZEraseFragmentDataModel::SetFragmentSwitchPage()
{
    if (!m_obRun.IsRunning())
        return;
    MainView::GetMainView()->SetControlWidgetEnabled(false);
    // Sizes measured on a locked device would be partial: the measurement
    // waits for the first unlocked reading of a poller of its own.
    stopLockPoller();
    ThreadForLockState* pPoller = new ThreadForLockState();
    // Stored before the signals are connected, because the handlers below identify the current
    // poller by this member. A report of a replaced poller, even one already queued, then fails
    // the comparison.
    m_pLockPoller = pPoller;
    connect(pPoller, &ThreadForLockState::SignalLockState, this, [this, pPoller](int nState) {
        if (pPoller == m_pLockPoller)
            slotLockState(nState);
    });
    // The poller frees itself when its thread ends. The next handler clears the member, so that
    // the destructor does not delete the same object again.
    connect(pPoller, &QThread::finished, pPoller, &QObject::deleteLater);
    connect(pPoller, &QThread::finished, this, [this, pPoller]() {
        if (pPoller == m_pLockPoller)
            m_pLockPoller = nullptr;
    });
    pPoller->start();
}

void KZEraseFragmentDataModel::slotLockState(int nState)
{
    // State 0 is the reading that lets the measurement start; other states are passed over and the
    // poller goes on.
    if (nState != 0 || !m_obRun.IsRunning())
        return;
    // Raised before the task is posted, so that its report is routed to secondSizePass and not
    // taken for a new scan.
    m_bSecondSizeScan = true;
    CController::GetInstance()->PostLoadAppSizeTask(m_strListAppName);
}

// Acts while the analyze page is up; once the backup is done and the app list is shown, a late
// stop changes nothing.
void KZEraseFragmentDataModel::slotScanStop(int nPage)
{
    if (CurrentPageIndex() != FP_ANALYZING)
        return;
    // Must come before the cancelling, otherwise the report of the cancelled backup could be
    // handled as part of this run and switch the page again.
    endRun();
    SwitchPage(nPage);
    MainView::GetMainView()->SetControlWidgetEnabled(true);
    CController::GetInstance()->CancelTask(TT_BACKUP);
}

// Reached after the user has confirmed the stop on the erasing page. As in slotScanStop, the run
// ends first and the tasks are cancelled last.
void KZEraseFragmentDataModel::slotEraseStop(int nPage)
{
    endRun();
    SwitchPage(nPage);
    MainView::GetMainView()->SetControlWidgetEnabled(true);
    CController::GetInstance()->PostCancalAllTask();
}

// Leaves the restart page in one of two ways: a failure goes to the failure page, any other number
// to the stopped page, whatever page it names.
void KZEraseFragmentDataModel::slotRestoreStop(int nPage)
{
    endRun();
    MainView::GetMainView()->SetControlWidgetEnabled(true);
    if (nPage == FP_FAILED) {
        SwitchPage(FP_FAILED);
        return;
    }
    m_pStopped->SetReturnShowImage(0, ErasingReturnView::SS_BEFORE_RESTORE);
    SwitchPage(FP_STOPPED);
}

// Ignores the page number it is given and shows the stopped page. The run is ended first, so
// reports from the cancelled fill cannot lead on to SendEraseTask.
void KZEraseFragmentDataModel::slotFillStop(int)
{
    endRun();
    MainView::GetMainView()->SetControlWidgetEnabled(true);
    CController::GetInstance()->PostCancalAllTask();
    CController::GetInstance()->CancelTask(TT_FILL);
    // The fill comes before the erase here: nothing was deleted yet.
    m_pStopped->SetReturnShowImage(0, ErasingReturnView::SS_BEFORE_RESTORE);
    SwitchPage(FP_STOPPED);
}
