#pragma once

#include "BackupEdit.h"
#include "EraseTask.h"
#include "LoadTask.h"
#include "RelativePath.h"
#include "SqliteDb.h"

#include "core/ConfinedFolder.h"

#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace kz {

// What one load of a kind produced: the items (at stable addresses until the
// next load), optional attachment records and the database row behind every
// handed-out address.
template <class Stored, class Att> struct Generation {
    std::vector<std::unique_ptr<Stored>> items;
    std::vector<std::unique_ptr<Att>> attachments;
    std::unordered_map<const void*, long long> rows;

    template <class... Args> Stored* add(long long row, Args&&... args)
    {
        items.push_back(std::make_unique<Stored>(std::forward<Args>(args)...));
        rows[items.back().get()] = row;
        return items.back().get();
    }
    Att* addAttachment(long long row)
    {
        attachments.push_back(std::make_unique<Att>());
        rows[attachments.back().get()] = row;
        return attachments.back().get();
    }
};

// The common part of every kind manager: loads through a LoadTask, the
// item list of the last load and erases through an EraseTask on the kind's
// database. Interface is the public manager interface, Item what GetItem
// hands out, Stored the library's object behind it, Att the attachment record.
template <class Interface, class Item, class Stored = Item, class Att = char>
class KindManager : public Interface {
public:
    using Gen = Generation<Stored, Att>;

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
        return m_gen->items[size_t(i)].get();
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
        for (T* p : objects) {
            const auto it = m_gen->rows.find(static_cast<const void*>(p));
            if (it != m_gen->rows.end())
                rows.push_back(it->second);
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
        std::lock_guard<std::mutex> lock(m_mutex);
        loaded(*gen);
        m_attachmentList.clear();
        for (const auto& a : gen->attachments)
            m_attachmentList.push_back(a.get());
        m_gen = std::move(gen);
    }

    SessionPtr m_session;
    std::string m_kind;
    std::string m_file;
    mutable std::mutex m_mutex;
    std::unique_ptr<Gen> m_gen;
    std::vector<Att*> m_attachmentList;
};

// A kind manager whose interface is an IItemList of Item.
template <class Interface, class Item, class Stored = Item, class Att = char>
class ListManager : public KindManager<Interface, Item, Stored, Att> {
public:
    using KindManager<Interface, Item, Stored, Att>::KindManager;

    int GetCount() override { return this->count(); }
    Item* GetItem(int i) override { return this->itemAt(i); }
};

} // namespace kz
