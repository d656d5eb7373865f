#pragma once

#include <QList>
#include <QMap>
#include <QString>

#include "CAddressBookManager.h"
#include "CalendarRecords.h"
#include "ChatAppRecords.h"
#include "DeviceRecords.h"
#include "MessageRecords.h"
#include "NoteSafariRecords.h"

struct CScanFileInfo;
struct CScanAppInfo;

// The process-wide result store: what has been read from the device.
// Loaders write it on the worker before they signal; views read it after
// the signal. To empty lists that a loader may still write, post the reset
// with CController::PostResetStoreTask so it runs on the worker in order.
class CGlobalData {
public:
    static CGlobalData* GetInstance();

    // Empties the device data lists (not the device details, the one-click
    // results or the app sizes). Runs on the worker through the reset task.
    void ResetDeviceDataLists();

    // Library records to the one-click records and back.
    static void InfoTransferToViewType(const CScanFileInfo& stSrc, ScanResultInfo& stDst);
    static void InfoTransferToBaseType(const ScanResultInfo& stSrc, CScanFileInfo& stDst);
    static void InfoTransferToViewType(const CScanAppInfo& stSrc, AppResultInfo& stDst);
    static void InfoTransferToBaseType(const AppResultInfo& stSrc, CScanAppInfo& stDst);
    static void InfoTransferToViewType(const CScanFileInfo& stSrc, PHOTO_INFO& stDst);
    static void InfoTransferToBaseType(const PHOTO_INFO& stSrc, CScanFileInfo& stDst);

    DEVICE_DETAIL_INFO m_stDeviceDetailInfo;
    ScanResultset m_stScanResultset;
    QList<SMS_SESSION> m_obLSmsSession;
    QList<STSmsAccessoryInfo> m_obLSmsAccessory;
    QList<CALL_LOG_SESSION> m_obLCallLogSession;
    QList<STNoteSession> m_obLNoteInfo;
    QList<STNoteAttachment> m_obLNoteAttachment;
    QList<STSafariHistoryData> m_obLSafariHistory;
    QList<STSafariCookieData> m_obLSafariCookie;
    QList<STSafariCacheSession> m_obLSafariCache;
    QList<PHOTO_INFO> m_obLPhotoInfo;
    QList<OTHER_APP> m_obLWhatsApp;
    QList<OTHER_APP_ATTACHMENT> m_obLWhatsAppAttachment;
    // The WeChat tree is on the heap; ClearWeChatAccounts frees it.
    QList<WeChatAccount> m_obLWeChatAccount;
    QList<WeChatAttachmentAccount> m_obLWeChatAttachment;
    QList<VIBER_SMS> m_obLViberSms;
    QList<LINE_SMS> m_obLLineSms;
    QList<KIK_SMS> m_obLKikSms;
    QList<KIK_ATTACHMENT> m_obLKikAttachment;
    QList<CALENDAR> m_obLCalendarInfo;
    QList<BOOKMARK> m_obLBookmark;
    QList<VOICEMEMO> m_obLVoiceMemo;
    QList<PHOTO_INFO> m_obLFragmentApp;
    CAddressBookManager m_obAddressBookManager;
    QMap<QString, qulonglong> m_mapAppSize;
    // The device library's code of each kind whose last load failed (a
    // database it could not read), by the loader's name
    // ("CProcessLoadSMSTask"); a kind that loaded has no entry.
    QMap<QString, int> m_mapLoadFailure;

    // Frees the body parts of the notes and empties the note list.
    void ClearNoteInfo();
    // Frees every WeChat conversation and message, then empties both
    // WeChat lists.
    void ClearWeChatAccounts();
    // Frees one WeChat conversation with its messages (null: nothing).
    static void DeleteWeChatSession(WeChatSession* pSession);

private:
    CGlobalData() = default;
};
