/*
 * Puts the WhatsApp interface on top of ListManager, with CWhatsAppAttachment as a second kind of
 * item next to the chats. One load fills both, through read, and each erase hands back a task.
 */
#pragma once

#include "ChatItems.h"
#include "KindManager.h"

#include <kzdriver/PrivacyManagers.h>

namespace kz {

class WhatsAppManager : public ListManager<IWhatsAppManager, IWhatsAppSmsThread, WhatsAppThread,
                            CWhatsAppAttachment> {
public:
    explicit WhatsAppManager(SessionPtr session);

    ITask* LoadWhatsAppData(CCallBack* pProgress) override { return loadTask(pProgress); }
    std::vector<CWhatsAppAttachment*>* GetAttachmentList() override { return attachmentList(); }
    ITask* CreateEraseSelectedTask(std::vector<IWhatsAppSmsThread*> v, CCallBack* cb) override;
    // Takes no list, unlike its Viber counterpart: it covers every chat.
    ITask* CreateEraseDeletedTask(CCallBack* cb) override;
    ITask* CreateEraseAttachmentTask(std::vector<CWhatsAppAttachment*> v, CCallBack* cb) override;

protected:
    void read(SqliteDb& db, const std::string& root, Gen& gen) override;
};

} // namespace kz
