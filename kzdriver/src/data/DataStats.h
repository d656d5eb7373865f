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

private:
    std::string m_root;
};

} // namespace kz
