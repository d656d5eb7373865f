/*
 * Starts the connect handshake from the constructor; without a core only the task kind is set.
 */
#include "CConnectTask.h"

#include <kzdriver/kzdriver.h>

#include "CCtrlDevConnCallback.h"
#include "UtilityTool.h"

CConnectTask::CConnectTask(void (*pfnCallback)(int, long long))
{
    SetTaskKind(TK_CONNECT);
    IPhoneScrubCore* pCore = FirstScrubCore();
    if (!pCore)
        return;
    m_pDevConnCallback = new CCtrlDevConnCallback(pfnCallback);
    UtilityTool::WriteToLogFile("pIDevice->Connect");
    if (!SetUniversalTask(pCore->Connect(m_pDevConnCallback))) {
        // The operation was not taken on, so the callback is freed here; otherwise it must outlive
        // this constructor.
        delete m_pDevConnCallback;
        m_pDevConnCallback = nullptr;
    }
}
