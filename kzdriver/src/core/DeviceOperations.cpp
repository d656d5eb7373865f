/*
 * Makes the tasks that work on one device. Every creator hands the session and the caller's
 * callback to makeTask and differs only in the task type and the argument it adds, so all tasks
 * made here share one session's state.
 */
#include "DeviceOperations.h"

#include "BackupTask.h"
#include "EraseAllStageTask.h"
#include "FillTask.h"
#include "RestoreTask.h"

namespace kz {

DeviceOperations::DeviceOperations(SessionPtr session)
    : m_session(std::move(session))
{
}

ITask* DeviceOperations::CreateBackupTask(CCallBack* cb)
{
    return makeTask<BackupTask>(m_session, cb);
}

ITask* DeviceOperations::CreateRestoreTask(int nRestoreType, CCallBack* cb)
{
    // The restore type goes through as given; no value is refused here.
    return makeTask<RestoreTask>(m_session, cb, nRestoreType);
}

ITask* DeviceOperations::CreateFillTask(CCallBack* cb)
{
    return makeTask<FillTask>(m_session, cb);
}

ITask* DeviceOperations::CreateStage1Task(CCallBack* cb)
{
    // The last argument is the stage number.
    return makeTask<EraseAllStageTask>(m_session, cb, 1);
}

ITask* DeviceOperations::CreateStage2Task(CCallBack* cb)
{
    return makeTask<EraseAllStageTask>(m_session, cb, 2);
}

ITask* DeviceOperations::CreateStage3Task(CCallBack* cb)
{
    return makeTask<EraseAllStageTask>(m_session, cb, 3);
}

ITask* DeviceOperations::CreateStage4Task(CCallBack* cb)
{
    return makeTask<EraseAllStageTask>(m_session, cb, 4);
}

} // namespace kz
