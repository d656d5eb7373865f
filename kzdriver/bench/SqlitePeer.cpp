/*
 * Reads messages, contacts, calls and photos from SQLite databases into plain records, sorts them
 * and keeps them in the object. Each load opens its own database, steps through its rows into
 * local vectors, and swaps these with the members at the end, so the previous records stay until
 * the new ones are complete. A database that cannot be opened gives no rows: the load then returns
 * 0 and leaves its kind empty. The loads share the root folder and no records, so they can run in
 * whatever order.
 */
#include "SqlitePeer.h"

#include <sqlite3.h>

#include <algorithm>
#include <memory>
#include <unordered_map>

namespace {

// One prepared statement, finalized with its scope.
class Query {
public:
    Query(sqlite3* db, const char* sql)
    {
        // Without a database, or when the prepare fails, m_stmt stays null and step() reports no
        // rows, so the loads need no error path of their own.
        if (db)
            sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr);
    }
    ~Query() { sqlite3_finalize(m_stmt); }
    // A copy would finalize the same statement twice.
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    // An error ends the rows just as their end does, so a caller cannot tell a partial read from a
    // full one.
    bool step() { return m_stmt && sqlite3_step(m_stmt) == SQLITE_ROW; }
    long long integer(int column) const { return sqlite3_column_int64(m_stmt, column); }
    std::string text(int column) const
    {
        // The text is fetched before its byte count, so that the count is that of the UTF-8 form.
        // A NULL column gives a null pointer and becomes an empty string; taking the length from
        // SQLite keeps embedded NUL bytes.
        const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
        return data ? std::string(data, size_t(sqlite3_column_bytes(m_stmt, column)))
                    : std::string();
    }

private:
    sqlite3_stmt* m_stmt = nullptr;
};

using Database = std::unique_ptr<sqlite3, decltype(&sqlite3_close_v2)>;

} // namespace

SqlitePeer::SqlitePeer(std::string dataRoot)
    : m_root(std::move(dataRoot))
{
}

sqlite3* SqlitePeer::open(const char* file) const
{
    sqlite3* db = nullptr;
    const std::string path = m_root + "/data/" + file;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr)
        != SQLITE_OK) {
        // SQLite usually hands out a handle even when the open fails, and it has to be released
        // here because the caller sees only null.
        sqlite3_close_v2(db);
        return nullptr;
    }
    return db;
}

long long SqlitePeer::loadSms()
{
    // Declared ahead of the queries, so it is destroyed after them and the statements are
    // finalized before the connection closes.
    Database db(open("sms.db"), &sqlite3_close_v2);
    // newest first, the higher row first among equal times
    std::vector<Attachment> attachments;
    {
        Query att(db.get(), "SELECT id, message_id, name, time, path, file_name FROM attachment");
        while (att.step()) {
            Attachment a;
            a.id = att.integer(0);
            a.message = att.integer(1);
            a.name = att.text(2);
            a.time = att.integer(3);
            const std::string rel = att.text(4);
            if (!rel.empty())
                a.path = m_root + "/" + rel;
            a.fileName = att.text(5);
            attachments.push_back(std::move(a));
        }
    }
    std::sort(attachments.begin(), attachments.end(), [](const Attachment& a, const Attachment& b) {
        return a.time != b.time ? a.time > b.time : a.id > b.id;
    });
    // addresses taken once the vector no longer moves
    std::unordered_map<long long, std::vector<const Attachment*>> byMessage;
    // The vector is already sorted, so each message's list comes out newest first without a sort
    // of its own.
    for (const Attachment& a : attachments)
        byMessage[a.message].push_back(&a);
    std::vector<Chat> chats;
    // Holds positions, not pointers, because chats still grows and may move its elements.
    std::unordered_map<long long, size_t> chatIndex;
    Query chat(db.get(), "SELECT id, address FROM chat");
    while (chat.step()) {
        chatIndex[chat.integer(0)] = chats.size();
        chats.push_back({ chat.integer(0), chat.text(1), {}, 0 });
    }
    Query msg(db.get(), "SELECT id, chat_id, text, date, is_from_me, deleted FROM message");
    long long messages = 0;
    while (msg.step()) {
        const auto it = chatIndex.find(msg.integer(1));
        // A message whose chat_id matches no chat row is dropped and not counted.
        if (it == chatIndex.end())
            continue;
        Message m;
        m.id = msg.integer(0);
        m.text = msg.text(2);
        m.date = msg.integer(3);
        m.fromMe = msg.integer(4) != 0;
        m.deleted = msg.integer(5) != 0;
        const auto a = byMessage.find(m.id);
        if (a != byMessage.end())
            m.attachments = a->second;
        chats[it->second].messages.push_back(std::move(m));
        ++messages;
    }
    for (Chat& c : chats) {
        std::sort(c.messages.begin(), c.messages.end(), [](const Message& a, const Message& b) {
            return a.date != b.date ? a.date > b.date : a.id > b.id;
        });
        // Messages are sorted by now, so the front one carries the latest date; a chat without
        // messages gets 0.
        c.latest = c.messages.empty() ? 0 : c.messages.front().date;
    }
    // Stable, so chats with equal latest dates keep the order in which the table gave them.
    std::stable_sort(chats.begin(), chats.end(),
        [](const Chat& a, const Chat& b) { return a.latest > b.latest; });
    m_chats.swap(chats);
    // Swapping vectors hands over their storage without moving elements, so the Attachment
    // pointers held by the messages remain valid; a copy here would leave them dangling.
    m_attachments.swap(attachments);
    // Attachments count even when no message refers to them. With 2 chats, 3 attachments and 5
    // message rows, one of them in an unknown chat, the result is 2 + 3 + 4 = 9.
    return (long long)(m_chats.size() + m_attachments.size()) + messages;
}

long long SqlitePeer::loadContacts()
{
    Database db(open("contacts.db"), &sqlite3_close_v2);
    std::vector<Contact> contacts;
    Query contact(
        db.get(), "SELECT id, first, last, company, deleted FROM contact ORDER BY id DESC");
    while (contact.step()) {
        Contact c;
        c.id = contact.integer(0);
        c.first = contact.text(1);
        c.last = contact.text(2);
        c.company = contact.text(3);
        c.deleted = contact.integer(4) != 0;
        contacts.push_back(std::move(c));
    }
    // Filled after the last push_back, since growth of contacts would invalidate these pointers.
    std::unordered_map<long long, Contact*> byId;
    for (Contact& c : contacts)
        byId[c.id] = &c;
    // Ordered by row id, so each contact's numbers are appended in that order; a number whose
    // contact is unknown is skipped.
    Query phone(db.get(), "SELECT contact_id, number FROM phone ORDER BY id");
    while (phone.step()) {
        const auto it = byId.find(phone.integer(0));
        if (it != byId.end())
            it->second->phones.push_back(phone.text(1));
    }
    m_contacts.swap(contacts);
    return (long long)m_contacts.size();
}

long long SqlitePeer::loadCallLog()
{
    Database db(open("calllog.db"), &sqlite3_close_v2);
    std::vector<Call> calls;
    Query call(db.get(), "SELECT id, number, date, duration, type, deleted FROM call");
    while (call.step()) {
        Call c;
        c.id = call.integer(0);
        c.number = call.text(1);
        c.date = call.integer(2);
        c.duration = int(call.integer(3));
        c.type = int(call.integer(4));
        c.deleted = call.integer(5) != 0;
        calls.push_back(std::move(c));
    }
    // newest first, the higher row first among equal dates
    std::sort(calls.begin(), calls.end(), [](const Call& a, const Call& b) {
        return a.date != b.date ? a.date > b.date : a.id > b.id;
    });
    m_calls.swap(calls);
    return (long long)m_calls.size();
}

long long SqlitePeer::loadPhotos()
{
    Database db(open("photos.db"), &sqlite3_close_v2);
    std::vector<Photo> photos;
    Query asset(
        db.get(), "SELECT id, path, name, kind, size, date, deleted, thumb_path FROM asset");
    // in table order, sorted below
    while (asset.step()) {
        Photo p;
        p.id = asset.integer(0);
        // The slash is added unconditionally, so "a/b.jpg" becomes "/a/b.jpg" and an empty column
        // becomes "/".
        p.path = "/" + asset.text(1);
        p.name = asset.text(2);
        p.kind = int(asset.integer(3));
        p.size = asset.integer(4);
        p.date = asset.integer(5);
        p.deleted = asset.integer(6) != 0;
        p.thumb = asset.text(7);
        photos.push_back(std::move(p));
    }
    std::sort(photos.begin(), photos.end(), [](const Photo& a, const Photo& b) {
        return a.date != b.date ? a.date > b.date : a.id > b.id;
    });
    m_photos.swap(photos);
    return (long long)m_photos.size();
}
