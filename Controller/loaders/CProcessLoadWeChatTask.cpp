/*
 * Builds the WeChat tree in the global data: accounts hold conversations, which hold
 * heap-allocated messages. Load walks the library's accounts, and LoadAccount turns each account's
 * threads into sessions, filtering messages by erase type and by IsKeptMessage. Attachment
 * messages are gathered on the way into a parallel record per account. Sessions are owned through
 * raw pointers, so they must reach the global list or be freed by DeleteWeChatSession. Messages
 * and attachment lists also point back at the library's own objects.
 */
#include "CProcessLoadWeChatTask.h"

#include <kzdriver/kzdriver.h>

#include <QDebug>

#include "CDeviceTime.h"
#include "CGlobalData.h"

namespace {

// Decides whether MakeMessage copies the library's XML items; for other types vecXml gets no
// parts.
bool hasParts(int nType)
{
    return nType == 49 || nType == 40049 || nType == 60049 || nType == 70049 || nType == 90049;
}

// Before the first conversation whose first message is older; after equals.
void insertByFirstMessage(QVector<WeChatSession*>& vecSessions, WeChatSession* pSession)
{
    // first() needs a non-empty message list, so LoadAccount sets sessions without messages aside
    // instead of passing them here.
    const auto llTime = static_cast<qint64>(pSession->vWeChatMsgs.first()->tmDate);
    int nAt = 0;
    // The scan keeps the times descending. With first messages at 300, 200 and 200, a session at
    // 250 goes to index 1 and one at 200 to index 3.
    while (nAt < vecSessions.size()
        && static_cast<qint64>(vecSessions.at(nAt)->vWeChatMsgs.first()->tmDate) >= llTime)
        ++nAt;
    vecSessions.insert(nAt, pSession);
}

} // namespace

CProcessLoadWeChatTask::CProcessLoadWeChatTask(ReportFn pfnCallback, ERASE_TYPE eType)
    : CProcessLoadChatTask(pfnCallback, eType, "CProcessLoadWeChatTask")
{
}

// The caller owns the result and the WeChatSMSXml parts hung on it. pSource is kept as a pointer,
// not copied, so pMessage is usable only as long as the library's object exists.
WeChatSMSInfo* CProcessLoadWeChatTask::MakeMessage(IWechat* pSource, int nMsgId)
{
    auto* pMessage = new WeChatSMSInfo;
    pMessage->pMessage = pSource;
    pMessage->nDirection = pSource->nDirection;
    pMessage->nType = pSource->nMsgType;
    pMessage->nMsgId = nMsgId;
    pMessage->bDeleted = pSource->nDeleted != 0;
    pMessage->bChecked = pSource->nSelected != 0;
    pMessage->strMediaPath = QString::fromStdString(pSource->strMediaPath);
    pMessage->strThumbPath = QString::fromStdString(pSource->strThumbPath);
    pMessage->strContent = QString::fromStdString(pSource->message);
    pMessage->strTransferNote = QString::fromStdString(pSource->strTransferNote);
    pMessage->strExtra2 = QString::fromStdString(pSource->strExtra2);
    pMessage->strExtra3 = QString::fromStdString(pSource->strExtra3);
    pMessage->strEmojiPath = QString::fromStdString(pSource->strEmojiPath);
    pMessage->strEmojiUrl = QString::fromStdString(pSource->strEmojiUrl);
    pMessage->tmDate = pSource->ullTime;
    pMessage->strDate
        = CDeviceTime::ToText(pSource->ullTime, QStringLiteral("MM/dd/yyyy hh:mm:ss"));
    if (hasParts(pMessage->nType)) {
        for (const CWechatXmlItem& stItem : pSource->vecXmlItems) {
            auto* pPart = new WeChatSMSXml;
            pPart->strTitle = QString::fromStdString(stItem.strTitle);
            pPart->nValue = stItem.nValue;
            pPart->strDescription = QString::fromStdString(stItem.strDescription);
            pPart->strExtra4 = QString::fromStdString(stItem.strExtra4);
            pPart->strDetail = QString::fromStdString(stItem.strDetail);
            pMessage->vecXml.append(pPart);
        }
    }
    // This must be filled before IsKeptMessage runs, which judges type 100049 by strFileExt alone.
    if (pMessage->nType == 43 || pMessage->nType == 100049)
        pMessage->strFileExt = QString::fromStdString(pSource->strFileExt);
    return pMessage;
}

bool CProcessLoadWeChatTask::IsKeptMessage(const WeChatSMSInfo& stMessage)
{
    switch (stMessage.nType) {
    case 100049:
        // A kind may appear anywhere in the extension text, in either case: "DOCX" passes through
        // "doc" and "xlsx" through "xls". An empty extension matches nothing and the message is
        // dropped.
        for (const char* pszKind : { "pdf", "ppt", "doc", "xls", "zip" }) {
            if (stMessage.strFileExt.contains(QLatin1String(pszKind), Qt::CaseInsensitive))
                return true;
        }
        return false;
    case 3:
    case 43:
    case 62:
        return !stMessage.strMediaPath.isEmpty();
    // Type 34 also lands here, so it is kept without a media path even though IsAttachmentType
    // lists it.
    default:
        return true;
    }
}

bool CProcessLoadWeChatTask::IsAttachmentType(int nType)
{
    return nType == 3 || nType == 34 || nType == 43 || nType == 62 || nType == 100049;
}

void CProcessLoadWeChatTask::ClearLists()
{
    // The sessions are held by raw pointer, so clearing the containers alone would not free them.
    CGlobalData::GetInstance()->ClearWeChatAccounts();
}

CProcessLoadTask::LoadResult CProcessLoadWeChatTask::Load(IPrivacyDataManager* pRoot)
{
    CGlobalData* pData = CGlobalData::GetInstance();
    IWechatAccountManager* pManager = nullptr;
    pRoot->GetWechatAccoutManager(&pManager);
    if (!pManager) {
        qDebug() << "GetWechatAccoutManager failed!";
        return LR_DONE;
    }
    if (!RunLoad(pManager->LoadWechatAccountData(nullptr))) {
        qDebug() << "LoadWechatAccountData failed!";
        return LR_DONE;
    }
    const int nAccounts = pManager->GetCount();
    qDebug() << "nNum====" << nAccounts;
    for (int a = 0; a < nAccounts; ++a) {
        IWechatAccount* pAccount = pManager->GetItem(a);
        if (!pAccount)
            continue;
        WeChatAccount stAccount;
        WeChatAttachmentAccount stAttachments;
        // The account's address serves as its id, shared by the account and its attachment record.
        stAccount.llId = reinterpret_cast<quint64>(pAccount);
        stAttachments.llId = stAccount.llId;
        // This is the library's index, which also counts accounts skipped below. If account 0
        // yields no sessions, account 1 comes first in the global list but keeps index 1 here.
        stAttachments.nAccountIndex = a;
        // On cancel LoadAccount has already freed this account's sessions; accounts appended in
        // earlier rounds stay in the global data.
        if (LoadAccount(pAccount, stAccount, stAttachments) == LR_CANCELLED)
            return LR_CANCELLED;
        // Both records are appended together, so equal positions in the two lists belong to the
        // same account. The global list takes over the session pointers.
        if (!stAccount.vecSession.isEmpty()) {
            pData->m_obLWeChatAccount.append(stAccount);
            pData->m_obLWeChatAttachment.append(stAttachments);
        }
    }
    return LR_DONE;
}

CProcessLoadTask::LoadResult CProcessLoadWeChatTask::LoadAccount(
    IWechatAccount* pAccount, WeChatAccount& stAccount, WeChatAttachmentAccount& stAttachments)
{
    // vecSession stays empty here, which makes Load leave the account out.
    if (!RunLoad(pAccount->LoadWechatSessionData(nullptr)))
        return LR_DONE;
    QVector<WeChatSession*> vecWithoutMessages;
    const int nChats = pAccount->GetCount();
    for (int k = 0; k < nChats; ++k) {
        // Checked once per conversation, so one already begun is finished first. Sessions in both
        // vectors are still owned here and must be freed.
        if (IsCancelled()) {
            for (WeChatSession* pSession : stAccount.vecSession + vecWithoutMessages)
                CGlobalData::DeleteWeChatSession(pSession);
            // The caller's account must not keep pointers to the sessions just deleted.
            stAccount.vecSession.clear();
            return LR_CANCELLED;
        }
        IWechatThread* pThread = pAccount->GetItem(k);
        if (!pThread)
            continue;
        const int nCount = pThread->GetCount();
        if (nCount <= 0)
            continue;
        auto* pSession = new WeChatSession;
        pSession->llAccountId = stAccount.llId;
        pSession->llId = reinterpret_cast<quint64>(pThread);
        pSession->strUserName = QString::fromStdString(pThread->strUserName);
        pSession->nExtra1 = pThread->nType;
        pSession->strDisplayName = QString::fromStdString(pThread->strDisplayName);
        pSession->strFallbackName = QString::fromStdString(pThread->strAltName);
        pSession->strExtra1 = QString::fromStdString(pThread->strExtra1);
        pSession->strHeadImageUrl = QString::fromStdString(pThread->strHeadImageUrl);
        pSession->strHeadImagePath = QString::fromStdString(pThread->strHeadImagePath);
        for (int j = 0; j < nCount; ++j) {
            IWechat* pSource = pThread->GetItem(j);
            if (!pSource || !MatchesEraseType(pSource->nDeleted, m_eType))
                continue;
            // The id is the index in the library's thread, not in vWeChatMsgs: if message 1 is
            // skipped, message 2 keeps id 2 but sits at position 1.
            WeChatSMSInfo* pMessage = MakeMessage(pSource, j);
            if (!IsKeptMessage(*pMessage)) {
                // No XML parts can be lost here: the types that get them all take the default
                // branch of IsKeptMessage and are kept.
                delete pMessage;
                continue;
            }
            pSession->vWeChatMsgs.append(pMessage);
            if (IsAttachmentType(pMessage->nType))
                stAttachments.listAttachMessage.append(pSource);
        }
        // A session whose messages were all filtered out is still kept, whereas a thread that had
        // none in the library was skipped above.
        if (pSession->vWeChatMsgs.isEmpty())
            vecWithoutMessages.append(pSession);
        else
            insertByFirstMessage(stAccount.vecSession, pSession);
    }
    // Sessions without messages follow the dated ones, in the library's order. They also count for
    // Load's test, so an account with nothing else is still listed.
    stAccount.vecSession += vecWithoutMessages;
    return LR_DONE;
}
