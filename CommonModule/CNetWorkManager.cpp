/*
 * Turns requests for pictures into download tasks, hands them to one queue thread and passes each
 * result on as a signal. The two helpers only pick the address and kind; CreateDownloadTask does
 * the rest, and its queued connection brings a result back to the thread this object lives in.
 */
#include "CNetWorkManager.h"

#include "CDefaultDownloadTask.h"
#include "CNetworkThread.h"
#include "ChatAppRecords.h"

CNetWorkManager* CNetWorkManager::m_pInitance = nullptr;

CNetWorkManager::CNetWorkManager()
{
    // Done before the queue thread starts, so no task of this queue is under way yet.
    CDefaultDownloadTask::RemoveLeftovers();
    m_pNetworkThread = new CNetworkThread(this);
}

CNetWorkManager* CNetWorkManager::GetInitance()
{
    if (!m_pInitance)
        m_pInitance = new CNetWorkManager();
    return m_pInitance;
}

void CNetWorkManager::CreateDownloadTask(int kind, const QString& url, void* receiver)
{
    auto* task = new CDefaultDownloadTask(CDefaultDownloadTask::DOWNLOAD_KIND(kind), url, receiver);
    // Connected before queueing, because a queued task may run and be deleted at once.
    connect(task, SIGNAL(SignalDownloadTaskEnd(bool, QString, void*)), this,
        SLOT(SlotDownloadEnd(bool, QString, void*)), Qt::QueuedConnection);
    // Runs and is deleted on the queue thread.
    task->moveToThread(m_pNetworkThread);
    m_pNetworkThread->AddTaskToQueue(task);
}

void CNetWorkManager::CreateImageDownloadTask(WeChatSession* session, void* receiver)
{
    // A null session still posts a task, with an empty address.
    CreateDownloadTask(CDefaultDownloadTask::DK_HEAD_IMAGE,
        session ? session->strHeadImageUrl : QString(), receiver);
}

void CNetWorkManager::CreateEmojiDownloadTask(WeChatSMSBase* message, void* receiver)
{
    CreateDownloadTask(
        CDefaultDownloadTask::DK_EMOJI, message ? message->strEmojiUrl : QString(), receiver);
}

void CNetWorkManager::SlotDownloadEnd(bool isSuccess, QString strImagePath, void* pTaskIndex)
{
    emit SignalDownloadEnd(isSuccess, strImagePath, pTaskIndex);
}
