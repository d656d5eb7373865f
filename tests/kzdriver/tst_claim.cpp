#include "data/DataTestSupport.h"

#include "ChildProcess.h"
#include "OtherProgram.h"

#include "core/DeviceClaim.h"
#include "data/SqliteDb.h"

#include <Platform.h>

#include <QDirIterator>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

#include <thread>

using namespace kztest;

namespace {

// The kinds the road of Erase Deleted Files erases here, with the column
// that holds each record's text and, for kinds with attachments, the
// attachments that stay (those of kept records).
struct RoadKind {
    const char* shown; // the kind in vdevice show
    const char* database;
    const char* table;
    const char* column;
    ITask* (*erase)(IPrivacyDataManager*, CCallBack*);
    const char* attachments = nullptr;
    const char* keptAttachments = nullptr;
};

const char* const kKeptMessageAttachments = "SELECT count(*) FROM attachment WHERE message_id IN "
                                            "(SELECT id FROM message WHERE deleted=0)";

const RoadKind kRoad[] = {
    { "sms-messages", "sms.db", "message", "text",
        [](IPrivacyDataManager* d, CCallBack* cb) {
            return get(d, &IPrivacyDataManager::GetSmsManager)->CreateEraseDeletedTask(cb);
        },
        "sms-attachments", kKeptMessageAttachments },
    { "calllog", "calllog.db", "call", "number",
        [](IPrivacyDataManager* d, CCallBack* cb) {
            return get(d, &IPrivacyDataManager::GetCallLogManager)->CreateEraseDeletedTask(cb);
        } },
    { "notes", "notes.db", "note", "title",
        [](IPrivacyDataManager* d, CCallBack* cb) {
            return get(d, &IPrivacyDataManager::GetNoteManager)->CreateEraseDeletedTask(cb);
        } },
    { "safari-history", "safari.db", "history", "url",
        [](IPrivacyDataManager* d, CCallBack* cb) {
            return get(d, &IPrivacyDataManager::GetSafariHistoryManager)
                ->CreateEraseDeletedTask(cb);
        } },
    { "whatsapp", "whatsapp.db", "message", "text",
        [](IPrivacyDataManager* d, CCallBack* cb) {
            return get(d, &IPrivacyDataManager::GetWhatsAppManager)->CreateEraseDeletedTask(cb);
        },
        "whatsapp-attachments", kKeptMessageAttachments },
    { "calendar", "calendar.db", "event", "title",
        [](IPrivacyDataManager* d, CCallBack* cb) {
            return get(d, &IPrivacyDataManager::GetCalendarManager)->CreateEraseDeletedTask(cb);
        } },
    { "bookmarks", "safari.db", "bookmark", "title",
        [](IPrivacyDataManager* d, CCallBack* cb) {
            return get(d, &IPrivacyDataManager::GetBookmarkManager)->CreateEraseDeletedTask(cb);
        } },
};

// True when no file below folder but the one named holds the text.
bool onlyIn(const QString& folder, const QString& file, const QByteArray& text)
{
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path != file && readFile(path).contains(text))
            return false;
    }
    return true;
}

// What the road must leave: the texts of the deleted records it erases
// (held by no other record or file) and of the records it keeps, and the
// counts vdevice show is to give after it.
struct Expected {
    QList<QByteArray> erased;
    QList<QByteArray> kept;
    QJsonObject kinds;
};

void setCounts(QJsonObject* kinds, const char* kind, int existing, int deleted)
{
    kinds->insert(kind, QJsonObject { { "existing", existing }, { "deleted", deleted } });
}

Expected expectedOf(const std::string& udid)
{
    Expected expected;
    expected.kinds = show(udid, false).value("kinds").toObject();
    const QString device = QString::fromStdString(Environment::get().device(udid).folder());
    for (const RoadKind& kind : kRoad) {
        setCounts(&expected.kinds, kind.shown,
            expected.kinds.value(kind.shown).toObject().value("existing").toInt(), 0);
        const QString file = device + "/data/" + kind.database;
        kz::SqliteDb db;
        if (!db.open(file.toStdString(), true))
            continue;
        const std::string column = kind.column, table = kind.table;
        auto erased = db.prepare("SELECT " + column + " FROM " + table + " WHERE deleted=1 AND "
            + column + " NOT IN (SELECT " + column + " FROM " + table + " WHERE deleted=0 AND "
            + column + " IS NOT NULL)");
        while (erased.step()) {
            const QByteArray text = QByteArray::fromStdString(erased.text(0));
            if (text.size() >= 10 && onlyIn(device, file, text))
                expected.erased << text;
        }
        auto kept = db.prepare("SELECT " + column + " FROM " + table + " WHERE deleted=0");
        while (kept.step()) {
            const QByteArray text = QByteArray::fromStdString(kept.text(0));
            if (text.size() >= 10)
                expected.kept << text;
        }
        if (kind.attachments) {
            auto count = db.prepare(kind.keptAttachments);
            setCounts(
                &expected.kinds, kind.attachments, count.step() ? int(count.integer(0)) : -1, 0);
        }
    }
    return expected;
}

// The device after the road: no erased text anywhere in it, every kept one
// still there, and the counts expected (no deleted record of the road's
// kinds, every kept one, every other kind as it was).
void expectTrueOutcome(const std::string& udid, const Expected& expected)
{
    const QString device = QString::fromStdString(Environment::get().device(udid).folder());
    for (const QByteArray& text : expected.erased)
        QVERIFY2(!folderContains(device, text), text.constData());
    for (const QByteArray& text : expected.kept)
        QVERIFY2(folderContains(device, text), text.constData());
    QCOMPARE(show(udid, false).value("kinds").toObject(), expected.kinds);
}

// Runs a task on a thread of its own while the test goes on.
class Running {
public:
    explicit Running(ITask* task)
        : m_thread([task] { task->Run(); })
    {
    }
    ~Running() { join(); }
    void join()
    {
        if (m_thread.joinable())
            m_thread.join();
    }

private:
    std::thread m_thread;
};

const QPair<int, int> kConnected { CBT_SUCCESS, 0 };

// The items a scan reported.
template <class Item, class Scanner> std::vector<Item*> scanned(Scanner* scanner)
{
    RecordingCallback found;
    runOnWorker(scanner->CreateScanTask(&found));
    std::vector<Item*> items;
    for (const Note& note : found.notes()) {
        if (note.type == CBT_ITEM_FOUND)
            items.push_back(static_cast<Item*>(note.data));
    }
    return items;
}

// A task of the library and the notification that ends it.
struct Operation {
    const char* name;
    bool changes; // it changes the device or its backup
    int end; // its closing notification (refused or not)
    ITask* (*make)(IPhoneScrubCore*, CCallBack*);
};

const Operation kOperations[] = {
    { "backup", true, CBT_BACKUP_FAILED,
        [](IPhoneScrubCore* core, CCallBack* cb) {
            return get(core, &IPhoneScrubCore::GetBackupManager)->CreateBackupTask(cb);
        } },
    { "restore", true, CBT_RESTORE_FAILED,
        [](IPhoneScrubCore* core, CCallBack* cb) {
            return get(core, &IPhoneScrubCore::GetRestoreManager)
                ->CreateRestoreTask(KZ_RESTORE_AFTER_SELECTIVE_ERASE, cb);
        } },
    { "fill", true, CBT_FAILED,
        [](IPhoneScrubCore* core, CCallBack* cb) {
            return get(core, &IPhoneScrubCore::GetFillManager)->CreateFillTask(cb);
        } },
    { "Erase All stage", true, CBT_STAGE_FAILED,
        [](IPhoneScrubCore* core, CCallBack* cb) {
            return get(core, &IPhoneScrubCore::GetEraseAllManager)->CreateStage1Task(cb);
        } },
    { "erase of a kind", true, CBT_FAILED,
        [](IPhoneScrubCore* core, CCallBack* cb) {
            return get(privacy(core), &IPrivacyDataManager::GetSmsManager)
                ->CreateEraseDeletedTask(cb);
        } },
    { "clean of temporary files", true, CBT_FAILED,
        [](IPhoneScrubCore* core, CCallBack* cb) {
            IScanManager* temp = get(core, &IPhoneScrubCore::GetCacheScanner);
            // a task only where there is something to change
            return scanned<CScanFileInfo>(temp).empty() ? nullptr : temp->CreateCleanTask(cb);
        } },
    { "export and delete of photos", true, CBT_FAILED,
        [](IPhoneScrubCore* core, CCallBack* cb) {
            IScanManager* photos = get(core, &IPhoneScrubCore::GetPhotoExportScanner);
            const std::vector<CScanFileInfo*> found = scanned<CScanFileInfo>(photos);
            for (CScanFileInfo* photo : found)
                photos->AddFile(photo);
            photos->SetBackupPath(Environment::get().home().toStdString() + "/exported");
            return found.empty() ? nullptr : photos->CreateApplyTask(cb);
        } },
    { "uninstall of an app", true, CBT_FAILED,
        [](IPhoneScrubCore* core, CCallBack* cb) {
            IAppManager* apps = get(core, &IPhoneScrubCore::GetAppManager);
            const std::vector<CScanAppInfo*> found = scanned<CScanAppInfo>(apps);
            return found.empty() ? nullptr : apps->CreateUninstallTask(cb, found.front());
        } },
    { "connect", false, CBT_SUCCESS,
        [](IPhoneScrubCore* core, CCallBack* cb) { return core->Connect(cb); } },
    { "load of a kind", false, CBT_PROGRESS,
        [](IPhoneScrubCore* core, CCallBack* cb) {
            return get(privacy(core), &IPrivacyDataManager::GetSmsManager)->LoadSmsData(cb);
        } },
    { "scan of temporary files", false, CBT_SUCCESS,
        [](IPhoneScrubCore* core, CCallBack* cb) {
            return get(core, &IPhoneScrubCore::GetCacheScanner)->CreateScanTask(cb);
        } },
};

} // namespace

// One program at a time drives a device: from its first backup on, another
// program's backup, erase or restore of that device (through its folder,
// or its backup in a shared cache) is refused at once with 1022 and touches
// nothing, and the first program's erase comes out true; the claim dies
// with its holder.
class TestClaim : public QObject {
    Q_OBJECT

    QTemporaryDir m_otherHome;
    QTemporaryDir m_otherRoot;
    // the other program holding a device for the rows of everyChangeNeedsTheClaim
    std::unique_ptr<OtherProgram> m_holder;
    Connection m_held;

    // The other program's root and home for the row, and its device folder
    // (a copy of the device with its UDID in a root of its own).
    QString otherRoot(bool oneRoot) const
    {
        return oneRoot ? Environment::get().root() : m_otherRoot.path();
    }
    QString otherHome(bool oneHome) const
    {
        return oneHome ? Environment::get().home() : m_otherHome.path();
    }

    static QString folder(const std::string& udid)
    {
        return QString::fromStdString(Environment::get().device(udid).folder());
    }
    static QString backup(const std::string& udid)
    {
        return QString::fromStdString(Environment::get().backupDir(udid));
    }

    // The other program runs its operation and is refused: 1022 through its
    // operation's failure, the holder named in its log, and neither its
    // device nor the backup changed.
    void expectRefused(const std::string& udid, const char* operation, bool oneRoot, bool oneHome)
    {
        const QString device = otherRoot(oneRoot) + "/" + QString::fromStdString(udid);
        const auto deviceBefore = userDataSnapshot(device);
        const auto backupBefore = userDataSnapshot(backup(udid));
        OtherProgram other(otherRoot(oneRoot), otherHome(oneHome));
        QVERIFY(other.Run(udid, operation));
        // a scan connects first; its backup, like an erase, ends at once
        const bool scan = QByteArray(operation) == "scan";
        QList<QPair<int, int>> refused;
        if (scan)
            refused << kConnected;
        refused << qMakePair(int(scan ? CBT_BACKUP_FAILED : CBT_FAILED), int(KZE_INTERNAL));
        QCOMPARE(other.Notes(), refused);
        const QByteArray log = other.Log();
        QVERIFY2(log.contains("held by process " + QByteArray::number(::getpid())), log);
        QCOMPARE(userDataSnapshot(device), deviceBefore);
        QCOMPARE(userDataSnapshot(backup(udid)), backupBefore);
        if (!oneHome) {
            const QString cache = otherHome(false) + "/Vestrel_backup_cache/";
            QVERIFY(!QFileInfo::exists(cache + QString::fromStdString(udid)));
        }
    }

    // The road of Erase Deleted Files: backup, the erases of the road's
    // kinds, the restore. meet runs at the point the row names: after the
    // backup, or while the first erase or the restore is held by a fault.
    enum Meet { ResultPage, Erase, Restore };
    void road(const Connection& device, Meet at, const std::function<void()>& meet)
    {
        const std::string udid = device.device->GetDeviceUUID();
        const QString id = QString::fromStdString(udid);
        QVERIFY(backUp(device.core));
        if (at == ResultPage)
            meet();
        IPrivacyDataManager* data = privacy(device.core);
        for (const RoadKind& kind : kRoad) {
            RecordingCallback cb;
            ITask* task = kind.erase(data, &cb);
            QVERIFY(task);
            if (at == Erase && &kind == &kRoad[0]) {
                QCOMPARE(runVdevice({ "fault", id, "erase:sms", "hang" }), 0);
                Running erase(task);
                meet();
                QVERIFY(cb.types().empty());
                QCOMPARE(runVdevice({ "fault", id, "clear" }), 0);
                erase.join();
            } else {
                runOnWorker(task);
            }
            QVERIFY2(cb.types() == std::vector<int> { CBT_SUCCESS }, kind.shown);
        }
        RecordingCallback cb;
        ITask* restore = get(device.core, &IPhoneScrubCore::GetRestoreManager)
                             ->CreateRestoreTask(KZ_RESTORE_AFTER_SELECTIVE_ERASE, &cb);
        if (at == Restore) {
            QCOMPARE(runVdevice({ "fault", id, "restore", "hang" }), 0);
            Running running(restore);
            QVERIFY(cb.waitForCount(1, 30000));
            meet();
            QCOMPARE(cb.types(), std::vector<int> { CBT_RESTORE_PROGRESS });
            QCOMPARE(runVdevice({ "fault", id, "clear" }), 0);
            running.join();
        } else {
            runOnWorker(restore);
        }
        QCOMPARE(cb.types().back(), int(CBT_RESTORE_DONE));
    }

    Connection makeDevice(const std::string& udid, bool oneRoot)
    {
        Connection device = createDevice(udid, { "--preset", "small" });
        if (!oneRoot && device.core) {
            // the same device in the other program's root: one UDID, one backup cache
            const std::string copy = m_otherRoot.path().toStdString() + "/" + udid;
            if (!platform::copyPath(folder(udid).toStdString(), copy))
                return Connection();
        }
        return device;
    }

private slots:
    void initTestCase()
    {
        Environment::get();
        QVERIFY(m_otherHome.isValid() && m_otherRoot.isValid());
    }

    void secondProgramRefused_data()
    {
        QTest::addColumn<int>("meet");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<bool>("oneRoot");
        QTest::addColumn<bool>("oneHome");
        QTest::newRow("a scan while the first sits on its result page, one root, two homes")
            << int(ResultPage) << "scan" << true << false;
        QTest::newRow("a scan while the first sits on its result page, two roots, one home")
            << int(ResultPage) << "scan" << false << true;
        QTest::newRow("an erase during the first's restore, one root, one home")
            << int(Restore) << "erase" << true << true;
        QTest::newRow("an erase during the first's restore, two roots, one home")
            << int(Restore) << "erase" << false << true;
        QTest::newRow("a scan during the first's erase, one root, one home")
            << int(Erase) << "scan" << true << true;
        QTest::newRow("a scan during the first's erase, one root, two homes")
            << int(Erase) << "scan" << true << false;
        QTest::newRow("a scan during the first's erase, two roots, one home")
            << int(Erase) << "scan" << false << true;
    }

    void secondProgramRefused()
    {
        QFETCH(int, meet);
        QFETCH(QString, operation);
        QFETCH(bool, oneRoot);
        QFETCH(bool, oneHome);
        static int row = 0;
        const std::string udid = "claim-" + std::to_string(++row);
        const Connection device = makeDevice(udid, oneRoot);
        QVERIFY(device.core);
        const Expected expected = expectedOf(udid);
        QVERIFY(!expected.erased.isEmpty() && !expected.kept.isEmpty());
        const QByteArray op = operation.toUtf8();
        road(device, Meet(meet), [&] { expectRefused(udid, op.constData(), oneRoot, oneHome); });
        if (QTest::currentTestFailed())
            return;
        expectTrueOutcome(udid, expected);
    }

    // While another program holds the device, every task that changes it
    // or its backup ends at once with its failure and 1022, and nothing
    // changes; the connect, the loads and the scans need no claim.
    void everyChangeNeedsTheClaim_data()
    {
        QTest::addColumn<int>("operation");
        for (size_t i = 0; i < std::size(kOperations); ++i)
            QTest::newRow(kOperations[i].name) << int(i);
    }

    void everyChangeNeedsTheClaim()
    {
        QFETCH(int, operation);
        const Operation& op = kOperations[operation];
        const std::string udid = "claim-held";
        if (!m_holder) {
            m_held = createDevice(udid, { "--preset", "small" });
            QVERIFY(m_held.core);
            m_holder = std::make_unique<OtherProgram>(
                Environment::get().root(), Environment::get().home());
            QVERIFY(m_holder->Run(udid, "scan", true));
            QCOMPARE(m_holder->Notes().last(), qMakePair(int(CBT_BACKUP_DONE), 0));
        }
        const auto deviceBefore = userDataSnapshot(folder(udid));
        const auto backupBefore = userDataSnapshot(backup(udid));
        RecordingCallback cb;
        ITask* task = op.make(m_held.core, &cb);
        QVERIFY(task);
        runOnWorker(task);
        QVERIFY(!cb.notes().empty());
        QCOMPARE(cb.notes().back().type, op.end);
        if (op.changes) {
            QCOMPARE(cb.notes().size(), size_t(1));
            QCOMPARE(cb.notes().back().code(), int(KZE_INTERNAL));
        }
        QCOMPARE(userDataSnapshot(folder(udid)), deviceBefore);
        QCOMPARE(userDataSnapshot(backup(udid)), backupBefore);
    }

    // Killed while it holds the device (on its result page), the other
    // program leaves its lock files behind, and they block nothing: the next
    // run's road goes through.
    void killedHolderBlocksNothing()
    {
        const std::string udid = "claim-killed";
        const Connection device = makeDevice(udid, true);
        QVERIFY(device.core);
        const Expected expected = expectedOf(udid);
        OtherProgram other(Environment::get().root(), Environment::get().home());
        QVERIFY(other.Run(udid, "scan", true));
        QCOMPARE(other.Notes().last(), qMakePair(int(CBT_BACKUP_DONE), 0));
        QVERIFY(other.Kill());
        QVERIFY(QFileInfo(folder(udid) + "/" + kz::DeviceClaim::kDeviceLock).isFile());
        road(device, ResultPage, [] {});
        if (QTest::currentTestFailed())
            return;
        expectTrueOutcome(udid, expected);
    }

    // The restart after a restore is no leave: the first program keeps the
    // device through it to its fill. The device's departure ends the claim.
    void claimLastsUntilTheDeviceLeaves()
    {
        const std::string udid = "claim-restart";
        Environment& env = Environment::get();
        Connection device = createDevice(udid, { "--preset", "small" });
        QVERIFY(device.core);
        QVERIFY(backUp(device.core));
        RecordingCallback restore;
        runOnWorker(get(device.core, &IPhoneScrubCore::GetRestoreManager)
                        ->CreateRestoreTask(KZ_RESTORE_AFTER_SELECTIVE_ERASE, &restore));
        QCOMPARE(restore.types().back(), int(CBT_RESTORE_DONE));
        Connection back = device;
        QVERIFY(env.connections().waitForArrival(udid, 30000, &back));
        QVERIFY(back.core);
        expectRefused(udid, "scan", true, false);
        RecordingCallback fill;
        runOnWorker(get(back.core, &IPhoneScrubCore::GetFillManager)->CreateFillTask(&fill));
        QCOMPARE(fill.types().back(), int(CBT_SUCCESS));

        env.device(udid).updateState([](kz::DeviceState& s) { s.plugged = false; });
        QVERIFY(env.connections().waitForRemoval(back.device, 10000));
        QVERIFY(!QFileInfo::exists(folder(udid) + "/" + kz::DeviceClaim::kDeviceLock));
        env.device(udid).updateState([](kz::DeviceState& s) { s.plugged = true; });
        OtherProgram other(env.root(), m_otherHome.path());
        QVERIFY(other.Run(udid, "scan"));
        QCOMPARE(other.Notes().last(), qMakePair(int(CBT_BACKUP_DONE), 0));
    }

    // Whatever stands where a lock file belongs (put there by a user or
    // another program) is removed as itself, never followed or written
    // through, and the backup goes on.
    void foreignLockEntries_data()
    {
        QTest::addColumn<bool>("inCache");
        QTest::addColumn<QString>("entry");
        QTest::newRow("a folder in the device folder") << false << "folder";
        QTest::newRow("a link in the device folder") << false << "link";
        QTest::newRow("another name of a file in the device folder") << false << "hard link";
        QTest::newRow("a FIFO in the backup cache") << true << "fifo";
        QTest::newRow("a link in the backup cache") << true << "link";
    }

    void foreignLockEntries()
    {
        QFETCH(bool, inCache);
        QFETCH(QString, entry);
        static int row = 0;
        const std::string udid = "claim-entry-" + std::to_string(++row);
        Environment& env = Environment::get();
        const QString cache = env.home() + "/Vestrel_backup_cache";
        const QString lock = inCache ? cache + "/" + QString::fromStdString(udid) + ".claim.lock"
                                     : folder(udid) + "/" + kz::DeviceClaim::kDeviceLock;
        kz::VirtualDevice made = env.makeDevice(udid);
        QVERIFY(QDir().mkpath(cache));
        const QString target = env.home() + "/kept-" + QString::number(row);
        writeFile(target, "kept");
        const QByteArray path = QFile::encodeName(lock);
        if (entry == "folder")
            writeFile(lock + "/inside", "inside");
        else if (entry == "link")
            QVERIFY(QFile::link(target, lock));
        else if (entry == "hard link")
            QCOMPARE(::link(QFile::encodeName(target).constData(), path.constData()), 0);
        else
            QCOMPARE(::mkfifo(path.constData(), 0600), 0);
        made.updateState([](kz::DeviceState& s) { s.plugged = true; });
        Connection arrival;
        QVERIFY(env.connections().waitForArrival(udid, 5000, &arrival));
        QVERIFY(backUp(arrival.core));
        QCOMPARE(readFile(target), QByteArray("kept"));
        QVERIFY(QFileInfo(lock).isFile() && !QFileInfo(lock).isSymLink());
    }

    // The copy helper the backup starts holds no descriptor of the claim:
    // were it to inherit one, a helper left running by a killed program
    // would keep the device claimed.
    void copyHelperHoldsNoClaim()
    {
        Environment& env = Environment::get();
        const Connection arrival
            = env.attach("claim-helper", [](kz::DeviceState& s) { s.stepMs = 200; });
        QVERIFY(arrival.core);
        RecordingCallback cb;
        Running backup(
            get(arrival.core, &IPhoneScrubCore::GetBackupManager)->CreateBackupTask(&cb));
        QStringList held;
        QVERIFY(waitFor([&] {
            const QList<pid_t> helpers = childPids("Teskavon");
            if (helpers.isEmpty())
                return false;
            const QString fds = QStringLiteral("/proc/%1/fd/").arg(helpers.first());
            for (const QString& fd : QDir(fds).entryList(QDir::AllEntries | QDir::System)) {
                char target[4096];
                const ssize_t n
                    = ::readlink(QFile::encodeName(fds + fd).constData(), target, sizeof target);
                if (n > 0)
                    held << QString::fromLocal8Bit(target, int(n));
            }
            return !held.isEmpty();
        }));
        backup.join();
        QCOMPARE(cb.types().back(), int(CBT_BACKUP_DONE));
        QVERIFY(QFileInfo::exists(folder("claim-helper") + "/" + kz::DeviceClaim::kDeviceLock));
        for (const QString& path : held)
            QVERIFY2(!path.endsWith(".claim.lock"), qPrintable(path));
    }
};

QTEST_GUILESS_MAIN(TestClaim)
#include "tst_claim.moc"
