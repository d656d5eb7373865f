/*
 * Runs an erase body on the device's backup folder while holding the session's operation mutex,
 * and turns the outcome into one code that is both notified and returned.
 */
#include "EraseTask.h"

#include "core/BackupStore.h"

namespace kz {

EraseTask::EraseTask(SessionPtr session, CCallBack* cb, std::string operation, Body body)
    : OperationTask(std::move(session), cb, std::move(operation))
    , m_body(std::move(body))
{
}

int EraseTask::execute()
{
    int code = 0;
    {
        // The inner block releases this lock before the final notification calls out to the
        // client.
        std::lock_guard<std::recursive_mutex> lock(session()->operationMutex());
        code = checkpointCode(0);
        if (code == 0 && !BackupStore::hasBackup(device().udid()))
            code = KZE_INTERNAL;
        if (code == 0)
            code = m_body(BackupStore::backupDir(device().udid()));
        // A device that went away during the body turns a finished erase into a failure; nothing
        // here undoes the body's changes.
        if (code == 0 && !attached())
            code = KZE_DEVICE_ERROR;
    }
    // the answer to the final notification does not matter
    if (code == 0)
        notify(CBT_SUCCESS);
    else
        notify(CBT_FAILED, codeParam(code));
    return code;
}

} // namespace kz
