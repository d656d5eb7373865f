#pragma once

#include <cstdio>
#include <string>

namespace kz {

// Decimal texts of device times (seconds since 2001).
namespace TimeText {

// Whole seconds, or seconds with up to three decimals ("758000000.125").
inline std::string decimal(double seconds)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.3f", seconds);
    std::string s = buf;
    while (!s.empty() && s.back() == '0')
        s.pop_back();
    if (!s.empty() && s.back() == '.')
        s.pop_back();
    return s;
}

} // namespace TimeText
} // namespace kz
