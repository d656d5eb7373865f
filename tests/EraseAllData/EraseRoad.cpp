/*
 * Drives the real main window with virtual devices and waits until the window has followed.
 * RoadWindow has to be started before a device is made, because plugging in waits on the view, and
 * a plugged device is released before Stop destroys that view. plugIn and unplug join the device
 * command with a wait on the tabs, and PageLog notes page changes meanwhile.
 */
#include "EraseRoad.h"

#include "AppStartUp.h"
#include "KZModeModel.h"
#include "KZTabControlWidget.h"
#include "MainView.h"

#include <Platform.h>

#include <QStackedWidget>

namespace kztest {

// Defined here because the header only declares MainView, and deleting the view needs the complete
// class.
RoadWindow::~RoadWindow() = default;

bool RoadWindow::Start()
{
    if (!ShellFixture::CopyBesideExecutable())
        return false;
    AppStartUp::SetUpSkin();
    m_pView.reset(new MainView);
    m_pView->show();
    return true;
}

void RoadWindow::Stop()
{
    m_pView.reset();
}

void RoadWindow::Release()
{
    if (!m_strUdid.isEmpty())
        unplug(m_obFixture, m_pView.get(), m_strUdid);
    // Cleared even if the unplugging failed, so a second Release does nothing.
    m_strUdid.clear();
}

bool RoadWindow::MakeDevice(const QString& strUdid, const QString& strPreset,
    const QStringList& obLSettings, const std::function<void(const QString&)>& fnPrepare)
{
    // Noted before the device is made, so Release also covers one whose plugging in failed
    // halfway.
    m_strUdid = strUdid;
    if (!m_obFixture.MakeDevice(strUdid, { "--preset", strPreset }, obLSettings))
        return false;
    // The folder is changed before the plug, so the window never connects to a device that is only
    // half prepared.
    if (fnPrepare)
        fnPrepare(m_obFixture.DeviceDir(strUdid));
    return plugIn(m_obFixture, m_pView.get(), strUdid);
}

bool RoadWindow::WaitPage(const KZModeModel* pModel, int nPage, int nTimeoutMs)
{
    return ShellFixture::WaitFor(
        [pModel, nPage] { return pModel->CurrentPageIndex() == nPage; }, nTimeoutMs);
}

PageLog::PageLog(const QList<const KZModeModel*>& obLModels)
{
    for (const KZModeModel* pModel : obLModels) {
        const QString strModel = QString::fromLatin1(pModel->metaObject()->className());
        // Only the model's direct child is taken, not a stack nested in one of its pages. The page
        // already showing is not logged, as the signal tells of changes only.
        m_obLConnections << QObject::connect(
            pModel->findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly),
            &QStackedWidget::currentChanged,
            [this, strModel](int nPage) { m_obLShown << strModel + " " + QString::number(nPage); });
    }
}

PageLog::~PageLog()
{
    // The lambdas hold this, so they must not outlive the log.
    for (const QMetaObject::Connection& obConnection : qAsConst(m_obLConnections))
        QObject::disconnect(obConnection);
}

int enabledTabs(MainView* pView)
{
    int n = 0;
    for (int i = 0; i < pView->TabBar()->GetTabControlBtnNum(); ++i)
        n += pView->TabBar()->GetTabBtnPointer(i)->isEnabled() ? 1 : 0;
    return n;
}

bool plugIn(const ShellFixture& obFixture, MainView* pView, const QString& strUdid)
{
    if (obFixture.Vdevice({ "plug", strUdid }) != 0)
        return false;
    return ShellFixture::WaitFor([pView] {
        return pView->GetCurrentModelIndex() == eOneKeyClearModel && enabledTabs(pView) == 5;
    });
}

bool unplug(const ShellFixture& obFixture, MainView* pView, const QString& strUdid)
{
    if (obFixture.Vdevice({ "unplug", strUdid }) != 0)
        return false;
    return ShellFixture::WaitFor([pView] { return enabledTabs(pView) == 0; });
}

QStringList checkedFolders(const ShellFixture& obFixture, const QString& strUdid)
{
    return { obFixture.DeviceDir(strUdid),
        QString::fromStdString(platform::backupCacheDir()) + "/" + strUdid,
        QString::fromStdString(platform::libraryPath("Library/Application Support/vestrel")),
        QString::fromStdString(platform::userDataDir()) };
}

} // namespace kztest
