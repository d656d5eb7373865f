#pragma once

#include <string>

class CDeviceConnectCallBack;

// One attached device, as reported by an arrival. A new object per arrival.
class IBaseDevice {
public:
    virtual std::string GetDeviceUUID() = 0;

protected:
    virtual ~IBaseDevice() = default;
};

// Watches for devices and reports them to the registered callback.
class IDeviceManager {
public:
    // Starts the notifications; devices already attached are reported as
    // arrivals on the library's notifier thread.
    virtual int RegisterDeviceCallback(CDeviceConnectCallBack* pCb, void* pUserData) = 0;

protected:
    virtual ~IDeviceManager() = default;
};
