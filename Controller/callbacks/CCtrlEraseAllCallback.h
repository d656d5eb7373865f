#pragma once

#include <kzdriver/kzdriver.h>

#include "CCtrlCallback.h"

// Reports each notification of one Erase All Data stage with its flag.
class CCtrlEraseAllCallback final : public CCtrlCallback, public CCallBack {
public:
    using ReportFn = void (*)(int, int);

    CCtrlEraseAllCallback(ReportFn pfnCallback, int nEraseFlag);

    int OnStateChange(CallBackType nType, unsigned long long ullParam1,
        unsigned long long ullParam2, void* pData) override;

private:
    ReportFn m_pfnCallback;
    int m_nEraseFlag;
};
