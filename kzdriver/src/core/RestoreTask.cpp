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
        else if (!BackupStore::hasBackup(device().udid()))
            code = KZE_INTERNAL; // either type: the device is not touched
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
    bool oldKept = false;
    code = swapFolders(staging, old, &oldKept);
    shredTree(staging);
    if (!oldKept)
        shredTree(old);
    return code;
}

int RestoreTask::swapFolders(const std::string& staging, const std::string& old, bool* oldKept)
{
    // All or nothing: a failure part way puts the folders already swapped
    // back, so the device keeps its old data whole.
    const auto& folders = VirtualDevice::userDataFolders();
    auto live = [this](const std::string& name) { return device().folder() + "/" + name; };
    auto move = [](const std::string& from, const std::string& to) {
        return std::rename(from.c_str(), to.c_str()) == 0;
    };
    size_t swapped = 0;
    int code = 0;
    for (; swapped < folders.size(); ++swapped) {
        const std::string& name = folders[swapped];
        if (swapped > 0 && (code = checkpointCode("restore:swap", int(swapped))) != 0)
            break;
        const bool existed = platform::pathExists(live(name));
        if (existed && !move(live(name), old + "/" + name)) {
            code = KZE_INTERNAL;
            break;
        }
        if (!move(staging + "/" + name, live(name))) {
            if (existed && !move(old + "/" + name, live(name)))
                *oldKept = true;
            code = KZE_INTERNAL;
            break;
        }
    }
    if (code == 0)
        return 0;
    while (swapped-- > 0) {
        const std::string& name = folders[swapped];
        const std::string aside = old + "/" + name;
        // a folder that cannot be put back stays in old, which is then kept
        if (!move(live(name), staging + "/" + name)
            || (platform::pathExists(aside) && !move(aside, live(name))))
            *oldKept = true;
    }
    return code;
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
