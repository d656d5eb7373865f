#pragma once

#include "../shell/ShellFixture.h"

#include <QString>
#include <QStringList>

#include <memory>

class KZCustomNOButton;
class KZModeModel;
class KZScanResultView;
class MainView;
class QTreeWidgetItem;

// The main window on a virtual device for the scans of "Erase Deleted
// Files" (mode 2) and "Erase Private Data" (mode 3).
class ScanRoad : public ShellFixture {
public:
    // Builds the main window; call after the application object exists.
    bool Start();
    void Stop();
    MainView* View() const { return m_pView.get(); }

    // Makes a device of the preset and plugs it; waits for the 1-Click page.
    bool Connect(const QString& strUdid, const QString& strPreset = QStringLiteral("demo"),
        const QStringList& obLCreate = {});
    bool Unplug(const QString& strUdid);
    // Unplugs every device Connect plugged; true when none was left.
    bool UnplugAll();

    static KZScanResultView* Result(int nMode);
    static KZModeModel* Model(int nMode);
    // The tab, then the start page's "Scan".
    void ClickScan(int nMode);
    // The end of the scan has shown the result.
    static bool ResultShown(int nMode);
    bool WaitResult(int nMode, int nTimeoutMs = 120000);

    static QStringList Keys(int nMode);
    static QTreeWidgetItem* Node(int nMode, const QString& strKey);
    // The count a node shows, -1 without the node.
    static int Count(int nMode, const QString& strKey);
    static bool Enabled(KZCustomNOButton* pButton);
    int EnabledTabs() const;

private:
    std::unique_ptr<MainView> m_pView;
    QStringList m_obLPlugged;
};
