/*
 * Prepares the library's restore operation on construction, handing it the restore type unchanged.
 */
#include "CRestoreDevDataTask.h"

#include <kzdriver/kzdriver.h>

#include "CCtrlRestoreDevDataCallback.h"

CRestoreDevDataTask::CRestoreDevDataTask(int nRestoreType, void (*pfnCallback)(int, int))
{
    // Set before the early returns, so even a task without an executor tells its kind.
    SetTaskKind(TK_RESTORE);
    IPhoneScrubCore* pCore = FirstScrubCore();
    if (!pCore)
        return;
    IRestoreManager* pManager = nullptr;
    pCore->GetRestoreManager(&pManager);
    if (!pManager)
        return;
    auto* pCallback = new CCtrlRestoreDevDataCallback(pfnCallback);
    // Without a library task the callback is freed here.
    if (!SetUniversalTask(pManager->CreateRestoreTask(nRestoreType, pCallback)))
        delete pCallback;
}
