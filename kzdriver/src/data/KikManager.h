/*
 * Ties the chat and attachment types to the generic list manager, which supplies loading, counting
 * and item access; only reading and erasing are specific to this kind.
 */
#pragma once

#include "ChatItems.h"
#include "KindManager.h"

#include <kzdriver/PrivacyManagers.h>

namespace kz {

class KikManager : public ListManager<IKikManager, IKikSmsThread, KikThread, CKikAttachment> {
public:
    explicit KikManager(SessionPtr session);

    ITask* LoadKikData(CCallBack* pProgress) override { return loadTask(pProgress); }
    // Returns the same vector on every call; a later load swaps its contents.
    std::vector<CKikAttachment*>* GetAttachmentList() override { return attachmentList(); }
    ITask* CreateEraseSelectedTask(std::vector<IKikSmsThread*> v, CCallBack* cb) override;
    ITask* CreateEraseDeletedTask(CCallBack* cb) override;
    ITask* CreateEraseAttachmentTask(std::vector<CKikAttachment*> v, CCallBack* cb) override;

protected:
    void read(SqliteDb& db, const std::string& root, Gen& gen) override;
};

} // namespace kz
