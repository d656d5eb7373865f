#pragma once

#include "HelperCopyTask.h"

#include <string>
#include <vector>

namespace kz {

// Writes the backup back to the device (75* then 27 or 28); the device
// restarts after the 27 has been answered.
class RestoreTask : public HelperCopyTask {
public:
    RestoreTask(SessionPtr session, CCallBack* cb, int restoreType);

protected:
    int execute() override;
    bool changesDevice() const override { return true; }
    int refuse(int code) override
    {
        notify(CBT_RESTORE_FAILED, codeParam(code));
        return -1;
    }

private:
    // A file the device and its backup hold the same (CopyRecord): its
    // path below both and the device's entry.
    struct SameFile {
        std::string rel;
        struct stat onDevice;
    };
    // What the restore keeps of the device: the files the same on both
    // sides, outside the folders whose whole trees are (by the backup's
    // record; every entry below them on both sides, and nothing else).
    struct Keeping {
        std::vector<SameFile> files;
        std::vector<std::string> folders;
        unsigned long long bytesInFolders = 0;
    };
    // backupEntries: every entry of the backup's user-data folders.
    Keeping keepingOf(
        const ConfinedFolder& folder, const std::vector<ConfinedFolder::File>& backupEntries);

    int restoreData();
    // The backup's user-data folders staged in the device folder: the
    // device's files that are the same kept, the others copied, the
    // folders kept whole left out.
    int stage(const ConfinedFolder& folder, const std::string& backup, const Keeping& keeping);
    // Swaps the device's user-data folders for those staged, moving the old
    // ones aside (DeviceRepair's folders and journal); on a failure the
    // swapped ones go back. oldKept is set when some old folder could not go
    // back (the old folders and the journal must then stay).
    int swapFolders(const ConfinedFolder& folder, bool* oldKept);
    int wipeData();

    int m_type;
};

} // namespace kz
