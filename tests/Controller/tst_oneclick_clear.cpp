// One-click clears on a virtual device: each clean kind with its effect on
// the device, export and export-and-delete into the chosen folder,
// compression of every listed photo, app uninstall, failed clears with the
// library's end code, and silence after a cancel of all tasks.

#include <QDir>
#include <QtTest>

#include <kzdriver/kzdriver.h>

#include "CController.h"
#include "CGlobalData.h"
#include "COneKeyKinds.h"
#include "CSkin.h"
#include "CTaskCallback.h"
#include "DeviceRoadFixture.h"
#include "WorkerIdle.h"

namespace {

// One signalOneKeyClearRespond, with what the data pointed to on arrival.
struct ClearEvent {
    // The three numbers are copied as they arrive; nStatus tells whether the event is a report on
    // one file or the end of a clear.
    int nType = 0;
    int nStatus = 0;
    int nEndCode = 0;
    // Kept as a flag and not as the pointer, because the handler deletes some of the records that
    // pData points to.
    bool bData = false;
    qint64 llSize = 0; // of the file record (progress) or of the new record
    QString strPath; // new compression record
    QString strAppId; // new app record
};

const char kUdid[] = "CLEAR-1";

} // namespace

// The tests share one virtual device and one event list. A clear is posted, its signals gather in
// m_obLEvents while the event loop runs, and the checks then read the list. Files and apps removed
// by one test stay gone for the next, so a test scans first and works with what the scan finds.
class TstOneKeyClear : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanKinds_data();
    void cleanKinds();
    void exportTicked_data();
    void exportTicked();
    void exportWithNothingTickedDoesNothing();
    void compressEveryListedPhoto();
    void uninstallTickedApps();
    void failedClearCarriesEndCode_data();
    void failedClearCarriesEndCode();
    void cancelAllSilencesClear();
    void cancelAllSkipsQueuedClears();

private:
    // Runs the scan of one group or kind and waits for its ends.
    void Scan(int nFlag, int nEnds);
    bool WaitForFinish(int nEnds, int nTimeoutMs = 120000);
    int CountStatus(int nStatus) const;
    qulonglong FreeSpace();

    DeviceRoadFixture m_obRoad;
    QList<ClearEvent> m_obLEvents;
    QTemporaryDir m_obExport;
};

void TstOneKeyClear::initTestCase()
{
    QVERIFY(m_obRoad.Init());
    QVERIFY(m_obRoad.CreateDevice(kUdid));
    QVERIFY(m_obRoad.PlugAndConnect(kUdid));
    QVERIFY(m_obRoad.HasScanners());
    // With this as context the lambda runs in the test's thread. A signal sent from another thread
    // is delivered only while the event loop runs, which is why the waits below use QTest::qWait
    // and not a plain sleep.
    connect(CTaskCallback::GetInstance(), &CTaskCallback::signalOneKeyClearRespond, this,
        [this](int nType, int nStatus, void* pData, int nEndCode) {
            ClearEvent stEvent;
            stEvent.nType = nType;
            stEvent.nStatus = nStatus;
            stEvent.nEndCode = nEndCode;
            stEvent.bData = pData != nullptr;
            // Status and type decide what pData points to. A file report carries a CScanFileInfo
            // that is only read here, with one exception: progress of a photo compression carries
            // a ScanResultInfo that this handler takes over and deletes.
            if (pData && (nStatus == CBT_PROGRESS || nStatus == CBT_ITEM_EXPORTED)) {
                if (nType == OKT_PHOTO_COMPRESS && nStatus == CBT_PROGRESS) {
                    std::unique_ptr<ScanResultInfo> pInfo(static_cast<ScanResultInfo*>(pData));
                    stEvent.llSize = pInfo->llSize;
                    stEvent.strPath = pInfo->strPath;
                } else {
                    // The library's record, still valid when the signal arrives.
                    stEvent.llSize = static_cast<const CScanFileInfo*>(pData)->llSize;
                }
            } else if (pData && (nType & OKT_APP)) {
                // The app record is owned here as well, so its id is copied before the pointer
                // goes out of scope and deletes it.
                std::unique_ptr<AppResultInfo> pApp(static_cast<AppResultInfo*>(pData));
                stEvent.strAppId = pApp->strAppId;
            }
            m_obLEvents.append(stEvent);
        });
    QVERIFY(m_obExport.isValid());
    // The export tests look for their files in this folder, so the path has to be set before the
    // first clear is posted.
    gSkin.SetBackupPath(m_obExport.path() + "/");
}

void TstOneKeyClear::init()
{
    m_obLEvents.clear();
    // The folder is removed and made again under the same path, so the backup path set in
    // initTestCase stays valid. Qt calls init before each data row too, so the file counts of a
    // row start from zero.
    QDir(m_obExport.path()).removeRecursively();
    QDir().mkpath(m_obExport.path());
}

void TstOneKeyClear::Scan(int nFlag, int nEnds)
{
    // The spy is made before the post, so that an early end is counted too.
    QSignalSpy obEnds(CTaskCallback::GetInstance(), &CTaskCallback::signalOneKeyScanRespond);
    QCOMPARE(CController::GetInstance()->PostOneKeyScanTask(nFlag, nullptr), nEnds);
    QTRY_COMPARE_WITH_TIMEOUT(obEnds.count(), nEnds, 120000);
}

// Waits for nEnds clears to end. Whatever is not a report on a single file counts as an end:
// ONE_KEY_CLEAR_FINISHED of a file clear as well as CBT_SUCCESS or CBT_FAILED of an uninstall.
bool TstOneKeyClear::WaitForFinish(int nEnds, int nTimeoutMs)
{
    QElapsedTimer obTimer;
    obTimer.start();
    auto ends = [this] {
        int n = 0;
        for (const ClearEvent& stEvent : m_obLEvents)
            n += stEvent.nStatus != CBT_PROGRESS && stEvent.nStatus != CBT_ITEM_EXPORTED;
        return n;
    };
    while (ends() < nEnds && obTimer.elapsed() < nTimeoutMs)
        QTest::qWait(50);
    // Compared for equality, so a surplus end that has arrived by now fails the wait as well: with
    // nEnds 1, two ends give false.
    return ends() == nEnds;
}

int TstOneKeyClear::CountStatus(int nStatus) const
{
    int n = 0;
    for (const ClearEvent& stEvent : m_obLEvents)
        n += stEvent.nStatus == nStatus;
    return n;
}

qulonglong TstOneKeyClear::FreeSpace()
{
    // The details are asked for again before the field is read. Callers compare a reading from
    // before a clear with one from after it, and an old value would make the two equal.
    CController::GetInstance()->GetIOSDeviceDetailInfo();
    return CGlobalData::GetInstance()->m_stDeviceDetailInfo.ullFreeSpace;
}

void TstOneKeyClear::cleanKinds_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("user storage files") << int(OKT_USER_STORAGE_FILES);
    QTest::newRow("photo caches") << int(OKT_PHOTO_CACHES);
    QTest::newRow("downloaded temporary files") << int(OKT_DOWNLOADED_TEMP_FILES);
    QTest::newRow("crash logs") << int(OKT_CRASH_LOGS);
    QTest::newRow("iTunes caches") << int(OKT_ITUNES_CACHES);
    QTest::newRow("temporary files") << int(OKT_CACHE);
}

void TstOneKeyClear::cleanKinds()
{
    QFETCH(int, kind);
    // Junk kinds are scanned as their group.
    const int nScan = kind == OKT_CACHE ? OKT_CACHE : OKT_JUNK_GROUP;
    // The junk group posts five scans, one for each junk kind, and each reports its own end;
    // temporary files are a single scan.
    const int nScanEnds = kind == OKT_CACHE ? 1 : 5;
    Scan(nScan, nScanEnds);
    // A copy, because the post below empties the store's list while the count and the sizes are
    // still needed after it.
    const QList<ScanResultInfo> obLFound = *COneKeyKinds::FileList(kind);
    QVERIFY2(!obLFound.isEmpty(), "the demo device has files of every kind");
    qint64 llFound = 0;
    for (const ScanResultInfo& stInfo : obLFound)
        llFound += stInfo.llSize;
    const qulonglong ullFreeBefore = FreeSpace();

    QCOMPARE(CController::GetInstance()->PostOneKeyClearTask(kind), 1);
    QVERIFY(COneKeyKinds::FileList(kind)->isEmpty()); // emptied at post time
    QVERIFY(WaitForFinish(1));
    const ClearEvent stEnd = m_obLEvents.last();
    QCOMPARE(stEnd.nType, kind);
    QCOMPARE(stEnd.nStatus, int(ONE_KEY_CLEAR_FINISHED));
    QCOMPARE(stEnd.nEndCode, int(CBT_SUCCESS));
    QVERIFY(!stEnd.bData);
    if (kind == OKT_CACHE) {
        QCOMPARE(m_obLEvents.size(), 1); // temporary files report no progress
    } else {
        // A junk clean reports each file once, with its size. Two files of 10 and 20 bytes must
        // give two reports that add up to 30.
        QCOMPARE(CountStatus(CBT_PROGRESS), obLFound.size());
        qint64 llReported = 0;
        for (const ClearEvent& stEvent : m_obLEvents)
            llReported += stEvent.nStatus == CBT_PROGRESS ? stEvent.llSize : 0;
        QCOMPARE(llReported, llFound);
    }
    QVERIFY(FreeSpace() > ullFreeBefore);

    // The device no longer holds them.
    Scan(nScan, nScanEnds);
    QCOMPARE(COneKeyKinds::FileList(kind)->size(), 0);
}

void TstOneKeyClear::exportTicked_data()
{
    QTest::addColumn<int>("clearType");
    // A clear type joins an action and a kind: 0x1000 exports, 0x2000 exports and deletes, 0x400
    // means photos and 0x8 large files. So 0x2008 exports and deletes large files.
    QTest::newRow("export photos") << 0x1400;
    QTest::newRow("export and delete photos") << 0x2400;
    QTest::newRow("export large files") << 0x1008;
    QTest::newRow("export and delete large files") << 0x2008;
}

void TstOneKeyClear::exportTicked()
{
    QFETCH(int, clearType);
    // For 0x2400 both flags come out true, for 0x1008 both false; they choose the list, the scan
    // and the expected counts below.
    const bool bPhotos = clearType & OKT_PHOTO_EXPORT;
    const bool bDelete = clearType & OKT_EXPORT_DELETE;
    const int nKind = bPhotos ? OKT_PHOTO_EXPORT : OKT_LARGE_FILE;
    ScanResultset& stSet = CGlobalData::GetInstance()->m_stScanResultset;
    // The photo group posts two scans, one for the photos to compress and one for those to export,
    // hence two ends.
    Scan(bPhotos ? OKT_PHOTO_GROUP : OKT_LARGE_FILE, bPhotos ? 2 : 1);
    const int nFound = COneKeyKinds::ListCount(nKind);
    // Three records are the least that works: the first and the third get ticked, and the one
    // between them has to stay behind.
    QVERIFY2(nFound >= 3, "the demo device has photos and large files");

    // Tick the first and the third record only.
    QStringList obLTicked, obLLeft;
    // The flag is written for every record, so a tick that the scan may have set does not change
    // the counts.
    for (int i = 0; i < nFound; ++i) {
        const bool bTick = i == 0 || i == 2;
        QString strName;
        if (bPhotos) {
            stSet.m_obLExportPhotos[i].bChecked = bTick;
            strName = stSet.m_obLExportPhotos.at(i).strName;
        } else {
            stSet.m_obLLargeFiles[i].bChecked = bTick;
            strName = stSet.m_obLLargeFiles.at(i).strName;
        }
        (bTick ? obLTicked : obLLeft) << strName;
    }

    // Both ticked files go into one operation, so the post returns 1 and one end follows.
    QCOMPARE(CController::GetInstance()->PostOneKeyClearTask(clearType), 1);
    // Export and delete takes the ticked records off the list at post time: five found become
    // three. A plain export keeps all five.
    QCOMPARE(COneKeyKinds::ListCount(nKind), bDelete ? nFound - 2 : nFound);
    QVERIFY(WaitForFinish(1));
    QCOMPARE(m_obLEvents.last().nStatus, int(ONE_KEY_CLEAR_FINISHED));
    // One report per file: exported (71), or exported and deleted (18).
    QCOMPARE(CountStatus(bDelete ? CBT_PROGRESS : CBT_ITEM_EXPORTED), 2);
    QCOMPARE(CountStatus(bDelete ? CBT_ITEM_EXPORTED : CBT_PROGRESS), 0);
    const QStringList obLExported = QDir(m_obExport.path()).entryList(QDir::Files);
    // The count rules out files exported for unticked records; the names are checked next.
    QCOMPARE(obLExported.size(), 2);
    for (const QString& strName : obLTicked)
        QVERIFY2(obLExported.contains(strName), qPrintable(strName));

    Scan(bPhotos ? OKT_PHOTO_GROUP : OKT_LARGE_FILE, bPhotos ? 2 : 1);
    // After the new scan the count speaks for the device and no longer for the list that the post
    // changed.
    QCOMPARE(COneKeyKinds::ListCount(nKind), bDelete ? nFound - 2 : nFound);
}

void TstOneKeyClear::exportWithNothingTickedDoesNothing()
{
    Scan(OKT_LARGE_FILE, 1);
    // A reference, so that the unticking reaches the list the post works from.
    QList<ScanResultInfo>& obLFiles = CGlobalData::GetInstance()->m_stScanResultset.m_obLLargeFiles;
    for (ScanResultInfo& stInfo : obLFiles)
        stInfo.bChecked = false;
    const int nFound = obLFiles.size();
    // No library operation: nothing is posted, so no page waits for it.
    QCOMPARE(CController::GetInstance()->PostOneKeyClearTask(0x2008), 0);
    QCOMPARE(CController::GetInstance()->GetActiveTaskKinds(), 0);
    // Nothing was posted, so there is no end to wait for. Letting the worker come to rest first
    // gives a stray report or file the time to show up before the checks for emptiness.
    QVERIFY(kztest::waitWorkerIdle());
    QVERIFY(m_obLEvents.isEmpty());
    QCOMPARE(obLFiles.size(), nFound);
    QVERIFY(QDir(m_obExport.path()).entryList(QDir::Files).isEmpty());
}

void TstOneKeyClear::compressEveryListedPhoto()
{
    Scan(OKT_PHOTO_GROUP, 2);
    QList<ScanResultInfo>& obLPhotos
        = CGlobalData::GetInstance()->m_stScanResultset.m_obLCompressPhotos;
    QVERIFY2(!obLPhotos.isEmpty(), "the demo device has photos to compress");
    QStringList obLPaths;
    for (ScanResultInfo& stInfo : obLPhotos) {
        stInfo.bChecked = false; // compression takes every listed photo
        obLPaths << stInfo.strPath;
    }

    QCOMPARE(CController::GetInstance()->PostOneKeyClearTask(OKT_PHOTO_COMPRESS), 1);
    QVERIFY(WaitForFinish(1));
    // Each photo gives two reports, one for its export and one for its compression, so three
    // photos make six reports and one end.
    QCOMPARE(CountStatus(CBT_ITEM_EXPORTED), obLPaths.size());
    QCOMPARE(CountStatus(CBT_PROGRESS), obLPaths.size());
    QStringList obLCompressed;
    for (const ClearEvent& stEvent : m_obLEvents) {
        if (stEvent.nStatus == CBT_PROGRESS)
            obLCompressed << stEvent.strPath;
    }
    // Compared as ordered lists: the new records must carry the listed paths, in the order of the
    // list.
    QCOMPARE(obLCompressed, obLPaths);
    // The worker leaves the store's list to the receiver on the GUI thread.
    QCOMPARE(obLPhotos.size(), obLPaths.size());
    QCOMPARE(QDir(m_obExport.path()).entryList(QDir::Files).size(), obLPaths.size());
}

void TstOneKeyClear::uninstallTickedApps()
{
    Scan(OKT_APP, 1);
    QList<AppResultInfo>& obLApps = CGlobalData::GetInstance()->m_stScanResultset.m_obLApps;
    QVERIFY(obLApps.size() >= 3);
    const int nApps = obLApps.size();
    // The scan leaves apps unticked, so only the first and the third are uninstalled and the
    // second shows that its neighbours' removal does not touch it.
    obLApps[0].bChecked = true;
    obLApps[2].bChecked = true;
    const QStringList obLIds { obLApps.at(0).strAppId, obLApps.at(2).strAppId };
    const QString strKept = obLApps.at(1).strAppId;
    // Counted through the fixture and not from the app list, because the list keeps its size until
    // a receiver changes it.
    const int nDeviceApps = DeviceRoadFixture::Existing(m_obRoad.Kinds(kUdid), "apps");
    const qulonglong ullFreeBefore = FreeSpace();

    // Unlike files, apps are posted one by one: two ticked apps give two operations and two ends.
    QCOMPARE(CController::GetInstance()->PostOneKeyClearTask(OKT_APP), 2);
    QVERIFY(WaitForFinish(2));
    // The receiver takes an app off the list on its success, not the post.
    QCOMPARE(obLApps.size(), nApps);
    QCOMPARE(obLApps.at(1).strAppId, strKept);
    QCOMPARE(m_obLEvents.size(), 2); // no progress, one end per app
    // The ends must come in list order. An uninstall ends with CBT_SUCCESS as its status, where a
    // file clear has ONE_KEY_CLEAR_FINISHED.
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(m_obLEvents.at(i).nType, int(OKT_APP));
        QCOMPARE(m_obLEvents.at(i).nStatus, int(CBT_SUCCESS));
        QCOMPARE(m_obLEvents.at(i).nEndCode, int(CBT_SUCCESS));
        QCOMPARE(m_obLEvents.at(i).strAppId, obLIds.at(i));
    }
    QCOMPARE(DeviceRoadFixture::Existing(m_obRoad.Kinds(kUdid), "apps"), nDeviceApps - 2);
    QVERIFY(FreeSpace() > ullFreeBefore);
}

void TstOneKeyClear::failedClearCarriesEndCode_data()
{
    QTest::addColumn<int>("clearType");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("scan");
    QTest::newRow("export large files") << 0x1008 << "export:large" << int(OKT_LARGE_FILE);
    QTest::newRow("clean crash logs")
        << int(OKT_CRASH_LOGS) << "clean:crash-logs" << int(OKT_JUNK_GROUP);
    QTest::newRow("uninstall") << int(OKT_APP) << "uninstall" << int(OKT_APP);
}

void TstOneKeyClear::failedClearCarriesEndCode()
{
    QFETCH(int, clearType);
    QFETCH(QString, fault);
    QFETCH(int, scan);
    Scan(scan, scan == OKT_JUNK_GROUP ? 5 : 1);
    ScanResultset& stSet = CGlobalData::GetInstance()->m_stScanResultset;
    // Ticked in every row, though only the export row has a clear type that names large files.
    for (ScanResultInfo& stInfo : stSet.m_obLLargeFiles)
        stInfo.bChecked = true;
    if (clearType == OKT_APP) {
        QVERIFY(!stSet.m_obLApps.isEmpty());
        // One app only, so that the post returns 1 in this row as in the others.
        stSet.m_obLApps[0].bChecked = true;
    }
    const int nApps = stSet.m_obLApps.size();
    // The fault is set after the scan, which needs a working device to fill the lists, and before
    // the post that has to run into it.
    QCOMPARE(m_obRoad.Vdevice({ "fault", kUdid, fault, "fail", "code=1022" }), 0);

    QCOMPARE(CController::GetInstance()->PostOneKeyClearTask(clearType), 1);
    QVERIFY(WaitForFinish(1));
    // Taken back before the end is checked, because a failed check leaves the test at once and
    // later tests use the same device.
    QCOMPARE(m_obRoad.Vdevice({ "fault", kUdid, "clear" }), 0);
    const ClearEvent stEnd = m_obLEvents.last();
    QCOMPARE(stEnd.nEndCode, int(CBT_FAILED));
    // A file clear that fails still ends with ONE_KEY_CLEAR_FINISHED, and only the end code tells
    // of the failure. An uninstall shows it in both values.
    QCOMPARE(stEnd.nStatus, clearType == OKT_APP ? int(CBT_FAILED) : int(ONE_KEY_CLEAR_FINISHED));
    QCOMPARE(stSet.m_obLApps.size(), nApps);
}

void TstOneKeyClear::cancelAllSilencesClear()
{
    Scan(OKT_LARGE_FILE, 1);
    QList<ScanResultInfo>& obLFiles = CGlobalData::GetInstance()->m_stScanResultset.m_obLLargeFiles;
    QVERIFY(!obLFiles.isEmpty());
    for (ScanResultInfo& stInfo : obLFiles)
        stInfo.bChecked = true;
    CController* pController = CController::GetInstance();
    QCOMPARE(pController->PostOneKeyClearTask(0x1008), 1);
    // Cancelled straight after the post, with no event loop run in between, so no queued report
    // can reach the list before the cancel.
    pController->PostCancalAllTask();
    QVERIFY(kztest::waitWorkerIdle());
    QVERIFY(m_obLEvents.isEmpty()); // not even the end
}

void TstOneKeyClear::cancelAllSkipsQueuedClears()
{
    // Fresh junk of two kinds, whatever earlier tests cleaned.
    const QString strFiles = m_obRoad.DeviceDir(kUdid) + "/files/";
    for (int i = 0; i < 4; ++i) {
        for (const QString& strPath : { strFiles + QStringLiteral("CrashReporter/q-%1.ips").arg(i),
                 strFiles + QStringLiteral("UserStorage/q-%1.dat").arg(i) }) {
            // Earlier cleans may have left the folder missing, and opening a file for writing does
            // not create it.
            QDir().mkpath(QFileInfo(strPath).path());
            QFile obFile(strPath);
            QVERIFY(obFile.open(QIODevice::WriteOnly));
            // 64 << 10 is 65536 bytes. The file is closed when obFile leaves its scope, so the
            // data is on disk before the scan.
            obFile.write(QByteArray(64 << 10, 'q'));
        }
    }
    Scan(OKT_JUNK_GROUP, 5);
    // Counted before the posts, since a post empties the list of its kind. The four files written
    // above guarantee at least four.
    const int nCaches = COneKeyKinds::ListCount(OKT_USER_STORAGE_FILES);
    QVERIFY(nCaches >= 4 && COneKeyKinds::ListCount(OKT_CRASH_LOGS) >= 4);
    // Slow steps keep the first clear running while the second is queued.
    QCOMPARE(m_obRoad.Vdevice({ "set", kUdid, "stepms=400" }), 0);
    CController* pController = CController::GetInstance();
    QCOMPARE(pController->PostOneKeyClearTask(OKT_CRASH_LOGS), 1);
    QCOMPARE(pController->PostOneKeyClearTask(OKT_USER_STORAGE_FILES), 1);
    QTest::qWait(200);
    pController->PostCancalAllTask();
    // The count of active kinds drops to 0 only when neither the running nor the queued clear is
    // left, so the new scan does not overlap with them.
    QTRY_COMPARE_WITH_TIMEOUT(pController->GetActiveTaskKinds(), 0, 20000);
    // Full speed again before the next scan, which would otherwise be slowed as well.
    QCOMPARE(m_obRoad.Vdevice({ "set", kUdid, "stepms=0" }), 0);
    QVERIFY(m_obLEvents.isEmpty());
    // The queued clear never touched the device.
    Scan(OKT_JUNK_GROUP, 5);
    // The same count as before the posts means that no file of the second kind was deleted.
    QCOMPARE(COneKeyKinds::ListCount(OKT_USER_STORAGE_FILES), nCaches);
}

QTEST_GUILESS_MAIN(TstOneKeyClear)
#include "tst_oneclick_clear.moc"
