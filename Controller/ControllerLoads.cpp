#include "CController.h"

// Posting operations of the data loads. Each builds its wrapper task
// (CLoad...DataTask, one file per class) when a device is present:
//     if (!GetFirstScrubCore()) return;
//     AddTask(new CLoadSMSDataTask(&CTaskCallback::OnLoadSMSDataTask));
// Until the loaders land these post nothing.

void CController::PostLoadAddressBookTask() { }

void CController::PostLoadSMSDataTask() { }

void CController::PostLoadCallLogDataTask() { }

void CController::PostLoadNoteDataTask() { }

void CController::PostLoadSafariHistoryDataTask() { }

void CController::PostLoadSafariCookieDataTask() { }

void CController::PostLoadSafariCacheDataTask() { }

void CController::PostLoadPhotoAndVideoDataTask() { }

void CController::PostLoadCallendarDataTask() { }

void CController::PostLoadBookMarkDataTask() { }

void CController::PostLoadVoiceMemosDataTask() { }

void CController::PostLoadWhatsAppDataTask(ERASE_TYPE) { }

void CController::PostLoadWeChatDataTask(ERASE_TYPE) { }

void CController::PostLoadViberDataTask(ERASE_TYPE) { }

void CController::PostLoadLineDataTask(ERASE_TYPE) { }

void CController::PostLoadKikDataTask(ERASE_TYPE) { }
