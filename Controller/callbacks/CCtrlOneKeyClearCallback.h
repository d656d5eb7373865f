#pragma once

#include <kzdriver/kzdriver.h>

#include "CCtrlCallback.h"

// Reports the progress and the end of one one-click clear, the end with the
// library's end code (an uninstall also as its status). After a cancel
// of all tasks it answers -1 and reports nothing, not even the end. Frees
// itself at the closing notification.
class CCtrlOneKeyClearCallback final : public CCtrlCallback, public CCallBack {
public:
    using ReportFn = void (*)(int, int, void*, int);

    CCtrlOneKeyClearCallback(ReportFn pfnCallback, int nTaskFlag);

    int OnStateChange(CallBackType nType, unsigned long long ullParam1,
        unsigned long long ullParam2, void* pData) override;

private:
    void OnItemDone(int nCode, void* pData);
    void OnFinished(int nCode, void* pData);

    ReportFn m_pfnCallback;
    int m_nTaskFlag;
};
