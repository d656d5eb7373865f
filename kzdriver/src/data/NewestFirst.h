#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace kz {

// The order of "ORDER BY <time> DESC, id DESC", made by the library: the
// time and row of every item are noted as the items are read, the keys are
// sorted and the items moved into their order. Cheaper than the database's
// sorter, which with temporary data kept in memory allocates every row, and
// than sorting the items themselves, whose keys lie in as many objects.
class NewestFirst {
public:
    void reserve(size_t n) { m_keys.reserve(n); }
    // The keys of the next item read.
    void add(long long time, long long row) { m_keys.push_back({ time, row, m_keys.size() }); }
    size_t size() const { return m_keys.size(); }

    // Puts lists (each with one element per key, in the order the keys
    // were added) newest first; the keys are used up.
    template <class... Lists> void apply(Lists&... lists)
    {
        std::sort(m_keys.begin(), m_keys.end(), [](const Key& a, const Key& b) {
            return a.time != b.time ? a.time > b.time : a.row > b.row;
        });
        (permute(lists), ...);
        m_keys.clear();
    }

private:
    struct Key {
        long long time;
        long long row;
        size_t index;
    };
    template <class T> void permute(std::vector<T>& list) const
    {
        std::vector<T> sorted;
        sorted.reserve(list.size());
        for (const Key& key : m_keys)
            sorted.push_back(std::move(list[key.index]));
        list.swap(sorted);
    }

    std::vector<Key> m_keys;
};

} // namespace kz
