#pragma once

#include "SqliteDb.h"

#include <string>
#include <vector>

namespace kz {

// One erase in a database of a backup: statements in one transaction, then
// the files they referred to are shredded, the database vacuumed and checked
// for journal leftovers.
class BackupEdit {
public:
    // root: the backup folder; file: the database below data/.
    BackupEdit(std::string root, const std::string& file);

    // False when the database exists but cannot be opened, or may keep a
    // copy of what is erased (SqliteDb::openForErase: then it is left as
    // it was). A missing database is an empty kind: nothing to erase.
    bool ok() const { return m_ok; }
    bool empty() const { return !m_db.isOpen(); }
    SqliteDb& db() { return m_db; }

    // Runs sql once per chunk of ids; "%IDS%" in sql stands for the bound
    // list. Without %IDS% the statement runs once and ids are ignored.
    bool run(const std::string& sql, const std::vector<long long>& ids = {});
    // The first column of a query, chunked the same way.
    std::vector<long long> ids(const std::string& sql, const std::vector<long long>& ids = {});
    std::vector<std::string> texts(const std::string& sql, const std::vector<long long>& ids = {});

    // A file of the backup (relative path) to shred after the commit.
    void shredLater(const std::string& relative);
    void shredLater(const std::vector<std::string>& relatives);

    // Commits, shreds, vacuums; 0 or KZE_INTERNAL. Without a commit (an
    // error before) the transaction is rolled back by the destructor.
    int finish();
    ~BackupEdit();

private:
    template <class F> bool chunked(const std::string& sql, const std::vector<long long>& ids, F f);

    std::string m_root;
    std::string m_path;
    SqliteDb m_db;
    bool m_ok = true;
    bool m_open = false; // inside the transaction
    std::vector<std::string> m_files;
};

} // namespace kz
