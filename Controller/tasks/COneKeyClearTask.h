#pragma once

#include "CCancelGeneration.h"
#include "CTask.h"

class CCtrlOneKeyClearCallback;
class IPhoneScrubCore;
class IScanManager;
class ITask;

// One one-click clean-up on the first device: clean a kind (0x2, 0x20 to
// 0x200), uninstall one app (0x10, data: the CScanAppInfo, read at once),
// compress photos (0x800), export (0x1400, 0x1008) or export and delete
// (0x2400, 0x2008) the ticked records. The store's lists change at post
// time: a clean empties its list, an export and delete removes the records
// it hands over. A clear still queued when all tasks are cancelled does not
// run: the library would change the device before its first report.
class COneKeyClearTask : public CTask {
public:
    COneKeyClearTask(void (*pfnCallback)(int, int, void*, int), int nClearType, void* pData);

protected:
    bool BeforeRun() override;

private:
    static ITask* CreateCompress(IScanManager* pScanner, CCtrlOneKeyClearCallback* pCallback);
    static ITask* CreateExport(
        IScanManager* pScanner, int nClearType, CCtrlOneKeyClearCallback* pCallback);

    CCancelGeneration m_obGeneration;
    CCtrlOneKeyClearCallback* m_pCallback = nullptr;
};
