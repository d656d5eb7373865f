/*
 * Declares one manager per record kind, each a thin layer over ListManager, which is given the
 * public interface and the item type. The public Load method of a kind only starts the base's
 * loadTask(), and the kind supplies read() to turn database rows into items in gen. Erase tasks
 * are created per kind because tables, child rows and files differ. Items are passed around as raw
 * pointers, so a selection for erasing is a vector of items obtained from a load.
 */
#pragma once

// The managers of the kinds whose items are plain records of one table
// (contacts, call log, calendar, Safari, voice memos).

#include "KindManager.h"

#include <kzdriver/PrivacyManagers.h>

namespace kz {

// Fills items from two tables, contact and phone, and purging has to cover both.
class ContactManager : public ListManager<IContactManager, CContact> {
public:
    explicit ContactManager(SessionPtr session);
    ITask* LoadContactData() override { return loadTask(); }
    ITask* CreateEraseDeletedTask(CCallBack* cb) override;

protected:
    void read(SqliteDb& db, const std::string& root, Gen& gen) override;
};

// Its order is made in memory after reading and not by the query, unlike the other kinds here.
class CallLogManager : public ListManager<ICallLogManager, CCalllog> {
public:
    explicit CallLogManager(SessionPtr session);
    ITask* LoadCallLogData() override { return loadTask(); }
    ITask* CreateEraseSelectedTask(std::vector<CCalllog*> v, CCallBack* cb) override;
    ITask* CreateEraseDeletedTask(CCallBack* cb) override;

protected:
    void read(SqliteDb& db, const std::string& root, Gen& gen) override;
};

class CalendarManager : public ListManager<ICalendarManager, CCalendar> {
public:
    explicit CalendarManager(SessionPtr session);
    ITask* LoadCalendarData() override { return loadTask(); }
    ITask* CreateEraseSelectedTask(std::vector<CCalendar*> v, CCallBack* cb) override;
    ITask* CreateEraseDeletedTask(CCallBack* cb) override;

protected:
    void read(SqliteDb& db, const std::string& root, Gen& gen) override;
};

// History, cookies, cache and bookmarks are separate managers over the same safari.db, each with
// tables of its own.
class SafariHistoryManager : public ListManager<ISafariHistoryManager, CSarfarHistory> {
public:
    explicit SafariHistoryManager(SessionPtr session);
    ITask* LoadSafariHistoryData() override { return loadTask(); }
    ITask* CreateEraseSelectedTask(std::vector<CSarfarHistory*> v, CCallBack* cb) override;
    ITask* CreateEraseDeletedTask(CCallBack* cb) override;

protected:
    void read(SqliteDb& db, const std::string& root, Gen& gen) override;
};

class SafariCookieManager : public ListManager<ISafariCookieManager, CCookieContent> {
public:
    explicit SafariCookieManager(SessionPtr session);
    ITask* LoadSafariCookieData() override { return loadTask(); }
    ITask* CreateEraseSelectedTask(std::vector<CCookieContent*> v, CCallBack* cb) override;
    // Cookies carry no deleted mark: nothing to purge.
    ITask* CreateEraseDeletedTask(CCallBack* cb) override;

protected:
    void read(SqliteDb& db, const std::string& root, Gen& gen) override;
};

// An item is a cache group that holds its entries, so erasing a selected group takes its entries
// with it.
class SafariCacheManager : public ListManager<ISafariCacheManager, CacheGroupsModel> {
public:
    explicit SafariCacheManager(SessionPtr session);
    ITask* LoadSafariCacheData() override { return loadTask(); }
    ITask* CreateEraseSelectedTask(std::vector<CacheGroupsModel*> v, CCallBack* cb) override;
    // Cache entries carry no deleted mark: nothing to purge.
    ITask* CreateEraseDeletedTask(CCallBack* cb) override;

protected:
    void read(SqliteDb& db, const std::string& root, Gen& gen) override;
};

class BookmarkManager : public ListManager<IBookmarkManager, CBookmark> {
public:
    explicit BookmarkManager(SessionPtr session);
    // Takes a progress callback and passes it to the base, where the other Load methods start the
    // task without one.
    ITask* LoadBookmarkData(CCallBack* pProgress) override { return loadTask(pProgress); }
    ITask* CreateEraseDeletedTask(CCallBack* cb) override;

protected:
    void read(SqliteDb& db, const std::string& root, Gen& gen) override;
};

// A memo is a row plus a recording file, and purging deals with both.
class VoiceMemoManager : public ListManager<IVoiceMemoManager, CVoiceMemo> {
public:
    explicit VoiceMemoManager(SessionPtr session);
    ITask* LoadVoiceMemoData() override { return loadTask(); }
    ITask* CreateEraseDeletedTask(CCallBack* cb) override;

protected:
    void read(SqliteDb& db, const std::string& root, Gen& gen) override;
};

} // namespace kz
