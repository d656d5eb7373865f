/*
 * Prepares a backup through the library's backup manager, with a callback object built around
 * pfnCallback.
 */
#include "CBackupDevDataTask.h"

#include <kzdriver/kzdriver.h>

#include "CCtrlBackupDevDataCallback.h"

CBackupDevDataTask::CBackupDevDataTask(void (*pfnCallback)(int, int))
{
    SetTaskKind(TK_BACKUP);
    // The lambdas capture the parameter pfnCallback by reference, so they may run only before this
    // constructor returns.
    SetManagerOperation(
        &IPhoneScrubCore::GetBackupManager,
        [&] { return new CCtrlBackupDevDataCallback(pfnCallback); },
        [&](IBackupManager* pManager, CCallBack* pCallback) {
            return pManager->CreateBackupTask(pCallback);
        });
}
