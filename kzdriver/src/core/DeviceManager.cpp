/*
 * Watches a root folder for virtual devices and reports their arrivals and departures to one
 * registered callback. The first registration starts a thread whose loop runs timed events as they
 * fall due and otherwise polls the folder. The attached and rebooting tables are used here without
 * a lock because poll, arrive, depart and the posted events run on that thread; work from other
 * threads has to reach them through post. m_mutex guards the state shared between threads and is
 * released before a callback runs, while m_reportMutex is held throughout the callback.
 */
#include "DeviceManager.h"

#include "BaseDevice.h"
#include "DeviceRepair.h"

#include <kzdriver/CallBack.h>

#include <QCoreApplication>

#include <algorithm>

namespace kz {

// Stops the notifier thread when the process exits.
struct DeviceManagerHolder {
    std::unique_ptr<DeviceManager> manager;
    ~DeviceManagerHolder()
    {
        if (manager)
            manager->stop();
    }
};

namespace {

DeviceManagerHolder& holder()
{
    static DeviceManagerHolder h;
    return h;
}

} // namespace

void DeviceManager::stopWatching()
{
    // Tests the holder directly, as instance() would create a manager just to stop it.
    if (holder().manager)
        holder().manager->stop();
}

DeviceManager* DeviceManager::instance()
{
    static std::once_flag once;
    std::call_once(once, [] { holder().manager.reset(new DeviceManager()); });
    return holder().manager.get();
}

DeviceManager::DeviceManager()
    : m_root(devicesRoot())
{
}

DeviceManager::~DeviceManager()
{
    stop();
}

void DeviceManager::stop()
{
    {
        // Set under the mutex so that the loop cannot miss the change between testing the flag and
        // starting to wait.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    // A thread cannot join itself, so a stop made from a callback only sets the flag. Once joined,
    // the thread is no longer joinable and a repeated stop passes over this.
    if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id())
        m_thread.join();
}

int DeviceManager::RegisterDeviceCallback(CDeviceConnectCallBack* pCb, void* pUserData)
{
    // waits for a notification in progress, so a replaced callback is never called again
    std::lock_guard<std::recursive_mutex> reporting(m_reportMutex);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_cb = pCb;
    m_userData = pUserData;
    if (!m_thread.joinable()) {
        m_thread = std::thread([this] { loop(); });
        // the watcher uses Qt's file classes: it ends before the application object
        qAddPostRoutine(stopWatching);
    }
    return 0;
}

// Compares addresses without following the argument, so a pointer that is not ours just gives
// null. Departed devices are still found, since depart leaves them in m_devices.
BaseDevice* DeviceManager::find(IBaseDevice* device) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const auto& known : m_devices) {
        if (known.get() == device)
            return known.get();
    }
    return nullptr;
}

void DeviceManager::post(Clock::duration delay, std::function<void()> run)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_events.push_back({ Clock::now() + delay, std::move(run) });
    }
    // Wakes the loop, which may be waiting for a later time than this event's.
    m_wake.notify_all();
}

void DeviceManager::loop()
{
    auto nextPoll = Clock::now();
    for (;;) {
        std::function<void()> due;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            for (;;) {
                // Tested before the events, so stopping drops those still waiting, even ones
                // already due.
                if (m_stopping)
                    return;
                auto first = std::min_element(m_events.begin(), m_events.end(),
                    [](const Event& a, const Event& b) { return a.when < b.when; });
                const auto now = Clock::now();
                if (first != m_events.end() && first->when <= now) {
                    due = std::move(first->run);
                    m_events.erase(first);
                    break;
                }
                // Leaves with due empty, which stands for a poll below.
                if (nextPoll <= now)
                    break;
                auto until = nextPoll;
                if (first != m_events.end())
                    until = std::min(until, first->when);
                m_wake.wait_until(lock, until);
            }
        }
        // Runs with m_mutex released, because events call post and arrive, which lock it
        // themselves.
        if (due) {
            due();
        } else {
            poll();
            // Counted from the end of the poll, so a slow one is not followed at once by the next.
            nextPoll = Clock::now() + std::chrono::milliseconds(kPollMs);
        }
    }
}

void DeviceManager::poll()
{
    std::set<std::string> present;
    for (const VirtualDevice& device : listDevices(m_root)) {
        const std::string udid = device.udid();
        if (!device.readState().plugged)
            continue;
        present.insert(udid);
        // A restarting device may still be plugged on disk; its arrival is left to the event in
        // scheduleReboot.
        if (!m_attached.count(udid) && !m_rebooting.count(udid))
            arrive(device);
    }
    // Collected first, because depart erases from m_attached and would invalidate the iterator of
    // this loop.
    std::vector<std::string> gone;
    for (const auto& entry : m_attached) {
        if (!present.count(entry.first))
            gone.push_back(entry.first);
    }
    for (const std::string& udid : gone)
        depart(udid);
}

void DeviceManager::arrive(const VirtualDevice& device)
{
    auto session = std::make_shared<DeviceSession>(device);
    // what a run that ended in the middle of a restore or fill left; while
    // that cannot be put right, work on the device fails (and tries again)
    session->repaired();
    BaseDevice* base = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Listed before the report, so find already knows the device when the callback asks. The
        // list owns it by pointer, so base stays valid as the list grows.
        m_devices.push_back(std::make_unique<BaseDevice>(session));
        base = m_devices.back().get();
    }
    m_attached[device.udid()] = base;
    report(DCT_ARRIVED, base);
}

void DeviceManager::depart(const std::string& udid)
{
    auto it = m_attached.find(udid);
    if (it == m_attached.end())
        return;
    BaseDevice* base = it->second;
    m_attached.erase(it);
    // Detached before the report, so the callback meets a session that is already cut off.
    base->session()->detach();
    report(DCT_REMOVED, base);
}

void DeviceManager::report(int type, BaseDevice* device)
{
    std::lock_guard<std::recursive_mutex> reporting(m_reportMutex);
    CDeviceConnectCallBack* cb = nullptr;
    void* userData = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        cb = m_cb;
        userData = m_userData;
    }
    if (cb)
        cb->AppleDevCallback(type, device, userData);
}

void DeviceManager::scheduleReboot(const SessionPtr& session)
{
    const DeviceState state = session->device().readState();
    const std::string udid = session->udid();
    const VirtualDevice device = session->device();
    // the restart is no leave: the program that restored keeps its claim
    // for the arrival that follows (the fill comes then)
    const DeviceClaim::Ptr claim = session->heldClaim();
    post(std::chrono::milliseconds(std::max(0, state.removalDelayMs)), [=] {
        auto it = m_attached.find(udid);
        // The device may have left during the delay, or come back with a new session that this
        // restart does not concern.
        if (it == m_attached.end() || it->second->session() != session)
            return;
        // Marked before it departs, so that polls during the restart do not take it for a new
        // arrival.
        m_rebooting.insert(udid);
        depart(udid);
        post(std::chrono::seconds(std::max(0, state.rebootSeconds)), [=] {
            // Cleared before the check below, or a device unplugged now would be ignored by later
            // polls.
            m_rebooting.erase(udid);
            if (!device.exists() || !device.readState().plugged)
                return; // unplugged while restarting: the watcher reports a later plug
            // Locked before the arrival is reported, so the callback sees the device as it is
            // after a restart.
            device.updateState([](DeviceState& s) { s.locked = true; });
            arrive(device);
            // arrive made a new session, so the claim is handed to that one and not to the session
            // captured above.
            const auto back = m_attached.find(udid);
            if (claim && back != m_attached.end())
                back->second->session()->keepClaim(claim);
            const int unlockAfter = device.readState().autoUnlockSeconds;
            // A negative value leaves the device locked; 0 unlocks it on the loop's next pass.
            if (unlockAfter >= 0) {
                post(std::chrono::seconds(unlockAfter),
                    [device] { device.updateState([](DeviceState& s) { s.locked = false; }); });
            }
        });
    });
}

} // namespace kz
