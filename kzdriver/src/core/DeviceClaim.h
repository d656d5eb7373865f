#pragma once

#include <Platform.h>

#include <memory>
#include <string>

namespace kz {

class ConfinedFolder;
class VirtualDevice;

// A process's claim on one device: while one program holds it, no other
// program changes the device or its backup. Every task that changes either
// takes it before its first change (OperationTask); the device's session
// keeps it from then until the device leaves for good (the restart after a
// restore is no leave), so one program drives a device from its first
// backup to the device's departure or the program's end.
//
// Two programs share a device when they share its folder (one devices
// root), and its backup when they share the backup cache (one home), so
// the claim is two locks: device.claim.lock in the device folder and
// <UDID>.claim.lock beside the device's folder in the backup cache. Both are
// platform::FileLocks: they end with their holder however it ends, and no
// started program (Teskavon) inherits them.
//
// Within a process every session and task of a device shares one claim.
class DeviceClaim {
public:
    using Ptr = std::shared_ptr<DeviceClaim>;

    static const char* const kDeviceLock; // "device.claim.lock"

    // The process's claim on the device, taken now when it holds none. Null
    // when another program holds the device or a lock cannot be made:
    // *reason then says why (the lock's path and its holder's process id, or
    // what stands in its place), *code the error code to end the refused
    // task with (KZE_INTERNAL; KZE_PC_STORAGE_FULL when the computer's disk
    // has no room for the lock file).
    static Ptr take(const VirtualDevice& device, std::string* reason, int* code);

    ~DeviceClaim();
    DeviceClaim(const DeviceClaim&) = delete;
    DeviceClaim& operator=(const DeviceClaim&) = delete;

private:
    explicit DeviceClaim(std::string key);
    // Takes one lock of the claim in a folder; an entry in its place that is
    // no lock file of ours (a folder, a link, a file with other names) is
    // removed without being followed, and the lock taken anew.
    static bool lockIn(const ConfinedFolder& folder, const std::string& name,
        platform::FileLock* lock, std::string* reason, int* code);

    std::string m_key;
    bool m_registered = false;
    platform::FileLock m_deviceLock;
    platform::FileLock m_cacheLock;
};

} // namespace kz
