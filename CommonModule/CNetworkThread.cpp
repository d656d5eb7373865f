#include "CNetworkThread.h"

#include "CNetworkTask.h"

#include <curl/curl.h>

#include <mutex>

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
    // Once per process, before any task can use libcurl; here rather than on
    // the thread that makes the queue, as loading the library takes a while.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_ALL); });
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
