#pragma once

#include "HelperCopyTask.h"

#include <string>
#include <vector>

namespace kz {

class CopyRecord;

// Copies the device's user data into the backup cache: 73* then 25 or 29.
// The files a previous backup holds unchanged are kept in it, the others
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
    // The text of a whole backup's Manifest.ini.
    std::string manifest(const DeviceState& state) const;
    // The copy made replaces the previous backup, which is shredded.
    int replaceWhole(const DeviceState& state);
    // The previous backup is brought up to date with the copies made of the
    // files the device changed or added since: the copies replaced and
    // those of files the device no longer holds are shredded.
    int updateInPlace(const CopyRecord& previous, const DeviceState& state);
    // Ends an update that cannot be finished: nothing of it stays.
    int failUpdate(const ConfinedFolder& cache, int code);
    // The record of the updated backup: its kept copies as the previous
    // record tells, the new ones as the helper's does.
    void recordUpdate(const CopyRecord& previous, const std::vector<ConfinedFolder::File>& kept,
        const std::vector<ConfinedFolder::File>& fresh);
};

} // namespace kz
