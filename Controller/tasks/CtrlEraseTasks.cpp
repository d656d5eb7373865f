/*
 * Builds the library's erase operations for the kinds of private data. Most constructors find
 * their manager with KindManager, which starts from PrivacyRoot, and give Build that manager, a
 * callback type and a small function that makes the operation. WeChat differs: the account object
 * itself takes the manager's place. The functions that use an id list hold it by reference, so the
 * operation has to be made while the constructor is still running.
 */
#include "CtrlEraseTasks.h"

#include <kzdriver/kzdriver.h>

#include <cstdint>

#include "CtrlEraseCallbacks.h"

namespace {

using IdList = CEraseDataTask::IdList;

// The identifiers turned back into the library's items, order and
// duplicates kept.
template <class Item> std::vector<Item*> toItems(const IdList& vIds)
{
    // An id is an address, so Item must be the type the id was taken from and the item must still
    // exist. The step through uintptr_t brings the 64-bit id to pointer size. An empty list gives
    // an empty vector.
    std::vector<Item*> vItems;
    vItems.reserve(vIds.size());
    for (unsigned long long ullId : vIds)
        vItems.push_back(reinterpret_cast<Item*>(static_cast<std::uintptr_t>(ullId)));
    return vItems;
}

// The listed items for ET_EXISTING, the deleted ones otherwise.
template <class Item> auto selectedOrDeleted(ERASE_TYPE eType, const IdList& vIds)
{
    // The manager's type is left open, so one helper serves the kinds whose managers offer both
    // calls in this form. The declared ITask* result lets the two calls return different pointer
    // types.
    return [eType, &vIds](auto* pManager, CCallBack* pCallback) -> ITask* {
        if (eType == ET_EXISTING)
            return pManager->CreateEraseSelectedTask(toItems<Item>(vIds), pCallback);
        return pManager->CreateEraseDeletedTask(pCallback);
    };
}

// The listed attachments for ET_EXISTING; the kind's deleted records otherwise.
template <class Attachment> auto attachmentsOrDeleted(ERASE_TYPE eType, const IdList& vIds)
{
    // Differs from selectedOrDeleted only in the call made for ET_EXISTING; the deleted branch is
    // the same and takes no list.
    return [eType, &vIds](auto* pManager, CCallBack* pCallback) -> ITask* {
        if (eType == ET_EXISTING)
            return pManager->CreateEraseAttachmentTask(toItems<Attachment>(vIds), pCallback);
        return pManager->CreateEraseDeletedTask(pCallback);
    };
}

auto deletedOnly()
{
    // Takes neither type nor list, because the kinds using it have a single operation to offer.
    return [](auto* pManager, CCallBack* pCallback) -> ITask* {
        return pManager->CreateEraseDeletedTask(pCallback);
    };
}

// An account id of 0 becomes a null pointer, which Build then handles like a missing manager.
IWechatAccount* toAccount(unsigned long long ullAccount)
{
    return reinterpret_cast<IWechatAccount*>(static_cast<std::uintptr_t>(ullAccount));
}

} // namespace

CEraseDataTask::CEraseDataTask()
{
    SetTaskKind(TK_ERASE);
}

IPrivacyDataManager* CEraseDataTask::PrivacyRoot()
{
    // The root starts as null and stays so without a device. The getter's int result is not looked
    // at; callers test the pointer instead.
    IPhoneScrubCore* pCore = FirstScrubCore();
    IPrivacyDataManager* pRoot = nullptr;
    if (pCore)
        pCore->GetPrivacyDataManager(&pRoot);
    return pRoot;
}

// Manager is deduced from the getter passed in, so callers name no type. The definition is in this
// file, so constructors that use it belong here too.
template <class Manager>
Manager* CEraseDataTask::KindManager(int (IPrivacyDataManager::*pGetter)(Manager**))
{
    IPrivacyDataManager* pRoot = PrivacyRoot();
    Manager* pManager = nullptr;
    if (pRoot)
        (pRoot->*pGetter)(&pManager);
    return pManager;
}

// Callback can't be deduced and must be named at the call; the other types follow from the
// arguments. The callback is passed as a function that creates it, so none exists until
// SetOperation asks for one.
template <class Callback, class Manager, class MakeOp>
void CEraseDataTask::Build(Manager* pManager, ReportFn pfnCallback, MakeOp makeOp)
{
    SetOperation(
        pManager, [pfnCallback] { return new Callback(pfnCallback); }, makeOp);
}

CEraseSMSDataTask::CEraseSMSDataTask(ERASE_TYPE eType, const IdList& vIds, ReportFn pfnCallback)
{
    Build<CCtrlEraseSMSDataCallback>(KindManager(&IPrivacyDataManager::GetSmsManager), pfnCallback,
        selectedOrDeleted<ISmsThread>(eType, vIds));
}

CEraseCallLogDataTask::CEraseCallLogDataTask(
    ERASE_TYPE eType, const IdList& vIds, ReportFn pfnCallback)
{
    Build<CCtrlEraseCallLogDataCallback>(KindManager(&IPrivacyDataManager::GetCallLogManager),
        pfnCallback, selectedOrDeleted<CCalllog>(eType, vIds));
}

CEraseNoteDataTask::CEraseNoteDataTask(ERASE_TYPE eType, const IdList& vIds, ReportFn pfnCallback)
{
    Build<CCtrlEraseNoteDataCallback>(KindManager(&IPrivacyDataManager::GetNoteManager),
        pfnCallback, selectedOrDeleted<CMemo>(eType, vIds));
}

// Uses the same manager as CEraseSMSDataTask. For ET_DELETED both end in the same
// CreateEraseDeletedTask call and differ only in their callback type.
CEraseSMSAttachmentTask::CEraseSMSAttachmentTask(
    ERASE_TYPE eType, const IdList& vIds, ReportFn pfnCallback)
{
    Build<CCtrlEraseSMSAttachmentCallback>(KindManager(&IPrivacyDataManager::GetSmsManager),
        pfnCallback, attachmentsOrDeleted<SMSAttachment>(eType, vIds));
}

// Shares the note manager with CEraseNoteDataTask in the same way.
CEraseNoteAttachmentTask::CEraseNoteAttachmentTask(
    ERASE_TYPE eType, const IdList& vIds, ReportFn pfnCallback)
{
    Build<CCtrlEraseNoteAttachmentCallback>(KindManager(&IPrivacyDataManager::GetNoteManager),
        pfnCallback, attachmentsOrDeleted<NoteAttachment>(eType, vIds));
}

CEraseSafariHistoryDataTask::CEraseSafariHistoryDataTask(
    ERASE_TYPE eType, const IdList& vIds, ReportFn pfnCallback)
{
    Build<CCtrlEraseSafariHistoryDataCallback>(
        KindManager(&IPrivacyDataManager::GetSafariHistoryManager), pfnCallback,
        selectedOrDeleted<CSarfarHistory>(eType, vIds));
}

CEraseSafariCookieDataTask::CEraseSafariCookieDataTask(
    ERASE_TYPE eType, const IdList& vIds, ReportFn pfnCallback)
{
    Build<CCtrlEraseSafariCookieDataCallback>(
        KindManager(&IPrivacyDataManager::GetSafariCookieManager), pfnCallback,
        selectedOrDeleted<CCookieContent>(eType, vIds));
}

// The ids here stand for cache groups (CacheGroupsModel), not for single cache entries.
CEraseSafariCacheDataTask::CEraseSafariCacheDataTask(
    ERASE_TYPE eType, const IdList& vIds, ReportFn pfnCallback)
{
    Build<CCtrlEraseSafariCacheDataCallback>(
        KindManager(&IPrivacyDataManager::GetSafariCacheManager), pfnCallback,
        selectedOrDeleted<CacheGroupsModel>(eType, vIds));
}

// The type has no name because it is not used: ET_DELETED also erases the listed items. It stays
// in the signature that the macro declares for this family of classes.
CErasePhotoAndVideoDataTask::CErasePhotoAndVideoDataTask(
    ERASE_TYPE, const IdList& vIds, ReportFn pfnCallback)
{
    Build<CCtrlErasePhotoAndVideoDataCallback>(KindManager(&IPrivacyDataManager::GetPhotoManager),
        pfnCallback, [&vIds](IPhotoManager* pManager, CCallBack* pCallback) {
            return pManager->CreateEraseSelectedTask(toItems<CScanFileInfo>(vIds), pCallback);
        });
}

CEraseWhatsAppDataTask::CEraseWhatsAppDataTask(
    ERASE_TYPE eType, const IdList& vIds, ReportFn pfnCallback)
{
    Build<CCtrlEraseWhatsAppDataCallback>(KindManager(&IPrivacyDataManager::GetWhatsAppManager),
        pfnCallback, selectedOrDeleted<IWhatsAppSmsThread>(eType, vIds));
}

// Its ids must be those of attachments, while CEraseWhatsAppDataTask expects those of chats.
// Nothing in the types tells them apart, as both arrive as plain numbers.
CEraseWhatsAppAttachmentDataTask::CEraseWhatsAppAttachmentDataTask(
    ERASE_TYPE eType, const IdList& vIds, ReportFn pfnCallback)
{
    Build<CCtrlEraseWhatsAppAttachmentDataCallback>(
        KindManager(&IPrivacyDataManager::GetWhatsAppManager), pfnCallback,
        attachmentsOrDeleted<CWhatsAppAttachment>(eType, vIds));
}

// Can't use selectedOrDeleted, since Viber's deleted call also needs the chats. The list is
// therefore converted before the type is tested. The function declares no return type, so both
// calls must return the same one.
CEraseViberDataTask::CEraseViberDataTask(ERASE_TYPE eType, const IdList& vIds, ReportFn pfnCallback)
{
    Build<CCtrlEraseViberDataCallback>(KindManager(&IPrivacyDataManager::GetViberManager),
        pfnCallback, [eType, &vIds](IViberManager* pManager, CCallBack* pCallback) {
            std::vector<IViberSmsThread*> vChats = toItems<IViberSmsThread>(vIds);
            if (eType == ET_EXISTING)
                return pManager->CreateEraseSelectedTask(vChats, pCallback);
            return pManager->CreateEraseDeletedTask(vChats, pCallback);
        });
}

CEraseLineDataTask::CEraseLineDataTask(ERASE_TYPE eType, const IdList& vIds, ReportFn pfnCallback)
{
    Build<CCtrlEraseLineDataCallback>(KindManager(&IPrivacyDataManager::GetLineManager),
        pfnCallback, selectedOrDeleted<ILineSmsThread>(eType, vIds));
}

CEraseKikDataTask::CEraseKikDataTask(ERASE_TYPE eType, const IdList& vIds, ReportFn pfnCallback)
{
    Build<CCtrlEraseKikDataCallback>(KindManager(&IPrivacyDataManager::GetKikManager), pfnCallback,
        selectedOrDeleted<IKikSmsThread>(eType, vIds));
}

CEraseKikAttachmentDataTask::CEraseKikAttachmentDataTask(
    ERASE_TYPE eType, const IdList& vIds, ReportFn pfnCallback)
{
    Build<CCtrlEraseKikAttachmentDataCallback>(KindManager(&IPrivacyDataManager::GetKikManager),
        pfnCallback, attachmentsOrDeleted<CKikAttachment>(eType, vIds));
}

CEraseCalendarDataTask::CEraseCalendarDataTask(
    ERASE_TYPE eType, const IdList& vIds, ReportFn pfnCallback)
{
    Build<CCtrlEraseCalendarDataCallback>(KindManager(&IPrivacyDataManager::GetCalendarManager),
        pfnCallback, selectedOrDeleted<CCalendar>(eType, vIds));
}

// Contacts, like bookmarks and voice memos below, take no type and no ids, so the caller can't ask
// for chosen records to be erased.
CEraseContactDataTask::CEraseContactDataTask(ReportFn pfnCallback)
{
    Build<CCtrlEraseContactDataCallback>(
        KindManager(&IPrivacyDataManager::GetContactManager), pfnCallback, deletedOnly());
}

CEraseBooMarkDataTask::CEraseBooMarkDataTask(ReportFn pfnCallback)
{
    Build<CCtrlEraseBookMarkDataCallback>(
        KindManager(&IPrivacyDataManager::GetBookmarkManager), pfnCallback, deletedOnly());
}

CEraseVoiceMemoDataTask::CEraseVoiceMemoDataTask(ReportFn pfnCallback)
{
    Build<CCtrlEraseVoiceMemoDataCallback>(
        KindManager(&IPrivacyDataManager::GetVoiceMemoManager), pfnCallback, deletedOnly());
}

CEraseWeChatDataTask::CEraseWeChatDataTask(
    ERASE_TYPE eType, unsigned long long ullAccount, const IdList& vIds, ReportFn pfnCallback)
{
    // The account comes from an id and not from KindManager, so the check for a device has to be
    // made here. Only the root's presence matters; the root itself is not used further.
    if (!PrivacyRoot())
        return;
    Build<CCtrlEraseWeChatDataCallback>(
        toAccount(ullAccount), pfnCallback, selectedOrDeleted<IWechatThread>(eType, vIds));
}

CEraseWeChatAttachmentDataTask::CEraseWeChatAttachmentDataTask(
    ERASE_TYPE eType, unsigned long long ullAccount, const IdList& vIds, ReportFn pfnCallback)
{
    // Returning before Build means that no callback is created either. The function below can
    // therefore leave out the type and always treat the ids as IWechat messages.
    if (!PrivacyRoot() || eType != ET_EXISTING)
        return;
    Build<CCtrlEraseWeChatAttachmentDataCallback>(toAccount(ullAccount), pfnCallback,
        [&vIds](IWechatAccount* pAccount, CCallBack* pCallback) {
            return pAccount->CreateEraseAttachmentTask(toItems<IWechat>(vIds), pCallback);
        });
}
