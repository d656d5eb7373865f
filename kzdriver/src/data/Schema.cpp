/*
 * Keeps the layout of the databases as SQL text, makes missing tables from it, and compares an
 * open database with it to find objects that could hold copies of rows. create() runs a file's
 * text on a database the caller has opened. copyKeepers() needs the table names, which ownTables()
 * gets by running the same text in memory, so a table added to the text is known to the comparison
 * without a second list. The lists and names are function-local statics, built on first use and
 * constant afterwards. File names are bare and matched exactly, as in sms.db.
 */
#include "Schema.h"

#include "SqliteDb.h"

#include <algorithm>
#include <map>
#include <set>

namespace kz {
namespace Schema {

namespace {

// SQLite compares names without regard to ASCII case.
std::string folded(std::string name)
{
    // Only A to Z change: in "Message" the M is 77, and 77 + 32 gives m. Bytes of 128 and up pass
    // unchanged, so UTF-8 names stay intact and the locale has no say.
    std::transform(name.begin(), name.end(), name.begin(),
        [](unsigned char c) { return char(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c); });
    return name;
}

// The tables of each database as the library's DDL makes them.
const std::set<std::string>& ownTables(const std::string& file)
{
    // Built once, on the first call, by running the DDL for real and reading back what SQLite
    // made. The key is the bare file name, the values are folded table names.
    static const std::map<std::string, std::set<std::string>> tables = [] {
        std::map<std::string, std::set<std::string>> out;
        for (const Database& d : databases()) {
            SqliteDb db;
            // A database whose DDL does not run here gets no entry. Its lookup then yields the
            // empty set, so copyKeepers reports the file's tables as foreign and openForErase
            // refuses the file.
            if (!db.open(":memory:", false) || !db.exec(d.ddl))
                continue;
            auto st = db.prepare("SELECT name FROM sqlite_master WHERE type='table'");
            while (st.step())
                out[d.file].insert(folded(st.text(0)));
        }
        return out;
    }();
    // Static because the function returns a reference: a local set would be gone by the time the
    // caller reads it. An unknown file name thus has no tables of its own.
    static const std::set<std::string> none;
    const auto it = tables.find(file);
    return it == tables.end() ? none : it->second;
}

} // namespace

const std::vector<Database>& databases()
{
    // IF NOT EXISTS lets create() run the same text on a file that already has its tables. It also
    // means that a column added here does not reach an existing table, because SQLite skips the
    // whole statement. Where a table has a deleted column its default is 0, so an insert that
    // omits it makes a row that is not deleted.
    static const std::vector<Database> list {
        { "sms.db",
            "CREATE TABLE IF NOT EXISTS chat(id INTEGER PRIMARY KEY, address TEXT NOT NULL);"
            "CREATE TABLE IF NOT EXISTS message(id INTEGER PRIMARY KEY, chat_id INTEGER NOT NULL,"
            " text TEXT NOT NULL, date INTEGER NOT NULL, is_from_me INTEGER NOT NULL,"
            " deleted INTEGER NOT NULL DEFAULT 0);"
            "CREATE TABLE IF NOT EXISTS attachment(id INTEGER PRIMARY KEY,"
            " message_id INTEGER NOT NULL, name TEXT NOT NULL, time INTEGER NOT NULL, path TEXT,"
            " file_name TEXT);"
            "CREATE INDEX IF NOT EXISTS message_chat ON message(chat_id);"
            "CREATE INDEX IF NOT EXISTS attachment_message ON attachment(message_id);" },
        { "contacts.db",
            "CREATE TABLE IF NOT EXISTS contact(id INTEGER PRIMARY KEY, first TEXT NOT NULL,"
            " last TEXT NOT NULL, company TEXT NOT NULL, deleted INTEGER NOT NULL DEFAULT 0);"
            "CREATE TABLE IF NOT EXISTS phone(id INTEGER PRIMARY KEY, contact_id INTEGER NOT NULL,"
            " number TEXT NOT NULL);"
            "CREATE INDEX IF NOT EXISTS phone_contact ON phone(contact_id);" },
        { "calllog.db",
            "CREATE TABLE IF NOT EXISTS call(id INTEGER PRIMARY KEY, number TEXT NOT NULL,"
            " date INTEGER NOT NULL, duration INTEGER NOT NULL, type INTEGER NOT NULL,"
            " deleted INTEGER NOT NULL DEFAULT 0);" },
        { "notes.db",
            "CREATE TABLE IF NOT EXISTS note(id INTEGER PRIMARY KEY, title TEXT NOT NULL,"
            " body TEXT NOT NULL, time1 INTEGER NOT NULL, time2 INTEGER NOT NULL,"
            " deleted INTEGER NOT NULL DEFAULT 0);"
            "CREATE TABLE IF NOT EXISTS note_attachment(id INTEGER PRIMARY KEY,"
            " note_id INTEGER NOT NULL, seq INTEGER NOT NULL, path TEXT NOT NULL,"
            " file_name TEXT NOT NULL, time REAL NOT NULL);" },
        { "calendar.db",
            "CREATE TABLE IF NOT EXISTS event(id INTEGER PRIMARY KEY, title TEXT NOT NULL,"
            " location TEXT NOT NULL, start INTEGER NOT NULL, end INTEGER NOT NULL,"
            " extra1 TEXT NOT NULL, extra2 TEXT NOT NULL, extra3 TEXT NOT NULL,"
            " number INTEGER NOT NULL, flag INTEGER NOT NULL, deleted INTEGER NOT NULL DEFAULT "
            "0);" },
        { "safari.db",
            "CREATE TABLE IF NOT EXISTS history(id INTEGER PRIMARY KEY, title TEXT NOT NULL,"
            " url TEXT NOT NULL, deleted INTEGER NOT NULL DEFAULT 0);"
            "CREATE TABLE IF NOT EXISTS cookie(id INTEGER PRIMARY KEY, domain TEXT NOT NULL,"
            " name TEXT NOT NULL, path TEXT NOT NULL, size INTEGER NOT NULL,"
            " created REAL NOT NULL, expires REAL NOT NULL);"
            "CREATE TABLE IF NOT EXISTS cache_group(id INTEGER PRIMARY KEY, name TEXT NOT NULL,"
            " size INTEGER NOT NULL);"
            "CREATE TABLE IF NOT EXISTS cache_entry(id INTEGER PRIMARY KEY,"
            " group_id INTEGER NOT NULL, url TEXT NOT NULL, size INTEGER NOT NULL);"
            "CREATE TABLE IF NOT EXISTS bookmark(id INTEGER PRIMARY KEY, title TEXT NOT NULL,"
            " url TEXT NOT NULL, deleted INTEGER NOT NULL DEFAULT 0);" },
        { "voicememos.db",
            "CREATE TABLE IF NOT EXISTS memo(id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE,"
            " path TEXT NOT NULL, duration INTEGER NOT NULL, size INTEGER NOT NULL,"
            " deleted INTEGER NOT NULL DEFAULT 0);" },
        { "photos.db",
            "CREATE TABLE IF NOT EXISTS asset(id INTEGER PRIMARY KEY, path TEXT NOT NULL,"
            " name TEXT NOT NULL, kind INTEGER NOT NULL, size INTEGER NOT NULL,"
            " date INTEGER NOT NULL, deleted INTEGER NOT NULL DEFAULT 0, thumb_path TEXT);" },
        { "whatsapp.db",
            "CREATE TABLE IF NOT EXISTS chat(id INTEGER PRIMARY KEY, name TEXT NOT NULL,"
            " second_name TEXT NOT NULL, flags INTEGER NOT NULL);"
            "CREATE TABLE IF NOT EXISTS message(id INTEGER PRIMARY KEY, chat_id INTEGER NOT NULL,"
            " time REAL NOT NULL, direction INTEGER NOT NULL, type INTEGER NOT NULL,"
            " text TEXT NOT NULL, media_path TEXT, deleted INTEGER NOT NULL DEFAULT 0);"
            "CREATE TABLE IF NOT EXISTS attachment(id INTEGER PRIMARY KEY,"
            " message_id INTEGER NOT NULL, type INTEGER NOT NULL, size INTEGER NOT NULL,"
            " name TEXT NOT NULL, path TEXT NOT NULL, time INTEGER NOT NULL);"
            "CREATE INDEX IF NOT EXISTS message_chat ON message(chat_id);" },
        { "viber.db",
            "CREATE TABLE IF NOT EXISTS chat(id INTEGER PRIMARY KEY, address TEXT NOT NULL,"
            " title TEXT NOT NULL);"
            "CREATE TABLE IF NOT EXISTS message(id INTEGER PRIMARY KEY, chat_id INTEGER NOT NULL,"
            " time REAL NOT NULL, direction INTEGER NOT NULL, type INTEGER NOT NULL,"
            " text TEXT NOT NULL, media_path TEXT, deleted INTEGER NOT NULL DEFAULT 0);"
            "CREATE INDEX IF NOT EXISTS message_chat ON message(chat_id);" },
        { "line.db",
            "CREATE TABLE IF NOT EXISTS chat(id INTEGER PRIMARY KEY, address TEXT NOT NULL,"
            " title TEXT NOT NULL);"
            "CREATE TABLE IF NOT EXISTS message(id INTEGER PRIMARY KEY, chat_id INTEGER NOT NULL,"
            " time INTEGER NOT NULL, direction INTEGER NOT NULL, type INTEGER NOT NULL,"
            " text TEXT NOT NULL, media_path TEXT, deleted INTEGER NOT NULL DEFAULT 0);"
            "CREATE INDEX IF NOT EXISTS message_chat ON message(chat_id);" },
        { "kik.db",
            "CREATE TABLE IF NOT EXISTS chat(id INTEGER PRIMARY KEY, address TEXT NOT NULL,"
            " title TEXT NOT NULL);"
            "CREATE TABLE IF NOT EXISTS message(id INTEGER PRIMARY KEY, chat_id INTEGER NOT NULL,"
            " time REAL NOT NULL, direction INTEGER NOT NULL, type INTEGER NOT NULL,"
            " text TEXT NOT NULL, media_path TEXT, deleted INTEGER NOT NULL DEFAULT 0);"
            "CREATE TABLE IF NOT EXISTS attachment(id INTEGER PRIMARY KEY,"
            " message_id INTEGER NOT NULL, path TEXT NOT NULL, source TEXT NOT NULL);"
            "CREATE INDEX IF NOT EXISTS message_chat ON message(chat_id);" },
        { "wechat.db",
            "CREATE TABLE IF NOT EXISTS account(id INTEGER PRIMARY KEY, name TEXT NOT NULL);"
            "CREATE TABLE IF NOT EXISTS chat(id INTEGER PRIMARY KEY, account_id INTEGER NOT NULL,"
            " user_name TEXT NOT NULL, display_name TEXT NOT NULL, alt_name TEXT NOT NULL,"
            " head_url TEXT NOT NULL, type INTEGER NOT NULL);"
            "CREATE TABLE IF NOT EXISTS message(id INTEGER PRIMARY KEY, chat_id INTEGER NOT NULL,"
            " time INTEGER NOT NULL, direction INTEGER NOT NULL, type INTEGER NOT NULL,"
            " text TEXT NOT NULL, media_path TEXT, thumb_path TEXT, file_ext TEXT,"
            " xml TEXT, emoji_url TEXT, deleted INTEGER NOT NULL DEFAULT 0);"
            "CREATE INDEX IF NOT EXISTS message_chat ON message(chat_id);" },
    };
    return list;
}

// Each entry must agree with the DDL above: its file and table have to exist there, and hasDeleted
// must be true exactly when that table has a deleted column.
const std::vector<CountedKind>& countedKinds()
{
    // Kinds may share a table: photos and videos both count rows of asset and differ only in the
    // where text, so an asset whose kind is neither 0 nor 1 would be counted by neither.
    static const std::vector<CountedKind> list {
        { "sms-messages", "sms.db", "message", true, "" },
        { "sms-attachments", "sms.db", "attachment", false, "" },
        { "contacts", "contacts.db", "contact", true, "" },
        { "calllog", "calllog.db", "call", true, "" },
        { "notes", "notes.db", "note", true, "" },
        { "note-attachments", "notes.db", "note_attachment", false, "" },
        { "calendar", "calendar.db", "event", true, "" },
        { "safari-history", "safari.db", "history", true, "" },
        { "cookies", "safari.db", "cookie", false, "" },
        { "cache", "safari.db", "cache_group", false, "" },
        { "bookmarks", "safari.db", "bookmark", true, "" },
        { "voicememos", "voicememos.db", "memo", true, "" },
        { "photos", "photos.db", "asset", true, "kind=0" },
        { "videos", "photos.db", "asset", true, "kind=1" },
        { "whatsapp", "whatsapp.db", "message", true, "" },
        { "whatsapp-attachments", "whatsapp.db", "attachment", false, "" },
        { "viber", "viber.db", "message", true, "" },
        { "line", "line.db", "message", true, "" },
        { "kik", "kik.db", "message", true, "" },
        { "kik-attachments", "kik.db", "attachment", false, "" },
        { "wechat", "wechat.db", "message", true, "" },
    };
    return list;
}

// False means either a file name that databases() does not have, which leaves db.failed() as it
// was, or SQL that failed, which sets it. SQLite stops at the first failing statement, and no
// transaction is opened here, so tables made before that point stay unless the caller has one
// open.
bool create(SqliteDb& db, const std::string& file)
{
    for (const Database& d : databases()) {
        if (d.file == file)
            return db.exec(d.ddl);
    }
    return false;
}

// An empty result means nothing found or a schema that could not be read, so it counts only
// together with db.failed(), as openForErase checks. For an sms.db that also has a virtual table
// message_fts with a shadow table message_fts_data, the result holds "virtual table message_fts"
// and "table message_fts_data".
std::vector<std::string> copyKeepers(SqliteDb& db, const std::string& file)
{
    const std::set<std::string>& own = ownTables(file);
    std::vector<std::string> keepers;
    // rootpage 0: a virtual table (views and triggers have none either)
    auto st = db.prepare("SELECT type, name, tbl_name, rootpage FROM sqlite_master ORDER BY rowid");
    // The order of the tests matters. A virtual table is caught by its root page before its name
    // is looked up, so one that bears the name of a library table, such as message, is still
    // reported. Views and indexes match no branch.
    while (st.step()) {
        const std::string type = st.text(0);
        const std::string name = st.text(1);
        // Folded for the lookup only; the log text keeps the database's own spelling. Without this
        // a table created as Message would look foreign, although SQLite takes it for message.
        const std::string key = folded(name);
        if (type == "trigger")
            keepers.push_back("trigger " + name + " on " + st.text(2));
        else if (type == "table" && st.integer(3) == 0)
            keepers.push_back("virtual table " + name);
        else if (type == "table" && !own.count(key) && key != "sqlite_sequence"
            && key != "sqlite_stat1")
            keepers.push_back("table " + name);
    }
    return keepers;
}

} // namespace Schema
} // namespace kz
