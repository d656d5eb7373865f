#pragma once

#include <vector>

#include "CTask.h"

class IPrivacyDataManager;

// The erase tasks, one per data kind. Each asks the first device's data
// root for its kind's manager at post time, builds its erase callback and
// the library's erase operation (the listed records for ET_EXISTING, the
// records the device holds as deleted for ET_DELETED) and runs it on the
// worker. Identifiers are the records' llId: the addresses of the
// library's items, valid for the data loaded in the same analysis.
class CEraseDataTask : public CTask {
public:
    using IdList = std::vector<unsigned long long>;
    using ReportFn = void (*)(int, int);

protected:
    CEraseDataTask();

    // The first device's data root, or null.
    static IPrivacyDataManager* PrivacyRoot();
    // One of the data root's managers, or null.
    template <class Manager>
    static Manager* KindManager(int (IPrivacyDataManager::*pGetter)(Manager**));
    // Builds the callback and, from it, the operation (makeOp); without a
    // manager or an operation the task stays without executor.
    template <class Callback, class Manager, class MakeOp>
    void Build(Manager* pManager, ReportFn pfnCallback, MakeOp makeOp);
};

#define KZ_ERASE_TASK(ClassName)                                                                   \
    class ClassName final : public CEraseDataTask {                                                \
    public:                                                                                        \
        ClassName(ERASE_TYPE eType, const IdList& vIds, ReportFn pfnCallback);                     \
    };

KZ_ERASE_TASK(CEraseSMSDataTask)
KZ_ERASE_TASK(CEraseCallLogDataTask)
KZ_ERASE_TASK(CEraseNoteDataTask)
KZ_ERASE_TASK(CEraseSMSAttachmentTask)
KZ_ERASE_TASK(CEraseNoteAttachmentTask)
KZ_ERASE_TASK(CEraseSafariHistoryDataTask)
KZ_ERASE_TASK(CEraseSafariCookieDataTask)
KZ_ERASE_TASK(CEraseSafariCacheDataTask)
// Erases the listed photos and videos whatever the type.
KZ_ERASE_TASK(CErasePhotoAndVideoDataTask)
KZ_ERASE_TASK(CEraseWhatsAppDataTask)
KZ_ERASE_TASK(CEraseWhatsAppAttachmentDataTask)
// Passes the listed chats in both types.
KZ_ERASE_TASK(CEraseViberDataTask)
KZ_ERASE_TASK(CEraseLineDataTask)
KZ_ERASE_TASK(CEraseKikDataTask)
KZ_ERASE_TASK(CEraseKikAttachmentDataTask)
KZ_ERASE_TASK(CEraseCalendarDataTask)

#undef KZ_ERASE_TASK

// Kinds that only erase their deleted records.
#define KZ_ERASE_DELETED_TASK(ClassName)                                                           \
    class ClassName final : public CEraseDataTask {                                                \
    public:                                                                                        \
        explicit ClassName(ReportFn pfnCallback);                                                  \
    };

KZ_ERASE_DELETED_TASK(CEraseContactDataTask)
KZ_ERASE_DELETED_TASK(CEraseBooMarkDataTask)
KZ_ERASE_DELETED_TASK(CEraseVoiceMemoDataTask)

#undef KZ_ERASE_DELETED_TASK

// WeChat erases work on one account (its llId); the controller posts one
// task per account.
class CEraseWeChatDataTask final : public CEraseDataTask {
public:
    CEraseWeChatDataTask(
        ERASE_TYPE eType, unsigned long long ullAccount, const IdList& vIds, ReportFn pfnCallback);
};

// Attachments (IWechat messages) of one account; ET_DELETED has no
// library operation, so such a task does nothing and reports nothing.
class CEraseWeChatAttachmentDataTask final : public CEraseDataTask {
public:
    CEraseWeChatAttachmentDataTask(
        ERASE_TYPE eType, unsigned long long ullAccount, const IdList& vIds, ReportFn pfnCallback);
};
