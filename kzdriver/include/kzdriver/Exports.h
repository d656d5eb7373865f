#pragma once

#if defined(KZDRIVER_BUILD)
#define KZDRIVER_EXPORT __attribute__((visibility("default")))
#else
#define KZDRIVER_EXPORT
#endif

class IDeviceManager;
class IPhoneScrubCore;
class IBaseDevice;

extern "C" {
// Writes the library's device manager (one per process).
KZDRIVER_EXPORT int CreateDeviceManager(IDeviceManager** ppManager);
// Writes the per-device interface of an arrived device; leaves null for a
// device without one.
KZDRIVER_EXPORT int GetiOSScrubCoreDevice(IPhoneScrubCore** ppCore, IBaseDevice* pDevice);
}
