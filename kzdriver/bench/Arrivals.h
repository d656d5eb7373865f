#pragma once

#include <kzdriver/kzdriver.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>

// The arrivals of one device, counted, for the benchmark drivers.
class Arrivals : public CDeviceConnectCallBack {
public:
    explicit Arrivals(std::string udid)
        : m_udid(std::move(udid))
    {
    }

    int AppleDevCallback(int type, IBaseDevice* device, void*) override
    {
        if (type != DCT_ARRIVED || device->GetDeviceUUID() != m_udid)
            return 0;
        IPhoneScrubCore* core = nullptr;
        GetiOSScrubCoreDevice(&core, device);
        std::lock_guard<std::mutex> lock(m_mutex);
        m_core = core;
        ++m_count;
        m_changed.notify_all();
        return 0;
    }

    // Listens to the library's devices; the core of the first arrival, null
    // after 60 s.
    IPhoneScrubCore* first()
    {
        IDeviceManager* manager = nullptr;
        CreateDeviceManager(&manager);
        manager->RegisterDeviceCallback(this, nullptr);
        return wait(0);
    }

    // The core of the arrival after the first `seen`, null after 60 s.
    IPhoneScrubCore* wait(int seen = 0)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait_for(lock, std::chrono::seconds(60), [&] { return m_count > seen; });
        return m_count > seen ? m_core : nullptr;
    }

private:
    std::string m_udid;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    IPhoneScrubCore* m_core = nullptr;
    int m_count = 0;
};
