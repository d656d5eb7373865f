#pragma once

#include <kzdriver/kzdriver.h>

#include "CCtrlCallback.h"

// A load's progress sink: stops the load after a cancel of all tasks.
class CCtrlLoadSMSDataCallback final : public CCtrlCallback, public CCallBack {
public:
    using ReportFn = void (*)();

    explicit CCtrlLoadSMSDataCallback(ReportFn pfnCallback = nullptr);

    int OnStateChange(CallBackType nType, unsigned long long ullParam1,
        unsigned long long ullParam2, void* pData) override;

private:
    ReportFn m_pfnCallback;
};
