/*
 * Builds the fill operation from the fill manager; pfnCallback is captured by reference, so
 * SetManagerOperation must use the functions before it returns.
 */
#include "CFillDataTask.h"

#include <kzdriver/kzdriver.h>

#include "CCtrlFillDataCallback.h"

CFillDataTask::CFillDataTask(void (*pfnCallback)(int, int))
{
    SetTaskKind(TK_FILL);
    SetManagerOperation(
        &IPhoneScrubCore::GetFillManager, [&] { return new CCtrlFillDataCallback(pfnCallback); },
        [&](IFillManager* pManager, CCallBack* pCallback) {
            return pManager->CreateFillTask(pCallback);
        });
}
