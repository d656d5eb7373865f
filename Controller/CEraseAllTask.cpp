/*
 * Prepares one stage of a whole-device erase on construction, choosing the library task by the
 * stage flag.
 */
#include "CEraseAllTask.h"

#include <kzdriver/kzdriver.h>

#include "CCtrlEraseAllCallback.h"

CEraseAllTask::CEraseAllTask(void (*pfnCallback)(int, int), int nEraseFlag)
{
    SetTaskKind(TK_ERASE_ALL);
    IPhoneScrubCore* pCore = FirstScrubCore();
    if (!pCore)
        return;
    // Exactly one stage is accepted: ETF_STAGE1 | ETF_STAGE2 is 3, matches none of the four and
    // leaves the task without an executor.
    if (nEraseFlag != ETF_STAGE1 && nEraseFlag != ETF_STAGE2 && nEraseFlag != ETF_STAGE3
        && nEraseFlag != ETF_STAGE4)
        return;
    IEraseAllManager* pManager = nullptr;
    pCore->GetEraseAllManager(&pManager);
    if (!pManager)
        return;
    auto* pCallback = new CCtrlEraseAllCallback(pfnCallback, nEraseFlag);
    ITask* pITask = nullptr;
    switch (nEraseFlag) {
    case ETF_STAGE1:
        pITask = pManager->CreateStage1Task(pCallback);
        break;
    case ETF_STAGE2:
        pITask = pManager->CreateStage2Task(pCallback);
        break;
    case ETF_STAGE3:
        pITask = pManager->CreateStage3Task(pCallback);
        break;
    // Only ETF_STAGE4 gets here, since other values were turned away above.
    default:
        pITask = pManager->CreateStage4Task(pCallback);
        break;
    }
    // Without a library task nothing will use the callback, so it is freed here.
    if (!SetUniversalTask(pITask))
        delete pCallback;
}
