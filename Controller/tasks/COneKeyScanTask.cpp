/*
 * Builds the scan operation for one one-click kind. A flag with a scanner in COneKeyKinds uses
 * that scanner; OKT_APP goes to the app manager when no scanner is found, and any other flag ends
 * with the callback deleted.
 */
#include "COneKeyScanTask.h"

#include <kzdriver/kzdriver.h>

#include "CCtrlOneKeyScanCallback.h"
#include "COneKeyKinds.h"

COneKeyScanTask::COneKeyScanTask(void (*pfnCallback)(int, int), int nTaskFlag,
    void (*pfnProcess)(QString, long long, void*), void* pUserData)
{
    SetTaskKind(TK_ONE_KEY_SCAN);
    IPhoneScrubCore* pCore = FirstScrubCore();
    if (!pCore)
        return;
    auto* pCallback = new CCtrlOneKeyScanCallback(pfnCallback, nTaskFlag, pfnProcess, pUserData);
    ITask* pITask = nullptr;
    if (IScanManager* pScanner = COneKeyKinds::Scanner(pCore, nTaskFlag)) {
        pITask = pScanner->CreateScanTask(pCallback);
    } else if (nTaskFlag == OKT_APP) {
        IAppManager* pAppManager = nullptr;
        pCore->GetAppManager(&pAppManager);
        if (pAppManager)
            pITask = pAppManager->CreateScanTask(pCallback);
    }
    if (!SetUniversalTask(pITask))
        delete pCallback;
}
