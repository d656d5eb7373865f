/*
 * Runs the scanners of a generated device end to end and checks both the notes their tasks send
 * and the files left on disk. A test gets a scanner from the core, runs a scan task on a worker
 * and collects the reported records, which later add, clean and apply calls refer back to. One
 * device, made in initTestCase, is shared by most tests, so the order of the slots matters: the
 * exact counts are checked before the cleaning tests empty some of the scanners. Tests that change
 * the photo database or stop a scan halfway make devices of their own.
 */
#include "DataTestSupport.h"

#include "data/SqliteDb.h"

#include <QDir>
#include <QFileInfo>
#include <QtTest>

using namespace kztest;

namespace {

using Getter = int (IPhoneScrubCore::*)(IScanManager**);

// Asks the core anew on every call, so a value taken before a clean can be compared with one taken
// after it. If no info is delivered the pointer stays null and the result is 0.
unsigned long long freeSpace(IPhoneScrubCore* core)
{
    IOS_DEVICE_INFO* info = nullptr;
    core->GetDeviceDetailInfo(&info);
    return info ? info->ullFreeSpace : 0;
}

// Scans and returns the reported records (they stay valid after the scan).
std::vector<CScanFileInfo*> scan(IScanManager* scanner, RecordingCallback* cb = nullptr)
{
    // Stands in when the caller passes no callback. It dies at the return, which is fine because
    // the result holds the record pointers taken from the notes, not the notes themselves.
    RecordingCallback own;
    RecordingCallback& c = cb ? *cb : own;
    runOnWorker(scanner->CreateScanTask(&c));
    std::vector<CScanFileInfo*> found;
    for (const Note& n : c.notes()) {
        // The closing note is filtered out here, so the result size is the number of files
        // reported; a caller that wants to see how the scan ended must pass its own callback.
        if (n.type == CBT_ITEM_FOUND)
            found.push_back(static_cast<CScanFileInfo*>(n.data));
    }
    return found;
}

// The caller's copy of a record, as the clear tasks hand it back.
void add(IScanManager* scanner, const CScanFileInfo* f)
{
    // The copy ends with this function while the task runs later, so a scanner must not rely on
    // its address. A failing QCOMPARE below returns from this helper only; the calling test goes
    // on, though it is marked as failed.
    CScanFileInfo copy;
    copy.nIndex = f->nIndex;
    copy.strName = f->strName;
    copy.strPath = f->strPath;
    copy.llSize = f->llSize;
    copy.bChecked = true;
    QCOMPARE(scanner->AddFile(&copy), 0);
}

} // namespace

// Lets QTest carry the method pointer as a column value. It has to stand at global scope, outside
// the unnamed namespace that holds the alias.
Q_DECLARE_METATYPE(Getter)

// The one-click scanners on a generated device: scan, clean, export, apply.
class TestScanners : public QObject {
    Q_OBJECT

    Connection m_device;
    // Folder of the shared device on this computer. Record paths begin with a slash, so joining
    // the two as plain strings gives the full path.
    QString m_folder;
    // Shared by the exporting tests, so each writes into a subfolder of its own; otherwise
    // leftovers of one would disturb the file counts and names another expects.
    QTemporaryDir m_out;

    IScanManager* scanner(Getter g) { return get(m_device.core, g); }
    QString onDevice(const CScanFileInfo* f) const
    {
        return m_folder + QString::fromStdString(f->strPath);
    }

private slots:
    // QTest runs this once before the other slots, and a failure here keeps them from running, so
    // they may use the core without checking it again.
    void initTestCase()
    {
        m_device = createDevice("scan-demo");
        QVERIFY(m_device.core);
        m_folder = QString::fromStdString(Environment::get().device("scan-demo").folder());
    }

    void scans_data()
    {
        QTest::addColumn<Getter>("getter");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<int>("count");
        // The explicit cast gives the streamed value exactly the type declared for the column,
        // which QTest requires.
        QTest::newRow("temporary files")
            << Getter(&IPhoneScrubCore::GetCacheScanner) << "/apps/" << 24;
        QTest::newRow("large files")
            << Getter(&IPhoneScrubCore::GetLargeFileScanner) << "/files/Documents/" << 3;
        QTest::newRow("user storage")
            << Getter(&IPhoneScrubCore::GetUserStorageFilesScanner) << "/files/UserStorage/" << 5;
        QTest::newRow("photo caches")
            << Getter(&IPhoneScrubCore::GetPhotoCachesScanner) << "/media/PhotoData/Caches/" << 5;
        QTest::newRow("downloads")
            << Getter(&IPhoneScrubCore::GetDownloadedTempFilesScanner) << "/files/Downloads/" << 3;
        QTest::newRow("crash logs")
            << Getter(&IPhoneScrubCore::GetCrashLogsScanner) << "/files/CrashReporter/" << 4;
        QTest::newRow("itunes caches") << Getter(&IPhoneScrubCore::GetITunesCachesScanner)
                                       << "/files/iTunes_Control/Cache/" << 3;
        // A count of -1 means the number is not fixed: scans() then asks only for at least one
        // record.
        QTest::newRow("photo export")
            << Getter(&IPhoneScrubCore::GetPhotoExportScanner) << "/media/DCIM/" << -1;
        QTest::newRow("photo compress")
            << Getter(&IPhoneScrubCore::GetPhotoCompressScanner) << "/media/DCIM/" << -1;
    }

    // 17 per file with a record that stays valid, then one closing 14.
    void scans()
    {
        QFETCH(Getter, getter);
        QFETCH(QString, prefix);
        QFETCH(int, count);
        RecordingCallback cb;
        const std::vector<CScanFileInfo*> found = scan(scanner(getter), &cb);
        const std::vector<int> types = cb.types();
        QVERIFY(!found.empty());
        if (count >= 0)
            QCOMPARE(int(found.size()), count);
        QCOMPARE(types.back(), int(CBT_SUCCESS));
        // found holds just the CBT_ITEM_FOUND notes, so a total of one more, with success last,
        // proves that no other kind of note came in between. Three downloads, for example, give
        // four notes.
        QCOMPARE(types.size(), found.size() + 1);
        long long crash = 0;
        for (size_t i = 0; i < found.size(); ++i) {
            const CScanFileInfo* f = found[i];
            QVERIFY2(QString::fromStdString(f->strPath).startsWith(prefix), f->strPath.c_str());
            // Indexes start at 0 and follow the order of reporting, without gaps.
            QCOMPARE(f->nIndex, int(i));
            QVERIFY(f->bChecked);
            QCOMPARE(QFileInfo(onDevice(f)).size(), f->llSize);
            QCOMPARE(QFileInfo(onDevice(f)).fileName().toStdString(), f->strName);
            crash += f->llSize;
        }
        // The QString makes this a comparison of text; two plain char pointers would be compared
        // by address. The sum must exceed 5 * 1048576 = 5242880 bytes.
        if (QTest::currentDataTag() == QString("crash logs"))
            QVERIFY(crash > (5ll << 20)); // above the threshold the summary shows
        // A record needs an existing thumbnail unless its nType is 1. Unlike strPath, the
        // thumbnail path is used as it stands, without the device folder in front.
        if (QTest::currentDataTag() == QString("photo export")) {
            for (const CScanFileInfo* f : found)
                QVERIFY(
                    f->nType == 1 || QFileInfo::exists(QString::fromStdString(f->strThumbPath)));
        }
    }

    // A clean removes the files (18 each, record kept) and frees their space.
    void cleanFreesSpace_data()
    {
        QTest::addColumn<Getter>("getter");
        QTest::newRow("user storage") << Getter(&IPhoneScrubCore::GetUserStorageFilesScanner);
        QTest::newRow("temporary files") << Getter(&IPhoneScrubCore::GetCacheScanner);
        QTest::newRow("crash logs") << Getter(&IPhoneScrubCore::GetCrashLogsScanner);
    }

    void cleanFreesSpace()
    {
        QFETCH(Getter, getter);
        IScanManager* s = scanner(getter);
        const std::vector<CScanFileInfo*> found = scan(s);
        long long bytes = 0;
        for (const CScanFileInfo* f : found)
            bytes += f->llSize;
        // Taken after the scan and directly before the clean, so that the difference measured
        // below comes from the clean alone.
        const unsigned long long before = freeSpace(m_device.core);
        RecordingCallback cb;
        // No file is added first: a clean works on what the last scan reported, whereas an apply
        // takes the files handed over with AddFile.
        runOnWorker(s->CreateCleanTask(&cb));
        const std::vector<Note> notes = cb.notes();
        QCOMPARE(notes.size(), found.size() + 1);
        for (size_t i = 0; i < found.size(); ++i) {
            QCOMPARE(notes[i].type, int(CBT_PROGRESS));
            // Compares addresses, not contents: the clean must report the very records of the
            // scan, in the same order. They stay readable once the file is gone, which the path
            // check on the next line relies on.
            QCOMPARE(static_cast<CScanFileInfo*>(notes[i].data), found[i]);
            QVERIFY(!QFileInfo::exists(onDevice(found[i])));
        }
        QCOMPARE(notes.back().type, int(CBT_SUCCESS));
        // The match is exact to the byte, so nothing else may write to the shared device
        // meanwhile. The cast gives both sides the same type, as QCOMPARE needs.
        QCOMPARE(freeSpace(m_device.core), before + (unsigned long long)bytes);
        QVERIFY(scan(s).empty());
    }

    // Export copies (71 each), export-and-delete moves (18 each); names never clash.
    void largeFilesExport()
    {
        // Exports the first large file twice into one folder. The first round leaves it on the
        // device, so the second scan is expected to list it first again and its copy meets a name
        // already taken.
        IScanManager* s = scanner(&IPhoneScrubCore::GetLargeFileScanner);
        const QString out = m_out.path() + "/large/";
        std::vector<CScanFileInfo*> found = scan(s);
        QCOMPARE(s->SetBackupPath(out.toStdString()), 0);
        add(s, found[0]);
        RecordingCallback exported;
        runOnWorker(s->CreateExportTask(&exported));
        QCOMPARE(exported.types(), (std::vector<int> { CBT_ITEM_EXPORTED, CBT_SUCCESS }));
        QVERIFY(QFileInfo::exists(onDevice(found[0])));
        QCOMPARE(
            QFileInfo(out + QString::fromStdString(found[0]->strName)).size(), found[0]->llSize);

        found = scan(s);
        QCOMPARE(s->SetBackupPath(out.toStdString()), 0);
        add(s, found[0]);
        RecordingCallback moved;
        runOnWorker(s->CreateApplyTask(&moved));
        QCOMPARE(moved.types(), (std::vector<int> { CBT_PROGRESS, CBT_SUCCESS }));
        QVERIFY(!QFileInfo::exists(onDevice(found[0])));
        const QFileInfo name(QString::fromStdString(found[0]->strName));
        // The number goes before the last suffix: a file named a.b.mov would become "a.b (1).mov",
        // since completeBaseName keeps everything up to the last dot.
        QVERIFY(QFileInfo::exists(out + name.completeBaseName() + " (1)." + name.suffix()));
        // Only the second round removed a file, so the count drops by one, from three to two.
        QCOMPARE(int(scan(s).size()), int(found.size()) - 1);
    }

    // Only files of the last scan can be added.
    void addFileRefusesOtherPaths()
    {
        IScanManager* s = scanner(&IPhoneScrubCore::GetDownloadedTempFilesScanner);
        scan(s);
        CScanFileInfo outside;
        // Beyond any index this scan gives out, as the device has three downloads.
        outside.nIndex = 999;
        outside.strPath = "/../device.ini";
        QCOMPARE(s->AddFile(&outside), -1);
        QCOMPARE(s->SetBackupPath(m_out.path().toStdString() + "/none"), 0);
        RecordingCallback cb;
        // The refused file must not have slipped into the list: the task has nothing to do and
        // sends just its closing note.
        runOnWorker(s->CreateApplyTask(&cb));
        QCOMPARE(cb.types(), std::vector<int> { CBT_SUCCESS });
        QVERIFY(QFileInfo::exists(m_folder + "/device.ini"));
    }

    // Compress: 71 per original copied, then 18 per photo re-encoded smaller.
    void photoCompress()
    {
        IScanManager* s = scanner(&IPhoneScrubCore::GetPhotoCompressScanner);
        const std::vector<CScanFileInfo*> found = scan(s);
        QVERIFY(!found.empty());
        const QString out = m_out.path() + "/originals";
        s->SetBackupPath(out.toStdString());
        std::vector<long long> before;
        for (const CScanFileInfo* f : found) {
            add(s, f);
            // Sizes are saved now because the apply updates llSize in these same records;
            // afterwards the original size could no longer be read from them.
            before.push_back(f->llSize);
        }
        RecordingCallback cb;
        runOnWorker(s->CreateApplyTask(&cb));
        const std::vector<Note> notes = cb.notes();
        // Two notes per photo and one at the end, in two passes rather than in pairs. With three
        // photos, notes 0 to 2 are the copies, 3 to 5 the re-encoded photos and 6 the success,
        // hence the offset by found.size() below.
        QCOMPARE(notes.size(), 2 * found.size() + 1);
        for (size_t i = 0; i < found.size(); ++i) {
            QCOMPARE(notes[i].type, int(CBT_ITEM_EXPORTED));
            const auto* done = static_cast<CScanFileInfo*>(notes[found.size() + i].data);
            QCOMPARE(notes[found.size() + i].type, int(CBT_PROGRESS));
            QCOMPARE(done->strPath, found[i]->strPath);
            // the record reports the photo as it is now, the copy as it was
            QCOMPARE(done->llSize, QFileInfo(onDevice(found[i])).size());
            QVERIFY(done->llSize < before[i]);
            QCOMPARE(
                QFileInfo(out + "/" + QString::fromStdString(found[i]->strName)).size(), before[i]);
        }
        // an apply without files still ends
        RecordingCallback empty;
        // Nothing was added since the last apply, so this also checks that a finished apply uses
        // up its list and does not compress the same photos again.
        runOnWorker(s->CreateApplyTask(&empty));
        QCOMPARE(empty.types(), std::vector<int> { CBT_SUCCESS });
    }

    // Export-and-delete of photos removes them from the camera roll.
    void photoExportAndDelete()
    {
        IScanManager* s = scanner(&IPhoneScrubCore::GetPhotoExportScanner);
        const std::vector<CScanFileInfo*> found = scan(s);
        const QJsonObject before = show("scan-demo", false);
        s->SetBackupPath((m_out.path() + "/photos").toStdString());
        add(s, found[0]);
        add(s, found[1]);
        RecordingCallback cb;
        runOnWorker(s->CreateApplyTask(&cb));
        QCOMPARE(cb.types(), (std::vector<int> { CBT_PROGRESS, CBT_PROGRESS, CBT_SUCCESS }));
        QVERIFY(!QFileInfo::exists(onDevice(found[0])) && !QFileInfo::exists(onDevice(found[1])));
        const QJsonObject after = show("scan-demo", false);
        // Photos and videos are summed because the two records taken may be of either kind.
        QCOMPARE(total(before, "photos") + total(before, "videos") - 2,
            total(after, "photos") + total(after, "videos"));
        QCOMPARE(int(QDir(m_out.path() + "/photos").entryList(QDir::Files).size()), 2);
    }

    void cameraRollThatKeepsCopies_data()
    {
        QTest::addColumn<bool>("apply"); // export and delete; else the clean
        QTest::newRow("export and delete") << true;
        QTest::newRow("clean") << false;
    }

    // Removing photos from a camera roll whose database may keep a copy of
    // the rows it loses is refused before anything is exported or removed.
    void cameraRollThatKeepsCopies()
    {
        QFETCH(bool, apply);
        // Each row gets its own device, since the trigger added below would make later photo
        // removals on the shared one fail too.
        const std::string udid = std::string("scan-keep-") + (apply ? "apply" : "clean");
        Connection device = createDevice(udid, { "--preset", "small" });
        QVERIFY(device.core);
        const QString folder = QString::fromStdString(Environment::get().device(udid).folder());
        {
            // The block ends the database object before the scanner starts to work on the same
            // file.
            kz::SqliteDb db;
            QVERIFY(db.open(folder.toStdString() + "/data/photos.db", false));
            // With this trigger, deleting an asset row would write its path into another table, so
            // the removed photo would still leave a trace in the database.
            QVERIFY(db.exec("CREATE TABLE gone(path TEXT); CREATE TRIGGER keep_path AFTER DELETE"
                            " ON asset BEGIN INSERT INTO gone VALUES(old.path); END;"));
        }
        IScanManager* s = get(device.core, &IPhoneScrubCore::GetPhotoExportScanner);
        const std::vector<CScanFileInfo*> found = scan(s);
        QVERIFY(found.size() >= 2);
        const QString out = m_out.path() + "/" + QString::fromStdString(udid);
        QCOMPARE(s->SetBackupPath(out.toStdString()), 0);
        // Only the apply needs the added files; the clean would take the whole scan.
        add(s, found[0]);
        add(s, found[1]);
        const auto before = userDataSnapshot(folder);
        // Must be set before the task runs. It also acts as a check, as QTest fails the test when
        // the expected warning does not appear.
        QTest::ignoreMessage(QtWarningMsg,
            QRegularExpression("/data/photos\\.db.*table gone.*trigger keep_path on asset"));
        RecordingCallback cb;
        runOnWorker(apply ? s->CreateApplyTask(&cb) : s->CreateCleanTask(&cb));
        // A single note means the refusal came before the first export or removal was reported;
        // the snapshot and the folder check below confirm it on disk.
        QCOMPARE(cb.types(), std::vector<int> { CBT_FAILED });
        QCOMPARE(cb.notes().front().code(), int(KZE_INTERNAL));
        QCOMPARE(userDataSnapshot(folder), before);
        // An output folder that was never created also lists as empty, so this holds either way.
        QVERIFY(QDir(out).entryList(QDir::Files).isEmpty());
    }

    // A scan stopped at an item keeps only what it reported before: a later
    // clean removes those and nothing else, the rest cannot be added.
    void stoppedScanKeepsWhatItReported_data()
    {
        QTest::addColumn<Getter>("getter");
        QTest::addColumn<int>("stopAt");
        QTest::newRow("temporary files at 1") << Getter(&IPhoneScrubCore::GetCacheScanner) << 1;
        QTest::newRow("crash logs at 2") << Getter(&IPhoneScrubCore::GetCrashLogsScanner) << 2;
        QTest::newRow("photo export at 1") << Getter(&IPhoneScrubCore::GetPhotoExportScanner) << 1;
    }

    void stoppedScanKeepsWhatItReported()
    {
        QFETCH(Getter, getter);
        QFETCH(int, stopAt);
        // The row name becomes part of the device name, for example "scan-stop-crash-logs-at-2",
        // so each row cleans a fresh device.
        const std::string udid
            = "scan-stop-" + QString(QTest::currentDataTag()).replace(' ', '-').toStdString();
        Connection device = createDevice(udid, { "--preset", "small" });
        QVERIFY(device.core);
        const QString folder = QString::fromStdString(Environment::get().device(udid).folder());
        IScanManager* s = get(device.core, getter);
        const std::vector<CScanFileInfo*> all = scan(s);
        // Leaves at least one file after the one where the scan stops, so both the refused item
        // and an unreached one are covered.
        QVERIFY(int(all.size()) > stopAt + 1);

        RecordingCallback stopped;
        stopped.answer = [stopAt](const Note& n, int index) {
            return n.type == CBT_ITEM_FOUND && index == stopAt ? -1 : 0;
        };
        const std::vector<CScanFileInfo*> shown = scan(s, &stopped);
        // The item answered with -1 has been shown but is not kept. Stopping at 2 shows items 0, 1
        // and 2, while the closing note gives 2 in p1 as the number kept.
        QCOMPARE(int(shown.size()), stopAt + 1);
        QCOMPARE(stopped.types().back(), int(CBT_SUCCESS));
        QCOMPARE(int(stopped.notes().back().p1), stopAt);
        CScanFileInfo unreported;
        // Takes the item at the stop itself, with its path from the earlier full scan; this relies
        // on both scans listing files in the same order.
        unreported.nIndex = stopAt;
        unreported.strPath = all[size_t(stopAt)]->strPath;
        QCOMPARE(s->AddFile(&unreported), -1);

        RecordingCallback clean;
        runOnWorker(s->CreateCleanTask(&clean));
        // Parentheses matter: this is stopAt copies of CBT_PROGRESS, where braces would make a
        // list of two values.
        std::vector<int> expected(size_t(stopAt), CBT_PROGRESS);
        expected.push_back(CBT_SUCCESS);
        QCOMPARE(clean.types(), expected);
        for (size_t i = 0; i < all.size(); ++i) {
            const QString path = folder + QString::fromStdString(all[i]->strPath);
            // For a stop at 2, files 0 and 1 must be gone and everything from 2 on must still
            // exist.
            QVERIFY2(QFileInfo::exists(path) == (int(i) >= stopAt), qPrintable(path));
        }
    }

    // A fault at an item ends the scan there with its code.
    void faultAtAnItem()
    {
        // The device has three downloads and the fault sits at 2 counting from 0, so two are
        // reported before the scan fails. The code given here is expected back as
        // KZE_PC_STORAGE_FULL.
        QCOMPARE(
            runVdevice({ "fault", "scan-demo", "scan:downloads", "fail", "code=-36", "at=2" }), 0);
        RecordingCallback cb;
        runOnWorker(scanner(&IPhoneScrubCore::GetDownloadedTempFilesScanner)->CreateScanTask(&cb));
        QCOMPARE(cb.types(), (std::vector<int> { CBT_ITEM_FOUND, CBT_ITEM_FOUND, CBT_FAILED }));
        QCOMPARE(cb.notes().back().code(), int(KZE_PC_STORAGE_FULL));
    }

    // -1 stops: a scan still closes, a clear says nothing more.
    void stops()
    {
        IScanManager* s = scanner(&IPhoneScrubCore::GetPhotoCachesScanner);
        RecordingCallback scanCb;
        scanCb.answer = [](const Note& n, int) { return n.type == CBT_ITEM_FOUND ? -1 : 0; };
        runOnWorker(s->CreateScanTask(&scanCb));
        QCOMPARE(scanCb.types(), (std::vector<int> { CBT_ITEM_FOUND, CBT_SUCCESS }));
        // The stopped scan kept nothing, so a full one is needed to give the clean something to
        // remove.
        scan(s);
        RecordingCallback clearCb;
        clearCb.answer = [](const Note&, int) { return -1; };
        runOnWorker(s->CreateCleanTask(&clearCb));
        QCOMPARE(clearCb.types(), std::vector<int> { CBT_PROGRESS });
        // The progress note comes after the removal, so the file it names is already gone when the
        // callback says stop: five caches become four.
        QCOMPARE(int(scan(s).size()), 4);
    }
};

// Starts the tests without a GUI. The moc file is included after it because the Q_OBJECT class is
// defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestScanners)
#include "tst_scanners.moc"
