/*
 * Runs one stage of the erase against the session device's backup folder and reports the outcome
 * as a single notification. execute checks the device, the backup and the checkpoint in turn, and
 * once all three pass it shreds the paths that stagePaths lists for its stage. The list is
 * relative to the backup root and goes through ConfinedFolder. The session's operation mutex is
 * held from the first check to the last notification.
 */
#include "EraseAllStageTask.h"

#include "BackupStore.h"
#include "ConfinedFolder.h"

namespace kz {

namespace {

// Indexed by stage - 1, so the order here is the stage order.
const CallBackType kDoneCodes[]
    = { CBT_STAGE1_DONE, CBT_STAGE2_DONE, CBT_STAGE3_DONE, CBT_STAGE4_DONE };

// For "sms" this adds data/sms.db, data/sms.db-wal, data/sms.db-shm and data/sms.db-journal:
// SQLite can leave recent rows in the side files, so they go with the database.
void addDatabases(std::vector<std::string>& paths, std::initializer_list<const char*> kinds)
{
    for (const char* kind : kinds) {
        const std::string db = std::string("data/") + kind + ".db";
        for (const char* suffix : { "", "-wal", "-shm", "-journal" })
            paths.push_back(db + suffix);
    }
}

} // namespace

EraseAllStageTask::EraseAllStageTask(SessionPtr session, CCallBack* cb, int stage)
    : OperationTask(std::move(session), cb, "stage" + std::to_string(stage))
    , m_stage(stage)
{
}

std::vector<std::string> EraseAllStageTask::stagePaths(const std::string& backupRoot, int stage)
{
    std::vector<std::string> paths;
    switch (stage) {
    case 1:
        addDatabases(paths, { "sms", "contacts", "calllog", "notes", "calendar", "safari" });
        paths.push_back("media/Attachments/sms");
        paths.push_back("media/Attachments/notes");
        break;
    case 2:
        addDatabases(paths, { "photos", "voicememos" });
        // Takes the whole media folder, including any attachments still in it if stage 1 has not
        // run.
        paths.push_back("media");
        break;
    case 3: {
        addDatabases(paths, { "whatsapp", "viber", "line", "kik", "wechat" });
        // The app folders are read from the backup at the time of the call, so the list depends on
        // what the backup holds then.
        for (const std::string& app : ConfinedFolder(backupRoot).folders("apps"))
            paths.push_back("apps/" + app + "/data");
        break;
    }
    case 4:
        paths.insert(paths.end(), VirtualDevice::userDataFolders().begin(),
            VirtualDevice::userDataFolders().end());
        break;
    default:
        break;
    }
    return paths;
}

int EraseAllStageTask::execute()
{
    std::lock_guard<std::recursive_mutex> lock(session()->operationMutex());
    int code = attached() ? 0 : KZE_DEVICE_ERROR;
    const std::string udid = device().udid();
    if (code == 0 && !BackupStore::hasBackup(udid))
        code = KZE_INTERNAL;
    if (code == 0)
        code = checkpointCode(0);
    if (code == 0) {
        const std::string root = BackupStore::backupDir(udid);
        const ConfinedFolder backup(root);
        for (const std::string& path : stagePaths(root, m_stage)) {
            // A failure does not end the loop: the remaining paths are still shredded, and the
            // recorded code makes the stage report failure.
            if (!backup.shredTree(path))
                code = failed(backup.lastError());
        }
        if (m_stage == 4) {
            // Stage 4 destroys the top folders themselves, so they are made again, empty.
            for (const std::string& name : VirtualDevice::userDataFolders())
                backup.makeFolders(name);
        }
    }
    // An unknown stage gets an empty path list and reaches this point with code 0. It is turned
    // into KZE_INTERNAL here, which also keeps the index into kDoneCodes within 0..3.
    if (code != 0 || m_stage < 1 || m_stage > 4) {
        notify(CBT_STAGE_FAILED, codeParam(code ? code : KZE_INTERNAL));
        return -1;
    }
    notify(kDoneCodes[m_stage - 1]);
    return 0;
}

} // namespace kz
