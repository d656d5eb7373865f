#pragma once

#include "OperationTask.h"

#include <string>
#include <vector>

namespace kz {

// Base of the backup and the restore: a copy made by the helper process
// with percent progress.
class HelperCopyTask : public OperationTask {
public:
    using OperationTask::OperationTask;

protected:
    // Copies the named folders of `from` into `to`, reporting progressCode
    // with a percent (0..99) at least every 0.4 s. Returns 0 when done, else
    // the error code: KZE_STOPPED for a -1 answer or a killed helper,
    // KZE_DEVICE_ERROR when the device went away, a fault's code, noSpaceCode
    // when the target disk is full, KZE_INTERNAL otherwise. A hang fault
    // keeps the task silent until it is cleared. With needSpace nothing is
    // copied (noSpaceCode) when the target disk has fewer bytes free than
    // the folders hold, as the helper counts them in its own walk.
    int copyWithHelper(const std::string& from, const std::string& to,
        const std::vector<std::string>& folders, CallBackType progressCode, int noSpaceCode,
        bool needSpace = false);
};

} // namespace kz
