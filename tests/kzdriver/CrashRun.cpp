// A run of the library that a test ends with SIGKILL in the middle of its
// work: waits for the device to arrive, says "running" and restores its
// backup, wipes it (the restore of Erase All Data) or fills it; faults armed
// by the test hold it at the point wanted.
// Usage: kz_crashrun <UDID> restore|wipe|fill

#include <kzdriver/kzdriver.h>

#include <QCoreApplication>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>

namespace {

class Arrival : public CDeviceConnectCallBack {
public:
    explicit Arrival(std::string udid)
        : m_udid(std::move(udid))
    {
    }

    int AppleDevCallback(int nConnectType, IBaseDevice* pDevice, void*) override
    {
        if (nConnectType != DCT_ARRIVED || pDevice->GetDeviceUUID() != m_udid)
            return 0;
        std::lock_guard<std::mutex> lock(m_mutex);
        GetiOSScrubCoreDevice(&m_core, pDevice);
        m_arrived.notify_all();
        return 0;
    }

    IPhoneScrubCore* wait()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_arrived.wait_for(lock, std::chrono::seconds(30), [this] { return m_core != nullptr; });
        return m_core;
    }

private:
    std::string m_udid;
    std::mutex m_mutex;
    std::condition_variable m_arrived;
    IPhoneScrubCore* m_core = nullptr;
};

class Quiet : public CCallBack {
public:
    int OnStateChange(CallBackType, unsigned long long, unsigned long long, void*) override
    {
        return 0;
    }
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return 2;
    Arrival arrival(argv[1]);
    IDeviceManager* manager = nullptr;
    CreateDeviceManager(&manager);
    manager->RegisterDeviceCallback(&arrival, nullptr);
    IPhoneScrubCore* core = arrival.wait();
    if (!core)
        return 3;
    std::printf("running\n");
    std::fflush(stdout);
    Quiet quiet;
    ITask* task = nullptr;
    const bool wipe = std::strcmp(argv[2], "wipe") == 0;
    if (wipe || std::strcmp(argv[2], "restore") == 0) {
        IRestoreManager* restore = nullptr;
        core->GetRestoreManager(&restore);
        const int type = wipe ? KZ_RESTORE_AFTER_ERASE_ALL : KZ_RESTORE_AFTER_SELECTIVE_ERASE;
        task = restore ? restore->CreateRestoreTask(type, &quiet) : nullptr;
    } else {
        IFillManager* fill = nullptr;
        core->GetFillManager(&fill);
        task = fill ? fill->CreateFillTask(&quiet) : nullptr;
    }
    return task ? task->Run() : 4;
}
