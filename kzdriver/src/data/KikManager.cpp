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
    const auto messages = readChats<Gen, KikThread, CKikSms>(
        db, gen, "SELECT id, address, title FROM chat ORDER BY id DESC",
        "SELECT id, chat_id, time, direction, type, text, media_path, deleted FROM message"
        " ORDER BY time DESC, id DESC",
        [](SqliteDb::Statement& st, KikThread& t) {
            t.ullExtra1 = (unsigned long long)st.integer(0);
            t.strAddress = st.text(1);
            t.strTitle = st.text(2);
        },
        [&root](SqliteDb::Statement& st, CKikSms& m) {
            m.strTime = TimeText::decimal(st.real(2));
            m.nDirection = int(st.integer(3));
            m.nExtra1 = int(st.integer(4));
            m.strText = st.text(5);
            m.strMediaPath = local(root, st.text(6));
            m.nDeleted = st.integer(7) ? 1 : 0;
        });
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
