/*
 * Turns the fill's done and total amounts into a percentage, logs it and reports it with the
 * notification code, unless a cancel comes first.
 */
#include "CCtrlFillDataCallback.h"

#include "UtilityTool.h"

int CCtrlFillDataCallback::Percent(unsigned long long ullDone, unsigned long long ullTotal)
{
    if (ullTotal == 0)
        return 0;
    const double dShare = static_cast<double>(ullDone) / static_cast<double>(ullTotal);
    // The added 0.005 rounds to the nearest percent instead of cutting: 2 of 3 gives 67, not 66.
    return static_cast<int>((dShare + 0.005) * 100);
}

int CCtrlFillDataCallback::OnStateChange(
    CallBackType nType, unsigned long long ullParam1, unsigned long long ullParam2, void*)
{
    if (TestForCancelTask(TT_FILL) == CBR_CANCEL) {
        // No member may be used after this, so the answer is a constant.
        delete this;
        return CBR_CANCEL;
    }
    const int nPercent = Percent(ullParam1, ullParam2);
    UtilityTool::WriteToLogFile(
        "********fill progress. Notify_Type:%d value:%d param1:%lld param2:%lld",
        static_cast<int>(nType), nPercent, ullParam1, ullParam2);
    m_pfnCallback(static_cast<int>(nType), nPercent);
    return CBR_CONTINUE;
}
