#pragma once

#include <string>
#include <vector>

namespace kz {

class SqliteDb;

// The databases of data/ and the record kinds that vdevice show counts.
namespace Schema {

// One database file of data/ with its DDL.
struct Database {
    std::string file; // e.g. "sms.db"
    std::string ddl;
};

// A countable kind: rows of one table, split by the deleted column when the
// table has one.
struct CountedKind {
    std::string name; // e.g. "sms-messages"
    std::string file;
    std::string table;
    bool hasDeleted;
    std::string where; // extra filter, may be empty
};

const std::vector<Database>& databases();
const std::vector<CountedKind>& countedKinds();

// Creates the tables of a database file (data/<file>) when missing.
bool create(SqliteDb& db, const std::string& file);

// The objects of the open database data/<file> that may keep a copy of
// what an erase deletes from the library's tables, named for a log line
// ("trigger keep on message", "virtual table message_fts", "table kept"):
// every trigger (it may copy a row as it is deleted, or did so as it was
// written), every virtual table, and every table the library's schema of
// the file does not have, the shadow tables of a virtual table among them
// (what such a table holds is not the library's to know). SQLite's own
// sqlite_sequence and sqlite_stat1 hold names and counts only. Views and
// indexes keep nothing of a deleted row. A schema that cannot be read
// leaves db.failed() set.
std::vector<std::string> copyKeepers(SqliteDb& db, const std::string& file);

} // namespace Schema
} // namespace kz
