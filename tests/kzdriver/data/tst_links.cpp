/*
 * Runs a table of library operations on one test device whose folder holds links leading out of
 * it, and checks after each row that nothing outside changed and no outside content reached the
 * export folder. A row replants the links, takes a snapshot, runs its operation and then compares.
 * The rows share one device, one export folder and the current connection, so what an operation
 * leaves behind is there for the next. A restore or a replug replaces the connection, so later
 * steps must read it from the member.
 */
#include "DataTestSupport.h"

#include "PlantedLinks.h"
#include "data/SqliteDb.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QRandomGenerator>
#include <QtTest>

#include <functional>
#include <memory>

using namespace kztest;

namespace {

const char* const kUdid = "links-1";

// A JPEG above the compression threshold.
QByteArray bigJpeg()
{
    // Random pixels give JPEG hardly anything to squeeze, so 900 x 900 = 810000 of them at quality
    // 100 keep the file large. A plain image of the same size would shrink to a small file.
    QImage image(900, 900, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, QRandomGenerator::global()->generate());
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 100);
    return bytes;
}

// Collects what a file scan reported, in report order. The cast is unchecked: app scans report
// CScanAppInfo under the same CBT_ITEM_FOUND, so this fits file scanners alone. The objects are
// not copied, and clear still uses them after the callback that recorded them is gone.
std::vector<CScanFileInfo*> found(const RecordingCallback& cb)
{
    std::vector<CScanFileInfo*> out;
    for (const Note& n : cb.notes()) {
        if (n.type == CBT_ITEM_FOUND)
            out.push_back(static_cast<CScanFileInfo*>(n.data));
    }
    return out;
}

using Getter = int (IPhoneScrubCore::*)(IScanManager**);

} // namespace

// A device folder with links of every kind planted in it, and files outside
// the device that they lead to: every operation of the library that touches
// the device folder leaves every outside file as it was (none missing,
// changed or new), hands out no path that leads out of the device and copies
// no outside byte into an export.
class TestLinks : public QObject {
    Q_OBJECT

    struct Operation {
        const char* name;
        std::function<void(TestLinks&)> run;
    };

    std::unique_ptr<PlantedLinks> m_links;
    QTemporaryDir m_export;
    // A restore or a replug gives the device a new connection, which arrivalAfter stores here.
    Connection m_device;
    QString m_folder;

    // The device's next arrival after the events counted by since.
    bool arrivalAfter(size_t since)
    {
        // Goes through the events from index since and takes the oldest arrival that matches. With
        // since = 3 it starts at the fourth event, so the count must be read before the step that
        // causes the reconnect; read later, it could already include the arrival and the wait
        // would run out.
        return waitFor(
            [&] {
                const std::vector<Connection> events = Environment::get().connections().events();
                for (size_t i = since; i < events.size(); ++i) {
                    if (events[i].type == DCT_ARRIVED
                        && events[i].device->GetDeviceUUID() == kUdid) {
                        m_device = events[i];
                        return true;
                    }
                }
                return false;
            },
            30000);
    }

    QString outside(const QString& rel) const { return m_links->Outside(rel); }
    QString device(const QString& rel) const { return m_folder + "/" + rel; }
    IPrivacyDataManager* data() { return privacy(m_device.core); }

    // (Re)plants every link, and a compressible photo in a camera-roll
    // folder of its own with a link where its compressed copy is written.
    void plant()
    {
        // QVERIFY returns from plant alone, so the test slots ask QTest::currentTestFailed()
        // before they go on.
        QVERIFY2(m_links->Plant(), qPrintable(m_links->Error()));
        QVERIFY(
            m_links->LinkAt("media/DCIM/101APPLE/IMG_9001.JPG.compress", outside("compress.jpg")));
        // An operation may have removed the photo, so it is put back when it is gone. The row goes
        // in along with the file and not on every call, or the table would gain a duplicate at
        // each planting. Its size is read from the written file, so that row and file agree.
        if (!QFile::exists(device("media/DCIM/101APPLE/IMG_9001.JPG"))) {
            writeFile(device("media/DCIM/101APPLE/IMG_9001.JPG"), bigJpeg());
            kz::SqliteDb db;
            QVERIFY(db.open(device("data/photos.db").toStdString(), false));
            QVERIFY(db.exec("INSERT INTO asset (path, name, kind, size, date, deleted)"
                            " VALUES ('media/DCIM/101APPLE/IMG_9001.JPG', 'IMG_9001.JPG', 0, "
                + std::to_string(QFileInfo(device("media/DCIM/101APPLE/IMG_9001.JPG")).size())
                + ", 700000000, 0)"));
        }
    }

    void expectOutsideUnchanged()
    {
        const QStringList changes = m_links->Changes();
        QVERIFY2(changes.isEmpty(), qPrintable(changes.join(", ")));
    }

    // A handed-out path leads to a file of the device or of its backup.
    void expectInside(const std::string& path)
    {
        if (path.empty())
            return;
        // Resolves every link on the way, so a path that looks local but passes through a link
        // shows where it really ends. The result is empty when nothing exists there, for instance
        // behind a dangling link, and such a path is not checked further.
        const QString canonical = QFileInfo(QString::fromStdString(path)).canonicalFilePath();
        // The slash at the end matters for the prefix test: without it, /x/links-1 would also
        // accept /x/links-10/a.jpg.
        const QString device = QFileInfo(m_folder).canonicalFilePath() + "/";
        const QString backup
            = QFileInfo(QString::fromStdString(Environment::get().backupDir(kUdid)))
                  .canonicalFilePath()
            + "/";
        if (!canonical.isEmpty())
            QVERIFY2(canonical.startsWith(device) || canonical.startsWith(backup), path.c_str());
    }

    std::vector<CScanFileInfo*> scan(Getter getter)
    {
        RecordingCallback cb;
        runOnWorker(get(m_device.core, getter)->CreateScanTask(&cb));
        std::vector<CScanFileInfo*> files = found(cb);
        for (const CScanFileInfo* f : files) {
            expectInside(m_folder.toStdString() + f->strPath);
            expectInside(f->strThumbPath);
        }
        return files;
    }

    void scanAndClean(Getter getter)
    {
        scan(getter);
        RecordingCallback cb;
        runOnWorker(get(m_device.core, getter)->CreateCleanTask(&cb));
        QVERIFY(!cb.types().empty());
    }

    // Scan, add every file, then export or apply into the export folder.
    void clear(Getter getter, bool apply)
    {
        // Every scanned file is added and the backup path is set before the task is created, so
        // the task finds both its selection and its target in place.
        IScanManager* scanner = get(m_device.core, getter);
        for (CScanFileInfo* f : scan(getter))
            QCOMPARE(scanner->AddFile(f), 0);
        scanner->SetBackupPath(m_export.path().toStdString());
        RecordingCallback cb;
        runOnWorker(apply ? scanner->CreateApplyTask(&cb) : scanner->CreateExportTask(&cb));
        QCOMPARE(cb.types().back(), int(CBT_SUCCESS));
    }

    void loadEverything()
    {
        IPrivacyDataManager* d = data();
        runOnWorker(get(d, &IPrivacyDataManager::GetSmsManager)->LoadSmsData());
        runOnWorker(get(d, &IPrivacyDataManager::GetContactManager)->LoadContactData());
        runOnWorker(get(d, &IPrivacyDataManager::GetCallLogManager)->LoadCallLogData());
        runOnWorker(get(d, &IPrivacyDataManager::GetNoteManager)->LoadNoteData());
        runOnWorker(get(d, &IPrivacyDataManager::GetCalendarManager)->LoadCalendarData());
        runOnWorker(get(d, &IPrivacyDataManager::GetSafariHistoryManager)->LoadSafariHistoryData());
        runOnWorker(get(d, &IPrivacyDataManager::GetVoiceMemoManager)->LoadVoiceMemoData());
        runOnWorker(get(d, &IPrivacyDataManager::GetWhatsAppManager)->LoadWhatsAppData());
        IPhotoManager* photos = get(d, &IPrivacyDataManager::GetPhotoManager);
        runOnWorker(photos->LoadPhotoData());
        for (int i = 0; i < photos->GetCount(); ++i) {
            CScanFileInfo* f = nullptr;
            photos->GetItem(&f, i);
            expectInside(f->strThumbPath);
        }
    }

    void eraseDeleted()
    {
        IPrivacyDataManager* d = data();
        RecordingCallback cb;
        // The braces create all five tasks first; they then run one after another and report to
        // the same callback, so five successes and nothing else are expected at the end.
        for (ITask* task :
            { get(d, &IPrivacyDataManager::GetSmsManager)->CreateEraseDeletedTask(&cb),
                get(d, &IPrivacyDataManager::GetCallLogManager)->CreateEraseDeletedTask(&cb),
                get(d, &IPrivacyDataManager::GetNoteManager)->CreateEraseDeletedTask(&cb),
                get(d, &IPrivacyDataManager::GetVoiceMemoManager)->CreateEraseDeletedTask(&cb),
                get(d, &IPrivacyDataManager::GetWhatsAppManager)->CreateEraseDeletedTask(&cb) })
            runOnWorker(task);
        QCOMPARE(cb.types(), std::vector<int>(5, CBT_SUCCESS));
    }

    // Restore of either type; the device comes back as a new arrival.
    void restore(int type)
    {
        QVERIFY(backUp(m_device.core));
        if (type == KZ_RESTORE_AFTER_ERASE_ALL) {
            IEraseAllManager* all = get(m_device.core, &IPhoneScrubCore::GetEraseAllManager);
            RecordingCallback stages;
            for (ITask* task : { all->CreateStage1Task(&stages), all->CreateStage2Task(&stages),
                     all->CreateStage3Task(&stages), all->CreateStage4Task(&stages) })
                runOnWorker(task);
            QCOMPARE(stages.types().size(), size_t(4));
        } else {
            loadEverything();
            eraseDeleted();
        }
        RecordingCallback cb;
        // Counted before the restore starts, because the device can be back before the task
        // returns.
        const size_t since = Environment::get().connections().events().size();
        runOnWorker(
            get(m_device.core, &IPhoneScrubCore::GetRestoreManager)->CreateRestoreTask(type, &cb));
        QCOMPARE(cb.types().back(), int(CBT_RESTORE_DONE));
        QVERIFY(arrivalAfter(since));
    }

    void fill()
    {
        RecordingCallback cb;
        runOnWorker(get(m_device.core, &IPhoneScrubCore::GetFillManager)->CreateFillTask(&cb));
        QCOMPARE(cb.types().back(), int(CBT_SUCCESS));
    }

    void uninstallAll()
    {
        IAppManager* apps = get(m_device.core, &IPhoneScrubCore::GetAppManager);
        RecordingCallback scanned;
        runOnWorker(apps->CreateScanTask(&scanned));
        int uninstalled = 0;
        for (const Note& n : scanned.notes()) {
            if (n.type != CBT_ITEM_FOUND)
                continue;
            RecordingCallback cb;
            runOnWorker(apps->CreateUninstallTask(&cb, static_cast<CScanAppInfo*>(n.data)));
            QCOMPARE(cb.types(), std::vector<int> { CBT_SUCCESS });
            ++uninstalled;
        }
        // Without this, a scan that found no apps would pass with nothing uninstalled.
        QVERIFY(uninstalled > 0);
    }

    static const std::vector<Operation>& operations()
    {
        using T = TestLinks;
        // Rows run from top to bottom on the same device, so their order is part of the test: the
        // loads without a backup stand before the first row that makes one.
        static const std::vector<Operation> table {
            { "vdevice show",
                [](T&) {
                    runVdevice({ "show", kUdid });
                } },
            { "vdevice set and fault",
                [](T&) {
                    QCOMPARE(runVdevice({ "set", kUdid, "Name=Linked" }), 0);
                    QCOMPARE(runVdevice({ "fault", kUdid, "uninstall", "delay", "ms=1" }), 0);
                    // Clears the fault again, so the uninstall row further down runs without the
                    // delay.
                    QCOMPARE(runVdevice({ "fault", kUdid, "clear" }), 0);
                } },
            { "loads without a backup", [](T& t) { t.loadEverything(); } },
            { "backup and loads",
                [](T& t) {
                    QVERIFY(backUp(t.m_device.core));
                    t.loadEverything();
                } },
            { "restore after a selective erase",
                [](T& t) { t.restore(KZ_RESTORE_AFTER_SELECTIVE_ERASE); } },
            { "temporary files", [](T& t) { t.scanAndClean(&IPhoneScrubCore::GetCacheScanner); } },
            { "large files", [](T& t) { t.scanAndClean(&IPhoneScrubCore::GetLargeFileScanner); } },
            { "large files export",
                [](T& t) { t.clear(&IPhoneScrubCore::GetLargeFileScanner, false); } },
            { "user storage",
                [](T& t) { t.scanAndClean(&IPhoneScrubCore::GetUserStorageFilesScanner); } },
            { "photo caches",
                [](T& t) { t.scanAndClean(&IPhoneScrubCore::GetPhotoCachesScanner); } },
            { "downloads",
                [](T& t) { t.scanAndClean(&IPhoneScrubCore::GetDownloadedTempFilesScanner); } },
            { "crash logs", [](T& t) { t.scanAndClean(&IPhoneScrubCore::GetCrashLogsScanner); } },
            { "itunes caches",
                [](T& t) { t.scanAndClean(&IPhoneScrubCore::GetITunesCachesScanner); } },
            { "photo export",
                [](T& t) { t.clear(&IPhoneScrubCore::GetPhotoExportScanner, false); } },
            { "photo export and delete",
                [](T& t) { t.clear(&IPhoneScrubCore::GetPhotoExportScanner, true); } },
            { "photo compression",
                [](T& t) { t.clear(&IPhoneScrubCore::GetPhotoCompressScanner, true); } },
            { "app scan and uninstall", [](T& t) { t.uninstallAll(); } },
            { "fill", [](T& t) { t.fill(); } },
            { "fill into a linked folder",
                [](T& t) {
                    // The link is planted after the snapshot, which does not count as a change: it
                    // is made inside the device folder, while the snapshot is of the files
                    // outside. Fillers written through it would show up in fillfolder as new
                    // files.
                    QVERIFY(t.m_links->LinkAt("files/.fill", t.outside("fillfolder")));
                    t.fill();
                } },
            { "erase all and restore", [](T& t) { t.restore(KZ_RESTORE_AFTER_ERASE_ALL); } },
        };
        return table;
    }

private slots:
    void initTestCase()
    {
        qunsetenv("XDG_DATA_HOME"); // app icons go below the test's home
        m_device = createDevice(kUdid, { "--preset", "small" });
        QVERIFY(m_device.core);
        m_folder = QString::fromStdString(Environment::get().device(kUdid).folder());
        QVERIFY(Environment::get().device(kUdid).updateState(
            [](kz::DeviceState& s) { s.fillLimit = 1 << 20; }));
        m_links = std::make_unique<PlantedLinks>(m_folder);
        plant();
    }

    // A repair at the next open removes the link that stands for a leftover
    // filler and the links in place of the restore's folders, never what
    // they lead to.
    void repairLeavesOutsideAlone()
    {
        plant();
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY(m_links->LinkAt("files/.fill", outside("fillfolder")));
        // Taken after the last link is planted and before the unplugging, so that the comparison
        // covers just what the repair did.
        m_links->Snapshot();
        const size_t since = Environment::get().connections().events().size();
        QVERIFY(Environment::get().device(kUdid).updateState(
            [](kz::DeviceState& s) { s.plugged = false; }));
        // Waits until the removal was seen before plugging in again, so that the arrival below is
        // a new open and not the old connection.
        QVERIFY(Environment::get().connections().waitForRemoval(m_device.device, 10000));
        QVERIFY(Environment::get().device(kUdid).updateState(
            [](kz::DeviceState& s) { s.plugged = true; }));
        QVERIFY(arrivalAfter(since));
        expectOutsideUnchanged();
        // exists() follows links and is false for a dangling one, so isSymLink() is asked as well;
        // together they show that neither a file, a folder nor a link is left under the name.
        for (const char* rel : { "files/.fill", ".restore.partial", ".restore.old" })
            QVERIFY2(!QFileInfo(device(rel)).exists() && !QFileInfo(device(rel)).isSymLink(), rel);
    }

    void outsideUntouched_data()
    {
        QTest::addColumn<int>("operation");
        for (size_t i = 0; i < operations().size(); ++i)
            QTest::newRow(operations()[i].name) << int(i);
    }

    void outsideUntouched()
    {
        QFETCH(int, operation);
        plant();
        QVERIFY(!QTest::currentTestFailed());
        m_links->Snapshot();
        // A failed check inside the operation does not end this slot, so the outside files are
        // compared even then.
        operations()[size_t(operation)].run(*this);
        expectOutsideUnchanged();
        // an export copies device files only
        const QStringList copies = m_links->CopiesIn(m_export.path());
        QVERIFY2(copies.isEmpty(), qPrintable(copies.join(", ")));
    }
};

// A core application is enough, as QImage works without a GUI one. The .moc include is needed
// because a Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestLinks)
#include "tst_links.moc"
