#pragma once

#include "CTask.h"

class CCtrlDevConnCallback;

// The connect handshake with the first device.
class CConnectTask : public CTask {
public:
    explicit CConnectTask(void (*pfnCallback)(int, long long));

private:
    CCtrlDevConnCallback* m_pDevConnCallback = nullptr;
};
