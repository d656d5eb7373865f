/*
 * Turns picture requests from views into download tasks and passes each result on under the tag it
 * was posted with. Post wraps the details in a Request and hands its address to the manager;
 * PostImageLoadTask gets that address back, updates the record if allowed and emits the signal.
 * The set of open requests links the two steps.
 */
#include "CHeadDownload.h"

#include "CDefaultDownloadTask.h"
#include "CNetWorkManager.h"
#include "ChatAppRecords.h"

CHeadDownload* CHeadDownload::m_pInitance = nullptr;

CHeadDownload* CHeadDownload::GetInitance()
{
    if (!m_pInitance)
        m_pInitance = new CHeadDownload();
    return m_pInitance;
}

void CHeadDownload::Post(
    int kind, const QString& url, void* tag, QObject* tracked, QString* pathField)
{
    CNetWorkManager* manager = CNetWorkManager::GetInitance();
    // Connected once, before the first task is created, so no result can come before the slot is
    // listening.
    if (!m_bRelayConnected) {
        connect(manager, SIGNAL(SignalDownloadEnd(bool, QString, void*)), this,
            SLOT(PostImageLoadTask(bool, QString, void*)));
        m_bRelayConnected = true;
    }
    auto* request = new Request;
    request->pTag = tag;
    request->pReceiver = tracked;
    // Kept apart from the pointer, because a QPointer turns null when its object dies and would
    // then look like an untracked request.
    request->bTracked = tracked != nullptr;
    // A living receiver is the only sign that the record still exists, so the record must live at
    // least as long as the receiver.
    request->pPathField = tracked ? pathField : nullptr;
    m_setRequests.insert(request);
    manager->CreateDownloadTask(kind, url, request);
}

void CHeadDownload::PostDownloadWeChatHeadImageTask(WeChatSession* session, QObject* receiver)
{
    Post(CDefaultDownloadTask::DK_HEAD_IMAGE, session ? session->strHeadImageUrl : QString(),
        receiver, receiver, session ? &session->strHeadImagePath : nullptr);
}

void CHeadDownload::PostDownloadWeChatEmojiTask(WeChatSMSBase* message, QObject* receiver)
{
    Post(CDefaultDownloadTask::DK_EMOJI, message ? message->strEmojiUrl : QString(), receiver,
        receiver, message ? &message->strEmojiPath : nullptr);
}

// The pointer's static type picks the overload: a QObject pointer is tracked, a void pointer is
// not.
void CHeadDownload::PostDownloadWeChatHeadImageTask(WeChatSession* session, void* receiver)
{
    Post(CDefaultDownloadTask::DK_HEAD_IMAGE, session ? session->strHeadImageUrl : QString(),
        receiver, nullptr, nullptr);
}

void CHeadDownload::PostDownloadWeChatEmojiTask(WeChatSMSBase* message, void* receiver)
{
    Post(CDefaultDownloadTask::DK_EMOJI, message ? message->strEmojiUrl : QString(), receiver,
        nullptr, nullptr);
}

void CHeadDownload::PostImageLoadTask(bool isSuccess, QString strImagePath, void* pTaskIndex)
{
    // The address is cast only after it is found in the set, so an unknown or repeated result is
    // dropped.
    if (!m_setRequests.remove(pTaskIndex))
        return;
    auto* request = static_cast<Request*>(pTaskIndex);
    const bool alive = !request->bTracked || !request->pReceiver.isNull();
    if (alive && request->bTracked && isSuccess && request->pPathField)
        *request->pPathField = strImagePath;
    void* tag = request->pTag;
    delete request;
    if (alive)
        emit SignalImageLoadEnd(isSuccess, strImagePath, tag);
}
