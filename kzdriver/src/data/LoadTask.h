#pragma once

#include "core/OperationTask.h"

#include <functional>

namespace kz {

// The load of a data kind: reads the device's data root when run; no
// notifications. A failed or removed device loads nothing.
class LoadTask : public OperationTask {
public:
    // read(root) loads from a data root; clear() empties the kind.
    LoadTask(SessionPtr session, std::string operation,
        std::function<void(const std::string& root)> read, std::function<void()> clear);

protected:
    int execute() override;

private:
    std::function<void(const std::string&)> m_read;
    std::function<void()> m_clear;
};

} // namespace kz
