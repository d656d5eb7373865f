#include "SmsManager.h"

#include <algorithm>
#include <unordered_map>

namespace kz {

SmsManager::SmsManager(SessionPtr session)
    : ListManager(std::move(session), "sms", "sms.db")
{
}

void SmsManager::read(SqliteDb& db, const std::string& root, Gen& gen)
{
    // attachments first: few, looked up by message while the messages are read
    std::unordered_map<long long, std::vector<SMSAttachment*>> attachments;
    auto att = db.prepare("SELECT id, message_id, name, time, path, file_name FROM attachment"
                          " ORDER BY time DESC, id DESC");
    while (att.step()) {
        SMSAttachment* a = gen.addAttachment(att.integer(0));
        a->strName = att.text(2);
        a->ullTime = (unsigned long long)att.integer(3);
        if (!att.isNull(4) && !att.text(4).empty())
            a->vecParts.push_back({ local(root, att.text(4)), att.text(5) });
        attachments[att.integer(1)].push_back(a);
    }
    std::unordered_map<long long, SmsThread*> chats;
    std::vector<std::unique_ptr<SmsThread>> threads;
    auto chat = db.prepare("SELECT id, address FROM chat");
    while (chat.step()) {
        threads.push_back(std::make_unique<SmsThread>());
        threads.back()->address = chat.text(1);
        chats[chat.integer(0)] = threads.back().get();
        gen.setRow(threads.back().get(), chat.integer(0));
    }
    auto msg = db.prepare("SELECT id, chat_id, text, date, is_from_me, deleted FROM message");
    while (msg.step()) {
        const auto it = chats.find(msg.integer(1));
        if (it == chats.end())
            continue;
        auto m = std::make_unique<SmsMessage>();
        m->text = msg.text(2);
        m->date = msg.integer(3);
        m->direction = msg.integer(4) ? 1 : 0;
        m->deleted = msg.integer(5) ? 1 : 0;
        m->row = msg.integer(0);
        if (!attachments.empty()) {
            const auto a = attachments.find(m->row);
            if (a != attachments.end())
                m->vecAttachments = a->second;
        }
        it->second->messages.push_back(std::move(m));
    }
    // newest first, in the chats and among the chats
    for (auto& t : threads) {
        std::sort(t->messages.begin(), t->messages.end(), [](const auto& a, const auto& b) {
            return a->date != b->date ? a->date > b->date : a->row > b->row;
        });
        t->latest = t->messages.empty() ? 0 : t->messages.front()->date;
    }
    std::stable_sort(threads.begin(), threads.end(),
        [](const auto& a, const auto& b) { return a->latest > b->latest; });
    gen.items = std::move(threads);
}

ITask* SmsManager::CreateEraseSelectedTask(std::vector<ISmsThread*> v, CCallBack* cb)
{
    const auto rows = rowsOf(v);
    return eraseTask(rows.stale, cb, [rows](BackupEdit& e) {
        const auto messages = e.ids("SELECT id FROM message WHERE chat_id IN (%IDS%)", rows);
        e.shredLater(e.texts("SELECT path FROM attachment WHERE message_id IN (%IDS%)", messages));
        return e.run("DELETE FROM attachment WHERE message_id IN (%IDS%)", messages)
            && e.run("DELETE FROM message WHERE chat_id IN (%IDS%)", rows)
            && e.run("DELETE FROM chat WHERE id IN (%IDS%)", rows);
    });
}

ITask* SmsManager::CreateEraseDeletedTask(CCallBack* cb)
{
    return eraseTask(cb, [](BackupEdit& e) {
        const auto messages = e.ids("SELECT id FROM message WHERE deleted<>0");
        const auto chats = e.ids("SELECT DISTINCT chat_id FROM message WHERE deleted<>0");
        e.shredLater(e.texts("SELECT path FROM attachment WHERE message_id IN (%IDS%)", messages));
        return e.run("DELETE FROM attachment WHERE message_id IN (%IDS%)", messages)
            && e.run("DELETE FROM message WHERE deleted<>0")
            // chats that held only deleted messages go too
            && e.run("DELETE FROM chat WHERE id IN (%IDS%) AND NOT EXISTS"
                     " (SELECT 1 FROM message WHERE chat_id=chat.id)",
                chats);
    });
}

ITask* SmsManager::CreateEraseAttachmentTask(std::vector<SMSAttachment*> v, CCallBack* cb)
{
    const auto rows = rowsOf(v);
    return eraseTask(rows.stale, cb, [rows](BackupEdit& e) {
        e.shredLater(e.texts("SELECT path FROM attachment WHERE id IN (%IDS%)", rows));
        return e.run("DELETE FROM attachment WHERE id IN (%IDS%)", rows);
    });
}

} // namespace kz
