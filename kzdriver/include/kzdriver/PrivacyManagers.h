#pragma once

// The data root of a device's backup and one manager per data kind.
// A Load... task reads the kind when run (no notifications); afterwards
// GetCount/GetItem describe it. Every erase task ends with exactly one
// notification (14 done, 15 failed with p1 = error code). Erases edit the
// backup; the device changes at the restore.

#include "kzdriver/PrivacyItems.h"
#include "kzdriver/ScanRecords.h"

#include <vector>

class CCallBack;
class ITask;

// Items of the last load of a kind.
template <class Item> class IItemList {
public:
    virtual int GetCount() = 0;
    virtual Item* GetItem(int i) = 0;

protected:
    virtual ~IItemList() = default;
};

class ISmsManager : public IItemList<ISmsThread> {
public:
    virtual ITask* LoadSmsData(CCallBack* pProgress = nullptr) = 0;
    virtual std::vector<SMSAttachment*>* GetAttachmentList() = 0;
    virtual ITask* CreateEraseSelectedTask(std::vector<ISmsThread*> v, CCallBack* cb) = 0;
    virtual ITask* CreateEraseDeletedTask(CCallBack* cb) = 0;
    virtual ITask* CreateEraseAttachmentTask(std::vector<SMSAttachment*> v, CCallBack* cb) = 0;
};

class IContactManager : public IItemList<CContact> {
public:
    virtual ITask* LoadContactData() = 0;
    virtual ITask* CreateEraseDeletedTask(CCallBack* cb) = 0;
};

class ICallLogManager : public IItemList<CCalllog> {
public:
    virtual ITask* LoadCallLogData() = 0;
    virtual ITask* CreateEraseSelectedTask(std::vector<CCalllog*> v, CCallBack* cb) = 0;
    virtual ITask* CreateEraseDeletedTask(CCallBack* cb) = 0;
};

class INoteManager : public IItemList<CMemo> {
public:
    virtual ITask* LoadNoteData() = 0;
    virtual std::vector<NoteAttachment*>* GetAttachmentList() = 0;
    virtual ITask* CreateEraseSelectedTask(std::vector<CMemo*> v, CCallBack* cb) = 0;
    virtual ITask* CreateEraseDeletedTask(CCallBack* cb) = 0;
    virtual ITask* CreateEraseAttachmentTask(std::vector<NoteAttachment*> v, CCallBack* cb) = 0;
};

class ISafariHistoryManager : public IItemList<CSarfarHistory> {
public:
    virtual ITask* LoadSafariHistoryData() = 0;
    virtual ITask* CreateEraseSelectedTask(std::vector<CSarfarHistory*> v, CCallBack* cb) = 0;
    virtual ITask* CreateEraseDeletedTask(CCallBack* cb) = 0;
};

class ISafariCookieManager : public IItemList<CCookieContent> {
public:
    virtual ITask* LoadSafariCookieData() = 0;
    virtual ITask* CreateEraseSelectedTask(std::vector<CCookieContent*> v, CCallBack* cb) = 0;
    // The virtual device holds no deleted cookies: succeeds, erases nothing.
    virtual ITask* CreateEraseDeletedTask(CCallBack* cb) = 0;
};

class ISafariCacheManager : public IItemList<CacheGroupsModel> {
public:
    virtual ITask* LoadSafariCacheData() = 0;
    virtual ITask* CreateEraseSelectedTask(std::vector<CacheGroupsModel*> v, CCallBack* cb) = 0;
    // The virtual device holds no deleted cache entries: succeeds, erases nothing.
    virtual ITask* CreateEraseDeletedTask(CCallBack* cb) = 0;
};

class IPhotoManager {
public:
    virtual ITask* LoadPhotoData() = 0;
    virtual int GetCount() = 0;
    virtual int GetItem(CScanFileInfo** ppFile, int i) = 0;
    virtual ITask* CreateEraseSelectedTask(std::vector<CScanFileInfo*> v, CCallBack* cb) = 0;

protected:
    virtual ~IPhotoManager() = default;
};

class IWhatsAppManager : public IItemList<IWhatsAppSmsThread> {
public:
    virtual ITask* LoadWhatsAppData(CCallBack* pProgress = nullptr) = 0;
    virtual std::vector<CWhatsAppAttachment*>* GetAttachmentList() = 0;
    virtual ITask* CreateEraseSelectedTask(std::vector<IWhatsAppSmsThread*> v, CCallBack* cb) = 0;
    virtual ITask* CreateEraseDeletedTask(CCallBack* cb) = 0;
    virtual ITask* CreateEraseAttachmentTask(std::vector<CWhatsAppAttachment*> v, CCallBack* cb)
        = 0;
};

class IViberManager : public IItemList<IViberSmsThread> {
public:
    virtual ITask* LoadViberData(CCallBack* pProgress = nullptr) = 0;
    virtual ITask* CreateEraseSelectedTask(std::vector<IViberSmsThread*> v, CCallBack* cb) = 0;
    // Deleted messages of the listed chats; of every chat when v is empty.
    virtual ITask* CreateEraseDeletedTask(std::vector<IViberSmsThread*> v, CCallBack* cb) = 0;
};

class ILineManager : public IItemList<ILineSmsThread> {
public:
    virtual ITask* LoadLineData(CCallBack* pProgress = nullptr) = 0;
    virtual ITask* CreateEraseSelectedTask(std::vector<ILineSmsThread*> v, CCallBack* cb) = 0;
    virtual ITask* CreateEraseDeletedTask(CCallBack* cb) = 0;
};

class IKikManager : public IItemList<IKikSmsThread> {
public:
    virtual ITask* LoadKikData(CCallBack* pProgress = nullptr) = 0;
    virtual std::vector<CKikAttachment*>* GetAttachmentList() = 0;
    virtual ITask* CreateEraseSelectedTask(std::vector<IKikSmsThread*> v, CCallBack* cb) = 0;
    virtual ITask* CreateEraseDeletedTask(CCallBack* cb) = 0;
    virtual ITask* CreateEraseAttachmentTask(std::vector<CKikAttachment*> v, CCallBack* cb) = 0;
};

// One WeChat account: its chats and their erases.
class IWechatAccount : public IItemList<IWechatThread> {
public:
    virtual ITask* LoadWechatSessionData(CCallBack* pProgress = nullptr) = 0;
    // In each listed chat, purges the messages whose nSelected is non-zero.
    virtual ITask* CreateEraseSelectedTask(std::vector<IWechatThread*> v, CCallBack* cb) = 0;
    virtual ITask* CreateEraseDeletedTask(CCallBack* cb) = 0;
    virtual ITask* CreateEraseAttachmentTask(std::vector<IWechat*> v, CCallBack* cb) = 0;
};

class IWechatAccountManager : public IItemList<IWechatAccount> {
public:
    virtual ITask* LoadWechatAccountData(CCallBack* pProgress = nullptr) = 0;
};

class ICalendarManager : public IItemList<CCalendar> {
public:
    virtual ITask* LoadCalendarData() = 0;
    virtual ITask* CreateEraseSelectedTask(std::vector<CCalendar*> v, CCallBack* cb) = 0;
    virtual ITask* CreateEraseDeletedTask(CCallBack* cb) = 0;
};

class IBookmarkManager : public IItemList<CBookmark> {
public:
    virtual ITask* LoadBookmarkData(CCallBack* pProgress = nullptr) = 0;
    virtual ITask* CreateEraseDeletedTask(CCallBack* cb) = 0;
};

class IVoiceMemoManager : public IItemList<CVoiceMemo> {
public:
    virtual ITask* LoadVoiceMemoData() = 0;
    virtual ITask* CreateEraseDeletedTask(CCallBack* cb) = 0;
};

// The data root of the device's backup (the live device while there is no
// backup). Getters fill the pointer; the library keeps ownership.
class IPrivacyDataManager {
public:
    virtual int GetSmsManager(ISmsManager** pp) = 0;
    virtual int GetContactManager(IContactManager** pp) = 0;
    virtual int GetCallLogManager(ICallLogManager** pp) = 0;
    virtual int GetNoteManager(INoteManager** pp) = 0;
    virtual int GetSafariHistoryManager(ISafariHistoryManager** pp) = 0;
    virtual int GetSafariCookieManager(ISafariCookieManager** pp) = 0;
    virtual int GetSafariCacheManager(ISafariCacheManager** pp) = 0;
    virtual int GetPhotoManager(IPhotoManager** pp) = 0;
    virtual int GetWhatsAppManager(IWhatsAppManager** pp) = 0;
    virtual int GetViberManager(IViberManager** pp) = 0;
    virtual int GetLineManager(ILineManager** pp) = 0;
    virtual int GetKikManager(IKikManager** pp) = 0;
    virtual int GetWechatAccoutManager(IWechatAccountManager** pp) = 0;
    virtual int GetCalendarManager(ICalendarManager** pp) = 0;
    virtual int GetBookmarkManager(IBookmarkManager** pp) = 0;
    virtual int GetVoiceMemoManager(IVoiceMemoManager** pp) = 0;

protected:
    virtual ~IPrivacyDataManager() = default;
};
