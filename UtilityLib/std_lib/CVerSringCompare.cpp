#include "CVerSringCompare.h"

#include "std_str.h"

#include <vector>

CVerSringCompare::CVerSringCompare(std::string version)
    : m_strVersion(std::move(version))
    , m_parts { 0, 0, 0, 0 }
{
    std::vector<std::string> fields;
    STD_SplitA(m_strVersion, ".", fields);
    for (size_t i = 0; i < fields.size() && i < 4; ++i)
        m_parts[i] = static_cast<uint8_t>(STD_GetNumA(fields[i]) & 0xFF);
}

CVerSringCompare::~CVerSringCompare() = default;

int CVerSringCompare::compare(const CVerSringCompare& other) const
{
    for (int i = 0; i < 4; ++i) {
        const int mine = getIndex(i);
        const int theirs = other.getIndex(i);
        // The first differing field decides: 1.10 against 1.9 gives 10 - 9 = 1.
        if (mine != theirs)
            return mine - theirs;
    }
    return 0;
}

uint8_t CVerSringCompare::getIndex(int index) const
{
    if (index < 0 || index > 3)
        return 0;
    return m_parts[index];
}
