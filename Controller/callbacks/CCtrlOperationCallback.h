#pragma once

#include <kzdriver/kzdriver.h>

#include "CCtrlCallback.h"

// Backup and restore: progress until one closing notification, which frees
// the object. A pending cancel answers -1 once, to a progress notification.
class CCtrlOperationCallback : public CCtrlCallback, public CCallBack {
public:
    using ReportFn = void (*)(int, int);

    CCtrlOperationCallback(ReportFn pfnCallback, ENTaskType eType, int nProgressCode);
    virtual ~CCtrlOperationCallback() = default;

    int OnStateChange(CallBackType nType, unsigned long long ullParam1,
        unsigned long long ullParam2, void* pData) override;

private:
    ReportFn m_pfnCallback;
    ENTaskType m_eType;
    int m_nProgressCode;
};
