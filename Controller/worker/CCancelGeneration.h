#pragma once

#include <atomic>

// Counts the cancels of all tasks. A callback or loader keeps the value
// current at its creation; once a later cancel has advanced the count it
// stays cancelled, whatever is posted after.
class CCancelGeneration {
public:
    CCancelGeneration()
        : m_nGeneration(Current())
    {
    }

    // The generation of new callbacks and loaders.
    static int Current() { return s_nCurrent.load(); }
    // A cancel of all tasks: everything built so far is cancelled.
    static void Advance() { ++s_nCurrent; }

    // True when a cancel of all tasks came after this object was built.
    bool IsCancelled() const { return m_nGeneration != Current(); }
    int Generation() const { return m_nGeneration; }

private:
    int m_nGeneration;
    static std::atomic<int> s_nCurrent;
};
