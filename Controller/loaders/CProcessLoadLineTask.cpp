/*
 * Refills the store's LINE conversation list. Load runs the library's load object and then leaves
 * the walk over threads and messages to LoadChats, handing it the target list, makeChat for the
 * thread fields, keep to choose messages and makeMessage to convert them. There is no second list,
 * so the result of LoadChats is the result of the load.
 */
#include "CProcessLoadLineTask.h"

#include <kzdriver/kzdriver.h>

#include "CDeviceTime.h"
#include "CGlobalData.h"
#include "CommonTools.h"
#include "LoaderTools.h"

namespace {

LINE_SMS makeChat(const ILineSmsThread& stThread)
{
    LINE_SMS stChat;
    CopyChatFields(stThread, stChat);
    return stChat;
}

LINE_SMS_INFO makeMessage(const CLineSms& stSms)
{
    LINE_SMS_INFO stMessage;
    stMessage.strDate = CDeviceTime::ToText(stSms.ullTime, QStringLiteral("MM/dd/yyyy HH:mm:ss"));
    stMessage.nDirection = stSms.nDirection;
    stMessage.nExtra1 = stSms.nExtra1;
    stMessage.nType = stSms.nType;
    // The message text is a TString and needs the CommonTools conversion; the media path is a
    // std::string, which QString reads as UTF-8.
    stMessage.strText = CommonTools::fromStdTString(stSms.strText);
    stMessage.strMediaPath = QString::fromStdString(stSms.strMediaPath);
    stMessage.bDeleted = stSms.nDeleted != 0;
    return stMessage;
}

} // namespace

CProcessLoadLineTask::CProcessLoadLineTask(ReportFn pfnCallback, ERASE_TYPE eType)
    : CProcessLoadChatTask(pfnCallback, eType, "CProcessLoadLineTask")
{
}

void CProcessLoadLineTask::ClearLists()
{
    CGlobalData::GetInstance()->m_obLLineSms.clear();
}

CProcessLoadTask::LoadResult CProcessLoadLineTask::Load(IPrivacyDataManager* pRoot)
{
    ILineManager* pManager = nullptr;
    pRoot->GetLineManager(&pManager);
    if (!pManager || !RunLoad(pManager->LoadLineData(nullptr)))
        return LR_DONE;
    // Only type 0 depends on its text: type 0 with empty text is refused, while type 2 with empty
    // text is kept.
    const auto keep
        = [](const CLineSms& stSms) { return stSms.nType != 0 || !stSms.strText.empty(); };
    return LoadChats(pManager, CGlobalData::GetInstance()->m_obLLineSms, makeChat, keep,
        makeMessage, nullptr, nullptr);
}
