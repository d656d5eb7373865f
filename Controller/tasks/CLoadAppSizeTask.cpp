/*
 * Builds a scan of the named apps through the app manager, after emptying the size map it fills.
 */
#include "CLoadAppSizeTask.h"

#include <kzdriver/kzdriver.h>

#include "CCtrlLoadAppSizeCallback.h"
#include "CGlobalData.h"

CLoadAppSizeTask::CLoadAppSizeTask(const QStringList& obLAppName, void (*pfnCallback)())
{
    SetTaskKind(TK_APP_SIZE);
    IPhoneScrubCore* pCore = FirstScrubCore();
    if (!pCore)
        return;
    auto* pCallback = new CCtrlLoadAppSizeCallback(obLAppName, pfnCallback);
    CGlobalData::GetInstance()->m_mapAppSize.clear();
    IAppManager* pAppManager = nullptr;
    pCore->GetAppManager(&pAppManager);
    ITask* pITask = pAppManager ? pAppManager->CreateScanTask(pCallback) : nullptr;
    // No operation was taken over, so the callback still belongs to this constructor.
    if (!SetUniversalTask(pITask))
        delete pCallback;
}
