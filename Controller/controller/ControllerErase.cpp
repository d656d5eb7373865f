/*
 * Turns an erase request into tasks on the worker's queue and says whether a report will follow.
 * The public methods differ in the task class and the hub function they name, and two helpers do
 * the work: postErase queues one task for a list of identifiers or a whole kind, postWeChatErase
 * one per account. Without a device both return false before building anything, so a caller that
 * waits for a report must check the result. A task without a library operation is queued all the
 * same but does not count as reporting.
 */
#include "CController.h"

#include <QStringList>

#include <utility>

#include "CTaskCallback.h"
#include "CtrlEraseCallbacks.h"
#include "CtrlEraseTasks.h"
#include "UtilityTool.h"

// Posting operations of the erase kinds: each builds its erase task with
// the kind's hub function when a device is present.

namespace {

// True when the task has a library operation, so that its report will come.
template <class Task, class... Args> bool postErase(CController* pController, Args&&... args)
{
    if (!pController->GetFirstScrubCore())
        return false;
    Task* pTask = new Task(std::forward<Args>(args)...);
    // Asked before queueing, because from AddTask on the worker may run the task at any moment.
    const bool bOperation = pTask->HasOperation();
    pController->AddTask(pTask);
    return bOperation;
}

// One task per account with identifiers, in ascending account order. The
// callbacks report once the last task that has an operation has answered,
// so a task that creates none cannot hold the report back.
// True when at least one account's task has an operation.
template <class Task, class Callback>
bool postWeChatErase(CController* pController, ERASE_TYPE eType,
    const CController::AccountIdMap& mapIds, CEraseDataTask::ReportFn pfnCallback)
{
    // Left before setTaskNumber, so a request without a device does not disturb the count of an
    // earlier one.
    if (!pController->GetFirstScrubCore())
        return false;
    QList<Task*> obLTasks;
    int nReporting = 0;
    for (auto it = mapIds.cbegin(); it != mapIds.cend(); ++it) {
        // An account with an empty list gets no task. With {5: [1, 2], 7: [], 9: [3]} tasks are
        // built for 5 and 9, and if both have an operation the count is 2.
        if (it.value().empty())
            continue;
        auto* pTask = new Task(eType, it.key(), it.value(), pfnCallback);
        if (pTask->HasOperation())
            ++nReporting;
        obLTasks.append(pTask);
    }
    // All tasks are built first, since the count must be final before the first is queued: a quick
    // answer would otherwise be measured against an old or partial number.
    Callback::setTaskNumber(nReporting);
    for (Task* pTask : obLTasks)
        pController->AddTask(pTask);
    // False does not mean that the queue is unchanged: tasks without an operation were still
    // added.
    return nReporting > 0;
}

} // namespace

bool CController::PostEraseSMSDataTask(ERASE_TYPE eType, const IdList& vIds)
{
    // The type and the identifiers go to the task constructor as given; an empty list is not
    // turned away here, unlike the empty accounts in postWeChatErase.
    return postErase<CEraseSMSDataTask>(this, eType, vIds, &CTaskCallback::OnEraseSMSDataTask);
}

bool CController::PostEraseCallLogDataTask(ERASE_TYPE eType, const IdList& vIds)
{
    return postErase<CEraseCallLogDataTask>(
        this, eType, vIds, &CTaskCallback::OnEraseCallLogDataTask);
}

bool CController::PostEraseNoteDataTask(ERASE_TYPE eType, const IdList& vIds)
{
    return postErase<CEraseNoteDataTask>(this, eType, vIds, &CTaskCallback::OnEraseNoteDataTask);
}

bool CController::PostEraseSMSAttachmentTask(ERASE_TYPE eType, const IdList& vIds)
{
    // Attachments have a task and a hub function of their own, so their report arrives apart from
    // that of the messages.
    return postErase<CEraseSMSAttachmentTask>(
        this, eType, vIds, &CTaskCallback::OnEraseSMSAttachmentTask);
}

bool CController::PostEraseNoteAttachmentTask(ERASE_TYPE eType, const IdList& vIds)
{
    return postErase<CEraseNoteAttachmentTask>(
        this, eType, vIds, &CTaskCallback::OnEraseNoteAttachmentTask);
}

bool CController::PostEraseSafariHistoryDataTask(ERASE_TYPE eType, const IdList& vIds)
{
    return postErase<CEraseSafariHistoryDataTask>(
        this, eType, vIds, &CTaskCallback::OnEraseSafariHistoryDataTask);
}

bool CController::PostEraseSafariCookieDataTask(ERASE_TYPE eType, const IdList& vIds)
{
    return postErase<CEraseSafariCookieDataTask>(
        this, eType, vIds, &CTaskCallback::OnEraseSafariCookieDataTask);
}

bool CController::PostEraseSafariCacheDataTask(ERASE_TYPE eType, const IdList& vIds)
{
    return postErase<CEraseSafariCacheDataTask>(
        this, eType, vIds, &CTaskCallback::OnEraseSafariCacheDataTask);
}

bool CController::PostErasePhotoAndVideoDataTask(ERASE_TYPE eType, const IdList& vIds)
{
    return postErase<CErasePhotoAndVideoDataTask>(
        this, eType, vIds, &CTaskCallback::OnErasePhotoAndVideoDataTask);
}

bool CController::PostEraseWhatsAppDataTask(ERASE_TYPE eType, const IdList& vIds)
{
    return postErase<CEraseWhatsAppDataTask>(
        this, eType, vIds, &CTaskCallback::OnEraseWhatsAppDataTask);
}

bool CController::PostEraseWhatsAppAttachmentDataTask(ERASE_TYPE eType, const IdList& vIds)
{
    return postErase<CEraseWhatsAppAttachmentDataTask>(
        this, eType, vIds, &CTaskCallback::OnEraseWhatsAppAttachmentDataTask);
}

bool CController::PostEraseViberDataTask(ERASE_TYPE eType, const IdList& vIds)
{
    return postErase<CEraseViberDataTask>(this, eType, vIds, &CTaskCallback::OnEraseViberDataTask);
}

bool CController::PostEraseLineDataTask(ERASE_TYPE eType, const IdList& vIds)
{
    return postErase<CEraseLineDataTask>(this, eType, vIds, &CTaskCallback::OnEraseLineDataTask);
}

bool CController::PostEraseKikDataTask(ERASE_TYPE eType, const IdList& vIds)
{
    // Logged before the device check, so the line also appears when nothing is posted.
    UtilityTool::WriteToLogFile("Eraseing KikData");
    return postErase<CEraseKikDataTask>(this, eType, vIds, &CTaskCallback::OnEraseKikDataTask);
}

bool CController::PostEraseKikAttachmentDataTask(ERASE_TYPE eType, const IdList& vIds)
{
    return postErase<CEraseKikAttachmentDataTask>(
        this, eType, vIds, &CTaskCallback::OnEraseKikAttachmentDataTask);
}

bool CController::PostEraseCallendarDataTask(ERASE_TYPE eType, const IdList& vIds)
{
    return postErase<CEraseCalendarDataTask>(
        this, eType, vIds, &CTaskCallback::OnEraseCalendarDataTask);
}

bool CController::PostEraseWeChatDataTask(ERASE_TYPE eType, const AccountIdMap& mapIds)
{
    // The second template argument names the class whose setTaskNumber receives the count; it has
    // to be of the same kind as the task and the hub function.
    return postWeChatErase<CEraseWeChatDataTask, CCtrlEraseWeChatDataCallback>(
        this, eType, mapIds, &CTaskCallback::OnEraseWeChatDataTask);
}

bool CController::PostEraseWeChatAttachmentDataTask(ERASE_TYPE eType, const AccountIdMap& mapIds)
{
    QStringList obLAccounts;
    // Gathered for the log alone: accounts with an empty list are logged too, though they get no
    // task.
    for (auto it = mapIds.cbegin(); it != mapIds.cend(); ++it) {
        obLAccounts << QString::number(it.key());
        UtilityTool::WriteToLogFile(
            "vAttachment.size========================%d", static_cast<int>(it.value().size()));
    }
    UtilityTool::WriteToLogFile(
        "obAccontID.keys()========================%s", qPrintable(obLAccounts.join(',')));
    return postWeChatErase<CEraseWeChatAttachmentDataTask, CCtrlEraseWeChatAttachmentDataCallback>(
        this, eType, mapIds, &CTaskCallback::OnEraseWeChatAttachmentDataTask);
}

bool CController::PostEraseContactDataTask()
{
    // No type and no identifiers: the task is built from the hub function alone, as for bookmarks
    // and voice memos below.
    return postErase<CEraseContactDataTask>(this, &CTaskCallback::OnEraseContactDataTask);
}

bool CController::PostEraseBookMarkDataTask()
{
    return postErase<CEraseBooMarkDataTask>(this, &CTaskCallback::OnEraseBookMarkDataTask);
}

bool CController::PostEraseVoiceMemosDataTask()
{
    return postErase<CEraseVoiceMemoDataTask>(this, &CTaskCallback::OnEraseVoiceMemoDataTask);
}
