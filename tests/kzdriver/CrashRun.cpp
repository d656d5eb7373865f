// A second program on the device library, for the tests that end a run with
// SIGKILL in the middle of its work and for those where two programs meet on
// one device. It waits for the device to arrive, says "running", runs its
// operation and prints each notification as "note <type> <p1 as a signed
// number>", then "done <Run's value>"; faults armed by the test hold it at
// the point wanted. With "hold" it then keeps the device, as a window on
// its result page does, until it is killed or its standard input closes.
// Usage: kz_crashrun <UDID> restore|wipe|fill|scan|erase [hold]
//   wipe: the restore of Erase All Data; scan: the connect, then the backup;
//   erase: the deleted messages.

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

// Prints every notification for the test that reads this program's output.
class Printing : public CCallBack {
public:
    int OnStateChange(CallBackType nType, unsigned long long p1, unsigned long long, void*) override
    {
        std::printf("note %d %lld\n", int(nType), (long long)p1);
        std::fflush(stdout);
        return 0;
    }
};

ITask* operationTask(IPhoneScrubCore* core, const char* operation, CCallBack* cb)
{
    const bool wipe = std::strcmp(operation, "wipe") == 0;
    if (wipe || std::strcmp(operation, "restore") == 0) {
        IRestoreManager* restore = nullptr;
        core->GetRestoreManager(&restore);
        const int type = wipe ? KZ_RESTORE_AFTER_ERASE_ALL : KZ_RESTORE_AFTER_SELECTIVE_ERASE;
        return restore ? restore->CreateRestoreTask(type, cb) : nullptr;
    }
    if (std::strcmp(operation, "fill") == 0) {
        IFillManager* fill = nullptr;
        core->GetFillManager(&fill);
        return fill ? fill->CreateFillTask(cb) : nullptr;
    }
    if (std::strcmp(operation, "scan") == 0) {
        IBackupManager* backup = nullptr;
        core->GetBackupManager(&backup);
        return backup ? backup->CreateBackupTask(cb) : nullptr;
    }
    if (std::strcmp(operation, "erase") == 0) {
        IPrivacyDataManager* data = nullptr;
        core->GetPrivacyDataManager(&data);
        ISmsManager* sms = nullptr;
        if (data)
            data->GetSmsManager(&sms);
        return sms ? sms->CreateEraseDeletedTask(cb) : nullptr;
    }
    return nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const bool hold = argc == 4 && std::strcmp(argv[3], "hold") == 0;
    if (argc != 3 && !hold)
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
    Printing printing;
    if (std::strcmp(argv[2], "scan") == 0) {
        ITask* connect = core->Connect(&printing);
        if (!connect)
            return 4;
        connect->Run();
    }
    ITask* task = operationTask(core, argv[2], &printing);
    if (!task)
        return 4;
    const int result = task->Run();
    std::printf("done %d\n", result);
    std::fflush(stdout);
    if (hold) {
        while (std::getchar() != EOF) { }
    }
    return result;
}
