/*
 * Builds a restore operation from the restore manager, passing nRestoreType through unchanged and
 * giving the callback the function it reports to.
 */
#include "CRestoreDevDataTask.h"

#include <kzdriver/kzdriver.h>

#include "CCtrlRestoreDevDataCallback.h"

CRestoreDevDataTask::CRestoreDevDataTask(int nRestoreType, void (*pfnCallback)(int, int))
{
    SetTaskKind(TK_RESTORE);
    SetManagerOperation(
        &IPhoneScrubCore::GetRestoreManager,
        [&] { return new CCtrlRestoreDevDataCallback(pfnCallback); },
        [&](IRestoreManager* pManager, CCallBack* pCallback) {
            return pManager->CreateRestoreTask(nRestoreType, pCallback);
        });
}
