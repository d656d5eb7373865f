// The road through the virtual device library: arrival, connect states,
// device details, removal, two devices, posts without a device, cancel of a
// running backup and restore, and the store reset in posting order.

#include <QSemaphore>
#include <QSignalSpy>
#include <QtTest>

#include <Platform.h>

#include "CController.h"
#include "CCtrlDevManager.h"
#include "CGlobalData.h"
#include "CProcessTask.h"
#include "CTask.h"
#include "CTaskCallback.h"
#include "DeviceIdentity.h"
#include "DeviceRoadFixture.h"
#include "WorkerIdle.h"
#include "TestFiles.h"

namespace {

// Blocks the worker until released.
class GateExecutor : public CProcessTask {
public:
    // Both semaphores are borrowed and belong to the test, so they must outlive the run of this
    // task.
    GateExecutor(QSemaphore* pStarted, QSemaphore* pRelease)
        : m_pStarted(pStarted)
        , m_pRelease(pRelease)
    {
    }
    void ProcessTask() override
    {
        // Signalled before blocking, so a test that has acquired this one knows the worker is
        // inside the task and that whatever it posts next has to queue.
        m_pStarted->release();
        // Holds the worker here until the test releases it; nothing queued behind this task runs
        // before that.
        m_pRelease->acquire();
    }

private:
    QSemaphore* m_pStarted;
    QSemaphore* m_pRelease;
};

// Wraps the executor as a queueable task by placing it in the m_pProcessTask member of CTask.
class GateTask : public CTask {
public:
    GateTask(QSemaphore* pStarted, QSemaphore* pRelease)
    {
        m_pProcessTask = new GateExecutor(pStarted, pRelease);
    }
};

} // namespace

class TstControllerDevice : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void withoutDeviceNothingIsPosted();
    void storeResetRunsAfterQueuedTasks();
    void arrivalConnectAndDetails();
    void connectStates_data();
    void connectStates();
    void twoDevicesUseTheFirst();
    void queriesAskTheFirstDevice();
    void fillReportsPercentUntilCancelled();
    void eraseAllStageReportsItsFlag();
    void cancelRunningBackupStopsHelper();
    void cancelRunningRestoreStopsHelper();

private:
    int deviceCount() const { return m_pController->GetDevManager()->GetDeviceCount(); }
    // True as soon as one recorded connect signal carries nState, false after nTimeoutMs.
    bool waitForState(int nState, int nTimeoutMs = 15000);
    // A new device with that state and MiB of files, plugged; false when it
    // was not listed in time.
    bool plugNew(const QString& strUdid, const QVariantMap& obState = {}, int nMiB = 0);
    // Both helpers run the device tool and take exit code 0 as success.
    bool set(const QString& strUdid, const QVariantMap& obValues);
    bool plug(const QString& strUdid, bool bPlugged);
    void unplugAll();

    DeviceRoadFixture m_obRoad;
    // The process-wide instance, fetched in initTestCase and shared by the tests, so what one test
    // leaves in it is seen by the next.
    CController* m_pController = nullptr;
    std::unique_ptr<QSignalSpy> m_pArrivals;
    std::unique_ptr<QSignalSpy> m_pRemovals;
    std::unique_ptr<QSignalSpy> m_pConnects;
    // Each device plugNew has tried to plug since the last cleanup, including those a test has
    // unplugged itself.
    QStringList m_obLPlugged;
};

void TstControllerDevice::initTestCase()
{
    // Gives the product type iPhone10,6, which plugNew assigns to its devices, the model name that
    // arrivalConnectAndDetails expects.
    kztest::writeFile(QCoreApplication::applicationDirPath() + "/deviceType_config.xml",
        "<root><devices><devieType><name>iPhone X</name>"
        "<type>iPhone10,3,iPhone10,6</type></devieType></devices></root>");
    QVERIFY(m_obRoad.Init());
    CTaskCallback* pHub = CTaskCallback::GetInstance();
    // The spies are attached before the first device is plugged, so no arrival, removal or connect
    // report is missed.
    m_pArrivals.reset(new QSignalSpy(pHub, &CTaskCallback::singalDevConnToPC));
    m_pRemovals.reset(new QSignalSpy(pHub, &CTaskCallback::singalDevDisconnFromPC));
    m_pConnects.reset(new QSignalSpy(pHub, &CTaskCallback::signalConnToDev));
    m_pController = CController::GetInstance();
}

void TstControllerDevice::cleanup()
{
    // Unplugging comes first because it causes removal reports itself; clearing the spies
    // afterwards lets the next test count from zero.
    unplugAll();
    m_pArrivals->clear();
    m_pRemovals->clear();
    m_pConnects->clear();
}

void TstControllerDevice::unplugAll()
{
    // The result of plug is ignored, since a test may already have unplugged the device.
    for (const QString& strUdid : m_obLPlugged)
        plug(strUdid, false);
    // On a timeout this macro leaves the function, so the list below is kept and the next cleanup
    // tries the same devices again.
    QTRY_COMPARE_WITH_TIMEOUT(deviceCount(), 0, 15000);
    QTest::qWait(300); // queued removal reports
    m_obLPlugged.clear();
}

bool TstControllerDevice::set(const QString& strUdid, const QVariantMap& obValues)
{
    // With nothing to set, this succeeds without running the tool.
    if (obValues.isEmpty())
        return true;
    QStringList obArgs { "set", strUdid };
    // Each entry becomes one key=value argument with the value as QVariant prints it, so {
    // "Trusted", false } turns into Trusted=false and 8 << 20 into 8388608.
    for (auto it = obValues.begin(); it != obValues.end(); ++it)
        obArgs << it.key() + "=" + it.value().toString();
    return m_obRoad.Vdevice(obArgs) == 0;
}

bool TstControllerDevice::plug(const QString& strUdid, bool bPlugged)
{
    return m_obRoad.Vdevice({ bPlugged ? "plug" : "unplug", strUdid }) == 0;
}

bool TstControllerDevice::plugNew(const QString& strUdid, const QVariantMap& obState, int nMiB)
{
    // Counted before plugging, so the wait at the end also works when other devices are already
    // listed: with one present it waits for two.
    const int nBefore = deviceCount();
    // The defaults are written first and obState over them, so a Name in obState replaces "Phone
    // <udid>". All of it happens before plugging, so the device arrives in its final state. The
    // capacity is 64 GiB, 68719476736 bytes.
    if (!m_obRoad.CreateDevice(strUdid, { "--preset", "empty" },
            { "Name=Phone " + strUdid, "ProductType=iPhone10,6", "ActivationState=Activated",
                "Trusted=1", "Capacity=" + QString::number(64ULL << 30) })
        || !set(strUdid, obState))
        return false;
    // Each file is 1 << 20 bytes, so nMiB = 20 gives bulk0.bin to bulk19.bin with 20 MiB together.
    for (int i = 0; i < nMiB; ++i)
        kztest::writeFile(m_obRoad.DeviceDir(strUdid) + QString("/files/bulk%1.bin").arg(i),
            QByteArray(1 << 20, 'x'));
    // Noted before plugging, so that cleanup unplugs the device even if the wait below times out.
    m_obLPlugged.append(strUdid);
    plug(strUdid, true);
    // The wait runs the event loop, so queued arrival work can proceed meanwhile.
    return QTest::qWaitFor([&] { return deviceCount() == nBefore + 1; }, 15000);
}

bool TstControllerDevice::waitForState(int nState, int nTimeoutMs)
{
    QElapsedTimer obTimer;
    obTimer.start();
    while (obTimer.elapsed() < nTimeoutMs) {
        // Looks through the whole record and not just the last entry, so a state that was reported
        // and then followed by another still counts. Reports from before the call count too, which
        // is why cleanup empties the spy.
        for (const QList<QVariant>& obArgs : *m_pConnects) {
            if (obArgs.at(0).toInt() == nState)
                return true;
        }
        // Keeps the event loop running; a plain sleep would hold back the queued signals this loop
        // waits for.
        QTest::qWait(50);
    }
    return false;
}

void TstControllerDevice::withoutDeviceNothingIsPosted()
{
    QCOMPARE(deviceCount(), 0);
    QVERIFY(!m_pController->PostConnectDevTask());
    m_pController->PostBackupDevDataTask();
    m_pController->PostRestoreDevDataTask(RT_AFTER_SELECTIVE_ERASE);
    m_pController->PostFillDataTask();
    m_pController->PostEraseAllTask(ETF_STAGE1);
    // Read straight after the posts: a task that had been queued would still show its kind here.
    QCOMPARE(m_pController->GetActiveTaskKinds(), 0);
    QVERIFY(!m_pController->DecryptDevBackup("secret"));
    QVERIFY(!m_pController->TestDevLockState());
    QVERIFY(!m_pController->TestDevFindMyiPhoneState());
    QVERIFY(!m_pController->TestDevBackupEncryptionState());

    // A reference into the shared store, filled with leftovers to show which fields a query
    // without a device resets and which it keeps. The model name is the one that stays.
    DEVICE_DETAIL_INFO& stInfo = CGlobalData::GetInstance()->m_stDeviceDetailInfo;
    stInfo.strDeviceName = "old";
    stInfo.strModelName = "iPhone X";
    stInfo.ullFreeSpace = 10;
    stInfo.ullTotalSpace = 100;
    m_pController->GetIOSDeviceDetailInfo();
    QCOMPARE(stInfo.strDeviceName, QString());
    QCOMPARE(stInfo.ullFreeSpace, quint64(0)); // used space stays 0, never wraps
    QCOMPARE(stInfo.ullTotalSpace, quint64(0));
    QCOMPARE(stInfo.strModelName, QString("iPhone X"));
    // Gives a wrongly queued connect report time to arrive before the count is checked.
    QTest::qWait(200);
    QCOMPARE(m_pConnects->count(), 0);
}

void TstControllerDevice::storeResetRunsAfterQueuedTasks()
{
    CGlobalData* pStore = CGlobalData::GetInstance();
    pStore->m_obLSmsSession.append(SMS_SESSION());
    pStore->m_obLBookmark.append(BOOKMARK());
    QSemaphore obStarted, obRelease;
    m_pController->AddTask(new GateTask(&obStarted, &obRelease));
    // Waits until the gate is running, not merely queued; otherwise the reset would not be shown
    // to wait behind a running task.
    QVERIFY(obStarted.tryAcquire(1, 5000));
    m_pController->PostResetStoreTask();
    // A kind counts as active from posting on, not only once its task starts.
    QVERIFY(m_pController->GetActiveTaskKinds() & TK_STORE_RESET);
    QTest::qWait(100);
    QCOMPARE(pStore->m_obLSmsSession.size(), 1); // still queued behind the running task
    obRelease.release();
    // Zero means the reset has run. As it runs behind the gate, the worker is then also done with
    // the two local semaphores.
    QTRY_COMPARE(m_pController->GetActiveTaskKinds(), 0);
    QVERIFY(pStore->m_obLSmsSession.isEmpty());
    QVERIFY(pStore->m_obLBookmark.isEmpty());
}

void TstControllerDevice::arrivalConnectAndDetails()
{
    QVERIFY(plugNew("UDID-A"));
    QTRY_COMPARE(m_pArrivals->count(), 1);

    // The store outlives each test and may still hold "iPhone X" from an earlier one, which would
    // let the comparison below pass without a lookup.
    CGlobalData::GetInstance()->m_stDeviceDetailInfo.strModelName.clear();
    QVERIFY(m_pController->PostConnectDevTask());
    QVERIFY(waitForState(DCS_CONNECT_SUCCESS));
    // Copied while the device is listed, because the pointer is needed after the removal, when the
    // list can no longer supply it.
    const DEVICE_IDENTITY stFirst = m_pController->GetDevManager()->GetDeviceFromList(0);
    QCOMPARE(m_pConnects->last().at(1).value<void*>(), static_cast<void*>(stFirst.pDevice));

    m_pController->GetIOSDeviceDetailInfo();
    const DEVICE_DETAIL_INFO& stInfo = CGlobalData::GetInstance()->m_stDeviceDetailInfo;
    QCOMPARE(stInfo.strModelName, QString("iPhone X"));
    QCOMPARE(stInfo.strDeviceName, QString("Phone UDID-A"));
    QCOMPARE(stInfo.strDeviceId, QString("UDID-A"));
    QCOMPARE(stInfo.strProductType, QString("iPhone10,6"));
    QCOMPARE(stInfo.strActivationState, QString("Activated"));
    QCOMPARE(stInfo.ullTotalSpace, quint64(64ULL << 30));
    QVERIFY(stInfo.ullFreeSpace > 0 && stInfo.ullFreeSpace <= stInfo.ullTotalSpace);

    plug("UDID-A", false);
    QTRY_COMPARE_WITH_TIMEOUT(m_pRemovals->count(), 1, 15000);
    // The removal signal carries the device address as a number. It is only compared here, since
    // the device is gone.
    QCOMPARE(m_pRemovals->at(0).at(0).toULongLong(),
        qulonglong(reinterpret_cast<quintptr>(stFirst.pDevice)));
    QCOMPARE(deviceCount(), 0);
}

void TstControllerDevice::connectStates_data()
{
    QTest::addColumn<QVariantMap>("state");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("devicesAfter");
    QTest::newRow("trusted") << QVariantMap { { "Trusted", true } } << int(DCS_CONNECT_SUCCESS)
                             << 1;
    QTest::newRow("untrusted") << QVariantMap { { "Trusted", false } } << int(DCS_TRUST_NEEDED)
                               << 1;
    // Connecting to an invalid device also takes it off the list, hence 0 devices afterwards; an
    // untrusted one stays listed.
    QTest::newRow("invalid") << QVariantMap { { "Valid", false } } << int(DCS_INVALID_DEVICE) << 0;
}

void TstControllerDevice::connectStates()
{
    QFETCH(QVariantMap, state);
    QFETCH(int, expected);
    QFETCH(int, devicesAfter);
    // The row's tag goes into the identifier, as in UDID-S-trusted, so each row works on a device
    // of its own.
    QVERIFY(plugNew(QString("UDID-S-") + QTest::currentDataTag(), state));
    QVERIFY(m_pController->PostConnectDevTask());
    QVERIFY(waitForState(expected));
    // One post gives exactly one connect report, whatever the outcome.
    QCOMPARE(m_pConnects->count(), 1);
    QCOMPARE(deviceCount(), devicesAfter);
    // The device has left the list by now, so the report carries a null pointer instead of its
    // address.
    if (expected == DCS_INVALID_DEVICE)
        QCOMPARE(m_pConnects->at(0).at(1).value<void*>(), static_cast<void*>(nullptr));
}

void TstControllerDevice::twoDevicesUseTheFirst()
{
    QVERIFY(plugNew("UDID-1"));
    QVERIFY(plugNew("UDID-2", { { "Name", "Second" } }));
    QCOMPARE(m_pArrivals->count(), 2);

    // Details are taken from list index 0, which is the device plugged first.
    m_pController->GetIOSDeviceDetailInfo();
    QCOMPARE(CGlobalData::GetInstance()->m_stDeviceDetailInfo.strDeviceId, QString("UDID-1"));

    const DEVICE_IDENTITY stFirst = m_pController->GetDevManager()->GetDeviceFromList(0);
    plug("UDID-1", false);
    // Once the first entry is gone, UDID-2 moves up to index 0 and the same query answers for it.
    QTRY_COMPARE_WITH_TIMEOUT(deviceCount(), 1, 15000);
    QCOMPARE(m_pRemovals->at(0).at(0).toULongLong(),
        qulonglong(reinterpret_cast<quintptr>(stFirst.pDevice)));
    m_pController->GetIOSDeviceDetailInfo();
    QCOMPARE(CGlobalData::GetInstance()->m_stDeviceDetailInfo.strDeviceId, QString("UDID-2"));
}

void TstControllerDevice::queriesAskTheFirstDevice()
{
    QVERIFY(plugNew("UDID-Q", { { "FindMyiPhone", true }, { "backup-password", "s3cret" } }));
    QVERIFY(!m_pController->TestDevLockState());
    QVERIFY(m_pController->TestDevFindMyiPhoneState());
    QVERIFY(m_pController->TestDevBackupEncryptionState());
    // A wrong password is refused and leaves backup encryption on; the right one switches it off
    // on the device, as the next state query shows.
    QVERIFY(!m_pController->DecryptDevBackup("wrong"));
    QVERIFY(m_pController->TestDevBackupEncryptionState());
    QVERIFY(m_pController->DecryptDevBackup("s3cret"));
    QVERIFY(!m_pController->TestDevBackupEncryptionState());
    // Changed while the device is plugged in, so the query below has to ask it afresh rather than
    // repeat its earlier answer.
    QVERIFY(set("UDID-Q", { { "PasscodeSet", true }, { "Locked", true } }));
    QVERIFY(m_pController->TestDevLockState());
}

void TstControllerDevice::fillReportsPercentUntilCancelled()
{
    QVERIFY(plugNew("UDID-F", { { "FillLimit", 8 << 20 } }));
    QSignalSpy obFill(CTaskCallback::GetInstance(), &CTaskCallback::signalFillDataSignal);
    m_pController->PostFillDataTask();
    // The empty check must come first, because last() on an empty spy is invalid.
    QTRY_VERIFY_WITH_TIMEOUT(
        !obFill.isEmpty() && obFill.last().at(0).toInt() == CBT_SUCCESS, 60000);
    QCOMPARE(obFill.last().at(1).toInt(), 100);
    for (const QList<QVariant>& obArgs : obFill)
        QVERIFY(obArgs.at(1).toInt() >= 0 && obArgs.at(1).toInt() <= 100);

    // A cancelled pass stops at its next progress and reports nothing more.
    QVERIFY(set("UDID-F", { { "StepMs", 300 } }));
    // Drops the first pass's reports; its final success would otherwise satisfy the wait below
    // before the second pass has begun.
    obFill.clear();
    m_pController->PostFillDataTask();
    QTRY_VERIFY_WITH_TIMEOUT(!obFill.isEmpty(), 15000);
    m_pController->CancelTask(TT_FILL);
    // The last report is judged only after the worker is idle, when the cancelled pass can add no
    // more.
    QVERIFY(kztest::waitWorkerIdle(15000));
    QVERIFY(obFill.last().at(0).toInt() != CBT_SUCCESS);
}

void TstControllerDevice::eraseAllStageReportsItsFlag()
{
    QVERIFY(plugNew("UDID-E", {}, 1));
    QSignalSpy obBackup(CTaskCallback::GetInstance(), &CTaskCallback::signalBackupDevData);
    // The stage is posted only after a backup of this device has completed.
    m_pController->PostBackupDevDataTask();
    QTRY_VERIFY_WITH_TIMEOUT(
        !obBackup.isEmpty() && obBackup.last().at(0).toInt() == CBT_BACKUP_DONE, 30000);

    QSignalSpy obStage(CTaskCallback::GetInstance(), &CTaskCallback::signalEraseAllTask);
    m_pController->PostEraseAllTask(static_cast<ERASE_TASK_FLAG>(3)); // no such stage
    m_pController->PostEraseAllTask(ETF_STAGE2);
    // Two posts but one report: the unknown stage yields none. The count is repeated after the
    // worker is idle to catch a late second one.
    QTRY_COMPARE_WITH_TIMEOUT(obStage.count(), 1, 30000);
    QCOMPARE(obStage.at(0).at(0).toInt(), int(ETF_STAGE2));
    QCOMPARE(obStage.at(0).at(1).toInt(), int(CBT_STAGE2_DONE));
    QVERIFY(kztest::waitWorkerIdle());
    QCOMPARE(obStage.count(), 1);
}

void TstControllerDevice::cancelRunningBackupStopsHelper()
{
    // Twenty files and a StepMs of 200 keep the backup busy long enough for the cancel to meet it
    // half way.
    QVERIFY(plugNew("UDID-B", { { "StepMs", 200 } }, 20));

    QSignalSpy obBackup(CTaskCallback::GetInstance(), &CTaskCallback::signalBackupDevData);
    m_pController->PostBackupDevDataTask();
    QTRY_VERIFY_WITH_TIMEOUT(!obBackup.isEmpty(), 15000); // first progress: it runs
    QCOMPARE(obBackup.at(0).at(0).toInt(), int(CBT_BACKUP_PROGRESS));
    QVERIFY(m_pController->GetActiveTaskKinds() & TK_BACKUP);
    m_pController->CancelTask(TT_BACKUP);
    // A cancelled backup ends with the failure code and the value 1003, as a cancelled restore
    // does.
    QTRY_VERIFY_WITH_TIMEOUT(obBackup.last().at(0).toInt() == CBT_BACKUP_FAILED, 15000);
    QCOMPARE(obBackup.last().at(1).toInt(), 1003);
    // Checked once without retrying: the helper process must be gone by the time the failure is
    // reported.
    QVERIFY(platform::findProcessesByName("Teskavon").empty());
    QTRY_COMPARE(m_pController->GetActiveTaskKinds(), 0);

    // A later backup is not stopped by that earlier request.
    QVERIFY(set("UDID-B", { { "StepMs", 0 } }));
    obBackup.clear();
    m_pController->PostBackupDevDataTask();
    // Waits for the first report that is not progress, so a failure ends the wait at once and the
    // comparison below shows its code.
    QTRY_VERIFY_WITH_TIMEOUT(
        !obBackup.isEmpty() && obBackup.last().at(0).toInt() != CBT_BACKUP_PROGRESS, 30000);
    QCOMPARE(obBackup.last().at(0).toInt(), int(CBT_BACKUP_DONE));
}

void TstControllerDevice::cancelRunningRestoreStopsHelper()
{
    // StepMs is left alone for the backup and raised only afterwards, so just the restore is
    // slowed down.
    QVERIFY(plugNew("UDID-R", {}, 20));

    QSignalSpy obBackup(CTaskCallback::GetInstance(), &CTaskCallback::signalBackupDevData);
    m_pController->PostBackupDevDataTask();
    QTRY_VERIFY_WITH_TIMEOUT(
        !obBackup.isEmpty() && obBackup.last().at(0).toInt() == CBT_BACKUP_DONE, 30000);

    QVERIFY(set("UDID-R", { { "StepMs", 200 } }));
    QSignalSpy obRestore(CTaskCallback::GetInstance(), &CTaskCallback::signalRestoreDevData);
    m_pController->PostRestoreDevDataTask(RT_AFTER_SELECTIVE_ERASE);
    QTRY_VERIFY_WITH_TIMEOUT(!obRestore.isEmpty(), 15000);
    // Progress as the first report shows that the restore was under way when it was cancelled.
    QCOMPARE(obRestore.at(0).at(0).toInt(), int(CBT_RESTORE_PROGRESS));
    m_pController->CancelTask(TT_RESTORE);
    QTRY_VERIFY_WITH_TIMEOUT(obRestore.last().at(0).toInt() == CBT_RESTORE_FAILED, 15000);
    QCOMPARE(obRestore.last().at(1).toInt(), 1003);
    QVERIFY(platform::findProcessesByName("Teskavon").empty());
}

QTEST_GUILESS_MAIN(TstControllerDevice)
#include "tst_controller_device.moc"
