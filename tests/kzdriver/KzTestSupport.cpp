#include "KzTestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <cstdlib>
#include <map>
#include <sched.h>
#include <sys/mount.h>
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
    if (inside)
        inside(note);
    const int result = answer ? answer(note, index) : 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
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
    qputenv("HOME", m_home.path().toUtf8());
    qputenv("KZDRIVER_DEVICES_ROOT", m_root.path().toUtf8());
    qputenv("KZDRIVER_HELPER_DIR", KZ_BIN_DIR);
    CreateDeviceManager(&m_manager);
    m_manager->RegisterDeviceCallback(&m_connections, this);
}

Environment::~Environment()
{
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
    if (setup)
        setup(state);
    device.writeState(state);
    return device;
}

Connection Environment::attach(
    const std::string& udid, const std::function<void(kz::DeviceState&)>& setup)
{
    kz::VirtualDevice device = makeDevice(udid, setup);
    device.updateState([](kz::DeviceState& s) { s.plugged = true; });
    Connection arrival;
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

namespace {

bool runProgram(const QString& program, const QStringList& args)
{
    QProcess process;
    process.start(program, args);
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit
        && process.exitCode() == 0;
}

} // namespace

DiskImage::~DiskImage()
{
    if (mounted())
        runProgram("umount", { "-l", m_mount });
}

DiskImage::Result DiskImage::mount(const QString& folder, qint64 bytes, QString* why)
{
    if (geteuid() != 0) {
        *why = "mounting a file-system image needs root";
        return Unavailable;
    }
    if (!QFile::exists("/dev/loop-control")) {
        *why = "no loop devices here";
        return Unavailable;
    }
    // mkfs.ext4 comes with every Debian system (e2fsprogs)
    const QString mkfs = QStandardPaths::findExecutable("mkfs.ext4", { "/usr/sbin", "/sbin" });
    if (mkfs.isEmpty()) {
        *why = "mkfs.ext4 not found";
        return Failed;
    }
    if (unshare(CLONE_NEWNS) != 0
        || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        *why = "no mount namespace here";
        return Unavailable;
    }
    const QString image = folder + "/disk.img";
    const QString mountPoint = folder + "/mnt";
    QFile file(image);
    if (!QDir().mkpath(mountPoint) || !file.open(QIODevice::WriteOnly) || !file.resize(bytes)
        || !runProgram(mkfs, { "-q", "-F", image })) {
        *why = "cannot make the image " + image;
        return Failed;
    }
    file.close();
    if (!runProgram("mount", { "-o", "loop", image, mountPoint })) {
        *why = "loop mounts are not available here";
        return Unavailable;
    }
    m_image = image;
    m_mount = mountPoint;
    // mountinfo: "... <mount point> <options> ... - <type> <source> <options>"
    QFile mounts("/proc/self/mountinfo");
    if (mounts.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : mounts.readAll().split('\n')) {
            const QList<QByteArray> fields = line.split(' ');
            const int dash = fields.indexOf("-");
            if (fields.size() > 4 && dash > 0 && dash + 2 < fields.size()
                && QFile::decodeName(fields[4]) == mountPoint)
                m_loop = QFileInfo(QFile::decodeName(fields[dash + 2])).fileName();
        }
    }
    QDir().mkpath(mountPoint + "/tmp");
    return Mounted;
}

qint64 DiskImage::sectorsWritten() const
{
    QFile stat("/sys/block/" + m_loop + "/stat");
    if (m_loop.isEmpty() || !stat.open(QIODevice::ReadOnly))
        return -1;
    // the seventh field: sectors written
    const QList<QByteArray> fields = stat.readAll().simplified().split(' ');
    bool ok = false;
    const qint64 sectors = fields.size() > 6 ? fields[6].toLongLong(&ok) : -1;
    return ok ? sectors : -1;
}

} // namespace kztest
