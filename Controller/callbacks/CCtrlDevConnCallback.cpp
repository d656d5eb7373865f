/*
 * Turns the library's answer to a connect into one report for the page, using the first device in
 * the manager's list rather than anything the notification carries. A successful connect also
 * stores the model name, looked up by product type, before the page hears of it.
 */
#include "CCtrlDevConnCallback.h"

#include "CController.h"
#include "CCtrlDevManager.h"
#include "CGlobalData.h"
#include "UtilityTool.h"

int CCtrlDevConnCallback::OnStateChange(
    CallBackType nType, unsigned long long, unsigned long long, void*)
{
    const DEVICE_IDENTITY stDevice
        = CController::GetInstance()->GetDevManager()->GetDeviceFromList(0);
    // The page gets the device pointer as a plain number; it identifies the device and keeps
    // nothing alive.
    const long long llDevice = static_cast<long long>(reinterpret_cast<quintptr>(stDevice.pDevice));
    UtilityTool::WriteToLogFile("connect to ios device end. Notify_Type:%d IBaseDevice:%p",
        static_cast<int>(nType), static_cast<void*>(stDevice.pDevice));
    if (nType == CBT_NEED_TRUST) {
        m_pfnCallback(DCS_TRUST_NEEDED, llDevice);
    } else if (nType == CBT_SUCCESS) {
        // A device removed meanwhile has already been reported; say nothing.
        if (stDevice.pScrubCore) {
            IOS_DEVICE_INFO* pInfo = nullptr;
            stDevice.pScrubCore->GetDeviceBaseInfo(&pInfo);
            const QString strType = pInfo ? QString::fromUtf8(pInfo->szProductType) : QString();
            CGlobalData::GetInstance()->m_stDeviceDetailInfo.strModelName
                = UtilityTool::ReadDeviceInfoFromXML(strType);
            m_pfnCallback(DCS_CONNECT_SUCCESS, llDevice);
        }
    } else {
        // The device leaves the list before the report, so a page that looks it up from the
        // callback no longer finds it.
        if (stDevice.pDevice)
            CController::GetInstance()->GetDevManager()->RemoveDeviceFromList(stDevice.pDevice);
        m_pfnCallback(DCS_INVALID_DEVICE, 0);
    }
    delete this;
    return CBR_CONTINUE;
}
