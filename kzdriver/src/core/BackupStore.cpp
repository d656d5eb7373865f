/*
 * Derives the cache paths from a UDID and picks the folder that holds a device's data. The paths
 * build on deviceCacheDir, so changing it moves them all.
 */
#include "BackupStore.h"

#include "CopyRecord.h"
#include "VirtualDevice.h"

#include <Platform.h>

#include <QSettings>

namespace kz {
namespace BackupStore {

std::string deviceCacheDir(const std::string& udid)
{
    return platform::backupCacheDir() + "/" + udid;
}

std::string backupDir(const std::string& udid)
{
    return deviceCacheDir(udid) + "/" + kBackup;
}

std::string partialDir(const std::string& udid)
{
    return deviceCacheDir(udid) + "/" + kPartial;
}

std::string oldDir(const std::string& udid)
{
    return deviceCacheDir(udid) + "/" + kOld;
}

std::string extractDir(const std::string& udid)
{
    return deviceCacheDir(udid) + "/" + kExtract;
}

std::string manifestFile(const std::string& udid)
{
    return backupDir(udid) + "/" + kManifest;
}

std::string recordFile(const std::string& udid)
{
    return backupDir(udid) + "/" + CopyRecord::kFileName;
}

bool hasBackup(const std::string& udid)
{
    if (!platform::pathExists(manifestFile(udid)))
        return false;
    QSettings manifest(QString::fromStdString(manifestFile(udid)), QSettings::IniFormat);
    // A missing or non-numeric value converts to 0, so a manifest with Complete=0, as during an
    // in-place update, counts as no backup.
    return manifest.value("Backup/Complete").toInt() == 1;
}

std::string dataRoot(const VirtualDevice& device)
{
    const std::string udid = device.udid();
    // The manifest is read anew on each call, so a root kept from earlier can be outdated.
    return hasBackup(udid) ? backupDir(udid) : device.folder();
}

} // namespace BackupStore
} // namespace kz
