/*
 * Queues one load task per call, built with the hub function it reports through. The methods
 * differ in the task class and that function; the five chat app loads also pass an erase type.
 * They return nothing, so a caller cannot tell from the call whether a task was queued. The hub
 * functions carry no data: their signal says that the load reported, not what it found.
 */
#include "CController.h"

#include "CTaskCallback.h"
#include "LoadDataTasks.h"

// Posting operations of the data loads: each posts its load task when a
// device is present.

void CController::PostLoadSMSDataTask()
{
    // Checked before the task is built, so without a device there is no task to delete and no
    // signal will come.
    if (!GetFirstScrubCore())
        return;
    // AddTask takes the task over; nothing here deletes it.
    AddTask(new CLoadSMSDataTask(&CTaskCallback::OnLoadSMSDataTask));
}

void CController::PostLoadAddressBookTask()
{
    if (!GetFirstScrubCore())
        return;
    AddTask(new CLoadAddressBookDataTask(&CTaskCallback::OnLoadAddressBookDataTask));
}

void CController::PostLoadCallLogDataTask()
{
    if (!GetFirstScrubCore())
        return;
    AddTask(new CLoadCallLogDataTask(&CTaskCallback::OnLoadCallLogDataTask));
}

void CController::PostLoadNoteDataTask()
{
    if (!GetFirstScrubCore())
        return;
    AddTask(new CLoadNoteDataTask(&CTaskCallback::OnLoadNoteDataTask));
}

void CController::PostLoadSafariHistoryDataTask()
{
    if (!GetFirstScrubCore())
        return;
    AddTask(new CLoadSafariHistoryDataTask(&CTaskCallback::OnLoadSafariHistoryDataTask));
}

void CController::PostLoadSafariCookieDataTask()
{
    if (!GetFirstScrubCore())
        return;
    AddTask(new CLoadSafariCookieDataTask(&CTaskCallback::OnLoadSafariCookieDataTask));
}

void CController::PostLoadSafariCacheDataTask()
{
    if (!GetFirstScrubCore())
        return;
    AddTask(new CLoadSafariCacheDataTask(&CTaskCallback::OnLoadSafariCacheDataTask));
}

void CController::PostLoadPhotoAndVideoDataTask()
{
    if (!GetFirstScrubCore())
        return;
    AddTask(new CLoadPhotoAndVideoDataTask(&CTaskCallback::OnLoadPhotoAndVideoDataTask));
}

void CController::PostLoadCallendarDataTask()
{
    if (!GetFirstScrubCore())
        return;
    // The spelling Callendar runs through method, task and hub function here, while the erase side
    // has CEraseCalendarDataTask.
    AddTask(new CLoadCallendarDataTask(&CTaskCallback::OnLoadCallendarDataTask));
}

void CController::PostLoadBookMarkDataTask()
{
    if (!GetFirstScrubCore())
        return;
    AddTask(new CLoadBookMarkDataTask(&CTaskCallback::OnLoadBookMarkDataTask));
}

void CController::PostLoadVoiceMemosDataTask()
{
    if (!GetFirstScrubCore())
        return;
    AddTask(new CLoadVoiceMemosDataTask(&CTaskCallback::OnLoadVoiceMemosDataTask));
}

void CController::PostLoadWhatsAppDataTask(ERASE_TYPE eType)
{
    if (!GetFirstScrubCore())
        return;
    // The type goes after the hub function here, whereas the erase tasks take it first.
    AddTask(new CLoadWhatsAppDataTask(&CTaskCallback::OnLoadWhatsAppDataTask, eType));
}

void CController::PostLoadWeChatDataTask(ERASE_TYPE eType)
{
    if (!GetFirstScrubCore())
        return;
    // A single task covers the load whatever the number of accounts, unlike the erase, which posts
    // one per account.
    AddTask(new CLoadWeChatDataTask(&CTaskCallback::OnLoadWeChatDataTask, eType));
}

void CController::PostLoadViberDataTask(ERASE_TYPE eType)
{
    if (!GetFirstScrubCore())
        return;
    AddTask(new CLoadViberDataTask(&CTaskCallback::OnLoadViberDataTask, eType));
}

void CController::PostLoadLineDataTask(ERASE_TYPE eType)
{
    if (!GetFirstScrubCore())
        return;
    AddTask(new CLoadLineDataTask(&CTaskCallback::OnLoadLineDataTask, eType));
}

void CController::PostLoadKikDataTask(ERASE_TYPE eType)
{
    if (!GetFirstScrubCore())
        return;
    AddTask(new CLoadKikDataTask(&CTaskCallback::OnLoadKikDataTask, eType));
}
