#pragma once

#include "CGlobalData.h"
#include "DataKinds.h"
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

// The scan result page of "Erase Deleted Files" (mode 0) and "Erase Private
// Data" (mode 1): follows the backup, posts the loads, keeps the mode's
// records, shows them as a category tree with one detail view per kind and
// keeps the selection in the records until the erase confirmation reads it.
// What the page does per kind comes from the rows of DataKinds.
class KZScanResultView : public QWidget, public DataKinds {
    Q_OBJECT
public:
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
    void SetMsgBox() { AddFixedNode(SK_MSG); }
    void SetContactBox() { AddFixedNode(SK_CONTACT); }
    void SetCallendarBox() { AddFixedNode(SK_CALENDAR); }
    void SetCallLogBox() { AddFixedNode(SK_CALLLOG); }
    void SetNoteBox() { AddFixedNode(SK_NOTE); }
    void SetSafariHistoryBox() { AddFixedNode(SK_SAFARI_HISTORY); }
    void SetBookMarkBox() { AddFixedNode(SK_BOOKMARK); }
    void SetPhotoBox() { AddFixedNode(SK_PHOTO); }
    void SetVoiceMemosBox() { AddFixedNode(SK_VOICE); }
    void SetKikBox() { AddFixedNode(SK_KIK); }
    void SetViberBox() { AddFixedNode(SK_VIBER); }
    void SetLineBox() { AddFixedNode(SK_LINE); }
    void SetWhatsAppBox() { AddFixedNode(SK_WHATSAPP); }
    void SetWeChatBox() { AddFixedNode(SK_WECHAT); }
    void SetSafariCacheBox() { AddFixedNode(SK_SAFARI_CACHE); }
    void SetSafariCookieBox() { AddFixedNode(SK_SAFARI_COOKIE); }
    void SetMsgAttachmentBox() { AddFixedNode(SK_SMS_ATTACH); }
    void SetNoteAttachmentBox() { AddFixedNode(SK_NOTE_ATTACH); }
    void SetWhatsAppAttachmentBox() { AddFixedNode(SK_WHATSAPP_ATTACH); }
    void SetWeChatAttachmentBox() { AddFixedNode(SK_WECHAT_ATTACH); }
    void SetKikAttachmentBox() { AddFixedNode(SK_KIK_ATTACH); }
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

    void SlotCheckBoxChangeMessage(bool b) { ClickKind(SK_MSG, b); }
    void SlotCheckBoxChangeMsgAttachment(bool b) { ClickKind(SK_SMS_ATTACH, b); }
    void SlotCheckBoxChangeContact(bool b) { ClickKind(SK_CONTACT, b); }
    void SlotCheckBoxChangeCalendar(bool b) { ClickKind(SK_CALENDAR, b); }
    void SlotCheckBoxChangeCallHistory(bool b) { ClickKind(SK_CALLLOG, b); }
    void SlotCheckBoxChangeNotes(bool b) { ClickKind(SK_NOTE, b); }
    void SlotCheckBoxChangeNoteAttachment(bool b) { ClickKind(SK_NOTE_ATTACH, b); }
    void SlotCheckBoxChangeSafariHistory(bool b) { ClickKind(SK_SAFARI_HISTORY, b); }
    void SlotCheckBoxChangeBookmark(bool b) { ClickKind(SK_BOOKMARK, b); }
    void SlotCheckBoxChangePhoto(bool b) { ClickKind(SK_PHOTO, b); }
    void SlotCheckBoxChangeVoiceMemo(bool b) { ClickKind(SK_VOICE, b); }
    void SlotCheckBoxChangeSafariCache(bool b) { ClickKind(SK_SAFARI_CACHE, b); }
    void SlotCheckBoxChangeSafariCookie(bool b) { ClickKind(SK_SAFARI_COOKIE, b); }
    void SlotCheckBoxChangeWhatsApp(bool b) { ClickKind(SK_WHATSAPP, b); }
    void SlotCheckBoxChangeWhatsAppAttachment(bool b) { ClickKind(SK_WHATSAPP_ATTACH, b); }
    void SlotCheckBoxChangeViber(bool b) { ClickKind(SK_VIBER, b); }
    void SlotCheckBoxChangeLine(bool b) { ClickKind(SK_LINE, b); }
    void SlotCheckBoxChangeKik(bool b) { ClickKind(SK_KIK, b); }
    void SlotCheckBoxChangeKikAttachment(bool b) { ClickKind(SK_KIK_ATTACH, b); }
    void SlotCheckBoxChangeWechat(bool b) { ClickKind(SK_WECHAT, b); }
    void SlotCheckBoxChangeWechatAttachment(bool b) { ClickKind(SK_WECHAT_ATTACH, b); }
    void SlotCheckBoxChangeWechatList(bool bChecked);
    void SlotCheckBoxChangeWechatAttachmentList(bool bChecked);

    void synchronizeMsgCheckSlot(int n) { SetBoxState(KindBox(SK_MSG), n); }
    void synchronizeSMSAttachmentCheckSlot(int n) { SetBoxState(KindBox(SK_SMS_ATTACH), n); }
    void synchronizeContactCheckSlot(int n) { SetBoxState(KindBox(SK_CONTACT), n); }
    void synchronizeCalendarCheckSlot(int n) { SetBoxState(KindBox(SK_CALENDAR), n); }
    void synchronizeCallHistoryCheckSlot(int n) { SetBoxState(KindBox(SK_CALLLOG), n); }
    void synchronizeNotesCheckSlot(int n) { SetBoxState(KindBox(SK_NOTE), n); }
    void synchronizeNoteAttachmentCheckSlot(int n) { SetBoxState(KindBox(SK_NOTE_ATTACH), n); }
    void synchronizeSafariHistoryCheckSlot(int n) { SetBoxState(KindBox(SK_SAFARI_HISTORY), n); }
    void synchronizeBookmarkCheckSlot(int n) { SetBoxState(KindBox(SK_BOOKMARK), n); }
    void synchronizePhotoCheckSlot(int n) { SetBoxState(KindBox(SK_PHOTO), n); }
    void synchronizeVoiceMemoCheckSlot(int n) { SetBoxState(KindBox(SK_VOICE), n); }
    void synchronizeSafariCacheCheckSlot(int n) { SetBoxState(KindBox(SK_SAFARI_CACHE), n); }
    void synchronizeSafariCookieCheckSlot(int n) { SetBoxState(KindBox(SK_SAFARI_COOKIE), n); }
    void synchronizeWhatsAppCheckSlot(int n) { SetBoxState(KindBox(SK_WHATSAPP), n); }
    void synchronizeWhatsAppAttachmentCheckSlot(int n)
    {
        SetBoxState(KindBox(SK_WHATSAPP_ATTACH), n);
    }
    void synchronizeViberCheckSlot(int n) { SetBoxState(KindBox(SK_VIBER), n); }
    void synchronizeLineCheckSlot(int n) { SetBoxState(KindBox(SK_LINE), n); }
    void synchronizeKikCheckSlot(int n) { SetBoxState(KindBox(SK_KIK), n); }
    void synchronizeKikAttachmentCheckSlot(int n) { SetBoxState(KindBox(SK_KIK_ATTACH), n); }
    void synchronizeWechatCheckSlot(int nCheck, int indexID);
    void synchronizeWechatAttachmentCheckSlot(int n) { SetBoxState(KindBox(SK_WECHAT_ATTACH), n); }
    void synchronizeWechatListCheckSlot(int nCheck, int indexID);
    void synchronizeWechatAttachmentListCheckSlot(int nCheck, int indexID);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    // The rows point to the page's members and make its views.
    friend struct DataKindTable;

    int m_nStopFallbackMs = kStopFallbackMs;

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
    int KindCount(ScanKind eKind, int nAccount = 0);
    Qt::CheckState FlagsState(ScanKind eKind, int nAccount = 0);
    void PlaceView(QWidget* pView);
    // The view of WeChat account nIndex (0 the first), wired to its box.
    KZWechatView* CreateWechatView(int nIndex);
    // The attachment grid of a further WeChat account, made on first use.
    void ShowAccountAttachmentView(int nAccount);
    // Every kind of the page's tree has reported.
    bool AllKindsReported() const;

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
