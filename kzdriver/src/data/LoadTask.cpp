#include "LoadTask.h"

#include "core/BackupStore.h"

namespace kz {

LoadTask::LoadTask(SessionPtr session, std::string operation,
    std::function<void(const std::string& root)> read, std::function<void()> clear,
    CCallBack* progress)
    : OperationTask(std::move(session), progress, std::move(operation))
    , m_read(std::move(read))
    , m_clear(std::move(clear))
{
}

int LoadTask::execute()
{
    std::lock_guard<std::recursive_mutex> lock(session()->operationMutex());
    if (checkpoint(0) != Go || notify(CBT_PROGRESS, 0, 1) == -1) {
        m_clear();
        return -1;
    }
    m_read(BackupStore::dataRoot(device()));
    if (!attached()) {
        m_clear();
        return -1;
    }
    notify(CBT_PROGRESS, 1, 1);
    return 0;
}

} // namespace kz
