/*
 * Drives the controller against virtual devices: commands go out through Vdevice and the
 * controller's Post calls, and results come back as CTaskCallback signals recorded by spies. The
 * waits poll those spies in 50 ms steps with QTest::qWait, which keeps the event loop running
 * meanwhile. Init has to succeed first, because it creates the two long-lived spies that the
 * connect and restore paths read. Restore stores the arrival count that WaitForReturn compares
 * with, so WaitForReturn makes sense only after it.
 */
#include "DeviceRoadFixture.h"

#include <QJsonDocument>
#include <QtTest>

#include <kzdriver/kzdriver.h>

#include "CController.h"
#include "CCtrlDevManager.h"
#include "CTaskCallback.h"
#include "DeviceIdentity.h"

namespace {

constexpr int kDeviceTimeoutMs = 30000;
constexpr int kOperationTimeoutMs = 120000;

} // namespace

bool DeviceRoadFixture::Init()
{
    if (!TestHome::Init())
        return false;
    CTaskCallback* pHub = CTaskCallback::GetInstance();
    // Both spies exist before listening starts, so an arrival reported right away is already
    // counted.
    m_pArrivals.reset(new QSignalSpy(pHub, &CTaskCallback::singalDevConnToPC));
    m_pConnects.reset(new QSignalSpy(pHub, &CTaskCallback::signalConnToDev));
    CController* pController = CController::GetInstance();
    pController->SetViewConnectCallback(&CTaskCallback::OnConnect, nullptr);
    pController->SetViewDisconnectCallback(&CTaskCallback::OnDisconnect, nullptr);
    pController->StartControllerListen();
    return true;
}

bool DeviceRoadFixture::CreateDevice(
    const QString& strUdid, const QStringList& obLCreateArgs, const QStringList& obLSettings)
{
    if (!MakeDevice(strUdid, obLCreateArgs, obLSettings))
        return false;
    m_obLUdids.append(strUdid);
    return true;
}

bool DeviceRoadFixture::PlugAndConnect(const QString& strUdid)
{
    // Counted before the plug, since the arrival may be recorded before the wait begins.
    const int nArrivals = m_pArrivals->count();
    if (Vdevice({ "plug", strUdid }) != 0)
        return false;
    return WaitForArrivalAndConnect(nArrivals);
}

bool DeviceRoadFixture::WaitForReturn()
{
    return WaitForArrivalAndConnect(m_nArrivalsBeforeRestore);
}

bool DeviceRoadFixture::WaitForArrivalAndConnect(int nArrivals)
{
    QElapsedTimer obTimer;
    obTimer.start();
    // One timer covers both loops: an arrival after 12 s leaves 18 s for the connect. Running out
    // of time here still posts the connect, but the second loop then ends at once with false.
    while (m_pArrivals->count() == nArrivals && obTimer.elapsed() < kDeviceTimeoutMs)
        QTest::qWait(50);
    // A success recorded by an earlier connect would otherwise satisfy the loop below.
    m_pConnects->clear();
    if (!CController::GetInstance()->PostConnectDevTask())
        return false;
    while (obTimer.elapsed() < kDeviceTimeoutMs) {
        for (const QList<QVariant>& obArgs : *m_pConnects) {
            if (obArgs.at(0).toInt() == DCS_CONNECT_SUCCESS)
                return true;
        }
        QTest::qWait(50);
    }
    return false;
}

bool DeviceRoadFixture::UnplugAll()
{
    // A device rebooting after a restore may come back once more.
    for (int nRound = 0; nRound < 2; ++nRound) {
        for (const QString& strUdid : m_obLUdids)
            Vdevice({ "unplug", strUdid });
        QElapsedTimer obTimer;
        obTimer.start();
        // The unplug results are ignored; what counts is that the controller no longer hands out a
        // core.
        while (Core() && obTimer.elapsed() < kDeviceTimeoutMs)
            QTest::qWait(50);
        QTest::qWait(nRound == 0 ? 1500 : 0);
    }
    return !Core();
}

int DeviceRoadFixture::WaitForEnd(QSignalSpy& obSpy, int nProgressCode, int* pParam)
{
    QElapsedTimer obTimer;
    obTimer.start();
    while (obTimer.elapsed() < kOperationTimeoutMs) {
        for (const QList<QVariant>& obArgs : obSpy) {
            // The first code other than nProgressCode is taken as final, whether it means success
            // or failure. On a timeout the answer is -1 and pParam keeps its old value.
            if (obArgs.at(0).toInt() != nProgressCode) {
                if (pParam)
                    *pParam = obArgs.at(1).toInt();
                return obArgs.at(0).toInt();
            }
        }
        QTest::qWait(50);
    }
    return -1;
}

int DeviceRoadFixture::Backup(int* pParam)
{
    // A spy made per call, before the post, sees no result of an earlier backup and misses none of
    // this one.
    QSignalSpy obSpy(CTaskCallback::GetInstance(), &CTaskCallback::signalBackupDevData);
    CController::GetInstance()->PostBackupDevDataTask();
    return WaitForEnd(obSpy, CBT_BACKUP_PROGRESS, pParam);
}

int DeviceRoadFixture::Restore(int nType, int* pParam)
{
    QSignalSpy obSpy(CTaskCallback::GetInstance(), &CTaskCallback::signalRestoreDevData);
    // The device may reboot and arrive before Restore returns. With 1 arrival noted here,
    // WaitForReturn goes on as soon as the count is no longer 1.
    m_nArrivalsBeforeRestore = m_pArrivals->count();
    CController::GetInstance()->PostRestoreDevDataTask(nType);
    return WaitForEnd(obSpy, CBT_RESTORE_PROGRESS, pParam);
}

IPhoneScrubCore* DeviceRoadFixture::Core() const
{
    return CController::GetInstance()->GetFirstScrubCore();
}

IPrivacyDataManager* DeviceRoadFixture::PrivacyRoot() const
{
    IPrivacyDataManager* pRoot = nullptr;
    if (IPhoneScrubCore* pCore = Core())
        pCore->GetPrivacyDataManager(&pRoot);
    return pRoot;
}

bool DeviceRoadFixture::HasScanners() const
{
    IPhoneScrubCore* pCore = Core();
    IScanManager* pScanner = nullptr;
    IAppManager* pApps = nullptr;
    if (pCore) {
        pCore->GetCacheScanner(&pScanner);
        pCore->GetAppManager(&pApps);
    }
    return pScanner && pApps;
}
