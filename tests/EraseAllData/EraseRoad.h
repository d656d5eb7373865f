#pragma once

// Driving an erase mode of the real main window on a virtual device.

#include "../shell/ShellFixture.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QMetaObject>
#include <QStringList>

#include <functional>
#include <memory>

class KZModeModel;
class MainView;

namespace kztest {

// The main window of a road test with the one device it has plugged in.
class RoadWindow {
public:
    explicit RoadWindow(ShellFixture& obFixture)
        : m_obFixture(obFixture)
    {
    }
    ~RoadWindow();

    // Copies the files beside the test, sets the skin up and shows the window.
    bool Start();
    void Stop();
    MainView* View() const { return m_pView.get(); }
    // Unplugs the device made last, if any.
    void Release();
    // Makes the device (vdevice create with the preset, then the settings),
    // lets fnPrepare change its folder and plugs it in.
    bool MakeDevice(const QString& strUdid, const QString& strPreset,
        const QStringList& obLSettings, const std::function<void(const QString&)>& fnPrepare = {});
    static bool WaitPage(const KZModeModel* pModel, int nPage, int nTimeoutMs = 60000);

private:
    ShellFixture& m_obFixture;
    std::unique_ptr<MainView> m_pView;
    QString m_strUdid;
};

// Notes the pages the given mode models show while it lives, as the
// model's class and the page.
class PageLog {
public:
    explicit PageLog(const QList<const KZModeModel*>& obLModels);
    ~PageLog();
    PageLog(const PageLog&) = delete;
    PageLog& operator=(const PageLog&) = delete;
    QStringList Shown() const { return m_obLShown; }

private:
    QList<QMetaObject::Connection> m_obLConnections;
    QStringList m_obLShown;
};

// The main window's tabs that can be clicked.
int enabledTabs(MainView* pView);
// Plugs the device in and waits until the main window has connected it.
bool plugIn(const ShellFixture& obFixture, MainView* pView, const QString& strUdid);
// Unplugs the device and waits until the main window has taken it away.
bool unplug(const ShellFixture& obFixture, MainView* pView, const QString& strUdid);
// The folders a byte-level check looks into: the device's folder, its
// backup cache and the program's data folders.
QStringList checkedFolders(const ShellFixture& obFixture, const QString& strUdid);

} // namespace kztest
