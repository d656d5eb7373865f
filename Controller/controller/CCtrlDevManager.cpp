/*
 * Keeps the list of connected devices and tells the view about changes. StartListen registers the
 * listener, whose calls come in through OnDeviceArrived and OnDeviceRemoved; these change the list
 * first and call the view afterwards. Where both mutexes are needed, the notify mutex is taken
 * before the list mutex.
 */
#include "CCtrlDevManager.h"

#include "UtilityTool.h"

void CCtrlDevManager::SetViewConnectCallback(DevNotifyFn pfnConnect, void* pUserData)
{
    // Function and data are kept apart: after calls with (f, null) and then (g, p), the view gets
    // f with p.
    if (!m_pfnConnect)
        m_pfnConnect = pfnConnect;
    if (!m_pConnectUserData)
        m_pConnectUserData = pUserData;
}

void CCtrlDevManager::SetViewDisconnectCallback(DevNotifyFn pfnDisconnect, void* pUserData)
{
    if (!m_pfnDisconnect)
        m_pfnDisconnect = pfnDisconnect;
    if (!m_pDisconnectUserData)
        m_pDisconnectUserData = pUserData;
}

int CCtrlDevManager::StartListen()
{
    if (m_pDeviceManager)
        return 0;
    CreateDeviceManager(&m_pDeviceManager);
    // Without a manager nothing is registered, and a later call tries again.
    if (m_pDeviceManager)
        m_pDeviceManager->RegisterDeviceCallback(&m_obNotifyCallback, this);
    return 0;
}

void CCtrlDevManager::AddDeviceToList(IBaseDevice* pDevice, IPhoneScrubCore* pScrubCore)
{
    QMutexLocker obLock(&m_obListMutex);
    m_obLDevice.append(DEVICE_IDENTITY { pDevice, pScrubCore });
}

void CCtrlDevManager::RemoveDeviceFromList(IBaseDevice* pDevice)
{
    QMutexLocker obLock(&m_obListMutex);
    for (int i = 0; i < m_obLDevice.size(); ++i) {
        if (m_obLDevice.at(i).pDevice == pDevice) {
            m_obLDevice.removeAt(i);
            ++m_nRemovals;
            return;
        }
    }
}

DEVICE_IDENTITY CCtrlDevManager::GetDeviceFromList(int nIndex) const
{
    QMutexLocker obLock(&m_obListMutex);
    // A device may leave between GetDeviceCount and this call, so a stale index yields the null
    // pair.
    if (nIndex < 0 || nIndex >= m_obLDevice.size())
        return DEVICE_IDENTITY();
    return m_obLDevice.at(nIndex);
}

int CCtrlDevManager::GetDeviceCount() const
{
    QMutexLocker obLock(&m_obListMutex);
    return m_obLDevice.size();
}

quint64 CCtrlDevManager::GetCurrentConnDevID() const
{
    QMutexLocker obLock(&m_obListMutex);
    return m_ullCurConnDevID;
}

void CCtrlDevManager::SetCurrentConnDevID(quint64 ullId)
{
    QMutexLocker obLock(&m_obListMutex);
    m_ullCurConnDevID = ullId;
}

void CCtrlDevManager::OnDeviceArrived(IBaseDevice* pDevice)
{
    QMutexLocker obOrder(&m_obNotifyMutex);
    IPhoneScrubCore* pScrubCore = nullptr;
    GetiOSScrubCoreDevice(&pScrubCore, pDevice);
    AddDeviceToList(pDevice, pScrubCore);
    UtilityTool::WriteToLogFile("device arrived. IBaseDevice:%p", static_cast<void*>(pDevice));
    // The list lock is free again here, so the view may query the list; the notify lock is still
    // held, so the view must not wait for another arrival or removal.
    if (m_pfnConnect)
        m_pfnConnect(pDevice, m_pConnectUserData);
}

void CCtrlDevManager::OnDeviceRemoved(IBaseDevice* pDevice)
{
    QMutexLocker obOrder(&m_obNotifyMutex);
    RemoveDeviceFromList(pDevice);
    UtilityTool::WriteToLogFile("device removed. IBaseDevice:%p", static_cast<void*>(pDevice));
    if (m_pfnDisconnect)
        m_pfnDisconnect(pDevice, m_pDisconnectUserData);
}
