#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace kz {

// Objects made one after the other at addresses that never change, kept in
// blocks of about 16 KiB: one allocation per block instead of one per
// object, and the objects of a load side by side. They are destroyed with
// the store, in the order they were made.
template <class T> class StableStore {
public:
    StableStore() = default;
    StableStore(const StableStore&) = delete;
    StableStore& operator=(const StableStore&) = delete;
    ~StableStore()
    {
        for (size_t b = 0; b < m_blocks.size(); ++b) {
            const size_t n = b + 1 < m_blocks.size() ? kBlock : m_used;
            for (size_t i = 0; i < n; ++i)
                std::launder(reinterpret_cast<T*>(&m_blocks[b][i]))->~T();
        }
    }

    template <class... Args> T* make(Args&&... args)
    {
        if (m_blocks.empty() || m_used == kBlock) {
            // left uninitialised: every slot is constructed before it is used
            m_blocks.push_back(std::unique_ptr<Slot[]>(new Slot[kBlock]));
            m_used = 0;
        }
        T* object = new (&m_blocks.back()[m_used]) T(std::forward<Args>(args)...);
        ++m_used;
        return object;
    }

private:
    struct alignas(T) Slot {
        unsigned char bytes[sizeof(T)];
    };
    static constexpr size_t kBlock = std::max<size_t>(8, (16 << 10) / sizeof(T));

    std::vector<std::unique_ptr<Slot[]>> m_blocks;
    size_t m_used = 0; // objects made in the last block
};

} // namespace kz
