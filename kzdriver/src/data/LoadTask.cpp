/*
 * Runs a kind's read callback under the session's operation mutex, between two progress
 * notifications, and empties the kind when the load is stopped or the device is gone.
 */
#include "LoadTask.h"

#include "core/BackupStore.h"

namespace kz {

LoadTask::LoadTask(SessionPtr session, std::string operation,
    std::function<int(const std::string& root)> read, std::function<void()> clear,
    CCallBack* progress)
    : OperationTask(std::move(session), progress, std::move(operation))
    , m_read(std::move(read))
    , m_clear(std::move(clear))
{
}

int LoadTask::execute()
{
    std::lock_guard<std::recursive_mutex> lock(session()->operationMutex());
    const Step step = checkpoint(0);
    if (step == Failed) {
        // an armed failure stands for a kind that cannot be read
        m_clear();
        notify(CBT_FAILED, codeParam(failCode()));
        return failCode();
    }
    // The step is tested first, so a stopped load sends no progress.
    if (step != Go || notify(CBT_PROGRESS, 0, 1) == -1) {
        m_clear();
        return -1;
    }
    const int code = m_read(BackupStore::dataRoot(device()));
    // The read may already have published its items, so they are cleared again when the device has
    // gone meanwhile.
    if (!attached()) {
        m_clear();
        return -1;
    }
    if (code != 0) {
        notify(CBT_FAILED, codeParam(code));
        return code;
    }
    notify(CBT_PROGRESS, 1, 1);
    return 0;
}

} // namespace kz
