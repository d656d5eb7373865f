#include "CProcessLoadCallLogTask.h"

#include <kzdriver/kzdriver.h>

#include "CDeviceTime.h"
#include "CGlobalData.h"
#include "LoaderTools.h"

CProcessLoadCallLogTask::CProcessLoadCallLogTask(ReportFn pfnCallback)
    : CProcessLoadTask(pfnCallback, "CProcessLoadCallLogTask")
{
}

QString CProcessLoadCallLogTask::FormatDuration(int nSeconds)
{
    return QStringLiteral("%1:%2:%3")
        .arg(nSeconds / 3600, 2, 10, QLatin1Char('0'))
        .arg((nSeconds % 3600) / 60, 2, 10, QLatin1Char('0'))
        .arg(nSeconds % 60, 2, 10, QLatin1Char('0'));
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
    const CAddressBookManager::NumberIndex& obBook = pData->m_obAddressBookManager.Index();
    return ForEachItem(pManager, true, [pData, &obBook](CCalllog* pCall) {
        CALL_LOG_SESSION stCall;
        stCall.llId = reinterpret_cast<quint64>(pCall);
        stCall.strNumber = QString::fromStdString(pCall->strNumber);
        stCall.strName = obBook.MatchedName(stCall.strNumber);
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
