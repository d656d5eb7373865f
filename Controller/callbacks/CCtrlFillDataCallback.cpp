/*
 * Translates fill notifications into a code and one value for the page, after first checking for a
 * pending cancel of the fill.
 */
#include "CCtrlFillDataCallback.h"

#include "UtilityTool.h"

// Adds half a percent before cutting off the fraction, which rounds to the nearest whole: 2 of 3
// gives 0.6717, so 67. 996 of 1000 already gives 100, so 100 does not prove the end.
int CCtrlFillDataCallback::Percent(unsigned long long ullDone, unsigned long long ullTotal)
{
    if (ullTotal == 0)
        return 0;
    const double dShare = static_cast<double>(ullDone) / static_cast<double>(ullTotal);
    return static_cast<int>((dShare + 0.005) * 100);
}

int CCtrlFillDataCallback::OnStateChange(
    CallBackType nType, unsigned long long ullParam1, unsigned long long ullParam2, void*)
{
    // The test consumes the request, so this answer must be the object's last use.
    if (TestForCancelTask(TT_FILL) == CBR_CANCEL) {
        delete this;
        return CBR_CANCEL;
    }
    // Progress and the end of a pass carry the percentage; a failure carries
    // the library's error code.
    const bool bPercent = nType == CBT_SUCCESS || nType == CBT_PROGRESS;
    const int nValue = bPercent ? Percent(ullParam1, ullParam2)
                                : static_cast<int>(static_cast<long long>(ullParam1));
    UtilityTool::WriteToLogFile(
        "********fill progress. Notify_Type:%d value:%d param1:%lld param2:%lld",
        static_cast<int>(nType), nValue, ullParam1, ullParam2);
    m_pfnCallback(static_cast<int>(nType), nValue);
    return CBR_CONTINUE;
}
