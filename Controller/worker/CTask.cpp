/*
 * Owns a task's executor, runs it when BeforeRun agrees and deletes it with the task.
 */
#include "CTask.h"

#include "CController.h"
#include "CProcessUniversalTask.h"

CTask::~CTask()
{
    delete m_pProcessTask;
    m_pProcessTask = nullptr;
}

void CTask::ProcessTask()
{
    if (m_pProcessTask && BeforeRun())
        m_pProcessTask->ProcessTask();
}

IPhoneScrubCore* CTask::FirstScrubCore()
{
    return CController::GetInstance()->GetFirstScrubCore();
}

bool CTask::SetUniversalTask(ITask* pITask)
{
    if (!pITask)
        return false;
    auto* pExecutor = new CProcessUniversalTask;
    pExecutor->SetITask(pITask);
    // Replaces an earlier executor; a null operation returned above and left it in place.
    delete m_pProcessTask;
    m_pProcessTask = pExecutor;
    return true;
}
