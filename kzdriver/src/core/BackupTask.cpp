#include "BackupTask.h"

#include "BackupStore.h"
#include "SecureErase.h"

#include <Platform.h>

#include <QDateTime>
#include <QSettings>

#include <cstdio>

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
    // the helper counts the bytes in the walk it copies from, and copies
    // nothing when the cache's disk has less free
    int code = copyWithHelper(device().folder(), partial, VirtualDevice::userDataFolders(),
        CBT_BACKUP_PROGRESS, KZE_PC_STORAGE_FULL, true);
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
    shredTree(old);
    shredTree(BackupStore::extractDir(udid));
    return 0;
}

} // namespace kz
