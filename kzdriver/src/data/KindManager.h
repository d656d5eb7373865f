#pragma once

#include "BackupEdit.h"
#include "EraseTask.h"
#include "LoadTask.h"
#include "RelativePath.h"
#include "SqliteDb.h"
#include "StableStore.h"

#include "core/ConfinedFolder.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace kz {

// What one load of a kind produced: the items (at stable addresses until the
// next load), optional attachment records, the data root it was read from
// and the database row behind every handed-out address. The items, their
// parts (a chat's messages) and the attachments live in the load's own
// stores, freed with it.
template <class Stored, class Att, class Part = char> struct Generation {
    std::vector<Stored*> items;
    std::vector<Att*> attachments;
    std::string root;

    template <class... Args> Stored* add(long long row, Args&&... args)
    {
        items.push_back(m_items.make(std::forward<Args>(args)...));
        setRow(items.back(), row);
        return items.back();
    }
    Att* addAttachment(long long row)
    {
        attachments.push_back(m_attachments.make());
        setRow(attachments.back(), row);
        return attachments.back();
    }
    // A part of an item, which the item lists.
    Part* addPart() { return m_parts.make(); }
    // Notes the database row of an object the load hands out.
    void setRow(const void* object, long long row)
    {
        m_rows.push_back({ object, row });
        m_sorted = false;
    }
    // The row of an object of this load; false for any other address (which
    // is never dereferenced). The rows are sorted by address on the first
    // look-up, so a load that is never erased from pays for no index. Under
    // the manager's lock.
    bool rowOf(const void* object, long long* row) const
    {
        const auto byAddress = [](const RowOf& a, const RowOf& b) {
            return std::less<const void*>()(a.first, b.first);
        };
        if (!m_sorted) {
            std::sort(m_rows.begin(), m_rows.end(), byAddress);
            m_sorted = true;
        }
        const auto it
            = std::lower_bound(m_rows.begin(), m_rows.end(), RowOf { object, 0 }, byAddress);
        if (it == m_rows.end() || it->first != object)
            return false;
        *row = it->second;
        return true;
    }

private:
    using RowOf = std::pair<const void*, long long>;
    StableStore<Stored> m_items;
    StableStore<Att> m_attachments;
    StableStore<Part> m_parts;
    mutable std::vector<RowOf> m_rows;
    mutable bool m_sorted = true;
};

// The common part of every kind manager: loads through a LoadTask, the
// item list of the last load and erases through an EraseTask on the kind's
// database. Interface is the public manager interface, Item what GetItem
// hands out, Stored the library's object behind it, Att the attachment
// record, Part what an item is made of (a chat's messages).
template <class Interface, class Item, class Stored = Item, class Att = char, class Part = char>
class KindManager : public Interface {
public:
    using Gen = Generation<Stored, Att, Part>;

    KindManager(SessionPtr session, std::string kind, std::string file)
        : m_session(std::move(session))
        , m_kind(std::move(kind))
        , m_file(std::move(file))
        , m_gen(std::make_unique<Gen>())
    {
    }

protected:
    int count() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return int(m_gen->items.size());
    }

    Stored* itemAt(int i) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (i < 0 || size_t(i) >= m_gen->items.size())
            return nullptr;
        return m_gen->items[size_t(i)];
    }

    // Reads the kind from an open database of a data root (worker thread).
    virtual void read(SqliteDb& db, const std::string& root, Gen& gen) = 0;

    // progress: the caller's optional sink (see LoadTask). A missing
    // database is an empty kind; one that cannot be read (or is no regular
    // file) loads nothing and fails with KZE_INTERNAL.
    ITask* loadTask(CCallBack* progress = nullptr)
    {
        return makeTask<LoadTask>(
            m_session, "load:" + m_kind,
            [this](const std::string& root) {
                auto gen = std::make_unique<Gen>();
                gen->root = root;
                const ConfinedFolder folder(root);
                const std::string rel = "data/" + m_file;
                int code = 0;
                struct stat st;
                if (folder.entry(rel, &st)) {
                    SqliteDb db;
                    if (db.openIn(folder, rel, true))
                        read(db, root, *gen);
                    if (db.failed()) {
                        code = KZE_INTERNAL;
                        gen = std::make_unique<Gen>();
                        gen->root = root;
                    }
                }
                replace(std::move(gen));
                return code;
            },
            [this] { replace(std::make_unique<Gen>()); }, progress);
    }

    // Database rows of handed-out objects; stale marks a listed object that
    // is not of the current load (it is ignored, never dereferenced).
    struct Rows : std::vector<long long> {
        bool stale = false;
    };

    template <class T> Rows rowsOf(const std::vector<T*>& objects) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        Rows rows;
        rows.reserve(objects.size());
        for (T* p : objects) {
            long long row = 0;
            if (m_gen->rowOf(static_cast<const void*>(p), &row))
                rows.push_back(row);
            else if (p)
                rows.stale = true;
        }
        return rows;
    }

    // An erase of this kind: edit(BackupEdit&) does the statements and names
    // the files to shred; it returns false on a failure. With stale objects
    // in the caller's list nothing is erased and the task fails: no success
    // is reported for records that were not erased.
    template <class F> ITask* eraseTask(CCallBack* cb, F edit)
    {
        return eraseTask(false, cb, edit);
    }
    template <class F> ITask* eraseTask(bool stale, CCallBack* cb, F edit)
    {
        const std::string file = m_file;
        return makeTask<EraseTask>(
            m_session, cb, "erase:" + m_kind, [file, edit, stale](const std::string& root) {
                if (stale)
                    return int(KZE_INTERNAL);
                BackupEdit e(root, file);
                if (!e.ok() || !edit(e))
                    return int(KZE_INTERNAL);
                return e.finish();
            });
    }

    // Erases the listed rows of one table.
    ITask* eraseRows(CCallBack* cb, const std::string& table, const Rows& rows)
    {
        return eraseTask(rows.stale, cb, [table, rows](BackupEdit& e) {
            return e.run("DELETE FROM " + table + " WHERE id IN (%IDS%)", rows);
        });
    }

    // Erases the rows of one table that are marked deleted.
    ITask* eraseDeletedRows(CCallBack* cb, const std::string& table)
    {
        return eraseTask(cb,
            [table](BackupEdit& e) { return e.run("DELETE FROM " + table + " WHERE deleted<>0"); });
    }

    // Hook for managers that keep derived lists of a load; called before the
    // new load replaces the current one, under the lock.
    virtual void loaded(Gen&) { }
    // Hook for the load a new one replaced, outside the lock (loads run one
    // at a time); freed unless kept.
    virtual void retired(std::unique_ptr<Gen>) { }

    // The attachment records of the last load, as GetAttachmentList hands them out.
    std::vector<Att*>* attachmentList() { return &m_attachmentList; }

    const SessionPtr& session() const { return m_session; }
    std::mutex& mutex() const { return m_mutex; }
    Gen& current() { return *m_gen; }

    // The local file of a path in a data root; empty for a path that leaves it.
    static std::string local(const std::string& root, const std::string& rel)
    {
        return isSafeRelative(rel) ? root + "/" + rel : std::string();
    }

private:
    void replace(std::unique_ptr<Gen> gen)
    {
        std::vector<Att*> list = gen->attachments;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            loaded(*gen);
            m_attachmentList.swap(list);
            m_gen.swap(gen);
        }
        // gen now holds the previous load: let go here, without holding up
        // the callers that wait for the lock
        retired(std::move(gen));
    }

    SessionPtr m_session;
    std::string m_kind;
    std::string m_file;
    mutable std::mutex m_mutex;
    std::unique_ptr<Gen> m_gen;
    std::vector<Att*> m_attachmentList;
};

// A kind manager whose interface is an IItemList of Item.
template <class Interface, class Item, class Stored = Item, class Att = char, class Part = char>
class ListManager : public KindManager<Interface, Item, Stored, Att, Part> {
public:
    using KindManager<Interface, Item, Stored, Att, Part>::KindManager;

    int GetCount() override { return this->count(); }
    Item* GetItem(int i) override { return this->itemAt(i); }
};

} // namespace kz
