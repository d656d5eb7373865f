#pragma once

#include "HelperCopyTask.h"

namespace kz {

// Copies the device's user data into the backup cache: 73* then 25 or 29.
class BackupTask : public HelperCopyTask {
public:
    BackupTask(SessionPtr session, CCallBack* cb);

protected:
    int execute() override;
    bool changesDevice() const override { return true; }
    int refuse(int code) override
    {
        notify(CBT_BACKUP_FAILED, codeParam(code));
        return -1;
    }

private:
    int backup();
};

} // namespace kz
