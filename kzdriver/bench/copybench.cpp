// Times one step of the device library's copies on one device of the
// devices root, for copies.sh; prints "<name> <value>" lines.
// Usage: kzcopybench <UDID> erase|restore|backup|fill
//   erase    a backup, then the selective erase of the messages of the
//            chats that hold the first 10,000 (with their attachments),
//            as the window erases: "erase-messages <n>"
//   restore  the restore of that backup: "restore <ms>", then waits for
//            the device's return
//   backup   a backup: "backup <ms>"
//   fill     one fill pass: "fill <ms>", "fill-bytes <bytes written>"

#include "Arrivals.h"
#include "Get.h"
#include "LastCode.h"

#include <kzdriver/kzdriver.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Runs the task; its milliseconds.
long long timed(ITask* task)
{
    QElapsedTimer timer;
    timer.start();
    task->Run();
    return timer.elapsed();
}

bool backUp(IPhoneScrubCore* core, long long* ms)
{
    LastCode done;
    *ms = timed(get(core, &IPhoneScrubCore::GetBackupManager)->CreateBackupTask(&done));
    return done.last == CBT_BACKUP_DONE;
}

int fail(const char* what)
{
    std::fprintf(stderr, "kzcopybench: %s\n", what);
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: kzcopybench <UDID> erase|restore|backup|fill\n");
        return 2;
    }
    const std::string step = argv[2];
    Arrivals arrivals(argv[1]);
    IPhoneScrubCore* core = arrivals.first();
    if (!core)
        return fail("no device");

    long long ms = 0;
    if (step == "backup") {
        if (!backUp(core, &ms))
            return fail("backup failed");
        std::printf("backup %lld\n", ms);
    } else if (step == "erase") {
        if (!backUp(core, &ms))
            return fail("backup failed");
        IPrivacyDataManager* data = get(core, &IPhoneScrubCore::GetPrivacyDataManager);
        ISmsManager* sms = get(data, &IPrivacyDataManager::GetSmsManager);
        sms->LoadSmsData(nullptr)->Run();
        std::vector<ISmsThread*> chats;
        int messages = 0;
        for (int i = 0; i < sms->GetCount() && messages < 10000; ++i) {
            chats.push_back(sms->GetItem(i));
            messages += chats.back()->GetCount();
        }
        LastCode erase;
        sms->CreateEraseSelectedTask(chats, &erase)->Run();
        if (erase.last != CBT_SUCCESS)
            return fail("erase failed");
        std::printf("erase-messages %d\n", messages);
    } else if (step == "restore") {
        LastCode restore;
        ms = timed(get(core, &IPhoneScrubCore::GetRestoreManager)
                       ->CreateRestoreTask(KZ_RESTORE_AFTER_SELECTIVE_ERASE, &restore));
        if (restore.last != CBT_RESTORE_DONE)
            return fail("restore failed");
        std::printf("restore %lld\n", ms);
        std::fflush(stdout);
        if (!arrivals.wait(1))
            return fail("the device did not come back");
    } else if (step == "fill") {
        LastCode fill;
        ms = timed(get(core, &IPhoneScrubCore::GetFillManager)->CreateFillTask(&fill));
        if (fill.last != CBT_SUCCESS)
            return fail("fill failed");
        std::printf("fill %lld\nfill-bytes %llu\n", ms, fill.p1);
    } else {
        return fail("unknown step");
    }
    return 0;
}
