#pragma once

#include "SqliteDb.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

namespace kz {

// Reads chats and their messages into a load: chatSql returns the chat id
// first, messageSql the message id and its chat id first. Chats without
// messages are kept (the callers drop them). Messages keep the query order.
template <class Gen, class Thread, class Message>
std::unordered_map<long long, Message*> readChats(SqliteDb& db, Gen& gen,
    const std::string& chatSql, const std::string& messageSql,
    const std::function<void(SqliteDb::Statement&, Thread&)>& onChat,
    const std::function<void(SqliteDb::Statement&, Message&)>& onMessage)
{
    std::unordered_map<long long, Thread*> chats;
    auto chat = db.prepare(chatSql);
    while (chat.step()) {
        Thread* t = gen.add(chat.integer(0));
        onChat(chat, *t);
        chats[chat.integer(0)] = t;
    }
    std::unordered_map<long long, Message*> messages;
    auto msg = db.prepare(messageSql);
    while (msg.step()) {
        const auto it = chats.find(msg.integer(1));
        if (it == chats.end())
            continue;
        auto m = std::make_unique<Message>();
        onMessage(msg, *m);
        messages[msg.integer(0)] = m.get();
        gen.setRow(m.get(), msg.integer(0));
        it->second->messages.push_back(std::move(m));
    }
    return messages;
}

// One message row of the chat apps whose databases share one layout
// (viber.db, line.db, kik.db).
struct AppMessageRow {
    double time = 0;
    int direction = 0; // as stored
    int type = 0;
    std::string mediaPath; // as stored, relative to the device folder
};

// readChats for that layout: chat(id, address, title) and message(id,
// chat_id, time, direction, type, text, media_path, deleted). The chat's
// id, address and title and the message's text and deleted mark are set
// here; onMessage sets the rest from the row.
template <class Gen, class Thread, class Message>
std::unordered_map<long long, Message*> readAppChats(
    SqliteDb& db, Gen& gen, const std::function<void(const AppMessageRow&, Message&)>& onMessage)
{
    return readChats<Gen, Thread, Message>(
        db, gen, "SELECT id, address, title FROM chat ORDER BY id DESC",
        "SELECT id, chat_id, time, direction, type, text, media_path, deleted FROM message"
        " ORDER BY time DESC, id DESC",
        [](SqliteDb::Statement& st, Thread& t) {
            t.ullExtra1 = (unsigned long long)st.integer(0);
            t.strAddress = st.text(1);
            t.strTitle = st.text(2);
        },
        [&onMessage](SqliteDb::Statement& st, Message& m) {
            AppMessageRow row;
            row.time = st.real(2);
            row.direction = int(st.integer(3));
            row.type = int(st.integer(4));
            row.mediaPath = st.text(6);
            m.strText = st.text(5);
            m.nDeleted = st.integer(7) ? 1 : 0;
            onMessage(row, m);
        });
}

} // namespace kz
