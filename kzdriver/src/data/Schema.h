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

} // namespace Schema
} // namespace kz
