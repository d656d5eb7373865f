/*
 * Copies the library's bookmarks into the shared m_obLBookmark list, which ClearLists empties.
 */
#include "CProcessLoadBookMarkTask.h"

#include <kzdriver/kzdriver.h>

#include "CGlobalData.h"

CProcessLoadBookMarkTask::CProcessLoadBookMarkTask(ReportFn pfnCallback)
    : CProcessLoadTask(pfnCallback, "CProcessLoadBookMarkTask")
{
}

void CProcessLoadBookMarkTask::ClearLists()
{
    CGlobalData::GetInstance()->m_obLBookmark.clear();
}

CProcessLoadTask::LoadResult CProcessLoadBookMarkTask::Load(IPrivacyDataManager* pRoot)
{
    QList<BOOKMARK>& obList = CGlobalData::GetInstance()->m_obLBookmark;
    IBookmarkManager* pManager = nullptr;
    pRoot->GetBookmarkManager(&pManager);
    // No manager or a failed load still counts as done; the list just gets no records.
    if (!pManager || !RunLoad(pManager->LoadBookmarkData(nullptr)))
        return LR_DONE;
    // The result of the walk is passed on, so the caller sees when it did not end with LR_DONE.
    return ForEachItem(pManager, false, [&obList](CBookmark* pBookmark) {
        BOOKMARK stBookmark;
        stBookmark.strTitle = QString::fromStdString(pBookmark->strTitle);
        stBookmark.strUrl = QString::fromStdString(pBookmark->strUrl);
        stBookmark.bDeleted = pBookmark->nDeleted != 0;
        obList.append(stBookmark);
    });
}
