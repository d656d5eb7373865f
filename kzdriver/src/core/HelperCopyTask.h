#pragma once

#include "OperationTask.h"

#include <chrono>
#include <string>
#include <vector>

namespace kz {

// Base of the backup and the restore: a copy made by the helper process
// with percent progress.
class HelperCopyTask : public OperationTask {
public:
    using OperationTask::OperationTask;

protected:
    // The most time between two progress notifications.
    static constexpr std::chrono::milliseconds kProgressEvery { 400 };

    struct CopyOptions {
        // nothing is copied (noSpaceCode) when the target disk has fewer
        // bytes free than the files to copy hold, as the helper counts
        // them in its own walk
        bool needSpace = false;
        // files standing in the target already are kept, not copied
        bool keepPresent = false;
        // folders not copied (paths below `from`)
        std::vector<std::string> skip;
        // an earlier copy of the source: the files it holds the same, by
        // its record, are not copied (their bytes count as done)
        std::string previous;
        // where the helper records the identities of what it copied
        std::string record;
        // bytes done before the helper starts (kept files), for the percent
        unsigned long long doneBefore = 0;
    };

    // Copies the named folders of `from` into `to`, reporting progressCode
    // with a percent (0..99) at least every 0.4 s. Returns 0 when done, else
    // the error code: KZE_STOPPED for a -1 answer or a killed helper,
    // KZE_DEVICE_ERROR when the device went away, a fault's code, noSpaceCode
    // when the target disk is full, KZE_INTERNAL otherwise. A hang fault
    // keeps the task silent until it is cleared.
    int copyWithHelper(const std::string& from, const std::string& to,
        const std::vector<std::string>& folders, CallBackType progressCode, int noSpaceCode,
        const CopyOptions& options);
};

} // namespace kz
