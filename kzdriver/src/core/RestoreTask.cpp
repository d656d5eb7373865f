#include "RestoreTask.h"

#include "BackupStore.h"
#include "DeviceManager.h"
#include "SecureErase.h"

#include <Platform.h>

#include <cstdio>

namespace kz {

RestoreTask::RestoreTask(SessionPtr session, CCallBack* cb, int restoreType)
    : HelperCopyTask(std::move(session), cb, "restore")
    , m_type(restoreType)
{
}

int RestoreTask::execute()
{
    int code = 0;
    {
        std::lock_guard<std::recursive_mutex> lock(session()->operationMutex());
        const DeviceState state = device().readState();
        if (!attached())
            code = KZE_DEVICE_ERROR;
        else if (state.passcodeLocked())
            code = KZE_PASSCODE_LOCKED;
        else
            code = m_type == KZ_RESTORE_AFTER_SELECTIVE_ERASE ? restoreData()
                : m_type == KZ_RESTORE_AFTER_ERASE_ALL        ? wipeData()
                                                              : KZE_INTERNAL;
    }
    if (code != 0) {
        notify(CBT_RESTORE_FAILED, codeParam(code));
        return -1;
    }
    notify(CBT_RESTORE_DONE);
    // the removal goes out only after the 27 has been answered
    DeviceManager::instance()->scheduleReboot(session());
    return 0;
}

int RestoreTask::restoreData()
{
    const DeviceState state = device().readState();
    const std::string udid = device().udid();
    if (!BackupStore::hasBackup(udid))
        return KZE_INTERNAL;
    if (notify(CBT_RESTORE_PROGRESS, 0) == CBR_CANCEL)
        return KZE_STOPPED;
    if (const int fault = checkpointCode(0))
        return fault;
    const std::string backup = BackupStore::backupDir(udid);
    if (userDataBytes(backup) > state.capacity)
        return KZE_DEVICE_STORAGE_FULL;

    const std::string staging = device().folder() + "/.restore.partial";
    const std::string old = device().folder() + "/.restore.old";
    shredTree(staging);
    int code = copyWithHelper(backup, staging, VirtualDevice::userDataFolders(),
        CBT_RESTORE_PROGRESS, KZE_DEVICE_STORAGE_FULL);
    if (code == 0 && notify(CBT_RESTORE_PROGRESS, 100) == CBR_CANCEL)
        code = KZE_STOPPED;
    if (code != 0) {
        shredTree(staging);
        return code;
    }
    // swap each folder for its restored copy, then destroy the old data
    shredTree(old);
    platform::makePath(old);
    for (const std::string& name : VirtualDevice::userDataFolders()) {
        const std::string live = device().folder() + "/" + name;
        const std::string aside = old + "/" + name;
        const std::string fresh = staging + "/" + name;
        if (platform::pathExists(live) && std::rename(live.c_str(), aside.c_str()) != 0)
            return KZE_INTERNAL;
        if (std::rename(fresh.c_str(), live.c_str()) != 0)
            return KZE_INTERNAL;
    }
    shredTree(staging);
    shredTree(old);
    return 0;
}

int RestoreTask::wipeData()
{
    const auto& folders = VirtualDevice::userDataFolders();
    for (size_t i = 0; i <= folders.size(); ++i) {
        const int percent = int(i * 100 / folders.size());
        if (notify(CBT_RESTORE_PROGRESS, (unsigned long long)percent) == CBR_CANCEL)
            return KZE_STOPPED;
        if (const int fault = checkpointCode(percent))
            return fault;
        if (i == folders.size())
            break;
        stepPause();
        const std::string path = device().folder() + "/" + folders[i];
        if (!shredTree(path) || !platform::makePath(path))
            return KZE_INTERNAL;
    }
    return 0;
}

} // namespace kz
