#include "KzTestSupport.h"
#include "TestHome.h"

#include "RawImage.h"
#include "core/BackupStore.h"
#include "core/DeviceRepair.h"
#include "core/FaultControl.h"
#include "core/SecureErase.h"
#include "core/VirtualDevice.h"

#include <PlantedLinks.h>
#include <Platform.h>

#include <QDir>
#include <QMutex>
#include <QProcess>
#include <QtTest>

#include <memory>
#include <optional>
#include <sys/resource.h>
#include <unistd.h>

using namespace kztest;

namespace {

const QStringList kLeftovers { ".restore.partial", ".restore.old", ".restore.journal",
    ".restore.kept", "files/.fill", "device.work.lock" };
const QStringList kFolders { "data", "media", "apps", "files" };

// Where a hand-made leftover state is made: the device folder (away from
// the watcher), its backup holding the erased copy, and a folder outside
// the device that links lead to.
struct Scene {
    QString device;
    QString backup;
    QString outside;

    // the erased copy staged whole, as a restore leaves it before its swaps
    void stage() const
    {
        QVERIFY(QDir().mkpath(device + "/.restore.partial"));
        for (const QString& name : kFolders)
            QVERIFY(platform::copyPath((backup + "/" + name).toStdString(),
                (device + "/.restore.partial/" + name).toStdString()));
    }
    // the device's folder moved aside, as the first half of its swap does
    void aside(const QString& name) const
    {
        QVERIFY(QDir().mkpath(device + "/.restore.old"));
        QVERIFY(QDir().rename(device + "/" + name, device + "/.restore.old/" + name));
    }
    // the folder swapped: the old one aside, the erased copy live
    void swapped(const QString& name) const
    {
        aside(name);
        QVERIFY(platform::copyPath(
            (backup + "/" + name).toStdString(), (device + "/" + name).toStdString()));
    }
    // whatever was at rel replaced by a link to the outside folder
    void linkOut(const QString& rel) const
    {
        const QFileInfo place(device + "/" + rel);
        QVERIFY(!place.exists() || platform::removePath(place.filePath().toStdString()));
        QVERIFY(QDir().mkpath(place.path()));
        QVERIFY(QFile::link(outside + "/data", device + "/" + rel));
    }
    void journal(const QByteArray& text) const { writeFile(device + "/.restore.journal", text); }
};
using Setup = std::function<void(const Scene&)>;
// True once the killed run is where a row wants it, given the device folder
// it works in.
using Held = std::function<bool(const QString&)>;

// Regular files below a folder.
int fileCount(const QString& folder)
{
    int count = 0;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        ++count;
    }
    return count;
}

// Peak memory of this process so far, in bytes.
qint64 peakMemory()
{
    struct rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return qint64(usage.ru_maxrss) * 1024;
}

// The library's warnings, caught while a test runs.
QMutex g_warningsMutex;
QStringList g_warnings;
QtMessageHandler g_previousHandler = nullptr;

void catchWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtWarningMsg && text.startsWith("kzdriver:")) {
        QMutexLocker lock(&g_warningsMutex);
        g_warnings << text;
    }
    g_previousHandler(type, context, text);
}

QStringList warnings()
{
    QMutexLocker lock(&g_warningsMutex);
    return g_warnings;
}

} // namespace

Q_DECLARE_METATYPE(Setup)
Q_DECLARE_METATYPE(Held)

// A run killed in the middle of a restore (while it stages, between its
// folder swaps, while it shreds), of a second backup or of a fill leaves a
// device that the next open repairs: the swaps are finished (or rolled
// back, as the journal says), what is left is shredded, a filler is
// removed; a half-made backup goes with the next backup.
class TestCrashRepair : public QObject {
    Q_OBJECT

    RawImage m_image; // the disk whose blocks a row looks at, where the machine has one
    std::unique_ptr<QTemporaryDir> m_otherRoot; // the killed run's devices root

    static QString folder(const std::string& udid)
    {
        return QString::fromStdString(Environment::get().device(udid).folder());
    }

    // Takes the device away from this process's watcher (unplugged, moved to
    // the other root, plugged there) or brings it back for a new arrival.
    void moveTo(const std::string& udid, const QString& root, Connection* arrival)
    {
        const QString from = QFileInfo(folder(udid)).exists()
            ? folder(udid)
            : m_otherRoot->path() + "/" + QString::fromStdString(udid);
        kz::VirtualDevice(from.toStdString()).updateState([](kz::DeviceState& s) {
            s.plugged = false;
        });
        if (arrival->device)
            QVERIFY(Environment::get().connections().waitForRemoval(arrival->device, 10000));
        const QString to = root + "/" + QString::fromStdString(udid);
        QVERIFY(QDir().rename(from, to));
        const size_t since = Environment::get().connections().events().size();
        kz::VirtualDevice(to.toStdString()).updateState([](kz::DeviceState& s) {
            s.plugged = true;
        });
        if (root != Environment::get().root())
            return;
        QVERIFY(waitFor(
            [&] {
                const auto events = Environment::get().connections().events();
                for (size_t i = since; i < events.size(); ++i) {
                    if (events[i].type == DCT_ARRIVED
                        && events[i].device->GetDeviceUUID() == udid) {
                        *arrival = events[i];
                        return true;
                    }
                }
                return false;
            },
            10000));
    }

    // Starts the run in the other root and kills it once held() is true.
    void killWhen(const std::string& udid, const char* work, const std::function<bool()>& held)
    {
        QProcess run;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("KZDRIVER_DEVICES_ROOT", m_otherRoot->path());
        run.setProcessEnvironment(env);
        run.start(QStringLiteral(KZ_CRASHRUN), { QString::fromStdString(udid), work });
        QVERIFY(run.waitForReadyRead(30000));
        QCOMPARE(run.readLine().trimmed(), QByteArray("running"));
        QVERIFY(waitFor(held, 30000));
        run.kill(); // SIGKILL: nothing of the run's own clean-up happens
        QVERIFY(run.waitForFinished(10000));
        QCOMPARE(run.exitStatus(), QProcess::CrashExit);
    }

    // The armed hang goes with the fault file (its lock may be the killed
    // run's, half written).
    static void disarm(const kz::VirtualDevice& device)
    {
        const QString faults = QString::fromStdString(device.faultFile());
        QVERIFY(QFile::remove(faults));
        QFile::remove(faults + ".lock");
    }

    void expectNoLeftovers(const std::string& udid, const QStringList& leftovers = kLeftovers)
    {
        for (const QString& rel : leftovers) {
            const QFileInfo left(folder(udid) + "/" + rel);
            QVERIFY2(!left.exists() && !left.isSymLink(), qPrintable(rel));
        }
    }

    // Every user-data folder is a real folder (no link, no file) with no
    // link anywhere below it and, when asked, empty.
    static void expectRealFolders(const std::string& udid, bool empty = false)
    {
        for (const QString& name : kFolders) {
            const QFileInfo place(folder(udid) + "/" + name);
            QVERIFY2(place.isDir() && !place.isSymLink(), qPrintable(name));
            if (empty)
                QVERIFY2(QDir(place.filePath()).isEmpty(), qPrintable(name));
            QDirIterator it(place.filePath(), QDir::AllEntries | QDir::System | QDir::Hidden,
                QDirIterator::Subdirectories);
            while (it.hasNext())
                QVERIFY2(!QFileInfo(it.next()).isSymLink(), qPrintable(it.filePath()));
        }
    }

    static ITask* restoreTask(IPhoneScrubCore* core, int type, CCallBack* cb)
    {
        return manager(core, &IPhoneScrubCore::GetRestoreManager)->CreateRestoreTask(type, cb);
    }

    // A new erase on the device: backed up, the backup edited, restored;
    // the device then holds the erased copy whole and comes back.
    void eraseAgain(const std::string& udid, Connection* arrival)
    {
        QVERIFY(backUp(arrival->core));
        const QString backup = QString::fromStdString(Environment::get().backupDir(udid));
        writeFile(backup + "/data/sms.db", "message: (erased again)");
        QVERIFY(QFile::remove(backup + "/files/CrashReporter/app.ips"));
        const auto erased = userDataSnapshot(backup);
        RecordingCallback cb;
        runOnWorker(restoreTask(arrival->core, KZ_RESTORE_AFTER_SELECTIVE_ERASE, &cb));
        QCOMPARE(cb.types().back(), int(CBT_RESTORE_DONE));
        QCOMPARE(userDataSnapshot(folder(udid)), erased);
        expectRealFolders(udid);
        expectNoLeftovers(udid);
        QVERIFY(Environment::get().connections().waitForArrival(udid, 10000, arrival));
    }

    // A device whose files the erase changes or removes hold texts no other
    // file holds, with a file that has a name outside it too; backed up,
    // the backup erased (edited in place and shredded, as the erases do).
    struct Erased {
        Connection arrival;
        std::map<QString, QByteArray> before; // the device's data
        std::map<QString, QByteArray> erased; // the erased copy
        QList<QByteArray> gone; // what only the device's old files hold
    };
    void eraseOnTheBackup(const std::string& udid, const QString& outside, Erased* out)
    {
        Environment& env = Environment::get();
        out->arrival = env.attach(udid);
        const QString device = folder(udid);
        const QString backup = QString::fromStdString(env.backupDir(udid));
        const QByteArray pad(3000, 'l');
        out->gone = { "the letter of " + QByteArray::fromStdString(udid),
            "the picture of " + QByteArray::fromStdString(udid) };
        writeFile(device + "/files/Documents/letter.txt", pad + out->gone[0] + pad);
        writeFile(device + "/media/Attachments/sms/a1.png", pad + out->gone[1] + pad);
        writeFile(outside + "/shared.txt", "shared with a folder outside the device");
        QVERIFY(::link(QFile::encodeName(outside + "/shared.txt").constData(),
                    QFile::encodeName(device + "/files/Documents/shared.txt").constData())
            == 0);
        QTRY_VERIFY(settled(device));
        QVERIFY(backUp(out->arrival.core));
        m_image.Sync(); // the backup is on the disk, as after the minutes of a scan
        editInPlace(backup + "/files/Documents/letter.txt", pad.size() + 4, "X");
        QVERIFY(kz::shredFile((backup + "/media/Attachments/sms/a1.png").toStdString()));
        out->before = userDataSnapshot(device);
        out->erased = userDataSnapshot(backup);
    }

    // No block of the disk holds what the device's old files held (a check
    // only a machine with loop devices can make; the row's others stand).
    void expectGoneFromTheDisk(const QList<QByteArray>& gone)
    {
        if (!m_image.IsMounted())
            return;
        const QString held = m_image.Holding(gone);
        QVERIFY2(held.isEmpty(), qPrintable(held));
    }

private slots:
    void initTestCase()
    {
        // home, devices roots and the outside folders on a file system of
        // their own where the machine has one, so a row can look at its
        // blocks (mounted before any thread starts: threads, and the
        // programs they start, keep the mount namespace they had)
        const QString why = devicesOnImage(m_image, 160ll << 20);
        QVERIFY2(why.isEmpty(), qPrintable(why));
        m_otherRoot = std::make_unique<QTemporaryDir>();
        g_previousHandler = qInstallMessageHandler(catchWarnings);
    }

    // Killed at each step of a restore that keeps the unchanged files
    // (linked into its staging) and copies the others: the next arrival
    // ends the device with its old data whole (killed before the journal)
    // or the erased copy whole (after it), changes nothing outside (a file
    // with a name outside is never written), and once the erased copy is
    // installed no block of the disk holds what the erase took.
    void killedWhileRestoring_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<Held>("held");
        QTest::addColumn<bool>("installed");
        const QString staging = "/.restore.partial";
        const QString journal = "/.restore.journal";
        QTest::newRow("linking") << "restore:link hang at=2" << Held([=](const QString& d) {
            return fileCount(d + staging) >= 2;
        }) << false;
        QTest::newRow("copying") << "restore hang at=1" << Held([=](const QString& d) {
            return QFileInfo::exists(d + staging + "/files/Documents/letter.txt");
        }) << false;
        // the files the erase changed and those with a name outside, copied
        QTest::newRow("staged, before the journal")
            << "restore hang at=100" << Held([=](const QString& d) {
                   return QFileInfo::exists(d + staging + "/files/Documents/letter.txt")
                       && QFileInfo::exists(d + staging + "/files/Documents/shared.txt");
               })
            << false;
        QTest::newRow("between swaps") << "restore:swap hang at=2" << Held([=](const QString& d) {
            return QFileInfo::exists(d + journal) && !QFileInfo::exists(d + staging + "/media")
                && QFileInfo::exists(d + staging + "/apps");
        }) << true;
        // swapped, the folders kept whole still in the old ones
        QTest::newRow("keeping folders whole")
            << "restore:keep hang at=1" << Held([=](const QString& d) {
                   return QFileInfo::exists(d + journal)
                       && QFileInfo::exists(d + "/.restore.old/media/DCIM/100APPLE")
                       && !QFileInfo::exists(d + staging + "/media");
               })
            << true;
        QTest::newRow("during the shred")
            << "restore:shred hang at=1" << Held([=](const QString& d) {
                   return !QFileInfo::exists(d + journal) && !QFileInfo::exists(d + staging)
                       && QFileInfo::exists(d + "/.restore.old");
               })
            << true;
    }
    void killedWhileRestoring()
    {
        QFETCH(QString, fault);
        QFETCH(Held, held);
        QFETCH(bool, installed);
        const std::string udid = udidFor("crash-restore-", QTest::currentDataTag()).toStdString();
        Environment& env = Environment::get();
        QTemporaryDir outside;
        Erased e;
        eraseOnTheBackup(udid, outside.path(), &e);
        if (QTest::currentTestFailed())
            return;
        const auto outsideBefore = checksums(outside.path());

        moveTo(udid, m_otherRoot->path(), &e.arrival);
        const kz::VirtualDevice away(m_otherRoot->path().toStdString() + "/" + udid);
        // the copies come one at a time, slowly enough to be caught at it
        away.updateState([](kz::DeviceState& s) { s.stepMs = 200; });
        QVERIFY(kz::FaultControl::add(away, *kz::FaultControl::parse(fault.toStdString())));
        killWhen(udid, "restore", [&] { return held(QString::fromStdString(away.folder())); });
        disarm(away);
        away.updateState([](kz::DeviceState& s) { s.stepMs = 0; });

        moveTo(udid, env.root(), &e.arrival);
        expectRealFolders(udid);
        expectNoLeftovers(udid);
        QCOMPARE(userDataSnapshot(folder(udid)), installed ? e.erased : e.before);
        QCOMPARE(checksums(outside.path()), outsideBefore);
        if (!installed) {
            // the repaired device takes the erased copy as if nothing had happened
            RecordingCallback cb;
            runOnWorker(restoreTask(e.arrival.core, KZ_RESTORE_AFTER_SELECTIVE_ERASE, &cb));
            QCOMPARE(cb.types().back(), int(CBT_RESTORE_DONE));
            QCOMPARE(userDataSnapshot(folder(udid)), e.erased);
            expectNoLeftovers(udid);
            QCOMPARE(checksums(outside.path()), outsideBefore);
            QVERIFY(env.connections().waitForArrival(udid, 10000, &e.arrival));
        }
        expectGoneFromTheDisk(e.gone);
    }

    // Killed before swap i (1..3): i folders hold the restored copy, the rest
    // the old data; the next open finishes the swaps, so the device holds
    // the erased backup whole and nothing of the old data is left.
    void killedBetweenSwaps_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 1; i <= 3; ++i)
            QTest::newRow(qPrintable(QString("before swap %1").arg(i))) << i;
    }
    void killedBetweenSwaps()
    {
        QFETCH(int, index);
        const std::string udid = "crash-swap-" + std::to_string(index);
        Environment& env = Environment::get();
        Connection arrival = env.attach(udid);
        QVERIFY(backUp(arrival.core));
        const QString backup = QString::fromStdString(env.backupDir(udid));
        writeFile(backup + "/data/sms.db", "message: (erased)");
        QVERIFY(QFile::remove(backup + "/media/Attachments/sms/a1.png"));
        const auto erased = userDataSnapshot(backup);

        moveTo(udid, m_otherRoot->path(), &arrival);
        const kz::VirtualDevice away(m_otherRoot->path().toStdString() + "/" + udid);
        QVERIFY(kz::FaultControl::add(
            away, *kz::FaultControl::parse("restore:swap hang at=" + std::to_string(index))));
        const QString device = QString::fromStdString(away.folder());
        const QStringList folders { "data", "media", "apps", "files" };
        killWhen(udid, "restore", [&] {
            // folders before the index are swapped, the one at it still staged
            for (int i = 0; i < index; ++i) {
                if (QFileInfo::exists(device + "/.restore.partial/" + folders[i]))
                    return false;
            }
            return QFileInfo::exists(device + "/.restore.partial/" + folders[index]);
        });
        QVERIFY(QFileInfo::exists(device + "/.restore.journal"));
        disarm(away);

        moveTo(udid, env.root(), &arrival);
        QCOMPARE(userDataSnapshot(folder(udid)), erased);
        expectNoLeftovers(udid);
        // the repaired device works on: a new backup holds the erased data
        QVERIFY(backUp(arrival.core));
        QCOMPARE(userDataSnapshot(backup), erased);
    }

    // Killed during the fill: the next open removes the filler, and the
    // device holds its data as before.
    void killedDuringTheFill()
    {
        const std::string udid = "crash-fill";
        Environment& env = Environment::get();
        Connection arrival = env.attach(udid);
        const auto before = userDataSnapshot(folder(udid));
        moveTo(udid, m_otherRoot->path(), &arrival);
        const kz::VirtualDevice away(m_otherRoot->path().toStdString() + "/" + udid);
        QVERIFY(kz::FaultControl::add(away, *kz::FaultControl::parse("fill hang at=50")));
        const QString filler = QString::fromStdString(away.folder()) + "/files/.fill/filler.bin";
        killWhen(udid, "fill", [&] { return QFileInfo(filler).size() > 0; });
        disarm(away);

        moveTo(udid, env.root(), &arrival);
        expectNoLeftovers(udid);
        QCOMPARE(userDataSnapshot(folder(udid)), before);
    }

    // States a killed run can leave that no fault holds still: rolling swaps
    // back after a failure (journal "back"), and a copy never finished (no
    // journal). The device ends with its old data in both.
    void handMadeStates_data()
    {
        QTest::addColumn<QString>("journal");
        QTest::newRow("rolling back") << "back\n";
        QTest::newRow("copy unfinished") << QString();
    }
    void handMadeStates()
    {
        QFETCH(QString, journal);
        const std::string udid = journal.isEmpty() ? "crash-copy" : "crash-back";
        Environment& env = Environment::get();
        Connection arrival = env.attach(udid);
        const QString device = folder(udid);
        const auto before = userDataSnapshot(device);
        moveTo(udid, m_otherRoot->path(), &arrival);
        const QString away = m_otherRoot->path() + "/" + QString::fromStdString(udid);
        // "data" swapped and "media" half way: the restored copy stands in
        // for data, the old media folder is aside and its copy still staged
        writeFile(away + "/.restore.partial/media/new.jpg", "restored media");
        writeFile(away + "/.restore.partial/apps/x/app.ini", "restored app");
        if (!journal.isEmpty()) {
            QVERIFY(QDir().mkpath(away + "/.restore.old"));
            QVERIFY(QDir().rename(away + "/data", away + "/.restore.old/data"));
            writeFile(away + "/data/sms.db", "restored sms");
            QVERIFY(QDir().rename(away + "/media", away + "/.restore.old/media"));
            writeFile(away + "/.restore.journal", journal.toUtf8());
        }
        moveTo(udid, env.root(), &arrival);
        QCOMPARE(userDataSnapshot(device), before);
        expectNoLeftovers(udid);
    }

    // Leftovers no run of the library makes: garbage journals, links and
    // folders where the restore keeps its folders, journal and lock. The
    // arrival puts only real folders in the user-data places, loses no
    // folder that has no other copy, leaves nothing that blocks the next
    // erase and changes nothing outside. expected names, per user-data
    // folder (data media apps files), what it then holds: B the device's
    // data from before, E the erased copy.
    void hostileLeftovers_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QString>("expected");
        QTest::newRow("staged data a link, live data aside") << Setup([](const Scene& s) {
            s.stage();
            s.aside("data");
            s.linkOut(".restore.partial/data");
            s.journal("forward\n");
        }) << "BEEE";
        QTest::newRow("staged data a link while live") << Setup([](const Scene& s) {
            s.stage();
            s.linkOut(".restore.partial/data");
            s.journal("forward\n");
        }) << "BEEE";
        QTest::newRow("old data a link while staged") << Setup([](const Scene& s) {
            s.stage();
            s.linkOut(".restore.old/data");
            s.journal("forward\n");
        }) << "EEEE";
        QTest::newRow("back journal, old data a link") << Setup([](const Scene& s) {
            s.swapped("data");
            s.swapped("media");
            s.linkOut(".restore.old/data");
            s.journal("back\n");
        }) << "EBBB";
        // no known word: nothing staged is trusted, the old data stays
        QTest::newRow("garbage journal, partial copy") << Setup([](const Scene& s) {
            s.stage();
            QVERIFY(platform::removePath((s.device + "/.restore.partial/media").toStdString()));
            QVERIFY(QFile::remove(s.device + "/.restore.partial/data/contacts.db"));
            s.journal("\x07garbage\n");
        }) << "BBBB";
        QTest::newRow("empty journal, live data aside") << Setup([](const Scene& s) {
            s.stage();
            s.aside("data");
            s.journal("");
        }) << "BBBB";
        QTest::newRow("1 GiB sparse journal, live data aside") << Setup([](const Scene& s) {
            s.stage();
            s.aside("data");
            QFile journal(s.device + "/.restore.journal");
            QVERIFY(journal.open(QIODevice::WriteOnly) && journal.resize(1ll << 30));
        }) << "BBBB";
        // swapped, a folder kept whole not back yet: it comes back
        QTest::newRow("folder kept whole still aside") << Setup([](const Scene& s) {
            for (const QString& name : kFolders)
                s.swapped(name);
            QVERIFY(platform::removePath((s.device + "/media/DCIM/100APPLE").toStdString()));
            writeFile(s.device + "/.restore.kept", QByteArray("media/DCIM/100APPLE\0", 20));
            s.journal("forward\n");
        }) << "EEEE";
        QTest::newRow("journal a folder") << Setup([](const Scene& s) {
            writeFile(s.device + "/.restore.journal/inner", "not a journal");
        }) << "BBBB";
        QTest::newRow("work lock a folder") << Setup([](const Scene& s) {
            writeFile(s.device + "/device.work.lock/inner", "not a lock");
        }) << "BBBB";
    }
    void hostileLeftovers()
    {
        QFETCH(Setup, setup);
        QFETCH(QString, expected);
        const std::string udid = "hostile-"
            + QString(QTest::currentDataTag())
                  .replace(QRegularExpression("[^A-Za-z0-9]+"), "-")
                  .toStdString();
        Environment& env = Environment::get();
        Connection arrival = env.attach(udid);
        const auto before = userDataSnapshot(folder(udid));
        QVERIFY(backUp(arrival.core));
        const QString backup = QString::fromStdString(env.backupDir(udid));
        writeFile(backup + "/data/sms.db", "message: (erased)");
        QVERIFY(QFile::remove(backup + "/media/Attachments/sms/a1.png"));
        const auto erased = userDataSnapshot(backup);
        std::map<QString, QByteArray> wanted;
        for (int i = 0; i < kFolders.size(); ++i) {
            for (const auto& file : expected[i] == 'B' ? before : erased) {
                if (file.first.startsWith(kFolders[i] + "/"))
                    wanted.insert(file);
            }
        }

        QTemporaryDir outside;
        writeFile(outside.path() + "/data/sms.db", "message: not the device's");
        const auto outsideBefore = checksums(outside.path());
        moveTo(udid, m_otherRoot->path(), &arrival);
        setup({ m_otherRoot->path() + "/" + QString::fromStdString(udid), backup, outside.path() });
        if (QTest::currentTestFailed())
            return;

        const qint64 memory = peakMemory();
        QElapsedTimer arriving;
        arriving.start();
        moveTo(udid, env.root(), &arrival);
        // the repair at the arrival reads no more of the journal than a word
        QVERIFY2(arriving.elapsed() < 5000, qPrintable(QString::number(arriving.elapsed())));
        QVERIFY2(peakMemory() - memory < (64 << 20), qPrintable(QString::number(peakMemory())));
        expectRealFolders(udid);
        QCOMPARE(userDataSnapshot(folder(udid)), wanted);
        expectNoLeftovers(
            udid, { ".restore.partial", ".restore.old", ".restore.journal", ".restore.kept" });
        QCOMPARE(checksums(outside.path()), outsideBefore);

        eraseAgain(udid, &arrival);
        QCOMPARE(checksums(outside.path()), outsideBefore);
    }

    // A second backup killed part way, while it copies what the device
    // changed since the previous backup, or while it brings the previous
    // backup up to date in place: the device is untouched and nothing
    // outside changed; killed while copying, the previous backup is whole,
    // and stays whole when the next backup removes the half-made copy and
    // fails; killed while updating, no backup counts as whole. Either way
    // the next backup holds the device's data, and nothing of the half-made
    // one is left.
    void secondBackupKilled_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("held"); // a file of the half-made backup
        QTest::addColumn<bool>("whole"); // the previous backup is whole after the kill
        QTest::newRow("copying") << "backup hang at=1"
                                 << "backup.partial/files/Documents/new.txt" << true;
        QTest::newRow("updating") << "backup:update hang at=2"
                                  << "backup.old/files/Documents/letter.txt" << false;
    }
    void secondBackupKilled()
    {
        QFETCH(QString, fault);
        QFETCH(QString, held);
        QFETCH(bool, whole);
        const std::string udid = udidFor("crash-backup-", QTest::currentDataTag()).toStdString();
        Environment& env = Environment::get();
        QTemporaryDir outside;
        Erased e;
        eraseOnTheBackup(udid, outside.path(), &e);
        if (QTest::currentTestFailed())
            return;
        // the device changed since: the second backup has something to copy
        writeFile(folder(udid) + "/files/Documents/new.txt", "written after the first backup");
        const auto before = userDataSnapshot(folder(udid));
        const QString backup = QString::fromStdString(env.backupDir(udid));
        const QString cache = QFileInfo(backup).path();
        const auto firstBackup = snapshot(backup);
        const auto outsideBefore = checksums(outside.path());

        moveTo(udid, m_otherRoot->path(), &e.arrival);
        const kz::VirtualDevice away(m_otherRoot->path().toStdString() + "/" + udid);
        away.updateState([](kz::DeviceState& s) { s.stepMs = 200; });
        QVERIFY(kz::FaultControl::add(away, *kz::FaultControl::parse(fault.toStdString())));
        killWhen(udid, "scan", [&] { return QFileInfo::exists(cache + "/" + held); });
        disarm(away);
        away.updateState([](kz::DeviceState& s) { s.stepMs = 0; });

        moveTo(udid, env.root(), &e.arrival);
        QCOMPARE(userDataSnapshot(folder(udid)), before);
        expectNoLeftovers(udid);
        QCOMPARE(checksums(outside.path()), outsideBefore);
        QCOMPARE(kz::BackupStore::hasBackup(udid), whole);
        if (whole) {
            QCOMPARE(snapshot(backup), firstBackup);
            // a backup that removes the half-made copy, then fails, leaves
            // the previous one whole
            QVERIFY(kz::FaultControl::add(
                env.device(udid), *kz::FaultControl::parse("backup fail at=1")));
            QVERIFY(!backUp(e.arrival.core));
            QVERIFY(!QFileInfo::exists(cache + "/backup.partial"));
            QCOMPARE(snapshot(backup), firstBackup);
        }
        QVERIFY(backUp(e.arrival.core));
        QCOMPARE(userDataSnapshot(backup), before);
        QVERIFY(!QFileInfo::exists(cache + "/backup.partial"));
        QVERIFY(!QFileInfo::exists(cache + "/backup.old"));
        QCOMPARE(userDataSnapshot(folder(udid)), before);
        QCOMPARE(checksums(outside.path()), outsideBefore);
    }

    // A repair that cannot be finished (here: another run holds the work
    // lock) is said once in the log, and the device is not backed up half
    // swapped: the backup fails with 1022 until the repair goes through.
    void failedRepairBlocksTheBackup()
    {
        const std::string udid = "crash-blocked";
        Environment& env = Environment::get();
        Connection arrival = env.attach(udid);
        QVERIFY(backUp(arrival.core));
        const QString backup = QString::fromStdString(env.backupDir(udid));
        writeFile(backup + "/data/sms.db", "message: (erased)");
        const auto erased = userDataSnapshot(backup);
        moveTo(udid, m_otherRoot->path(), &arrival);
        const QString away = m_otherRoot->path() + "/" + QString::fromStdString(udid);
        // killed between the two halves of the first swap
        const Scene scene { away, backup, QString() };
        scene.stage();
        scene.aside("data");
        scene.journal("forward\n");
        std::optional<kz::DeviceRepair::WorkLock> other;
        other.emplace(away.toStdString());
        QVERIFY(other->locked());

        const int logged = warnings().size();
        moveTo(udid, env.root(), &arrival);
        QCOMPARE(warnings().size(), logged + 1);
        QVERIFY2(warnings().last().contains(folder(udid))
                && warnings().last().contains("device.work.lock"),
            qPrintable(warnings().last()));
        RecordingCallback failed;
        runOnWorker(
            manager(arrival.core, &IPhoneScrubCore::GetBackupManager)->CreateBackupTask(&failed));
        QCOMPARE(failed.types().back(), int(CBT_BACKUP_FAILED));
        QCOMPARE(failed.notes().back().code(), int(KZE_INTERNAL));
        QVERIFY(!QFileInfo::exists(folder(udid) + "/data"));
        QCOMPARE(warnings().size(), logged + 1); // the same reason is said once

        other.reset();
        QVERIFY(backUp(arrival.core));
        QCOMPARE(userDataSnapshot(folder(udid)), erased);
        QCOMPARE(userDataSnapshot(backup), erased);
        expectNoLeftovers(udid);
    }

    // Killed while Erase All Data wipes the device (data and media wiped,
    // apps and files not yet): the next arrival finishes the wipe, so the
    // device ends empty as asked, and a new Erase All Data works.
    void killedDuringTheWipe()
    {
        const std::string udid = "crash-wipe";
        Environment& env = Environment::get();
        Connection arrival = env.attach(udid);
        QVERIFY(backUp(arrival.core));
        moveTo(udid, m_otherRoot->path(), &arrival);
        const kz::VirtualDevice away(m_otherRoot->path().toStdString() + "/" + udid);
        QVERIFY(kz::FaultControl::add(away, *kz::FaultControl::parse("restore hang at=50")));
        const QString device = QString::fromStdString(away.folder());
        killWhen(udid, "wipe", [&] {
            return QDir(device + "/data").isEmpty() && QDir(device + "/media").isEmpty()
                && QFileInfo::exists(device + "/data") && QFileInfo::exists(device + "/media");
        });
        QVERIFY(!QDir(device + "/apps").isEmpty());
        QVERIFY(!QDir(device + "/files").isEmpty());
        disarm(away);

        moveTo(udid, env.root(), &arrival);
        expectRealFolders(udid, true);
        expectNoLeftovers(udid);

        writeFile(folder(udid) + "/data/sms.db", "message: after the wipe");
        QVERIFY(backUp(arrival.core));
        RecordingCallback cb;
        runOnWorker(restoreTask(arrival.core, KZ_RESTORE_AFTER_ERASE_ALL, &cb));
        QCOMPARE(cb.types().back(), int(CBT_RESTORE_DONE));
        expectRealFolders(udid, true);
        expectNoLeftovers(udid);
        QVERIFY(env.connections().waitForArrival(udid, 10000, &arrival));
    }
};

QTEST_GUILESS_MAIN(TestCrashRepair)
#include "tst_crashrepair.moc"
