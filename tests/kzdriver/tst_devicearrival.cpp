/*
 * Plugs test devices in and out by changing their plugged flag and checks the connection records
 * that follow. The slots get a Connection from attach or waitForArrival, then call the driver
 * through its device and core pointers. Notifications come on another thread, so a state change is
 * followed by a wait before its outcome is checked. The slots share one Environment, which is why
 * the tests that need a device use ids of their own.
 */
#include "KzTestSupport.h"

#include <QtTest>

using namespace kztest;

// Arrival and removal notifications, the objects they hand out and their
// lifetimes.
class TestDeviceArrival : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Environment::get(); }

    void arrivalComesOnLibraryThreadWithCore()
    {
        Connection arrival = Environment::get().attach("arrive-1");
        QVERIFY(arrival.device);
        QVERIFY(arrival.core);
        QCOMPARE(arrival.userData, static_cast<void*>(&Environment::get()));
        QVERIFY(arrival.thread != std::this_thread::get_id());
        QCOMPARE(arrival.device->GetDeviceUUID(), std::string("arrive-1"));
    }

    void removalUsesTheArrivalObjectAndReplugGivesANewOne()
    {
        Environment& env = Environment::get();
        Connection arrival = env.attach("arrive-2");
        QVERIFY(arrival.device);
        env.device("arrive-2").updateState([](kz::DeviceState& s) { s.plugged = false; });
        Connection removal;
        // The wait is keyed by the arrival's device pointer, so it succeeds only if the removal is
        // reported for that same object.
        QVERIFY(env.connections().waitForRemoval(arrival.device, 5000, &removal));
        QCOMPARE(removal.type, int(DCT_REMOVED));
        QCOMPARE(removal.thread, arrival.thread);

        // the removed device's objects keep answering
        QVERIFY(!arrival.core->needInputPassword());
        IOS_DEVICE_INFO* info = nullptr;
        arrival.core->GetDeviceDetailInfo(&info);
        QVERIFY(!info);
        IBackupManager* backup = nullptr;
        arrival.core->GetBackupManager(&backup);
        QVERIFY(!backup);
        QCOMPARE(arrival.device->GetDeviceUUID(), std::string("arrive-2"));

        env.device("arrive-2").updateState([](kz::DeviceState& s) { s.plugged = true; });
        // Starting from the old connection makes the checks below stricter: a wait that succeeded
        // without filling in new pointers would leave the old ones here and fail the comparisons.
        Connection again = arrival;
        QVERIFY(env.connections().waitForArrival("arrive-2", 5000, &again));
        QVERIFY(again.device != arrival.device);
        QVERIFY(again.core && again.core != arrival.core);
    }

    void tasksBuiltBeforeARemovalStillRun()
    {
        Environment& env = Environment::get();
        Connection arrival = env.attach("arrive-3");
        RecordingCallback connect;
        RecordingCallback backup;
        ITask* connectTask = arrival.core->Connect(&connect);
        ITask* backupTask
            = manager(arrival.core, &IPhoneScrubCore::GetBackupManager)->CreateBackupTask(&backup);
        // Both tasks must exist before the unplug and run only after the removal is confirmed,
        // otherwise the test would not cover tasks that outlive their connection.
        env.device("arrive-3").updateState([](kz::DeviceState& s) { s.plugged = false; });
        QVERIFY(env.connections().waitForRemoval(arrival.device, 5000));

        runOnWorker(connectTask);
        runOnWorker(backupTask);
        QCOMPARE(connect.types(), std::vector<int>({ CBT_FAILED }));
        QCOMPARE(backup.types(), std::vector<int>({ CBT_BACKUP_FAILED }));
        // Indexing the first note is valid because the comparison above has established that there
        // is exactly one.
        QCOMPARE(backup.notes()[0].code(), int(KZE_DEVICE_ERROR));
    }

    void deviceWithoutScrubCoreGivesNull()
    {
        Connection arrival = Environment::get().attach(
            "arrive-4", [](kz::DeviceState& s) { s.scrubCore = false; });
        QVERIFY(arrival.device);
        QVERIFY(!arrival.core);
    }

    void twoDevicesArriveOneAtATime()
    {
        Environment& env = Environment::get();
        env.makeDevice("pair-a");
        env.makeDevice("pair-b");
        env.device("pair-a").updateState([](kz::DeviceState& s) { s.plugged = true; });
        env.device("pair-b").updateState([](kz::DeviceState& s) { s.plugged = true; });
        Connection a, b;
        QVERIFY(env.connections().waitForArrival("pair-a", 5000, &a));
        QVERIFY(env.connections().waitForArrival("pair-b", 5000, &b));
        QVERIFY(a.device != b.device);
        // Sharing one thread means the two arrival callbacks cannot overlap.
        QCOMPARE(a.thread, b.thread);

        // Removing the first device must leave the second one's core working, so its details are
        // read after the removal has been seen.
        env.device("pair-a").updateState([](kz::DeviceState& s) { s.plugged = false; });
        QVERIFY(env.connections().waitForRemoval(a.device, 5000));
        IOS_DEVICE_INFO* info = nullptr;
        b.core->GetDeviceDetailInfo(&info);
        QVERIFY(info);
        QCOMPARE(QByteArray(info->szDeviceId), QByteArray("pair-b"));
    }

    void unknownHandleGivesNoCore()
    {
        // The non-null start value lets the final check prove that the call wrote null. The handle
        // passed below is the address of this local variable, a readable address that was not
        // handed out as a device.
        IPhoneScrubCore* core = reinterpret_cast<IPhoneScrubCore*>(0x1);
        GetiOSScrubCoreDevice(&core, reinterpret_cast<IBaseDevice*>(&core));
        QVERIFY(!core);
    }
};

QTEST_GUILESS_MAIN(TestDeviceArrival)
#include "tst_devicearrival.moc"
