#include "CNetworkThread.h"

#include "CNetworkTask.h"

CNetworkThread::CNetworkThread(QObject* parent)
    : QThread(parent)
{
    start();
}

void CNetworkThread::AddTaskToQueue(CNetworkTask* task)
{
    QMutexLocker lock(&m_mutex);
    m_listTask.append(task);
    m_condition.wakeOne();
}

void CNetworkThread::run()
{
    while (m_bRunning) {
        CNetworkTask* task = nullptr;
        {
            QMutexLocker lock(&m_mutex);
            while (m_listTask.isEmpty())
                m_condition.wait(&m_mutex);
            task = m_listTask.takeFirst();
        }
        task->DoTask();
        delete task;
    }
    QMutexLocker lock(&m_mutex);
    qDeleteAll(m_listTask);
    m_listTask.clear();
}
