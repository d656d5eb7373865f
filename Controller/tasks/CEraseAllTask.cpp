/*
 * Builds the library operation for one stage of a whole-device erase. The constructor turns away
 * unknown flags, then gives SetManagerOperation the getter of the erase-all manager and two
 * functions, one making the callback and one making the stage's operation.
 */
#include "CEraseAllTask.h"

#include <kzdriver/kzdriver.h>

#include "CCtrlEraseAllCallback.h"

namespace {

ITask* createStage(IEraseAllManager* pManager, int nEraseFlag, CCallBack* pCallback)
{
    switch (nEraseFlag) {
    case ETF_STAGE1:
        return pManager->CreateStage1Task(pCallback);
    case ETF_STAGE2:
        return pManager->CreateStage2Task(pCallback);
    case ETF_STAGE3:
        return pManager->CreateStage3Task(pCallback);
    // Reached only for ETF_STAGE4, since the constructor lets no other value through.
    default:
        return pManager->CreateStage4Task(pCallback);
    }
}

} // namespace

CEraseAllTask::CEraseAllTask(void (*pfnCallback)(int, int), int nEraseFlag)
{
    SetTaskKind(TK_ERASE_ALL);
    // Any other value creates nothing (and builds no callback).
    if (nEraseFlag != ETF_STAGE1 && nEraseFlag != ETF_STAGE2 && nEraseFlag != ETF_STAGE3
        && nEraseFlag != ETF_STAGE4)
        return;
    SetManagerOperation(
        &IPhoneScrubCore::GetEraseAllManager,
        [&] { return new CCtrlEraseAllCallback(pfnCallback, nEraseFlag); },
        [&](IEraseAllManager* pManager, CCallBack* pCallback) {
            return createStage(pManager, nEraseFlag, pCallback);
        });
}
