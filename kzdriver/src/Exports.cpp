#include <kzdriver/kzdriver.h>

#include <cstddef>

int CreateDeviceManager(IDeviceManager** ppManager)
{
    if (!ppManager)
        return -1;
    *ppManager = nullptr;
    return -1;
}

int GetiOSScrubCoreDevice(IPhoneScrubCore** ppCore, IBaseDevice*)
{
    if (!ppCore)
        return -1;
    *ppCore = nullptr;
    return -1;
}
