#pragma once

#include "DeviceSession.h"

#include <kzdriver/IDeviceManager.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace kz {

class BaseDevice;

// The process's device manager. One notifier thread watches the devices
// root and runs the scheduled events (the reboot after a restore), so
// arrivals and removals are reported one at a time, in event order.
class DeviceManager : public IDeviceManager {
public:
    static DeviceManager* instance();
    ~DeviceManager() override;

    // A null callback stops the notifications.
    int RegisterDeviceCallback(CDeviceConnectCallBack* pCb, void* pUserData) override;

    // The library's object behind a handle, null for an unknown pointer.
    BaseDevice* find(IBaseDevice* device) const;
    // Removal after removalDelayMs, arrival of a new object after rebootSeconds,
    // locked; called after the restore's last notification returned.
    void scheduleReboot(const SessionPtr& session);

    static constexpr int kPollMs = 100;

private:
    DeviceManager();
    using Clock = std::chrono::steady_clock;
    struct Event {
        Clock::time_point when;
        std::function<void()> run;
    };

    void loop();
    void post(Clock::duration delay, std::function<void()> run);
    void poll();
    void arrive(const VirtualDevice& device);
    void depart(const std::string& udid);
    void report(int type, BaseDevice* device);
    void stop();
    static void stopWatching();

    std::string m_root;
    std::recursive_mutex m_reportMutex; // held while the callback runs
    mutable std::mutex m_mutex; // guards everything below but the notifier's own maps
    std::condition_variable m_wake;
    std::vector<Event> m_events;
    std::vector<std::unique_ptr<BaseDevice>> m_devices;
    CDeviceConnectCallBack* m_cb = nullptr;
    void* m_userData = nullptr;
    bool m_stopping = false;
    std::thread m_thread;

    // notifier thread only
    std::map<std::string, BaseDevice*> m_attached;
    std::set<std::string> m_rebooting;

    friend struct DeviceManagerHolder;
};

} // namespace kz
