/*
 * Connects each load task to its loader. A constructor names the loader type and hands its
 * arguments to BuildLoader, which creates the loader only when there is a first device. The chat
 * app kinds (WhatsApp, WeChat, Viber, Line and Kik) pass an ERASE_TYPE along with the report
 * function; the others pass the report function alone.
 */
#include "LoadDataTasks.h"

#include "CProcessLoadAddressBookTask.h"
#include "CProcessLoadBookMarkTask.h"
#include "CProcessLoadCallLogTask.h"
#include "CProcessLoadCallendarTask.h"
#include "CProcessLoadKikTask.h"
#include "CProcessLoadLineTask.h"
#include "CProcessLoadNoteTask.h"
#include "CProcessLoadPhotoAndVideoTask.h"
#include "CProcessLoadSMSTask.h"
#include "CProcessLoadSafariCacheTask.h"
#include "CProcessLoadSafariCookieTask.h"
#include "CProcessLoadSafariHistoryTask.h"
#include "CProcessLoadViberTask.h"
#include "CProcessLoadVoiceMemosTask.h"
#include "CProcessLoadWeChatTask.h"
#include "CProcessLoadWhatsAppTask.h"

// Runs before the derived constructor's body, so the kind is set even when no loader gets built.
CLoadDataTask::CLoadDataTask()
{
    SetTaskKind(TK_LOAD);
}

// Loader must be named at the call, while Args follow from the arguments. They are taken by value,
// so the loader's constructor receives copies and their order must match its parameters.
template <class Loader, class... Args> void CLoadDataTask::BuildLoader(Args... args)
{
    // The core is only tested here and not passed to the loader. Without a device m_pProcessTask
    // is left as the base class set it.
    if (FirstScrubCore())
        m_pProcessTask = new Loader(args...);
}

CLoadSMSDataTask::CLoadSMSDataTask(ReportFn pfnCallback)
{
    BuildLoader<CProcessLoadSMSTask>(pfnCallback);
}

CLoadAddressBookDataTask::CLoadAddressBookDataTask(ReportFn pfnCallback)
{
    BuildLoader<CProcessLoadAddressBookTask>(pfnCallback);
}

CLoadCallLogDataTask::CLoadCallLogDataTask(ReportFn pfnCallback)
{
    BuildLoader<CProcessLoadCallLogTask>(pfnCallback);
}

CLoadNoteDataTask::CLoadNoteDataTask(ReportFn pfnCallback)
{
    BuildLoader<CProcessLoadNoteTask>(pfnCallback);
}

CLoadSafariHistoryDataTask::CLoadSafariHistoryDataTask(ReportFn pfnCallback)
{
    BuildLoader<CProcessLoadSafariHistoryTask>(pfnCallback);
}

CLoadSafariCookieDataTask::CLoadSafariCookieDataTask(ReportFn pfnCallback)
{
    BuildLoader<CProcessLoadSafariCookieTask>(pfnCallback);
}

CLoadSafariCacheDataTask::CLoadSafariCacheDataTask(ReportFn pfnCallback)
{
    BuildLoader<CProcessLoadSafariCacheTask>(pfnCallback);
}

CLoadPhotoAndVideoDataTask::CLoadPhotoAndVideoDataTask(ReportFn pfnCallback)
{
    BuildLoader<CProcessLoadPhotoAndVideoTask>(pfnCallback);
}

CLoadCallendarDataTask::CLoadCallendarDataTask(ReportFn pfnCallback)
{
    BuildLoader<CProcessLoadCallendarTask>(pfnCallback);
}

CLoadBookMarkDataTask::CLoadBookMarkDataTask(ReportFn pfnCallback)
{
    BuildLoader<CProcessLoadBookMarkTask>(pfnCallback);
}

CLoadVoiceMemosDataTask::CLoadVoiceMemosDataTask(ReportFn pfnCallback)
{
    BuildLoader<CProcessLoadVoiceMemosTask>(pfnCallback);
}

// The type goes to the loader unchanged; no choice between existing and deleted records is made
// here.
CLoadWhatsAppDataTask::CLoadWhatsAppDataTask(ReportFn pfnCallback, ERASE_TYPE eType)
{
    BuildLoader<CProcessLoadWhatsAppTask>(pfnCallback, eType);
}

CLoadWeChatDataTask::CLoadWeChatDataTask(ReportFn pfnCallback, ERASE_TYPE eType)
{
    BuildLoader<CProcessLoadWeChatTask>(pfnCallback, eType);
}

CLoadViberDataTask::CLoadViberDataTask(ReportFn pfnCallback, ERASE_TYPE eType)
{
    BuildLoader<CProcessLoadViberTask>(pfnCallback, eType);
}

CLoadLineDataTask::CLoadLineDataTask(ReportFn pfnCallback, ERASE_TYPE eType)
{
    BuildLoader<CProcessLoadLineTask>(pfnCallback, eType);
}

CLoadKikDataTask::CLoadKikDataTask(ReportFn pfnCallback, ERASE_TYPE eType)
{
    BuildLoader<CProcessLoadKikTask>(pfnCallback, eType);
}
