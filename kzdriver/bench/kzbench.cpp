// Times the library's backup, loads, the photo export scan and a
// 10,000-message erase on one device of the devices root, each load against
// an in-process SQLite peer doing the same reads and sort (SqlitePeer);
// prints "<name> <values>" lines for run.sh. With --loads only the backup
// and the loads.

#include "SqlitePeer.h"

#include "Arrivals.h"
#include "Get.h"
#include "LastCode.h"

#include <kzdriver/kzdriver.h>

#include <Platform.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include <malloc.h>
#include <unistd.h>

namespace {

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

// Runs the library's work and the peer's in alternating rounds (the
// library first in even rounds, the peer first in odd ones) until each side
// has run for a second and five rounds at least; prints "<name> <library
// median ms> <peer median ms> <rounds>" (medians: one slow run on a shared
// machine moves them no more than one fast one).
template <class L, class P> void compared(const char* name, L library, P peer)
{
    std::vector<double> times[2];
    double total[2] = { 0, 0 };
    const auto run = [&](int side) {
        QElapsedTimer timer;
        timer.start();
        side == 0 ? library() : peer();
        times[side].push_back(timer.nsecsElapsed() / 1e6);
        total[side] += times[side].back();
    };
    for (size_t round = 0; total[0] < 1000 || total[1] < 1000 || round < 5; ++round) {
        const int first = int(round % 2);
        run(first);
        run(1 - first);
    }
    const auto median = [](std::vector<double> t) {
        std::sort(t.begin(), t.end());
        const size_t n = t.size();
        return n % 2 ? t[n / 2] : (t[n / 2 - 1] + t[n / 2]) / 2;
    };
    std::printf("%s %.2f %.2f %zu\n", name, median(times[0]), median(times[1]), times[0].size());
    std::fflush(stdout);
}

// Resident bytes of this process, with the heap's free pages given back
// first: what the kept records hold, not what a load used for a while.
long long residentBytes()
{
    malloc_trim(0);
    long long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%lld %lld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return resident * sysconf(_SC_PAGESIZE);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const bool loadsOnly = argc > 2 && std::strcmp(argv[2], "--loads") == 0;
    if (argc < 2 || (argc > 2 && !loadsOnly)) {
        std::fprintf(stderr, "usage: kzbench <UDID> [--loads]\n");
        return 2;
    }
    Arrivals arrivals(argv[1]);
    IPhoneScrubCore* core = arrivals.first();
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
    // the loads read the complete backup
    const std::string backupRoot = platform::backupCacheDir() + "/" + argv[1] + "/backup";
    SqlitePeer peer(backupRoot);
    // SQLite's own first use, which the first load of either side would pay
    SqlitePeer(backupRoot).loadCallLog();

    // the records each side hands out (messages: chats, messages and
    // attachments) and the resident memory the first load of each kind
    // adds, library then peer
    const auto smsRows = [&] {
        long long rows = sms->GetCount() + (long long)sms->GetAttachmentList()->size();
        for (int i = 0; i < sms->GetCount(); ++i)
            rows += sms->GetItem(i)->GetCount();
        return rows;
    };
    struct Load {
        const char* name;
        std::function<void()> library;
        std::function<long long()> libraryRows;
        std::function<long long()> peer;
    };
    const std::vector<Load> loads {
        { "load-sms", [&] { sms->LoadSmsData(nullptr)->Run(); }, smsRows,
            [&] { return peer.loadSms(); } },
        { "load-contacts", [&] { contacts->LoadContactData()->Run(); },
            [&] { return (long long)contacts->GetCount(); }, [&] { return peer.loadContacts(); } },
        { "load-calllog", [&] { calls->LoadCallLogData()->Run(); },
            [&] { return (long long)calls->GetCount(); }, [&] { return peer.loadCallLog(); } },
        { "load-photos", [&] { photos->LoadPhotoData()->Run(); },
            [&] { return (long long)photos->GetCount(); }, [&] { return peer.loadPhotos(); } },
    };
    for (const Load& load : loads) {
        const long long before = residentBytes();
        load.library();
        const long long loaded = residentBytes();
        const long long peerRows = load.peer();
        std::printf("rows-%s %lld %lld\n", load.name, load.libraryRows(), peerRows);
        std::printf("rss-%s %lld %lld\n", load.name, loaded - before, residentBytes() - loaded);
    }
    for (const Load& load : loads)
        compared(load.name, load.library, [&] { load.peer(); });
    if (loadsOnly)
        return 0;
    // the 1-Click photo export scan: every camera-roll item found and reported
    IScanManager* exportScanner = get(core, &IPhoneScrubCore::GetPhotoExportScanner);
    LastCode scanned;
    repeated("scan-photo-export", [&] { exportScanner->CreateScanTask(&scanned)->Run(); });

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
