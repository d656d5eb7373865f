#include "CController.h"

// Posting operations of the erase kinds. Each builds its erase task
// (CErase...Task, one file per class) with the kind's hub function when a
// device is present. The erase callbacks (CtrlEraseCallbacks.h) are ready.
// Until the erase tasks land these post nothing.

void CController::PostEraseSMSDataTask(ERASE_TYPE, const IdList&) { }

void CController::PostEraseCallLogDataTask(ERASE_TYPE, const IdList&) { }

void CController::PostEraseNoteDataTask(ERASE_TYPE, const IdList&) { }

void CController::PostEraseSMSAttachmentTask(ERASE_TYPE, const IdList&) { }

void CController::PostEraseNoteAttachmentTask(ERASE_TYPE, const IdList&) { }

void CController::PostEraseSafariHistoryDataTask(ERASE_TYPE, const IdList&) { }

void CController::PostEraseSafariCookieDataTask(ERASE_TYPE, const IdList&) { }

void CController::PostEraseSafariCacheDataTask(ERASE_TYPE, const IdList&) { }

void CController::PostErasePhotoAndVideoDataTask(ERASE_TYPE, const IdList&) { }

void CController::PostEraseWhatsAppDataTask(ERASE_TYPE, const IdList&) { }

void CController::PostEraseWhatsAppAttachmentDataTask(ERASE_TYPE, const IdList&) { }

void CController::PostEraseViberDataTask(ERASE_TYPE, const IdList&) { }

void CController::PostEraseLineDataTask(ERASE_TYPE, const IdList&) { }

void CController::PostEraseKikDataTask(ERASE_TYPE, const IdList&) { }

void CController::PostEraseKikAttachmentDataTask(ERASE_TYPE, const IdList&) { }

void CController::PostEraseCallendarDataTask(ERASE_TYPE, const IdList&) { }

void CController::PostEraseWeChatDataTask(ERASE_TYPE, const AccountIdMap&) { }

void CController::PostEraseWeChatAttachmentDataTask(ERASE_TYPE, const AccountIdMap&) { }

void CController::PostEraseContactDataTask() { }

void CController::PostEraseBookMarkDataTask() { }

void CController::PostEraseVoiceMemosDataTask() { }
