/*
 * Runs backup tasks against virtual devices and judges them by three things: the order of the
 * recorded notifications, the code in the closing one, and what is left in the cache folder. A
 * case attaches a device under a UDID of its own, arms a fault or changes the device state if it
 * needs one, then runs the task off the main thread while a RecordingCallback notes what arrives
 * and gives the answers. The cases share one Environment, so distinct UDIDs are what keep their
 * devices and backups apart. Two cases go on to restore the backup and check the device
 * afterwards.
 */
#include "KzTestSupport.h"

#include "core/ConfinedFolder.h"
#include "core/FaultControl.h"

#include <Platform.h>

#include <QStorageInfo>
#include <QtTest>

#include <sys/resource.h>
#include <sys/stat.h>

using namespace kztest;

// Backup into the cache through the Teskavon helper: 73* then one 25 or 29.
class TestBackup : public QObject {
    Q_OBJECT

    static void arm(const std::string& udid, const char* fault)
    {
        // The result of parse is dereferenced unchecked, so the text must be one that parse
        // accepts. A fault has to be armed after the device is attached and before the task runs.
        kz::FaultControl::add(Environment::get().device(udid), *kz::FaultControl::parse(fault));
    }

    static ITask* backupTask(IPhoneScrubCore* core, CCallBack* cb)
    {
        // The task reports to cb through a raw pointer, so the callback has to outlive the run.
        // The callers keep it on their stack until the worker is done.
        return manager(core, &IPhoneScrubCore::GetBackupManager)->CreateBackupTask(cb);
    }

    // Only 73 before the last notification, which is the only 25/29.
    static void verifyShape(const RecordingCallback& cb, int last)
    {
        // The empty check comes first because back() needs an element. With four notifications,
        // indexes 0 to 2 must be progress and index 3 must equal last; with a single one the loop
        // does nothing and just the closing type is checked.
        const std::vector<int> types = cb.types();
        QVERIFY(!types.empty());
        QCOMPARE(types.back(), last);
        for (size_t i = 0; i + 1 < types.size(); ++i)
            QCOMPARE(types[i], int(CBT_BACKUP_PROGRESS));
    }

    // The processes named Teskavon that work for this test (other programs may
    // run their own at the same time).
    static int killOwnHelpers()
    {
        int killed = 0;
        for (int pid : platform::findProcessesByName("Teskavon")) {
            // The command line tells whose helper it is: one working for this test names the
            // environment's root among its arguments. The arguments are separated by NUL bytes,
            // which the search in a QByteArray passes over.
            const QByteArray cmdline = readFile(QString("/proc/%1/cmdline").arg(pid));
            if (cmdline.contains(Environment::get().root().toUtf8()))
                killed += platform::killProcess(pid) ? 1 : 0;
        }
        return killed;
    }

private slots:
    void initTestCase() { Environment::get(); }

    void backupCopiesTheUserData()
    {
        Environment& env = Environment::get();
        Connection arrival = env.attach("backup-ok");
        RecordingCallback cb;
        // answers meant for the lock question change nothing here
        cb.answer = [](const Note&, int index) {
            // The index counts from 0, so the second and third notifications get the lock answers
            // and the others get 0.
            return index == 1 ? int(CBR_LOCK_RETRY) : index == 2 ? int(CBR_LOCK_GIVE_UP) : 0;
        };
        // The id of the thread that ran the task is kept to show below that the notifications came
        // from that same thread.
        const std::thread::id worker = runOnWorker(backupTask(arrival.core, &cb));
        verifyShape(cb, CBT_BACKUP_DONE);
        const std::vector<Note> notes = cb.notes();
        for (const Note& note : notes)
            QCOMPARE(note.thread, worker);
        QCOMPARE(notes.front().p1, 0ull);
        // The last notification is the closing one, so the final progress stands at size() - 2 and
        // must have reached 100.
        QCOMPARE(notes[notes.size() - 2].p1, 100ull);
        // Progress may repeat a value but not fall: 0, 40, 40, 100 passes and 0, 40, 30 does not.
        // The bound i + 1 keeps the closing notification out of the comparison.
        for (size_t i = 1; i + 1 < notes.size(); ++i)
            QVERIFY(notes[i].p1 >= notes[i - 1].p1);
        const QString backup = QString::fromStdString(env.backupDir("backup-ok"));
        QCOMPARE(userDataSnapshot(backup),
            userDataSnapshot(QString::fromStdString(env.device("backup-ok").folder())));
        QVERIFY(QFile::exists(backup + "/Manifest.ini"));
        QVERIFY(!QFile::exists(backup + ".partial"));
    }

    void failures_data()
    {
        // A row spoils the device either through its state (setting) or through an armed fault; an
        // empty text means that way is not used.
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("code");
        QTest::newRow("not set up") << "setup"
                                    << "" << int(KZE_DEVICE_NOT_SET_UP);
        QTest::newRow("locked") << "locked"
                                << "" << int(KZE_PASSCODE_LOCKED);
        QTest::newRow("untrusted") << "untrusted"
                                   << "" << int(KZE_TRUST_REQUIRED);
        QTest::newRow("not decrypted") << "encrypted"
                                       << "" << int(KZE_DEVICE_ERROR);
        // A number given with code= has to come out unchanged, even one the library has no name
        // for, as in the next row. A failure without a number is expected as KZE_INTERNAL.
        QTest::newRow("device full at 50") << ""
                                           << "backup fail code=-40 at=50" << -40;
        QTest::newRow("unlisted code") << ""
                                       << "backup fail code=-37" << -37;
        QTest::newRow("internal at the end") << ""
                                             << "backup fail at=100" << int(KZE_INTERNAL);
        QTest::newRow("removed at 30") << ""
                                       << "backup remove at=30" << int(KZE_DEVICE_ERROR);
    }

    void failures()
    {
        QFETCH(QString, setting);
        QFETCH(QString, fault);
        QFETCH(int, code);
        // The row's name becomes part of the UDID, so a row starts without a backup and the checks
        // for absent folders cannot be upset by another row.
        const std::string udid = std::string("backup-") + QTest::currentDataTag();
        Connection arrival = Environment::get().attach(udid, [&](kz::DeviceState& s) {
            // The state is derived from the setting, so rows with an empty one get a device that
            // is set up, unlocked and trusted. For "locked" the chained assignment sets the
            // passcode and the lock together.
            s.setUp = setting != "setup";
            s.passcodeSet = s.locked = setting == "locked";
            s.trusted = setting != "untrusted";
            if (setting == "encrypted")
                kz::setBackupPassword(s, "secret");
        });
        if (!fault.isEmpty())
            arm(udid, fault.toUtf8().constData());
        RecordingCallback cb;
        runOnWorker(backupTask(arrival.core, &cb));
        verifyShape(cb, CBT_BACKUP_FAILED);
        QCOMPARE(cb.notes().back().code(), code);
        const QString backup = QString::fromStdString(Environment::get().backupDir(udid));
        // A failed first backup must leave neither a finished folder nor a partial one, whether it
        // failed before the copy or at its very end.
        QVERIFY(!QFile::exists(backup));
        QVERIFY(!QFile::exists(backup + ".partial"));
        if (fault.contains("remove"))
            QVERIFY(Environment::get().connections().waitForRemoval(arrival.device, 5000));
    }

    void noRoomOnTheComputer()
    {
        // A sparse file larger than the free space of the cache's disk: the
        // backup fails before it copies anything.
        Environment& env = Environment::get();
        Connection arrival = env.attach("backup-no-room");
        const QString cache = QString::fromStdString(env.backupDir("backup-no-room"));
        // The parent folder is made first because QStorageInfo can tell the volume only of a path
        // that exists.
        QVERIFY(QDir().mkpath(QFileInfo(cache).path()));
        const qint64 llFree = QStorageInfo(QFileInfo(cache).path()).bytesAvailable();
        QFile big(QString::fromStdString(env.device("backup-no-room").folder()) + "/media/big.MOV");
        QVERIFY(big.open(QIODevice::WriteOnly));
        // The file is 1 GiB larger than the free space: with 10 GiB free it claims 11 GiB, yet
        // being sparse it takes up almost nothing. It must be resized before the limit below is
        // set, since that limit would stop this process from growing it too.
        QVERIFY2(big.resize(llFree + (qint64(1) << 30)),
            "a sparse file larger than the free space could not be made");
        big.close();
        // Were the copy to start, the helper would stop at 64 MiB written.
        rlimit stSaved {};
        getrlimit(RLIMIT_FSIZE, &stSaved);
        rlimit stSmall = stSaved;
        // Only the soft limit is lowered, so the process may raise it again without privileges.
        // The limit is inherited by child processes, which is how it reaches a helper started
        // during the run.
        stSmall.rlim_cur = rlim_t(64) << 20;
        QVERIFY(setrlimit(RLIMIT_FSIZE, &stSmall) == 0);
        RecordingCallback cb;
        runOnWorker(backupTask(arrival.core, &cb));
        // The limit and the big file are undone before any check, because a failed check returns
        // at once and the later cases would run with both still in place.
        setrlimit(RLIMIT_FSIZE, &stSaved);
        big.remove();
        verifyShape(cb, CBT_BACKUP_FAILED);
        QCOMPARE(cb.notes().back().code(), int(KZE_PC_STORAGE_FULL));
        QVERIFY(!QFile::exists(cache));
        QVERIFY(!QFile::exists(cache + ".partial"));
    }

    // A second backup keeps the copies of the files the device holds
    // unchanged and brings the rest up to date: a file changed with its size
    // and time kept, one removed, one added, a folder removed, one added, a
    // folder become a file and a file become a folder. The backup then holds
    // what the device holds, folders included, and a restore of it changes
    // nothing on the device.
    void secondBackupWritesWhatDiffers()
    {
        Environment& env = Environment::get();
        Connection arrival = env.attach("backup-second");
        const QString device = QString::fromStdString(env.device("backup-second").folder());
        writeFile(device + "/files/Documents/letter.txt", QByteArray(5000, 'l'));
        writeFile(device + "/files/Documents/old/note.txt", "a note in a folder");
        writeFile(device + "/files/CrashReporter/becomes-a-folder", "a file first");
        // The first backup waits until the freshly written files count as settled; QTRY_VERIFY
        // repeats the question until it is true or its time runs out.
        QTRY_VERIFY(settled(device));
        QVERIFY(backUp(arrival.core));
        const QString backup = QString::fromStdString(env.backupDir("backup-second"));
        // None of the edits below touches this picture, so it stands for the unchanged files. Its
        // inode is noted now and compared after the second backup.
        const QString kept = "/media/DCIM/100APPLE/IMG_0001.JPG";
        struct stat was;
        QVERIFY(::lstat(QFile::encodeName(backup + kept).constData(), &was) == 0);

        // One byte changes at offset 100 of 5000 while size and time stay, so a comparison by size
        // and time alone would miss it.
        editInPlace(device + "/files/Documents/letter.txt", 100, "X");
        QVERIFY(QFile::remove(device + "/media/Attachments/sms/a1.png"));
        writeFile(device + "/media/Attachments/sms/a2.png", "a new picture");
        QVERIFY(QDir(device + "/files/Documents/old").removeRecursively());
        QVERIFY(QDir().mkpath(device + "/files/Documents/empty"));
        QVERIFY(QDir(device + "/apps/com.example.chat/data/tmp").removeRecursively());
        writeFile(device + "/apps/com.example.chat/data/tmp", "a file where a folder was");
        // The file has to go before a folder can take its name, as the folder above had to go
        // before the file.
        QVERIFY(QFile::remove(device + "/files/CrashReporter/becomes-a-folder"));
        writeFile(device + "/files/CrashReporter/becomes-a-folder/inner.ips", "a folder now");
        QVERIFY(backUp(arrival.core));

        QCOMPARE(userDataSnapshot(backup), userDataSnapshot(device));
        auto folders = [](const QString& root) {
            QStringList out;
            for (const std::string& name : kz::VirtualDevice::userDataFolders()) {
                // Paths are taken relative to root so that the two trees can be compared, and
                // sorted because the iterator promises no order. Empty and hidden folders are
                // listed too.
                QDirIterator it(root + "/" + QString::fromStdString(name),
                    QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
                while (it.hasNext())
                    out << QDir(root).relativeFilePath(it.next());
            }
            out.sort();
            return out;
        };
        QCOMPARE(folders(backup), folders(device));
        struct stat now;
        QVERIFY(::lstat(QFile::encodeName(backup + kept).constData(), &now) == 0);
        // The same inode means the picture was kept as the same file; a fresh copy with equal
        // content would pass the snapshot check but fail here.
        QCOMPARE(now.st_ino, was.st_ino);
        QVERIFY(!QFile::exists(backup + ".partial"));
        QVERIFY(!QFile::exists(QFileInfo(backup).path() + "/backup.old"));

        const auto before = userDataSnapshot(device);
        RecordingCallback cb;
        runOnWorker(manager(arrival.core, &IPhoneScrubCore::GetRestoreManager)
                        ->CreateRestoreTask(KZ_RESTORE_AFTER_SELECTIVE_ERASE, &cb));
        QCOMPARE(cb.types().back(), int(CBT_RESTORE_DONE));
        QCOMPARE(userDataSnapshot(device), before);
        // The device restarts after a restore, so the case waits for it to come back and takes the
        // new connection.
        QVERIFY(env.connections().waitForArrival("backup-second", 5000, &arrival));
    }

    // Copies keep holes: a 4 GiB sparse file takes no more room in the
    // backup than on the device, nor back on the device after a restore
    // that copies it, nor where the library copies a file out.
    void copiesKeepHoles()
    {
        Environment& env = Environment::get();
        // The capacity is raised to 8 GiB to give the 4 GiB file room on the device.
        Connection arrival
            = env.attach("backup-sparse", [](kz::DeviceState& s) { s.capacity = 8ull << 30; });
        const QString device = QString::fromStdString(env.device("backup-sparse").folder());
        const QString rel = "/media/DCIM/100APPLE/IMG_0002.MOV";
        const qint64 size = 4ll << 30;
        {
            // Seeking past the end and writing there leaves a hole in between. The last four bytes
            // start at size - 4, which makes the length exactly size, and the closing brace
            // flushes and closes the file before it is measured.
            QFile movie(device + rel);
            QVERIFY(movie.open(QIODevice::WriteOnly));
            QVERIFY(movie.write("head") == 4 && movie.seek(size / 2) && movie.write("middle") == 6
                && movie.seek(size - 4) && movie.write("tail") == 4);
        }
        // the bytes at either end and in the middle, and the blocks the file takes
        auto look = [&](const QString& path, QByteArray* ends) {
            // Returns the bytes the file really takes on disk, from st_blocks in units of 512, so
            // 16 blocks give 8192. A file that cannot be opened or has the wrong length gives -1,
            // which sparse rejects along with anything from 1 MiB up.
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly) || file.size() != size)
                return qint64(-1);
            *ends = file.read(4);
            file.seek(size / 2);
            *ends += file.read(6);
            file.seek(size - 4);
            *ends += file.read(4);
            struct stat st;
            return ::stat(QFile::encodeName(path).constData(), &st) == 0
                ? qint64(st.st_blocks) * 512
                : -1;
        };
        // a copy that kept the holes takes a few blocks, as the file does
        auto sparse = [](qint64 taken) { return taken >= 0 && taken < (1 << 20); };
        QByteArray ends;
        // The original is measured first: on a file system without holes the later checks would
        // say nothing about the copying.
        QVERIFY(sparse(look(device + rel, &ends)));
        QCOMPARE(ends, QByteArray("headmiddletail"));

        QVERIFY(backUp(arrival.core));
        const QString backup = QString::fromStdString(env.backupDir("backup-sparse"));
        QVERIFY(sparse(look(backup + rel, &ends)));
        QCOMPARE(ends, QByteArray("headmiddletail"));

        // changed in the backup, the file is copied back to the device
        editInPlace(backup + rel, 0, "HEAD");
        RecordingCallback cb;
        runOnWorker(manager(arrival.core, &IPhoneScrubCore::GetRestoreManager)
                        ->CreateRestoreTask(KZ_RESTORE_AFTER_SELECTIVE_ERASE, &cb));
        QCOMPARE(cb.types().back(), int(CBT_RESTORE_DONE));
        QVERIFY(sparse(look(device + rel, &ends)));
        // The capital letters prove that the file was copied from the backup and not simply left
        // as it was on the device.
        QCOMPARE(ends, QByteArray("HEADmiddletail"));
        QVERIFY(env.connections().waitForArrival("backup-sparse", 5000, &arrival));

        const QString out = env.home() + "/exported.MOV";
        // copyOut gets a path relative to its folder, so the leading slash of rel is cut off.
        QVERIFY(kz::ConfinedFolder(device.toStdString())
                    .copyOut(rel.mid(1).toStdString(), out.toStdString()));
        QVERIFY(sparse(look(out, &ends)));
        QCOMPARE(ends, QByteArray("HEADmiddletail"));
    }

    void decryptedBackupSucceeds()
    {
        Connection arrival = Environment::get().attach(
            "backup-decrypted", [](kz::DeviceState& s) { kz::setBackupPassword(s, "secret"); });
        // The same password protection makes the "not decrypted" row fail; giving the password
        // first lets the backup through.
        QVERIFY(arrival.core->DecryptBackup("secret"));
        RecordingCallback cb;
        runOnWorker(backupTask(arrival.core, &cb));
        QCOMPARE(cb.types().back(), int(CBT_BACKUP_DONE));
    }

    void stopEndsWith1003WithinASecond()
    {
        Connection arrival
            = Environment::get().attach("backup-stop", [](kz::DeviceState& s) { s.stepMs = 100; });
        RecordingCallback cb;
        Clock::time_point answered;
        cb.answer = [&](const Note& note, int index) {
            if (note.type == CBT_BACKUP_PROGRESS && index == 2) {
                // The time is taken just before the cancel is returned, so the second measured
                // below covers the library's whole reaction.
                answered = Clock::now();
                return int(CBR_CANCEL);
            }
            return 0;
        };
        runOnWorker(backupTask(arrival.core, &cb));
        verifyShape(cb, CBT_BACKUP_FAILED);
        // Progress 0, 1 and 2 and then the failure: after the cancel no further progress may be
        // reported.
        QCOMPARE(cb.notes().size(), size_t(4));
        QCOMPARE(cb.notes().back().code(), int(KZE_STOPPED));
        QVERIFY(cb.notes().back().at - answered < std::chrono::seconds(1));
        const QString backup = QString::fromStdString(Environment::get().backupDir("backup-stop"));
        QVERIFY(!QFile::exists(backup + ".partial"));
    }

    void helperStoppedByName()
    {
        // The slow steps keep the helper alive long enough to be found and killed at the second
        // notification.
        Connection arrival
            = Environment::get().attach("backup-kill", [](kz::DeviceState& s) { s.stepMs = 100; });
        RecordingCallback cb;
        int killed = 0;
        cb.answer = [&](const Note&, int index) {
            if (index == 1)
                killed = killOwnHelpers();
            return 0;
        };
        runOnWorker(backupTask(arrival.core, &cb));
        verifyShape(cb, CBT_BACKUP_FAILED);
        QCOMPARE(cb.notes().back().code(), int(KZE_STOPPED));
        // Exactly one helper worked for this backup. Its death is reported with the same code as a
        // cancel by the user.
        QCOMPARE(killed, 1);
    }

    void hangStaysSilentUntilCleared()
    {
        Environment& env = Environment::get();
        Connection arrival = env.attach("backup-hang");
        arm("backup-hang", "backup hang");
        RecordingCallback cb;
        // A plain thread is used because the test has to act while the task is still hanging.
        std::thread worker([&] { backupTask(arrival.core, &cb)->Run(); });
        QVERIFY(cb.waitForCount(1, 5000));
        // One notification has arrived; 700 ms later there must still be just that one, so the
        // hang neither reports progress nor fails on its own in that time.
        QTest::qWait(700);
        QCOMPARE(cb.notes().size(), size_t(1));
        // a removal ends the hang with the failure
        env.device("backup-hang").updateState([](kz::DeviceState& s) { s.plugged = false; });
        worker.join();
        verifyShape(cb, CBT_BACKUP_FAILED);
        QCOMPARE(cb.notes().back().code(), int(KZE_DEVICE_ERROR));
    }
};

// The guiless main creates no GUI application, so the test runs without a display.
QTEST_GUILESS_MAIN(TestBackup)
#include "tst_backup.moc"
