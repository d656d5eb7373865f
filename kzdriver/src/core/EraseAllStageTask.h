#pragma once

#include "OperationTask.h"

#include <string>
#include <vector>

namespace kz {

// One stage of Erase All Data, on the backup: 1 personal databases, 2 media,
// 3 third-party app data, 4 everything left. Ends with its completion code
// (35, 33, 34, 36), or 16 (p1 = error code) on failure.
class EraseAllStageTask : public OperationTask {
public:
    EraseAllStageTask(SessionPtr session, CCallBack* cb, int stage);

    // Paths, relative to a backup, that a stage destroys.
    static std::vector<std::string> stagePaths(const std::string& backupRoot, int stage);

protected:
    int execute() override;
    bool changesDevice() const override { return true; }
    int refuse(int code) override
    {
        notify(CBT_STAGE_FAILED, codeParam(code));
        return -1;
    }

private:
    int m_stage;
};

} // namespace kz
