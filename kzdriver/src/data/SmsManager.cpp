/*
 * Loads chats, messages and attachments from sms.db into linked objects, and builds the tasks that
 * erase them. read() scans each table once and joins them in memory, then sorts messages within
 * chats and chats among themselves. The erase tasks work on row ids, not on the loaded objects:
 * they collect ids and file paths first, then delete from attachments up to chats.
 */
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
    // Runs parallel to gen.attachments: entry i is the message id of attachment i, so both must be
    // reordered together.
    std::vector<long long> messageOf;
    auto att = db.prepare("SELECT id, message_id, name, time, path, file_name FROM attachment");
    while (att.step()) {
        SMSAttachment* a = gen.addAttachment(att.integer(0));
        a->strName = att.text(2);
        a->ullTime = (unsigned long long)att.integer(3);
        // An attachment with a null or empty path is still listed, but gets no part.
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
    // Compares message ids only; the stable sort then keeps the newest-first order within each
    // message.
    const auto byId = [](const ByMessage& a, const ByMessage& b) { return a.first < b.first; };
    std::stable_sort(byMessage.begin(), byMessage.end(), byId);

    // chats in table order
    std::unordered_map<long long, size_t> chats;
    auto chat = db.prepare("SELECT id, address FROM chat");
    while (chat.step()) {
        chats[chat.integer(0)] = gen.items.size();
        gen.add(chat.integer(0))->address = chat.text(1);
    }
    // messages in table order: a chat's messages mostly one after the
    // other, and by id, so that a message's attachments are mostly the next
    // ones of byMessage
    const size_t none = gen.items.size();
    // Remembers the last chat found, so a run of messages in one chat needs one map lookup. The
    // value none is one past the last index and marks an unknown chat, whose messages are skipped.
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
        SmsMessage* m = gen.addPart();
        m->text = msg.text(2);
        m->date = msg.integer(3);
        m->direction = msg.integer(4) ? 1 : 0;
        m->deleted = msg.integer(5) ? 1 : 0;
        m->row = msg.integer(0);
        // The cursor only moves forward, so a row id that does not rise restarts it. After rows 4
        // and 9, row 6 would otherwise miss its attachments.
        if (m->row <= lastRow)
            next = byMessage.cbegin();
        lastRow = m->row;
        // With attachments for messages 4, 4 and 9, message 4 takes two, message 6 stops at 9 and
        // takes none, and message 9 takes the last.
        next = std::lower_bound(next, byMessage.cend(), ByMessage { m->row, nullptr }, byId);
        for (; next != byMessage.cend() && next->first == m->row; ++next)
            m->vecAttachments.push_back(next->second);
        gen.items[lastChat]->messages.push_back(m);
    }
    // newest first in each chat, the higher row first among equal dates
    for (SmsThread* t : gen.items) {
        std::sort(
            t->messages.begin(), t->messages.end(), [](const SmsMessage* a, const SmsMessage* b) {
                return a->date != b->date ? a->date > b->date : a->row > b->row;
            });
    }
    // the chats newest first, by their newest message
    for (SmsThread* t : gen.items)
        t->latest = t->messages.empty() ? 0 : t->messages.front()->date;
    // Must follow the message loop, which addresses chats by their index in gen.items. Chats with
    // equal times keep table order.
    std::stable_sort(gen.items.begin(), gen.items.end(),
        [](const SmsThread* a, const SmsThread* b) { return a->latest > b->latest; });
}

ITask* SmsManager::CreateEraseSelectedTask(std::vector<ISmsThread*> v, CCallBack* cb)
{
    const auto rows = rowsOf(v);
    return eraseTask(rows.stale, cb, [rows](BackupEdit& e) {
        // Ids and paths are read before the deletes, which remove the rows they come from. The &&
        // chain stops at the first failure.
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
        // Read before the messages go, since nothing links a chat to them afterwards. A chat with
        // deleted flags 1 and 1 is removed, one with 1 and 0 stays, and a chat that was already
        // empty is not listed.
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
    // Only attachment rows go; the messages they belong to stay.
    return eraseTask(rows.stale, cb, [rows](BackupEdit& e) {
        e.shredLater(e.texts("SELECT path FROM attachment WHERE id IN (%IDS%)", rows));
        return e.run("DELETE FROM attachment WHERE id IN (%IDS%)", rows);
    });
}

} // namespace kz
