/*
 * Loads chats with their messages and attachments from one database, and erases chats or
 * attachments in the backup. A load fills a fresh generation: chats first, then attachments, which
 * are tied to messages through the map the chat reader returns. Erases go the other way, from the
 * caller's pointers to database rows to a ChatErase run.
 */
#include "KikManager.h"

#include "ChatErase.h"
#include "ChatReader.h"
#include "TimeText.h"

namespace kz {

KikManager::KikManager(SessionPtr session)
    : ListManager(std::move(session), "kik", "kik.db")
{
}

void KikManager::read(SqliteDb& db, const std::string& root, Gen& gen)
{
    const auto messages = readAppChats<Gen, KikThread, CKikSms>(
        db, gen, [&root](const AppMessageRow& row, CKikSms& m) {
            m.strTime = TimeText::decimal(row.time);
            m.nDirection = row.direction;
            m.nExtra1 = row.type;
            m.strMediaPath = local(root, row.mediaPath);
        });
    // Descending ids together with the null check below let the highest id win: with attachments 7
    // and 4 on one message, 7 is linked and 4 appears only in the attachment list.
    auto att = db.prepare("SELECT id, message_id, path, source FROM attachment ORDER BY id DESC");
    while (att.step()) {
        CKikAttachment* a = gen.addAttachment(att.integer(0));
        a->strPath = local(root, att.text(2));
        a->strExtra2 = att.text(3);
        const auto it = messages.find(att.integer(1));
        if (it != messages.end() && !it->second->pAttachment)
            it->second->pAttachment = a;
    }
}

ITask* KikManager::CreateEraseSelectedTask(std::vector<IKikSmsThread*> v, CCallBack* cb)
{
    // Pointers become row ids now, against the current load; the task owns its copy, so a later
    // load cannot disturb it.
    const auto rows = rowsOf(v);
    return eraseTask(rows.stale, cb,
        [rows](BackupEdit& e) { return ChatErase(e, true, false).purgeChats(rows); });
}

ITask* KikManager::CreateEraseDeletedTask(CCallBack* cb)
{
    return eraseTask(
        cb, [](BackupEdit& e) { return ChatErase(e, true, false).purgeDeleted({}, true); });
}

ITask* KikManager::CreateEraseAttachmentTask(std::vector<CKikAttachment*> v, CCallBack* cb)
{
    const auto rows = rowsOf(v);
    return eraseTask(rows.stale, cb,
        [rows](BackupEdit& e) { return ChatErase(e, true, false).purgeAttachments(rows); });
}

} // namespace kz
