#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kz {

// A small seeded generator (splitmix64): the same seed gives the same
// sequence on every platform and standard library.
class Random {
public:
    explicit Random(uint64_t seed)
        : m_state(seed)
    {
    }

    uint64_t next()
    {
        uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // In [lo, hi].
    long long range(long long lo, long long hi)
    {
        if (hi <= lo)
            return lo;
        return lo + (long long)(next() % (uint64_t)(hi - lo + 1));
    }
    bool chance(double p) { return double(next() % 1000000) < p * 1000000.0; }
    template <class T> const T& pick(const std::vector<T>& items)
    {
        return items[size_t(next() % items.size())];
    }

private:
    uint64_t m_state;
};

} // namespace kz
