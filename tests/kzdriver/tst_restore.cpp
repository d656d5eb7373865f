/*
 * Runs the restore task from a backup to a virtual device and checks the notes, the device's files
 * and the restart. The usual path is attach, back up, change the backup or arm a fault, run the
 * task on a worker, then compare snapshots of the user data. A successful restore must leave the
 * device equal to the edited backup, or empty after an erase of everything, while the stop, fault
 * and missing backup tests expect the old data to remain. The restore stages its copy in
 * .restore.partial and swaps folders one by one under a journal, and some tests stop or fail it
 * between two swaps. A raw image below the devices shows what really reached the disk or was left
 * on it.
 */
#include "KzTestSupport.h"

#include "RawImage.h"
#include "core/FaultControl.h"
#include "core/SecureErase.h"
#include "core/VirtualDevice.h"

#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace kztest;

// Restore of the edited backup (75* then one 27 or 28) and the restart
// that follows a 27.
class TestRestore : public QObject {
    Q_OBJECT

    static ITask* restoreTask(IPhoneScrubCore* core, int type, CCallBack* cb)
    {
        return manager(core, &IPhoneScrubCore::GetRestoreManager)->CreateRestoreTask(type, cb);
    }

    // Every note but the last must be progress, and the last must be the given one. A list holding
    // only the end note passes too. A failed check returns from this helper only, and the calling
    // test goes on.
    static void verifyShape(const RecordingCallback& cb, int last)
    {
        const std::vector<int> types = cb.types();
        QVERIFY(!types.empty());
        QCOMPARE(types.back(), last);
        for (size_t i = 0; i + 1 < types.size(); ++i)
            QCOMPARE(types[i], int(CBT_RESTORE_PROGRESS));
    }

    static QString folder(const std::string& udid)
    {
        return QString::fromStdString(Environment::get().device(udid).folder());
    }

    // Tells whether a file is still the same one or was replaced by a copy with equal contents.
    // lstat looks at a link itself and not at its target, and a path that cannot be read gives 0.
    static ino_t inode(const QString& path)
    {
        struct stat st;
        return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
    }

    RawImage m_image;

private slots:
    void initTestCase()
    {
        const QString why = devicesOnImage(m_image);
        QVERIFY2(why.isEmpty(), qPrintable(why));
        Environment::get();
    }

    // A file counts as the same on the device and in its backup only while
    // each side keeps the identity the backup recorded, whatever its size
    // and times say: the restore writes back every other file, as the full
    // copy did, and keeps the files unchanged on both sides as they are.
    // Of the device's old files it leaves no byte on the disk, free blocks
    // included. gone: what the device's file held that must be left nowhere.
    void restoreWritesWhatDiffers_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("one byte, size and time kept") << "byte";
        QTest::newRow("replaced by a file of equal size") << "replaced";
        QTest::newRow("attachment removed") << "removed";
        QTest::newRow("device file changed after the backup") << "device";
    }

    void restoreWritesWhatDiffers()
    {
        QFETCH(QString, change);
        Environment& env = Environment::get();
        // Each row has its own device and backup, so what one row changes cannot affect the next.
        const std::string udid = "restore-same-" + change.toStdString();
        Connection arrival = env.attach(udid);
        const QString device = folder(udid);
        const QString backup = QString::fromStdString(env.backupDir(udid));
        const QString letter = "/files/Documents/letter.txt";
        const QString attachment = "/media/Attachments/sms/a1.png";
        // the text the row is about, in the file it changes only
        const QByteArray secret = "the text only row " + change.toUtf8() + " holds";
        const QByteArray pad(3000, 'l');
        // Only the removed row puts the text in the attachment. The letter then gets as many
        // filler letters instead, so its layout is 3000 bytes, the text's length, and 3000 bytes
        // again in every row.
        const bool inAttachment = change == "removed";
        writeFile(
            device + letter, pad + (inAttachment ? QByteArray(secret.size(), 'l') : secret) + pad);
        writeFile(device + attachment,
            QByteArray(1000, 'p') + (inAttachment ? secret : QByteArray()) + QByteArray(1000, 'p'));
        QTRY_VERIFY(settled(device));
        QVERIFY(backUp(arrival.core));
        // the backup is on the disk, as after the minutes of a scan
        m_image.Sync();
        // No row touches this photo on either side. Its inode is noted now, because contents alone
        // could not show later whether the restore rewrote it.
        const QString kept = "/media/DCIM/100APPLE/IMG_0001.JPG";
        const ino_t keptInode = inode(device + kept);

        QByteArray gone = secret;
        if (change == "byte") {
            // Offset 3004 is the fifth byte of the text, so the backup then reads "the Xext only
            // row byte holds". The device still has the unedited text, and that is what must
            // vanish.
            editInPlace(backup + letter, pad.size() + 4, "X");
        } else if (change == "replaced") {
            // The times are read before the file is destroyed and put back on its replacement. For
            // this row the text has 32 bytes, so both files have 6032 bytes, and neither size nor
            // times give the change away.
            struct stat was;
            QVERIFY(::lstat(QFile::encodeName(backup + letter).constData(), &was) == 0);
            QVERIFY(kz::shredFile((backup + letter).toStdString()));
            writeFile(backup + letter, QByteArray(pad.size() * 2 + secret.size(), 'r'));
            const struct timespec times[2] = { was.st_atim, was.st_mtim };
            QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(backup + letter).constData(), times, 0)
                == 0);
        } else if (change == "removed") {
            // Shredded and not just unlinked, so that the backup's own copy of the text cannot be
            // what the search of the image finds at the end.
            QVERIFY(kz::shredFile((backup + attachment).toStdString()));
        } else {
            // Here the device's file changes and the backup keeps the first wording, which the
            // restore rightly brings back. So only the changed text, "the Yext only row device
            // holds", is searched for.
            editInPlace(device + letter, pad.size() + 4, "Y");
            gone.replace(4, 1, "Y");
        }
        // A check that fails inside a helper returns from that helper only. Without this stop the
        // restore would run on a half prepared backup.
        if (QTest::currentTestFailed())
            return;
        // Taken before the run, so that the device is compared with the backup as it stood when
        // the restore began.
        const auto restored = userDataSnapshot(backup);

        RecordingCallback cb;
        runOnWorker(restoreTask(arrival.core, KZ_RESTORE_AFTER_SELECTIVE_ERASE, &cb));
        verifyShape(cb, CBT_RESTORE_DONE);
        QCOMPARE(userDataSnapshot(device), restored);
        // The same inode shows that the unchanged photo was kept in place and not copied again.
        QCOMPARE(inode(device + kept), keptInode);
        QVERIFY(!QFile::exists(device + "/.restore.partial"));
        QVERIFY(!QFile::exists(device + "/.restore.old"));
        QVERIFY(env.connections().waitForArrival(udid, 5000, &arrival));

        // The checks above hold without a mounted image. Only the search through its raw blocks,
        // free ones included, needs it, so the skip comes this late.
        if (!m_image.IsMounted())
            QSKIP(qPrintable(m_image.Unavailable()));
        const QString held = m_image.Holding({ gone });
        QVERIFY2(held.isEmpty(), qPrintable(held));
    }

    // The staged copy is on the disk before the journal says to install it:
    // when the first folder has been swapped, the disk has written at least
    // the bytes the restore copied.
    void stagedCopyIsOnTheDiskBeforeTheSwaps()
    {
        if (!m_image.IsMounted())
            QSKIP(qPrintable(m_image.Unavailable()));
        Environment& env = Environment::get();
        const std::string udid = "restore-synced";
        Connection arrival = env.attach(udid);
        QVERIFY(backUp(arrival.core));
        const QString backup = QString::fromStdString(env.backupDir(udid));
        QByteArray big(8 << 20, '\0');
        // The product wraps at 32 bits and its top byte is kept: i = 1 gives 0x9E and i = 2 gives
        // 0x3C. The file is thus 8 MiB of varying bytes and not a run of zeros.
        for (int i = 0; i < big.size(); ++i)
            big[i] = char((i * 2654435761u) >> 24);
        writeFile(backup + "/files/Documents/big.bin", big);
        // The hang holds the run after the first swap for as long as the fault is set, which gives
        // the test a fixed moment at which to read the sector counter.
        QVERIFY(kz::FaultControl::add(
            env.device(udid), *kz::FaultControl::parse("restore:swap hang at=1")));
        ::sync(); // what was written before the restore is not counted
        const qint64 before = m_image.SectorsWritten();
        QVERIFY(before >= 0);

        RecordingCallback cb;
        std::thread worker(
            [&] { restoreTask(arrival.core, KZ_RESTORE_AFTER_SELECTIVE_ERASE, &cb)->Run(); });
        const QString device = folder(udid);
        // the first folder swapped, the run held before the second
        QTRY_VERIFY(QFile::exists(device + "/.restore.journal")
            && !QFile::exists(device + "/.restore.partial/data"));
        // Read while the run is still held, so nothing written by the later swaps is counted.
        // Clearing the fault then releases the worker, and without that join() would never return.
        const qint64 written = (m_image.SectorsWritten() - before) * 512;
        kz::FaultControl::clear(env.device(udid), "restore:swap");
        worker.join();
        verifyShape(cb, CBT_RESTORE_DONE);
        QVERIFY2(written >= big.size(),
            qPrintable(QString("%1 bytes written of %2").arg(written).arg(big.size())));
    }

    void restoreWritesTheEditedBackupThenRestarts()
    {
        Environment& env = Environment::get();
        // It stays locked after the restart until it is unlocked.
        Connection arrival = env.attach("restore-ok", [](kz::DeviceState& s) {
            s.passcodeSet = true;
            s.autoUnlockSeconds = -1;
        });
        QVERIFY(backUp(arrival.core));
        const QString backup = QString::fromStdString(env.backupDir("restore-ok"));
        // One file is changed and one removed, so the snapshots agree afterwards only if the
        // restore both overwrites and deletes on the device.
        writeFile(backup + "/data/sms.db", "message: (erased)");
        QFile::remove(backup + "/media/Attachments/sms/a1.png");

        RecordingCallback cb;
        Clock::time_point doneReturned;
        cb.answer = [&](const Note& note, int) {
            if (note.type == CBT_RESTORE_DONE) {
                // The delay keeps the callback busy after the end note was delivered. A restart
                // that did not wait for the callback to return would be reported before
                // doneReturned and fail the check below.
                std::this_thread::sleep_for(std::chrono::milliseconds(400));
                doneReturned = Clock::now();
            }
            return 0;
        };
        runOnWorker(restoreTask(arrival.core, KZ_RESTORE_AFTER_SELECTIVE_ERASE, &cb));
        verifyShape(cb, CBT_RESTORE_DONE);
        // The note just before the end must be progress at 100, so a receiver sees the full value
        // before the result.
        QCOMPARE(cb.notes()[cb.notes().size() - 2].p1, 100ull);
        QCOMPARE(userDataSnapshot(folder("restore-ok")), userDataSnapshot(backup));
        QVERIFY(!QFile::exists(folder("restore-ok") + "/.restore.partial"));
        QVERIFY(!QFile::exists(folder("restore-ok") + "/.restore.old"));

        // removal strictly after the 27 returned, then a new arrival, locked;
        // the reboot is timed from the removal's report, so the arrival comes
        // no sooner than the device's RebootSeconds after it
        Connection removal;
        QVERIFY(env.connections().waitForRemoval(arrival.device, 30000, &removal));
        QVERIFY(removal.at >= doneReturned);
        Connection back = arrival;
        QVERIFY(env.connections().waitForArrival("restore-ok", 30000, &back));
        QVERIFY(back.device != arrival.device);
        const int rebootSeconds = env.device("restore-ok").readState().rebootSeconds;
        // A value of 0 would make the timing check below pass without proving anything.
        QVERIFY(rebootSeconds > 0);
        QVERIFY(back.at - removal.at >= std::chrono::seconds(rebootSeconds));
        QVERIFY(back.core->needInputPassword());
        // The old connection answers no although the device is locked at this moment. Only the
        // core of the new arrival speaks for the device, so this has to be asked before the
        // unlock.
        QVERIFY(!arrival.core->needInputPassword());
        env.device("restore-ok").updateState([](kz::DeviceState& s) { s.locked = false; });
        QVERIFY(!back.core->needInputPassword());
    }

    void returnsUntrustedWhenTrustWasRevoked()
    {
        Environment& env = Environment::get();
        Connection arrival = env.attach("restore-untrusted");
        QVERIFY(backUp(arrival.core));
        RecordingCallback cb;
        runOnWorker(restoreTask(arrival.core, KZ_RESTORE_AFTER_SELECTIVE_ERASE, &cb));
        QVERIFY(env.connections().waitForRemoval(arrival.device, 5000));
        // Trust is taken away after the removal and before the new arrival is awaited. The restore
        // itself still ran on a trusted device, and only the next Connect() meets the change, with
        // one note and nothing after it.
        env.device("restore-untrusted").updateState([](kz::DeviceState& s) { s.trusted = false; });
        Connection back = arrival;
        QVERIFY(env.connections().waitForArrival("restore-untrusted", 5000, &back));
        RecordingCallback connect;
        runOnWorker(back.core->Connect(&connect));
        QCOMPARE(connect.types(), std::vector<int>({ CBT_NEED_TRUST }));
    }

    void autoUnlockAfterReboot()
    {
        Environment& env = Environment::get();
        Connection arrival = env.attach("restore-unlock", [](kz::DeviceState& s) {
            s.passcodeSet = true;
            s.autoUnlockSeconds = 1;
        });
        QVERIFY(backUp(arrival.core));
        RecordingCallback cb;
        runOnWorker(restoreTask(arrival.core, KZ_RESTORE_AFTER_SELECTIVE_ERASE, &cb));
        Connection back = arrival;
        QVERIFY(env.connections().waitForArrival("restore-unlock", 30000, &back));
        // It unlocks by itself, and no sooner than its AutoUnlockSeconds after
        // the arrival (that it comes back locked is the test above).
        QTRY_VERIFY_WITH_TIMEOUT(!back.core->needInputPassword(), 30000);
        const int unlockSeconds = env.device("restore-unlock").readState().autoUnlockSeconds;
        QVERIFY(unlockSeconds > 0);
        // The clock is read after the unlock was seen, so a slow poll only makes the measured time
        // longer. The check can fail only if the device unlocked too early.
        QVERIFY(Clock::now() - back.at >= std::chrono::seconds(unlockSeconds));
    }

    void eraseAllRestoreLeavesNoUserData()
    {
        Environment& env = Environment::get();
        Connection arrival = env.attach("restore-empty");
        // The backup is needed even though none of its data is wanted, since this type of restore
        // also fails without one.
        QVERIFY(backUp(arrival.core));
        RecordingCallback cb;
        runOnWorker(restoreTask(arrival.core, KZ_RESTORE_AFTER_ERASE_ALL, &cb));
        verifyShape(cb, CBT_RESTORE_DONE);
        QVERIFY(userDataSnapshot(folder("restore-empty")).empty());
        // The erase covers the user data only: the device's own state, such as its name, survives,
        // and the user data folders are still there, without content.
        QCOMPARE(env.device("restore-empty").readState().name, std::string("Test iPhone"));
        for (const std::string& name : kz::VirtualDevice::userDataFolders())
            QVERIFY(
                QFileInfo(folder("restore-empty") + "/" + QString::fromStdString(name)).isDir());
    }

    void stopLeavesTheDeviceUntouched()
    {
        Environment& env = Environment::get();
        Connection arrival = env.attach("restore-stop", [](kz::DeviceState& s) { s.stepMs = 100; });
        QVERIFY(backUp(arrival.core));
        writeFile(QString::fromStdString(env.backupDir("restore-stop")) + "/data/sms.db", "x");
        const auto before = userDataSnapshot(folder("restore-stop"));
        RecordingCallback cb;
        // The second note is answered with cancel. Unlike the fill, a stopped restore still
        // reports its end, so there are three notes: two of progress and the failure with
        // KZE_STOPPED.
        cb.answer = [](const Note&, int index) { return index == 1 ? int(CBR_CANCEL) : 0; };
        runOnWorker(restoreTask(arrival.core, KZ_RESTORE_AFTER_SELECTIVE_ERASE, &cb));
        verifyShape(cb, CBT_RESTORE_FAILED);
        QCOMPARE(cb.notes().size(), size_t(3));
        QCOMPARE(cb.notes().back().code(), int(KZE_STOPPED));
        QCOMPARE(userDataSnapshot(folder("restore-stop")), before);
        // Waits 600 ms to see that no restart follows, since a removal belongs to a finished
        // restore only.
        QVERIFY(!env.connections().waitForRemoval(arrival.device, 600));
    }

    void failures_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("code");
        QTest::newRow("device full") << "restore fail code=-40 at=40" << 1 << -40;
        QTest::newRow("pc full") << "restore fail code=-36" << 1 << -36;
        // The line names no code, so the default of a fail line applies. With at=100 the fault
        // strikes when the progress is complete, and the device must still keep its old data.
        QTest::newRow("internal at the end") << "restore fail at=100" << 1 << int(KZE_INTERNAL);
        QTest::newRow("code 5") << "restore fail code=5 at=50" << 0 << 5;
        QTest::newRow("locked") << "" << 1 << int(KZE_PASSCODE_LOCKED);
        QTest::newRow("unknown type") << "" << 7 << int(KZE_INTERNAL);
        QTest::newRow("removed") << "restore remove at=10" << 1 << int(KZE_DEVICE_ERROR);
    }

    void failures()
    {
        QFETCH(QString, fault);
        QFETCH(int, type);
        QFETCH(int, code);
        Environment& env = Environment::get();
        // The row's name becomes part of the udid, which gives every row a fresh device and
        // backup.
        const std::string udid = std::string("restore-") + QTest::currentDataTag();
        Connection arrival = env.attach(udid);
        QVERIFY(backUp(arrival.core));
        writeFile(QString::fromStdString(env.backupDir(udid)) + "/data/sms.db", "edited");
        // This row is recognised by its expected code, as it needs a state change and not a fault.
        // The lock is set only after the backup has been made.
        if (code == KZE_PASSCODE_LOCKED)
            env.device(udid).updateState(
                [](kz::DeviceState& s) { s.passcodeSet = s.locked = true; });
        // Armed after the backup, directly before the restore it is meant for.
        if (!fault.isEmpty())
            kz::FaultControl::add(env.device(udid), *kz::FaultControl::parse(fault.toStdString()));
        // The backup has been edited by now and the device has not, so any part of the restore
        // left behind would show as a difference.
        const auto before = userDataSnapshot(folder(udid));
        RecordingCallback cb;
        runOnWorker(restoreTask(arrival.core, type, &cb));
        verifyShape(cb, CBT_RESTORE_FAILED);
        QCOMPARE(cb.notes().back().code(), code);
        if (type == 1)
            QCOMPARE(userDataSnapshot(folder(udid)), before);
    }

    // Either type fails at once without a backup, and the device keeps its data.
    void noBackupFails_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("selective") << int(KZ_RESTORE_AFTER_SELECTIVE_ERASE);
        QTest::newRow("erase all") << int(KZ_RESTORE_AFTER_ERASE_ALL);
    }

    void noBackupFails()
    {
        QFETCH(int, type);
        const std::string udid
            = std::string("restore-nobackup-") + QByteArray::number(type).constData();
        Connection arrival = Environment::get().attach(udid);
        const auto before = userDataSnapshot(folder(udid));
        // Two empty snapshots would also be equal, so this makes sure that there was data to lose.
        QVERIFY(!before.empty());
        RecordingCallback cb;
        runOnWorker(restoreTask(arrival.core, type, &cb));
        // The failure is the only note: no progress is reported when there is nothing to restore
        // from.
        QCOMPARE(cb.types(), std::vector<int>({ CBT_RESTORE_FAILED }));
        QCOMPARE(cb.notes().back().code(), int(KZE_INTERNAL));
        QCOMPARE(userDataSnapshot(folder(udid)), before);
        QVERIFY(!Environment::get().connections().waitForRemoval(arrival.device, 600));
    }

    // A failure between two folder swaps puts the swapped ones back: the
    // device has all its old data, nothing restored, no staging left; the
    // next restore then works.
    void swapFailureRollsBack_data()
    {
        QTest::addColumn<int>("at");
        const int folders = int(kz::VirtualDevice::userDataFolders().size());
        // Starts at 1 because before folder 0 nothing has been swapped that could be put back.
        // With three folders the rows would be 1 and 2.
        for (int at = 1; at < folders; ++at)
            QTest::newRow(qPrintable(QString("before folder %1").arg(at))) << at;
    }

    void swapFailureRollsBack()
    {
        QFETCH(int, at);
        Environment& env = Environment::get();
        const std::string udid = "restore-swap-" + std::to_string(at);
        Connection arrival = env.attach(udid);
        QVERIFY(backUp(arrival.core));
        // the backup differs from the device in every folder
        const QString backup = QString::fromStdString(env.backupDir(udid));
        // Every folder gets an extra file, so a swap that was not undone shows up in the snapshot
        // whichever folder it was.
        for (const std::string& name : kz::VirtualDevice::userDataFolders())
            writeFile(backup + "/" + QString::fromStdString(name) + "/restored.txt", "restored");
        const auto before = userDataSnapshot(folder(udid));
        // Built by hand and not parsed from a line. Only the operation and the place are set, and
        // the fields left at their defaults make it a failure with KZE_INTERNAL.
        kz::Fault fault;
        fault.operation = "restore:swap";
        fault.at = at;
        QVERIFY(kz::FaultControl::add(env.device(udid), fault));

        RecordingCallback cb;
        runOnWorker(restoreTask(arrival.core, KZ_RESTORE_AFTER_SELECTIVE_ERASE, &cb));
        verifyShape(cb, CBT_RESTORE_FAILED);
        QCOMPARE(cb.notes().back().code(), int(KZE_INTERNAL));
        QCOMPARE(userDataSnapshot(folder(udid)), before);
        QVERIFY(!QFile::exists(folder(udid) + "/.restore.partial"));
        QVERIFY(!QFile::exists(folder(udid) + "/.restore.old"));

        // The fault fires once and was used up by the first run, so the same device can be
        // restored now without clearing anything. Success here also shows that the rollback left
        // nothing that blocks a new run.
        RecordingCallback again;
        runOnWorker(restoreTask(arrival.core, KZ_RESTORE_AFTER_SELECTIVE_ERASE, &again));
        verifyShape(again, CBT_RESTORE_DONE);
        QCOMPARE(userDataSnapshot(folder(udid)), userDataSnapshot(backup));
    }
};

QTEST_GUILESS_MAIN(TestRestore)
#include "tst_restore.moc"
