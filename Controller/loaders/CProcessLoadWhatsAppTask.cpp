/*
 * Fills two global lists from the WhatsApp manager: conversations with their messages, and a flat
 * list of attachments. Load passes the conversations through LoadChats with this file's converters
 * and a filter, then walks the manager's attachment list. Both paths share isUsable and
 * makeAttachment, so an attachment is judged and copied alike whether it hangs on a message or
 * stands in the flat list.
 */
#include "CProcessLoadWhatsAppTask.h"

#include <kzdriver/kzdriver.h>

#include "CGlobalData.h"

namespace {

// Null, a zero type or a zero size rules an attachment out. The null test comes first because
// callers pass pointers unchecked.
bool isUsable(const CWhatsAppAttachment* pAttachment)
{
    return pAttachment && pAttachment->nType != 0 && pAttachment->ullSize != 0;
}

// Every field but llId and strDate.
OTHER_APP_ATTACHMENT makeAttachment(const CWhatsAppAttachment& stSource)
{
    OTHER_APP_ATTACHMENT stAttachment;
    stAttachment.strExtra1 = QString::fromStdString(stSource.strExtra1);
    stAttachment.nExtra1 = stSource.nType;
    stAttachment.ullExtra1 = stSource.ullSize;
    stAttachment.strName = QString::fromStdString(stSource.strName);
    stAttachment.strExtra2 = QString::fromStdString(stSource.strExtra2);
    stAttachment.strPath = QString::fromStdString(stSource.strPath);
    stAttachment.strExtra3 = QString::fromStdString(stSource.strExtra3);
    return stAttachment;
}

OTHER_APP makeChat(const IWhatsAppSmsThread& stThread)
{
    OTHER_APP stChat;
    // The address of the library's thread serves as the chat's id.
    stChat.nID = reinterpret_cast<quint64>(&stThread);
    stChat.strName = QString::fromStdString(stThread.strName);
    stChat.strSecondName = QString::fromStdString(stThread.strSecondName);
    stChat.bExtra1 = stThread.nFlags != 0;
    return stChat;
}

OTHER_APP_INFO makeMessage(const CWhatsAppSms& stSms)
{
    OTHER_APP_INFO stMessage;
    stMessage.strDate = ChatDateText(stSms.strTime);
    stMessage.bDirection = stSms.nDirection != 0;
    stMessage.nExtra1 = stSms.nExtra1;
    stMessage.nType = stSms.nMsgType;
    stMessage.strText = QString::fromStdString(stSms.strText);
    // Sorting compares this number, while the displayed strDate is made from the separate text
    // strTime.
    stMessage.tmDate = stSms.nTime;
    stMessage.strMediaPath = QString::fromStdString(stSms.strMediaPath);
    stMessage.bDeleted = stSms.nDeleted != 0;
    if (isUsable(stSms.pAttachment)) {
        stMessage.bHasAttachment = true;
        stMessage.stAttachment = makeAttachment(*stSms.pAttachment);
        stMessage.stAttachment.strDate = ChatDateText(stSms.pAttachment->strTime);
    }
    return stMessage;
}

} // namespace

CProcessLoadWhatsAppTask::CProcessLoadWhatsAppTask(ReportFn pfnCallback, ERASE_TYPE eType)
    : CProcessLoadChatTask(pfnCallback, eType, "CProcessLoadWhatsAppTask")
{
}

void CProcessLoadWhatsAppTask::ClearLists()
{
    // Load appends to both lists, so both are emptied together; otherwise a reload would repeat
    // the old attachments.
    CGlobalData* pData = CGlobalData::GetInstance();
    pData->m_obLWhatsApp.clear();
    pData->m_obLWhatsAppAttachment.clear();
}

CProcessLoadTask::LoadResult CProcessLoadWhatsAppTask::Load(IPrivacyDataManager* pRoot)
{
    CGlobalData* pData = CGlobalData::GetInstance();
    IWhatsAppManager* pManager = nullptr;
    pRoot->GetWhatsAppManager(&pManager);
    if (!pManager || !RunLoad(pManager->LoadWhatsAppData(nullptr)))
        return LR_DONE;
    // Only the pointer is tested here, so a message without text whose attachment isUsable rejects
    // still passes; makeMessage then leaves out its attachment fields.
    const auto keep
        = [](const CWhatsAppSms& stSms) { return !stSms.strText.empty() || stSms.pAttachment; };
    const LoadResult eResult = LoadChats(pManager, pData->m_obLWhatsApp, makeChat, keep,
        makeMessage, CompareWhatsAppInByDate, CompareWhatsAppOutByDate);
    // A cancel during the conversations must not go on to the attachments. Any other result gives
    // way to that of the attachment walk.
    if (eResult == LR_CANCELLED)
        return eResult;
    // No erase type is applied to this list; isUsable is the only filter in the callback.
    return ForEachElement(
        pManager->GetAttachmentList(), true, [pData](CWhatsAppAttachment* pAttachment) {
            if (!isUsable(pAttachment))
                return;
            OTHER_APP_ATTACHMENT stAttachment = makeAttachment(*pAttachment);
            stAttachment.llId = reinterpret_cast<quint64>(pAttachment);
            stAttachment.strDate = QString::fromStdString(pAttachment->strTime);
            pData->m_obLWhatsAppAttachment.append(stAttachment);
        });
}
