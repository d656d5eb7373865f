// Times the library's backup, loads and a 10,000-message erase on one device
// of the devices root; prints "<name> <milliseconds>" lines for run.sh.

#include <kzdriver/kzdriver.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>

namespace {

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
        m_changed.notify_all();
        return 0;
    }

    IPhoneScrubCore* wait()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait_for(lock, std::chrono::seconds(30), [this] { return m_core != nullptr; });
        return m_core;
    }

private:
    std::string m_udid;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    IPhoneScrubCore* m_core = nullptr;
};

class LastCode : public CCallBack {
public:
    int last = 0;
    int OnStateChange(CallBackType type, unsigned long long, unsigned long long, void*) override
    {
        last = type;
        return 0;
    }
};

// Prints the best time of runs runs: a shared machine adds noise, never speed.
template <class F> void timed(const char* name, F work, int runs = 1)
{
    long long best = -1;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        const long long ms = timer.elapsed();
        best = best < 0 ? ms : std::min(best, ms);
    }
    std::printf("%s %lld\n", name, best);
    std::fflush(stdout);
}

constexpr int kLoadRuns = 3;

template <class Owner, class Result> Result* get(Owner* owner, int (Owner::*getter)(Result**))
{
    Result* result = nullptr;
    (owner->*getter)(&result);
    return result;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: kzbench <UDID>\n");
        return 2;
    }
    Arrivals arrivals(argv[1]);
    IDeviceManager* manager = nullptr;
    CreateDeviceManager(&manager);
    manager->RegisterDeviceCallback(&arrivals, nullptr);
    IPhoneScrubCore* core = arrivals.wait();
    if (!core) {
        std::fprintf(stderr, "kzbench: no device %s\n", argv[1]);
        return 1;
    }
    LastCode backup;
    timed("backup",
        [&] { get(core, &IPhoneScrubCore::GetBackupManager)->CreateBackupTask(&backup)->Run(); });
    if (backup.last != CBT_BACKUP_DONE) {
        std::fprintf(stderr, "kzbench: backup failed\n");
        return 1;
    }
    IPrivacyDataManager* data = get(core, &IPhoneScrubCore::GetPrivacyDataManager);
    ISmsManager* sms = get(data, &IPrivacyDataManager::GetSmsManager);
    timed(
        "load-sms", [&] { sms->LoadSmsData(nullptr)->Run(); }, kLoadRuns);
    timed(
        "load-contacts",
        [&] { get(data, &IPrivacyDataManager::GetContactManager)->LoadContactData()->Run(); },
        kLoadRuns);
    timed(
        "load-calllog",
        [&] { get(data, &IPrivacyDataManager::GetCallLogManager)->LoadCallLogData()->Run(); },
        kLoadRuns);
    timed(
        "load-photos",
        [&] { get(data, &IPrivacyDataManager::GetPhotoManager)->LoadPhotoData()->Run(); },
        kLoadRuns);

    // chats holding 10,000 messages together
    std::vector<ISmsThread*> chats;
    int messages = 0;
    for (int i = 0; i < sms->GetCount() && messages < 10000; ++i) {
        chats.push_back(sms->GetItem(i));
        messages += chats.back()->GetCount();
    }
    std::printf("erase-messages %d\n", messages);
    LastCode erase;
    timed("erase", [&] { sms->CreateEraseSelectedTask(chats, &erase)->Run(); });
    return erase.last == CBT_SUCCESS ? 0 : 1;
}
