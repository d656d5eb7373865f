#pragma once

#include "ConfinedFolder.h"
#include "DeviceState.h"

#include <functional>
#include <string>
#include <vector>

namespace kz {

// A virtual device: a folder below the devices root.
//   device.ini   identity and state (DeviceState)
//   faults       armed faults (FaultControl)
//   data/        one SQLite database per kind
//   media/ apps/ files/   the device's real files
// Cheap to copy; every call reads the disk, so other processes' changes
// (vdevice) are seen at once.
class VirtualDevice {
public:
    explicit VirtualDevice(std::string folder);

    const std::string& folder() const { return m_folder; }
    std::string udid() const; // the folder name
    std::string stateFile() const;
    std::string faultFile() const;
    std::string dataDir() const; // folder/data
    std::string mediaDir() const; // folder/media
    std::string appsDir() const; // folder/apps
    std::string filesDir() const; // folder/files

    // Names of the folders that hold user data, relative to the device folder
    // and to a backup: "data", "media", "apps", "files".
    static const std::vector<std::string>& userDataFolders();

    bool exists() const;
    DeviceState readState() const;
    bool writeState(const DeviceState& state) const;
    // Read, change and write under the device's lock file (safe against vdevice).
    bool updateState(const std::function<void(DeviceState&)>& change) const;

    // Bytes of every file of the user-data folders.
    unsigned long long usedBytes() const;
    // Capacity less usedBytes(), 0 when full.
    unsigned long long freeBytes() const;

private:
    std::string m_folder;
};

// The folder that holds the virtual devices: KZDRIVER_DEVICES_ROOT when set
// and not empty, else platform::userDataDir() + "/kzdriver/devices".
std::string devicesRoot();
// Device folders (those with a device.ini) below the root, sorted by name.
std::vector<VirtualDevice> listDevices(const std::string& root = devicesRoot());
// Every entry of the user-data folders below root (a device folder or a
// backup; ConfinedFolder::entries), and the bytes of their regular files.
std::vector<ConfinedFolder::File> userDataEntries(const std::string& root);
unsigned long long userDataBytes(const std::string& root);

} // namespace kz
