#pragma once

#include "DeviceClaim.h"
#include "VirtualDevice.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace kz {

class OperationTask;

// One arrival of a virtual device: shared by its IBaseDevice, its
// IPhoneScrubCore, the managers, items and tasks made from it. Lives until
// the process ends; after the removal attached() is false for good.
class DeviceSession {
public:
    explicit DeviceSession(VirtualDevice device);
    ~DeviceSession();

    const VirtualDevice& device() const { return m_device; }
    std::string udid() const { return m_device.udid(); }

    bool attached() const { return m_attached.load(); }
    // The removal: the session lets its claim go.
    void detach();

    // A correct DecryptBackup was given during this arrival.
    bool backupDecrypted() const { return m_decrypted.load(); }
    void setBackupDecrypted() { m_decrypted.store(true); }

    // Serialises the operations that change the device or its backup.
    std::recursive_mutex& operationMutex() { return m_opMutex; }

    // Puts right what an earlier run left in the device folder
    // (DeviceRepair); false while that cannot be finished, each call
    // trying again. Each new reason is logged once.
    bool repaired();
    // This process's claim on the device (DeviceClaim), taken when the
    // session holds none and kept from then while the device is attached;
    // null when refused (*reason and *code say why and how to fail).
    DeviceClaim::Ptr claim(std::string* reason, int* code);
    // The claim held now, null when none.
    DeviceClaim::Ptr heldClaim() const;
    // Keeps the claim of the arrival before a restart the library made.
    void keepClaim(DeviceClaim::Ptr claim);

    // Keeps a task alive until the process ends (tasks may run after a removal).
    OperationTask* keep(std::unique_ptr<OperationTask> task);

private:
    VirtualDevice m_device;
    std::atomic<bool> m_attached { true };
    std::atomic<bool> m_decrypted { false };
    std::recursive_mutex m_opMutex;
    std::mutex m_repairMutex;
    std::string m_repairFailure; // the last reason logged
    mutable std::mutex m_claimMutex; // guards m_claim and the changes of m_attached
    DeviceClaim::Ptr m_claim;
    std::mutex m_tasksMutex;
    std::vector<std::unique_ptr<OperationTask>> m_tasks;
};

using SessionPtr = std::shared_ptr<DeviceSession>;

} // namespace kz
