/*
 * Tests the app manager on virtual devices: the scan, the question asked while the device is
 * locked, the uninstall, and a device that goes away during a scan. Tasks run on a worker thread
 * and are judged by the recorded notifications and by what is left in the device folder. The scan,
 * lock and uninstall tests share the device made in initTestCase, and since Qt Test runs slots in
 * the order of declaration, installed() counts anew at each call. The tests that restore or remove
 * a device create their own.
 */
#include "DataTestSupport.h"

#include <Platform.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QtTest>

#include <set>

using namespace kztest;

namespace {

unsigned long long freeSpace(IPhoneScrubCore* core)
{
    IOS_DEVICE_INFO* info = nullptr;
    core->GetDeviceDetailInfo(&info);
    return info ? info->ullFreeSpace : 0;
}

// Collects the record pointers carried by the notifications; the records are neither copied nor
// freed here.
std::vector<CScanAppInfo*> apps(const RecordingCallback& cb)
{
    std::vector<CScanAppInfo*> out;
    for (const Note& n : cb.notes()) {
        if (n.type == CBT_ITEM_FOUND)
            out.push_back(static_cast<CScanAppInfo*>(n.data));
    }
    return out;
}

} // namespace

// The app manager: scan with sizes, the lock question, uninstall.
class TestApps : public QObject {
    Q_OBJECT

    Connection m_device;
    QString m_folder;

    IAppManager* appManager() { return get(m_device.core, &IPhoneScrubCore::GetAppManager); }
    // The apps installed now, as vdevice show counts them.
    static int installed() { return total(show("apps-demo", false), "apps"); }

private slots:
    void initTestCase()
    {
        qunsetenv("XDG_DATA_HOME"); // the icons go below the test's home
        m_device = createDevice("apps-demo");
        // If this fails, Qt Test skips the tests that need the shared device.
        QVERIFY(m_device.core);
        m_folder = QString::fromStdString(Environment::get().device("apps-demo").folder());
    }

    void scanListsEveryApp()
    {
        RecordingCallback cb;
        runOnWorker(appManager()->CreateScanTask(&cb));
        const std::vector<CScanAppInfo*> found = apps(cb);
        // Without this, an empty scan of an empty device would pass the next comparison as 0 equal
        // to 0.
        QVERIFY(installed() > 0);
        QCOMPARE(int(found.size()), installed());
        // One notification for each app and one to close: 12 apps make 13. With the last one a
        // success, no lock question or error can have slipped in between.
        QCOMPARE(cb.types().size(), found.size() + 1);
        QCOMPARE(cb.types().back(), int(CBT_SUCCESS));
        std::set<std::string> names;
        for (const CScanAppInfo* a : found) {
            names.insert(a->strName);
            QVERIFY(QFileInfo(m_folder + "/apps/" + QString::fromStdString(a->strAppId)).isDir());
            QVERIFY(a->llAppSize > 0 && a->llDataSize > 0);
        }
        for (const char* name : { "微信", "WhatsApp", "Kik", "Viber", "LINE", "Snapchat" })
            QVERIFY2(names.count(name), name);
        // the icons are put where the app list looks for them
        const QString icons = QString::fromStdString(
            platform::libraryPath("Library/Application Support/vestrel") + "/temp/appIconTemp/");
        QVERIFY(icons.startsWith(Environment::get().home()));
        // The icon file is named after the app's display name, not its id. A missing or unreadable
        // file loads as a null image.
        for (const CScanAppInfo* a : found)
            QVERIFY(!QImage(icons + QString::fromStdString(a->strName) + ".png").isNull());
    }

    // 20 while locked: 0 asks again, 256 re-checks, 512 gives up with 2, -1 stops.
    void lockQuestion_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("unlockFirst");
        // Lists only the notifications that must end the run; the four lock questions before them
        // are checked separately.
        QTest::addColumn<std::vector<int>>("tail");
        QTest::newRow("retry after unlock") << 256 << true << std::vector<int> { CBT_SUCCESS };
        QTest::newRow("give up") << 512 << false
                                 << std::vector<int> { CBT_VIEW_RETURN, CBT_FAILED };
        QTest::newRow("stop") << -1 << false << std::vector<int> { CBT_FAILED };
    }

    void lockQuestion()
    {
        QFETCH(int, answer);
        QFETCH(bool, unlockFirst);
        QFETCH(std::vector<int>, tail);
        QCOMPARE(runVdevice({ "lock", "apps-demo" }), 0);
        RecordingCallback cb;
        // unanswered twice, then a retry while still locked, then the answer
        cb.answer = [answer, unlockFirst](const Note& n, int index) {
            if (n.type != CBT_DEVICE_LOCKED)
                return 0;
            // The device is locked from the start, so the questions have indexes 0 to 3: 0 and 1
            // are answered 0, 2 gets 256 while still locked and so leads to another question, and
            // 3 gets the answer of the row.
            if (index < 2)
                return 0;
            if (index == 2)
                return 256;
            // Unlocks inside the notification, before 256 is returned, so the re-check that
            // follows finds the device open.
            if (unlockFirst)
                runVdevice({ "unlock", "apps-demo" });
            return answer;
        };
        runOnWorker(appManager()->CreateScanTask(&cb));
        // The rows that end in failure leave the device locked, and the tests after them scan the
        // same device.
        runVdevice({ "unlock", "apps-demo" });
        const std::vector<int> types = cb.types();
        // Four questions and at least one closing notification; this also keeps the indexing below
        // within the vector.
        QVERIFY(types.size() > 4);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(types[size_t(i)], int(CBT_DEVICE_LOCKED));
        const std::vector<int> end(types.end() - int(tail.size()), types.end());
        QCOMPARE(end, tail);
        if (answer == 256)
            QCOMPARE(int(apps(cb).size()), installed());
        else
            QVERIFY(apps(cb).empty());
    }

    // One closing notification with the app's record; its folder and data go.
    void uninstall()
    {
        RecordingCallback scanCb;
        runOnWorker(appManager()->CreateScanTask(&scanCb));
        CScanAppInfo* whatsapp = nullptr;
        for (CScanAppInfo* a : apps(scanCb)) {
            if (a->strName == "WhatsApp")
                whatsapp = a;
        }
        QVERIFY(whatsapp);
        // The request holds the total in llAppSize and does not fill in llDataSize, so the
        // comparison with the scanned llDataSize further down shows that the closing record is
        // more than this one handed back.
        CScanAppInfo asked;
        asked.strAppId = whatsapp->strAppId;
        asked.strName = whatsapp->strName;
        asked.llAppSize = whatsapp->llAppSize + whatsapp->llDataSize;
        const unsigned long long before = freeSpace(m_device.core);
        RecordingCallback cb;
        ITask* task = appManager()->CreateUninstallTask(&cb, &asked);
        asked.strAppId = "com.example.budget"; // the caller reuses its record
        runOnWorker(task);
        QCOMPARE(cb.types(), std::vector<int> { CBT_SUCCESS });
        const auto* done = static_cast<CScanAppInfo*>(cb.notes().front().data);
        QCOMPARE(done->strAppId, whatsapp->strAppId);
        QCOMPARE(done->llDataSize, whatsapp->llDataSize);
        QVERIFY(!QFileInfo::exists(m_folder + "/apps/net.whatsapp.WhatsApp"));
        QVERIFY(!QFileInfo::exists(m_folder + "/data/whatsapp.db"));
        // Still there, so the task kept the id it was created with and did not read the record
        // again when it ran.
        QVERIFY(QFileInfo::exists(m_folder + "/apps/com.example.budget"));
        // The free space must grow by exactly app plus data: 3000 and 1000 bytes raise it by 4000.
        QCOMPARE(freeSpace(m_device.core),
            before + (unsigned long long)(whatsapp->llAppSize + whatsapp->llDataSize));
    }

    // The folder is the app: an app.ini that names another app's bundle id
    // changes neither the id it is listed under nor what its uninstall removes.
    void uninstallRemovesThePickedFolder()
    {
        writeFile(m_folder + "/apps/com.example.impostor/app.ini",
            "[App]\nName=Impostor\nVersion=1.0\nBundleId=com.example.budget\n");
        writeFile(m_folder + "/apps/com.example.impostor/app/bin", QByteArray(4096, 'i'));
        RecordingCallback scanCb;
        runOnWorker(appManager()->CreateScanTask(&scanCb));
        std::set<std::string> ids;
        CScanAppInfo* impostor = nullptr;
        for (CScanAppInfo* a : apps(scanCb)) {
            // The insert reports false for an id seen before, which would happen if the impostor
            // were listed under the id in its app.ini.
            QVERIFY2(ids.insert(a->strAppId).second, a->strAppId.c_str());
            if (a->strName == "Impostor")
                impostor = a;
        }
        QVERIFY(impostor);
        QCOMPARE(impostor->strAppId, std::string("com.example.impostor"));
        RecordingCallback cb;
        runOnWorker(appManager()->CreateUninstallTask(&cb, impostor));
        QCOMPARE(cb.types(), std::vector<int> { CBT_SUCCESS });
        QVERIFY(!QFileInfo::exists(m_folder + "/apps/com.example.impostor"));
        QVERIFY(QFileInfo::exists(m_folder + "/apps/com.example.budget/app"));
    }

    // The fragments clean: erasing deleted chat messages and restoring shrinks
    // the chat app's data by more than 3 MiB.
    void fragmentsShrinkAfterTheErase()
    {
        Connection device = createDevice("apps-fragments");
        QVERIFY(device.core);
        // Scans afresh at each call, since a record holds the size from its own scan; -1 stands
        // for an app that is not listed.
        auto dataSize = [](IPhoneScrubCore* core, const char* name) {
            RecordingCallback cb;
            runOnWorker(get(core, &IPhoneScrubCore::GetAppManager)->CreateScanTask(&cb));
            for (CScanAppInfo* a : apps(cb)) {
                if (a->strName == name)
                    return a->llDataSize;
            }
            return -1ll;
        };
        const long long before = dataSize(device.core, "WhatsApp");
        // The order matters: backup, erase, restore, and only then the second measurement.
        QVERIFY(backUp(device.core));
        IPrivacyDataManager* data = privacy(device.core);
        // Both erases report to this one recorder, so two successes are expected, one from each.
        RecordingCallback erase;
        runOnWorker(
            get(data, &IPrivacyDataManager::GetWhatsAppManager)->CreateEraseDeletedTask(&erase));
        runOnWorker(
            get(data, &IPrivacyDataManager::GetViberManager)->CreateEraseDeletedTask({}, &erase));
        QCOMPARE(erase.types(), (std::vector<int> { CBT_SUCCESS, CBT_SUCCESS }));
        RecordingCallback restore;
        runOnWorker(get(device.core, &IPhoneScrubCore::GetRestoreManager)
                        ->CreateRestoreTask(KZ_RESTORE_AFTER_SELECTIVE_ERASE, &restore));
        QCOMPARE(restore.types().back(), int(CBT_RESTORE_DONE));
        Connection back;
        // The first arrival is still in the recorded list and has the same UDID, so the device
        // pointer has to differ, or the wait would end at once with the old object.
        QVERIFY(Environment::get().connections().waitFor(
            [&device](const Connection& c) {
                return c.type == DCT_ARRIVED && c.device != device.device && c.core
                    && c.device->GetDeviceUUID() == "apps-fragments";
            },
            60000, &back));
        const long long after = dataSize(back.core, "WhatsApp");
        // The limit is 3145728 bytes: a drop from 5000000 to 1800000 is 3200000 and passes.
        QVERIFY2(
            before - after > (3ll << 20), qPrintable(QString("%1 -> %2").arg(before).arg(after)));
        // The total is existing plus deleted, so it equals existing only when no deleted message
        // is left: 40 and 0 match, 40 and 2 compare 42 with 40.
        QCOMPARE(total(show("apps-fragments", false), "whatsapp"),
            show("apps-fragments", false)
                .value("kinds")
                .toObject()
                .value("whatsapp")
                .toObject()
                .value("existing")
                .toInt());
    }

    void uninstallFailures_data()
    {
        QTest::addColumn<QString>("appId");
        QTest::newRow("unknown") << "com.example.none";
        // Seen from the apps folder, this leads to the device's data folder, which exists, so
        // simply joining the paths would delete user data.
        QTest::newRow("outside apps") << "../data";
        QTest::newRow("empty") << "";
    }

    void uninstallFailures()
    {
        QFETCH(QString, appId);
        const auto before = userDataSnapshot(m_folder);
        CScanAppInfo asked;
        asked.strAppId = appId.toStdString();
        RecordingCallback cb;
        runOnWorker(appManager()->CreateUninstallTask(&cb, &asked));
        QCOMPARE(cb.types(), std::vector<int> { CBT_FAILED });
        // A failed uninstall has to carry a record too, not a null pointer.
        QVERIFY(cb.notes().front().data);
        // Compares names and contents of all user data, so a partial removal shows up as well.
        QCOMPARE(userDataSnapshot(m_folder), before);
    }

    // The device going away mid-scan: 2 (give up), then the closing notification.
    void removalMidScan()
    {
        Connection device = createDevice("apps-removed", { "--preset", "small" });
        QVERIFY(device.core);
        // Armed before the scan starts. With at=3, three apps are still reported before the device
        // goes, then come the give-up and the closing failure.
        QCOMPARE(runVdevice({ "fault", "apps-removed", "scan:apps", "remove", "at=3" }), 0);
        RecordingCallback cb;
        runOnWorker(get(device.core, &IPhoneScrubCore::GetAppManager)->CreateScanTask(&cb));
        QCOMPARE(cb.types(),
            (std::vector<int> {
                CBT_ITEM_FOUND, CBT_ITEM_FOUND, CBT_ITEM_FOUND, CBT_VIEW_RETURN, CBT_FAILED }));
        // The reason for the failure travels in p1 of the closing notification, which code()
        // returns as an int.
        QCOMPARE(cb.notes().back().code(), int(KZE_DEVICE_ERROR));
    }
};

QTEST_GUILESS_MAIN(TestApps)
#include "tst_apps.moc"
