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

OperationTask* DeviceSession::keep(std::unique_ptr<OperationTask> task)
{
    std::lock_guard<std::mutex> lock(m_tasksMutex);
    m_tasks.push_back(std::move(task));
    return m_tasks.back().get();
}

bool DeviceSession::repaired()
{
    std::lock_guard<std::mutex> lock(m_repairMutex);
    std::string why;
    if (DeviceRepair::repair(m_device.folder(), &why)) {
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
