/*
 * Attaches virtual devices through the shared Environment and checks what IPhoneScrubCore reports
 * about them. The handshake is a task run on a worker thread, and its outcome is read from the
 * notes a RecordingCallback collected. The other queries are called directly: a test changes the
 * device's state or its folder, then asks the same core again and expects the new answer. Each
 * test attaches devices under udids of its own, so the state set by one does not reach another.
 */
#include "KzTestSupport.h"

#include "core/FaultControl.h"

#include <QtTest>

using namespace kztest;

// The handshake and the synchronous device queries.
class TestConnect : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Environment::get(); }

    // An empty fault arms none, and code is compared only in rows that expect CBT_FAILED. minMs is
    // a lower bound, so 0 accepts any duration.
    void handshake_data()
    {
        QTest::addColumn<bool>("trusted");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("expected");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("minMs");
        QTest::newRow("trusted") << true << true << "" << int(CBT_SUCCESS) << 0 << 0;
        QTest::newRow("untrusted takes a second")
            << false << true << "" << int(CBT_NEED_TRUST) << 0 << 1000;
        QTest::newRow("invalid") << true << false << "" << int(CBT_FAILED) << int(KZE_INTERNAL)
                                 << 0;
        // The code given in the fault must reach the callback unchanged, here -19.
        QTest::newRow("fault") << true << true << "connect fail code=-19" << int(CBT_FAILED) << -19
                               << 0;
        QTest::newRow("removed during handshake")
            << true << true << "connect remove" << int(CBT_FAILED) << int(KZE_DEVICE_ERROR) << 0;
    }

    void handshake()
    {
        QFETCH(bool, trusted);
        QFETCH(bool, valid);
        QFETCH(QString, fault);
        QFETCH(int, expected);
        QFETCH(int, code);
        QFETCH(int, minMs);
        // The row's tag is part of the udid, so a fault or state set for one row stays off the
        // devices of the others.
        const std::string udid = std::string("connect-") + QTest::currentDataTag();
        Connection arrival = Environment::get().attach(udid, [&](kz::DeviceState& s) {
            s.trusted = trusted;
            s.valid = valid;
        });
        QVERIFY(arrival.core);
        // The fault has to be in place before the task runs, since it acts on the handshake.
        if (!fault.isEmpty())
            kz::FaultControl::add(
                Environment::get().device(udid), *kz::FaultControl::parse(fault.toStdString()));

        RecordingCallback cb;
        IOS_DEVICE_INFO* baseInfo = nullptr;
        // The query runs while the callback is still on the stack, so a non-recursive lock held
        // during the notification and needed by the query would hang here.
        cb.inside = [&](const Note& note) {
            if (note.type == CBT_SUCCESS)
                arrival.core->GetDeviceBaseInfo(&baseInfo); // re-entrant, as the caller does
        };
        ITask* task = arrival.core->Connect(&cb);
        QVERIFY(task);
        const auto start = Clock::now();
        runOnWorker(task);
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
        // A handshake gives exactly one note, whatever its outcome.
        QCOMPARE(cb.types(), std::vector<int>({ expected }));
        QVERIFY(cb.notes()[0].thread != std::this_thread::get_id());
        if (expected == CBT_FAILED)
            QCOMPARE(cb.notes()[0].code(), code);
        if (expected == CBT_SUCCESS) {
            QVERIFY(baseInfo);
            QCOMPARE(QByteArray(baseInfo->szProductType), QByteArray("iPhone10,6"));
        }
        QVERIFY(ms.count() >= minMs);
    }

    void detailInfoIsLive()
    {
        Environment& env = Environment::get();
        Connection arrival = env.attach("info-1", [](kz::DeviceState& s) {
            s.name = "Zoë’s iPhone";
            s.activationState = "Unactivated";
        });
        IOS_DEVICE_INFO* info = nullptr;
        QCOMPARE(arrival.core->GetDeviceDetailInfo(&info), 0);
        QVERIFY(info);
        QCOMPARE(QString::fromUtf8(info->szDeviceName), QString::fromUtf8("Zoë’s iPhone"));
        QCOMPARE(QByteArray(info->szDeviceId), QByteArray("info-1"));
        QCOMPARE(QByteArray(info->szActivationState), QByteArray("Unactivated"));
        QCOMPARE(info->ullTotalSpace, 64ull << 20);
        const kz::VirtualDevice device = env.device("info-1");
        QCOMPARE(info->ullFreeSpace, (64ull << 20) - device.usedBytes());

        // Kept as a value because the second query is handed the same info pointer.
        const unsigned long long before = info->ullFreeSpace;
        // The photo is deleted straight from the device's folder. Free space must then rise by its
        // 300 * 1024 = 307200 bytes, which shows that the query counts afresh instead of repeating
        // its first answer.
        QFile::remove(
            QString::fromStdString(device.folder()) + "/media/DCIM/100APPLE/IMG_0001.JPG");
        arrival.core->GetDeviceDetailInfo(&info);
        QCOMPARE(info->ullFreeSpace, before + 300 * 1024);
    }

    void queriesFollowTheDeviceState()
    {
        Environment& env = Environment::get();
        Connection arrival = env.attach("query-1");
        IPhoneScrubCore* core = arrival.core;
        const kz::VirtualDevice device = env.device("query-1");
        QVERIFY(!core->needInputPassword());
        QVERIFY(!core->findMyiPhoneIsOpen());
        QVERIFY(!core->IsBackupEncrypted());

        device.updateState([](kz::DeviceState& s) {
            s.locked = true; // without a passcode a lock asks for nothing
        });
        QVERIFY(!core->needInputPassword());
        device.updateState([](kz::DeviceState& s) {
            s.passcodeSet = true;
            s.findMyIPhone = true;
        });
        // Both conditions are needed: the lock without a passcode gave false above, and the
        // passcode without the lock gives false below.
        QVERIFY(core->needInputPassword());
        QVERIFY(core->findMyiPhoneIsOpen());
        device.updateState([](kz::DeviceState& s) { s.locked = false; });
        QVERIFY(!core->needInputPassword());
    }

    void decryptBackup()
    {
        Environment& env = Environment::get();
        Connection arrival = env.attach(
            "crypt-1", [](kz::DeviceState& s) { kz::setBackupPassword(s, " pässwörd "); });
        IPhoneScrubCore* core = arrival.core;
        QVERIFY(core->IsBackupEncrypted());
        // the password is never kept in the clear
        QVERIFY(!readFile(QString::fromStdString(env.device("crypt-1").stateFile()))
                     .contains("pässwörd"));
        // Here 0 is a refusal and any other value a success, the reverse of GetDeviceDetailInfo().
        // Refused attempts leave the backup encrypted.
        QCOMPARE(core->DecryptBackup("pässwörd"), 0); // blanks count
        QCOMPARE(core->DecryptBackup(""), 0);
        QVERIFY(core->IsBackupEncrypted());
        // In UTF-8 the password is 12 bytes with its two blanks. The 16 bytes passed add a NUL and
        // "tai", and are still accepted, so what follows the NUL does not count.
        QVERIFY(core->DecryptBackup(std::string(" pässwörd \0tail", 16)) != 0);
        QVERIFY(!core->IsBackupEncrypted());

        // a new arrival asks again
        env.device("crypt-1").updateState([](kz::DeviceState& s) { s.plugged = false; });
        // The removal must be seen before the device is plugged in again, or the two changes could
        // pass unnoticed as none.
        QVERIFY(env.connections().waitForRemoval(arrival.device, 5000));
        env.device("crypt-1").updateState([](kz::DeviceState& s) { s.plugged = true; });
        Connection again = arrival;
        QVERIFY(env.connections().waitForArrival("crypt-1", 5000, &again));
        // The password accepted earlier counted for the old connection only.
        QVERIFY(again.core->IsBackupEncrypted());
    }
};

QTEST_GUILESS_MAIN(TestConnect)
#include "tst_connect.moc"
