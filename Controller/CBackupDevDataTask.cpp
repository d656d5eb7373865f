/*
 * Prepares the library's backup operation on construction; without a device or backup manager the
 * task stays without an executor.
 */
#include "CBackupDevDataTask.h"

#include <kzdriver/kzdriver.h>

#include "CCtrlBackupDevDataCallback.h"

CBackupDevDataTask::CBackupDevDataTask(void (*pfnCallback)(int, int))
{
    SetTaskKind(TK_BACKUP);
    IPhoneScrubCore* pCore = FirstScrubCore();
    if (!pCore)
        return;
    IBackupManager* pManager = nullptr;
    pCore->GetBackupManager(&pManager);
    if (!pManager)
        return;
    auto* pCallback = new CCtrlBackupDevDataCallback(pfnCallback);
    // False means the library made no task, so the callback is still ours to free.
    if (!SetUniversalTask(pManager->CreateBackupTask(pCallback)))
        delete pCallback;
}
