/*
 * Queues erase work on the controller, and queues nothing when no device is present. Kinds with a
 * plain id list go through postErase, which builds a single task from the type, the ids and the
 * report function; contacts, bookmarks and voice memos pass the report function alone. The two
 * WeChat kinds go through postWeChatErase, which builds a task per account and has to announce how
 * many will answer before it queues the first.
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

// The arguments go straight to the Task constructor, so each caller must give them in that
// constructor's order.
template <class Task, class... Args> void postErase(CController* pController, Args&&... args)
{
    // Asked before the task is built, so without a device no task is made and the report function
    // is not called from here.
    if (!pController->GetFirstScrubCore())
        return;
    pController->AddTask(new Task(std::forward<Args>(args)...));
}

// One task per account with identifiers, in ascending account order. The
// callbacks report once the last task that has an operation has answered,
// so a task that creates none cannot hold the report back.
template <class Task, class Callback>
void postWeChatErase(CController* pController, ERASE_TYPE eType,
    const CController::AccountIdMap& mapIds, CEraseDataTask::ReportFn pfnCallback)
{
    if (!pController->GetFirstScrubCore())
        return;
    // The tasks are collected first and queued later, because the number that will answer is known
    // only once all of them are built.
    QList<Task*> obLTasks;
    int nReporting = 0;
    for (auto it = mapIds.cbegin(); it != mapIds.cend(); ++it) {
        // An account without identifiers gets no task and is not counted.
        if (it.value().empty())
            continue;
        auto* pTask = new Task(eType, it.key(), it.value(), pfnCallback);
        if (pTask->HasOperation())
            ++nReporting;
        // A task without an operation is queued too, but not counted. With three accounts, one
        // having no ids and one whose task has no operation, two tasks are queued and the count is
        // 1.
        obLTasks.append(pTask);
    }
    // Must come before the first AddTask: a task may answer as soon as it is queued, and would
    // then be measured against an old count.
    Callback::setTaskNumber(nReporting);
    for (Task* pTask : obLTasks)
        pController->AddTask(pTask);
}

} // namespace

// This and the other operations with an id list differ only in the task class and the report
// function, which must belong to the same kind.
void CController::PostEraseSMSDataTask(ERASE_TYPE eType, const IdList& vIds)
{
    postErase<CEraseSMSDataTask>(this, eType, vIds, &CTaskCallback::OnEraseSMSDataTask);
}

void CController::PostEraseCallLogDataTask(ERASE_TYPE eType, const IdList& vIds)
{
    postErase<CEraseCallLogDataTask>(this, eType, vIds, &CTaskCallback::OnEraseCallLogDataTask);
}

void CController::PostEraseNoteDataTask(ERASE_TYPE eType, const IdList& vIds)
{
    postErase<CEraseNoteDataTask>(this, eType, vIds, &CTaskCallback::OnEraseNoteDataTask);
}

void CController::PostEraseSMSAttachmentTask(ERASE_TYPE eType, const IdList& vIds)
{
    postErase<CEraseSMSAttachmentTask>(this, eType, vIds, &CTaskCallback::OnEraseSMSAttachmentTask);
}

void CController::PostEraseNoteAttachmentTask(ERASE_TYPE eType, const IdList& vIds)
{
    postErase<CEraseNoteAttachmentTask>(
        this, eType, vIds, &CTaskCallback::OnEraseNoteAttachmentTask);
}

void CController::PostEraseSafariHistoryDataTask(ERASE_TYPE eType, const IdList& vIds)
{
    postErase<CEraseSafariHistoryDataTask>(
        this, eType, vIds, &CTaskCallback::OnEraseSafariHistoryDataTask);
}

void CController::PostEraseSafariCookieDataTask(ERASE_TYPE eType, const IdList& vIds)
{
    postErase<CEraseSafariCookieDataTask>(
        this, eType, vIds, &CTaskCallback::OnEraseSafariCookieDataTask);
}

void CController::PostEraseSafariCacheDataTask(ERASE_TYPE eType, const IdList& vIds)
{
    postErase<CEraseSafariCacheDataTask>(
        this, eType, vIds, &CTaskCallback::OnEraseSafariCacheDataTask);
}

void CController::PostErasePhotoAndVideoDataTask(ERASE_TYPE eType, const IdList& vIds)
{
    postErase<CErasePhotoAndVideoDataTask>(
        this, eType, vIds, &CTaskCallback::OnErasePhotoAndVideoDataTask);
}

void CController::PostEraseWhatsAppDataTask(ERASE_TYPE eType, const IdList& vIds)
{
    postErase<CEraseWhatsAppDataTask>(this, eType, vIds, &CTaskCallback::OnEraseWhatsAppDataTask);
}

// Attachments are erased by a task of their own with its own report; posting the data erase does
// not include them.
void CController::PostEraseWhatsAppAttachmentDataTask(ERASE_TYPE eType, const IdList& vIds)
{
    postErase<CEraseWhatsAppAttachmentDataTask>(
        this, eType, vIds, &CTaskCallback::OnEraseWhatsAppAttachmentDataTask);
}

void CController::PostEraseViberDataTask(ERASE_TYPE eType, const IdList& vIds)
{
    postErase<CEraseViberDataTask>(this, eType, vIds, &CTaskCallback::OnEraseViberDataTask);
}

void CController::PostEraseLineDataTask(ERASE_TYPE eType, const IdList& vIds)
{
    postErase<CEraseLineDataTask>(this, eType, vIds, &CTaskCallback::OnEraseLineDataTask);
}

void CController::PostEraseKikDataTask(ERASE_TYPE eType, const IdList& vIds)
{
    // Written before the device check, so the line appears in the log even when nothing is queued.
    UtilityTool::WriteToLogFile("Eraseing KikData");
    postErase<CEraseKikDataTask>(this, eType, vIds, &CTaskCallback::OnEraseKikDataTask);
}

void CController::PostEraseKikAttachmentDataTask(ERASE_TYPE eType, const IdList& vIds)
{
    postErase<CEraseKikAttachmentDataTask>(
        this, eType, vIds, &CTaskCallback::OnEraseKikAttachmentDataTask);
}

// The spelling differs between this operation and its task and report function, so a search for
// one does not find the other.
void CController::PostEraseCallendarDataTask(ERASE_TYPE eType, const IdList& vIds)
{
    postErase<CEraseCalendarDataTask>(this, eType, vIds, &CTaskCallback::OnEraseCalendarDataTask);
}

// Identifiers are grouped by account here, so one call may queue several tasks, where the id-list
// kinds queue one.
void CController::PostEraseWeChatDataTask(ERASE_TYPE eType, const AccountIdMap& mapIds)
{
    postWeChatErase<CEraseWeChatDataTask, CCtrlEraseWeChatDataCallback>(
        this, eType, mapIds, &CTaskCallback::OnEraseWeChatDataTask);
}

void CController::PostEraseWeChatAttachmentDataTask(ERASE_TYPE eType, const AccountIdMap& mapIds)
{
    // The account keys and the size of each id list are logged before the device check. Accounts
    // with no ids are listed as well, though they get no task.
    QStringList obLAccounts;
    for (auto it = mapIds.cbegin(); it != mapIds.cend(); ++it) {
        obLAccounts << QString::number(it.key());
        UtilityTool::WriteToLogFile(
            "vAttachment.size========================%d", static_cast<int>(it.value().size()));
    }
    // The joined text is a temporary that lives until the call ends, so the pointer from
    // qPrintable must not be kept for later.
    UtilityTool::WriteToLogFile(
        "obAccontID.keys()========================%s", qPrintable(obLAccounts.join(',')));
    postWeChatErase<CEraseWeChatAttachmentDataTask, CCtrlEraseWeChatAttachmentDataCallback>(
        this, eType, mapIds, &CTaskCallback::OnEraseWeChatAttachmentDataTask);
}

// Takes no type or ids, and neither do the two operations below, so the caller cannot narrow down
// what is erased.
void CController::PostEraseContactDataTask()
{
    postErase<CEraseContactDataTask>(this, &CTaskCallback::OnEraseContactDataTask);
}

void CController::PostEraseBookMarkDataTask()
{
    postErase<CEraseBooMarkDataTask>(this, &CTaskCallback::OnEraseBookMarkDataTask);
}

void CController::PostEraseVoiceMemosDataTask()
{
    postErase<CEraseVoiceMemoDataTask>(this, &CTaskCallback::OnEraseVoiceMemoDataTask);
}
