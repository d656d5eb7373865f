/*
 * Translates the device library's connect notification into an arrival or a removal call on the
 * CCtrlDevManager, treating any code but DCT_ARRIVED as a removal.
 */
#include "CCtrlDevConnNotifyCallback.h"

#include "CCtrlDevManager.h"
#include "CtrlDefines.h"

int CCtrlDevConnNotifyCallback::AppleDevCallback(
    int nConnectType, IBaseDevice* pDevice, void* pUserData)
{
    auto* pManager = static_cast<CCtrlDevManager*>(pUserData);
    if (!pManager)
        return 0;
    if (nConnectType == DCT_ARRIVED)
        pManager->OnDeviceArrived(pDevice);
    else
        pManager->OnDeviceRemoved(pDevice);
    return 0;
}
