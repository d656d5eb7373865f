#pragma once

#include <string>

namespace kz {

// True for a relative path that stays below its folder: not empty, not
// absolute, no ".." component. Paths read from device databases are checked
// with it before the library reads, hands out or removes a file.
inline bool isSafeRelative(const std::string& rel)
{
    if (rel.empty() || rel[0] == '/')
        return false;
    size_t start = 0;
    while (true) {
        const size_t end = rel.find('/', start);
        if (rel.compare(start, end == std::string::npos ? std::string::npos : end - start, "..")
            == 0)
            return false;
        if (end == std::string::npos)
            return true;
        start = end + 1;
    }
}

} // namespace kz
