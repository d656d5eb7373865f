/*
 * Refills the store's message conversations and the separate list of message attachments. Load
 * runs the library's load, waits for the address book, makes the conversations in parallel into
 * numbered slots and then gathers the finished ones on the calling thread. makeMessage converts a
 * single message, and MakeDisplayNames turns a conversation's addresses into names through the
 * number index. The attachment pass and the final sort come last, so a cancelled load leaves the
 * conversations in the library's order.
 */
#include "CProcessLoadSMSTask.h"

#include <kzdriver/kzdriver.h>

#include <algorithm>
#include <vector>

#include "CDeviceTime.h"
#include "CGlobalData.h"
#include "LoaderTools.h"

namespace {

const QString kMessageDatePattern = QStringLiteral("MM/dd/yyyy HH:mm:ss");

SMS_MESSAGE makeMessage(ISmsMessage* pMessage, CDeviceTime::TextMaker& obTimes)
{
    SMS_MESSAGE stMessage;
    stMessage.strText = WithoutObjectReplacement(QString::fromStdString(pMessage->GetText()));
    // An attachment without parts is skipped because front() on an empty vector is undefined. Only
    // the first part's path is used.
    for (const SMSAttachment* pAttachment : pMessage->vecAttachments) {
        if (!pAttachment || pAttachment->vecParts.empty())
            continue;
        STSmsMessageAttachmentInfo stInfo;
        stInfo.strName = QString::fromStdString(pAttachment->strName);
        stInfo.strPath = QString::fromStdString(pAttachment->vecParts.front().strPath);
        stMessage.listAttachment.append(stInfo);
    }
    const long long llDate = pMessage->GetDate();
    stMessage.tmDate = static_cast<quint64>(llDate);
    stMessage.strDate = obTimes.ToText(stMessage.tmDate, kMessageDatePattern);
    stMessage.bDirection = pMessage->GetDirection() != 0;
    stMessage.bDeleted = pMessage->IsDeleted() != 0;
    return stMessage;
}

} // namespace

CProcessLoadSMSTask::CProcessLoadSMSTask(ReportFn pfnCallback)
    : CProcessLoadTask(pfnCallback, "CProcessLoadSMSTask")
{
}

// Takes one address at a time from the front of strRest. With "111,222" where only 222 is matched,
// to Ann, the first round finds no name and keeps "111", the second adds a comma and "Ann", giving
// "111,Ann". Repeated addresses are not merged, and an empty input gives an empty string.
QString CProcessLoadSMSTask::MakeDisplayNames(
    const QString& strAddress, const CAddressBookManager::NumberIndex& obBook)
{
    QString strNames;
    QString strRest = strAddress;
    while (!strRest.isEmpty()) {
        const int nComma = strRest.indexOf(QLatin1Char(','));
        const QString strPart = nComma < 0 ? strRest : strRest.left(nComma);
        // With no comma left the rest becomes empty, which ends the loop after the current
        // address.
        strRest = nComma < 0 ? QString() : strRest.mid(nComma + 1);
        QString strName = obBook.MatchedName(strPart);
        if (strName.isEmpty())
            strName = strPart;
        if (!strNames.isEmpty())
            strNames += QLatin1Char(',');
        strNames += strName;
    }
    return strNames;
}

void CProcessLoadSMSTask::ClearLists()
{
    CGlobalData* pData = CGlobalData::GetInstance();
    pData->m_obLSmsSession.clear();
    pData->m_obLSmsAccessory.clear();
}

CProcessLoadTask::LoadResult CProcessLoadSMSTask::Load(IPrivacyDataManager* pRoot)
{
    CGlobalData* pData = CGlobalData::GetInstance();
    ISmsManager* pManager = nullptr;
    pRoot->GetSmsManager(&pManager);
    if (!pManager || !RunLoad(pManager->LoadSmsData(nullptr)))
        return LR_DONE;
    // The book was made while the library loaded.
    if (WaitContacts() == LR_CANCELLED)
        return LR_CANCELLED;
    // Taken once on this thread, after WaitContacts, so that the parts share one reference and
    // none of them calls Index() itself.
    const CAddressBookManager::NumberIndex& obBook = pData->m_obAddressBookManager.Index();
    // The conversations are made apart, a large load in parts on several
    // threads (the texts, dates and names are most of it), then put in the
    // list in the library's order; a cancel keeps those made.
    const int nCount = pManager->GetCount();
    // Each conversation has its own slot, so the parts write to different elements and need no
    // lock. The max keeps a negative count from turning into a huge size_t.
    std::vector<SMS_SESSION> vSessions(size_t(std::max(0, nCount)));
    // The flags are char and not bool because std::vector<bool> packs several flags into one word,
    // and threads setting neighbouring flags would then race.
    std::vector<char> vMade(vSessions.size(), 0);
    // A conversation holds tens of messages: parts of a few dozen of them.
    MakeInParts(nCount, 32, [&](int nFirst, int nLast) {
        // Each part has its own TextMaker, so its state is not shared between threads.
        CDeviceTime::TextMaker obTimes;
        for (int i = nFirst; i < nLast; ++i) {
            // The cancel is tested between conversations only, so one that has been started is
            // finished. The return leaves just this part; the others meet the same test
            // themselves.
            if (IsCancelled())
                return;
            ISmsThread* pThread = pManager->GetItem(i);
            if (!pThread)
                continue;
            SMS_SESSION& stSession = vSessions[size_t(i)];
            stSession.llId = reinterpret_cast<quint64>(pThread);
            stSession.strAddress = QString::fromStdString(pThread->GetAddress());
            stSession.strName = MakeDisplayNames(stSession.strAddress, obBook);
            const int nMessages = pThread->GetCount();
            stSession.listMessage.reserve(nMessages);
            for (int j = 0; j < nMessages; ++j) {
                if (ISmsMessage* pMessage = pThread->GetItem(j))
                    stSession.listMessage.append(makeMessage(pMessage, obTimes));
            }
            // A conversation without messages keeps its flag at 0 and so does not reach the store,
            // though its slot is partly filled.
            if (stSession.listMessage.isEmpty())
                continue;
            std::sort(
                stSession.listMessage.begin(), stSession.listMessage.end(), CompareMSGInByDate);
            // Set after the messages are complete and sorted; the gathering loop takes nothing
            // else as proof that a slot is ready.
            vMade[size_t(i)] = 1;
        }
    });
    QList<SMS_SESSION>& obSessions = pData->m_obLSmsSession;
    obSessions.reserve(nCount);
    // Going through the slots by index restores the library's order, whichever thread finished
    // first.
    for (size_t i = 0; i < vSessions.size(); ++i) {
        if (vMade[i])
            obSessions.append(vSessions[i]);
    }
    // Tested after the gathering, since a part that stopped early has no way to report it.
    if (IsCancelled())
        return LR_CANCELLED;

    // Attachments are listed here from the library's own list, independent of the messages that
    // hold them. The name is the first part's file name, while makeMessage uses the attachment's
    // strName.
    const LoadResult eResult
        = ForEachElement(pManager->GetAttachmentList(), true, [pData](SMSAttachment* pAttachment) {
              if (pAttachment->vecParts.empty())
                  return;
              STSmsAccessoryInfo stInfo;
              stInfo.llId = reinterpret_cast<quint64>(pAttachment);
              stInfo.strPath = QString::fromStdString(pAttachment->vecParts.front().strPath);
              stInfo.strName = QString::fromStdString(pAttachment->vecParts.front().strFileName);
              stInfo.tmDate = pAttachment->ullTime;
              stInfo.strDate = CDeviceTime::ToText(stInfo.tmDate, QStringLiteral("yyyy-MM-dd"));
              pData->m_obLSmsAccessory.append(stInfo);
          });
    if (eResult == LR_CANCELLED)
        return eResult;

    std::sort(pData->m_obLSmsSession.begin(), pData->m_obLSmsSession.end(), CompareMSGOutByDate);
    return LR_DONE;
}
