/*
 * Turns pending cancels into the answers callbacks give the device library: a process-wide flag
 * for a cancel of all tasks, and one-shot requests that CController holds and clears once read.
 */
#include "CCtrlCallback.h"

#include "CController.h"

bool g_bCallbackCancel = false;

void CCtrlCallback::CancelTask()
{
    g_bCallbackCancel = true;
}

int CCtrlCallback::TestForStopTask()
{
    return CController::GetInstance()->TakeStopTaskRequest() ? CBR_CANCEL : CBR_CONTINUE;
}

int CCtrlCallback::TestForCancelTask(ENTaskType eType)
{
    if (eType < TT_BACKUP || eType > TT_FILL)
        return CBR_CONTINUE;
    return CController::GetInstance()->TakeCancelRequest(eType) ? CBR_CANCEL : CBR_CONTINUE;
}

void CCtrlCallback::ClearCallbackCancel()
{
    g_bCallbackCancel = false;
}
