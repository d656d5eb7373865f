#include "CController.h"

#include <kzdriver/kzdriver.h>

#include "CGlobalData.h"
#include "CLoadAppSizeTask.h"
#include "COneKeyClearTask.h"
#include "COneKeyKinds.h"
#include "COneKeyScanTask.h"
#include "CTaskCallback.h"
#include "CommonTools.h"

// Posting operations of the one-click scans and clears and of the app-size
// scan.

namespace {

// The single kinds of each scan group, in posting order.
struct ScanGroup {
    int nGroup;
    QList<int> obLKinds;
};

const QList<ScanGroup>& scanGroups()
{
    static const QList<ScanGroup> s_obLGroups {
        { OKT_JUNK_GROUP,
            { OKT_USER_STORAGE_FILES, OKT_PHOTO_CACHES, OKT_DOWNLOADED_TEMP_FILES, OKT_CRASH_LOGS,
                OKT_ITUNES_CACHES } },
        { OKT_CACHE, { OKT_CACHE } },
        { OKT_PHOTO_GROUP, { OKT_PHOTO_COMPRESS, OKT_PHOTO_EXPORT } },
        { OKT_LARGE_FILE, { OKT_LARGE_FILE } },
        { OKT_APP, { OKT_APP } },
    };
    return s_obLGroups;
}

} // namespace

bool CController::AddReportingTask(CTask* pTask)
{
    if (!pTask->HasOperation()) {
        delete pTask;
        return false;
    }
    AddTask(pTask);
    return true;
}

void CController::PostLoadAppSizeTask(const QStringList& obLAppName)
{
    if (!GetFirstScrubCore())
        return;
    AddTask(new CLoadAppSizeTask(obLAppName, &CTaskCallback::OnLoadAppSizeTask));
}

int CController::PostOneKeyScanTask(int nFlag, void* pPage)
{
    if (!GetFirstScrubCore())
        return 0;
    for (int nKind : { OKT_CRASH_LOGS, OKT_DOWNLOADED_TEMP_FILES, OKT_ITUNES_CACHES,
             OKT_PHOTO_CACHES, OKT_USER_STORAGE_FILES, OKT_CACHE })
        COneKeyKinds::ClearList(nKind);
    int nPosted = 0;
    for (const ScanGroup& stGroup : scanGroups()) {
        if (!(nFlag & stGroup.nGroup))
            continue;
        for (int nKind : stGroup.obLKinds) {
            COneKeyKinds::ClearList(nKind);
            // Only the app scan asks the requesting page the lock question.
            nPosted += AddReportingTask(new COneKeyScanTask(&CTaskCallback::OnOneKeyScanTask, nKind,
                &CTaskCallback::OnOneKeyScanProcess, nKind == OKT_APP ? pPage : nullptr));
        }
    }
    return nPosted;
}

int CController::PostOneKeyClearTask(int nClearType)
{
    if (!GetFirstScrubCore())
        return 0;
    if (!(nClearType & OKT_APP))
        return AddReportingTask(
            new COneKeyClearTask(&CTaskCallback::OnOneKeyClearTask, nClearType, nullptr));
    // One uninstall per ticked app; the record is read by each task's
    // constructor, so one is reused. The list stays: the receiver takes an
    // app off it once its uninstall succeeded.
    CScanAppInfo stApp;
    const QList<AppResultInfo>& obLApps = CGlobalData::GetInstance()->m_stScanResultset.m_obLApps;
    int nPosted = 0;
    for (const AppResultInfo& stInfo : obLApps) {
        if (!stInfo.bChecked)
            continue;
        stApp.strAppId = CommonTools::toStdTString(stInfo.strAppId);
        stApp.strName = CommonTools::toStdTString(stInfo.strName);
        stApp.llAppSize = stInfo.llTotalSize;
        nPosted += AddReportingTask(
            new COneKeyClearTask(&CTaskCallback::OnOneKeyClearTask, nClearType, &stApp));
    }
    return nPosted;
}
