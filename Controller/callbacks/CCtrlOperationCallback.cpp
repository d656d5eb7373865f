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
    const bool bProgress = static_cast<int>(nType) == m_nProgressCode;
    // A cancel stops the operation at its next progress. The closing
    // notification is always reported: stopping the helper often makes the
    // stop itself (1003) the next notification.
    if (TestForCancelTask(m_eType) == CBR_CANCEL && bProgress)
        return CBR_CANCEL;
    m_pfnCallback(static_cast<int>(nType), static_cast<int>(ullParam1));
    if (!bProgress)
        delete this;
    return CBR_CONTINUE;
}
