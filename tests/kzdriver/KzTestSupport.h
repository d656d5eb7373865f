#pragma once

// Helpers of the device-core tests: recording callbacks, a temporary
// home and devices root, and device folders made on disk.

#include <kzdriver/kzdriver.h>

#include "TestFiles.h"
#include "core/VirtualDevice.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace kztest {

class RawImage;

using Clock = std::chrono::steady_clock;

// One notification as the callback saw it.
struct Note {
    int type = 0;
    unsigned long long p1 = 0;
    unsigned long long p2 = 0;
    void* data = nullptr;
    std::thread::id thread;
    Clock::time_point at;
    Clock::time_point returned;
    int code() const { return int(p1); }
};

// Records every notification and answers with `answer` (0 by default).
class RecordingCallback : public CCallBack {
public:
    std::function<int(const Note&, int index)> answer;
    // Runs inside the notification (e.g. a query the caller makes there).
    std::function<void(const Note&)> inside;

    int OnStateChange(
        CallBackType nType, unsigned long long p1, unsigned long long p2, void* pData) override;

    std::vector<Note> notes() const;
    std::vector<int> types() const;
    bool waitForCount(size_t count, int timeoutMs) const;

private:
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    std::vector<Note> m_notes;
};

// One arrival or removal.
struct Connection {
    int type = 0;
    IBaseDevice* device = nullptr;
    IPhoneScrubCore* core = nullptr; // asked for inside an arrival
    void* userData = nullptr;
    std::thread::id thread;
    Clock::time_point at;
};

class RecordingConnectCallback : public CDeviceConnectCallBack {
public:
    int AppleDevCallback(int nConnectType, IBaseDevice* pDevice, void* pUserData) override;

    std::vector<Connection> events() const;
    // Waits until an event matching `match` is recorded; returns it.
    bool waitFor(const std::function<bool(const Connection&)>& match, int timeoutMs,
        Connection* found = nullptr) const;
    bool waitForArrival(const std::string& udid, int timeoutMs, Connection* found = nullptr) const;
    bool waitForRemoval(IBaseDevice* device, int timeoutMs, Connection* found = nullptr) const;

private:
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    std::vector<Connection> m_events;
};

// A temporary home (HOME, so the backup cache lands there) and devices
// root, with the process's device manager registered on a recorder. Made
// once per test program (the library has one manager per process).
class Environment {
public:
    static Environment& get();
    ~Environment();

    QString root() const { return m_root.path(); }
    QString home() const { return m_home.path(); }
    RecordingConnectCallback& connections() { return m_connections; }

    // Makes a plugged device folder with a little user data and waits for
    // its arrival. Returns the arrival (device and core).
    Connection attach(
        const std::string& udid, const std::function<void(kz::DeviceState&)>& setup = {});
    // A device folder, not plugged.
    kz::VirtualDevice makeDevice(
        const std::string& udid, const std::function<void(kz::DeviceState&)>& setup = {});
    kz::VirtualDevice device(const std::string& udid) const;
    std::string backupDir(const std::string& udid) const;

private:
    Environment();
    QTemporaryDir m_home;
    QTemporaryDir m_root;
    RecordingConnectCallback m_connections;
    IDeviceManager* m_manager = nullptr;
};

// Relative path -> content of every file below a folder (hidden ones too).
std::map<QString, QByteArray> snapshot(const QString& folder);
// The same for the user-data folders of a device or backup folder.
std::map<QString, QByteArray> userDataSnapshot(const QString& folder);

// Runs a task on a thread of its own (as the worker does) and waits for it;
// returns that thread's id.
std::thread::id runOnWorker(ITask* task);

// Backs the device up into the cache; true when it ended with 25.
bool backUp(IPhoneScrubCore* core);

// Writes bytes over the file at offset without changing its size, through
// its own blocks (as an erase edits a file), then sets its modification
// time back to what it was (touch -d): only its change time tells.
void editInPlace(const QString& path, qint64 offset, const QByteArray& bytes);

// True when every file below folder was last changed before now, as its
// file system stamps time: a backup taken from then on records them (a
// change in the same tick of the file system's clock is not told apart).
bool settled(const QString& folder);

// Puts the test's devices and temporary folders on a file system of their
// own (image mounted, TMPDIR below it) where this machine can mount one, so
// a test can look at what reaches its disk; where it cannot, they stay where
// they are. Call before anything starts a thread (threads keep the mount
// namespace they had). Empty, or why it failed.
QString devicesOnImage(RawImage& image, qint64 nBytes = 128ll << 20);

template <class Manager>
Manager* manager(IPhoneScrubCore* core, int (IPhoneScrubCore::*get)(Manager**))
{
    Manager* m = nullptr;
    (core->*get)(&m);
    return m;
}

} // namespace kztest
