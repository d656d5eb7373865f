/*
 * Fills the global call log list from the device's call records. The base class clears the list
 * through ClearLists and then calls Load, which turns each library record into a session with a
 * contact name, date text and duration text, and inserts it by date.
 */
#include "CProcessLoadCallLogTask.h"

#include <kzdriver/kzdriver.h>

#include "CDeviceTime.h"
#include "CGlobalData.h"
#include "LoaderTools.h"

CProcessLoadCallLogTask::CProcessLoadCallLogTask(ReportFn pfnCallback)
    : CProcessLoadTask(pfnCallback, "CProcessLoadCallLogTask")
{
}

// Splits seconds into hours, minutes and seconds: 3725 gives 1, 2 and 5, so "01:02:05". Hours are
// not capped at 24: 90000 gives "25:00:00".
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
        // Negating as unsigned keeps the smallest int valid, where -nValue would overflow.
        unsigned int uValue = bNegative ? 0u - unsigned(nValue) : unsigned(nValue);
        do {
            szDigits[n++] = char('0' + uValue % 10);
            uValue /= 10;
        } while (uValue > 0);
        if (bNegative)
            szDigits[n++] = '-';
        // The sign counts towards the width, so 5 becomes "05" but -5 stays "-5".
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
    // Having nothing to load counts as done, so ProcessTask still sends its report, with the list
    // left empty.
    if (!pManager || !RunLoad(pManager->LoadCallLogData()))
        return LR_DONE;
    const CAddressBookManager::NumberIndex& obBook = pData->m_obAddressBookManager.Index();
    return ForEachItem(pManager, true, [pData, &obBook](CCalllog* pCall) {
        CALL_LOG_SESSION stCall;
        // The id is the library record's address, so it stands for the record only as long as that
        // object exists.
        stCall.llId = reinterpret_cast<quint64>(pCall);
        stCall.strNumber = QString::fromStdString(pCall->strNumber);
        stCall.strName = obBook.MatchedName(stCall.strNumber);
        // A number that matches no contact is shown in place of the name.
        if (stCall.strName.isEmpty())
            stCall.strName = stCall.strNumber;
        stCall.tmDate = pCall->nDate;
        stCall.strDate = CDeviceTime::ToText(stCall.tmDate, QStringLiteral("MM/dd/yyyy HH:mm:ss"));
        stCall.strDuration = FormatDuration(pCall->nDuration);
        stCall.nType = pCall->nCallType;
        stCall.bDeleted = pCall->nDeleted != 0;
        InsertNewestFirst(pData->m_obLCallLogSession, stCall,
            [](const CALL_LOG_SESSION& stRecord) { return stRecord.tmDate; });
    });
}
