/*
 * Runs queued tasks on a worker thread that sleeps while the queue is empty. The mutex guards the
 * queue, the run flag and the running kind, but is not held while a task runs, so posting never
 * waits for one.
 */
#include "CCtrlThread.h"

#include "CTask.h"

CCtrlThread::CCtrlThread()
{
    start(QThread::InheritPriority);
}

CCtrlThread::~CCtrlThread()
{
    // Only destroyed once the loop has ended (see Shutdown).
    for (CTask* pTask : m_lstTask)
        delete pTask;
}

void CCtrlThread::AddTaskToList(CTask* pTask)
{
    if (!pTask)
        return;
    {
        QMutexLocker obLock(&m_obMutex);
        if (!m_bRun) {
            // After Shutdown no loop would take the task, and ownership has already passed here.
            delete pTask;
            return;
        }
        m_lstTask.push_back(pTask);
    }
    m_obWaitCondition.wakeOne();
}

int CCtrlThread::GetActiveTaskKinds() const
{
    QMutexLocker obLock(&m_obMutex);
    int nKinds = m_nRunningKind;
    for (const CTask* pTask : m_lstTask)
        nKinds |= pTask->GetTaskKind();
    return nKinds;
}

bool CCtrlThread::Shutdown(unsigned long nTimeoutMs)
{
    std::list<CTask*> lstDropped;
    {
        QMutexLocker obLock(&m_obMutex);
        m_bRun = false;
        lstDropped.swap(m_lstTask);
    }
    m_obWaitCondition.wakeAll();
    for (CTask* pTask : lstDropped)
        delete pTask;
    return wait(nTimeoutMs);
}

void CCtrlThread::run()
{
    for (;;) {
        CTask* pTask = nullptr;
        {
            QMutexLocker obLock(&m_obMutex);
            // Tested again after each wake-up, since a wait may end without a task.
            while (m_bRun && m_lstTask.empty())
                m_obWaitCondition.wait(&m_obMutex);
            if (!m_bRun)
                return;
            pTask = m_lstTask.front();
            m_lstTask.pop_front();
            // Set under the same lock as the removal, so GetActiveTaskKinds never misses a task
            // between queue and run.
            m_nRunningKind = pTask->GetTaskKind();
        }
        pTask->ProcessTask();
        delete pTask;
        QMutexLocker obLock(&m_obMutex);
        m_nRunningKind = 0;
    }
}
