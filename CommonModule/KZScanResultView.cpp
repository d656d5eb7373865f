/*
 * Runs the scan result page: it posts the loaders once the backup has ended, gathers their results
 * per kind and lets the user tick what goes on to the confirmation page. Each loader's report
 * reaches a slot that trims the list to the mode where needed, adds to m_nRecordCount and ends in
 * ResultTail, which refreshes the tree and looks whether the scan is over. slotAllTaskEnd closes
 * the scan once, after a short wait. Ticks live in the records, which boxes and detail views
 * share. PageReset goes back to the state before a scan and raises m_nScanNumber, which voids
 * waiting timers.
 */
#include "KZScanResultView.h"
#include "KZWechatView.h"
#include "PhotoView.h"

#include "CController.h"
#include "CDeviceTime.h"
#include "CSkin.h"
#include "CStrangeCheckbox.h"
#include "CTaskCallback.h"
#include "CommonTools.h"
#include "DeviceErrorText.h"
#include "KZMessageBox.h"
#include "KZModel.h"
#include "KZPicture.h"
#include "ScanningData.h"
#include "UtilityTool.h"

#include <kzdriver/kzdriver.h>

#include <QDebug>
#include <QHideEvent>
#include <QMovie>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>

#include <algorithm>

// Raised by slotAllTaskEnd, lowered by InitData and PageReset. While it is down FreshTreeText
// keeps the boxes disabled, and a click changes record flags only for kinds marked BE_ACT.
bool ScanIsOverFlag = false;

namespace {

// The conversations as they were at the end of the scan, handed out by getDataPacket. QList shares
// its data implicitly, so this copy of the store's list is cheap until one of the two is changed.
QList<SMS_SESSION> m_obLSmsSession;

constexpr int kEndWaitMs = 1000;
constexpr int kLoadPollMs = 200;

CGlobalData* store()
{
    return CGlobalData::GetInstance();
}

// Keeps the order of the kept entries; the others are dropped, not freed.
template <class T, class Pred> void keepIf(QList<T>& obList, Pred fnKeep)
{
    obList.erase(std::remove_if(obList.begin(), obList.end(),
                     [&fnKeep](const T& stEntry) { return !fnKeep(stEntry); }),
        obList.end());
}

// A conversation is kept when one of its messages matches.
template <class T, class Msgs, class Pred>
void keepConversations(QList<T>& obList, Msgs T::*pMessages, Pred fnMatch)
{
    // A kept conversation keeps its messages of the other kind too, and one without messages is
    // dropped, since any_of is false for an empty range.
    keepIf(obList, [&](const T& stChat) {
        const Msgs& vMessages = stChat.*pMessages;
        return std::any_of(vMessages.begin(), vMessages.end(), fnMatch);
    });
}

// The account number after the "-" of a key, 1 for a key without one.
int accountNumber(const QString& strKey)
{
    // The last dash counts: "WeChat Attachment-3" gives 3 and "WeChat" gives 1. Text behind the
    // dash that is no number gives 0.
    const int nDash = strKey.lastIndexOf('-');
    if (nDash < 0)
        return 1;
    return strKey.mid(nDash + 1).toInt();
}

bool isWeChatAttachmentKey(const QString& strKey)
{
    return strKey == QLatin1String("WeChat Attachment") || strKey.contains("WeChat Attachment-")
        || strKey.contains("WeChat\nAttachment-");
}

bool isWeChatKey(const QString& strKey)
{
    // An attachment key does not match, because its "WeChat" is followed by a space or a line
    // break and not by a dash.
    return strKey == QLatin1String("WeChat") || strKey.contains("WeChat-");
}

// Puts an attachment into a photo record. bDeleted and bPlaced are fixed here whatever the source
// says. The tick is copied, so from then on the entry and its source each have their own. Callers
// add the name and date where the source has them.
PHOTO_INFO attachmentPhoto(quint64 llId, const QString& strPath, bool bChecked)
{
    PHOTO_INFO stPhoto;
    stPhoto.llId = llId;
    stPhoto.strPath = strPath;
    stPhoto.bChecked = bChecked;
    stPhoto.bDeleted = true;
    stPhoto.bPlaced = false;
    return stPhoto;
}

PHOTO_INFO weChatPhoto(IWechat* pMessage)
{
    const QString strMedia = CommonTools::fromStdTString(pMessage->strMediaPath);
    const QString strThumb = CommonTools::fromStdTString(pMessage->strThumbPath);
    const bool bVideo = pMessage->nMsgType == 43 || pMessage->nMsgType == 62;
    // A message taken as a video prefers its thumbnail and any other message its media file. Each
    // falls back to the other path when its first choice is empty.
    QString strPath = bVideo ? strThumb : strMedia;
    if (strPath.isEmpty())
        strPath = bVideo ? strMedia : strThumb;
    // The address of the message serves as the id. It is unique among live messages and means
    // something only as long as the message exists.
    PHOTO_INFO stPhoto
        = attachmentPhoto(reinterpret_cast<quintptr>(pMessage), strPath, pMessage->nSelected != 0);
    stPhoto.strName = CommonTools::fromStdTString(pMessage->message);
    stPhoto.tmDate = static_cast<qint64>(pMessage->ullTime);
    stPhoto.strDate = CDeviceTime::ToText(pMessage->ullTime, QStringLiteral("yyyy-MM-dd"));
    stPhoto.nType = pMessage->nMsgType;
    stPhoto.strSuffix = CommonTools::fromStdTString(pMessage->strFileExt);
    return stPhoto;
}

// Turns an app's own conversations into the common OTHER_APP form; fnFill adds what goes beyond
// date and text. A conversation is appended even if fnTake refuses all its messages, so entry i of
// the result belongs to entry i of the input. Callers who want empty ones gone filter before or
// after.
template <class Chat, class Msg, class Fill>
QList<OTHER_APP> toOtherApps(const QList<Chat>& obLChats, const QString& strUnknown,
    std::function<bool(const Msg&)> fnTake, Fill fnFill)
{
    QList<OTHER_APP> obLApps;
    for (const Chat& stChat : obLChats) {
        OTHER_APP stApp;
        stApp.nID = stChat.llId;
        // The title comes first, then the address, then the given word for an unknown partner.
        stApp.strName = !stChat.strTitle.isEmpty() ? stChat.strTitle
            : !stChat.strAddress.isEmpty()         ? stChat.strAddress
                                                   : strUnknown;
        stApp.bIsChecked = stChat.bChecked;
        for (const Msg& stMsg : stChat.vecMessage) {
            if (!fnTake(stMsg))
                continue;
            OTHER_APP_INFO stInfo;
            stInfo.strDate = stMsg.strDate;
            stInfo.strText = stMsg.strText;
            fnFill(stMsg, stInfo);
            stApp.vecMessage.append(stInfo);
        }
        obLApps.append(stApp);
    }
    return obLApps;
}

} // namespace

// ppList may be null. Both ways out give the address of the same static list, which stays valid
// while the program runs, although its content changes with the end of a scan and with a reset.
QList<SMS_SESSION>* getDataPacket(QList<SMS_SESSION>** ppList)
{
    if (ppList)
        *ppList = &m_obLSmsSession;
    return &m_obLSmsSession;
}

KZScanResultView::KZScanResultView(int nMode, ModelIndex eIndex, QWidget* parent)
    : QWidget(parent)
{
    ui.setupUi(this);
    m_bEndPending = true;
    m_bGoToConfirm = m_bScanFinished = m_bLoadPosted = m_bAutoSelected = false;
    ui.label_SizeCount->hide();
    // Has to come after setupUi and before InitCtrl, which puts the scanning picture into the
    // layout created here.
    InitData();
    m_nMode = nMode;
    m_nModelIndex = eIndex;
    m_bShown = false;
    // Also sets m_strImagePath, which the tree nodes built further down need for their pictures.
    InitCtrl();

    ui.btnBack->setFont(gSkin.GetFontStyle(CSkin::FS_15PX));
    ui.btnEraseNow->setFont(gSkin.GetFontStyle(CSkin::FS_15PX));
    for (QWidget* pWidget : std::initializer_list<QWidget*> {
             ui.label_Scan_Type, ui.label_SizeCount, ui.labelInfo_4, ui.pushButton_2 })
        pWidget->setFont(gSkin.GetFontStyle(CSkin::FS_14PX));
    ui.btnBack->SetCustomButtonEnable(false);
    ui.btnEraseNow->SetCustomButtonEnable(false);
    ui.widget_6->setProgressBarTime(0);

    if (m_nMode == 0) {
        InitDeleteFileTypeCtrl();
    } else {
        InitPrivateFileTypeCtrl();
        ui.label_Scan_Type->setText(tr("Private Data"));
    }
    ui.treeWidget_Scan_Type->setFont(gSkin.GetFontStyle(CSkin::FS_14PX));
    ui.treeWidget_Scan_Type->setStyleSheet(QStringLiteral("QTreeView::item{margin:10px;}"));
    FreshTreeData(false);

    // Asks every 200 ms whether a loader is still active after the end has been shown, and lets
    // the erase button be judged again once none is. WaitForLoads starts it and PageReset stops
    // it.
    m_pLoadWaitTimer = new QTimer(this);
    m_pLoadWaitTimer->setInterval(kLoadPollMs);
    connect(m_pLoadWaitTimer, &QTimer::timeout, this, [this] {
        if (CController::GetInstance()->GetActiveTaskKinds() & TK_LOAD)
            return;
        m_pLoadWaitTimer->stop();
        UpdateEraseNowBtn();
    });

    CTaskCallback* pHub = CTaskCallback::GetInstance();
    if (eIndex == eEraseDeletedDataModel || eIndex == eErasePrivateDataModel) {
        connect(pHub, &CTaskCallback::signalBackupDevData, this,
            &KZScanResultView::ShowDevTaskInitEnd, Qt::UniqueConnection);
        connect(this, &KZScanResultView::signalUpdateBackupProcess, this,
            &KZScanResultView::slotUpdateBackupProcess, Qt::UniqueConnection);
    }
    using V = KZScanResultView;
    using H = CTaskCallback;
    // Each of these slots asks AcceptResult first, so a report that comes after a confirmed stop,
    // or while another mode is in front, changes nothing.
    connect(pHub, &H::signalLoadSMSData, this, &V::SlotScanMsgFinished);
    connect(pHub, &H::signalLoadCallendarData, this, &V::SlotScanCalendarFinished);
    connect(pHub, &H::signalLoadCallLogData, this, &V::SlotScanCallhistoryFinished);
    connect(pHub, &H::signalLoadNoteData, this, &V::SlotScanNoteFinished);
    connect(pHub, &H::signalLoadSafariHistoryData, this, &V::SlotScanSafariHistoryFinished);
    connect(pHub, &H::signalLoadPhotoAndVideoData, this, &V::SlotScanPhotoFinished);
    connect(pHub, &H::signalLoadWhatsAppData, this, &V::SlotScanWhatappsFinished);
    connect(pHub, &H::signalLoadViberData, this, &V::SlotScanViberFinished);
    connect(pHub, &H::signalLoadLineData, this, &V::SlotScanLineFinished);
    connect(pHub, &H::signalLoadKikData, this, &V::SlotScanKikFinished);
    connect(pHub, &H::signalLoadWeChatData, this, &V::SlotScanWeChatFinished);
    // Bookmarks and voice memos belong to the deleted-data scan, cookies and cache to the
    // private-data scan. The split has to match the loaders posted in ShowDevTaskInitEnd.
    if (eIndex == eEraseDeletedDataModel) {
        connect(pHub, &H::signalLoadBookMarkData, this, &V::SlotScanBookmarkFinished);
        connect(pHub, &H::signalLoadVoiceMemosData, this, &V::SlotScanVoiceFinished);
    } else if (eIndex == eErasePrivateDataModel) {
        connect(pHub, &H::signalLoadSafariCookieData, this, &V::SlotScanSafariCookieFinished);
        connect(pHub, &H::signalLoadSafariCacheData, this, &V::SlotScanSafariCacheFinished);
    }
    // Both ends are this object, so the slot runs inside the emit, before ResultTail goes on.
    connect(this, &V::SignalScanOver, this, &V::slotAllTaskEnd);
}

KZScanResultView::~KZScanResultView() = default;

void KZScanResultView::InitCtrl()
{
    m_strImagePath = gSkin.GetImagePath();
    ui.btnBack->SetCustomButtonTextPos(QRect(QPoint(0, 0), QPoint(109, 29)));
    ui.btnBack->SetCustomButtonBkFileName(QStringLiteral("back_button_normal.png"),
        QStringLiteral("back_button_hover.png"), QStringLiteral("back_button_pressing.png"),
        QStringLiteral("back_button_pressing.png"), QStringLiteral("back_button_disable.png"));
    ui.btnBack->SetCustomButtonTextColor(
        QColor(41, 144, 255), Qt::white, Qt::white, Qt::white, Qt::white);
    ui.btnEraseNow->SetCustomButtonTextPos(QRect(QPoint(0, 0), QPoint(109, 29)));
    ui.btnEraseNow->SetCustomButtonBkFileName(QStringLiteral("button110_2_normal.png"),
        QStringLiteral("button110_hover.png"), QStringLiteral("button110_pressing.png"),
        QStringLiteral("button110_pressing.png"), QStringLiteral("button110_disable.png"));
    ui.btnEraseNow->SetCustomButtonTextColor(Qt::white, Qt::white, Qt::white, Qt::white, Qt::white);
    ui.pushButton_2->SetCustomButtonBkFileName(QStringLiteral("stop_button_normal.png"),
        QStringLiteral("stop_button_hover.png"), QStringLiteral("stop_button_pressing.png"),
        QString(), QString());
    ui.pushButton_2->SetCustomButtonTextColor(
        Qt::white, Qt::white, Qt::white, Qt::white, Qt::white);
    ui.pushButton_2->SetCustomButtonTextPos(QRect(QPoint(0, 0), QPoint(59, 23)));

    QPalette obPalette = ui.label_Scan_Type->palette();
    obPalette.setColor(QPalette::All, QPalette::WindowText, gSkin.GetColorStyle(CSkin::CS_SLATE));
    ui.label_Scan_Type->setPalette(obPalette);

    m_pScanningData = new ScanningData(ui.widget_2);
    m_pScanningData->setGeometry(0, 0, ui.widget_2->width(), ui.widget_2->height());
    m_pRightLayout->addWidget(m_pScanningData);
    m_pScanningData->Start(m_strImagePath + "erase_scanning_data.gif", 1);

    QMovie* pMovie = new QMovie(
        KZPicture::File(m_strImagePath + "device_mini.png"), QByteArray(), ui.labelImageMini_2);
    ui.labelImageMini_2->setMovie(pMovie);
    pMovie->start();
    ui.widget_6->setGif(m_strImagePath + "cache_clean_process_540x6.gif");

    QTreeWidget* pTree = ui.treeWidget_Scan_Type;
    pTree->setColumnCount(3);
    pTree->setColumnWidth(0, 20);
    pTree->setColumnWidth(1, 20);
    pTree->setColumnWidth(2, 110);
    // The names take what is left of the width, so the tree never scrolls
    // sideways over the boxes when an item becomes current.
    pTree->header()->setSectionResizeMode(2, QHeaderView::Stretch);
    pTree->setFrameShape(QFrame::NoFrame);
    pTree->setFocusPolicy(Qt::NoFocus);
    pTree->setRootIsDecorated(false);
    QPalette obTree = pTree->palette();
    obTree.setColor(QPalette::Inactive, QPalette::Text, gSkin.GetColorStyle(CSkin::CS_SLATE));
    obTree.setColor(QPalette::All, QPalette::Highlight, QColor(229, 242, 255));
    obTree.setColor(QPalette::All, QPalette::HighlightedText, QColor(0, 0, 0));
    pTree->setPalette(obTree);
    connect(pTree, &QTreeWidget::itemClicked, this, &KZScanResultView::TreeItemClicked);
    // Without a horizontal scroll bar a click on a name must not move the
    // boxes out of sight.
    QScrollBar* pSideways = pTree->horizontalScrollBar();
    connect(pSideways, &QScrollBar::valueChanged, pSideways, [pSideways](int nValue) {
        if (nValue != 0)
            pSideways->setValue(0);
    });

    connect(ui.pushButton_2, &QPushButton::clicked, this, &KZScanResultView::OnClickedStopBtn);
    connect(ui.btnEraseNow, &QPushButton::clicked, this, &KZScanResultView::OnClickedEraseNowBtn);
    connect(ui.btnBack, &QPushButton::clicked, this, &KZScanResultView::OnClickedBackBtn);
}

void KZScanResultView::InitData()
{
    m_bScanFinished = false;
    // These go down together: a flag left up from the last scan would count as a report in
    // AllKindsReported and could end the next scan early.
    for (bool* pFlag : { &m_bMsgScanFinished, &m_bPhotoScanFinished, &m_bNoteScanFinished,
             &m_bCallhistoryScanFinished, &m_bWhatsAppScanFinished, &m_bSafariHistoryScanFinished,
             &m_bSafariCookieScanFinished, &m_bSafariCacheScanFinished, &m_bViberScanFinished,
             &m_bLineScanFinished, &m_bKikScanFinished, &m_bWeChatScanFinished,
             &m_bCalendarScanFinished, &m_bBookmarkScanFinished, &m_bVoiceScanFinished,
             &m_bContactFiltered, &m_bGoToConfirm })
        *pFlag = false;
    ScanIsOverFlag = false;
    m_nRecordCount = 0;
    m_nLoadProgress = 0;
    m_pCurrentItem = nullptr;

    // The views are gone already (FreeMemory) or were never made.
    for (int i = 0; i < SK_COUNT; ++i)
        Kind(ScanKind(i)).pfnDropView(*this);
    m_wechatViewList.clear();
    m_wechatAttachmentViewList.clear();
    m_obLWeChatAttachPhoto.clear();
    wechatAttachmentListBoxes.clear();
    m_nWechatIndex = 0;

    // Made once and kept through later resets, since a widget can hold only one layout.
    if (!m_pRightLayout) {
        m_pRightLayout = new QHBoxLayout(ui.widget_2);
        m_pRightLayout->setObjectName(QStringLiteral("horiznalLayout"));
        m_pRightLayout->setSpacing(0);
        m_pRightLayout->setContentsMargins(0, 0, 0, 0);
    }
    ui.widget_2->setFont(gSkin.GetFontStyle(CSkin::FS_17PX));
    ui.labelInfo_4->setText(tr("Loading data, please wait..."));
    ui.label_SizeCount->setText(QString::number(m_nRecordCount));
}

// ---- showing, hiding, leaving ----

void KZScanResultView::showEvent(QShowEvent* event)
{
    m_bShown = true;
    // Coming back from the confirmation ends the keeping of the result, so the next hide resets
    // the page unless the erase button is pressed again.
    m_bGoToConfirm = false;
    QWidget::showEvent(event);
}

void KZScanResultView::hideEvent(QHideEvent* event)
{
    // A minimised window hides its children too; the page stays. A page
    // already hidden with its model (a removal switches the hidden model to
    // page 0 after disabling the tabs) is not reset again, nor one that the
    // closing main window hides while it is destroyed.
    if (!event->spontaneous() && m_bShown) {
        m_bShown = false;
        MainView* pMain = MainView::GetMainView();
        // On the way to the confirmation page the result is kept, because it is still needed
        // there. Other ways of leaving drop it.
        if (!m_bGoToConfirm && pMain) {
            PageReset();
            pMain->SetControlWidgetEnabled(true);
        }
    }
    QWidget::hideEvent(event);
}

// While the confirmation page is up this page is hidden already and gets no further hideEvent. The
// kept result is therefore dropped on two other signs: the model itself is hidden, or the stack
// moves to a page that is neither the result nor the confirmation.
void KZScanResultView::FollowModel(KZModel* pModel)
{
    pModel->installEventFilter(this);
    if (QStackedWidget* pStack = pModel->findChild<QStackedWidget*>()) {
        connect(pStack, &QStackedWidget::currentChanged, this, [this](int nPage) {
            if (nPage != EP_SCAN_RESULT && nPage != EP_CONFIRM)
                DiscardKeptResult();
        });
    }
}

bool KZScanResultView::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pEvent->type() == QEvent::Hide && !pEvent->spontaneous())
        DiscardKeptResult();
    return QWidget::eventFilter(pWatched, pEvent);
}

void KZScanResultView::DiscardKeptResult()
{
    // The reset lowers m_bGoToConfirm, so when both signs come for the same leave, the second
    // finds nothing to do.
    if (m_bGoToConfirm && !m_bShown && MainView::GetMainView())
        InitWhileLeave();
}

void KZScanResultView::OnClickedBackBtn()
{
    if (!KZMessageBox::AskGoBack(this))
        return;
    // Reset before the switch: m_bShown is down by then, so the hideEvent that the switch brings
    // does not reset a second time.
    PageReset();
    emit SignalSwitchPage(EP_START);
    if (MainView* pMain = MainView::GetMainView())
        pMain->SetControlWidgetEnabled(true);
}

void KZScanResultView::FreeMemory()
{
    delete m_pScanningData;
    // Stays null until InitWhileFinish makes a new one, which is why HideAllChildView and
    // FinishScanEnd test for it.
    m_pScanningData = nullptr;
    // The views go before the lists they show are emptied, the WeChat views
    // before the store's tree is freed.
    for (int i = 0; i < SK_COUNT; ++i)
        Kind(ScanKind(i)).pfnDropView(*this);
    qDeleteAll(m_wechatViewList);
    m_wechatViewList.clear();
    qDeleteAll(m_wechatAttachmentViewList);
    m_wechatAttachmentViewList.clear();
    RemoveAccountNodes();
}

// ---- the scan ----

bool KZScanResultView::Gate() const
{
    // The hub's signals reach each page that is connected to it, so a page acts on them only while
    // its own mode is the current one. Without a main window it does not act at all.
    MainView* pMain = MainView::GetMainView();
    return pMain && pMain->GetCurrentModelIndex() == m_nModelIndex;
}

// Type 25 posts the loaders, type 29 goes back to the start page with an error box where one is
// due, and other types pass nParam on as progress.
void KZScanResultView::ShowDevTaskInitEnd(int nType, int nParam)
{
    if (!Gate()
        || (m_nModelIndex != eEraseDeletedDataModel && m_nModelIndex != eErasePrivateDataModel))
        return;
    qDebug() << "--------type:" << nType << "-----nParam:" << nParam;
    // A backup that ends after a confirmed stop ends as stopped.
    if (nType == 25 && m_bStopPending) {
        nType = 29;
        nParam = DEC_STOPPED;
    }
    if (nType == 29) {
        // Lowered first, so that the fallback timer started by the stop button finds its work
        // done.
        m_bStopPending = false;
        if (MainView* pMain = MainView::GetMainView())
            pMain->SetControlWidgetEnabled(true);
        emit SignalSwitchPage(EP_START);
        // The stop code is a stop only when this program stopped the backup.
        if (nParam != DEC_STOPPED || !CController::GetInstance()->WasStopAsked(TT_BACKUP))
            ShowDeviceErrorBox(nParam, this);
        return;
    }
    if (nType == 25) {
        if (MainView* pMain = MainView::GetMainView())
            pMain->SetControlWidgetEnabled(false);
        CController* pController = CController::GetInstance();
        if (m_nModelIndex == eEraseDeletedDataModel) {
            pController->PostLoadSMSDataTask();
            pController->PostLoadCallendarDataTask();
            pController->PostLoadCallLogDataTask();
            pController->PostLoadNoteDataTask();
            pController->PostLoadSafariHistoryDataTask();
            pController->PostLoadBookMarkDataTask();
            pController->PostLoadPhotoAndVideoDataTask();
            pController->PostLoadVoiceMemosDataTask();
            pController->PostLoadWhatsAppDataTask(ET_DELETED);
            pController->PostLoadViberDataTask(ET_DELETED);
            pController->PostLoadLineDataTask(ET_DELETED);
            pController->PostLoadKikDataTask(ET_DELETED);
            pController->PostLoadWeChatDataTask(ET_DELETED);
            // The result slots filter by this value: 0 keeps deleted records and 1 keeps existing
            // ones. It is set together with the loaders it belongs to.
            m_nMode = 0;
        } else {
            pController->PostLoadSMSDataTask();
            pController->PostLoadCallendarDataTask();
            pController->PostLoadPhotoAndVideoDataTask();
            pController->PostLoadNoteDataTask();
            pController->PostLoadCallLogDataTask();
            pController->PostLoadWhatsAppDataTask(ET_EXISTING);
            pController->PostLoadSafariHistoryDataTask();
            pController->PostLoadSafariCookieDataTask();
            pController->PostLoadSafariCacheDataTask();
            pController->PostLoadViberDataTask(ET_EXISTING);
            pController->PostLoadLineDataTask(ET_EXISTING);
            pController->PostLoadKikDataTask(ET_EXISTING);
            pController->PostLoadWeChatDataTask(ET_EXISTING);
            m_nMode = 1;
        }
        // From here on AcceptResult lets reports in, and the stop button cancels the loaders where
        // it would have cancelled the backup before.
        m_bLoadPosted = true;
        return;
    }
    emit signalUpdateBackupProcess(nParam);
}

void KZScanResultView::slotUpdateBackupProcess(int nValue)
{
    // A value of 100 is shown as 99, so the bar does not look finished while the loaders still
    // have to run.
    ui.widget_6->setProgressBarTime(qMin(nValue, 99));
}

// The common end of the result slots. The caller has added to m_nRecordCount and passes its own
// finished flag, which has to be up before the tree is refreshed, because a kind that has not
// reported is shown with 0.
void KZScanResultView::ResultTail(bool& bFinished)
{
    bFinished = true;
    if (m_nRecordCount > 0) {
        ui.label_SizeCount->setText(QString::number(m_nRecordCount));
        ui.label_SizeCount->show();
    }
    ui.labelInfo_4->setText(tr("records detected."));
    FreshTreeData(true);
    // Thirteen loaders are posted in either mode, so the reports bring the bar to 78 in mode 0 and
    // to 65 in mode 1. The cap below covers repeated reports.
    if (m_nMode == 0)
        m_nLoadProgress += 6;
    else if (m_nMode == 1)
        m_nLoadProgress += 5;
    if (m_nLoadProgress >= 101)
        m_nLoadProgress = 99;
    ui.widget_6->setProgressBarTime(m_nLoadProgress);
    if (m_nModelIndex == eEraseDeletedDataModel)
        CheckDeleteScanOver();
    else if (m_nModelIndex == eErasePrivateDataModel)
        CheckPrivateScanOver();
    if (m_nRecordCount > 0 && !m_bAutoSelected)
        NoBodyClickedTree();
}

bool KZScanResultView::AllKindsReported() const
{
    // Only the kinds that TreeOrder lists for the mode are asked, so a kind that is not scanned in
    // it cannot hold the end back.
    for (ScanKind eKind : TreeOrder(m_nMode)) {
        if (!KindReported(eKind))
            return false;
    }
    return true;
}

void KZScanResultView::CheckDeleteScanOver()
{
    if (AllKindsReported()) {
        m_bScanFinished = true;
        emit SignalScanOver();
    }
}

void KZScanResultView::CheckPrivateScanOver()
{
    if (AllKindsReported()) {
        qDebug() << "All Has Over";
        m_bScanFinished = true;
        emit SignalScanOver();
    }
}

void KZScanResultView::NoBodyClickedTree()
{
    // A kind the user has picked already is left alone. Otherwise the first enabled node, which is
    // the first with records, is opened so that the panel does not stay on the scanning picture.
    if (m_pCurrentItem)
        return;
    QTreeWidget* pTree = ui.treeWidget_Scan_Type;
    for (int i = 0; i < pTree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* pItem = pTree->topLevelItem(i);
        if (pItem->flags() & Qt::ItemIsEnabled) {
            TreeItemClicked(pItem, 0);
            pItem->setSelected(true);
            break;
        }
    }
    // Raised even if no node was enabled, so the search is made once per scan.
    m_bAutoSelected = true;
}

void KZScanResultView::slotAllTaskEnd()
{
    // The last report and a confirmed stop both lead here. The first of them passes, and the flag
    // stays down until the next reset.
    if (!m_bEndPending)
        return;
    m_bEndPending = false;
    if (Gate()) {
        qDebug() << "load data End!";
        // When both lists already share their data, an assignment would change nothing.
        if (!m_obLSmsSession.isSharedWith(store()->m_obLSmsSession))
            m_obLSmsSession = store()->m_obLSmsSession;
        // Raised before the wait, so boxes enabled from now on take clicks. The erase button stays
        // off until m_bEndShown follows in FinishScanEnd.
        ScanIsOverFlag = true;
        // Late results and clicks are handled meanwhile; a reset before the
        // wait is over drops the rest of this end.
        const int nScan = m_nScanNumber;
        QTimer::singleShot(kEndWaitMs, this, [this, nScan] { FinishScanEnd(nScan); });
        return;
    }
    if (m_bScanFinished) {
        if (MainView* pMain = MainView::GetMainView())
            pMain->SetControlWidgetEnabled(true);
    }
}

void KZScanResultView::FinishScanEnd(int nScan)
{
    if (nScan != m_nScanNumber)
        return;
    // Has to come before UpdateEraseNowBtn below, which keeps the button off while this is false.
    m_bEndShown = true;
    // Refreshed once more because ScanIsOverFlag is up now, and that enables the boxes of kinds
    // with records.
    FreshTreeData(true);
    ui.btnBack->SetCustomButtonEnable(true);
    ui.btnBack->setEnabled(true);
    if (m_nRecordCount > 0) {
        ui.label_SizeCount->setText(QString::number(m_nRecordCount));
        ui.label_SizeCount->show();
    }
    // An end before any kind reported must not go on saying it loads.
    ui.labelInfo_4->setText(tr("records detected."));
    ui.pushButton_2->hide();
    ui.widget_6->hide();
    ui.widget_6->setProgressBarTime(0);
    ui.widget_6->stopTimer();
    if (m_pScanningData) {
        m_pScanningData->Stop();
        if (m_nRecordCount == 0) {
            HideAllChildView();
            m_pScanningData->SetImage(m_strImagePath + "erase_scanning_no_data.png", 1);
            m_pScanningData->show();
        }
    }
    ui.labelImageMini_2->setPixmap(KZPicture::Pixmap(m_strImagePath + "device_mini.png"));
    // Cleared only now, after the label and the choice of the no-data picture have used it.
    m_nRecordCount = 0;
    // The refresh above has reset the tree's current item, so the one picked last is opened again.
    // With nothing picked this is null, which TreeItemClicked ignores.
    TreeItemClicked(m_pCurrentItem, 0);
    UpdateEraseNowBtn();
    WaitForLoads();
    if (m_bScanFinished) {
        if (MainView* pMain = MainView::GetMainView())
            pMain->SetControlWidgetEnabled(true);
    }
    // Comes last because the box blocks here until it is closed, and the page behind it should be
    // complete by then.
    ReportUnreadableKinds();
}

void KZScanResultView::WaitForLoads()
{
    // Loaders can still be active after a stop. UpdateEraseNowBtn has then left the button off,
    // and the timer has to ask again later.
    if (CController::GetInstance()->GetActiveTaskKinds() & TK_LOAD)
        m_pLoadWaitTimer->start();
}

void KZScanResultView::OnClickedStopBtn()
{
    // The scan can end or be reset while the question is open. The number and m_bEndPending are
    // therefore compared after the answer, and a late yes does nothing.
    const int nScan = m_nScanNumber;
    const int nAnswer = KZMessageBox::Ask(this,
        m_bLoadPosted
            ? tr("If you stop scanning, some data won't be detected. Are you sure to stop?")
            : tr("If you stop analyzing, no data can be scanned. Are you sure you want to stop?"),
        QString(), MBB_YES | MBB_NO);
    if (nAnswer != MBB_YES || nScan != m_nScanNumber || !m_bEndPending)
        return;
    // There are two kinds of stop. Once the loaders are posted, the results so far are kept and
    // shown as the end of the scan. Before that only the backup is running and there is nothing to
    // show, so the page will go back to the start.
    if (m_bLoadPosted) {
        // Raised before the end is shown, so that AcceptResult refuses a report still on its way
        // from a cancelled loader.
        m_bLoadStopped = true;
        CController::GetInstance()->PostCancalAllTask();
        slotAllTaskEnd();
        emit signalClickedStopBtn();
        return;
    }
    ui.labelInfo_4->setText(tr("Cancelling, please wait a moment ..."));
    ui.pushButton_2->hide();
    m_bStopPending = true;
    m_nStopScanNumber = m_nScanNumber;
    CController::GetInstance()->CancelTask(TT_BACKUP);
    // The cancelled backup normally answers through ShowDevTaskInitEnd, which lowers
    // m_bStopPending. If no answer comes in time, the fallback leaves the page by itself.
    QTimer::singleShot(m_nStopFallbackMs, this, &KZScanResultView::SlotChickStopTask);
}

void KZScanResultView::SlotChickStopTask()
{
    // Only for the stop that started it, while its end has not come.
    if (!m_bStopPending || m_nStopScanNumber != m_nScanNumber)
        return;
    CController* pController = CController::GetInstance();
    // The backup is cancelled once more and the queued tasks with it, since the page is left
    // without waiting for an answer.
    pController->CancelTask(TT_BACKUP);
    pController->PostCancalAllTask();
    PageReset();
    emit SignalSwitchPage(EP_START);
    if (MainView* pMain = MainView::GetMainView())
        pMain->SetControlWidgetEnabled(true);
}

void KZScanResultView::PageReset()
{
    ui.btnBack->SetCustomButtonEnable(false);
    HideAllChildView();
    InitWhileFinish();
    m_bEndPending = true;
    m_bShown = m_bGoToConfirm = m_bScanFinished = m_bLoadPosted = m_bAutoSelected = false;
    m_bStopPending = m_bLoadStopped = m_bEndShown = false;
    // Voids what still waits for the old scan: the end wait, the open stop question and the stop
    // fallback each compare this number.
    ++m_nScanNumber;
    m_pLoadWaitTimer->stop();
    ScanIsOverFlag = false;
    ui.label_SizeCount->hide();
    // FreeMemory has removed the account nodes, so the insert position returns to just behind the
    // fixed ones. With 14 fixed nodes and 2 account nodes it goes from 16 back to 14.
    m_nTreeItemCount = m_nFixedTreeItemCount;
}

void KZScanResultView::InitWhileLeave()
{
    PageReset();
}

void KZScanResultView::InitWhileFinish()
{
    // The order of these three calls matters. FreeMemory deletes the views while the lists they
    // show still exist, InitData then clears the page's own state, and InitCenterData empties the
    // lists and asks for the store to be emptied.
    FreeMemory();
    InitData();
    InitCenterData();
    m_pCurrentItem = nullptr;
    m_nRecordCount = 0;
    // With false each kind is shown with 0 and disabled whatever the store still holds, as that is
    // emptied later on the worker.
    FreshTreeData(false);
    m_pScanningData = new ScanningData(ui.widget_2);
    m_pScanningData->setGeometry(ui.widget_2->rect());
    m_pRightLayout->addWidget(m_pScanningData);
    m_pScanningData->Start(m_strImagePath + "erase_scanning_data.gif", 1);
    m_pScanningData->show();
    ui.btnEraseNow->SetCustomButtonEnable(false);
    ui.widget_6->show();
    ui.widget_6->setProgressBarTime(0);
    ui.pushButton_2->show();
}

void KZScanResultView::InitCenterData()
{
    m_obLSmsAttachPhoto.clear();
    m_obLNoteAttachPhoto.clear();
    m_obLKikAttachPhoto.clear();
    m_obLWhatsAppAttachPhoto.clear();
    m_obLKikApp.clear();
    m_obLLineApp.clear();
    m_obLViberApp.clear();
    m_obLSmsSession.clear();
    // The store is emptied on the worker, after any load still queued or
    // running; the views into it are gone already.
    CController::GetInstance()->PostResetStoreTask();
}

// ---- results per kind ----

bool KZScanResultView::AcceptResult() const
{
    // A refused report also leaves its finished flag down, so the kind goes on counting as not
    // reported.
    return Gate() && m_bLoadPosted && !m_bLoadStopped;
}

// Mode 0 keeps the deleted records and any other mode the existing ones. The store's own list is
// trimmed, not a copy, so counts and views work on the same set.
template <class T> void KZScanResultView::KeepModeRecords(QList<T>& obList) const
{
    const bool bDeleted = m_nMode == 0;
    keepIf(obList, [bDeleted](const T& stRecord) { return stRecord.bDeleted == bDeleted; });
}

// The whole slot for kinds that need nothing but the mode filter. With bCount false the list is
// still filtered and the kind reported, but nothing is added to the total.
template <class T>
void KZScanResultView::RecordResult(
    QList<T>& obList, bool& bFinished, bool bCount, const char* pszDebug)
{
    if (!AcceptResult())
        return;
    KeepModeRecords(obList);
    CountResult(bCount ? obList.size() : 0, bFinished, pszDebug);
}

void KZScanResultView::CountResult(int nRecords, bool& bFinished, const char* pszDebug)
{
    m_nRecordCount += nRecords;
    ResultTail(bFinished);
    if (pszDebug)
        qDebug() << pszDebug << m_nRecordCount;
}

void KZScanResultView::FilterContacts()
{
    // Both loaders that read the contacts have reported; none reads them
    // after, so they can be filtered now.
    if (m_bContactFiltered || !m_bMsgScanFinished || !m_bCallhistoryScanFinished)
        return;
    KeepModeRecords(store()->m_obAddressBookManager.m_obLContactInfo);
    // Whichever of the two slots comes second does the work, and this flag keeps a repeated report
    // from adding the contacts twice.
    m_bContactFiltered = true;
    // In mode 1 the contacts are filtered but do not add to the total.
    if (m_nMode == 0)
        m_nRecordCount += store()->m_obAddressBookManager.m_obLContactInfo.size();
}

void KZScanResultView::SlotScanMsgFinished()
{
    if (!AcceptResult())
        return;
    const bool bDeleted = m_nMode == 0;
    keepConversations(store()->m_obLSmsSession, &SMS_SESSION::listMessage,
        [bDeleted](const SMS_MESSAGE& stMsg) { return stMsg.bDeleted == bDeleted; });
    m_obLSmsAttachPhoto.clear();
    for (const STSmsAccessoryInfo& stInfo : store()->m_obLSmsAccessory) {
        PHOTO_INFO stPhoto = attachmentPhoto(stInfo.llId, stInfo.strPath, stInfo.bChecked);
        stPhoto.strName = stInfo.strName;
        stPhoto.tmDate = static_cast<qint64>(stInfo.tmDate);
        stPhoto.strDate = stInfo.strDate;
        m_obLSmsAttachPhoto.append(stPhoto);
    }
    // A conversation counts as one record however many messages it holds. Eight conversations with
    // five attachments add 8 in mode 0 and 13 in mode 1.
    m_nRecordCount += store()->m_obLSmsSession.size();
    if (m_nMode != 0)
        m_nRecordCount += m_obLSmsAttachPhoto.size();
    // ResultTail raises this flag as well, but FilterContacts tests it and runs before that.
    m_bMsgScanFinished = true;
    FilterContacts();
    ResultTail(m_bMsgScanFinished);
}

void KZScanResultView::SlotScanPhotoFinished()
{
    RecordResult(store()->m_obLPhotoInfo, m_bPhotoScanFinished, true, "photo");
}

void KZScanResultView::SlotScanNoteFinished()
{
    if (!AcceptResult())
        return;
    const bool bDeleted = m_nMode == 0;
    QList<STNoteSession>& obLNotes = store()->m_obLNoteInfo;
    // Dropped notes take their body parts along.
    for (STNoteSession& stNote : obLNotes) {
        // The mode filter frees nothing, so the parts have to be deleted while their note is still
        // in the list. Afterwards the pointers to them would be lost.
        if (stNote.bDeleted != bDeleted) {
            qDeleteAll(stNote.listRecord);
            stNote.listRecord.clear();
        }
    }
    KeepModeRecords(obLNotes);
    m_obLNoteAttachPhoto.clear();
    for (const STNoteAttachment& stInfo : store()->m_obLNoteAttachment) {
        PHOTO_INFO stPhoto = attachmentPhoto(stInfo.llId, stInfo.strPath, stInfo.bChecked);
        stPhoto.strName = stInfo.strName;
        stPhoto.tmDate = static_cast<qint64>(static_cast<quint64>(stInfo.dTime));
        m_obLNoteAttachPhoto.append(stPhoto);
    }
    m_nRecordCount += obLNotes.size();
    if (m_nMode != 0)
        m_nRecordCount += m_obLNoteAttachPhoto.size();
    ResultTail(m_bNoteScanFinished);
}

void KZScanResultView::SlotScanCallhistoryFinished()
{
    if (!AcceptResult())
        return;
    KeepModeRecords(store()->m_obLCallLogSession);
    m_nRecordCount += store()->m_obLCallLogSession.size();
    // Raised ahead of ResultTail for FilterContacts, as in SlotScanMsgFinished.
    m_bCallhistoryScanFinished = true;
    FilterContacts();
    ResultTail(m_bCallhistoryScanFinished);
    qDebug() << "callhistory" << m_nRecordCount;
}

void KZScanResultView::SlotScanCalendarFinished()
{
    RecordResult(store()->m_obLCalendarInfo, m_bCalendarScanFinished, true, nullptr);
}

void KZScanResultView::SlotScanSafariHistoryFinished()
{
    RecordResult(store()->m_obLSafariHistory, m_bSafariHistoryScanFinished, true, "safarihistory");
}

void KZScanResultView::SlotScanSafariCookieFinished()
{
    // Cookies count as they were loaded, without the filter on deleted records. The cache slot
    // below does the same.
    if (AcceptResult())
        CountResult(store()->m_obLSafariCookie.size(), m_bSafariCookieScanFinished, "cookie");
}

void KZScanResultView::SlotScanSafariCacheFinished()
{
    if (AcceptResult())
        CountResult(store()->m_obLSafariCache.size(), m_bSafariCacheScanFinished, "cache");
}

void KZScanResultView::SlotScanBookmarkFinished()
{
    RecordResult(store()->m_obLBookmark, m_bBookmarkScanFinished, m_nMode == 0, nullptr);
}

void KZScanResultView::SlotScanVoiceFinished()
{
    RecordResult(store()->m_obLVoiceMemo, m_bVoiceScanFinished, m_nMode == 0, nullptr);
}

void KZScanResultView::SlotScanWhatappsFinished()
{
    if (!AcceptResult())
        return;
    const bool bDeleted = m_nMode == 0;
    // The store already holds these conversations as OTHER_APP, so they are filtered in place and
    // need no converted copy as the other chat apps do.
    keepConversations(store()->m_obLWhatsApp, &OTHER_APP::vecMessage,
        [bDeleted](const OTHER_APP_INFO& stMsg) { return stMsg.bDeleted == bDeleted; });
    m_obLWhatsAppAttachPhoto.clear();
    for (const OTHER_APP_ATTACHMENT& stInfo : store()->m_obLWhatsAppAttachment) {
        PHOTO_INFO stPhoto = attachmentPhoto(stInfo.llId, stInfo.strPath, stInfo.bChecked);
        stPhoto.strName = stInfo.strName;
        stPhoto.strDate = stInfo.strDate;
        m_obLWhatsAppAttachPhoto.append(stPhoto);
    }
    m_nRecordCount += store()->m_obLWhatsApp.size();
    if (m_nMode != 0)
        m_nRecordCount += m_obLWhatsAppAttachPhoto.size();
    ResultTail(m_bWhatsAppScanFinished);
    qDebug() << "whatapps===" << m_nRecordCount;
}

void KZScanResultView::SlotScanViberFinished()
{
    if (!AcceptResult())
        return;
    const bool bDeleted = m_nMode == 0;
    // The same test picks the conversations and then the messages copied from them. In mode 0 a
    // conversation with three deleted messages among ten shows those three.
    auto fnMatch = [bDeleted](const VIBER_SMS_INFO& stMsg) { return stMsg.bDeleted == bDeleted; };
    keepConversations(store()->m_obLViberSms, &VIBER_SMS::vecMessage, fnMatch);
    m_obLViberApp = toOtherApps<VIBER_SMS, VIBER_SMS_INFO>(store()->m_obLViberSms, tr("unknown"),
        fnMatch, [](const VIBER_SMS_INFO& stMsg, OTHER_APP_INFO& stInfo) {
            // True for any text other than "received", an empty one included.
            stInfo.bDirection = stMsg.strDirection != QLatin1String("received");
            stInfo.bDeleted = stMsg.bDeleted;
        });
    m_nRecordCount += m_obLViberApp.size();
    ResultTail(m_bViberScanFinished);
    qDebug() << "viber Scan_Data_Number " << m_nRecordCount;
}

void KZScanResultView::SlotScanLineFinished()
{
    if (!AcceptResult())
        return;
    const bool bDeleted = m_nMode == 0;
    // Each message is copied here, and the conversations are filtered afterwards on the page's
    // copy. Unlike with Viber and Kik, the store's list stays as loaded, and a kept conversation
    // shows its messages of both kinds.
    m_obLLineApp = toOtherApps<LINE_SMS, LINE_SMS_INFO>(
        store()->m_obLLineSms, tr("unknown"), [](const LINE_SMS_INFO&) { return true; },
        [](const LINE_SMS_INFO& stMsg, OTHER_APP_INFO& stInfo) {
            stInfo.bDirection = stMsg.nDirection == 0;
            stInfo.nType = stMsg.nType;
            stInfo.strMediaPath = stMsg.strMediaPath;
            stInfo.bDeleted = stMsg.bDeleted;
        });
    keepConversations(m_obLLineApp, &OTHER_APP::vecMessage,
        [bDeleted](const OTHER_APP_INFO& stMsg) { return stMsg.bDeleted == bDeleted; });
    m_nRecordCount += m_obLLineApp.size();
    ResultTail(m_bLineScanFinished);
}

void KZScanResultView::SlotScanKikFinished()
{
    if (!AcceptResult())
        return;
    const bool bDeleted = m_nMode == 0;
    auto fnMatch = [bDeleted](const KIK_SMS_INFO& stMsg) { return stMsg.bDeleted == bDeleted; };
    keepConversations(store()->m_obLKikSms, &KIK_SMS::vecMessage, fnMatch);
    m_obLKikAttachPhoto.clear();
    for (const KIK_ATTACHMENT& stInfo : store()->m_obLKikAttachment) {
        PHOTO_INFO stPhoto = attachmentPhoto(stInfo.llId, stInfo.strPath, stInfo.bChecked);
        stPhoto.strDate = stInfo.strDate;
        m_obLKikAttachPhoto.append(stPhoto);
    }
    m_obLKikApp = toOtherApps<KIK_SMS, KIK_SMS_INFO>(store()->m_obLKikSms, tr("unknow"), fnMatch,
        [](const KIK_SMS_INFO& stMsg, OTHER_APP_INFO& stInfo) {
            stInfo.bDirection = stMsg.nDirection == 2;
            // An attachment id of 0 stands for none, and the path is then left empty.
            stInfo.bHasAttachment = stMsg.stAttachment.llId != 0;
            if (stInfo.bHasAttachment)
                stInfo.stAttachment.strPath = stMsg.stAttachment.strPath;
        });
    m_nRecordCount += m_obLKikApp.size();
    if (m_nModelIndex == eErasePrivateDataModel)
        m_nRecordCount += m_obLKikAttachPhoto.size();
    ResultTail(m_bKikScanFinished);
}

void KZScanResultView::SlotScanWeChatFinished()
{
    if (!AcceptResult())
        return;
    const bool bDeleted = m_nMode == 0;
    CGlobalData* pStore = store();
    // Messages and conversations of the other kind go, freed.
    for (WeChatAccount& stAccount : pStore->m_obLWeChatAccount) {
        QVector<WeChatSession*>& vSessions = stAccount.vecSession;
        for (WeChatSession* pSession : vSessions) {
            QVector<WeChatSMSBase*>& vMsgs = pSession->vWeChatMsgs;
            // A partition and not remove_if, because the entries are pointers that have to be
            // deleted: remove_if leaves unspecified values behind the kept part, whereas here the
            // tail still holds exactly the dropped messages. Being stable, it keeps the order of
            // the rest.
            auto itKept = std::stable_partition(vMsgs.begin(), vMsgs.end(),
                [bDeleted](const WeChatSMSBase* pMsg) { return pMsg->bDeleted == bDeleted; });
            qDeleteAll(itKept, vMsgs.end());
            vMsgs.erase(itKept, vMsgs.end());
        }
        // Comes after the messages are sorted out, since only then is it known which conversations
        // have become empty.
        auto itKept = std::stable_partition(vSessions.begin(), vSessions.end(),
            [](const WeChatSession* pSession) { return !pSession->vWeChatMsgs.isEmpty(); });
        std::for_each(itKept, vSessions.end(), &CGlobalData::DeleteWeChatSession);
        vSessions.erase(itKept, vSessions.end());
    }
    // nDeleted is compared as a number, so a message with a value other than 0 or 1 is kept in
    // neither mode.
    const qint32 nWanted = bDeleted ? 1 : 0;
    for (WeChatAttachmentAccount& stAttach : pStore->m_obLWeChatAttachment) {
        keepIf(stAttach.listAttachMessage,
            [nWanted](const IWechat* pMsg) { return qint32(pMsg->nDeleted) == nWanted; });
    }
    // Dropping an account renumbers those behind it: when the first of three goes, the old
    // accounts 1 and 2 become 0 and 1. Indices are therefore taken only after this step.
    keepIf(pStore->m_obLWeChatAccount,
        [](const WeChatAccount& stAccount) { return !stAccount.vecSession.isEmpty(); });

    // The attachment list follows the accounts, paired by the account, so
    // that entry i belongs to account i for every reader.
    QList<WeChatAttachmentAccount> obLAligned;
    for (int i = 0; i < pStore->m_obLWeChatAccount.size(); ++i) {
        const quint64 llAccount = pStore->m_obLWeChatAccount.at(i).llId;
        // An account without attachments of its own keeps this empty entry, which makes both lists
        // equally long. Entries of dropped accounts are not copied.
        WeChatAttachmentAccount stEntry;
        stEntry.llId = llAccount;
        for (const WeChatAttachmentAccount& stAttach : pStore->m_obLWeChatAttachment) {
            if (stAttach.llId == llAccount) {
                stEntry = stAttach;
                break;
            }
        }
        stEntry.nAccountIndex = i;
        obLAligned.append(stEntry);
    }
    // Stored before the nodes are made, because SetWeChatAttachmentBox reads its count from the
    // store.
    pStore->m_obLWeChatAttachment = obLAligned;

    const int nAccounts = pStore->m_obLWeChatAccount.size();
    m_obLWeChatAttachPhoto.clear();
    for (int i = 0; i < nAccounts; ++i) {
        WeChatAccountAttachment stAttach;
        stAttach.nAccountIndex = i;
        stAttach.llAccountId = obLAligned.at(i).llId;
        for (IWechat* pMsg : obLAligned.at(i).listAttachMessage)
            stAttach.listPhoto.append(weChatPhoto(pMsg));
        // counts only: a message's text is the user's, never the log's
        qDebug() << "wechat attachments of account" << i << stAttach.listPhoto.size();
        m_obLWeChatAttachPhoto.append(stAttach);
    }

    wechatAttachmentListBoxes.clear();
    qDeleteAll(m_wechatViewList);
    m_wechatViewList.clear();
    // Account 0 uses the fixed nodes and only adds to the total here; further accounts get a view
    // and nodes of their own. Two accounts with 4 and 2 conversations and 3 and 0 attachments add
    // 9 in mode 1 and 6 in mode 0.
    for (int i = 0; i < nAccounts; ++i) {
        m_nRecordCount += pStore->m_obLWeChatAccount.at(i).vecSession.size();
        if (m_nMode != 0)
            m_nRecordCount += obLAligned.at(i).listAttachMessage.size();
        if (i == 0)
            continue;
        KZWechatView* pView = CreateWechatView(i);
        // CreateWechatView puts the view into the right layout, where it would share the panel
        // with the one in front if it were not hidden.
        pView->hide();
        m_wechatViewList.append(pView);
        // Boxes and views are appended in account order, so entry i - 1 belongs to account i. The
        // check-box slots and FreshTreeText count on that.
        SetWeChatBox(i);
        if (m_nMode != 0)
            SetWeChatAttachmentBox(i);
    }
    ResultTail(m_bWeChatScanFinished);
    qDebug() << "wechat --------- " << m_nRecordCount;
}

// ---- category tree ----

void KZScanResultView::InitDeleteFileTypeCtrl()
{
    m_nTreeItemCount = 0;
    for (ScanKind eKind : TreeOrder(ET_DELETED))
        AddFixedNode(eKind);
    // Marks where the fixed nodes end. RemoveAccountNodes deletes what lies behind it, and
    // PageReset returns the insert position to it.
    m_nFixedTreeItemCount = m_nTreeItemCount;
}

void KZScanResultView::InitPrivateFileTypeCtrl()
{
    m_nTreeItemCount = 0;
    for (ScanKind eKind : TreeOrder(ET_EXISTING))
        AddFixedNode(eKind);
    m_nFixedTreeItemCount = m_nTreeItemCount;
}

void KZScanResultView::AddFixedNode(ScanKind eKind)
{
    const Row& stKind = Kind(eKind);
    CStrangeCheckbox* pBox = new CStrangeCheckbox(ui.treeWidget_Scan_Type);
    // The kind's row names the member that holds its box, so KindBox can find it again from the
    // kind alone.
    this->*stKind.pBox = pBox;
    pBox->SetText(QString());
    pBox->setCheckState(Qt::Unchecked);
    pBox->setEnabled(false);
    pBox->SetBackgroundImage(m_strImagePath + "erase_scan_" + stKind.pszStem + ".png");
    connect(pBox, &CStrangeCheckbox::clicked, this, stKind.pfnClick);
    const QString strText = tr(" (%1)").arg(0).prepend(tr(stKind.pszName));
    QTreeWidgetItem* pItem = new QTreeWidgetItem(0);
    // Disabled until FreshTreeText finds records of the kind.
    pItem->setFlags(pItem->flags() & ~Qt::ItemIsEnabled);
    pItem->setData(2, Qt::DisplayRole, strText);
    pItem->setData(2, Qt::FontRole, gSkin.GetFontStyle(CSkin::FS_11PX_ALT));
    // The tree has the columns 0 to 2, so this entry is not displayed. It holds the untranslated
    // key by which clicks and refreshes find the kind in any language.
    pItem->setData(3, Qt::DisplayRole, QString::fromLatin1(stKind.pszKey));
    AddTreeNode(pItem, pBox, false);
}

void KZScanResultView::AddTreeNode(QTreeWidgetItem* pItem, CStrangeCheckbox* pBox, bool bResize)
{
    QTreeWidget* pTree = ui.treeWidget_Scan_Type;
    pTree->insertTopLevelItem(m_nTreeItemCount++, pItem);
    // Only after the insertion, since a widget can be set only for an item that is in the tree.
    pTree->setItemWidget(pItem, 0, pBox);
    if (bResize) {
        pTree->header()->setStretchLastSection(false);
        pTree->setColumnWidth(0, 20);
        pTree->setColumnWidth(1, 20);
        pTree->setColumnWidth(2, 110);
    }
}

void KZScanResultView::SetWeChatBox(int nIndex)
{
    // Account 0 has its fixed node and never gets one of these.
    if (nIndex <= 0)
        return;
    CStrangeCheckbox* pBox = new CStrangeCheckbox(ui.treeWidget_Scan_Type);
    wechatListBoxes.append(pBox);
    pBox->SetText(QString());
    pBox->setCheckState(Qt::Checked);
    pBox->SetBackgroundImage(m_strImagePath + "erase_scan_wechat.png");
    connect(
        pBox, &CStrangeCheckbox::clicked, this, &KZScanResultView::SlotCheckBoxChangeWechatList);
    const QList<WeChatAccount>& obLAccounts = store()->m_obLWeChatAccount;
    const int nSessions
        = nIndex < obLAccounts.size() ? obLAccounts.at(nIndex).vecSession.size() : 0;
    // Shown numbers start at 1, so account index 1 is named WeChat-2. The key in column 3 uses the
    // same number but is not translated.
    const QString strName = tr("WeChat-%1").arg(nIndex + 1);
    QTreeWidgetItem* pItem = new QTreeWidgetItem(0);
    pItem->setFlags(pItem->flags() | Qt::ItemIsEnabled);
    pItem->setData(2, Qt::DisplayRole, tr(" (%1)").arg(nSessions).prepend(strName));
    pItem->setToolTip(2, QStringLiteral("%1 (%2)").arg(strName).arg(nSessions));
    pItem->setData(2, Qt::FontRole, gSkin.GetFontStyle(CSkin::FS_11PX_ALT));
    pItem->setData(3, Qt::DisplayRole, QStringLiteral("WeChat-%1").arg(nIndex + 1));
    AddTreeNode(pItem, pBox, true);
}

void KZScanResultView::SetWeChatAttachmentBox(int nIndex)
{
    if (nIndex <= 0)
        return;
    CStrangeCheckbox* pBox = new CStrangeCheckbox(ui.treeWidget_Scan_Type);
    wechatAttachmentListBoxes.append(pBox);
    const QList<WeChatAttachmentAccount>& obLAttach = store()->m_obLWeChatAttachment;
    const int nCount
        = nIndex < obLAttach.size() ? obLAttach.at(nIndex).listAttachMessage.size() : 0;
    pBox->SetText(QString());
    // An account without attachments gets a box all the same, unticked and disabled. Leaving it
    // out would shift the later boxes away from their accounts.
    pBox->setCheckState(nCount > 0 ? Qt::Checked : Qt::Unchecked);
    pBox->setEnabled(nCount > 0);
    pBox->SetBackgroundImage(
        m_strImagePath + (nCount > 0 ? "erase_scan_wechat.png" : "erase_scan_wechat_no_data.png"));
    connect(pBox, &CStrangeCheckbox::clicked, this,
        &KZScanResultView::SlotCheckBoxChangeWechatAttachmentList);
    QTreeWidgetItem* pItem = new QTreeWidgetItem(0);
    // Starts disabled even with attachments; the refresh in ResultTail enables it when the count
    // is above 0.
    pItem->setFlags(pItem->flags() & ~Qt::ItemIsEnabled);
    pItem->setData(2, Qt::DisplayRole,
        tr(" (%1)").arg(nCount).prepend(tr("WeChat\nAttachment-%1").arg(nIndex + 1)));
    pItem->setToolTip(
        2, QStringLiteral("%1 (%2)").arg(tr("WeChat Attachment-%1").arg(nIndex + 1)).arg(nCount));
    pItem->setData(2, Qt::FontRole, gSkin.GetFontStyle(CSkin::FS_11PX_ALT));
    pItem->setData(3, Qt::DisplayRole, QStringLiteral("WeChat Attachment-%1").arg(nIndex + 1));
    AddTreeNode(pItem, pBox, true);
}

void KZScanResultView::RemoveAccountNodes()
{
    QTreeWidget* pTree = ui.treeWidget_Scan_Type;
    while (pTree->topLevelItemCount() > m_nFixedTreeItemCount) {
        QTreeWidgetItem* pItem = pTree->topLevelItem(pTree->topLevelItemCount() - 1);
        // The view deletes the item's box with the item.
        delete pItem;
    }
    // The boxes went with their items, so the pointers kept here are dead and must not be used
    // again.
    wechatListBoxes.clear();
    wechatAttachmentListBoxes.clear();
}

void KZScanResultView::FreshTreeData(bool bCount)
{
    QTreeWidgetItemIterator it(ui.treeWidget_Scan_Type);
    while (*it) {
        FreshTreeText(*it, bCount);
        ++it;
    }
    ui.treeWidget_Scan_Type->setCurrentItem(nullptr, 0);
}

void KZScanResultView::FreshTreeText(QTreeWidgetItem* pItem, bool bCount)
{
    QString strName = pItem->data(2, Qt::DisplayRole).toString();
    // Takes the old count off the text to get the name back, using the last bracket so that the
    // name may contain one itself. In "Photos (12)" it is at 7, and the first 6 characters are
    // "Photos". An "(error)" ending goes the same way.
    const int nOpen = strName.lastIndexOf('(');
    if (nOpen >= 0)
        strName = strName.left(qMax(0, nOpen - 1));
    const QString strKey = pItem->data(3, Qt::DisplayRole).toString();

    int nKind = KindOfTreeKey(strKey);
    int nAccount = 0;
    CStrangeCheckbox* pBox = nullptr;
    QString strStem;
    if (nKind < 0 && (isWeChatAttachmentKey(strKey) || isWeChatKey(strKey))) {
        const bool bAttach = isWeChatAttachmentKey(strKey);
        nKind = bAttach ? SK_WECHAT_ATTACH : SK_WECHAT;
        // The key "WeChat-3" gives account index 2, and its box is entry 1 of the list, because
        // account 0 has the fixed box.
        nAccount = accountNumber(strKey) - 1;
        const QList<CStrangeCheckbox*>& obLBoxes
            = bAttach ? wechatAttachmentListBoxes : wechatListBoxes;
        pBox = nAccount - 1 >= 0 && nAccount - 1 < obLBoxes.size() ? obLBoxes.at(nAccount - 1)
                                                                   : nullptr;
        qDebug() << "strCur==" << strKey << "accontCur = " << nAccount;
    } else if (nKind >= 0) {
        pBox = KindBox(ScanKind(nKind));
        if (Kind(ScanKind(nKind)).stRecords.HasAccounts()) {
            // The first account's node gets a number only when there is a second account to tell
            // it from.
            const bool bSeveral = m_obLWeChatAttachPhoto.size() >= 2;
            if (nKind == SK_WECHAT)
                strName = bSeveral ? tr("WeChat-1") : tr("WeChat");
            else
                strName = bSeveral ? tr("WeChat\nAttachment-1") : tr("WeChat\nAttachment");
        }
    } else {
        return;
    }
    const ScanKind eKind = ScanKind(nKind);
    strStem = QString::fromLatin1(Kind(eKind).pszStem);
    // A kind that has not reported shows 0, because a loader may still be writing its list.
    const int nCount = bCount && KindReported(eKind) ? KindCount(eKind, nAccount) : 0;
    if (nCount > 0) {
        pItem->setFlags(pItem->flags() | Qt::ItemIsEnabled);
        if (pBox) {
            // The state is worked out from the records' flags, so a refresh does not lose what the
            // user has ticked.
            pBox->setCheckState(FlagsState(eKind, nAccount));
            pBox->setEnabled(ScanIsOverFlag);
            pBox->SetBackgroundImage(m_strImagePath + "erase_scan_" + strStem + ".png");
        }
    } else {
        pItem->setFlags(pItem->flags() & ~Qt::ItemIsEnabled);
        if (pBox) {
            pBox->setCheckState(Qt::Unchecked);
            pBox->setEnabled(false);
            pBox->SetBackgroundImage(m_strImagePath + "erase_scan_" + strStem + "_no_data.png");
        }
    }
    // a kind the device library could not read says so, not 0
    const int nFailCode = bCount && KindReported(eKind) ? LoadFailure(eKind) : 0;
    const QString strText = nFailCode ? tr("%1 (error)").arg(strName)
                                      : QStringLiteral("%1 (%2)").arg(strName).arg(nCount);
    pItem->setData(2, Qt::DisplayRole, strText);
    pItem->setToolTip(2,
        nFailCode ? tr("%1 could not be read (Error code: %2).").arg(strName).arg(nFailCode)
                  : strText);
}

int KZScanResultView::LoadFailure(ScanKind eKind) const
{
    // Failures are stored under the loader's name, and 0 means that none was recorded.
    return store()->m_mapLoadFailure.value(QLatin1String(Kind(eKind).pszLoader), 0);
}

void KZScanResultView::ReportUnreadableKinds()
{
    QStringList obLKinds;
    for (QTreeWidgetItemIterator it(ui.treeWidget_Scan_Type); *it; ++it) {
        const int nKind = KindOfTreeKey((*it)->data(3, Qt::DisplayRole).toString());
        // Nodes of further accounts are not in the kind table and are passed over, so a failed
        // loader is not listed again for each account.
        if (nKind < 0 || !KindReported(ScanKind(nKind)))
            continue;
        // simplified() turns a line break in a tree name into a space, so the message reads as one
        // sentence.
        if (const int nCode = LoadFailure(ScanKind(nKind)))
            obLKinds << tr("%1 (Error code: %2)")
                            .arg(tr(Kind(ScanKind(nKind)).pszName).simplified())
                            .arg(nCode);
    }
    if (obLKinds.isEmpty())
        return;
    KZMessageBox obBox(tr("Some data could not be read from your device, so it was not scanned "
                          "and cannot be erased: %1.")
                           .arg(obLKinds.join(QStringLiteral(", "))),
        tr("Data Analysis Failed"), MBB_OK, this);
    obBox.setObjectName(QStringLiteral("UnreadableKinds"));
    obBox.exec();
}

CStrangeCheckbox* KZScanResultView::KindBox(ScanKind eKind) const
{
    return this->*Kind(eKind).pBox;
}

bool KZScanResultView::KindReported(ScanKind eKind) const
{
    return this->*Kind(eKind).pReported;
}

int KZScanResultView::KindCount(ScanKind eKind, int nAccount)
{
    return Kind(eKind).stRecords.pfnCount(this, nAccount);
}

// Hands out each record's tick by reference, so fnVisit can read it or change it. The result is
// false for a kind without flags of its own, and nothing is visited then.
bool KZScanResultView::VisitFlags(
    ScanKind eKind, const std::function<void(bool&)>& fnVisit, int nAccount)
{
    const Records& stRecords = Kind(eKind).stRecords;
    if (!stRecords.pfnVisit)
        return false;
    stRecords.pfnVisit(this, nAccount, [&fnVisit](quint64, bool& bTick) { fnVisit(bTick); });
    return true;
}

Qt::CheckState KZScanResultView::FlagsState(ScanKind eKind, int nAccount)
{
    int nChecked = 0;
    int nTotal = 0;
    if (!VisitFlags(
            eKind,
            [&](bool& bFlag) {
                ++nTotal;
                nChecked += bFlag ? 1 : 0;
            },
            nAccount))
        return Qt::Checked;
    // With five records, 5 ticked give checked, 3 give partly checked and 0 give unchecked. A kind
    // without records comes out as checked, as 0 equals 0; FreshTreeText asks only when the count
    // is above 0.
    if (nChecked == nTotal)
        return Qt::Checked;
    return nChecked > 0 ? Qt::PartiallyChecked : Qt::Unchecked;
}

// ---- selection ----

void KZScanResultView::ClickKind(ScanKind eKind, bool bChecked)
{
    CStrangeCheckbox* pBox = KindBox(eKind);
    if (!pBox)
        return;
    const Row& stKind = Kind(eKind);
    // Before the end a loader may still be writing the records, so the click must not change them.
    // BE_CHECK kinds have their box put back to ticked, and BE_ACT kinds go through all the same.
    if (!ScanIsOverFlag && stKind.eBeforeEnd != BE_ACT) {
        if (stKind.eBeforeEnd == BE_CHECK)
            pBox->setCheckState(Qt::Checked);
        return;
    }
    pBox->setCheckState(bChecked ? Qt::Checked : Qt::Unchecked);
    if (!bChecked)
        ui.btnEraseNow->SetCustomButtonEnable(false);
    // The flags are written before the signal goes out. A view that is open follows the signal,
    // and one that is opened later reads the flags.
    VisitFlags(eKind, [bChecked](bool& bFlag) { bFlag = bChecked; });
    CheckEraseBtnIsSetDisabled();
    emit(this->*stKind.pfnChanged)(bChecked);
}

void KZScanResultView::SlotCheckBoxChangeWechatList(bool bChecked)
{
    // sender() is the clicked box. Entry i belongs to account i + 1, which is the index used for
    // the flags and the signal below; a sender that is not in the list gives -1.
    const int i = wechatListBoxes.indexOf(qobject_cast<CStrangeCheckbox*>(sender()));
    if (i < 0 || i + 1 >= store()->m_obLWeChatAccount.size())
        return;
    CStrangeCheckbox* pBox = wechatListBoxes.at(i);
    if (!ScanIsOverFlag) {
        pBox->setCheckState(Qt::Checked);
        return;
    }
    pBox->setCheckState(bChecked ? Qt::Checked : Qt::Unchecked);
    if (!bChecked)
        ui.btnEraseNow->SetCustomButtonEnable(false);
    VisitFlags(
        SK_WECHAT, [bChecked](bool& bFlag) { bFlag = bChecked; }, i + 1);
    CheckEraseBtnIsSetDisabled();
    emit checkBoxChangeWechatListSignal(bChecked, i + 1);
}

void KZScanResultView::SlotCheckBoxChangeWechatAttachmentList(bool bChecked)
{
    const int i = wechatAttachmentListBoxes.indexOf(qobject_cast<CStrangeCheckbox*>(sender()));
    if (i < 0)
        return;
    CStrangeCheckbox* pBox = wechatAttachmentListBoxes.at(i);
    if (!ScanIsOverFlag) {
        pBox->setCheckState(Qt::Checked);
        return;
    }
    pBox->setCheckState(bChecked ? Qt::Checked : Qt::Unchecked);
    if (!bChecked)
        ui.btnEraseNow->SetCustomButtonEnable(false);
    // i + 1 is the account index here too, as the first box of this list belongs to account 1.
    VisitFlags(
        SK_WECHAT_ATTACH, [bChecked](bool& bFlag) { bFlag = bChecked; }, i + 1);
    CheckEraseBtnIsSetDisabled();
    emit checkBoxChangeWechatListAttachmentSignal(bChecked, i + 1);
}

// Takes a state reported by a detail view: 2 for all ticked, 1 for some, 0 for none. The view has
// already written the records, so only the box and the erase button follow. Other values leave the
// box as it is, and a null box is ignored.
void KZScanResultView::SetBoxState(CStrangeCheckbox* pBox, int nCheck)
{
    if (!pBox)
        return;
    if (nCheck == 2) {
        pBox->setCheckState(Qt::Checked);
    } else if (nCheck == 1) {
        pBox->setCheckState(Qt::PartiallyChecked);
    } else if (nCheck == 0) {
        pBox->setCheckState(Qt::Unchecked);
        ui.btnEraseNow->SetCustomButtonEnable(false);
    }
    CheckEraseBtnIsSetDisabled();
}

void KZScanResultView::synchronizeWechatCheckSlot(int nCheck, int indexID)
{
    // Only the first account has the fixed box; the others report to
    // synchronizeWechatListCheckSlot.
    if (indexID == 0)
        SetBoxState(weChatBox, nCheck);
}

void KZScanResultView::synchronizeWechatListCheckSlot(int nCheck, int indexID)
{
    // Account 1 has entry 0. With two boxes the ids 1 and 2 are taken, while 0 and 3 are ignored.
    if (indexID >= 1 && indexID - 1 < wechatListBoxes.size())
        SetBoxState(wechatListBoxes.at(indexID - 1), nCheck);
}

void KZScanResultView::synchronizeWechatAttachmentListCheckSlot(int nCheck, int indexID)
{
    if (indexID >= 1 && indexID - 1 < wechatAttachmentListBoxes.size())
        SetBoxState(wechatAttachmentListBoxes.at(indexID - 1), nCheck);
}

void KZScanResultView::CheckEraseBtnIsSetDisabled()
{
    UpdateEraseNowBtn();
}

void KZScanResultView::UpdateEraseNowBtn()
{
    // Only after the end has shown the result and while no loader can still
    // write the lists the confirmation reads.
    bool bAny = false;
    for (int i = 0; i < SK_COUNT && !bAny; ++i) {
        CStrangeCheckbox* pBox = KindBox(ScanKind(i));
        // Only an unticked box is left out, so a partly ticked one is enough to allow erasing.
        bAny = pBox && pBox->checkState() != Qt::Unchecked;
    }
    for (const QList<CStrangeCheckbox*>* pList : { &wechatListBoxes, &wechatAttachmentListBoxes }) {
        for (CStrangeCheckbox* pBox : *pList)
            bAny = bAny || pBox->checkState() != Qt::Unchecked;
    }
    const bool bLoading = CController::GetInstance()->GetActiveTaskKinds() & TK_LOAD;
    ui.btnEraseNow->SetCustomButtonEnable(bAny && m_bEndShown && !bLoading);
}

void KZScanResultView::OnClickedEraseNowBtn()
{
    // The same conditions as for the button, asked again at the click because the button is
    // brought up to date only at certain moments.
    if (!m_bEndShown || (CController::GetInstance()->GetActiveTaskKinds() & TK_LOAD))
        return;
    // The erase posts WeChat by the conversations' flags: a tree that was
    // not reported in this scan must not be read.
    if (!m_bWeChatScanFinished)
        store()->ClearWeChatAccounts();
    // Raised before the switch, because the switch hides this page and hideEvent would otherwise
    // reset the result that the confirmation needs.
    m_bGoToConfirm = true;
    if (m_nModelIndex == eEraseDeletedDataModel || m_nModelIndex == eErasePrivateDataModel)
        emit SignalSwitchPage(EP_CONFIRM);
}

// ---- detail panel ----

void KZScanResultView::TreeItemClicked(QTreeWidgetItem* pItem, int nColumn)
{
    Q_UNUSED(nColumn);
    if (!pItem || !m_bLoadPosted)
        return;
    SetTreeWidgetElseactItemSelectState(ui.treeWidget_Scan_Type, pItem, false);
    // Remembered even if the kind cannot be opened yet: NoBodyClickedTree then leaves the choice
    // alone, and FinishScanEnd tries to open it again.
    m_pCurrentItem = pItem;
    const QString strKey = pItem->data(3, Qt::DisplayRole).toString();
    // A kind opens once its load has reported (and only then is its list
    // the mode's and no longer written by a loader).
    const int nKind = KindOfTreeKey(strKey);
    if (nKind >= 0 && !Kind(ScanKind(nKind)).stRecords.HasAccounts()) {
        if (KindReported(ScanKind(nKind)) && KindCount(ScanKind(nKind)) > 0) {
            AddWidgetByType(Kind(ScanKind(nKind)).eView);
            qDebug() << "TreeItemClicked(" << strKey << ")";
            return;
        }
    }
    CGlobalData* pStore = store();
    // Fixed kinds with nothing to show come this far as well, but match none of the WeChat keys
    // below.
    if (!m_bWeChatScanFinished)
        return;
    // The longest prefix is tested first: "WeChat Attachment-" has 18 characters, and the
    // 17-character test further down would match it too.
    if (strKey.left(18) == QLatin1String("WeChat Attachment-")) {
        // "WeChat Attachment-3" gives 2, the index of the account itself, which
        // ShowAccountAttachmentView expects.
        m_nWechatIndex = short(strKey.mid(18).toInt() - 1);
        if (m_nWechatIndex >= 0 && m_nWechatIndex < pStore->m_obLWeChatAttachment.size()
            && !pStore->m_obLWeChatAttachment.at(m_nWechatIndex).listAttachMessage.isEmpty()) {
            AddWidgetByType(DATA_WECHAT_ACCOUNT_ATTACHMENTS);
            qDebug() << "TreeItemClicked(" << strKey << ")";
        }
        return;
    }
    if (strKey.left(17) == QLatin1String("WeChat Attachment")) {
        if (!pStore->m_obLWeChatAttachment.isEmpty()
            && !pStore->m_obLWeChatAttachment.first().listAttachMessage.isEmpty())
            AddWidgetByType(DATA_WECHAT_ATTACHMENTS);
    } else if (strKey.left(7) == QLatin1String("WeChat-")) {
        // Here the value is an entry of m_wechatViewList, which starts with the second account:
        // "WeChat-3" gives 1, the view of account index 2.
        m_nWechatIndex = short(strKey.mid(7).toInt() - 2);
        AddWidgetByType(DATA_WECHAT_ACCOUNT);
    } else if (strKey == QLatin1String("WeChat") && !pStore->m_obLWeChatAccount.isEmpty()
        && !pStore->m_obLWeChatAccount.first().vecSession.isEmpty()) {
        AddWidgetByType(DATA_WECHAT);
    }
    qDebug() << "TreeItemClicked(" << strKey << ")";
}

void KZScanResultView::SetTreeWidgetElseactItemSelectState(
    QTreeWidget* pTree, QTreeWidgetItem* pItem, const bool& bSelect)
{
    const QString strText = pItem->data(2, Qt::DisplayRole).toString();
    const int nOpen = strText.indexOf('(');
    const int nClose = strText.indexOf(')');
    // Reads the count back from the node's text: "Notes (7)" gives 7. An "(error)" text or one
    // without brackets gives 0, and the clicked node is then not selected here.
    const int nNumber
        = nOpen >= 0 && nClose > nOpen ? strText.mid(nOpen + 1, nClose - nOpen - 1).toInt() : 0;
    for (int i = 0; i < pTree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* pNode = pTree->topLevelItem(i);
        if (pNode != pItem) {
            if (pNode->isSelected() != bSelect)
                pNode->setSelected(bSelect);
        } else if (nNumber > 0) {
            pNode->setSelected(true);
        }
    }
}

void KZScanResultView::PlaceView(QWidget* pView)
{
    // The layout sizes a new widget only when it is next activated, so the view gets the panel's
    // size by hand first.
    pView->setGeometry(0, 0, ui.widget_2->width(), ui.widget_2->height());
    m_pRightLayout->addWidget(pView);
}

void KZScanResultView::AddWidgetByType(DataType eType)
{
    HideAllChildView();
    // A kind with a table row opens through the function named there. The two account types
    // handled below are reached only when no row has the wanted view.
    for (int i = 0; i < SK_COUNT; ++i) {
        const Row& stKind = Kind(ScanKind(i));
        if (stKind.eView == eType) {
            stKind.pfnOpenView(*this, stKind);
            return;
        }
    }
    if (eType == DATA_WECHAT_ACCOUNT) {
        if (m_nWechatIndex >= 0 && m_nWechatIndex < m_wechatViewList.size()
            && m_wechatViewList.at(m_nWechatIndex))
            m_wechatViewList.at(m_nWechatIndex)->show();
    } else if (eType == DATA_WECHAT_ACCOUNT_ATTACHMENTS) {
        ShowAccountAttachmentView(m_nWechatIndex);
    }
}

void KZScanResultView::ShowAccountAttachmentView(int nAccount)
{
    // Account k (k from 1) has entry k - 1 of the view and box lists.
    if (nAccount < 1 || nAccount >= m_obLWeChatAttachPhoto.size()
        || nAccount > wechatAttachmentListBoxes.size())
        return;
    // Filled up with nulls as far as needed: opening account 3 first gives three entries, of which
    // only the last gets a view.
    while (m_wechatAttachmentViewList.size() < nAccount)
        m_wechatAttachmentViewList.append(nullptr);
    // A reference to the list entry, so the assignment below stores the new view in the list and
    // the next opening finds it there.
    PhotoView*& pView = m_wechatAttachmentViewList[nAccount - 1];
    if (!pView) {
        // The view is given a pointer into m_obLWeChatAttachPhoto. It therefore has to be deleted
        // before that list is cleared, which is the order of FreeMemory and InitData.
        pView = new PhotoView(
            m_nMode, &m_obLWeChatAttachPhoto[nAccount].listPhoto, nAccount, ui.widget_2);
        PlaceView(pView);
        connect(pView, QOverload<int, int>::of(&PhotoView::checkCheckSignal), this,
            &KZScanResultView::synchronizeWechatAttachmentListCheckSlot);
        connect(this, &KZScanResultView::checkBoxChangeWechatListAttachmentSignal, pView,
            QOverload<bool, int>::of(&PhotoView::receiveLeftCheckBoxState));
        // The box may have been clicked before the view existed, so the view starts from the state
        // of the box.
        pView->RefreshCheckBoxInit(wechatAttachmentListBoxes.at(nAccount - 1)->IsChecked());
    }
    pView->show();
}

void KZScanResultView::HideAllChildView()
{
    if (m_pScanningData)
        m_pScanningData->hide();
    for (int i = 0; i < SK_COUNT; ++i) {
        if (QWidget* pView = Kind(ScanKind(i)).pfnView(*this))
            pView->hide();
    }
    for (KZWechatView* pView : qAsConst(m_wechatViewList)) {
        if (pView)
            pView->hide();
    }
    // Null entries stand for accounts whose attachments have not been opened yet.
    for (PhotoView* pView : qAsConst(m_wechatAttachmentViewList)) {
        if (pView)
            pView->hide();
    }
}

KZWechatView* KZScanResultView::CreateWechatView(int nIndex)
{
    auto* pView = new KZWechatView(m_nMode, store()->m_obLWeChatAccount, nIndex, ui.widget_2);
    PlaceView(pView);
    const auto pfnReport = QOverload<int, int>::of(&KZWechatView::checkCheckSignal);
    // The first account is tied to the fixed box through a signal without an index. Further
    // accounts share one pair of signals, and the index carried in them tells which account is
    // meant.
    if (nIndex == 0) {
        connect(pView, pfnReport, this, &KZScanResultView::synchronizeWechatCheckSlot);
        connect(this, &KZScanResultView::checkBoxChangeWechatSignal, pView,
            QOverload<bool>::of(&KZWechatView::receiveLeftCheckBoxState));
    } else {
        connect(pView, pfnReport, this, &KZScanResultView::synchronizeWechatListCheckSlot);
        connect(this, &KZScanResultView::checkBoxChangeWechatListSignal, pView,
            QOverload<bool, int>::of(&KZWechatView::receiveLeftCheckBoxState));
    }
    // Has to come before LoadStartData, which would otherwise build the whole first batch before
    // it returns.
    pView->SetBuildInTurns(true);
    pView->LoadStartData();
    return pView;
}
