// The record views on the scan result page of the main window, on a demo
// device: ticks given in the views (or a category box) decide what the erase
// takes from the device's backup.

#include "../shell/ShellFixture.h"

#include "AppStartUp.h"
#include "CController.h"
#include "CGlobalData.h"
#include "CStrangeCheckbox.h"
#include "CTaskCallback.h"
#include "CallLogView.h"
#include "CallendarView.h"
#include "EraseSafeConfirm.h"
#include "EraseTabPage.h"
#include "KZEraseDeletedFilesModel.h"
#include "KZErasePrivateDataModel.h"
#include "KZCustomNOButton.h"
#include "KZScanResultView.h"
#include "KZStyleCheckBoxDH.h"
#include "KZStyleTabelWidgetCheckBox.h"
#include "MainView.h"
#include "Note.h"
#include "SafariCache.h"
#include "SafariHistory.h"
#include "ScanningData.h"

#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTranslator>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

namespace {

// Global because main sets it up before the application and the test object exist, while the tests
// use it later.
ShellFixture g_obFixture;
// The demo device, shared by the two erase tests. nothingFound unplugs it, so that test has to
// stay the last one.
const QString kUdid = QStringLiteral("RECORDROADS1");

CGlobalData* store()
{
    return CGlobalData::GetInstance();
}

// Looks the key up in column 3 of the top-level nodes. Returns null when the tree has no such
// node.
QTreeWidgetItem* node(KZScanResultView* pPage, const QString& strKey)
{
    QTreeWidget* pTree = pPage->form().treeWidget_Scan_Type;
    for (int i = 0; i < pTree->topLevelItemCount(); ++i)
        if (pTree->topLevelItem(i)->text(3) == strKey)
            return pTree->topLevelItem(i);
    return nullptr;
}

// Opens the kind's view as a click on its node does; the view shown.
template <class View> View* open(KZScanResultView* pPage, const QString& strKey)
{
    QTreeWidgetItem* pNode = node(pPage, strKey);
    if (!pNode)
        return nullptr;
    // The signal is sent directly, so the node need not be scrolled into view. Events are then
    // processed so that work queued by the click is done before the view is looked up.
    emit pPage->form().treeWidget_Scan_Type->itemClicked(pNode, 0);
    QCoreApplication::processEvents();
    View* pView = pPage->findChild<View*>();
    // A view that exists but is not on screen counts as not opened. isVisible also needs the page
    // and its parents to be shown.
    return pView && pView->isVisible() ? pView : nullptr;
}

// The click toggles, so the row has to be ticked beforehand. A failed QVERIFY leaves this helper
// alone: the failure is recorded, but the calling test goes on with its next line.
void untickFirst(KZRecordTableView* pView, int nRow = 0)
{
    QVERIFY(pView);
    KZStyleTabelWidgetCheckBox* pCell = pView->RowCheckBox(nRow);
    QVERIFY(pCell);
    QTest::mouseClick(pCell->box()->findChild<QWidget*>(QStringLiteral("widgetCheckBoxButton")),
        Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(pCell->checkState(), Qt::Unchecked);
}

// Works on any of the store's lists whose records have a bChecked member.
template <class R> int ticked(const QList<R>& obList)
{
    return int(std::count_if(obList.begin(), obList.end(), [](const R& r) { return r.bChecked; }));
}

} // namespace

// The tests share one main window and one worker, and they depend on their order: both erase tests
// use the demo device, then nothingFound replaces it with an empty one.
class TstRecordRoads : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void erasePrivateData();
    void eraseDeletedFiles();
    void nothingFound();

private:
    KZScanResultView* scan(ModelIndex eModel, bool bUntickEventDuringScan);
    void erase(EraseSafeConfirm* pConfirm, int nArg);
    // Released in cleanupTestCase, while the application object still exists.
    std::unique_ptr<MainView> m_pView;
};

void TstRecordRoads::initTestCase()
{
    QVERIFY(ShellFixture::CopyBesideExecutable());
    // Translation and skin are set up before the main window is built. The translator is a child
    // of qApp, which deletes it.
    AppStartUp::DefaultQmFile(new QTranslator(qApp), qApp);
    AppStartUp::SetUpSkin();
    m_pView.reset(new MainView);
    m_pView->show();
    QVERIFY(g_obFixture.MakeDevice(
        kUdid, { "--preset", "demo", "--seed", "14", "--apps=0", "--files=0", "--large-files=0" }));
    QCOMPARE(g_obFixture.Vdevice({ "plug", kUdid }), 0);
    // The window moves to this model once it has taken up the plugged device. A scan started
    // earlier would have no device to work on.
    QVERIFY(ShellFixture::WaitFor(
        [this] { return m_pView->GetCurrentModelIndex() == eOneKeyClearModel; }, 60000));
}

void TstRecordRoads::cleanupTestCase()
{
    m_pView.reset();
}

// Qt Test calls this after each test function, including a failed one, so a broken test does not
// leave its mode open for the next.
void TstRecordRoads::cleanup()
{
    // Back to the start pages, so the next mode opens without a question.
    KZErasePrivateDataModel::GetInstance()->SwitchPage(EP_START);
    KZEraseDeletedFilesModel::GetInstance()->SwitchPage(EP_START);
}

// Opens the mode, starts its scan from the start page and returns the result page when the scan
// has fully ended. Null means that a wait timed out or a step failed, so callers check it first.
// With bUntickEventDuringScan the first calendar event is unticked while the scan still runs.
KZScanResultView* TstRecordRoads::scan(ModelIndex eModel, bool bUntickEventDuringScan)
{
    KZScanResultView* pPage = eModel == eErasePrivateDataModel
        ? KZErasePrivateDataModel::GetInstance()->GetScanResultView()
        : KZEraseDeletedFilesModel::GetInstance()->GetScanResultView();
    EraseTabPage* pStart = eModel == eErasePrivateDataModel
        ? KZErasePrivateDataModel::GetInstance()->GetEraseTabPage()
        : KZEraseDeletedFilesModel::GetInstance()->GetEraseTabPage();
    m_pView->SwitchModel(eModel);
    pStart->slotNext();
    if (bUntickEventDuringScan) {
        // The calendar has loaded, the scan is not over yet.
        if (!ShellFixture::WaitFor(
                [pPage] {
                    // The end of the scan also stops this wait, so a scan that finishes too soon
                    // does not use up the 120 seconds. The check after the wait then gives up,
                    // because the event could no longer be unticked during the scan.
                    return pPage->KindReported(KZScanResultView::SK_CALENDAR) || ScanIsOverFlag;
                },
                120000))
            return nullptr;
        if (ScanIsOverFlag)
            return nullptr;
        auto* pEvents = open<CallendarView>(pPage, QStringLiteral("Calendar"));
        if (!pEvents || !pEvents->RowCheckBox(0))
            return nullptr;
        QTest::mouseClick(pEvents->RowCheckBox(0)->box()->findChild<QWidget*>(
                              QStringLiteral("widgetCheckBoxButton")),
            Qt::LeftButton, {}, QPoint(5, 5));
    }
    if (!ShellFixture::WaitFor([] { return ScanIsOverFlag; }, 120000))
        return nullptr;
    // The tree takes its final state with the rest of the end, after its wait.
    const auto& ui = pPage->form();
    if (!ShellFixture::WaitFor([&ui] {
            // The back button has two states, the widget's own and the one from GetBtnState, and
            // both must allow clicks. The idle worker is awaited too, so that no task is still
            // running when the tests read the store.
            return ui.pushButton_2->isHidden() && ui.btnBack->isEnabled()
                && ui.btnBack->GetBtnState() != BS_DISABLED;
        })
        || !kztest::waitWorkerIdle())
        return nullptr;
    return pPage;
}

// Posts the erase directly, without going through the confirm page's buttons, and returns when the
// worker has finished it. nArg is 0 for private data and 1 for deleted files.
void TstRecordRoads::erase(EraseSafeConfirm* pConfirm, int nArg)
{
    // Created before anything is posted, so the marker's signal cannot be missed.
    QSignalSpy obMarker(CTaskCallback::GetInstance(), &CTaskCallback::signalLoadBookMarkData);
    pConfirm->m_mapPostedErase.clear();
    pConfirm->PostEraseSequence(nArg);
    // The worker runs the tasks in order: the marker's load ends after every erase.
    CController::GetInstance()->PostLoadBookMarkDataTask();
    QVERIFY(ShellFixture::WaitFor([&] { return obMarker.count() > 0; }, 120000));
}

void TstRecordRoads::erasePrivateData()
{
    // The last load waits a while, so the scan is still running once the calendar has loaded.
    QCOMPARE(g_obFixture.Vdevice({ "fault", kUdid, "load:wechat", "delay", "ms=4000" }), 0);
    KZScanResultView* pPage = scan(eErasePrivateDataModel, true);
    QVERIFY(pPage);
    // The event unticked during the scan keeps the box partial after it.
    QCOMPARE(pPage->callendarBox->checkState(), Qt::PartiallyChecked);
    // The click on row 0 was written to record 0 of the store and has survived the rest of the
    // scan.
    QVERIFY(!store()->m_obLCalendarInfo.at(0).bChecked);

    // Untick one call, note, history page and cache group.
    untickFirst(open<CallLogView>(pPage, QStringLiteral("Call History")));
    untickFirst(open<Note>(pPage, QStringLiteral("Note")));
    untickFirst(open<SafariHistory>(pPage, QStringLiteral("Safari History")));
    untickFirst(open<SafariCache>(pPage, QStringLiteral("Safari Cache")));
    QCOMPARE(pPage->callLogBox->checkState(), Qt::PartiallyChecked);
    QCOMPARE(pPage->noteBox->checkState(), Qt::PartiallyChecked);
    QCOMPARE(pPage->safariHistoryBox->checkState(), Qt::PartiallyChecked);
    QCOMPARE(pPage->safariCacheBox->checkState(), Qt::PartiallyChecked);
    // The note view ticks the store's records, which the erase reads.
    QVERIFY(!store()->m_obLNoteInfo.at(0).bChecked);
    // Exactly one note was cleared, so the other flags were not touched.
    QCOMPARE(ticked(store()->m_obLNoteInfo), store()->m_obLNoteInfo.size() - 1);

    // State of the device's backup before the erase, to be compared with the same reading
    // afterwards.
    const QJsonObject obBefore = g_obFixture.Kinds(kUdid, true);
    // Counted before the erase, these are the numbers of records that must disappear. With 10
    // calls and one unticked, the count is 9 and one call has to remain.
    const QList<QPair<const char*, int>> obLTicked = {
        { "calendar", ticked(store()->m_obLCalendarInfo) },
        { "calllog", ticked(store()->m_obLCallLogSession) },
        { "notes", ticked(store()->m_obLNoteInfo) },
        { "safari-history", ticked(store()->m_obLSafariHistory) },
        { "cache", ticked(store()->m_obLSafariCache) },
        { "cookies", ticked(store()->m_obLSafariCookie) },
    };
    QVERIFY(store()->m_obLSafariCookie.size() > 0);
    erase(KZErasePrivateDataModel::GetInstance()->GetEraseSafeConfirm(), 0);

    // Exactly the ticked records are gone; deleted ones are left alone.
    const QJsonObject obAfter = g_obFixture.Kinds(kUdid, true);
    for (const auto& obKind : obLTicked) {
        // A kind with nothing ticked would pass the comparison without proving anything.
        QVERIFY2(obKind.second > 0, obKind.first);
        QCOMPARE(ShellFixture::Existing(obBefore, obKind.first)
                - ShellFixture::Existing(obAfter, obKind.first),
            obKind.second);
        QCOMPARE(ShellFixture::Deleted(obAfter, obKind.first),
            ShellFixture::Deleted(obBefore, obKind.first));
    }
    // Cookies were left fully ticked, so none may remain.
    QCOMPARE(ShellFixture::Existing(obAfter, "cookies"), 0);
}

void TstRecordRoads::eraseDeletedFiles()
{
    KZScanResultView* pPage = scan(eEraseDeletedDataModel, false);
    QVERIFY(pPage);
    // Clearing the call history's box keeps its deleted calls.
    QVERIFY(open<CallLogView>(pPage, QStringLiteral("Call History")));
    // One click on a checked category box clears it, and with it the flag of every call in the
    // store.
    QTest::mouseClick(pPage->callLogBox, Qt::LeftButton, {}, QPoint(2, 2));
    QCOMPARE(pPage->callLogBox->checkState(), Qt::Unchecked);
    QCOMPARE(ticked(store()->m_obLCallLogSession), 0);
    // In this mode the tick column is hidden, so the category box makes the choice for the whole
    // kind.
    QVERIFY(
        open<CallendarView>(pPage, QStringLiteral("Calendar"))->RecordTable()->isColumnHidden(0));

    const QJsonObject obBefore = g_obFixture.Kinds(kUdid, true);
    erase(KZEraseDeletedFilesModel::GetInstance()->GetEraseSafeConfirm(), 1);
    const QJsonObject obAfter = g_obFixture.Kinds(kUdid, true);
    // There must be deleted calls to begin with, or their unchanged number would mean nothing.
    QVERIFY(ShellFixture::Deleted(obBefore, "calllog") > 0);
    QCOMPARE(ShellFixture::Deleted(obAfter, "calllog"), ShellFixture::Deleted(obBefore, "calllog"));
    // These kinds stayed ticked: their deleted records must be gone and their existing ones
    // unchanged, the reverse of the private data erase.
    for (const char* pszKind : { "calendar", "notes", "safari-history" }) {
        QVERIFY2(ShellFixture::Deleted(obBefore, pszKind) > 0, pszKind);
        QCOMPARE(ShellFixture::Deleted(obAfter, pszKind), 0);
        QCOMPARE(
            ShellFixture::Existing(obAfter, pszKind), ShellFixture::Existing(obBefore, pszKind));
    }
}

void TstRecordRoads::nothingFound()
{
    // An empty device in place of the demo one.
    QCOMPARE(g_obFixture.Vdevice({ "unplug", kUdid }), 0);
    // Waiting for the connect page makes sure the unplugging has been handled before the second
    // device is plugged in.
    QVERIFY(ShellFixture::WaitFor(
        [this] { return m_pView->GetCurrentModelIndex() == eDeviceConnectModel; }, 60000));
    const QString strEmpty = QStringLiteral("RECORDROADS2");
    QVERIFY(g_obFixture.CreateDevice(strEmpty));
    QCOMPARE(g_obFixture.Vdevice({ "plug", strEmpty }), 0);
    QVERIFY(ShellFixture::WaitFor(
        [this] { return m_pView->GetCurrentModelIndex() == eOneKeyClearModel; }, 60000));
    KZScanResultView* pPage = scan(eErasePrivateDataModel, false);
    QVERIFY(pPage);
    auto* pPanel = pPage->findChild<ScanningData*>();
    QVERIFY(pPanel);
    // The page is found even when hidden, so its visibility is checked apart from its texts.
    QVERIFY(pPanel->isVisible());
    QVERIFY(pPanel->form().widget->isVisible());
    QCOMPARE(pPanel->form().labelTitle->text(), QStringLiteral("No data scanned"));
    QCOMPARE(pPanel->form().labelDesc->text(),
        QStringLiteral("No data scanned? Please confirm your device can be backed up via Itunes."));
    QVERIFY(!pPanel->form().labelImageMax->pixmap(Qt::ReturnByValue).isNull());
}

// Written out instead of QTEST_MAIN because the fixture has to be set up before the QApplication
// is created. If that fails, no test runs and the program returns 1.
int main(int argc, char* argv[])
{
    if (!g_obFixture.Init())
        return 1;
    QApplication obApp(argc, argv);
    TstRecordRoads obTest;
    return QTest::qExec(&obTest, argc, argv);
}

#include "tst_recordroads.moc"
