#pragma once

#include "core/OperationTask.h"

#include <functional>

namespace kz {

// The load of a data kind: reads the device's data root when run. A failed
// or removed device loads nothing. With a progress callback it sends
// CBT_PROGRESS (0, 1) before reading and (1, 1) after; a -1 answer to the
// first loads nothing. Without one it sends nothing.
class LoadTask : public OperationTask {
public:
    // read(root) loads from a data root; clear() empties the kind.
    LoadTask(SessionPtr session, std::string operation,
        std::function<void(const std::string& root)> read, std::function<void()> clear,
        CCallBack* progress = nullptr);

protected:
    int execute() override;

private:
    std::function<void(const std::string&)> m_read;
    std::function<void()> m_clear;
};

} // namespace kz
