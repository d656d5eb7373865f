#pragma once

#include "kzdriver/KzTypes.h"

class IBaseDevice;

// Implemented by the caller; receives the notifications of one operation.
// Returns a CallBackResult value.
class CCallBack {
public:
    virtual int OnStateChange(
        CallBackType nType, unsigned long long ullParam1, unsigned long long ullParam2, void* pData)
        = 0;
};

// Implemented by the caller; receives arrivals (DCT_ARRIVED) and removals.
class CDeviceConnectCallBack {
public:
    virtual int AppleDevCallback(int nConnectType, IBaseDevice* pDevice, void* pUserData) = 0;
};
