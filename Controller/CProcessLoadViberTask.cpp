/*
 * Loads Viber chats into the global list. Load runs the library's load and then hands LoadChats
 * the pieces specific to Viber: how to build a chat, which messages to keep, how to build a
 * message, and the two date comparisons.
 */
#include "CProcessLoadViberTask.h"

#include <kzdriver/kzdriver.h>

#include "CGlobalData.h"

namespace {

// The chat's id is the address of the library's thread object, which is why the thread is taken by
// reference; a copy would give a different id.
VIBER_SMS makeChat(const IViberSmsThread& stThread)
{
    VIBER_SMS stChat;
    stChat.llId = reinterpret_cast<quint64>(&stThread);
    stChat.strAddress = QString::fromStdString(stThread.strAddress);
    stChat.ullExtra1 = stThread.ullExtra1;
    stChat.strTitle = QString::fromStdString(stThread.strTitle);
    stChat.strExtra1 = QString::fromStdString(stThread.strExtra1);
    stChat.strExtra2 = QString::fromStdString(stThread.strExtra2);
    return stChat;
}

// The numbered fields are carried over one to one. The message time is used twice, as text for
// display in strDate and as a number in tmDate.
VIBER_SMS_INFO makeMessage(const CViberSms& stSms)
{
    VIBER_SMS_INFO stMessage;
    stMessage.nExtra1 = stSms.nExtra1;
    stMessage.nExtra2 = stSms.nExtra2;
    stMessage.strDate = ChatDateText(stSms.strTime);
    stMessage.strExtra1 = QString::fromStdString(stSms.strExtra1);
    stMessage.strExtra2 = QString::fromStdString(stSms.strExtra2);
    stMessage.strDirection = QString::fromStdString(stSms.strDirection);
    stMessage.strExtra3 = QString::fromStdString(stSms.strExtra3);
    stMessage.strText = QString::fromStdString(stSms.strText);
    stMessage.bDeleted = stSms.nDeleted != 0;
    stMessage.nExtra3 = stSms.nExtra3;
    stMessage.strExtra4 = QString::fromStdString(stSms.strExtra4);
    stMessage.tmDate = ChatTimeSeconds(stSms.strTime);
    return stMessage;
}

} // namespace

CProcessLoadViberTask::CProcessLoadViberTask(ReportFn pfnCallback, ERASE_TYPE eType)
    : CProcessLoadChatTask(pfnCallback, eType, "CProcessLoadViberTask")
{
}

void CProcessLoadViberTask::ClearLists()
{
    // The whole list goes, whatever the erase type, so loading deleted chats replaces existing
    // ones loaded before, and the other way round.
    CGlobalData::GetInstance()->m_obLViberSms.clear();
}

CProcessLoadTask::LoadResult CProcessLoadViberTask::Load(IPrivacyDataManager* pRoot)
{
    IViberManager* pManager = nullptr;
    pRoot->GetViberManager(&pManager);
    if (!pManager || !RunLoad(pManager->LoadViberData(nullptr)))
        return LR_DONE;
    // Messages with an empty text do not pass this filter.
    const auto keep = [](const CViberSms& stSms) { return !stSms.strText.empty(); };
    return LoadChats(pManager, CGlobalData::GetInstance()->m_obLViberSms, makeChat, keep,
        makeMessage, CompareViberInByDate, CompareViberOutByDate);
}
