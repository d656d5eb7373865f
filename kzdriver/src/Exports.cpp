/*
 * Gives callers the shared device manager and a known device's scrub core.
 */
#include <kzdriver/kzdriver.h>

#include "core/BaseDevice.h"
#include "core/DeviceManager.h"
#include "core/ScrubCore.h"

int CreateDeviceManager(IDeviceManager** ppManager)
{
    if (!ppManager)
        return -1;
    *ppManager = kz::DeviceManager::instance();
    return 0;
}

int GetiOSScrubCoreDevice(IPhoneScrubCore** ppCore, IBaseDevice* pDevice)
{
    if (!ppCore)
        return -1;
    // When find returns null, *ppCore is nulled too, so no old pointer outlives the -1.
    kz::BaseDevice* device = kz::DeviceManager::instance()->find(pDevice);
    *ppCore = device ? device->core() : nullptr;
    return *ppCore ? 0 : -1;
}
