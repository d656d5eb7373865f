#pragma once

#include "OperationTask.h"

#include <functional>
#include <string>
#include <vector>

namespace kz {

// Base of the backup and the restore: a copy made by the helper process
// with percent progress, of the files that differ between the device and
// its backup.
class HelperCopyTask : public OperationTask {
public:
    using OperationTask::OperationTask;

protected:
    struct CopyOptions {
        // nothing is copied (noSpaceCode) when the target disk has fewer
        // bytes free than the files to copy hold, as the helper counts
        // them in its own walk
        bool needSpace = false;
        // files standing in the target already are kept, not copied
        bool keepPresent = false;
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

    // A file the device and its backup hold the same (CopyRecord): its
    // path below both and what each side's entry is now.
    struct SameFile {
        std::string rel;
        struct stat onDevice;
        struct stat inBackup;
        unsigned long long bytes() const { return (unsigned long long)inBackup.st_size; }
    };
    // Of the backup's files (userDataFiles of the backup), those that are
    // the same on the device, by the backup's record; sorted.
    std::vector<SameFile> sameFiles(const ConfinedFolder& device, const std::string& udid,
        const std::vector<ConfinedFolder::File>& backupFiles);

    // Links each file into place by link(file), reporting progressCode with
    // 0 at least every 0.4 s (a -1 answer stops with KZE_STOPPED) and
    // passing the checkpoint `operation` with the count linked. Returns 0,
    // or the error code; *bytes adds the bytes linked. A file link() could
    // not link is left to the copy.
    int linkAll(const std::vector<SameFile>& files, CallBackType progressCode,
        const std::string& operation, const std::function<bool(const SameFile&)>& link,
        unsigned long long* bytes);
};

} // namespace kz
