#pragma once

#include "HelperCopyTask.h"

namespace kz {

// Copies the device's user data into the backup cache: 73* then 25 or 29.
// The files a previous backup holds unchanged are kept from it, the others
// copied.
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
    // Links into the new backup the previous backup's copies of the files
    // the device holds unchanged (kept, with their bytes).
    int keepUnchanged(std::vector<SameFile>* kept, unsigned long long* bytes);
    // Records the copies kept in the finished backup, beside the helper's
    // record of those it copied.
    void recordKept(const std::vector<SameFile>& kept);
};

} // namespace kz
