#pragma once

#include <kzdriver/kzdriver.h>

// The device listener registered with the device library.
class CCtrlDevConnNotifyCallback : public CDeviceConnectCallBack {
public:
    // pUserData is the CCtrlDevManager given at registration.
    int AppleDevCallback(int nConnectType, IBaseDevice* pDevice, void* pUserData) override;
};
