/*
 * Refills the store's Safari history list: after the library's load object has run, each entry is
 * copied to a record and appended if it has something to show.
 */
#include "CProcessLoadSafariHistoryTask.h"

#include <kzdriver/kzdriver.h>

#include "CGlobalData.h"

CProcessLoadSafariHistoryTask::CProcessLoadSafariHistoryTask(ReportFn pfnCallback)
    : CProcessLoadTask(pfnCallback, "CProcessLoadSafariHistoryTask")
{
}

void CProcessLoadSafariHistoryTask::ClearLists()
{
    CGlobalData::GetInstance()->m_obLSafariHistory.clear();
}

CProcessLoadTask::LoadResult CProcessLoadSafariHistoryTask::Load(IPrivacyDataManager* pRoot)
{
    CGlobalData* pData = CGlobalData::GetInstance();
    ISafariHistoryManager* pManager = nullptr;
    pRoot->GetSafariHistoryManager(&pManager);
    if (!pManager || !RunLoad(pManager->LoadSafariHistoryData()))
        return LR_DONE;
    // The walk runs to its end even after a cancel; ProcessTask tests for one before it calls the
    // completion function.
    return ForEachItem(pManager, false, [pData](CSarfarHistory* pEntry) {
        STSafariHistoryData stEntry;
        stEntry.llId = reinterpret_cast<quint64>(pEntry);
        stEntry.strTitle = QString::fromStdString(pEntry->strTitle);
        stEntry.strUrl = QString::fromStdString(pEntry->strUrl);
        stEntry.bDeleted = pEntry->nDeleted != 0;
        // A title or an address alone is enough to keep an entry; only one with both empty is left
        // out.
        if (!stEntry.strTitle.isEmpty() || !stEntry.strUrl.isEmpty())
            pData->m_obLSafariHistory.append(stEntry);
    });
}
