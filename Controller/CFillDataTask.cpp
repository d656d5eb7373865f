/*
 * Prepares the library's fill operation on construction, and stays without an executor when the
 * device or fill manager is missing.
 */
#include "CFillDataTask.h"

#include <kzdriver/kzdriver.h>

#include "CCtrlFillDataCallback.h"

CFillDataTask::CFillDataTask(void (*pfnCallback)(int, int))
{
    SetTaskKind(TK_FILL);
    IPhoneScrubCore* pCore = FirstScrubCore();
    if (!pCore)
        return;
    IFillManager* pManager = nullptr;
    pCore->GetFillManager(&pManager);
    if (!pManager)
        return;
    auto* pCallback = new CCtrlFillDataCallback(pfnCallback);
    // With no fill task to use it, the callback is freed here.
    if (!SetUniversalTask(pManager->CreateFillTask(pCallback)))
        delete pCallback;
}
