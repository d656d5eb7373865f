// One-click scans on a virtual device: posting order and counts, item
// reports per kind, the device-lock question (retry, give up), a cancel of
// all tasks, and posts without a device.

#include <QtTest>

#include <kzdriver/kzdriver.h>

#include "CController.h"
#include "CGlobalData.h"
#include "CTaskCallback.h"
#include "DeviceRoadFixture.h"
#include "WorkerIdle.h"

namespace {

// One hub report of a scan, in arrival order.
struct ScanEvent {
    // Tells which of the two signals made the entry and so which fields are filled: the kind and
    // count for an end, the text, value and page for a report.
    bool bEnd = false; // signalOneKeyScanRespond, else signalOneKeyScanProcess
    QString strText;
    qlonglong llValue = 0;
    void* pPage = nullptr;
    int nKind = 0;
    int nCount = 0;
};

const char kUdid[] = "SCAN-1";

} // namespace

// Both scan signals are written into one list, so the order between the items of a scan and its
// end can be checked. The first test runs without a device and then plugs in the one that the
// later tests use, so it has to stay first.
class TstOneKeyScan : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void postsNothingWithoutDevice();
    void postingOrderAndCounts_data();
    void postingOrderAndCounts();
    void itemsReportedPerKind();
    void lockQuestion_data();
    void lockQuestion();
    void cancelAllStillEndsEveryScan();

private:
    QList<ScanEvent> Ends() const;
    bool WaitForEnds(int nCount, int nTimeoutMs = 60000);
    bool WaitForMarker(const QString& strText, int nTimeoutMs = 30000);
    int CountMarkers(const QString& strText) const;

    DeviceRoadFixture m_obRoad;
    QList<ScanEvent> m_obLEvents;
    int m_nPage = 0; // its address stands for the requesting page
};

void TstOneKeyScan::initTestCase()
{
    QVERIFY(m_obRoad.Init());
    CTaskCallback* pHub = CTaskCallback::GetInstance();
    // Both signals are received in the test's thread and appended to the same list; two separate
    // lists would lose which item came before which end.
    connect(pHub, &CTaskCallback::signalOneKeyScanProcess, this,
        [this](QString strText, qlonglong llValue, void* pPage) {
            ScanEvent stEvent;
            stEvent.strText = strText;
            stEvent.llValue = llValue;
            stEvent.pPage = pPage;
            m_obLEvents.append(stEvent);
        });
    connect(pHub, &CTaskCallback::signalOneKeyScanRespond, this, [this](int nKind, int nCount) {
        ScanEvent stEvent;
        stEvent.bEnd = true;
        stEvent.nKind = nKind;
        stEvent.nCount = nCount;
        m_obLEvents.append(stEvent);
    });
}

void TstOneKeyScan::init()
{
    m_obLEvents.clear();
    // The answer is static and outlives a test, so one left over from an earlier row is dropped
    // here.
    CTaskCallback::SetMakeSure(MAKE_SURE_NONE);
}

QList<ScanEvent> TstOneKeyScan::Ends() const
{
    QList<ScanEvent> obLEnds;
    for (const ScanEvent& stEvent : m_obLEvents) {
        if (stEvent.bEnd)
            obLEnds.append(stEvent);
    }
    return obLEnds;
}

// Returns true once at least nCount ends are in, and at once for 0. Surplus ends are accepted, so
// a test that needs the exact number compares it after the worker has come to rest.
bool TstOneKeyScan::WaitForEnds(int nCount, int nTimeoutMs)
{
    QElapsedTimer obTimer;
    obTimer.start();
    while (Ends().size() < nCount && obTimer.elapsed() < nTimeoutMs)
        QTest::qWait(50);
    return Ends().size() >= nCount;
}

// The text of a report doubles as a marker: DEVICE-LOCK and VIEWRETURN arrive through the same
// signal as the items.
int TstOneKeyScan::CountMarkers(const QString& strText) const
{
    int nCount = 0;
    for (const ScanEvent& stEvent : m_obLEvents)
        nCount += !stEvent.bEnd && stEvent.strText == strText;
    return nCount;
}

bool TstOneKeyScan::WaitForMarker(const QString& strText, int nTimeoutMs)
{
    QElapsedTimer obTimer;
    obTimer.start();
    while (CountMarkers(strText) == 0 && obTimer.elapsed() < nTimeoutMs)
        QTest::qWait(50);
    return CountMarkers(strText) > 0;
}

void TstOneKeyScan::postsNothingWithoutDevice()
{
    // Checks the precondition of this test: no device has been connected yet.
    QVERIFY(!m_obRoad.Core());
    ScanResultset& stSet = CGlobalData::GetInstance()->m_stScanResultset;
    // A placeholder record. It must still be there after the post, which shows that a refused post
    // does not empty the lists.
    stSet.m_obLCrashLogs.append(ScanResultInfo());
    QCOMPARE(CController::GetInstance()->PostOneKeyScanTask(0x1F, &m_nPage), 0);
    QCOMPARE(stSet.m_obLCrashLogs.size(), 1); // nothing emptied either
    QCOMPARE(CController::GetInstance()->PostOneKeyClearTask(OKT_CRASH_LOGS), 0);
    QCOMPARE(CController::GetInstance()->GetActiveTaskKinds(), 0);
    // The placeholder is removed so that it does not turn up in a later count.
    stSet.m_obLCrashLogs.clear();

    // The device of every further test.
    QVERIFY(m_obRoad.CreateDevice(kUdid));
    QVERIFY(m_obRoad.PlugAndConnect(kUdid));
}

void TstOneKeyScan::postingOrderAndCounts_data()
{
    QTest::addColumn<int>("flag");
    QTest::addColumn<QList<int>>("kinds");
    // 0x1F is 0x1, 0x2, 0x4, 0x8 and 0x10 together. The junk bit 0x1 stands for five kinds and the
    // photo bit 0x4 for two, which makes 5 + 1 + 2 + 1 + 1 = 10 scans, in the order listed.
    QTest::newRow("quick scan") << 0x1F
                                << QList<int> { 0x20, 0x40, 0x80, 0x100, 0x200, 0x2, 0x800, 0x400,
                                       0x8, 0x10 };
    QTest::newRow("junk group") << 0x1 << QList<int> { 0x20, 0x40, 0x80, 0x100, 0x200 };
    QTest::newRow("photo group") << 0x4 << QList<int> { 0x800, 0x400 };
    QTest::newRow("large files") << 0x8 << QList<int> { 0x8 };
    // 0x20 and 0x800 are kinds that a group scan reports, yet as a flag they post nothing.
    QTest::newRow("single kinds are not groups") << (0x20 | 0x800) << QList<int> {};
}

void TstOneKeyScan::postingOrderAndCounts()
{
    QVERIFY(m_obRoad.HasScanners());
    QFETCH(int, flag);
    QFETCH(QList<int>, kinds);
    ScanResultset& stSet = CGlobalData::GetInstance()->m_stScanResultset;
    // Stale results of every list the scans empty whatever the flag.
    for (QList<ScanResultInfo>* pList :
        { &stSet.m_obLCrashLogs, &stSet.m_obLDownloadedTempFiles, &stSet.m_obLITunesCaches,
            &stSet.m_obLPhotoCaches, &stSet.m_obLUserStorageFiles, &stSet.m_obLCacheFiles })
        pList->append(ScanResultInfo());

    QCOMPARE(CController::GetInstance()->PostOneKeyScanTask(flag, &m_nPage), kinds.size());
    QVERIFY(WaitForEnds(kinds.size()));
    // WaitForEnds is content with enough ends; once the worker is idle, an extra one would show up
    // in the comparison.
    QVERIFY(kztest::waitWorkerIdle());
    QList<int> obLKinds;
    for (const ScanEvent& stEvent : Ends())
        obLKinds.append(stEvent.nKind);
    QCOMPARE(obLKinds, kinds);
    // With no scan posted nothing fills the lists again, so the stale records must be gone because
    // of the post itself.
    if (kinds.isEmpty())
        QVERIFY(stSet.m_obLCrashLogs.isEmpty() && stSet.m_obLCacheFiles.isEmpty());
}

void TstOneKeyScan::itemsReportedPerKind()
{
    QVERIFY(m_obRoad.HasScanners());
    QCOMPARE(CController::GetInstance()->PostOneKeyScanTask(0x1F, &m_nPage), 10);
    QVERIFY(WaitForEnds(10, 120000));
    const ScanResultset& stSet = CGlobalData::GetInstance()->m_stScanResultset;
    // Read only after the ten ends, when the lists are filled. It maps each kind to the size of
    // its list.
    const QMap<int, int> mapListSizes { { 0x20, stSet.m_obLUserStorageFiles.size() },
        { 0x40, stSet.m_obLPhotoCaches.size() }, { 0x80, stSet.m_obLDownloadedTempFiles.size() },
        { 0x100, stSet.m_obLCrashLogs.size() }, { 0x200, stSet.m_obLITunesCaches.size() },
        { 0x2, stSet.m_obLCacheFiles.size() }, { 0x800, stSet.m_obLCompressPhotos.size() },
        { 0x400, stSet.m_obLExportPhotos.size() }, { 0x8, stSet.m_obLLargeFiles.size() },
        { 0x10, stSet.m_obLApps.size() } };

    // The items of a kind come before its end; each end counts its list.
    QList<ScanEvent> obLItems;
    int nTotal = 0;
    // Items are gathered until an end comes, which must count exactly those: two items, an end
    // with 2, one item, an end with 1. This holds because the scans run one after another and
    // their items do not mix.
    for (const ScanEvent& stEvent : m_obLEvents) {
        if (!stEvent.bEnd) {
            obLItems.append(stEvent);
            continue;
        }
        QCOMPARE(stEvent.nCount, mapListSizes.value(stEvent.nKind));
        QCOMPARE(obLItems.size(), stEvent.nCount);
        for (const ScanEvent& stItem : obLItems) {
            // Only the app scan carries the requesting page.
            QCOMPARE(
                stItem.pPage, stEvent.nKind == OKT_APP ? static_cast<void*>(&m_nPage) : nullptr);
            // Photos to compress are reported with the value 0.
            if (stEvent.nKind == OKT_PHOTO_COMPRESS)
                QCOMPARE(stItem.llValue, 0LL);
        }
        nTotal += stEvent.nCount;
        obLItems.clear();
    }
    // Without this check a device with no files at all would pass the loop above.
    QVERIFY2(nTotal > 0, "the demo device has files to clean");
    // Apps must start unticked, since a tick is what selects an app for uninstalling.
    for (int i = 0; i < stSet.m_obLApps.size(); ++i)
        QVERIFY(!stSet.m_obLApps.at(i).bChecked);
    for (const AppResultInfo& stApp : stSet.m_obLApps)
        QCOMPARE(stApp.llTotalSize, stApp.llAppSize + stApp.llDataSize);
}

void TstOneKeyScan::lockQuestion_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("unlocked, retry") << int(MAKE_SURE_OK);
    QTest::newRow("give up") << int(MAKE_SURE_CANCEL);
}

void TstOneKeyScan::lockQuestion()
{
    QVERIFY(m_obRoad.HasScanners());
    QFETCH(int, answer);
    QCOMPARE(m_obRoad.Vdevice({ "set", kUdid, "passcodeset=1" }), 0);
    QCOMPARE(m_obRoad.Vdevice({ "lock", kUdid }), 0);
    // An answer left from an earlier question does not answer this one.
    CTaskCallback::SetMakeSure(MAKE_SURE_OK);
    QCOMPARE(CController::GetInstance()->PostOneKeyScanTask(OKT_APP, &m_nPage), 1);
    QVERIFY2(WaitForMarker("DEVICE-LOCK"), "the app scan asks the lock question");
    QTest::qWait(2500); // repeated questions stay unanswered and unasked
    // Still a single marker after 2.5 seconds: a waiting scan does not repeat its question.
    QCOMPARE(CountMarkers("DEVICE-LOCK"), 1);
    // The MAKE_SURE_OK set before the post is gone, so asking the question resets the answer.
    QCOMPARE(CTaskCallback::GetMakeSure(), int(MAKE_SURE_NONE));
    QVERIFY(Ends().isEmpty());

    // The answer is taken once; a device still locked asks again.
    CTaskCallback::SetMakeSure(answer);
    // The scan puts the answer back to MAKE_SURE_NONE when it takes it, which shows here that it
    // was read.
    QTRY_COMPARE_WITH_TIMEOUT(CTaskCallback::GetMakeSure(), int(MAKE_SURE_NONE), 10000);
    if (answer == MAKE_SURE_OK) {
        // The device is still locked after the first retry, so a second question follows and the
        // scan goes on waiting.
        QTRY_COMPARE_WITH_TIMEOUT(CountMarkers("DEVICE-LOCK"), 2, 10000);
        QVERIFY(Ends().isEmpty());
        // No second answer is given: the unlocking alone lets the waiting scan go on.
        QCOMPARE(m_obRoad.Vdevice({ "unlock", kUdid }), 0);
    }
    QVERIFY(WaitForEnds(1));
    QCOMPARE(CTaskCallback::GetMakeSure(), int(MAKE_SURE_NONE));
    const int nApps = CGlobalData::GetInstance()->m_stScanResultset.m_obLApps.size();
    // Giving up sends one VIEWRETURN, a retry sends none.
    QCOMPARE(CountMarkers("VIEWRETURN"), answer == MAKE_SURE_OK ? 0 : 1);
    if (answer == MAKE_SURE_OK)
        QVERIFY(nApps > 0);
    // The end matches the list in both rows, also when the scan was given up.
    QCOMPARE(Ends().first().nCount, nApps);
    // After giving up the device is still locked, and the next test needs it unlocked.
    QCOMPARE(m_obRoad.Vdevice({ "unlock", kUdid }), 0);
}

void TstOneKeyScan::cancelAllStillEndsEveryScan()
{
    QVERIFY(m_obRoad.HasScanners());
    CController* pController = CController::GetInstance();
    // 0x1 posts the five junk scans and 0x8 one for large files, six in all.
    QCOMPARE(pController->PostOneKeyScanTask(0x1 | 0x8, &m_nPage), 6);
    pController->PostCancalAllTask();
    // Cancelled scans stop at once but still report their end.
    QVERIFY(WaitForEnds(6));
    QVERIFY(kztest::waitWorkerIdle());
    // Exactly six once the worker is idle: no scan is left without an end and none ends twice.
    // Clears differ, as they stay silent after a cancel.
    QCOMPARE(Ends().size(), 6);

    // A scan posted after the cancel runs normally.
    m_obLEvents.clear();
    // Shows that the cancel does not stick to tasks posted after it.
    QCOMPARE(pController->PostOneKeyScanTask(0x8, &m_nPage), 1);
    QVERIFY(WaitForEnds(1));
    QCOMPARE(Ends().first().nCount,
        CGlobalData::GetInstance()->m_stScanResultset.m_obLLargeFiles.size());
}

QTEST_GUILESS_MAIN(TstOneKeyScan)
#include "tst_oneclick_scan.moc"
