/*
 * Refills the store's Kik lists from the device library. Load first runs the library's load
 * object, then LoadChats builds the conversations with makeChat, keep and makeMessage, and a last
 * pass copies the library's own attachment list. Both passes go through makeAttachment, so an
 * attachment carries the same fields inside its message and in the separate list. ClearLists
 * empties the two lists that Load appends to.
 */
#include "CProcessLoadKikTask.h"

#include <kzdriver/kzdriver.h>

#include "CGlobalData.h"
#include "LoaderTools.h"

namespace {

// strDate stays empty: the library gives Kik attachments no time.
KIK_ATTACHMENT makeAttachment(const CKikAttachment& stSource)
{
    KIK_ATTACHMENT stAttachment;
    // The id is the address of the library's object, so it identifies the attachment only as long
    // as that object lives.
    stAttachment.llId = reinterpret_cast<quint64>(&stSource);
    stAttachment.nExtra1 = stSource.nExtra1;
    stAttachment.nExtra2 = stSource.nExtra2;
    stAttachment.nExtra3 = stSource.nExtra3;
    stAttachment.strPath = QString::fromStdString(stSource.strPath);
    stAttachment.strExtra1 = QString::fromStdString(stSource.strExtra1);
    stAttachment.strExtra2 = QString::fromStdString(stSource.strExtra2);
    stAttachment.strExtra3 = QString::fromStdString(stSource.strExtra3);
    return stAttachment;
}

KIK_SMS makeChat(const IKikSmsThread& stThread)
{
    KIK_SMS stChat;
    CopyChatFields(stThread, stChat);
    stChat.strExtra4 = QString::fromStdString(stThread.strExtra4);
    return stChat;
}

KIK_SMS_INFO makeMessage(const CKikSms& stSms)
{
    KIK_SMS_INFO stMessage;
    CopyChatMessageFields(stSms, stMessage);
    stMessage.nDirection = stSms.nDirection;
    stMessage.strMediaPath = QString::fromStdString(stSms.strMediaPath);
    // Without an attachment stAttachment stays as default-made; the pointer has to be tested
    // before makeAttachment takes a reference through it.
    if (stSms.pAttachment)
        stMessage.stAttachment = makeAttachment(*stSms.pAttachment);
    stMessage.ullExtra1 = stSms.ullExtra1;
    return stMessage;
}

} // namespace

CProcessLoadKikTask::CProcessLoadKikTask(ReportFn pfnCallback, ERASE_TYPE eType)
    : CProcessLoadChatTask(pfnCallback, eType, "CProcessLoadKikTask")
{
}

void CProcessLoadKikTask::ClearLists()
{
    CGlobalData* pData = CGlobalData::GetInstance();
    pData->m_obLKikSms.clear();
    pData->m_obLKikAttachment.clear();
}

CProcessLoadTask::LoadResult CProcessLoadKikTask::Load(IPrivacyDataManager* pRoot)
{
    CGlobalData* pData = CGlobalData::GetInstance();
    IKikManager* pManager = nullptr;
    pRoot->GetKikManager(&pManager);
    // A load that ran with a failing code still goes on from here, since RunLoad keeps the code
    // and returns true.
    if (!pManager || !RunLoad(pManager->LoadKikData(nullptr)))
        return LR_DONE;
    // Empty text with an attachment passes, empty text without one does not.
    const auto keep
        = [](const CKikSms& stSms) { return !stSms.strText.empty() || stSms.pAttachment; };
    const LoadResult eResult = LoadChats(pManager, pData->m_obLKikSms, makeChat, keep, makeMessage,
        CompareKikInByDate, CompareKikOutByDate);
    // A cancel skips the attachment pass; the conversations already stored are not taken out here.
    if (eResult == LR_CANCELLED)
        return eResult;
    // The cancel is tested before each attachment, and a null list simply gives LR_DONE.
    return ForEachElement(
        pManager->GetAttachmentList(), true, [pData](CKikAttachment* pAttachment) {
            pData->m_obLKikAttachment.append(makeAttachment(*pAttachment));
        });
}
