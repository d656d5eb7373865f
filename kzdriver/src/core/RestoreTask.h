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
    int wipeData();

    int m_type;
};

} // namespace kz
