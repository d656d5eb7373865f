/*
 * Fills the global Viber chat list from the device library. Load asks the root for the Viber
 * manager, runs its data load, then hands LoadChats the global list, a chat and a message
 * converter, a message filter and two newest-first orders. The converters share their field
 * copying with other chat apps through LoaderTools; makeMessage adds the fields copied for Viber
 * alone.
 */
#include "CProcessLoadViberTask.h"

#include <kzdriver/kzdriver.h>

#include "CGlobalData.h"
#include "LoaderTools.h"

namespace {

// CopyCommonChatFields sets llId to the address of stThread, so the id identifies the library's
// own thread object and not a temporary copy.
VIBER_SMS makeChat(const IViberSmsThread& stThread)
{
    VIBER_SMS stChat;
    CopyCommonChatFields(stThread, stChat);
    return stChat;
}

VIBER_SMS_INFO makeMessage(const CViberSms& stSms)
{
    VIBER_SMS_INFO stMessage;
    CopyChatMessageFields(stSms, stMessage);
    stMessage.strExtra2 = QString::fromStdString(stSms.strExtra2);
    stMessage.strDirection = QString::fromStdString(stSms.strDirection);
    stMessage.strExtra3 = QString::fromStdString(stSms.strExtra3);
    stMessage.nExtra3 = stSms.nExtra3;
    stMessage.strExtra4 = QString::fromStdString(stSms.strExtra4);
    return stMessage;
}

} // namespace

CProcessLoadViberTask::CProcessLoadViberTask(ReportFn pfnCallback, ERASE_TYPE eType)
    : CProcessLoadChatTask(pfnCallback, eType, "CProcessLoadViberTask")
{
}

void CProcessLoadViberTask::ClearLists()
{
    CGlobalData::GetInstance()->m_obLViberSms.clear();
}

CProcessLoadTask::LoadResult CProcessLoadViberTask::Load(IPrivacyDataManager* pRoot)
{
    IViberManager* pManager = nullptr;
    pRoot->GetViberManager(&pManager);
    // The manager is tested first because the load is called through it. A missing manager and a
    // failed load both end as LR_DONE, with nothing added to the list here.
    if (!pManager || !RunLoad(pManager->LoadViberData(nullptr)))
        return LR_DONE;
    // Only the text counts: a message with empty text fails this test whatever its other fields
    // hold.
    const auto keep = [](const CViberSms& stSms) { return !stSms.strText.empty(); };
    return LoadChats(pManager, CGlobalData::GetInstance()->m_obLViberSms, makeChat, keep,
        makeMessage, CompareViberInByDate, CompareViberOutByDate);
}
