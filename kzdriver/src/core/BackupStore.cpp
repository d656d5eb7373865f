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
    return deviceCacheDir(udid) + "/backup";
}

std::string partialDir(const std::string& udid)
{
    return deviceCacheDir(udid) + "/backup.partial";
}

std::string extractDir(const std::string& udid)
{
    return deviceCacheDir(udid) + "/extract";
}

std::string manifestFile(const std::string& udid)
{
    return backupDir(udid) + "/Manifest.ini";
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
    return manifest.value("Backup/Complete").toInt() == 1;
}

std::string dataRoot(const VirtualDevice& device)
{
    const std::string udid = device.udid();
    return hasBackup(udid) ? backupDir(udid) : device.folder();
}

} // namespace BackupStore
} // namespace kz
