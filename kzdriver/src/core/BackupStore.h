#pragma once

#include <string>

namespace kz {

class VirtualDevice;

// The library's backup cache: platform::backupCacheDir() + "/" + UDID.
//   backup/          complete copy of the user-data folders, plus Manifest.ini
//                    and the record of its files' identities (CopyRecord)
//   backup.partial/  a backup being written (removed on failure or stop)
//   backup.old/      copies of the previous backup being replaced (shredded)
//   extract/         local files handed out with items (previews, attachments)
namespace BackupStore {

// The names below deviceCacheDir, and the manifest's in a backup.
constexpr const char* kBackup = "backup";
constexpr const char* kPartial = "backup.partial";
constexpr const char* kOld = "backup.old";
constexpr const char* kExtract = "extract";
constexpr const char* kManifest = "Manifest.ini";

std::string deviceCacheDir(const std::string& udid);
std::string backupDir(const std::string& udid);
std::string partialDir(const std::string& udid);
std::string oldDir(const std::string& udid);
std::string extractDir(const std::string& udid);
std::string manifestFile(const std::string& udid);
// The backup's record of the identities of its files (CopyRecord).
std::string recordFile(const std::string& udid);

// True when backupDir holds a complete backup (Manifest.ini with Complete=1).
bool hasBackup(const std::string& udid);
// Where loads read and erases write: the backup folder when there is a
// complete backup, else the device folder itself (loads only).
std::string dataRoot(const VirtualDevice& device);

} // namespace BackupStore
} // namespace kz
