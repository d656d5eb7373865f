/*
 * Passes an erase stage's notifications on to the page until a cancel of all tasks, which is then
 * answered to the library instead.
 */
#include "CCtrlEraseAllCallback.h"

CCtrlEraseAllCallback::CCtrlEraseAllCallback(ReportFn pfnCallback, int nEraseFlag)
    : m_pfnCallback(pfnCallback)
    , m_nEraseFlag(nEraseFlag)
{
    ClearCallbackCancel();
}

int CCtrlEraseAllCallback::OnStateChange(
    CallBackType nType, unsigned long long, unsigned long long, void*)
{
    if (IsCallbackCancelled())
        return CBR_CANCEL;
    m_pfnCallback(m_nEraseFlag, static_cast<int>(nType));
    return CBR_CONTINUE;
}
