#pragma once

#include "CGlobalData.h"
#include "ErasePageDefines.h"
#include "MainView.h"
#include "Ui_KZScanResultView.h"

#include <QList>
#include <QWidget>

#include <functional>

class BookMarkView;
class CImageShowWid;
class CStrangeCheckbox;
class CallLogView;
class CallendarView;
class ContactView;
class KZModel;
class KZWechatView;
class KzOtherappView;
class MessageView;
class Note;
class PhotoView;
class QHBoxLayout;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class SafariCache;
class SafariCookie;
class SafariHistory;
class ScanningData;
class VoiceMemos;

// True from the end of a scan until the next reset of a result page.
extern bool ScanIsOverFlag;

// Stores and returns the address of the SMS snapshot taken at a scan's end.
QList<SMS_SESSION>* getDataPacket(QList<SMS_SESSION>** ppList);

// The attachments of one WeChat account.
struct WeChatAccountAttachment {
    int nAccountIndex = 0;
    quint64 llAccountId = 0;
    QList<PHOTO_INFO> listPhoto;
};

// The detail view a tree node opens.
enum DataType {
    DATA_MSG = 0,
    DATA_SMS_ATTACHMENTS = 1,
    DATA_IMAGE = 2,
    DATA_CALL_RECORD = 3,
    DATA_CALENDAR = 4,
    DATA_CONTACT = 5,
    DATA_WHATSAPP = 7,
    DATA_WHATSAPP_ATTACHMENTS = 8,
    DATA_MEMO = 10,
    DATA_BOOKMARK = 11,
    DATA_SAFARI_HISTORY = 15,
    DATA_VOICE_MEMO = 16,
    DATA_WECHAT = 19,
    DATA_WECHAT_ACCOUNT = 20,
    DATA_WECHAT_ATTACHMENTS = 21,
    DATA_KIK = 24,
    DATA_SAFARI_CACHE = 26,
    DATA_SAFARI_COOKIE = 27,
    DATA_MEMO_ATTACHMENT = 28,
    DATA_VIBER = 29,
    DATA_LINE = 30,
    DATA_KIK_ATTACHMENT = 31,
    DATA_WECHAT_ACCOUNT_ATTACHMENTS = 32
};

// The scan result page of "Erase Deleted Files" (mode 0) and "Erase Private
// Data" (mode 1): follows the backup, posts the loads, keeps the mode's
// records, shows them as a category tree with one detail view per kind and
// keeps the selection in the records until the erase confirmation reads it.
class KZScanResultView : public QWidget {
    Q_OBJECT
public:
    // The kinds of the tree, in the order of the box members.
    enum ScanKind {
        SK_MSG,
        SK_SMS_ATTACH,
        SK_CONTACT,
        SK_CALENDAR,
        SK_CALLLOG,
        SK_NOTE,
        SK_NOTE_ATTACH,
        SK_SAFARI_HISTORY,
        SK_BOOKMARK,
        SK_PHOTO,
        SK_VOICE,
        SK_SAFARI_CACHE,
        SK_SAFARI_COOKIE,
        SK_WHATSAPP,
        SK_WHATSAPP_ATTACH,
        SK_VIBER,
        SK_LINE,
        SK_KIK,
        SK_KIK_ATTACH,
        SK_WECHAT,
        SK_WECHAT_ATTACH,
        SK_COUNT
    };

    KZScanResultView(int nMode, ModelIndex eIndex, QWidget* parent = nullptr);
    ~KZScanResultView() override;

    bool IsShow() const { return m_bShown; }
    int Mode() const { return m_nMode; }
    // How long a Stop during the backup waits for the backup's end before
    // the page resets anyway; settable for tests.
    static constexpr int kStopFallbackMs = 15000;
    void SetStopFallbackMs(int nMs) { m_nStopFallbackMs = nMs; }
    int StopFallbackMs() const { return m_nStopFallbackMs; }
    const Ui_KZScanResultView& form() const { return ui; }

    // The page reset without a page change (the erase confirmation calls it
    // when the erase starts).
    void InitWhileLeave();
    // Lets the page drop a result kept for the confirmation page when its
    // model leaves pages 2 and 3 another way.
    void FollowModel(KZModel* pModel);

    void InitData();
    void InitCtrl();
    void FreeMemory();
    void InitWhileFinish();
    void InitCenterData();

    // Category tree.
    void InitDeleteFileTypeCtrl();
    void InitPrivateFileTypeCtrl();
    void SetMsgBox();
    void SetContactBox();
    void SetCallendarBox();
    void SetCallLogBox();
    void SetNoteBox();
    void SetSafariHistoryBox();
    void SetBookMarkBox();
    void SetPhotoBox();
    void SetVoiceMemosBox();
    void SetKikBox();
    void SetViberBox();
    void SetLineBox();
    void SetWhatsAppBox();
    void SetWeChatBox();
    void SetSafariCacheBox();
    void SetSafariCookieBox();
    void SetMsgAttachmentBox();
    void SetNoteAttachmentBox();
    void SetWhatsAppAttachmentBox();
    void SetWeChatAttachmentBox();
    void SetKikAttachmentBox();
    void SetWeChatBox(int nIndex);
    void SetWeChatAttachmentBox(int nIndex);
    void FreshTreeData(bool bCount);
    void FreshTreeText(QTreeWidgetItem* pItem, bool bCount);

    // Detail panel.
    void AddWidgetByType(DataType eType);
    void HideAllChildView();
    void SetTreeWidgetElseactItemSelectState(
        QTreeWidget* pTree, QTreeWidgetItem* pItem, const bool& bSelect);

    void CheckEraseBtnIsSetDisabled();
    void CheckDeleteScanOver();
    void CheckPrivateScanOver();
    void NoBodyClickedTree();

    // The box of a kind (null where the mode has none).
    CStrangeCheckbox* KindBox(ScanKind eKind) const;
    // The kind's load has reported in this scan (contacts: filtered).
    bool KindReported(ScanKind eKind) const;
    // The library's code of a kind whose load failed in this scan, else 0.
    int LoadFailure(ScanKind eKind) const;
    // Names, in one box, the kinds of the tree that could not be read.
    void ReportUnreadableKinds();

    // Category boxes, read by the erase confirmation.
    CStrangeCheckbox* msgBox = nullptr;
    CStrangeCheckbox* msgAttachmentBox = nullptr;
    CStrangeCheckbox* contactBox = nullptr;
    CStrangeCheckbox* callendarBox = nullptr;
    CStrangeCheckbox* callLogBox = nullptr;
    CStrangeCheckbox* noteBox = nullptr;
    CStrangeCheckbox* noteAttachmentBox = nullptr;
    CStrangeCheckbox* safariHistoryBox = nullptr;
    CStrangeCheckbox* bookMarkBox = nullptr;
    CStrangeCheckbox* photoBox = nullptr;
    CStrangeCheckbox* voiceMemosBox = nullptr;
    CStrangeCheckbox* safariCacheBox = nullptr;
    CStrangeCheckbox* safariCookieBox = nullptr;
    CStrangeCheckbox* whatsAppBox = nullptr;
    CStrangeCheckbox* viberBox = nullptr;
    CStrangeCheckbox* lineBox = nullptr;
    CStrangeCheckbox* kikBox = nullptr;
    CStrangeCheckbox* kikAttachmentBox = nullptr;
    CStrangeCheckbox* whatsAppAttachmentBox = nullptr;
    CStrangeCheckbox* weChatBox = nullptr;
    CStrangeCheckbox* weChatAttachmentBox = nullptr;
    QList<CStrangeCheckbox*> wechatListBoxes;
    QList<CStrangeCheckbox*> wechatAttachmentListBoxes;

    // The page's own results, read by the views and the erase confirmation.
    QList<PHOTO_INFO> m_obLSmsAttachPhoto;
    QList<PHOTO_INFO> m_obLWhatsAppAttachPhoto;
    QList<PHOTO_INFO> m_obLNoteAttachPhoto;
    QList<PHOTO_INFO> m_obLKikAttachPhoto;
    QList<OTHER_APP> m_obLViberApp;
    QList<OTHER_APP> m_obLLineApp;
    QList<OTHER_APP> m_obLKikApp;
    // One entry per WeChat account, in the order of the store's accounts;
    // llAccountId keys the account's attachment erase.
    QList<WeChatAccountAttachment> m_obLWeChatAttachPhoto;

    // Detail views, created on first use and freed by every reset.
    MessageView* m_pMessageView = nullptr;
    PhotoView* m_pSmsAttachmentView = nullptr;
    CImageShowWid* m_pImageShowWid = nullptr;
    CallLogView* m_pCallLogView = nullptr;
    CallendarView* m_pCalendarView = nullptr;
    ContactView* m_pContactView = nullptr;
    KzOtherappView* m_pWhatsAppView = nullptr;
    PhotoView* m_pWhatsAppAttachmentView = nullptr;
    Note* m_pNoteView = nullptr;
    BookMarkView* m_pBookMarkView = nullptr;
    SafariHistory* m_pSafariHistoryView = nullptr;
    VoiceMemos* m_pVoiceMemosView = nullptr;
    KZWechatView* m_pWechatView = nullptr;
    PhotoView* m_pWechatAttachmentView = nullptr;
    KzOtherappView* m_pKikView = nullptr;
    SafariCache* m_pSafariCacheView = nullptr;
    SafariCookie* m_pSafariCookieView = nullptr;
    PhotoView* m_pNoteAttachmentView = nullptr;
    KzOtherappView* m_pViberView = nullptr;
    KzOtherappView* m_pLineView = nullptr;
    PhotoView* m_pKikAttachmentView = nullptr;
    QList<KZWechatView*> m_wechatViewList;
    QList<PhotoView*> m_wechatAttachmentViewList;
    ScanningData* m_pScanningData = nullptr;
    QHBoxLayout* m_pRightLayout = nullptr;
    QTreeWidgetItem* m_pCurrentItem = nullptr;
    short m_nWechatIndex = 0;

signals:
    void SignalSwitchPage(int nPage);
    void SignalScanOver();
    void signalUpdateBackupProcess(int nValue);
    void signalClickedStopBtn();

    void checkBoxChangeMessageSignal(bool bChecked);
    void checkBoxChangeSMSAttachmentSignal(bool bChecked);
    void checkBoxChangeContactSignal(bool bChecked);
    void checkBoxChangeCalendarSignal(bool bChecked);
    void checkBoxChangeCallHistorySignal(bool bChecked);
    void checkBoxChangeNotesSignal(bool bChecked);
    void checkBoxChangeNoteAttachmentSignal(bool bChecked);
    void checkBoxChangeSafariHistorySignal(bool bChecked);
    void checkBoxChangeBookmarkSignal(bool bChecked);
    void checkBoxChangePhotoSignal(bool bChecked);
    void checkBoxChangeVoiceMemoSignal(bool bChecked);
    void checkBoxChangeSafariCacheSignal(bool bChecked);
    void checkBoxChangeSafariCookieSignal(bool bChecked);
    void checkBoxChangeWhatsAppSignal(bool bChecked);
    void checkBoxChangeWhatsAppAttachmentSignal(bool bChecked);
    void checkBoxChangeViberSignal(bool bChecked);
    void checkBoxChangeLineSignal(bool bChecked);
    void checkBoxChangeKikSignal(bool bChecked);
    void checkBoxChangeKikAttachmentSignal(bool bChecked);
    void checkBoxChangeWechatSignal(bool bChecked);
    void checkBoxChangeWechatAttachmentSignal(bool bChecked);
    void checkBoxChangeWechatListSignal(bool bChecked, int nIndex);
    void checkBoxChangeWechatListAttachmentSignal(bool bChecked, int nIndex);

public slots:
    void OnClickedBackBtn();
    void OnClickedStopBtn();
    void OnClickedEraseNowBtn();
    void ShowDevTaskInitEnd(int nType, int nParam);
    void slotUpdateBackupProcess(int nValue);
    void slotAllTaskEnd();
    void SlotChickStopTask();
    void TreeItemClicked(QTreeWidgetItem* pItem, int nColumn);

    void SlotScanMsgFinished();
    void SlotScanCalendarFinished();
    void SlotScanCallhistoryFinished();
    void SlotScanNoteFinished();
    void SlotScanSafariHistoryFinished();
    void SlotScanBookmarkFinished();
    void SlotScanPhotoFinished();
    void SlotScanVoiceFinished();
    void SlotScanWhatappsFinished();
    void SlotScanViberFinished();
    void SlotScanLineFinished();
    void SlotScanKikFinished();
    void SlotScanWeChatFinished();
    void SlotScanSafariCookieFinished();
    void SlotScanSafariCacheFinished();

    void SlotCheckBoxChangeMessage(bool bChecked);
    void SlotCheckBoxChangeMsgAttachment(bool bChecked);
    void SlotCheckBoxChangeContact(bool bChecked);
    void SlotCheckBoxChangeCalendar(bool bChecked);
    void SlotCheckBoxChangeCallHistory(bool bChecked);
    void SlotCheckBoxChangeNotes(bool bChecked);
    void SlotCheckBoxChangeNoteAttachment(bool bChecked);
    void SlotCheckBoxChangeSafariHistory(bool bChecked);
    void SlotCheckBoxChangeBookmark(bool bChecked);
    void SlotCheckBoxChangePhoto(bool bChecked);
    void SlotCheckBoxChangeVoiceMemo(bool bChecked);
    void SlotCheckBoxChangeSafariCache(bool bChecked);
    void SlotCheckBoxChangeSafariCookie(bool bChecked);
    void SlotCheckBoxChangeWhatsApp(bool bChecked);
    void SlotCheckBoxChangeWhatsAppAttachment(bool bChecked);
    void SlotCheckBoxChangeViber(bool bChecked);
    void SlotCheckBoxChangeLine(bool bChecked);
    void SlotCheckBoxChangeKik(bool bChecked);
    void SlotCheckBoxChangeKikAttachment(bool bChecked);
    void SlotCheckBoxChangeWechat(bool bChecked);
    void SlotCheckBoxChangeWechatAttachment(bool bChecked);
    void SlotCheckBoxChangeWechatList(bool bChecked);
    void SlotCheckBoxChangeWechatAttachmentList(bool bChecked);

    void synchronizeMsgCheckSlot(int nCheck);
    void synchronizeSMSAttachmentCheckSlot(int nCheck);
    void synchronizeContactCheckSlot(int nCheck);
    void synchronizeCalendarCheckSlot(int nCheck);
    void synchronizeCallHistoryCheckSlot(int nCheck);
    void synchronizeNotesCheckSlot(int nCheck);
    void synchronizeNoteAttachmentCheckSlot(int nCheck);
    void synchronizeSafariHistoryCheckSlot(int nCheck);
    void synchronizeBookmarkCheckSlot(int nCheck);
    void synchronizePhotoCheckSlot(int nCheck);
    void synchronizeVoiceMemoCheckSlot(int nCheck);
    void synchronizeSafariCacheCheckSlot(int nCheck);
    void synchronizeSafariCookieCheckSlot(int nCheck);
    void synchronizeWhatsAppCheckSlot(int nCheck);
    void synchronizeWhatsAppAttachmentCheckSlot(int nCheck);
    void synchronizeViberCheckSlot(int nCheck);
    void synchronizeLineCheckSlot(int nCheck);
    void synchronizeKikCheckSlot(int nCheck);
    void synchronizeKikAttachmentCheckSlot(int nCheck);
    void synchronizeWechatCheckSlot(int nCheck, int indexID);
    void synchronizeWechatAttachmentCheckSlot(int nCheck);
    void synchronizeWechatListCheckSlot(int nCheck, int indexID);
    void synchronizeWechatAttachmentListCheckSlot(int nCheck, int indexID);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    int m_nStopFallbackMs = kStopFallbackMs;
    struct KindInfo;
    static const KindInfo& Kind(ScanKind eKind);
    static int KindOfKey(const QString& strKey);

    bool Gate() const;
    // The gate, and the loads of this scan are posted and not stopped.
    bool AcceptResult() const;
    template <class T> void KeepModeRecords(QList<T>& obList) const;
    // A kind whose records have a deleted flag: keep the mode's, count them.
    template <class T>
    void RecordResult(QList<T>& obList, bool& bFinished, bool bCount, const char* pszDebug);
    void CountResult(int nRecords, bool& bFinished, const char* pszDebug);
    void ResultTail(bool& bFinished);
    void PageReset();
    void DiscardKeptResult();
    void FinishScanEnd(int nScan);
    void UpdateEraseNowBtn();
    void WaitForLoads();
    void AddFixedNode(ScanKind eKind);
    void AddTreeNode(QTreeWidgetItem* pItem, CStrangeCheckbox* pBox, bool bResize);
    void RemoveAccountNodes();
    void SetBoxState(CStrangeCheckbox* pBox, int nCheck);
    void ClickKind(ScanKind eKind, bool bChecked);
    void FilterContacts();
    // Visits the selection flag of each record of the kind; false: no flags.
    bool VisitFlags(ScanKind eKind, const std::function<void(bool&)>& fnVisit, int nAccount = 0);
    int KindCount(ScanKind eKind, int nAccount = 0) const;
    Qt::CheckState FlagsState(ScanKind eKind, int nAccount = 0);
    void PlaceView(QWidget* pView);
    // The record view of a kind: created on first use on the kind's list,
    // wired to the kind's box both ways and filled; then shown.
    template <class View, class Record>
    void ShowRecordView(View*& pView, QList<Record>* pList, const char* pszSync,
        const char* pszChange, int nAppType = -1);
    // The view of WeChat account nIndex (0 the first), wired to its box.
    KZWechatView* CreateWechatView(int nIndex);
    // An attachment grid of the kind's box, created on first use.
    void OpenAttachmentView(PhotoView*& pView, QList<PHOTO_INFO>* pList, CStrangeCheckbox* pBox,
        const char* pszSync, const char* pszChange);

    Ui_KZScanResultView ui;
    int m_nMode = 0;
    int m_nModelIndex = 0;
    QString m_strImagePath;

    int m_nTreeItemCount = 0;
    int m_nFixedTreeItemCount = 0;

    int m_nRecordCount = 0;
    int m_nLoadProgress = 0;
    bool m_bMsgScanFinished = false;
    bool m_bPhotoScanFinished = false;
    bool m_bNoteScanFinished = false;
    bool m_bCallhistoryScanFinished = false;
    bool m_bWhatsAppScanFinished = false;
    bool m_bSafariHistoryScanFinished = false;
    bool m_bSafariCookieScanFinished = false;
    bool m_bSafariCacheScanFinished = false;
    bool m_bViberScanFinished = false;
    bool m_bLineScanFinished = false;
    bool m_bKikScanFinished = false;
    bool m_bWeChatScanFinished = false;
    bool m_bCalendarScanFinished = false;
    bool m_bBookmarkScanFinished = false;
    bool m_bVoiceScanFinished = false;
    bool m_bContactFiltered = false;

    bool m_bScanFinished = false;
    bool m_bLoadPosted = false;
    bool m_bAutoSelected = false;
    bool m_bEndPending = true;
    bool m_bShown = false;
    bool m_bGoToConfirm = false;
    // A backup stop was confirmed and its end has not come yet.
    bool m_bStopPending = false;
    // A stop during the loads was confirmed: later results are dropped.
    bool m_bLoadStopped = false;
    // The end has shown the result.
    bool m_bEndShown = false;
    // Counts page resets, so that delayed steps see whether one came between.
    int m_nScanNumber = 0;
    int m_nStopScanNumber = -1;
    QTimer* m_pLoadWaitTimer = nullptr;
};
