/*
 * Fits text messages into the shared list manager: loading and the attachment list forward to the
 * base class, while this class supplies read() and the edits behind the three erase tasks.
 */
#pragma once

#include "ChatItems.h"
#include "KindManager.h"

#include <kzdriver/PrivacyManagers.h>

namespace kz {

// Messages: chats with their messages and the attachments of all messages.
class SmsManager
    : public ListManager<ISmsManager, ISmsThread, SmsThread, SMSAttachment, SmsMessage> {
public:
    explicit SmsManager(SessionPtr session);

    ITask* LoadSmsData(CCallBack* pProgress) override { return loadTask(pProgress); }
    std::vector<SMSAttachment*>* GetAttachmentList() override { return attachmentList(); }
    ITask* CreateEraseSelectedTask(std::vector<ISmsThread*> v, CCallBack* cb) override;
    ITask* CreateEraseDeletedTask(CCallBack* cb) override;
    ITask* CreateEraseAttachmentTask(std::vector<SMSAttachment*> v, CCallBack* cb) override;

protected:
    // Fills gen in dependency order: attachments, then chats, then the messages that link both.
    void read(SqliteDb& db, const std::string& root, Gen& gen) override;
};

} // namespace kz
