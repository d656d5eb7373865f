/*
 * Reads record kinds from their SQLite tables into item objects, and builds the tasks that erase
 * chosen rows or rows marked deleted. The constructors name the kind and its database file for the
 * shared base; read() then queries that database and adds an item per row through gen.add, keyed
 * by the row id. Erasing goes back from items to rows with rowsOf. Kinds with rows in a single
 * table use eraseRows and eraseDeletedRows, while those with child rows or files spell out their
 * steps in eraseTask.
 */
#include "RecordManagers.h"

#include "NewestFirst.h"

#include <QString>

#include <algorithm>
#include <unordered_map>

namespace kz {

// ---- contacts ----

ContactManager::ContactManager(SessionPtr session)
    : ListManager(std::move(session), "contacts", "contacts.db")
{
}

// Works in two passes: the contacts first, then all phone numbers in one query, each attached to
// its contact by binary search. This avoids running a phone query per contact.
void ContactManager::read(SqliteDb& db, const std::string&, Gen& gen)
{
    // the contacts by id, for their numbers: read newest id first, so the
    // reversed list is in id order
    std::vector<std::pair<long long, CContact*>> byId;
    // Column numbers in the loop follow the order of this SELECT, so a column added in the middle
    // shifts those after it. The same holds for the other read() methods.
    auto st = db.prepare("SELECT id, first, last, company, deleted FROM contact ORDER BY id DESC");
    while (st.step()) {
        CContact* c = gen.add(st.integer(0));
        c->strFirstName = st.text(1);
        c->strLastName = st.text(2);
        c->strCompany = st.text(3);
        c->nDeleted = st.integer(4) ? 1 : 0;
        byId.emplace_back(st.integer(0), c);
    }
    // lower_bound below needs ascending ids: rows read as 9, 5, 2 become 2, 5, 9.
    std::reverse(byId.begin(), byId.end());
    auto phones = db.prepare("SELECT contact_id, number FROM phone ORDER BY id");
    while (phones.step()) {
        const long long id = phones.integer(0);
        const auto it = std::lower_bound(byId.begin(), byId.end(), id,
            [](const std::pair<long long, CContact*>& c, long long v) { return c.first < v; });
        // lower_bound gives the first id not below the wanted one, so equality must still be
        // checked. With contacts 2, 5, 9, a phone of contact 5 is attached, while one of contact 7
        // lands on 9 and is dropped.
        if (it != byId.end() && it->first == id)
            it->second->vecPhones.push_back({ phones.text(1) });
    }
}

ITask* ContactManager::CreateEraseDeletedTask(CCallBack* cb)
{
    return eraseTask(cb, [](BackupEdit& e) {
        // The ids are collected once, before anything is deleted, so both statements work on the
        // same contacts. Phones go first, and the && keeps the contacts in place if that step
        // fails.
        const auto rows = e.ids("SELECT id FROM contact WHERE deleted<>0");
        return e.run("DELETE FROM phone WHERE contact_id IN (%IDS%)", rows)
            && e.run("DELETE FROM contact WHERE id IN (%IDS%)", rows);
    });
}

// ---- call log ----

CallLogManager::CallLogManager(SessionPtr session)
    : ListManager(std::move(session), "calllog", "calllog.db")
{
}

void CallLogManager::read(SqliteDb& db, const std::string&, Gen& gen)
{
    // newest first, the higher row first among equal dates: in table order,
    // sorted here
    NewestFirst order;
    auto st = db.prepare("SELECT id, number, date, duration, type, deleted FROM call");
    while (st.step()) {
        CCalllog* c = gen.add(st.integer(0));
        c->strNumber = st.text(1);
        c->nDate = (unsigned int)st.integer(2);
        c->nDuration = int(st.integer(3));
        c->nCallType = int(st.integer(4));
        c->nDeleted = st.integer(5) ? 1 : 0;
        // Called once per row, in step with gen.add, so the sort keys line up with gen.items;
        // skipping a row in only one of them would mix up the order. Row 3 dated 100, row 8 dated
        // 100 and row 5 dated 200 come out as 5, 8, 3.
        order.add(st.integer(2), st.integer(0));
    }
    order.apply(gen.items);
}

ITask* CallLogManager::CreateEraseSelectedTask(std::vector<CCalllog*> v, CCallBack* cb)
{
    return eraseRows(cb, "call", rowsOf(v));
}

ITask* CallLogManager::CreateEraseDeletedTask(CCallBack* cb)
{
    return eraseDeletedRows(cb, "call");
}

// ---- calendar ----

CalendarManager::CalendarManager(SessionPtr session)
    : ListManager(std::move(session), "calendar", "calendar.db")
{
}

void CalendarManager::read(SqliteDb& db, const std::string&, Gen& gen)
{
    // Events with the same start are ordered by the higher id, which keeps the list order fixed
    // between loads.
    auto st = db.prepare("SELECT id, title, location, start, end, extra1, extra2, extra3, number,"
                         " flag, deleted FROM event ORDER BY start DESC, id DESC");
    while (st.step()) {
        CCalendar* c = gen.add(st.integer(0));
        c->strTitle = st.text(1);
        c->strLocation = st.text(2);
        c->ullStartTime = (unsigned long long)st.integer(3);
        c->ullEndTime = (unsigned long long)st.integer(4);
        c->strExtra1 = st.text(5);
        c->strExtra2 = st.text(6);
        c->strExtra3 = st.text(7);
        c->nExtra1 = int(st.integer(8));
        c->nFlag = int(st.integer(9));
        c->nDeleted = st.integer(10) ? 1 : 0;
    }
}

ITask* CalendarManager::CreateEraseSelectedTask(std::vector<CCalendar*> v, CCallBack* cb)
{
    return eraseRows(cb, "event", rowsOf(v));
}

ITask* CalendarManager::CreateEraseDeletedTask(CCallBack* cb)
{
    return eraseDeletedRows(cb, "event");
}

// ---- Safari history ----

SafariHistoryManager::SafariHistoryManager(SessionPtr session)
    : ListManager(std::move(session), "safari-history", "safari.db")
{
}

void SafariHistoryManager::read(SqliteDb& db, const std::string&, Gen& gen)
{
    auto st = db.prepare("SELECT id, title, url, deleted FROM history ORDER BY id DESC");
    while (st.step()) {
        CSarfarHistory* h = gen.add(st.integer(0));
        h->strTitle = st.text(1);
        h->strUrl = st.text(2);
        h->nDeleted = st.integer(3) ? 1 : 0;
    }
}

ITask* SafariHistoryManager::CreateEraseSelectedTask(std::vector<CSarfarHistory*> v, CCallBack* cb)
{
    return eraseRows(cb, "history", rowsOf(v));
}

ITask* SafariHistoryManager::CreateEraseDeletedTask(CCallBack* cb)
{
    return eraseDeletedRows(cb, "history");
}

// ---- Safari cookies ----

SafariCookieManager::SafariCookieManager(SessionPtr session)
    : ListManager(std::move(session), "cookies", "safari.db")
{
}

void SafariCookieManager::read(SqliteDb& db, const std::string&, Gen& gen)
{
    auto st = db.prepare("SELECT id, domain, name, path, size, created, expires FROM cookie"
                         " ORDER BY created DESC, id DESC");
    while (st.step()) {
        CCookieContent* c = gen.add(st.integer(0));
        c->strDomain = st.text(1);
        c->strName = st.text(2);
        c->strPath = st.text(3);
        c->nSize = int(st.integer(4));
        c->dCreated = st.real(5);
        c->dExpires = st.real(6);
    }
}

ITask* SafariCookieManager::CreateEraseSelectedTask(std::vector<CCookieContent*> v, CCallBack* cb)
{
    return eraseRows(cb, "cookie", rowsOf(v));
}

ITask* SafariCookieManager::CreateEraseDeletedTask(CCallBack* cb)
{
    // Succeeds without touching the backup, so callers can run the same purge on every kind that
    // offers it.
    return eraseTask(cb, [](BackupEdit&) { return true; });
}

// ---- Safari cache ----

SafariCacheManager::SafariCacheManager(SessionPtr session)
    : ListManager(std::move(session), "cache", "safari.db")
{
}

void SafariCacheManager::read(SqliteDb& db, const std::string&, Gen& gen)
{
    auto st = db.prepare("SELECT id, name, size FROM cache_group ORDER BY id DESC");
    // Prepared once and run again for each group, with the group id bound to its single parameter.
    auto entries = db.prepare("SELECT url, size FROM cache_entry WHERE group_id=? ORDER BY id");
    while (st.step()) {
        CacheGroupsModel* g = gen.add(st.integer(0));
        g->strName = st.text(1);
        g->nSize = int(st.integer(2));
        entries.bind(1, st.integer(0));
        while (entries.step()) {
            CCacheEntry entry;
            // The text column is taken as UTF-8 and widened through QString, since this field is a
            // wide string.
            entry.strText = QString::fromStdString(entries.text(0)).toStdWString();
            entry.nSize = int(entries.integer(1));
            g->vecEntries.push_back(std::move(entry));
        }
        // SQLite refuses new bindings on a statement that has been stepped and not reset, so this
        // must come before the next group's bind.
        entries.reset();
    }
}

ITask* SafariCacheManager::CreateEraseSelectedTask(std::vector<CacheGroupsModel*> v, CCallBack* cb)
{
    const auto rows = rowsOf(v);
    // The row set is captured by value because the body runs after this method has returned.
    // Entries are deleted before their groups, so a failure in the first step leaves the groups
    // listed.
    return eraseTask(rows.stale, cb, [rows](BackupEdit& e) {
        return e.run("DELETE FROM cache_entry WHERE group_id IN (%IDS%)", rows)
            && e.run("DELETE FROM cache_group WHERE id IN (%IDS%)", rows);
    });
}

ITask* SafariCacheManager::CreateEraseDeletedTask(CCallBack* cb)
{
    return eraseTask(cb, [](BackupEdit&) { return true; });
}

// ---- bookmarks ----

BookmarkManager::BookmarkManager(SessionPtr session)
    : ListManager(std::move(session), "bookmarks", "safari.db")
{
}

void BookmarkManager::read(SqliteDb& db, const std::string&, Gen& gen)
{
    auto st = db.prepare("SELECT id, title, url, deleted FROM bookmark ORDER BY id DESC");
    while (st.step()) {
        CBookmark* b = gen.add(st.integer(0));
        b->strTitle = st.text(1);
        b->strUrl = st.text(2);
        b->nDeleted = st.integer(3) ? 1 : 0;
    }
}

ITask* BookmarkManager::CreateEraseDeletedTask(CCallBack* cb)
{
    return eraseDeletedRows(cb, "bookmark");
}

// ---- voice memos ----

VoiceMemoManager::VoiceMemoManager(SessionPtr session)
    : ListManager(std::move(session), "voicememos", "voicememos.db")
{
}

void VoiceMemoManager::read(SqliteDb& db, const std::string& root, Gen& gen)
{
    auto st
        = db.prepare("SELECT id, name, path, duration, size, deleted FROM memo ORDER BY id DESC");
    while (st.step()) {
        CVoiceMemo* m = gen.add(st.integer(0));
        m->strName = st.text(1);
        // The stored path is combined with the root of the data being read; this is the one read()
        // here that needs root.
        m->strExtra1 = local(root, st.text(2));
        m->ullExtra1 = (unsigned long long)st.integer(3);
        m->ullExtra2 = (unsigned long long)st.integer(4);
        m->nDeleted = st.integer(5) ? 1 : 0;
    }
}

ITask* VoiceMemoManager::CreateEraseDeletedTask(CCallBack* cb)
{
    return eraseTask(cb, [](BackupEdit& e) {
        // The paths exist only in the rows about to go, so they must be collected before the
        // DELETE.
        e.shredLater(e.texts("SELECT path FROM memo WHERE deleted<>0"));
        return e.run("DELETE FROM memo WHERE deleted<>0");
    });
}

} // namespace kz
