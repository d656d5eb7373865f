#include "SmsManager.h"

#include "NewestFirst.h"

#include <algorithm>
#include <unordered_map>

namespace kz {

SmsManager::SmsManager(SessionPtr session)
    : ListManager(std::move(session), "sms", "sms.db")
{
}

void SmsManager::read(SqliteDb& db, const std::string& root, Gen& gen)
{
    // attachments first, newest first (the higher row first among equal
    // times), then grouped by message, each message's in that order
    NewestFirst order;
    std::vector<long long> messageOf;
    auto att = db.prepare("SELECT id, message_id, name, time, path, file_name FROM attachment");
    while (att.step()) {
        SMSAttachment* a = gen.addAttachment(att.integer(0));
        a->strName = att.text(2);
        a->ullTime = (unsigned long long)att.integer(3);
        if (!att.isNull(4) && !att.view(4).empty())
            a->vecParts.push_back({ local(root, att.text(4)), att.text(5) });
        order.add(att.integer(3), att.integer(0));
        messageOf.push_back(att.integer(1));
    }
    order.apply(gen.attachments, messageOf);
    using ByMessage = std::pair<long long, SMSAttachment*>;
    std::vector<ByMessage> byMessage;
    byMessage.reserve(messageOf.size());
    for (size_t i = 0; i < messageOf.size(); ++i)
        byMessage.emplace_back(messageOf[i], gen.attachments[i]);
    const auto byId = [](const ByMessage& a, const ByMessage& b) { return a.first < b.first; };
    std::stable_sort(byMessage.begin(), byMessage.end(), byId);

    // chats in table order
    std::unordered_map<long long, size_t> chats;
    auto chat = db.prepare("SELECT id, address FROM chat");
    while (chat.step()) {
        chats[chat.integer(0)] = gen.items.size();
        gen.add(chat.integer(0))->address = chat.text(1);
    }
    // the messages in table order, then made in their chats newest first
    // (the higher row first among equal dates). Table order keeps a chat's
    // messages mostly one after the other, and goes by id, so that a
    // message's attachments are mostly the next ones of byMessage.
    struct Row {
        std::string text;
        long long date = 0;
        int direction = 0;
        int deleted = 0;
        size_t attachments = 0; // its run in byMessage
        size_t attachmentCount = 0;
    };
    struct Key {
        size_t chat;
        long long date;
        long long row;
        size_t index;
    };
    std::vector<Row> rows;
    std::vector<Key> keys;
    std::vector<size_t> perChat(gen.items.size());
    const size_t none = perChat.size();
    size_t lastChat = none;
    long long lastChatId = 0, lastRow = 0;
    auto next = byMessage.cbegin();
    auto msg = db.prepare("SELECT id, chat_id, text, date, is_from_me, deleted FROM message");
    while (msg.step()) {
        const long long chatId = msg.integer(1);
        if (lastChat == none || chatId != lastChatId) {
            const auto it = chats.find(chatId);
            lastChat = it == chats.end() ? none : it->second;
            lastChatId = chatId;
        }
        if (lastChat == none)
            continue;
        const long long id = msg.integer(0);
        if (id <= lastRow)
            next = byMessage.cbegin();
        lastRow = id;
        next = std::lower_bound(next, byMessage.cend(), ByMessage { id, nullptr }, byId);
        Row r;
        r.text = msg.text(2);
        r.date = msg.integer(3);
        r.direction = msg.integer(4) ? 1 : 0;
        r.deleted = msg.integer(5) ? 1 : 0;
        r.attachments = size_t(next - byMessage.cbegin());
        for (; next != byMessage.cend() && next->first == id; ++next)
            ++r.attachmentCount;
        keys.push_back({ lastChat, r.date, id, rows.size() });
        rows.push_back(std::move(r));
        ++perChat[lastChat];
    }
    // the keys by chat (each chat's a run), then each run newest first
    std::vector<size_t> runs(perChat.size() + 1);
    for (size_t c = 0; c < perChat.size(); ++c)
        runs[c + 1] = runs[c] + perChat[c];
    std::vector<Key> byChat(keys.size());
    {
        std::vector<size_t> at(runs.begin(), runs.end() - 1);
        for (const Key& key : keys)
            byChat[at[key.chat]++] = key;
    }
    for (size_t c = 0; c < perChat.size(); ++c) {
        std::sort(
            byChat.begin() + runs[c], byChat.begin() + runs[c + 1], [](const Key& a, const Key& b) {
                return a.date != b.date ? a.date > b.date : a.row > b.row;
            });
        gen.items[c]->messages.reserve(perChat[c]);
    }
    for (const Key& key : byChat) {
        Row& r = rows[key.index];
        SmsMessage& m = gen.items[key.chat]->messages.emplace_back();
        m.text = std::move(r.text);
        m.date = r.date;
        m.direction = r.direction;
        m.deleted = r.deleted;
        m.row = key.row;
        m.vecAttachments.reserve(r.attachmentCount);
        for (size_t i = 0; i < r.attachmentCount; ++i)
            m.vecAttachments.push_back(byMessage[r.attachments + i].second);
    }
    // the chats newest first, by their newest message
    for (SmsThread* t : gen.items)
        t->latest = t->messages.empty() ? 0 : t->messages.front().date;
    std::stable_sort(gen.items.begin(), gen.items.end(),
        [](const SmsThread* a, const SmsThread* b) { return a->latest > b->latest; });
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
