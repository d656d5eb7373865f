#include "DeviceSession.h"

#include "OperationTask.h"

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

} // namespace kz
