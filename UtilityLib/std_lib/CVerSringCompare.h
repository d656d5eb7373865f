#pragma once

#include <cstdint>
#include <string>

// A dotted version text read as four 8-bit numeric fields.
class CVerSringCompare {
public:
    explicit CVerSringCompare(std::string version);
    ~CVerSringCompare();

    // Positive when this version is the greater, negative when the smaller.
    int compare(const CVerSringCompare& other) const;
    // The field at `index` (0 is the leftmost); 0 outside 0..3.
    uint8_t getIndex(int index) const;

private:
    std::string m_strVersion;
    uint8_t m_parts[4];
};
