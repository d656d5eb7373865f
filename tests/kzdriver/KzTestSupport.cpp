/*
 * Gives the device tests their recorders, their temporary folders and their file checks. The
 * recorders append each callback to a list under a mutex and wake waiters through a condition
 * variable, so a test can wait for events that come in on another thread. Environment sets the
 * environment variables, creates the device manager and registers its recorder; attach() then
 * writes a device folder, marks it plugged and waits until the arrival is recorded. The remaining
 * functions run tasks on a thread of their own and compare, edit or date files on disk.
 */
#include "KzTestSupport.h"

#include "RawImage.h"
#include "core/CopyRecord.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cstdlib>
#include <map>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kztest {

int RecordingCallback::OnStateChange(
    CallBackType nType, unsigned long long p1, unsigned long long p2, void* pData)
{
    Note note;
    note.type = nType;
    note.p1 = p1;
    note.p2 = p2;
    note.data = pData;
    note.thread = std::this_thread::get_id();
    note.at = Clock::now();
    int index = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        index = int(m_notes.size());
        m_notes.push_back(note);
    }
    // Both hooks run with the mutex released, so they may call notes() or types() on this
    // recorder; holding it would deadlock there. The note is already stored by then.
    if (inside)
        inside(note);
    const int result = answer ? answer(note, index) : 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Found again by index, since another notification may have grown the vector and moved its
        // elements in the meantime.
        m_notes[size_t(index)].returned = Clock::now();
    }
    m_changed.notify_all();
    return result;
}

std::vector<Note> RecordingCallback::notes() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_notes;
}

std::vector<int> RecordingCallback::types() const
{
    std::vector<int> types;
    for (const Note& note : notes())
        types.push_back(note.type);
    return types;
}

bool RecordingCallback::waitForCount(size_t count, int timeoutMs) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(
        lock, std::chrono::milliseconds(timeoutMs), [&] { return m_notes.size() >= count; });
}

int RecordingConnectCallback::AppleDevCallback(
    int nConnectType, IBaseDevice* pDevice, void* pUserData)
{
    Connection event;
    event.type = nConnectType;
    event.device = pDevice;
    event.userData = pUserData;
    event.thread = std::this_thread::get_id();
    event.at = Clock::now();
    if (nConnectType == DCT_ARRIVED)
        GetiOSScrubCoreDevice(&event.core, pDevice); // as the caller does, inside the arrival
    {
        // Stored only after the core was asked for, so a waiter that sees an arrival also sees its
        // core.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_events.push_back(event);
    }
    m_changed.notify_all();
    return 0;
}

std::vector<Connection> RecordingConnectCallback::events() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_events;
}

bool RecordingConnectCallback::waitFor(
    const std::function<bool(const Connection&)>& match, int timeoutMs, Connection* found) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // Starts at the oldest event on every wake-up, so an event recorded before the wait began
    // counts too and the earliest match wins. The match runs under the mutex and must not call
    // events().
    auto seek = [&] {
        for (const Connection& event : m_events) {
            if (match(event)) {
                if (found)
                    *found = event;
                return true;
            }
        }
        return false;
    };
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), seek);
}

bool RecordingConnectCallback::waitForArrival(
    const std::string& udid, int timeoutMs, Connection* found) const
{
    return waitFor(
        [&](const Connection& e) {
            // The found argument is also an input: if it already holds a device, arrivals of that
            // same object are passed over, so a test can hand in its old connection to wait for
            // the next one.
            return e.type == DCT_ARRIVED && e.device->GetDeviceUUID() == udid
                && (!found || !found->device || e.device != found->device);
        },
        timeoutMs, found);
}

bool RecordingConnectCallback::waitForRemoval(
    IBaseDevice* device, int timeoutMs, Connection* found) const
{
    return waitFor([&](const Connection& e) { return e.type != DCT_ARRIVED && e.device == device; },
        timeoutMs, found);
}

Environment& Environment::get()
{
    static Environment environment;
    return environment;
}

Environment::Environment()
{
    // The variables come before the manager, so whatever it reads or starts from its creation on
    // sees the temporary folders.
    qputenv("HOME", m_home.path().toUtf8());
    qputenv("KZDRIVER_DEVICES_ROOT", m_root.path().toUtf8());
    qputenv("KZDRIVER_HELPER_DIR", KZ_BIN_DIR);
    CreateDeviceManager(&m_manager);
    m_manager->RegisterDeviceCallback(&m_connections, this);
}

Environment::~Environment()
{
    // The members are destroyed after this body, so the recorder is taken off the manager while it
    // still exists.
    m_manager->RegisterDeviceCallback(nullptr, nullptr);
}

kz::VirtualDevice Environment::makeDevice(
    const std::string& udid, const std::function<void(kz::DeviceState&)>& setup)
{
    kz::VirtualDevice device(root().toStdString() + "/" + udid);
    const QString folder = QString::fromStdString(device.folder());
    writeFile(folder + "/data/sms.db", "message: meet at the harbour at nine");
    writeFile(folder + "/data/contacts.db", "contact: Ada Lovelace");
    writeFile(folder + "/media/DCIM/100APPLE/IMG_0001.JPG", QByteArray(300 * 1024, 'j'));
    writeFile(folder + "/media/Attachments/sms/a1.png", QByteArray(2048, 'p'));
    writeFile(folder + "/apps/com.example.chat/app/bin", QByteArray(100 * 1024, 'a'));
    writeFile(folder + "/apps/com.example.chat/data/tmp/cache.tmp", QByteArray(4096, 't'));
    writeFile(folder + "/files/CrashReporter/app.ips", "crash");
    kz::DeviceState state;
    state.udid = udid;
    state.name = "Test iPhone";
    state.productType = "iPhone10,6";
    state.productVersion = "16.1";
    state.serialNumber = "F2LXK0PQJCL6";
    state.capacity = 64ull << 20;
    state.handshakeMs = 50;
    state.removalDelayMs = 200;
    state.rebootSeconds = 1;
    state.fillLimit = 4ull << 20;
    state.plugged = false;
    // Runs after the defaults, so a test can override each of them.
    if (setup)
        setup(state);
    device.writeState(state);
    return device;
}

Connection Environment::attach(
    const std::string& udid, const std::function<void(kz::DeviceState&)>& setup)
{
    kz::VirtualDevice device = makeDevice(udid, setup);
    // A second step, once the folder and its state are complete, so the device is not announced
    // half written. It also overrides a plugged value from setup.
    device.updateState([](kz::DeviceState& s) { s.plugged = true; });
    Connection arrival;
    // On a timeout the connection stays empty, with null device and core; callers have to check
    // it.
    m_connections.waitForArrival(udid, 5000, &arrival);
    return arrival;
}

kz::VirtualDevice Environment::device(const std::string& udid) const
{
    return kz::VirtualDevice(root().toStdString() + "/" + udid);
}

std::string Environment::backupDir(const std::string& udid) const
{
    return home().toStdString() + "/Vestrel_backup_cache/" + udid + "/backup";
}

std::map<QString, QByteArray> snapshot(const QString& folder)
{
    std::map<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Relative keys make the snapshots of two different folders comparable.
        files[QDir(folder).relativeFilePath(path)] = readFile(path);
    }
    return files;
}

std::map<QString, QByteArray> userDataSnapshot(const QString& folder)
{
    std::map<QString, QByteArray> files;
    for (const std::string& name : kz::VirtualDevice::userDataFolders()) {
        const QString sub = QString::fromStdString(name);
        for (const auto& entry : snapshot(folder + "/" + sub))
            files[sub + "/" + entry.first] = entry.second;
    }
    return files;
}

std::thread::id runOnWorker(ITask* task)
{
    std::thread worker([task] { task->Run(); });
    // Read before the join, because a joined thread object no longer has an id.
    const std::thread::id id = worker.get_id();
    worker.join();
    return id;
}

bool backUp(IPhoneScrubCore* core)
{
    RecordingCallback cb;
    runOnWorker(manager(core, &IPhoneScrubCore::GetBackupManager)->CreateBackupTask(&cb));
    const std::vector<int> types = cb.types();
    return !types.empty() && types.back() == CBT_BACKUP_DONE;
}

void editInPlace(const QString& path, qint64 offset, const QByteArray& bytes)
{
    struct stat before;
    QVERIFY2(::stat(QFile::encodeName(path).constData(), &before) == 0, qPrintable(path));
    {
        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadWrite), qPrintable(path));
        // Keeps the size fixed: 4 bytes at offset 8 of a 10-byte file would end at 12, so the
        // check fails.
        QVERIFY(offset + bytes.size() <= file.size());
        QVERIFY(file.seek(offset));
        QCOMPARE(file.write(bytes), qint64(bytes.size()));
        QVERIFY(file.flush());
        QVERIFY(::fsync(file.handle()) == 0);
    }
    // Set after the file is closed, since a later write would move the modification time again.
    const struct timespec times[2] = { before.st_atim, before.st_mtim };
    QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0);
}

bool settled(const QString& folder)
{
    unsigned long long device = 0;
    long long now = 0;
    if (!kz::CopyRecord::stamp(folder.toStdString(), &device, &now))
        return false;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        struct stat st;
        // A change at exactly now counts as unsettled: with now at 500, a file changed at 499
        // passes and one changed at 500 does not. Files that vanish during the walk are skipped.
        if (::lstat(QFile::encodeName(it.next()).constData(), &st) == 0
            && kz::FileIdentity::of(st).changedNs >= now)
            return false;
    }
    return true;
}

QString devicesOnImage(RawImage& image, qint64 nBytes)
{
    // A machine that cannot mount gives an empty string, as success does, and the tests go on in
    // their usual folders; other failures return their error.
    if (!image.Mount(nBytes))
        return image.Unavailable().isEmpty() ? image.Error() : QString();
    if (!QDir().mkpath(image.MountPoint() + "/tmp"))
        return "cannot make " + image.MountPoint() + "/tmp";
    // Has to precede the first Environment::get(), whose temporary directories take their place
    // when they are constructed. If the environment already exists, the check below reports it.
    qputenv("TMPDIR", QFile::encodeName(image.MountPoint() + "/tmp"));
    if (!Environment::get().root().startsWith(image.MountPoint()))
        return "the devices root " + Environment::get().root() + " is not on the image";
    return QString();
}

} // namespace kztest
