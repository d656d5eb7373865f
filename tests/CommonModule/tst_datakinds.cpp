// The table of data kinds against the pages that read it: every node of each
// mode's tree is a kind of the table with the page's box for it, every kind
// of the tree is posted, and every kind a mode posts is awaited by the wait
// page through its own erase signal and shown by the erasing grid.

#include "../shell/ShellFixture.h"

#include "AppStartUp.h"
#include "CEraseDataWid.h"
#include "CStrangeCheckbox.h"
#include "CTaskCallback.h"
#include "DataKinds.h"
#include "DeviceRestartView.h"
#include "EraseModelAccess.h"
#include "ErasePageDefines.h"
#include "KZEraseDeletedFilesModel.h"
#include "KZErasePrivateDataModel.h"
#include "KZModel.h"
#include "KZScanResultView.h"
#include "MainView.h"

#include <QApplication>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTranslator>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

namespace {
ShellFixture g_obFixture;
}

class TstDataKinds : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void coversTreeAndPosting_data();
    void coversTreeAndPosting();

private:
    std::unique_ptr<MainView> m_pView;
};

void TstDataKinds::initTestCase()
{
    QVERIFY(ShellFixture::CopyBesideExecutable());
    AppStartUp::DefaultQmFile(new QTranslator(qApp), qApp);
    AppStartUp::SetUpSkin();
    m_pView.reset(new MainView);
    m_pView->show();
}

void TstDataKinds::cleanupTestCase()
{
    m_pView.reset();
}

void TstDataKinds::coversTreeAndPosting_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("nodes");
    QTest::addColumn<int>("steps");
    QTest::newRow("Erase Deleted Files") << int(eEraseDeletedDataModel) << 14 << 15;
    QTest::newRow("Erase Private Data") << int(eErasePrivateDataModel) << 18 << 18;
}

void TstDataKinds::coversTreeAndPosting()
{
    QFETCH(int, model);
    QFETCH(int, nodes);
    QFETCH(int, steps);
    m_pView->SwitchModel(ModelIndex(model));
    KZScanResultView* pPage = eraseaccess::ScanResultOf(model);
    QVERIFY(pPage);
    const int nMode = pPage->Mode();

    // The tree: each node is a kind with the page's box of that kind, in the
    // mode's order.
    QTreeWidget* pTree = pPage->form().treeWidget_Scan_Type;
    QList<DataKinds::ScanKind> obLTree;
    for (int i = 0; i < pTree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* pItem = pTree->topLevelItem(i);
        const QString strKey = pItem->data(3, Qt::DisplayRole).toString();
        const int nKind = DataKinds::KindOfTreeKey(strKey);
        QVERIFY2(nKind >= 0, qPrintable(strKey));
        QVERIFY(pPage->KindBox(DataKinds::ScanKind(nKind)));
        QCOMPARE(pTree->itemWidget(pItem, 0), pPage->KindBox(DataKinds::ScanKind(nKind)));
        obLTree.append(DataKinds::ScanKind(nKind));
    }
    QCOMPARE(obLTree.size(), nodes);
    QCOMPARE(obLTree, DataKinds::TreeOrder(nMode));

    // The posting: every kind of the tree has a step, each step a key of its
    // own and the controller operation of its kind of step.
    const QList<DataKinds::ScanKind>& obLSteps = DataKinds::PostingOrder(nMode);
    QCOMPARE(obLSteps.size(), steps);
    for (DataKinds::ScanKind eKind : obLTree)
        QVERIFY2(obLSteps.contains(eKind), DataKinds::Kind(eKind).pszKey);
    QMap<QString, bool> mapPosted;
    for (DataKinds::ScanKind eKind : obLSteps) {
        const DataKinds::Row& stKind = DataKinds::Kind(eKind);
        QVERIFY(stKind.pszEraseKey);
        QVERIFY2(!mapPosted.contains(stKind.pszEraseKey), stKind.pszEraseKey);
        mapPosted.insert(stKind.pszEraseKey, true);
        QVERIFY2(
            DeviceRestartView::CategoryKeys().contains(stKind.pszEraseKey), stKind.pszEraseKey);
        switch (stKind.ePost) {
        case DataKinds::PS_IDS:
            QVERIFY(stKind.pfnPostIds && stKind.PostSource(nMode).pfnVisit);
            break;
        case DataKinds::PS_ALL:
            QVERIFY(stKind.pfnPostAll && stKind.PostSource(nMode).pfnCount);
            break;
        case DataKinds::PS_ACCOUNTS:
            QVERIFY(stKind.pfnPostAccounts && stKind.PostSource(nMode).HasAccounts());
            break;
        case DataKinds::PS_NONE:
            QFAIL(stKind.pszEraseKey);
        }
    }

    // The wait page waits for every posted kind, shows a cell for each, marks
    // each done at its own erase signal and ends with the last one.
    DeviceRestartView* pWait = eraseaccess::EraseWaitPageOf(model);
    QVERIFY(pWait);
    QVERIFY(pWait->ResetData(&mapPosted));
    const CEraseDataWid* pGrid = pWait->form().widget_restart;
    QStringList obLCells = pGrid->ItemKeys();
    obLCells.sort();
    QCOMPARE(obLCells, mapPosted.keys());
    // The page stays: the page it asks for is only read.
    KZModel* pModel = model == eEraseDeletedDataModel
        ? static_cast<KZModel*>(KZEraseDeletedFilesModel::GetInstance())
        : static_cast<KZModel*>(KZErasePrivateDataModel::GetInstance());
    QObject::disconnect(pWait, &DeviceRestartView::SignalSwitchPage, pModel, nullptr);
    auto reconnect = qScopeGuard([pWait, pModel] {
        QObject::connect(pWait, &DeviceRestartView::SignalSwitchPage, pModel, &KZModel::SwitchPage);
    });
    QSignalSpy obPages(pWait, &DeviceRestartView::SignalSwitchPage);
    CTaskCallback* pHub = CTaskCallback::GetInstance();
    for (DataKinds::ScanKind eKind : obLSteps) {
        const DataKinds::Row& stKind = DataKinds::Kind(eKind);
        QVERIFY2(pWait->IsWaiting(), stKind.pszEraseKey);
        QCOMPARE(pGrid->ItemState(stKind.pszEraseKey), CEraseDataWid::IS_PENDING);
        emit(pHub->*stKind.pfnEraseSignal)(14, 0);
        QCoreApplication::processEvents();
        QCOMPARE(pGrid->ItemState(stKind.pszEraseKey), CEraseDataWid::IS_DONE);
    }
    QVERIFY(!pWait->IsWaiting());
    QCOMPARE(obPages.count(), 1);
    QCOMPARE(obPages.at(0).at(0).toInt(), int(EP_RESTARTING));
}

int main(int argc, char* argv[])
{
    if (!g_obFixture.Init())
        return 1;
    QApplication obApp(argc, argv);
    TstDataKinds obTest;
    return QTest::qExec(&obTest, argc, argv);
}

#include "tst_datakinds.moc"
