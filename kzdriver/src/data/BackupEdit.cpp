/*
 * Erases rows of a backup's database together with the files they name. The constructor opens the
 * database and begins a transaction, queries and statements run inside it, shredLater() collects
 * paths, and finish() commits before it touches a file. A failed step leaves m_ok false for good,
 * so callers need not test each one: finish() then refuses to commit and the destructor rolls
 * back.
 */
#include "BackupEdit.h"

#include "RelativePath.h"

#include "core/ConfinedFolder.h"

#include <kzdriver/KzTypes.h>

#include <sys/stat.h>

namespace kz {

BackupEdit::BackupEdit(std::string root, const std::string& file)
    : m_root(std::move(root))
    , m_path(m_root + "/data/" + file)
{
    const ConfinedFolder folder(m_root);
    struct stat st;
    // m_ok stays true and the database closed, so later statements do nothing and succeed, and
    // finish() only shreds the collected files.
    if (!folder.entry("data/" + file, &st))
        return; // an empty kind
    // a failed edit discards the whole copy, so the journal needs no file
    m_ok = m_db.openForErase(folder, "data/" + file) && m_db.begin();
    m_open = m_ok;
}

BackupEdit::~BackupEdit()
{
    if (m_open)
        m_db.rollback();
}

// 12000 ids run as three statements of 5000, 5000 and 2000, which bounds the variables bound at
// once. With %IDS% and no ids nothing runs and the result is true. Only the first %IDS% is
// replaced, and sorting or totals in the SQL hold per chunk, not for the whole list.
template <class F>
bool BackupEdit::chunked(const std::string& sql, const std::vector<long long>& ids, F f)
{
    if (empty())
        return m_ok;
    const auto marker = sql.find("%IDS%");
    if (marker == std::string::npos) {
        SqliteDb::Statement st = m_db.prepare(sql);
        return st.ok() && f(st);
    }
    const size_t chunk = 5000;
    for (size_t first = 0; first < ids.size(); first += chunk) {
        const size_t n = std::min(chunk, ids.size() - first);
        std::string text = sql;
        text.replace(marker, 5, SqliteDb::placeholders(n));
        SqliteDb::Statement st = m_db.prepare(text);
        if (!st.ok())
            return false;
        for (size_t i = 0; i < n; ++i)
            st.bind(int(i + 1), ids[first + i]);
        if (!f(st))
            return false;
    }
    return true;
}

bool BackupEdit::run(const std::string& sql, const std::vector<long long>& ids)
{
    const bool ok = chunked(sql, ids, [](SqliteDb::Statement& st) { return st.exec(); });
    m_ok = m_ok && ok;
    return ok;
}

std::vector<long long> BackupEdit::ids(const std::string& sql, const std::vector<long long>& ids)
{
    std::vector<long long> out;
    m_ok = chunked(sql, ids, [&out](SqliteDb::Statement& st) {
        while (st.step())
            out.push_back(st.integer(0));
        return true;
    }) && m_ok;
    return out;
}

std::vector<std::string> BackupEdit::texts(
    const std::string& sql, const std::vector<long long>& ids)
{
    std::vector<std::string> out;
    m_ok = chunked(sql, ids, [&out](SqliteDb::Statement& st) {
        while (st.step()) {
            if (!st.isNull(0))
                out.push_back(st.text(0));
        }
        return true;
    }) && m_ok;
    return out;
}

void BackupEdit::shredLater(const std::string& relative)
{
    if (isSafeRelative(relative))
        m_files.push_back(relative);
}

void BackupEdit::shredLater(const std::vector<std::string>& relatives)
{
    for (const std::string& rel : relatives)
        shredLater(rel);
}

int BackupEdit::finish()
{
    if (!m_ok)
        return KZE_INTERNAL;
    if (!empty()) {
        // Commit comes before shredding: if it fails, the rows remain and the files they name are
        // still there.
        if (!m_db.commit())
            return KZE_INTERNAL;
        m_open = false;
    }
    bool ok = true;
    const ConfinedFolder folder(m_root);
    // One failed shred does not stop the others, but the result is then KZE_INTERNAL although the
    // rows are already gone.
    for (const std::string& rel : m_files)
        ok = folder.shred(rel) && ok;
    if (!empty()) {
        // a later erase of the same file must find no row of this one in
        // the blocks that the shorter file gives back
        ok = m_db.compactInPlace() && ok;
        ok = SqliteDb::noLeftovers(m_path) && ok;
    }
    return ok ? 0 : KZE_INTERNAL;
}

} // namespace kz
