#pragma once

#include "HelperCopyTask.h"

namespace kz {

// Writes the backup back to the device (75* then 27 or 28); the device
// restarts after the 27 has been answered.
class RestoreTask : public HelperCopyTask {
public:
    RestoreTask(SessionPtr session, CCallBack* cb, int restoreType);

protected:
    int execute() override;

private:
    int restoreData();
    // Swaps the device's user-data folders for those in staging, moving the
    // old ones into old; on a failure the swapped ones go back. oldKept is
    // set when some old folder could not go back (old must then stay).
    int swapFolders(const std::string& staging, const std::string& old, bool* oldKept);
    int wipeData();

    int m_type;
};

} // namespace kz
