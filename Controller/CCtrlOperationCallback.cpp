/*
 * Passes an operation's notifications on as code and first parameter, and ends its own life with
 * the first code that is not the progress code.
 */
#include "CCtrlOperationCallback.h"

CCtrlOperationCallback::CCtrlOperationCallback(
    ReportFn pfnCallback, ENTaskType eType, int nProgressCode)
    : m_pfnCallback(pfnCallback)
    , m_eType(eType)
    , m_nProgressCode(nProgressCode)
{
}

int CCtrlOperationCallback::OnStateChange(
    CallBackType nType, unsigned long long ullParam1, unsigned long long, void*)
{
    if (TestForCancelTask(m_eType) == CBR_CANCEL)
        return CBR_CANCEL;
    m_pfnCallback(static_cast<int>(nType), static_cast<int>(ullParam1));
    // Must follow the report, which still reads a member.
    if (static_cast<int>(nType) != m_nProgressCode)
        delete this;
    return CBR_CONTINUE;
}
