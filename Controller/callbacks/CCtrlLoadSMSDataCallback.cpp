/*
 * Watches a load only to stop it: each notification is answered with whether all tasks were
 * cancelled.
 */
#include "CCtrlLoadSMSDataCallback.h"

CCtrlLoadSMSDataCallback::CCtrlLoadSMSDataCallback(ReportFn pfnCallback)
    : m_pfnCallback(pfnCallback)
{
    ClearCallbackCancel();
}

int CCtrlLoadSMSDataCallback::OnStateChange(
    CallBackType, unsigned long long, unsigned long long, void*)
{
    return IsCallbackCancelled() ? CBR_CANCEL : CBR_CONTINUE;
}
