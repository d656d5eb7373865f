/*
 * Refills the store's photo list from the library's scanned files. Load runs the load object,
 * walks the files by index, skips those without a preview path and inserts each record by its
 * 32-bit time. A cancel ends the walk between two files, and the records inserted so far stay in
 * the list.
 */
#include "CProcessLoadPhotoAndVideoTask.h"

#include <kzdriver/kzdriver.h>

#include "CDeviceTime.h"
#include "CGlobalData.h"
#include "LoaderTools.h"

CProcessLoadPhotoAndVideoTask::CProcessLoadPhotoAndVideoTask(ReportFn pfnCallback)
    : CProcessLoadTask(pfnCallback, "CProcessLoadPhotoAndVideoTask")
{
}

void CProcessLoadPhotoAndVideoTask::ClearLists()
{
    CGlobalData::GetInstance()->m_obLPhotoInfo.clear();
}

CProcessLoadTask::LoadResult CProcessLoadPhotoAndVideoTask::Load(IPrivacyDataManager* pRoot)
{
    QList<PHOTO_INFO>& obList = CGlobalData::GetInstance()->m_obLPhotoInfo;
    IPhotoManager* pManager = nullptr;
    pRoot->GetPhotoManager(&pManager);
    if (!pManager || !RunLoad(pManager->LoadPhotoData()))
        return LR_DONE;
    // The loop is written out because this manager's GetItem fills a pointer argument, while
    // ForEachItem expects the item as the return value.
    const int nCount = pManager->GetCount();
    for (int i = 0; i < nCount; ++i) {
        if (IsCancelled())
            return LR_CANCELLED;
        CScanFileInfo* pFile = nullptr;
        pManager->GetItem(&pFile, i);
        if (!pFile)
            continue;
        // strPath in the record is the path of the preview, so a file without one has nothing to
        // put there.
        const QString strPreview = QString::fromStdString(pFile->strThumbPath);
        if (strPreview.isEmpty())
            continue;
        PHOTO_INFO stPhoto;
        stPhoto.llId = reinterpret_cast<quint64>(pFile);
        stPhoto.strPath = strPreview;
        stPhoto.strName = QString::fromStdString(pFile->strName);
        stPhoto.llSize = pFile->llSize;
        stPhoto.bDeleted = pFile->nDeleted != 0;
        stPhoto.tmDate = pFile->tmDate;
        // The order and the date text both use this 32-bit value, so they agree with each other;
        // tmDate is copied from the file separately.
        stPhoto.nSortTime = static_cast<quint32>(pFile->tmDate);
        stPhoto.strDate = CDeviceTime::ToText(stPhoto.nSortTime, QStringLiteral("yyyy-MM-dd"));
        stPhoto.nType = pFile->nType;
        InsertNewestFirst(
            obList, stPhoto, [](const PHOTO_INFO& stRecord) { return stRecord.nSortTime; });
    }
    return LR_DONE;
}
