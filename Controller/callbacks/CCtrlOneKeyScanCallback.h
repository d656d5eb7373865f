#pragma once

#include <QString>

#include <kzdriver/kzdriver.h>

#include "CCtrlCallback.h"

// Collects what one one-click scan finds into the kind's list, reports
// each item and the markers to the pages, asks the device-lock question
// through the hub and reports the end. Frees itself at the closing
// notification.
class CCtrlOneKeyScanCallback final : public CCtrlCallback, public CCallBack {
public:
    using EndFn = void (*)(int, int);
    using ProcessFn = void (*)(QString, long long, void*);

    CCtrlOneKeyScanCallback(
        EndFn pfnCallback, int nTaskFlag, ProcessFn pfnProcess, void* pUserData);

    int OnStateChange(CallBackType nType, unsigned long long ullParam1,
        unsigned long long ullParam2, void* pData) override;

private:
    int OnDeviceLocked();
    void OnItemFound(void* pData);
    int DefaultAnswer() const { return IsCallbackCancelled() ? CBR_CANCEL : CBR_CONTINUE; }

    EndFn m_pfnCallback;
    int m_nTaskFlag;
    ProcessFn m_pfnProcess;
    void* m_pUserData;
    bool m_bLockAsked = false;
};
