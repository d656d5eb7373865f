#pragma once

#include "core/OperationTask.h"

#include <functional>

namespace kz {

// An erase of one data kind in the backup: exactly one notification at its
// end, 14 when done, 15 with the error code otherwise. Without a backup
// nothing is touched (15, 1022).
class EraseTask : public OperationTask {
public:
    // The work on the backup folder; returns 0 or an error code.
    using Body = std::function<int(const std::string& backupRoot)>;

    EraseTask(SessionPtr session, CCallBack* cb, std::string operation, Body body);

protected:
    int execute() override;
    bool changesDevice() const override { return true; }

private:
    Body m_body;
};

} // namespace kz
