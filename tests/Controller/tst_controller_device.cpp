// The road through the virtual device library: arrival, connect states,
// device details, removal, two devices, posts without a device, cancel of a
// running backup and restore, and the store reset in posting order.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <Platform.h>

#include "CController.h"
#include "CCtrlDevManager.h"
#include "CGlobalData.h"
#include "CProcessTask.h"
#include "CTask.h"
#include "CTaskCallback.h"
#include "DeviceIdentity.h"

namespace {

// A virtual device below the test's devices root, made and changed with
// the library's own vdevice tool.
class DeviceFixture {
public:
    DeviceFixture(const QString& strRoot, const QString& strUdid)
        : m_strRoot(strRoot)
        , m_strUdid(strUdid)
    {
        m_bMade = vdevice({ "create", strUdid, "--preset", "empty" });
        m_bMade = m_bMade
            && set({ { "Name", "Phone " + strUdid }, { "ProductType", "iPhone10,6" },
                { "ActivationState", "Activated" }, { "Trusted", true }, { "HandshakeMs", 0 },
                { "Capacity", QString::number(64ULL << 30) } });
    }

    bool made() const { return m_bMade; }
    bool set(const QVariantMap& obValues)
    {
        if (obValues.isEmpty())
            return true;
        QStringList obArgs { "set", m_strUdid };
        for (auto it = obValues.begin(); it != obValues.end(); ++it)
            obArgs << it.key() + "=" + it.value().toString();
        return vdevice(obArgs);
    }
    bool plug(bool bPlugged) { return vdevice({ bPlugged ? "plug" : "unplug", m_strUdid }); }
    // Bytes for the backup to copy.
    void addFile(const QString& strName, int nBytes)
    {
        const QString strDir = m_strRoot + "/" + m_strUdid + "/files";
        QDir().mkpath(strDir);
        QFile obFile(strDir + "/" + strName);
        QVERIFY(obFile.open(QIODevice::WriteOnly));
        obFile.write(QByteArray(nBytes, 'x'));
    }

private:
    bool vdevice(const QStringList& obArgs) const
    {
        return QProcess::execute(QStringLiteral(KZ_BIN_DIR "/vdevice"),
                   QStringList { "--root", m_strRoot } + obArgs)
            == 0;
    }

    QString m_strRoot;
    QString m_strUdid;
    bool m_bMade = false;
};

// Blocks the worker until released.
class GateExecutor : public CProcessTask {
public:
    GateExecutor(QSemaphore* pStarted, QSemaphore* pRelease)
        : m_pStarted(pStarted)
        , m_pRelease(pRelease)
    {
    }
    void ProcessTask() override
    {
        m_pStarted->release();
        m_pRelease->acquire();
    }

private:
    QSemaphore* m_pStarted;
    QSemaphore* m_pRelease;
};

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
    bool waitForState(int nState, int nTimeoutMs = 15000);
    // A new device with that state and MiB of files, plugged; null when it
    // was not listed in time.
    DeviceFixture* plugNew(const QString& strUdid, const QVariantMap& obState = {}, int nMiB = 0);
    void unplugAll();

    QTemporaryDir m_obHome;
    QString m_strRoot;
    CController* m_pController = nullptr;
    std::unique_ptr<QSignalSpy> m_pArrivals;
    std::unique_ptr<QSignalSpy> m_pRemovals;
    std::unique_ptr<QSignalSpy> m_pConnects;
    std::vector<std::unique_ptr<DeviceFixture>> m_vDevices;
};

void TstControllerDevice::initTestCase()
{
    QVERIFY(m_obHome.isValid());
    qputenv("HOME", m_obHome.path().toUtf8());
    qputenv("XDG_DATA_HOME", (m_obHome.path() + "/.local/share").toUtf8());
    qputenv("XDG_CONFIG_HOME", (m_obHome.path() + "/.config").toUtf8());
    m_strRoot = m_obHome.path() + "/devices";
    QDir().mkpath(m_strRoot);
    qputenv("KZDRIVER_DEVICES_ROOT", m_strRoot.toUtf8());

    QFile obModels(QCoreApplication::applicationDirPath() + "/deviceType_config.xml");
    QVERIFY(obModels.open(QIODevice::WriteOnly | QIODevice::Truncate));
    obModels.write("<root><devices><devieType><name>iPhone X</name>"
                   "<type>iPhone10,3,iPhone10,6</type></devieType></devices></root>");
    obModels.close();

    // Start-up order of the main window: hub, controller, functions, listening.
    CTaskCallback* pHub = CTaskCallback::GetInstance();
    m_pArrivals.reset(new QSignalSpy(pHub, &CTaskCallback::singalDevConnToPC));
    m_pRemovals.reset(new QSignalSpy(pHub, &CTaskCallback::singalDevDisconnFromPC));
    m_pConnects.reset(new QSignalSpy(pHub, &CTaskCallback::signalConnToDev));
    m_pController = CController::GetInstance();
    m_pController->SetViewConnectCallback(&CTaskCallback::OnConnect, this);
    m_pController->SetViewDisconnectCallback(&CTaskCallback::OnDisconnect, this);
    m_pController->StartControllerListen();
}

void TstControllerDevice::cleanup()
{
    unplugAll();
    m_pArrivals->clear();
    m_pRemovals->clear();
    m_pConnects->clear();
}

void TstControllerDevice::unplugAll()
{
    for (auto& pDevice : m_vDevices)
        pDevice->plug(false);
    QTRY_COMPARE_WITH_TIMEOUT(deviceCount(), 0, 15000);
    QTest::qWait(300); // queued removal reports
    m_vDevices.clear();
}

DeviceFixture* TstControllerDevice::plugNew(
    const QString& strUdid, const QVariantMap& obState, int nMiB)
{
    const int nBefore = deviceCount();
    m_vDevices.emplace_back(new DeviceFixture(m_strRoot, strUdid));
    DeviceFixture& obDevice = *m_vDevices.back();
    if (!obDevice.made() || !obDevice.set(obState))
        return nullptr;
    for (int i = 0; i < nMiB; ++i)
        obDevice.addFile(QString("bulk%1.bin").arg(i), 1 << 20);
    obDevice.plug(true);
    const bool bListed = QTest::qWaitFor([&] { return deviceCount() == nBefore + 1; }, 15000);
    return bListed ? &obDevice : nullptr;
}

bool TstControllerDevice::waitForState(int nState, int nTimeoutMs)
{
    QElapsedTimer obTimer;
    obTimer.start();
    while (obTimer.elapsed() < nTimeoutMs) {
        for (const QList<QVariant>& obArgs : *m_pConnects) {
            if (obArgs.at(0).toInt() == nState)
                return true;
        }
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
    QCOMPARE(m_pController->GetActiveTaskKinds(), 0);
    QVERIFY(!m_pController->DecryptDevBackup("secret"));
    QVERIFY(!m_pController->TestDevLockState());
    QVERIFY(!m_pController->TestDevFindMyiPhoneState());
    QVERIFY(!m_pController->TestDevBackupEncryptionState());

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
    QVERIFY(obStarted.tryAcquire(1, 5000));
    m_pController->PostResetStoreTask();
    QVERIFY(m_pController->GetActiveTaskKinds() & TK_STORE_RESET);
    QTest::qWait(100);
    QCOMPARE(pStore->m_obLSmsSession.size(), 1); // still queued behind the running task
    obRelease.release();
    QTRY_COMPARE(m_pController->GetActiveTaskKinds(), 0);
    QVERIFY(pStore->m_obLSmsSession.isEmpty());
    QVERIFY(pStore->m_obLBookmark.isEmpty());
}

void TstControllerDevice::arrivalConnectAndDetails()
{
    DeviceFixture* pDevice = plugNew("UDID-A");
    QVERIFY(pDevice);
    QTRY_COMPARE(m_pArrivals->count(), 1);

    CGlobalData::GetInstance()->m_stDeviceDetailInfo.strModelName.clear();
    QVERIFY(m_pController->PostConnectDevTask());
    QVERIFY(waitForState(DCS_CONNECT_SUCCESS));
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

    pDevice->plug(false);
    QTRY_COMPARE_WITH_TIMEOUT(m_pRemovals->count(), 1, 15000);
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
    QTest::newRow("invalid") << QVariantMap { { "Valid", false } } << int(DCS_INVALID_DEVICE) << 0;
}

void TstControllerDevice::connectStates()
{
    QFETCH(QVariantMap, state);
    QFETCH(int, expected);
    QFETCH(int, devicesAfter);
    QVERIFY(plugNew(QString("UDID-S-") + QTest::currentDataTag(), state));
    QVERIFY(m_pController->PostConnectDevTask());
    QVERIFY(waitForState(expected));
    QCOMPARE(m_pConnects->count(), 1);
    QCOMPARE(deviceCount(), devicesAfter);
    if (expected == DCS_INVALID_DEVICE)
        QCOMPARE(m_pConnects->at(0).at(1).value<void*>(), static_cast<void*>(nullptr));
}

void TstControllerDevice::twoDevicesUseTheFirst()
{
    DeviceFixture* pFirst = plugNew("UDID-1");
    QVERIFY(pFirst);
    QVERIFY(plugNew("UDID-2", { { "Name", "Second" } }));
    QCOMPARE(m_pArrivals->count(), 2);

    m_pController->GetIOSDeviceDetailInfo();
    QCOMPARE(CGlobalData::GetInstance()->m_stDeviceDetailInfo.strDeviceId, QString("UDID-1"));

    const DEVICE_IDENTITY stFirst = m_pController->GetDevManager()->GetDeviceFromList(0);
    pFirst->plug(false);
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
    QVERIFY(!m_pController->DecryptDevBackup("wrong"));
    QVERIFY(m_pController->TestDevBackupEncryptionState());
    QVERIFY(m_pController->DecryptDevBackup("s3cret"));
    QVERIFY(!m_pController->TestDevBackupEncryptionState());
    QVERIFY(m_vDevices.back()->set({ { "PasscodeSet", true }, { "Locked", true } }));
    QVERIFY(m_pController->TestDevLockState());
}

void TstControllerDevice::fillReportsPercentUntilCancelled()
{
    DeviceFixture* pDevice = plugNew("UDID-F", { { "FillLimit", 8 << 20 } });
    QVERIFY(pDevice);
    QSignalSpy obFill(CTaskCallback::GetInstance(), &CTaskCallback::signalFillDataSignal);
    m_pController->PostFillDataTask();
    QTRY_VERIFY_WITH_TIMEOUT(
        !obFill.isEmpty() && obFill.last().at(0).toInt() == CBT_SUCCESS, 60000);
    QCOMPARE(obFill.last().at(1).toInt(), 100);
    for (const QList<QVariant>& obArgs : obFill)
        QVERIFY(obArgs.at(1).toInt() >= 0 && obArgs.at(1).toInt() <= 100);

    // A cancelled pass stops at its next progress and reports nothing more.
    QVERIFY(pDevice->set({ { "StepMs", 300 } }));
    obFill.clear();
    m_pController->PostFillDataTask();
    QTRY_VERIFY_WITH_TIMEOUT(!obFill.isEmpty(), 15000);
    m_pController->CancelTask(TT_FILL);
    QTRY_COMPARE_WITH_TIMEOUT(m_pController->GetActiveTaskKinds(), 0, 15000);
    QTest::qWait(200);
    QVERIFY(obFill.last().at(0).toInt() != CBT_SUCCESS);
}

void TstControllerDevice::eraseAllStageReportsItsFlag()
{
    QVERIFY(plugNew("UDID-E", {}, 1));
    QSignalSpy obBackup(CTaskCallback::GetInstance(), &CTaskCallback::signalBackupDevData);
    m_pController->PostBackupDevDataTask();
    QTRY_VERIFY_WITH_TIMEOUT(
        !obBackup.isEmpty() && obBackup.last().at(0).toInt() == CBT_BACKUP_DONE, 30000);

    QSignalSpy obStage(CTaskCallback::GetInstance(), &CTaskCallback::signalEraseAllTask);
    m_pController->PostEraseAllTask(static_cast<ERASE_TASK_FLAG>(3)); // no such stage
    m_pController->PostEraseAllTask(ETF_STAGE2);
    QTRY_COMPARE_WITH_TIMEOUT(obStage.count(), 1, 30000);
    QCOMPARE(obStage.at(0).at(0).toInt(), int(ETF_STAGE2));
    QCOMPARE(obStage.at(0).at(1).toInt(), int(CBT_STAGE2_DONE));
    QTest::qWait(200);
    QCOMPARE(obStage.count(), 1);
}

void TstControllerDevice::cancelRunningBackupStopsHelper()
{
    DeviceFixture* pDevice = plugNew("UDID-B", { { "StepMs", 200 } }, 20);
    QVERIFY(pDevice);

    QSignalSpy obBackup(CTaskCallback::GetInstance(), &CTaskCallback::signalBackupDevData);
    m_pController->PostBackupDevDataTask();
    QTRY_VERIFY_WITH_TIMEOUT(!obBackup.isEmpty(), 15000); // first progress: it runs
    QCOMPARE(obBackup.at(0).at(0).toInt(), int(CBT_BACKUP_PROGRESS));
    QVERIFY(m_pController->GetActiveTaskKinds() & TK_BACKUP);
    m_pController->CancelTask(TT_BACKUP);
    QTRY_VERIFY_WITH_TIMEOUT(obBackup.last().at(0).toInt() == CBT_BACKUP_FAILED, 15000);
    QCOMPARE(obBackup.last().at(1).toInt(), 1003);
    QVERIFY(platform::findProcessesByName("Teskavon").empty());
    QTRY_COMPARE(m_pController->GetActiveTaskKinds(), 0);

    // A later backup is not stopped by that earlier request.
    pDevice->set({ { "StepMs", 0 } });
    obBackup.clear();
    m_pController->PostBackupDevDataTask();
    QTRY_VERIFY_WITH_TIMEOUT(
        !obBackup.isEmpty() && obBackup.last().at(0).toInt() != CBT_BACKUP_PROGRESS, 30000);
    QCOMPARE(obBackup.last().at(0).toInt(), int(CBT_BACKUP_DONE));
}

void TstControllerDevice::cancelRunningRestoreStopsHelper()
{
    DeviceFixture* pDevice = plugNew("UDID-R", {}, 20);
    QVERIFY(pDevice);

    QSignalSpy obBackup(CTaskCallback::GetInstance(), &CTaskCallback::signalBackupDevData);
    m_pController->PostBackupDevDataTask();
    QTRY_VERIFY_WITH_TIMEOUT(
        !obBackup.isEmpty() && obBackup.last().at(0).toInt() == CBT_BACKUP_DONE, 30000);

    pDevice->set({ { "StepMs", 200 } });
    QSignalSpy obRestore(CTaskCallback::GetInstance(), &CTaskCallback::signalRestoreDevData);
    m_pController->PostRestoreDevDataTask(RT_AFTER_SELECTIVE_ERASE);
    QTRY_VERIFY_WITH_TIMEOUT(!obRestore.isEmpty(), 15000);
    QCOMPARE(obRestore.at(0).at(0).toInt(), int(CBT_RESTORE_PROGRESS));
    m_pController->CancelTask(TT_RESTORE);
    QTRY_VERIFY_WITH_TIMEOUT(obRestore.last().at(0).toInt() == CBT_RESTORE_FAILED, 15000);
    QCOMPARE(obRestore.last().at(1).toInt(), 1003);
    QVERIFY(platform::findProcessesByName("Teskavon").empty());
}

QTEST_GUILESS_MAIN(TstControllerDevice)
#include "tst_controller_device.moc"
