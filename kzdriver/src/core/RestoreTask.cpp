#include "RestoreTask.h"

#include "BackupStore.h"
#include "ConfinedFolder.h"
#include "CopyRecord.h"
#include "DeviceManager.h"
#include "DeviceRepair.h"
#include "SecureErase.h"

#include <sys/stat.h>

#include <chrono>
#include <map>
#include <set>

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
        else {
            code = m_type == KZ_RESTORE_AFTER_SELECTIVE_ERASE ? restoreData()
                : m_type == KZ_RESTORE_AFTER_ERASE_ALL        ? wipeData()
                                                              : KZE_INTERNAL;
            // the backup's record names the files the erases took from it
            shredFile(BackupStore::recordFile(device().udid()));
        }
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
    const std::vector<ConfinedFolder::File> entries = userDataEntries(backup);
    unsigned long long bytes = 0;
    for (const ConfinedFolder::File& entry : entries)
        bytes += S_ISREG(entry.st.st_mode) ? (unsigned long long)entry.st.st_size : 0;
    if (bytes > state.capacity)
        return KZE_DEVICE_STORAGE_FULL;

    const DeviceRepair::WorkLock work(device().folder());
    if (!work.locked())
        return failed(work.error());
    const ConfinedFolder folder(device().folder());
    // what a run before this one left; swaps it could not finish stop this one
    std::string why;
    if (!DeviceRepair::repairHeld(folder, &why))
        return failed(why);
    const Keeping keeping = keepingOf(folder, entries);
    int code = stage(folder, backup, keeping);
    if (code == 0 && notify(CBT_RESTORE_PROGRESS, 100) == CBR_CANCEL)
        code = KZE_STOPPED;
    // the staged copy, and the list of the folders kept whole, are on the
    // disk before the journal says to install them
    if (code == 0 && !(folder.syncFileSystem() && DeviceRepair::writeKept(folder, keeping.folders)))
        code = failed(folder.lastError());
    if (code != 0) {
        DeviceRepair::removeJournal(folder);
        folder.shredTree(DeviceRepair::kStaging);
        return code;
    }
    // swap each folder for its restored copy, then destroy the old data
    if (!folder.makeFolders(DeviceRepair::kOld)
        || !DeviceRepair::writeJournal(folder, DeviceRepair::Direction::Forward)) {
        const int failure = failed(folder.lastError());
        DeviceRepair::removeJournal(folder);
        folder.shredTree(DeviceRepair::kStaging);
        return failure;
    }
    bool oldKept = false;
    code = swapFolders(folder, &oldKept);
    // a folder that could not go back stays in old, with the journal, for
    // the repair at the next open
    if (oldKept)
        return code;
    // the folders kept whole go from the old folders into the new ones;
    // one that cannot stays there, with the journal, for the repair
    if (code == 0
        && ((code = checkpointCode("restore:keep", 1)) != 0 || !DeviceRepair::restoreKept(folder)))
        return code != 0 ? code : failed(folder.lastError());
    DeviceRepair::removeJournal(folder);
    folder.shredTree(DeviceRepair::kStaging);
    // the old files carried over have their restored names live and are
    // only unlinked; those the erase changed or removed are overwritten
    folder.shredTree(
        DeviceRepair::kOld, [this](size_t zeroed) { checkpoint("restore:shred", int(zeroed)); });
    return code;
}

int RestoreTask::stage(
    const ConfinedFolder& folder, const std::string& backup, const Keeping& keeping)
{
    if (!folder.makeFolders(DeviceRepair::kStaging))
        return failed(folder.lastError());
    // A file the same on the device and in the backup stays: it gets its
    // staged name beside its live one, both in the device folder (never a
    // link between the device and the backup, whose files the erases
    // edit), so the swap carries it over. A folder whose whole tree is the
    // same is not staged: after the swaps it moves whole into the new folder.
    const std::string staging = std::string(DeviceRepair::kStaging) + "/";
    std::set<std::string> made;
    unsigned long long kept = keeping.bytesInFolders;
    int linked = 0;
    auto last = std::chrono::steady_clock::now();
    for (const SameFile& file : keeping.files) {
        const auto now = std::chrono::steady_clock::now();
        if (now - last >= kProgressEvery) {
            last = now;
            if (notify(CBT_RESTORE_PROGRESS, 0) == CBR_CANCEL)
                return KZE_STOPPED;
        }
        const std::string to = staging + file.rel;
        const std::string parent = ConfinedFolder::parentOf(to);
        if ((made.insert(parent).second && !folder.makeFolders(parent))
            || !folder.link(file.rel, to, file.onDevice))
            continue;
        kept += (unsigned long long)file.onDevice.st_size;
        if (const int fault = checkpointCode("restore:link", ++linked))
            return fault;
        stepPause(); // a slow device is slow at each file, as the helper is
    }
    // the others are copied from the backup
    CopyOptions options;
    options.keepPresent = true;
    options.skip = keeping.folders;
    options.doneBefore = kept;
    return copyWithHelper(backup, folder.path(DeviceRepair::kStaging),
        VirtualDevice::userDataFolders(), CBT_RESTORE_PROGRESS, KZE_DEVICE_STORAGE_FULL, options);
}

int RestoreTask::swapFolders(const ConfinedFolder& folder, bool* oldKept)
{
    // All or nothing: a failure part way puts the folders already swapped
    // back, so the device keeps its old data whole.
    const auto& folders = VirtualDevice::userDataFolders();
    const std::string staging = std::string(DeviceRepair::kStaging) + "/";
    const std::string old = std::string(DeviceRepair::kOld) + "/";
    size_t swapped = 0;
    int code = 0;
    for (; swapped < folders.size(); ++swapped) {
        const std::string& name = folders[swapped];
        if (swapped > 0 && (code = checkpointCode("restore:swap", int(swapped))) != 0)
            break;
        struct stat st;
        const bool existed = folder.entry(name, &st);
        if (existed && !folder.rename(name, old + name)) {
            code = failed(folder.lastError());
            break;
        }
        if (!folder.rename(staging + name, name)) {
            code = failed(folder.lastError());
            if (existed && !folder.rename(old + name, name))
                *oldKept = true;
            break;
        }
    }
    if (code == 0)
        return 0;
    if (!DeviceRepair::writeJournal(folder, DeviceRepair::Direction::Back))
        *oldKept = true;
    while (swapped-- > 0) {
        const std::string& name = folders[swapped];
        struct stat st;
        // a folder that cannot be put back stays in old, which is then kept
        if (!folder.rename(name, staging + name)
            || (folder.entry(old + name, &st) && !folder.rename(old + name, name)))
            *oldKept = true;
    }
    return code;
}

int RestoreTask::wipeData()
{
    const auto& folders = VirtualDevice::userDataFolders();
    // progress before each folder and at the end (0, 25, 50, 75, 100)
    auto step = [&](size_t i) {
        const int percent = int(i * 100 / folders.size());
        if (notify(CBT_RESTORE_PROGRESS, (unsigned long long)percent) == CBR_CANCEL)
            return int(KZE_STOPPED);
        return checkpointCode(percent);
    };
    if (const int code = step(0))
        return code;
    const DeviceRepair::WorkLock work(device().folder());
    if (!work.locked())
        return failed(work.error());
    const ConfinedFolder folder(device().folder());
    // what a run before this one left (old folders a restore keeps aside)
    // must not come back once the device is wiped; and a kill from the
    // first folder on leaves the journal, so the next arrival finishes the
    // wipe. An end that is reported (a stop, a failure) takes it away.
    std::string why;
    if (!DeviceRepair::repairHeld(folder, &why))
        return failed(why);
    if (!DeviceRepair::writeJournal(folder, DeviceRepair::Direction::Wipe))
        return failed(folder.lastError());
    int code = 0;
    for (size_t i = 0; i < folders.size() && code == 0; ++i) {
        if (i > 0 && (code = step(i)) != 0)
            break;
        stepPause();
        if (!DeviceRepair::wipeFolder(folder, folders[i]))
            code = failed(folder.lastError());
    }
    if (code == 0)
        code = step(folders.size());
    // a journal left behind would wipe the device again at its next arrival
    if (!DeviceRepair::removeJournal(folder) && code == 0)
        code = failed(folder.lastError());
    return code;
}

RestoreTask::Keeping RestoreTask::keepingOf(
    const ConfinedFolder& folder, const std::vector<ConfinedFolder::File>& backupEntries)
{
    Keeping keeping;
    CopyRecord record;
    if (!record.load(BackupStore::recordFile(device().udid())) || record.size() == 0)
        return keeping;
    std::map<std::string, struct stat> onDevice;
    for (ConfinedFolder::File& entry : userDataEntries(folder.root()))
        onDevice.emplace(std::move(entry.rel), entry.st);
    // A folder is changed when anything below it differs between the two
    // sides: an entry on one side only, of another kind on each, a file
    // that is not the same, anything but files and folders on the device.
    // The user-data folders themselves are swapped, never kept whole.
    std::set<std::string> changed;
    auto changes = [&](const std::string& rel) {
        for (std::string at = rel; at.find('/') != std::string::npos && changed.insert(at).second;
             at = ConfinedFolder::parentOf(at)) { }
    };
    std::vector<SameFile> same;
    for (const ConfinedFolder::File& copy : backupEntries) {
        const auto live = onDevice.find(copy.rel);
        const mode_t kind = copy.st.st_mode & S_IFMT;
        if (live == onDevice.end() || (live->second.st_mode & S_IFMT) != kind) {
            changes(copy.rel);
            continue;
        }
        if (kind != S_IFREG)
            continue;
        // a file with a name outside the device too is copied: the restored
        // device holds its own
        if (!record.sameOnBothSides(copy.st, live->second) || live->second.st_nlink != 1) {
            changes(copy.rel);
            continue;
        }
        same.push_back({ copy.rel, live->second });
    }
    std::set<std::string> inBackup;
    for (const ConfinedFolder::File& copy : backupEntries)
        inBackup.insert(copy.rel);
    for (const auto& live : onDevice) {
        if (!inBackup.count(live.first)
            || !(S_ISREG(live.second.st_mode) || S_ISDIR(live.second.st_mode)))
            changes(live.first);
    }
    // the unchanged folders whose own folder changed are kept whole
    std::set<std::string> whole;
    for (const ConfinedFolder::File& copy : backupEntries) {
        const std::string up = ConfinedFolder::parentOf(copy.rel);
        if (S_ISDIR(copy.st.st_mode) && !changed.count(copy.rel) && !up.empty()
            && (up.find('/') == std::string::npos || changed.count(up)))
            whole.insert(copy.rel);
    }
    for (SameFile& file : same) {
        if (ConfinedFolder::below(whole, file.rel))
            keeping.bytesInFolders += (unsigned long long)file.onDevice.st_size;
        else
            keeping.files.push_back(std::move(file));
    }
    keeping.folders.assign(whole.begin(), whole.end());
    return keeping;
}

} // namespace kz
