#pragma once

#include <string>
#include <vector>

namespace kz {

// Counts of existing and deleted records per kind of a data root (a device
// folder or a backup), as vdevice show prints them.
struct KindCount {
    std::string kind;
    long long existing = 0;
    long long deleted = 0;
    // The database of the kind exists but cannot be read: its path below the
    // root and why ("data/sms.db: file is not a database"); empty otherwise.
    std::string error;
};

class DataStats {
public:
    explicit DataStats(std::string root);

    struct FileTotals {
        long long files = 0;
        long long bytes = 0;
    };

    std::vector<KindCount> counts() const;
    // Files and bytes below the user-data folders, in one walk.
    FileTotals fileTotals() const;

    std::string toText() const;
    std::string toJson() const;
    // The errors of the kinds that could not be read, one per database.
    std::vector<std::string> unreadable() const;

private:
    std::string m_root;
    mutable std::vector<KindCount> m_counts; // counts() of the first call
    mutable bool m_counted = false;
};

} // namespace kz
