#pragma once

#include <atomic>

#include <QList>
#include <QMutex>
#include <QtGlobal>

#include "CCtrlDevConnNotifyCallback.h"
#include "DeviceIdentity.h"

class IDeviceManager;

// The devices the library reported as connected, in arrival order. Every
// device operation uses the first one. The list is changed on the
// library's thread and read on the GUI, worker and poller threads: all
// access goes through the lock.
class CCtrlDevManager {
public:
    using DevNotifyFn = int (*)(IBaseDevice*, void*);

    CCtrlDevManager() = default;
    CCtrlDevManager(const CCtrlDevManager&) = delete;
    CCtrlDevManager& operator=(const CCtrlDevManager&) = delete;

    // The first caller wins, for the function and the user data each.
    void SetViewConnectCallback(DevNotifyFn pfnConnect, void* pUserData);
    void SetViewDisconnectCallback(DevNotifyFn pfnDisconnect, void* pUserData);
    // Creates the library's device manager and registers the listener.
    int StartListen();

    void AddDeviceToList(IBaseDevice* pDevice, IPhoneScrubCore* pScrubCore);
    // Removes the first entry of that device; nothing when there is none.
    void RemoveDeviceFromList(IBaseDevice* pDevice);
    // How many devices have left the list so far.
    int GetRemovalCount() const { return m_nRemovals; }
    // The entry at nIndex, or (null, null).
    DEVICE_IDENTITY GetDeviceFromList(int nIndex) const;
    int GetDeviceCount() const;

    quint64 GetCurrentConnDevID() const;
    void SetCurrentConnDevID(quint64 ullId);

    // Called by the listener on the library's thread.
    void OnDeviceArrived(IBaseDevice* pDevice);
    void OnDeviceRemoved(IBaseDevice* pDevice);

private:
    DevNotifyFn m_pfnConnect = nullptr;
    DevNotifyFn m_pfnDisconnect = nullptr;
    CCtrlDevConnNotifyCallback m_obNotifyCallback;
    void* m_pConnectUserData = nullptr;
    void* m_pDisconnectUserData = nullptr;
    IDeviceManager* m_pDeviceManager = nullptr;
    quint64 m_ullCurConnDevID = 0;
    QList<DEVICE_IDENTITY> m_obLDevice;
    std::atomic<int> m_nRemovals { 0 };
    mutable QMutex m_obListMutex;
    // Keeps arrival and removal reports in the library's order.
    QMutex m_obNotifyMutex;
};
