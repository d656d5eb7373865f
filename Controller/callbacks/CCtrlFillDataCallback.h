#pragma once

#include <kzdriver/kzdriver.h>

#include "CCtrlCallback.h"

// Reports fill progress as a percentage; freed when it answers a cancel.
class CCtrlFillDataCallback final : public CCtrlCallback, public CCallBack {
public:
    using ReportFn = void (*)(int, int);

    explicit CCtrlFillDataCallback(ReportFn pfnCallback)
        : m_pfnCallback(pfnCallback)
    {
    }

    int OnStateChange(CallBackType nType, unsigned long long ullParam1,
        unsigned long long ullParam2, void* pData) override;

    // Bytes done of bytes to write as a whole percentage; 0 for no total.
    static int Percent(unsigned long long ullDone, unsigned long long ullTotal);

private:
    ReportFn m_pfnCallback;
};
