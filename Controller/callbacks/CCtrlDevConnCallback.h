#pragma once

#include <kzdriver/kzdriver.h>

#include "CCtrlCallback.h"

// Reports the connect handshake: 2 trust needed, 3 connected, 4 invalid.
// Handles the first notification only, then frees itself.
class CCtrlDevConnCallback final : public CCtrlCallback, public CCallBack {
public:
    using ReportFn = void (*)(int, long long);

    explicit CCtrlDevConnCallback(ReportFn pfnCallback)
        : m_pfnCallback(pfnCallback)
    {
    }

    int OnStateChange(CallBackType nType, unsigned long long ullParam1,
        unsigned long long ullParam2, void* pData) override;

private:
    ReportFn m_pfnCallback;
};
