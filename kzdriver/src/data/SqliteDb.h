#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace kz {

class ConfinedFolder;

// A SQLite database of a data kind. Opened with secure_delete on and
// temporary data kept in memory. Edits that erase rows (openForErase) keep
// their rollback journal in memory too: an on-disk journal would hold the
// pages from before the erase and be unlinked with them unwiped. Other
// writers use a rollback journal deleted after each transaction.
//
// A database that cannot be read (not a database, damaged pages, a table
// missing) is noticed by every statement: failed() is then true, so a
// reader that got fewer rows than the file holds knows it.
class SqliteDb {
public:
    class Statement {
    public:
        Statement(SqliteDb* owner, const std::string& sql);
        ~Statement();
        Statement(const Statement&) = delete;
        Statement& operator=(const Statement&) = delete;

        bool ok() const { return m_stmt != nullptr; }
        Statement& bind(int index, long long value);
        Statement& bind(int index, double value);
        Statement& bind(int index, const std::string& value);
        Statement& bindNull(int index);
        // NULL for an empty text.
        Statement& bindOptional(int index, const std::string& value)
        {
            return value.empty() ? bindNull(index) : bind(index, value);
        }
        // Binds values 1..n in order.
        template <class... Args> Statement& bindAll(const Args&... args)
        {
            int i = 0;
            (bindValue(++i, args), ...);
            return *this;
        }
        // True while a row is available.
        bool step();
        // Runs a statement that returns no rows; false on error.
        bool exec();
        void reset();

        long long integer(int column) const;
        double real(int column) const;
        std::string text(int column) const;
        // The text of a column without a copy: valid until the next step.
        std::string_view view(int column) const;
        bool isNull(int column) const;

    private:
        void bindValue(int i, long long v) { bind(i, v); }
        void bindValue(int i, int v) { bind(i, (long long)v); }
        void bindValue(int i, unsigned int v) { bind(i, (long long)v); }
        void bindValue(int i, double v) { bind(i, v); }
        void bindValue(int i, const std::string& v) { bind(i, v); }
        void bindValue(int i, const char* v) { bind(i, std::string(v)); }

        SqliteDb* m_owner = nullptr;
        sqlite3_stmt* m_stmt = nullptr;
        bool m_failed = false;
    };

    SqliteDb() = default;
    ~SqliteDb();
    SqliteDb(const SqliteDb&) = delete;
    SqliteDb& operator=(const SqliteDb&) = delete;

    enum class Journal { OnDisk, InMemory };
    // readOnly: an existing file only; otherwise created when missing. A
    // link in the last component is never followed.
    bool open(const std::string& path, bool readOnly, Journal journal = Journal::OnDisk);
    // The database rel below an untrusted folder: only a regular file reached
    // without links; one to be written that has other names (hard links) is
    // first given a copy of its own, so the edit reaches this name only.
    bool openIn(const ConfinedFolder& folder, const std::string& rel, bool readOnly);
    // The same for an edit that erases rows of a kind's database (rel is
    // data/<file>), the journal in memory. Every erase opens its database
    // here: one whose schema holds objects that may keep a copy of what is
    // erased (Schema::copyKeepers) is refused before anything is written,
    // not even given a copy of its own: false, with error() and a warning
    // in the log naming the database and the objects.
    bool openForErase(const ConfinedFolder& folder, const std::string& rel);
    bool isOpen() const { return m_db != nullptr; }
    void close();
    const std::string& path() const { return m_path; }

    // A statement or the open met an error other than the end of its rows.
    bool failed() const { return m_failed; }
    // SQLite's words for the first such error.
    const std::string& error() const { return m_error; }

    // Runs statements without parameters (DDL, pragmas).
    bool exec(const std::string& sql);
    Statement prepare(const std::string& sql) { return Statement(this, sql); }
    long long scalar(const std::string& sql);
    long long lastInsertId() const;
    int changes() const;
    bool tableExists(const std::string& table);

    bool begin() { return exec("BEGIN IMMEDIATE"); }
    bool commit() { return exec("COMMIT"); }
    void rollback() { exec("ROLLBACK"); }
    // Rebuilds the database so that no freed page remains, written over the
    // old file in place: the disk blocks that a shorter file gives back are
    // overwritten before they are freed. Closes the database.
    bool compactInPlace();

    // "?,?,?" for n parameters.
    static std::string placeholders(size_t n);
    // True when no journal file of the database is left beside it.
    static bool noLeftovers(const std::string& path);

private:
    bool openIn(
        const ConfinedFolder& folder, const std::string& rel, bool readOnly, Journal journal);
    void noteError(int rc);

    sqlite3* m_db = nullptr;
    std::string m_path;
    bool m_failed = false;
    std::string m_error;
};

} // namespace kz
