#include "SqliteDb.h"

#include <sqlite3.h>

#include <sys/stat.h>

namespace kz {

SqliteDb::Statement::Statement(sqlite3* db, const std::string& sql)
{
    if (!db || sqlite3_prepare_v2(db, sql.c_str(), int(sql.size()), &m_stmt, nullptr) != SQLITE_OK)
        m_stmt = nullptr;
}

SqliteDb::Statement::~Statement()
{
    sqlite3_finalize(m_stmt);
}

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

bool SqliteDb::Statement::step()
{
    return m_stmt && !m_failed && sqlite3_step(m_stmt) == SQLITE_ROW;
}

bool SqliteDb::Statement::exec()
{
    if (!m_stmt || m_failed)
        return false;
    const int rc = sqlite3_step(m_stmt);
    sqlite3_reset(m_stmt);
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
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
    if (!data)
        return {};
    return std::string(data, size_t(sqlite3_column_bytes(m_stmt, column)));
}

bool SqliteDb::Statement::isNull(int column) const
{
    return sqlite3_column_type(m_stmt, column) == SQLITE_NULL;
}

SqliteDb::~SqliteDb()
{
    close();
}

bool SqliteDb::open(const std::string& path, bool readOnly, Journal journal)
{
    close();
    const int flags
        = readOnly ? SQLITE_OPEN_READONLY : (SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (sqlite3_open_v2(path.c_str(), &m_db, flags | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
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

void SqliteDb::close()
{
    if (m_db)
        sqlite3_close_v2(m_db);
    m_db = nullptr;
}

bool SqliteDb::exec(const std::string& sql)
{
    return m_db && sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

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
        if (::stat((path + suffix).c_str(), &st) == 0)
            return false;
    }
    return true;
}

} // namespace kz
