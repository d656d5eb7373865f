#pragma once

#include "OperationTask.h"

namespace kz {

class ConfinedFolder;

// One pass over the free space: writes filler bytes into the device, syncs
// them to the disk, then removes them. 18 (written, total)* then 14, or 15
// (written, total) on failure; nothing after a -1 answer. p2 is never 0.
class FillTask : public OperationTask {
public:
    FillTask(SessionPtr session, CCallBack* cb);

protected:
    int execute() override;
    bool changesDevice() const override { return true; }
    int refuse(int code) override
    {
        notify(CBT_FAILED, codeParam(code), 1);
        return -1;
    }

private:
    // Returns 0 done, -1 cancelled (silent), else an error code.
    int fill(unsigned long long total);
    // Writes the filler and syncs it (fill's codes); the caller removes it.
    int writeFiller(const ConfinedFolder& folder, unsigned long long total);

    unsigned long long m_written = 0;
};

} // namespace kz
