#pragma once

#include "../support/TestHome.h"

#include <QJsonObject>
#include <QSignalSpy>
#include <QStringList>

#include <memory>

class IPhoneScrubCore;
class IPrivacyDataManager;

// The controller on a temporary home and devices root, started the way the
// main window starts it, with virtual devices made and driven by vdevice.
class DeviceRoadFixture : public kztest::TestHome {
public:
    // Sets HOME, the XDG folders and the devices root, then starts the
    // controller listening the way the main window does. Call once per test
    // program.
    bool Init();

    // A device made by vdevice create (unplugged, quick handshake and reboot).
    bool CreateDevice(const QString& strUdid, const QStringList& obLCreateArgs = {},
        const QStringList& obLSettings = {});
    // Plugs the device in, waits for its arrival and a successful connect.
    bool PlugAndConnect(const QString& strUdid);
    // Unplugs every device made here (between tests).
    bool UnplugAll();

    // Backup of the first device; answers the final code (25 done).
    int Backup(int* pParam = nullptr);
    // Restore of the first device's backup; answers the final code (27 done).
    int Restore(int nType, int* pParam = nullptr);
    // After a restore: waits for the device to come back and connects it.
    bool WaitForReturn();

    IPhoneScrubCore* Core() const;
    // Whether the library hands out the one-click scanners and the app
    // manager for the first device (tests skip what it cannot do yet).
    bool HasScanners() const;
    // The first device's data root (its backup once one exists), or null.
    IPrivacyDataManager* PrivacyRoot() const;

private:
    bool WaitForArrivalAndConnect(int nArrivals);
    int WaitForEnd(QSignalSpy& obSpy, int nProgressCode, int* pParam);

    std::unique_ptr<QSignalSpy> m_pArrivals;
    std::unique_ptr<QSignalSpy> m_pConnects;
    int m_nArrivalsBeforeRestore = 0;
    QStringList m_obLUdids;
};
