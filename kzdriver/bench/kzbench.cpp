// Times the library's backup, loads, the photo export scan and a
// 10,000-message erase on one device of the devices root; prints
// "<name> <milliseconds>" lines for run.sh.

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

// Prints "<name> <ms>" for one run.
template <class F> void timed(const char* name, F work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    std::printf("%s %lld\n", name, (long long)timer.elapsed());
    std::fflush(stdout);
}

// Repeats the work until it has run for a second and at least three times;
// prints "<name> <median ms> <runs>" (a median: one slow run on a shared
// machine moves it no more than one fast one).
template <class F> void repeated(const char* name, F work)
{
    std::vector<double> times;
    double total = 0;
    while (total < 1000 || times.size() < 3) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(timer.nsecsElapsed() / 1e6);
        total += times.back();
    }
    std::sort(times.begin(), times.end());
    const size_t n = times.size();
    const double median = n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
    std::printf("%s %.1f %zu\n", name, median, n);
    std::fflush(stdout);
}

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
    IContactManager* contacts = get(data, &IPrivacyDataManager::GetContactManager);
    ICallLogManager* calls = get(data, &IPrivacyDataManager::GetCallLogManager);
    IPhotoManager* photos = get(data, &IPrivacyDataManager::GetPhotoManager);
    repeated("load-sms", [&] { sms->LoadSmsData(nullptr)->Run(); });
    repeated("load-contacts", [&] { contacts->LoadContactData()->Run(); });
    repeated("load-calllog", [&] { calls->LoadCallLogData()->Run(); });
    repeated("load-photos", [&] { photos->LoadPhotoData()->Run(); });
    // the 1-Click photo export scan: every camera-roll item found and reported
    IScanManager* exportScanner = get(core, &IPhoneScrubCore::GetPhotoExportScanner);
    LastCode scanned;
    repeated("scan-photo-export", [&] { exportScanner->CreateScanTask(&scanned)->Run(); });
    // the work of each load: the records it hands out, sorted by date
    long long smsRows = sms->GetCount();
    for (int i = 0; i < sms->GetCount(); ++i)
        smsRows += sms->GetItem(i)->GetCount();
    std::printf("rows-load-sms %lld\n", smsRows + (long long)sms->GetAttachmentList()->size());
    std::printf("rows-load-contacts %d\n", contacts->GetCount());
    std::printf("rows-load-calllog %d\n", calls->GetCount());
    std::printf("rows-load-photos %d\n", photos->GetCount());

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
