/*
 * Holds the state shared by one arrival of a device: its claim, its tasks and the outcome of its
 * last repair, each under a mutex of its own. Claims are taken on demand and cached until detach,
 * which clears the attached flag and the cached claim under one lock, so no later call can cache a
 * claim again.
 */
#include "DeviceSession.h"

#include "DeviceRepair.h"
#include "OperationTask.h"

#include <QtGlobal>

namespace kz {

DeviceSession::DeviceSession(VirtualDevice device)
    : m_device(std::move(device))
{
}

DeviceSession::~DeviceSession() = default;

void DeviceSession::detach()
{
    // Declared outside the locked block, so the session's reference is dropped only after
    // m_claimMutex is released.
    DeviceClaim::Ptr claim;
    {
        std::lock_guard<std::mutex> lock(m_claimMutex);
        m_attached.store(false);
        claim.swap(m_claim);
    }
    // a task still running holds the claim until it ends
}

DeviceClaim::Ptr DeviceSession::claim(std::string* reason, int* code)
{
    std::lock_guard<std::mutex> lock(m_claimMutex);
    // With a claim already held, reason and code are left untouched.
    if (m_claim)
        return m_claim;
    DeviceClaim::Ptr claim = DeviceClaim::take(m_device, reason, code);
    // after the removal a claim lasts only as long as the task that took it
    if (claim && m_attached.load())
        m_claim = claim;
    return claim;
}

DeviceClaim::Ptr DeviceSession::heldClaim() const
{
    std::lock_guard<std::mutex> lock(m_claimMutex);
    return m_claim;
}

void DeviceSession::keepClaim(DeviceClaim::Ptr claim)
{
    std::lock_guard<std::mutex> lock(m_claimMutex);
    if (m_attached.load() && !m_claim)
        m_claim = std::move(claim);
}

OperationTask* DeviceSession::keep(std::unique_ptr<OperationTask> task)
{
    std::lock_guard<std::mutex> lock(m_tasksMutex);
    // The vector owns pointers, so its growth never moves a task and earlier returned pointers
    // stay valid.
    m_tasks.push_back(std::move(task));
    return m_tasks.back().get();
}

bool DeviceSession::repaired()
{
    std::lock_guard<std::mutex> lock(m_repairMutex);
    std::string why;
    if (DeviceRepair::repair(m_device.folder(), &why)) {
        // Forgetting the reason lets the same failure be logged again if it returns after a
        // success.
        m_repairFailure.clear();
        return true;
    }
    if (why != m_repairFailure) {
        qWarning("kzdriver: device folder %s: what an earlier run left cannot be put right: %s;"
                 " work on the device fails with 1022 until it can (the folder must be"
                 " writable, and no other run may hold its work lock)",
            m_device.folder().c_str(), why.c_str());
        m_repairFailure = why;
    }
    return false;
}

} // namespace kz
