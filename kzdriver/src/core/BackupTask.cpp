#include "BackupTask.h"

#include "BackupStore.h"
#include "CopyRecord.h"
#include "SecureErase.h"

#include <Platform.h>

#include <QDateTime>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <set>

namespace kz {

BackupTask::BackupTask(SessionPtr session, CCallBack* cb)
    : HelperCopyTask(std::move(session), cb, "backup")
{
}

int BackupTask::execute()
{
    std::lock_guard<std::recursive_mutex> lock(session()->operationMutex());
    const int code = backup();
    if (code == 0) {
        notify(CBT_BACKUP_DONE);
        return 0;
    }
    notify(CBT_BACKUP_FAILED, codeParam(code));
    return -1;
}

int BackupTask::backup()
{
    if (!attached())
        return KZE_DEVICE_ERROR;
    const DeviceState state = device().readState();
    if (!state.setUp)
        return KZE_DEVICE_NOT_SET_UP;
    if (state.passcodeLocked())
        return KZE_PASSCODE_LOCKED;
    if (!state.trusted)
        return KZE_TRUST_REQUIRED;
    if (state.backupEncrypted && !session()->backupDecrypted())
        return KZE_DEVICE_ERROR;
    if (notify(CBT_BACKUP_PROGRESS, 0) == CBR_CANCEL)
        return KZE_STOPPED;
    if (const int fault = checkpointCode(0))
        return fault;

    const std::string udid = device().udid();
    const std::string cache = BackupStore::deviceCacheDir(udid);
    const std::string partial = BackupStore::partialDir(udid);
    if (!platform::makePath(cache))
        return KZE_PC_STORAGE_FULL;
    shredTree(partial); // a stopped backup's leftovers
    // With a previous backup that records its copies, the helper copies
    // only the files the device changed or added since (those the device
    // holds unchanged keep their copies), and the backup is brought up to
    // date in place; without one it copies everything.
    CopyRecord previous;
    const bool update = BackupStore::hasBackup(udid) && previous.load(BackupStore::recordFile(udid))
        && previous.size() > 0;
    // the helper counts the bytes in the walk it copies from, and copies
    // nothing when the cache's disk has less free than it is to copy
    CopyOptions options;
    options.needSpace = true;
    options.record = partial + "/" + CopyRecord::kFileName;
    if (update)
        options.previous = BackupStore::backupDir(udid);
    int code = copyWithHelper(device().folder(), partial, VirtualDevice::userDataFolders(),
        CBT_BACKUP_PROGRESS, KZE_PC_STORAGE_FULL, options);
    if (code == 0 && notify(CBT_BACKUP_PROGRESS, 100) == CBR_CANCEL)
        code = KZE_STOPPED;
    if (code != 0) {
        shredTree(partial);
        return code;
    }
    code = update ? updateInPlace(previous, state) : replaceWhole(state);
    // what was extracted from the previous backup may hold erased data too
    shredTree(BackupStore::extractDir(udid));
    return code;
}

std::string BackupTask::manifest(const DeviceState& state) const
{
    return "[Backup]\nComplete=1\nEncrypted="
        + std::string(state.backupEncrypted ? "true" : "false")
        + "\nTime=" + QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toStdString()
        + "\nUDID=" + device().udid() + "\n";
}

int BackupTask::replaceWhole(const DeviceState& state)
{
    const std::string udid = device().udid();
    const std::string partial = BackupStore::partialDir(udid);
    // Made new in the folder whose rename puts the backup in place, and not
    // synced: a sync here would wait for the whole copy to be written back,
    // and a crash that leaves the file empty leaves no backup that counts
    // as whole, which the next backup makes anew.
    const ConfinedFolder folder(partial);
    const ConfinedFolder::Fd file = folder.createNew(BackupStore::kManifest);
    const std::string text = manifest(state);
    if (!file.valid())
        return failed(folder.lastError());
    if (!platform::writeAll(file.get(), text.data(), text.size()))
        return failed(std::string("write ") + folder.path(BackupStore::kManifest) + ": "
            + std::strerror(errno));
    // the previous backup holds erased data too
    const std::string backup = BackupStore::backupDir(udid);
    const std::string old = BackupStore::oldDir(udid);
    shredTree(old);
    if (platform::pathExists(backup) && std::rename(backup.c_str(), old.c_str()) != 0)
        return failed("rename " + backup + " to " + old + ": " + std::strerror(errno));
    if (std::rename(partial.c_str(), backup.c_str()) != 0)
        return failed("rename " + partial + " to " + backup + ": " + std::strerror(errno));
    shredTree(old);
    return 0;
}

int BackupTask::updateInPlace(const CopyRecord& previous, const DeviceState& state)
{
    const std::string udid = device().udid();
    const ConfinedFolder cache(BackupStore::deviceCacheDir(udid));
    const ConfinedFolder deviceFolder(device().folder());
    const std::string backup = std::string(BackupStore::kBackup) + "/";
    const std::string partial = std::string(BackupStore::kPartial) + "/";
    const std::string old = std::string(BackupStore::kOld) + "/";
    cache.shredTree(BackupStore::kOld);
    // no whole backup while its files are exchanged: a kill in between
    // leaves none, and the next backup makes a new one
    if (!cache.write(backup + BackupStore::kManifest, "[Backup]\nComplete=0\n"))
        return failUpdate(cache, failed(cache.lastError()));
    // one listing of each side: the helper's copies with the device's
    // folders, which it made, and the previous backup
    std::vector<ConfinedFolder::File> fresh;
    std::set<std::string> deviceFolders;
    for (ConfinedFolder::File& entry : userDataEntries(cache.path(BackupStore::kPartial))) {
        if (S_ISDIR(entry.st.st_mode))
            deviceFolders.insert(entry.rel);
        else if (S_ISREG(entry.st.st_mode))
            fresh.push_back(std::move(entry));
    }
    std::set<std::string> copied;
    for (const ConfinedFolder::File& file : fresh)
        copied.insert(file.rel);
    std::vector<ConfinedFolder::File> before = userDataEntries(cache.path(BackupStore::kBackup));
    int moved = 0;
    // a file or whole folder moved from one place to another in the cache
    auto move = [&](const std::string& from, const std::string& to) {
        if (!cache.makeFolders(ConfinedFolder::parentOf(to)) || !cache.rename(from, to))
            return failed(cache.lastError());
        return checkpointCode("backup:update", ++moved);
    };

    // the folders the device no longer holds (or holds as a file) go
    // aside whole (to be shredded); a parent comes before what it holds
    std::set<std::string> gone;
    std::set<std::string> kept;
    for (const std::string& name : VirtualDevice::userDataFolders()) {
        struct stat st;
        if (!cache.entry(backup + name, &st))
            continue;
        if (S_ISDIR(st.st_mode) && cache.isFolder(partial + name)) {
            kept.insert(name);
            continue;
        }
        if (const int code = move(backup + name, old + name))
            return failUpdate(cache, code);
        gone.insert(name);
    }
    for (const ConfinedFolder::File& entry : before) {
        if (!S_ISDIR(entry.st.st_mode) || ConfinedFolder::below(gone, entry.rel))
            continue;
        if (deviceFolders.count(entry.rel)) {
            kept.insert(entry.rel);
            continue;
        }
        if (const int code = move(backup + entry.rel, old + entry.rel))
            return failUpdate(cache, code);
        gone.insert(entry.rel);
    }
    // so do the copies replaced, and those of files the device no longer
    // holds; the others are kept
    std::vector<ConfinedFolder::File> keptFiles;
    for (ConfinedFolder::File& file : before) {
        if (!S_ISREG(file.st.st_mode) || ConfinedFolder::below(gone, file.rel))
            continue;
        struct stat st;
        if (copied.count(file.rel) || !deviceFolder.entry(file.rel, &st) || !S_ISREG(st.st_mode)) {
            if (const int code = move(backup + file.rel, old + file.rel))
                return failUpdate(cache, code);
        } else {
            keptFiles.push_back(std::move(file));
        }
    }
    // the device's folders, all of which the helper made, and the new copies
    for (const std::string& name : VirtualDevice::userDataFolders()) {
        if (!kept.count(name) && !cache.makeFolders(backup + name))
            return failUpdate(cache, failed(cache.lastError()));
    }
    for (const std::string& rel : deviceFolders) {
        if (!kept.count(rel) && !cache.makeFolders(backup + rel))
            return failUpdate(cache, failed(cache.lastError()));
    }
    for (const ConfinedFolder::File& file : fresh) {
        if (const int code = move(partial + file.rel, backup + file.rel))
            return failUpdate(cache, code);
    }
    recordUpdate(previous, keptFiles, fresh);
    // synced before the old copies go: on the disk too the backup goes
    // from not whole to whole only once its files are in place
    if (!cache.write(backup + BackupStore::kManifest, manifest(state)))
        return failUpdate(cache, failed(cache.lastError()));
    cache.shredTree(BackupStore::kOld);
    cache.shredTree(BackupStore::kPartial);
    return 0;
}

int BackupTask::failUpdate(const ConfinedFolder& cache, int code)
{
    // a backup half brought up to date is no backup
    cache.shredTree(BackupStore::kOld);
    cache.shredTree(BackupStore::kPartial);
    cache.shredTree(BackupStore::kBackup);
    return code;
}

void BackupTask::recordUpdate(const CopyRecord& previous,
    const std::vector<ConfinedFolder::File>& kept, const std::vector<ConfinedFolder::File>& fresh)
{
    const std::string udid = device().udid();
    CopyRecord record;
    // the copies kept, as the previous backup recorded them
    for (const ConfinedFolder::File& file : kept) {
        if (const CopyRecord::Entry* entry = previous.unchangedCopy(file.st))
            record.add(*entry);
    }
    // the new ones as the helper did, their change times moved with their
    // names (the rest of them unchanged), recorded once settled
    CopyRecord helper;
    helper.load(BackupStore::partialDir(udid) + "/" + CopyRecord::kFileName);
    const ConfinedFolder backup(BackupStore::backupDir(udid));
    std::vector<CopyRecord::Entry> moved;
    for (const ConfinedFolder::File& file : fresh) {
        const CopyRecord::Entry* entry = helper.unchangedCopy(file.st);
        struct stat st;
        if (!entry || !backup.entry(file.rel, &st))
            continue;
        CopyRecord::Entry now = *entry;
        now.copy.changedNs = FileIdentity::of(st).changedNs;
        if (FileIdentity::of(st) != now.copy)
            continue;
        moved.push_back(now);
    }
    record.addSettled(moved, backup.root());
    record.save(BackupStore::recordFile(udid));
}

} // namespace kz
