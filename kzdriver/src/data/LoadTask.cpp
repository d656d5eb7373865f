#include "LoadTask.h"

#include "core/BackupStore.h"

namespace kz {

LoadTask::LoadTask(SessionPtr session, std::string operation,
    std::function<void(const std::string& root)> read, std::function<void()> clear)
    : OperationTask(std::move(session), nullptr, std::move(operation))
    , m_read(std::move(read))
    , m_clear(std::move(clear))
{
}

int LoadTask::execute()
{
    std::lock_guard<std::recursive_mutex> lock(session()->operationMutex());
    if (checkpoint(0) != Go) {
        m_clear();
        return -1;
    }
    m_read(BackupStore::dataRoot(device()));
    if (!attached()) {
        m_clear();
        return -1;
    }
    return 0;
}

} // namespace kz
