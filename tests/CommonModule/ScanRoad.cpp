/*
 * Drives the real main window through a scan on a virtual device and reads the outcome back from
 * the widgets of the result page. Start has to come first, because the tab, scan and connection
 * methods use the window it creates. Connect then makes and plugs a device, ClickScan opens a mode
 * and presses its scan button, and WaitResult blocks until the result page looks finished. The
 * static readers reach their pages through the two model singletons, and a mode other than
 * eEraseDeletedDataModel is taken as private data.
 */
#include "ScanRoad.h"

#include "AppStartUp.h"
#include "EraseTabPage.h"
#include "KZCustomNOButton.h"
#include "KZEraseDeletedFilesModel.h"
#include "KZErasePrivateDataModel.h"
#include "KZScanResultView.h"
#include "MainView.h"

#include <QApplication>
#include <QTranslator>
#include <QTreeWidget>

bool ScanRoad::Start()
{
    if (!CopyBesideExecutable())
        return false;
    AppStartUp::DefaultQmFile(new QTranslator(qApp), qApp);
    AppStartUp::SetUpSkin();
    m_pView.reset(new MainView);
    m_pView->show();
    return true;
}

void ScanRoad::Stop()
{
    m_pView.reset();
}

bool ScanRoad::Connect(
    const QString& strUdid, const QString& strPreset, const QStringList& obLCreate)
{
    // A device that could not be made is neither plugged nor recorded.
    if (!MakeDevice(strUdid, QStringList { "--preset", strPreset } + obLCreate)
        || Vdevice({ "plug", strUdid }) != 0)
        return false;
    // Recorded before the wait, so UnplugAll also covers a device whose page did not appear in
    // time.
    m_obLPlugged << strUdid;
    return WaitFor([this] {
        return m_pView->GetCurrentModelIndex() == eOneKeyClearModel && EnabledTabs() == 5;
    });
}

bool ScanRoad::UnplugAll()
{
    const bool bNone = m_obLPlugged.isEmpty();
    while (!m_obLPlugged.isEmpty()) {
        // Taken off the list before the command runs, so the loop ends even when an unplug fails.
        const QString strUdid = m_obLPlugged.takeLast();
        Unplug(strUdid);
    }
    return bNone;
}

bool ScanRoad::Unplug(const QString& strUdid)
{
    m_obLPlugged.removeAll(strUdid);
    // After Stop there is no window to watch, and the success of the command is enough.
    return Vdevice({ "unplug", strUdid }) == 0 && (!m_pView || WaitFor([this] {
        return m_pView->GetCurrentModelIndex() == eDeviceConnectModel;
    }));
}

KZScanResultView* ScanRoad::Result(int nMode)
{
    return nMode == eEraseDeletedDataModel
        ? KZEraseDeletedFilesModel::GetInstance()->pScanDeleteFileResultView
        : KZErasePrivateDataModel::GetInstance()->pScanPrivateFileResultView;
}

KZModeModel* ScanRoad::Model(int nMode)
{
    if (nMode == eEraseDeletedDataModel)
        return KZEraseDeletedFilesModel::GetInstance();
    return KZErasePrivateDataModel::GetInstance();
}

void ScanRoad::ClickScan(int nMode)
{
    m_pView->TabBar()->SetCurrentTabButton(nMode);
    m_pView->SwitchModel(nMode);
    EraseTabPage* pStart = nMode == eEraseDeletedDataModel
        ? KZEraseDeletedFilesModel::GetInstance()->m_pEraseTabPage
        : KZErasePrivateDataModel::GetInstance()->m_pEraseTabPage;
    pStart->form().pushButton_scan->click();
}

bool ScanRoad::ResultShown(int nMode)
{
    const KZScanResultView* pResult = Result(nMode);
    return pResult->form().pushButton_2->isHidden() && Enabled(pResult->form().btnBack);
}

bool ScanRoad::WaitResult(int nMode, int nTimeoutMs)
{
    return WaitFor([nMode] { return ResultShown(nMode); }, nTimeoutMs);
}

QStringList ScanRoad::Keys(int nMode)
{
    QStringList obLKeys;
    QTreeWidget* pTree = Result(nMode)->form().treeWidget_Scan_Type;
    for (int i = 0; i < pTree->topLevelItemCount(); ++i)
        obLKeys << pTree->topLevelItem(i)->text(3);
    return obLKeys;
}

QTreeWidgetItem* ScanRoad::Node(int nMode, const QString& strKey)
{
    QTreeWidget* pTree = Result(nMode)->form().treeWidget_Scan_Type;
    for (int i = 0; i < pTree->topLevelItemCount(); ++i) {
        if (pTree->topLevelItem(i)->text(3) == strKey)
            return pTree->topLevelItem(i);
    }
    return nullptr;
}

int ScanRoad::Count(int nMode, const QString& strKey)
{
    QTreeWidgetItem* pItem = Node(nMode, strKey);
    if (!pItem)
        return -1;
    // The count stands in the last brackets: in "Photos (old) (12)" the last '(' is at 13, so
    // mid(14, 2) gives 12. Text that holds no number there counts as 0.
    const QString strText = pItem->text(2);
    const int nOpen = strText.lastIndexOf('(');
    return strText.mid(nOpen + 1, strText.lastIndexOf(')') - nOpen - 1).toInt();
}

bool ScanRoad::Enabled(KZCustomNOButton* pButton)
{
    // The button keeps a state of its own beside the widget's enabled flag, and both have to allow
    // a click.
    return pButton->isEnabled() && pButton->GetBtnState() != BS_DISABLED;
}

int ScanRoad::EnabledTabs() const
{
    int n = 0;
    for (int i = 0; i < m_pView->TabBar()->GetTabControlBtnNum(); ++i)
        n += m_pView->TabBar()->GetTabBtnPointer(i)->isEnabled() ? 1 : 0;
    return n;
}
