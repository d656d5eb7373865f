#pragma once

#include "core/OperationTask.h"

#include <functional>

namespace kz {

// The load of a data kind: reads the device's data root when run. A failed
// or removed device loads nothing. With a progress callback it sends
// CBT_PROGRESS (0, 1) before reading and (1, 1) after, or CBT_FAILED (code)
// when the kind could not be read; a -1 answer to the first loads nothing.
// Without one it sends nothing. Run returns 0, -1 (stopped, device gone) or
// the code of a kind that could not be read (KZE_INTERNAL, or a fault's code).
class LoadTask : public OperationTask {
public:
    // read(root) loads from a data root and returns 0 or an error code;
    // clear() empties the kind.
    LoadTask(SessionPtr session, std::string operation,
        std::function<int(const std::string& root)> read, std::function<void()> clear,
        CCallBack* progress = nullptr);

protected:
    int execute() override;

private:
    std::function<int(const std::string&)> m_read;
    std::function<void()> m_clear;
};

} // namespace kz
