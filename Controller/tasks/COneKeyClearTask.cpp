/*
 * Turns a one-click clear code into one library operation while the task is being constructed. The
 * constructor picks a branch from the code, gets the app manager or the kind's scanner, and for
 * compress and export first sets the target folder and hands over the files. BeforeRun is the last
 * point at which a queued clear can still be stopped. It shares the callback pointer with the
 * constructor, which stores it only when the operation was accepted.
 */
#include "COneKeyClearTask.h"

#include <kzdriver/kzdriver.h>

#include "CCtrlOneKeyClearCallback.h"
#include "CGlobalData.h"
#include "COneKeyKinds.h"
#include "CSkin.h"
#include "CommonTools.h"

namespace {

bool isCleanKind(int nClearType)
{
    switch (nClearType) {
    case OKT_CACHE:
    case OKT_USER_STORAGE_FILES:
    case OKT_PHOTO_CACHES:
    case OKT_DOWNLOADED_TEMP_FILES:
    case OKT_CRASH_LOGS:
    case OKT_ITUNES_CACHES:
        return true;
    default:
        return false;
    }
}

bool isExportType(int nClearType)
{
    // Splits the code into kind and modifier and wants exactly one modifier. 0x1400 gives 0x400
    // and 0x1000 and passes; 0x400 alone has modifier 0 and 0x3400 has 0x3000, so both fail.
    const int nKind = nClearType & ~(OKT_EXPORT_ONLY | OKT_EXPORT_DELETE);
    const int nModifier = nClearType & (OKT_EXPORT_ONLY | OKT_EXPORT_DELETE);
    return (nKind == OKT_PHOTO_EXPORT || nKind == OKT_LARGE_FILE)
        && (nModifier == OKT_EXPORT_ONLY || nModifier == OKT_EXPORT_DELETE);
}

void setTargetFolder(IScanManager* pScanner)
{
    pScanner->SetBackupPath(CommonTools::toStdTString(gSkin.GetBackupPath()));
}

// Hands the ticked records of a list to the scanner; with bRemove they
// also leave the list. Returns how many were handed over.
template <typename Record>
int addTicked(IScanManager* pScanner, QList<Record>& obList, bool bRemove)
{
    int nAdded = 0;
    for (int i = 0; i < obList.size();) {
        if (!obList.at(i).bChecked) {
            ++i;
            continue;
        }
        CScanFileInfo stFile;
        CGlobalData::InfoTransferToBaseType(obList.at(i), stFile);
        pScanner->AddFile(&stFile);
        ++nAdded;
        // After a removal the next record slides into index i, so i advances only when the record
        // stays.
        if (bRemove)
            obList.removeAt(i);
        else
            ++i;
    }
    return nAdded;
}

} // namespace

COneKeyClearTask::COneKeyClearTask(
    void (*pfnCallback)(int, int, void*, int), int nClearType, void* pData)
{
    SetTaskKind(TK_ONE_KEY_CLEAR);
    IPhoneScrubCore* pCore = FirstScrubCore();
    if (!pCore)
        return;
    auto* pCallback = new CCtrlOneKeyClearCallback(pfnCallback, nClearType);
    ITask* pITask = nullptr;
    // A bit test, unlike the exact comparisons below, so it takes any code containing OKT_APP.
    // Without pData no uninstall is created.
    if (nClearType & OKT_APP) {
        IAppManager* pAppManager = nullptr;
        pCore->GetAppManager(&pAppManager);
        if (pAppManager && pData)
            pITask = pAppManager->CreateUninstallTask(pCallback, static_cast<CScanAppInfo*>(pData));
    } else if (isCleanKind(nClearType)) {
        // The list is emptied before the scanner is asked for, so it ends up empty even if no
        // operation follows.
        COneKeyKinds::ClearList(nClearType);
        if (IScanManager* pScanner = COneKeyKinds::Scanner(pCore, nClearType))
            pITask = pScanner->CreateCleanTask(pCallback);
    } else if (nClearType == OKT_PHOTO_COMPRESS) {
        if (IScanManager* pScanner = COneKeyKinds::Scanner(pCore, OKT_PHOTO_COMPRESS))
            pITask = CreateCompress(pScanner, pCallback);
    } else if (isExportType(nClearType)) {
        // Drops the modifier, as scanners are looked up by kind: 0x2008 asks for 0x8.
        const int nKind = nClearType & (OKT_PHOTO_EXPORT | OKT_LARGE_FILE);
        if (IScanManager* pScanner = COneKeyKinds::Scanner(pCore, nKind))
            pITask = CreateExport(pScanner, nClearType, pCallback);
    }
    // BeforeRun needs the stored pointer to free the callback of a cancelled clear.
    if (SetUniversalTask(pITask))
        m_pCallback = pCallback;
    else
        delete pCallback;
}

bool COneKeyClearTask::BeforeRun()
{
    if (!m_obGeneration.IsCancelled())
        return true;
    // Never handed to a running operation: it reports nothing.
    delete m_pCallback;
    m_pCallback = nullptr;
    return false;
}

ITask* COneKeyClearTask::CreateCompress(IScanManager* pScanner, CCtrlOneKeyClearCallback* pCallback)
{
    setTargetFolder(pScanner);
    // Every listed photo is compressed; the page offers no choice.
    for (const ScanResultInfo& stInfo :
        CGlobalData::GetInstance()->m_stScanResultset.m_obLCompressPhotos) {
        CScanFileInfo stFile;
        CGlobalData::InfoTransferToBaseType(stInfo, stFile);
        pScanner->AddFile(&stFile);
    }
    // An empty photo list still asks for an operation here, unlike in CreateExport.
    return pScanner->CreateApplyTask(pCallback);
}

ITask* COneKeyClearTask::CreateExport(
    IScanManager* pScanner, int nClearType, CCtrlOneKeyClearCallback* pCallback)
{
    setTargetFolder(pScanner);
    const bool bDelete = (nClearType & OKT_EXPORT_DELETE) != 0;
    ScanResultset& stSet = CGlobalData::GetInstance()->m_stScanResultset;
    const int nAdded = (nClearType & OKT_PHOTO_EXPORT)
        ? addTicked(pScanner, stSet.m_obLExportPhotos, bDelete)
        : addTicked(pScanner, stSet.m_obLLargeFiles, bDelete);
    // Nothing was ticked: null makes the constructor delete the callback and leaves the task
    // without an operation.
    if (nAdded == 0)
        return nullptr;
    return bDelete ? pScanner->CreateApplyTask(pCallback) : pScanner->CreateExportTask(pCallback);
}
