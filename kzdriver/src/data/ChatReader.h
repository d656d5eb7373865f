#pragma once

#include "SqliteDb.h"

#include <functional>
#include <memory>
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
        gen.rows[m.get()] = msg.integer(0);
        it->second->messages.push_back(std::move(m));
    }
    return messages;
}

} // namespace kz
