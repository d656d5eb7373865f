/*
 * Shared handling for the erase callbacks: log, check for a cancel, let ShouldReport decide, then
 * report.
 */
#include "CtrlEraseCallbacks.h"

#include <QThread>

#include "UtilityTool.h"

CCtrlEraseDataCallback::CCtrlEraseDataCallback(ReportFn pfnCallback, const char* pszName)
    : m_pfnCallback(pfnCallback)
    , m_pszName(pszName)
{
    ClearCallbackCancel();
}

int CCtrlEraseDataCallback::OnStateChange(
    CallBackType nType, unsigned long long ullParam1, unsigned long long, void*)
{
    UtilityTool::WriteToLogFile("%s::OnStateChange Notify_Type:%d threadid:%p", m_pszName,
        static_cast<int>(nType), static_cast<void*>(QThread::currentThreadId()));
    if (IsCallbackCancelled())
        return CBR_CANCEL;
    // Local copies, because ShouldReport may rewrite both: a counted erase whose last account
    // succeeds after an earlier failure turns them into CBT_FAILED and that failure's code.
    int nReportType = static_cast<int>(nType);
    int nReportParam = static_cast<int>(ullParam1);
    if (ShouldReport(nReportType, nReportParam))
        m_pfnCallback(nReportType, nReportParam);
    return CBR_CONTINUE;
}
