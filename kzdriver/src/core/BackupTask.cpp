#include "BackupTask.h"

#include "BackupStore.h"
#include "CopyRecord.h"
#include "SecureErase.h"

#include <Platform.h>

#include <QDateTime>
#include <QSettings>

#include <algorithm>
#include <cstdio>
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
    std::vector<SameFile> kept;
    unsigned long long keptBytes = 0;
    int code = keepUnchanged(&kept, &keptBytes);
    if (code == 0) {
        // the helper counts the bytes in the walk it copies from, and
        // copies nothing when the cache's disk has less free
        CopyOptions options;
        options.needSpace = true;
        options.keepPresent = true;
        options.record = partial + "/" + CopyRecord::kFileName;
        options.doneBefore = keptBytes;
        code = copyWithHelper(device().folder(), partial, VirtualDevice::userDataFolders(),
            CBT_BACKUP_PROGRESS, KZE_PC_STORAGE_FULL, options);
    }
    if (code == 0 && notify(CBT_BACKUP_PROGRESS, 100) == CBR_CANCEL)
        code = KZE_STOPPED;
    if (code != 0) {
        shredTree(partial);
        return code;
    }
    {
        QSettings manifest(QString::fromStdString(partial + "/Manifest.ini"), QSettings::IniFormat);
        manifest.setValue("Backup/UDID", QString::fromStdString(udid));
        manifest.setValue("Backup/Time", QDateTime::currentDateTimeUtc().toString(Qt::ISODate));
        manifest.setValue("Backup/Encrypted", state.backupEncrypted);
        manifest.setValue("Backup/Complete", 1);
        manifest.sync();
    }
    // the previous backup and what was extracted from it hold erased data too
    const std::string backup = BackupStore::backupDir(udid);
    const std::string old = cache + "/backup.old";
    shredTree(old);
    if (platform::pathExists(backup) && std::rename(backup.c_str(), old.c_str()) != 0)
        return KZE_INTERNAL;
    if (std::rename(partial.c_str(), backup.c_str()) != 0)
        return KZE_INTERNAL;
    // the copies kept have their new names: only the old ones go with the
    // previous backup's other files, which are overwritten
    shredTree(old);
    recordKept(kept);
    shredTree(BackupStore::extractDir(udid));
    return 0;
}

int BackupTask::keepUnchanged(std::vector<SameFile>* kept, unsigned long long* bytes)
{
    const std::string udid = device().udid();
    if (!BackupStore::hasBackup(udid))
        return 0;
    // the previous backup's copy of a file the device holds unchanged is
    // linked into the new backup (both in the cache, never the device)
    const ConfinedFolder cache(BackupStore::deviceCacheDir(udid));
    const std::string from = "backup/";
    const std::string to = "backup.partial/";
    std::set<std::string> made;
    return linkAll(
        sameFiles(
            ConfinedFolder(device().folder()), udid, userDataFiles(BackupStore::backupDir(udid))),
        CBT_BACKUP_PROGRESS, "backup:link",
        [&](const SameFile& file) {
            const std::string target = to + file.rel;
            const std::string parent = target.substr(0, target.rfind('/'));
            if ((made.insert(parent).second && !cache.makeFolders(parent))
                || !cache.link(from + file.rel, target, file.inBackup))
                return false;
            kept->push_back(file);
            return true;
        },
        bytes);
}

void BackupTask::recordKept(const std::vector<SameFile>& kept)
{
    const std::string backupDir = BackupStore::backupDir(device().udid());
    const std::string file = BackupStore::recordFile(device().udid());
    CopyRecord record;
    if (kept.empty() || !record.load(file))
        return;
    // each kept copy's change time moved when its old name went; the file
    // is the same, with the same content and times, and is recorded anew
    // once the new change times are settled
    const ConfinedFolder backup(backupDir);
    std::vector<std::pair<const SameFile*, FileIdentity>> now;
    long long latest = 0;
    for (const SameFile& same : kept) {
        struct stat st;
        if (!backup.entry(same.rel, &st) || !S_ISREG(st.st_mode) || st.st_nlink != 1)
            continue;
        FileIdentity id = FileIdentity::of(st);
        FileIdentity was = FileIdentity::of(same.inBackup);
        was.changedNs = id.changedNs;
        if (id != was)
            continue;
        now.push_back({ &same, id });
        latest = std::max(latest, id.changedNs);
    }
    long long settled = 0;
    // without a later stamp, the last change time is one for those before
    if (!CopyRecord::stampAfter(backupDir, latest, &settled))
        settled = latest;
    for (const auto& entry : now) {
        if (entry.second.changedNs < settled)
            record.add({ FileIdentity::of(entry.first->onDevice), entry.second });
    }
    record.save(file);
}

} // namespace kz
