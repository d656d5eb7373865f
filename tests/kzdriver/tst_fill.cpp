/*
 * Runs the fill task against virtual devices and checks both what it reports and what it does to
 * the disk. Each test attaches a device under its own name, sets its state or a fault, and runs
 * the task on a worker thread with a RecordingCallback. It then reads the recorded notes: p1 is
 * the amount written and p2 the total, except that a failure carries its code in p1. The raw image
 * shared by the class lets one test count the sectors that reached the disk. Several tests also
 * look for the filler file, which must be gone however the pass ended.
 */
#include "KzTestSupport.h"

#include "RawImage.h"
#include "core/FaultControl.h"

#include <QtTest>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

using namespace kztest;

// One fill pass: 18 (written, total)* then 14, or 15; nothing after a -1.
class TestFill : public QObject {
    Q_OBJECT

    static ITask* fillTask(IPhoneScrubCore* core, CCallBack* cb)
    {
        // The task reports through the caller's callback by pointer, so cb has to live until Run()
        // has returned. The tests keep it on their stack and wait for the worker before leaving.
        return manager(core, &IPhoneScrubCore::GetFillManager)->CreateFillTask(cb);
    }

    static unsigned long long freeSpace(IPhoneScrubCore* core)
    {
        // The pointer starts as null and is tested afterwards, so a call that supplies no details
        // reads as 0 bytes free.
        IOS_DEVICE_INFO* info = nullptr;
        core->GetDeviceDetailInfo(&info);
        return info ? info->ullFreeSpace : 0;
    }

    static QString filler(const std::string& udid)
    {
        return QString::fromStdString(Environment::get().device(udid).filesDir()) + "/.fill";
    }

    RawImage m_image;

private slots:
    void initTestCase()
    {
        // An empty answer means the setup worked, otherwise it is the reason to fail with. The
        // image may still be unmounted after a good setup, which is why the test that counts
        // sectors asks IsMounted() itself.
        const QString why = devicesOnImage(m_image);
        QVERIFY2(why.isEmpty(), qPrintable(why));
        Environment::get();
    }

    void passWritesRealBytesThenRemovesThem()
    {
        Connection arrival = Environment::get().attach("fill-ok");
        const unsigned long long before = freeSpace(arrival.core);
        RecordingCallback cb;
        // Starts at the largest value so that the first reading replaces it. If no progress with
        // p1 above 0 arrives, it stays there and the check against before fails.
        unsigned long long lowest = ~0ull;
        // Free space has to be read from inside the notification, while the filler still exists.
        // After the run it is back to its old value and would show nothing.
        cb.inside = [&](const Note& note) {
            if (note.type == CBT_PROGRESS && note.p1 > 0)
                lowest = std::min(lowest, freeSpace(arrival.core));
        };
        runOnWorker(fillTask(arrival.core, &cb));
        const std::vector<Note> notes = cb.notes();
        QVERIFY(notes.size() >= 2);
        const unsigned long long total = 4ull << 20; // the fixture's FillLimit
        // The last note is left out here because it is the success, checked separately below. The
        // size check above guarantees at least one progress note before it.
        for (size_t i = 0; i + 1 < notes.size(); ++i) {
            QCOMPARE(notes[i].type, int(CBT_PROGRESS));
            QCOMPARE(notes[i].p2, total);
            QVERIFY(notes[i].p1 <= notes[i].p2);
        }
        QCOMPARE(notes.back().type, int(CBT_SUCCESS));
        QCOMPARE(notes.back().p1, total);
        QCOMPARE(notes.back().p2, total);
        QVERIFY(lowest < before); // the device really filled up
        QCOMPARE(freeSpace(arrival.core), before);
        QVERIFY(!QFile::exists(filler("fill-ok")));
    }

    // The pass's bytes are on the disk before its filler goes: when the
    // pass reports its end, the image's loop device has written at least
    // as many (a filler removed while its pages wait in memory never
    // reaches the disk).
    void bytesReachTheDisk()
    {
        if (!m_image.IsMounted())
            QSKIP(qPrintable(m_image.Unavailable()));
        const unsigned long long total = 32ull << 20;
        Connection arrival = Environment::get().attach("fill-synced", [&](kz::DeviceState& s) {
            // The capacity is well above the limit, so the 32 MiB limit and not the free space
            // decides the total.
            s.capacity = 100ull << 20;
            s.fillLimit = total;
        });
        ::sync(); // what was written before the pass is not counted
        const qint64 before = m_image.SectorsWritten();
        QVERIFY(before >= 0);
        // Stays at -1 if no success note comes, which makes the difference below negative and
        // fails the test.
        qint64 atEnd = -1;
        RecordingCallback cb;
        cb.inside = [&](const Note& note) {
            if (note.type == CBT_SUCCESS)
                atEnd = m_image.SectorsWritten();
        };
        runOnWorker(fillTask(arrival.core, &cb));
        QCOMPARE(cb.types().back(), int(CBT_SUCCESS));
        QCOMPARE(cb.notes().back().p1, total);
        QVERIFY(!QFile::exists(filler("fill-synced")));
        // The counter is in sectors of 512 bytes, so 32 MiB needs at least 65536 of them.
        QVERIFY2((atEnd - before) * 512 >= qint64(total),
            qPrintable(QString("%1 bytes written of %2").arg((atEnd - before) * 512).arg(total)));
    }

    void fullDeviceStillReportsAPositiveTotal()
    {
        // With a capacity of 1000 bytes there is nothing to fill. The pass then reports 0 of 1 and
        // 1 of 1 instead of a total of 0, so a receiver can divide by p2 without a check.
        Connection arrival
            = Environment::get().attach("fill-full", [](kz::DeviceState& s) { s.capacity = 1000; });
        RecordingCallback cb;
        runOnWorker(fillTask(arrival.core, &cb));
        QCOMPARE(cb.types(), std::vector<int>({ CBT_PROGRESS, CBT_SUCCESS }));
        QCOMPARE(cb.notes()[0].p1, 0ull);
        QCOMPARE(cb.notes()[0].p2, 1ull);
        QCOMPARE(cb.notes()[1].p1, 1ull);
        QCOMPARE(cb.notes()[1].p2, 1ull);
    }

    void failureMidPass()
    {
        Connection arrival = Environment::get().attach("fill-fail");
        // The at value is a percentage of the total. Of 4 MiB, 20 percent is 838860.8 bytes, so
        // the integer division below gives 20 only from 838861 bytes on.
        kz::FaultControl::add(Environment::get().device("fill-fail"),
            *kz::FaultControl::parse("fill fail code=-40 at=20"));
        RecordingCallback cb;
        runOnWorker(fillTask(arrival.core, &cb));
        QCOMPARE(cb.types().back(), int(CBT_FAILED));
        // the failure carries the error code in p1, after progress up to the fault
        const Note failure = cb.notes().back();
        // p1 is unsigned, so -40 arrives as a huge number and must be cast back to a signed type
        // before it is compared.
        QCOMPARE(static_cast<long long>(failure.p1), -40ll);
        QCOMPARE(failure.p2, 4ull << 20);
        // at() checks the index: with a single note, size() - 2 wraps around and at() throws
        // instead of reading outside the vector.
        const Note before = cb.notes().at(cb.notes().size() - 2);
        QCOMPARE(before.type, int(CBT_PROGRESS));
        QVERIFY(before.p1 * 100 / before.p2 >= 20);
        QVERIFY(!QFile::exists(filler("fill-fail")));
    }

    // A fill that cannot make its filler fails, and its log line says why:
    // the entry and the system's reason (files/ a link to elsewhere).
    void failureLogsWhy()
    {
        Connection arrival = Environment::get().attach("fill-why");
        const QString files = QString::fromStdString(Environment::get().device("fill-why").filesDir());
        QTemporaryDir elsewhere;
        QVERIFY(elsewhere.isValid());
        QVERIFY(QDir().rename(files, elsewhere.path() + "/files"));
        QVERIFY(QFile::link(elsewhere.path() + "/files", files));
        const QByteArray link = QFile::encodeName(files);
        errno = 0;
        // Opening a link this way must fail, and the errno it leaves supplies the expected reason.
        // Asking the system for the text avoids fixing one wording or locale in the test.
        QCOMPARE(::open(link.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW), -1);
        const QString reason = QString::fromLocal8Bit(std::strerror(errno));
        // The expected message has to be registered before the run. Qt Test also fails the test if
        // it never arrives, so this is the check that the log line is written.
        QTest::ignoreMessage(QtWarningMsg,
            qPrintable("kzdriver: fill of device fill-why failed: make folders files/.fill: "
                + reason));
        RecordingCallback cb;
        runOnWorker(fillTask(arrival.core, &cb));
        QCOMPARE(cb.types().back(), int(CBT_FAILED));
        QCOMPARE(static_cast<long long>(cb.notes().back().p1), static_cast<long long>(KZE_INTERNAL));
        QVERIFY(QDir(elsewhere.path() + "/files").entryList(QDir::NoDotAndDotDot | QDir::AllEntries)
                    .filter(".fill").isEmpty());
    }

    void cancelIsSilent()
    {
        Connection arrival
            = Environment::get().attach("fill-stop", [](kz::DeviceState& s) { s.stepMs = 50; });
        RecordingCallback cb;
        // The index counts from 0, so the second note is the one answered with cancel. Exactly two
        // notes in the end means that neither a success nor a failure followed.
        cb.answer = [](const Note&, int index) { return index == 1 ? int(CBR_CANCEL) : 0; };
        runOnWorker(fillTask(arrival.core, &cb));
        QCOMPARE(cb.notes().size(), size_t(2));
        QVERIFY(!QFile::exists(filler("fill-stop")));
    }

    void lockedDeviceWaitsWhileQueriesAnswer()
    {
        Environment& env = Environment::get();
        Connection arrival = env.attach("fill-locked", [](kz::DeviceState& s) {
            s.passcodeSet = true;
            s.locked = true;
        });
        RecordingCallback cb;
        // Run() does not return while the device is locked, so it gets its own thread and the
        // test's thread stays free to ask questions and to unlock.
        std::thread worker([&] { fillTask(arrival.core, &cb)->Run(); });
        QVERIFY(cb.waitForCount(2, 4000));
        for (const Note& note : cb.notes()) {
            QCOMPARE(note.type, int(CBT_PROGRESS));
            QCOMPARE(note.p1, 0ull);
            QVERIFY(note.p2 > 0);
        }
        // the lock poller's question is answered at once while the fill waits
        const auto asked = Clock::now();
        QVERIFY(arrival.core->needInputPassword());
        QVERIFY(Clock::now() - asked < std::chrono::milliseconds(100));
        // Unlocking is what lets the fill go on. It must come before join(), which would otherwise
        // wait for a run that cannot end, and only after join() is the last note final.
        env.device("fill-locked").updateState([](kz::DeviceState& s) { s.locked = false; });
        worker.join();
        QCOMPARE(cb.types().back(), int(CBT_SUCCESS));
    }

    void removalMidPassFails()
    {
        Connection arrival = Environment::get().attach("fill-removed");
        kz::FaultControl::add(Environment::get().device("fill-removed"),
            *kz::FaultControl::parse("fill remove at=10"));
        RecordingCallback cb;
        runOnWorker(fillTask(arrival.core, &cb));
        QCOMPARE(cb.types().back(), int(CBT_FAILED));
        // Even when the device goes away in the middle, the failure carries a positive total.
        QVERIFY(cb.notes().back().p2 > 0);
        QVERIFY(Environment::get().connections().waitForRemoval(arrival.device, 5000));
    }
};

QTEST_GUILESS_MAIN(TestFill)
#include "tst_fill.moc"
