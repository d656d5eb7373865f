#include "CProcessLoadCallLogTask.h"

#include <kzdriver/kzdriver.h>

#include <QHash>

#include <algorithm>
#include <vector>

#include "CDeviceTime.h"
#include "CGlobalData.h"
#include "LoaderTools.h"

CProcessLoadCallLogTask::CProcessLoadCallLogTask(ReportFn pfnCallback)
    : CProcessLoadTask(pfnCallback, "CProcessLoadCallLogTask")
{
}

QString CProcessLoadCallLogTask::FormatDuration(int nSeconds)
{
    // "%1:%2:%3", each at least two digits wide padded with "0"; written
    // into a buffer and made into a text once, as this runs per call record.
    QChar aText[40];
    int nSize = 0;
    auto append = [&aText, &nSize](int nValue) {
        char szDigits[12];
        int n = 0;
        bool bNegative = nValue < 0;
        unsigned int uValue = bNegative ? 0u - unsigned(nValue) : unsigned(nValue);
        do {
            szDigits[n++] = char('0' + uValue % 10);
            uValue /= 10;
        } while (uValue > 0);
        if (bNegative)
            szDigits[n++] = '-';
        if (n < 2)
            aText[nSize++] = QLatin1Char('0');
        while (n > 0)
            aText[nSize++] = QLatin1Char(szDigits[--n]);
    };
    append(nSeconds / 3600);
    aText[nSize++] = QLatin1Char(':');
    append((nSeconds % 3600) / 60);
    aText[nSize++] = QLatin1Char(':');
    append(nSeconds % 60);
    return QString(aText, nSize);
}

void CProcessLoadCallLogTask::ClearLists()
{
    CGlobalData::GetInstance()->m_obLCallLogSession.clear();
}

CProcessLoadTask::LoadResult CProcessLoadCallLogTask::Load(IPrivacyDataManager* pRoot)
{
    CGlobalData* pData = CGlobalData::GetInstance();
    ICallLogManager* pManager = nullptr;
    pRoot->GetCallLogManager(&pManager);
    if (!pManager || !RunLoad(pManager->LoadCallLogData()))
        return LR_DONE;
    // The book was made while the library loaded.
    if (WaitContacts() == LR_CANCELLED)
        return LR_CANCELLED;
    const CAddressBookManager::NumberIndex& obBook = pData->m_obAddressBookManager.Index();
    const int nCount = pManager->GetCount();
    // The records are made apart, a large history in parts on several
    // threads (the name look-ups and texts are most of a load), then put in
    // the list one by one in the library's order, as they come.
    std::vector<CALL_LOG_SESSION> vCalls(size_t(std::max(0, nCount)));
    std::vector<char> vMade(vCalls.size(), 0);
    auto makePart = [&](int nFirst, int nLast) {
        const QString strPattern = QStringLiteral("MM/dd/yyyy HH:mm:ss");
        // Many calls last as long as others (all missed ones 0 s): one
        // shared text per length.
        QHash<int, QString> obDurations;
        CDeviceTime::TextMaker obTimes;
        for (int i = nFirst; i < nLast; ++i) {
            if (IsCancelled())
                return;
            CCalllog* pCall = pManager->GetItem(i);
            if (!pCall)
                continue;
            CALL_LOG_SESSION& stCall = vCalls[size_t(i)];
            stCall.llId = reinterpret_cast<quint64>(pCall);
            stCall.strNumber = QString::fromStdString(pCall->strNumber);
            stCall.strName = obBook.MatchedName(stCall.strNumber);
            if (stCall.strName.isEmpty())
                stCall.strName = stCall.strNumber;
            stCall.tmDate = pCall->nDate;
            stCall.strDate = obTimes.ToText(stCall.tmDate, strPattern);
            auto itDuration = obDurations.find(pCall->nDuration);
            if (itDuration == obDurations.end())
                itDuration
                    = obDurations.insert(pCall->nDuration, FormatDuration(pCall->nDuration));
            stCall.strDuration = itDuration.value();
            stCall.nType = pCall->nCallType;
            stCall.bDeleted = pCall->nDeleted != 0;
            vMade[size_t(i)] = 1;
        }
    };
    MakeInParts(nCount, 2048, makePart);
    if (IsCancelled())
        return LR_CANCELLED;

    QList<CALL_LOG_SESSION>& obList = pData->m_obLCallLogSession;
    obList.reserve(nCount);
    for (size_t i = 0; i < vCalls.size(); ++i) {
        if (!vMade[i])
            continue;
        const int nAt = NewestFirstPosition(obList, vCalls[i].tmDate,
            [](const CALL_LOG_SESSION& stRecord) { return stRecord.tmDate; });
        obList.insert(nAt, CALL_LOG_SESSION());
        std::swap(obList[nAt], vCalls[i]);
    }
    return LR_DONE;
}
