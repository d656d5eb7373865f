/*
 * Loads WhatsApp chats, messages and attachments from whatsapp.db and builds the erases. read runs
 * in two steps: readChats returns the messages by id, and the attachment rows are then linked to
 * them through that map. Erases that start from the caller's objects turn them into rows before
 * the task is made.
 */
#include "WhatsAppManager.h"

#include "ChatErase.h"
#include "ChatReader.h"
#include "TimeText.h"

namespace kz {

WhatsAppManager::WhatsAppManager(SessionPtr session)
    : ListManager(std::move(session), "whatsapp", "whatsapp.db")
{
}

void WhatsAppManager::read(SqliteDb& db, const std::string& root, Gen& gen)
{
    const auto messages = readChats<Gen, WhatsAppThread, CWhatsAppSms>(
        db, gen, "SELECT id, name, second_name, flags FROM chat ORDER BY id DESC",
        "SELECT id, chat_id, time, direction, type, text, media_path, deleted FROM message"
        " ORDER BY time DESC, id DESC",
        [](SqliteDb::Statement& st, WhatsAppThread& t) {
            t.strName = st.text(1);
            t.strSecondName = st.text(2);
            t.nFlags = int(st.integer(3));
        },
        [&root](SqliteDb::Statement& st, CWhatsAppSms& m) {
            // strTime keeps up to three decimals while nTime drops them: 758000000.125 gives
            // "758000000.125" and 758000000.
            m.strTime = TimeText::decimal(st.real(2));
            m.nTime = (unsigned int)st.real(2);
            m.nDirection = int(st.integer(3));
            m.nMsgType = int(st.integer(4));
            m.strText = st.text(5);
            m.strMediaPath = local(root, st.text(6));
            m.nDeleted = st.integer(7) ? 1 : 0;
        });
    auto att = db.prepare("SELECT id, message_id, type, size, name, path, time FROM attachment"
                          " ORDER BY time DESC, id DESC");
    while (att.step()) {
        // Added before the message is looked up, so an attachment whose message was not loaded
        // still appears in the attachment list.
        CWhatsAppAttachment* a = gen.addAttachment(att.integer(0));
        a->nType = int(att.integer(2));
        a->ullSize = (unsigned long long)att.integer(3);
        a->strName = att.text(4);
        a->strPath = local(root, att.text(5));
        a->strTime = std::to_string((unsigned long long)att.integer(6));
        const auto it = messages.find(att.integer(1));
        // The first row wins. As rows come newest first, a message with attachments of times 10
        // and 20 points to the one of 20; the other is only in the list.
        if (it != messages.end() && !it->second->pAttachment)
            it->second->pAttachment = a;
    }
}

ITask* WhatsAppManager::CreateEraseSelectedTask(std::vector<IWhatsAppSmsThread*> v, CCallBack* cb)
{
    const auto rows = rowsOf(v);
    return eraseTask(rows.stale, cb,
        [rows](BackupEdit& e) { return ChatErase(e, true, false).purgeChats(rows); });
}

ITask* WhatsAppManager::CreateEraseDeletedTask(CCallBack* cb)
{
    // The empty list with true means every chat. No loaded objects are involved, so there is no
    // stale value to pass.
    return eraseTask(
        cb, [](BackupEdit& e) { return ChatErase(e, true, false).purgeDeleted({}, true); });
}

ITask* WhatsAppManager::CreateEraseAttachmentTask(
    std::vector<CWhatsAppAttachment*> v, CCallBack* cb)
{
    const auto rows = rowsOf(v);
    return eraseTask(rows.stale, cb,
        [rows](BackupEdit& e) { return ChatErase(e, true, false).purgeAttachments(rows); });
}

} // namespace kz
