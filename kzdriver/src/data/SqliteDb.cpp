/*
 * Wraps an SQLite connection and its prepared statements, with stricter ways to open a file for
 * erasing and to shrink it afterwards. Errors do not throw: calls return false and the first
 * SQLite error stays in the object until the next open(), so a loop over step() has to be followed
 * by a look at failed(). openForErase() inspects the schema read only before it opens for writing.
 * compactInPlace() ends the connection and rewrites the file from a copy rebuilt in memory.
 */
#include "SqliteDb.h"

#include "Schema.h"

#include "core/ConfinedFolder.h"
#include "core/FileCopy.h"

#include <Platform.h>

#include <QtGlobal>

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

namespace kz {

namespace {

// Writes data over the start of the open file fd, zeros over the rest of
// it, and only then cuts it to the new length: no block the file gives back
// keeps what it held.
bool overwriteWith(int fd, const unsigned char* data, size_t size)
{
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    if (!platform::writeAll(fd, data, size, 0))
        return false;
    if (!zeroRange(fd, (long long)size, (long long)st.st_size - (long long)size))
        return false;
    // The first fsync puts the zeros on disk before ftruncate gives the blocks back; the second
    // makes the new length durable.
    return ::fsync(fd) == 0 && ::ftruncate(fd, off_t(size)) == 0 && ::fsync(fd) == 0;
}

// The whole content of the open file fd, in memory SQLite may own.
unsigned char* readAll(int fd, sqlite3_int64* size)
{
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        return nullptr;
    // The extra byte keeps the request above zero for an empty file, as sqlite3_malloc64(0)
    // returns null.
    auto* data = static_cast<unsigned char*>(sqlite3_malloc64(sqlite3_uint64(st.st_size) + 1));
    if (data && platform::readUpTo(fd, data, size_t(st.st_size), 0) != st.st_size) {
        sqlite3_free(data);
        return nullptr;
    }
    *size = st.st_size;
    return data;
}

} // namespace

SqliteDb::Statement::Statement(SqliteDb* owner, const std::string& sql)
    : m_owner(owner)
{
    sqlite3* db = owner ? owner->m_db : nullptr;
    if (!db)
        return;
    // Only the first statement of sql is compiled. On failure m_stmt stays null, which makes
    // step() and exec() return false.
    const int rc = sqlite3_prepare_v2(db, sql.c_str(), int(sql.size()), &m_stmt, nullptr);
    if (rc != SQLITE_OK) {
        owner->noteError(rc);
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
    }
}

SqliteDb::Statement::~Statement()
{
    sqlite3_finalize(m_stmt);
}

// Indexes start at 1. A failed bind is kept in the statement and blocks step() and exec() until
// reset().
SqliteDb::Statement& SqliteDb::Statement::bind(int index, long long value)
{
    if (m_stmt && sqlite3_bind_int64(m_stmt, index, value) != SQLITE_OK)
        m_failed = true;
    return *this;
}

SqliteDb::Statement& SqliteDb::Statement::bind(int index, double value)
{
    if (m_stmt && sqlite3_bind_double(m_stmt, index, value) != SQLITE_OK)
        m_failed = true;
    return *this;
}

SqliteDb::Statement& SqliteDb::Statement::bind(int index, const std::string& value)
{
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so value may be a temporary.
    if (m_stmt
        && sqlite3_bind_text(m_stmt, index, value.data(), int(value.size()), SQLITE_TRANSIENT)
            != SQLITE_OK)
        m_failed = true;
    return *this;
}

SqliteDb::Statement& SqliteDb::Statement::bindNull(int index)
{
    if (m_stmt && sqlite3_bind_null(m_stmt, index) != SQLITE_OK)
        m_failed = true;
    return *this;
}

// False stands for the end of the rows as well as for an error; only the latter reaches the owner.
bool SqliteDb::Statement::step()
{
    if (!m_stmt || m_failed)
        return false;
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc != SQLITE_DONE)
        m_owner->noteError(rc);
    return false;
}

bool SqliteDb::Statement::exec()
{
    if (!m_stmt || m_failed)
        return false;
    // Reset at once, so the statement can run again with new values. A returned row counts as
    // success.
    const int rc = sqlite3_step(m_stmt);
    sqlite3_reset(m_stmt);
    if (rc != SQLITE_DONE && rc != SQLITE_ROW)
        m_owner->noteError(rc);
    return rc == SQLITE_DONE || rc == SQLITE_ROW;
}

void SqliteDb::Statement::reset()
{
    if (!m_stmt)
        return;
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
    m_failed = false;
}

long long SqliteDb::Statement::integer(int column) const
{
    return sqlite3_column_int64(m_stmt, column);
}

double SqliteDb::Statement::real(int column) const
{
    return sqlite3_column_double(m_stmt, column);
}

std::string SqliteDb::Statement::text(int column) const
{
    return std::string(view(column));
}

std::string_view SqliteDb::Statement::view(int column) const
{
    // The text must be fetched before its length, since fetching may convert the value. The view
    // points into SQLite's memory and ends with the next step() or reset(); text() makes a copy
    // that lasts.
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
    if (!data)
        return {};
    return std::string_view(data, size_t(sqlite3_column_bytes(m_stmt, column)));
}

bool SqliteDb::Statement::isNull(int column) const
{
    // Ask this before reading the value, because a type conversion leaves the reported type
    // undefined.
    return sqlite3_column_type(m_stmt, column) == SQLITE_NULL;
}

SqliteDb::~SqliteDb()
{
    close();
}

bool SqliteDb::open(const std::string& path, bool readOnly, Journal journal)
{
    close();
    m_failed = false;
    m_error.clear();
    const int flags
        = readOnly ? SQLITE_OPEN_READONLY : (SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    const int rc = sqlite3_open_v2(
        path.c_str(), &m_db, flags | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_NOFOLLOW, nullptr);
    // SQLite usually hands out a handle even when opening fails, so the message is taken from it
    // first and then it is closed.
    if (rc != SQLITE_OK) {
        noteError(rc);
        close();
        return false;
    }
    m_path = path;
    sqlite3_busy_timeout(m_db, 5000);
    bool ok = exec("PRAGMA secure_delete=ON") && exec("PRAGMA temp_store=MEMORY");
    if (!readOnly)
        ok = ok
            && exec(journal == Journal::InMemory ? "PRAGMA journal_mode=MEMORY"
                                                 : "PRAGMA journal_mode=DELETE");
    if (!ok)
        close();
    return ok;
}

bool SqliteDb::openIn(const ConfinedFolder& folder, const std::string& rel, bool readOnly)
{
    return openIn(folder, rel, readOnly, Journal::OnDisk);
}

bool SqliteDb::openIn(
    const ConfinedFolder& folder, const std::string& rel, bool readOnly, Journal journal)
{
    close();
    struct stat st;
    // Without this check, opening a missing file for writing would create it.
    if (!folder.entry(rel, &st) || !S_ISREG(st.st_mode) || (!readOnly && !folder.ownCopy(rel))) {
        m_failed = true;
        m_error = "not a regular file";
        return false;
    }
    return open(folder.path(rel), readOnly, journal);
}

bool SqliteDb::openForErase(const ConfinedFolder& folder, const std::string& rel)
{
    // read only first: a refused database is left exactly as it was
    if (!openIn(folder, rel, true))
        return false;
    // "data/sms.db" gives "sms.db". Without a slash, rfind returns npos, and npos + 1 wraps to 0,
    // which keeps the whole name.
    const std::vector<std::string> keepers
        = Schema::copyKeepers(*this, rel.substr(rel.rfind('/') + 1));
    close();
    // Tells an unreadable schema from one without keepers; close() leaves the flag alone.
    if (m_failed)
        return false;
    if (!keepers.empty()) {
        std::string names;
        for (const std::string& keeper : keepers)
            names += (names.empty() ? "" : ", ") + keeper;
        m_failed = true;
        m_error = "objects that may keep a copy of erased rows: " + names;
        qWarning("kzdriver: %s not erased, its schema holds %s", folder.path(rel).c_str(),
            m_error.c_str());
        return false;
    }
    // The rollback journal stays in memory, so the old content of changed pages is not written to
    // a journal file.
    return openIn(folder, rel, false, Journal::InMemory);
}

void SqliteDb::noteError(int rc)
{
    // The first error wins, as later ones are often only its consequences.
    if (m_failed)
        return;
    m_failed = true;
    m_error = m_db ? sqlite3_errmsg(m_db) : sqlite3_errstr(rc);
}

bool SqliteDb::compactInPlace()
{
    if (!m_db)
        return false;
    const std::string path = m_path;
    // SQLite must let go of the file before it is rewritten underneath. The object stays closed
    // afterwards, whether this succeeds or not.
    close();
    // rebuilt in memory, then written over the file itself: no second file
    // holds the database, and the blocks a shorter file frees are zeroed
    const int fd = ::open(path.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    sqlite3_int64 size = 0;
    unsigned char* data = readAll(fd, &size);
    sqlite3* memory = nullptr;
    bool ok = data
        && sqlite3_open_v2(":memory:", &memory, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
            == SQLITE_OK;
    if (ok) {
        // From here SQLite owns data and frees it even if this call fails; the other branch has to
        // free it itself.
        ok = sqlite3_deserialize(memory, "main", data, size, size,
                 SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_RESIZEABLE)
            == SQLITE_OK;
    } else {
        sqlite3_free(data);
    }
    ok = ok
        && sqlite3_exec(memory, "PRAGMA temp_store=MEMORY; VACUUM", nullptr, nullptr, nullptr)
            == SQLITE_OK;
    sqlite3_int64 compactSize = 0;
    // Flag 0 asks for a separate copy, which is freed below. The file has not been written up to
    // this point, so an earlier failure leaves it unchanged.
    unsigned char* compact = ok ? sqlite3_serialize(memory, "main", &compactSize, 0) : nullptr;
    ok = compact && overwriteWith(fd, compact, size_t(compactSize));
    sqlite3_free(compact);
    sqlite3_close(memory);
    ::close(fd);
    return ok;
}

void SqliteDb::close()
{
    // With statements still open, close_v2 defers the release until the last one is finalized.
    if (m_db)
        sqlite3_close_v2(m_db);
    m_db = nullptr;
}

bool SqliteDb::exec(const std::string& sql)
{
    if (!m_db)
        return false;
    const int rc = sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        noteError(rc);
    return rc == SQLITE_OK;
}

// 0 may be the value, a NULL, no row or an error; failed() tells the error apart.
long long SqliteDb::scalar(const std::string& sql)
{
    Statement st = prepare(sql);
    return st.step() ? st.integer(0) : 0;
}

long long SqliteDb::lastInsertId() const
{
    return m_db ? sqlite3_last_insert_rowid(m_db) : 0;
}

int SqliteDb::changes() const
{
    return m_db ? sqlite3_changes(m_db) : 0;
}

bool SqliteDb::tableExists(const std::string& table)
{
    Statement st = prepare("SELECT 1 FROM sqlite_master WHERE type='table' AND name=?");
    st.bind(1, table);
    return st.step();
}

// 3 gives "?,?,?" and 0 gives an empty string.
std::string SqliteDb::placeholders(size_t n)
{
    std::string s;
    for (size_t i = 0; i < n; ++i)
        s += i ? ",?" : "?";
    return s;
}

bool SqliteDb::noLeftovers(const std::string& path)
{
    struct stat st;
    for (const char* suffix : { "-journal", "-wal", "-shm" }) {
        // lstat does not follow links, so a dangling link by that name counts as a leftover too.
        if (::lstat((path + suffix).c_str(), &st) == 0)
            return false;
    }
    return true;
}

} // namespace kz
