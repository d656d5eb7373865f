/*
 * Ties each one-click kind to the library scanner that finds its files and to the list in the
 * store that holds them. Photo export and apps have record types of their own, so FileList can't
 * return their lists; ListCount and ClearList test for both before they fall back on it, and
 * TakeFile does so for photo export. A new kind of file needs a case in both switches.
 */
#include "COneKeyKinds.h"

#include <kzdriver/kzdriver.h>

#include "CGlobalData.h"
#include "CtrlDefines.h"

IScanManager* COneKeyKinds::Scanner(IPhoneScrubCore* pCore, int nKind)
{
    if (!pCore)
        return nullptr;
    // The getters share one signature, so the switch only picks a member pointer and the call
    // stands in one place.
    int (IPhoneScrubCore::*pGetter)(IScanManager**) = nullptr;
    switch (nKind) {
    case OKT_CACHE:
        pGetter = &IPhoneScrubCore::GetCacheScanner;
        break;
    case OKT_LARGE_FILE:
        pGetter = &IPhoneScrubCore::GetLargeFileScanner;
        break;
    case OKT_USER_STORAGE_FILES:
        pGetter = &IPhoneScrubCore::GetUserStorageFilesScanner;
        break;
    case OKT_PHOTO_CACHES:
        pGetter = &IPhoneScrubCore::GetPhotoCachesScanner;
        break;
    case OKT_DOWNLOADED_TEMP_FILES:
        pGetter = &IPhoneScrubCore::GetDownloadedTempFilesScanner;
        break;
    case OKT_CRASH_LOGS:
        pGetter = &IPhoneScrubCore::GetCrashLogsScanner;
        break;
    case OKT_ITUNES_CACHES:
        pGetter = &IPhoneScrubCore::GetITunesCachesScanner;
        break;
    case OKT_PHOTO_EXPORT:
        pGetter = &IPhoneScrubCore::GetPhotoExportScanner;
        break;
    case OKT_PHOTO_COMPRESS:
        pGetter = &IPhoneScrubCore::GetPhotoCompressScanner;
        break;
    default:
        return nullptr;
    }
    // Starts as null, so a getter that leaves it untouched gives the caller null.
    IScanManager* pScanner = nullptr;
    (pCore->*pGetter)(&pScanner);
    return pScanner;
}

QList<ScanResultInfo>* COneKeyKinds::FileList(int nKind)
{
    // The result points into the store itself: changes through it are changes to the store, and
    // the caller must not delete it.
    ScanResultset& stSet = CGlobalData::GetInstance()->m_stScanResultset;
    switch (nKind) {
    case OKT_CACHE:
        return &stSet.m_obLCacheFiles;
    case OKT_LARGE_FILE:
        return &stSet.m_obLLargeFiles;
    case OKT_USER_STORAGE_FILES:
        return &stSet.m_obLUserStorageFiles;
    case OKT_PHOTO_CACHES:
        return &stSet.m_obLPhotoCaches;
    case OKT_DOWNLOADED_TEMP_FILES:
        return &stSet.m_obLDownloadedTempFiles;
    case OKT_CRASH_LOGS:
        return &stSet.m_obLCrashLogs;
    case OKT_ITUNES_CACHES:
        return &stSet.m_obLITunesCaches;
    case OKT_PHOTO_COMPRESS:
        return &stSet.m_obLCompressPhotos;
    default:
        return nullptr;
    }
}

int COneKeyKinds::ListCount(int nKind)
{
    const ScanResultset& stSet = CGlobalData::GetInstance()->m_stScanResultset;
    if (nKind == OKT_PHOTO_EXPORT)
        return stSet.m_obLExportPhotos.size();
    if (nKind == OKT_APP)
        return stSet.m_obLApps.size();
    const QList<ScanResultInfo>* pList = FileList(nKind);
    return pList ? pList->size() : 0;
}

void COneKeyKinds::ClearList(int nKind)
{
    ScanResultset& stSet = CGlobalData::GetInstance()->m_stScanResultset;
    if (nKind == OKT_PHOTO_EXPORT)
        stSet.m_obLExportPhotos.clear();
    else if (nKind == OKT_APP)
        stSet.m_obLApps.clear();
    else if (QList<ScanResultInfo>* pList = FileList(nKind))
        pList->clear();
}

namespace {

// A template because ScanResultInfo and PHOTO_INFO have no common base, only strPath and llSize by
// the same names.
template <class Record>
bool takeFrom(QList<Record>& obList, const QString& strPath, qint64* pllSize)
{
    for (int i = 0; i < obList.size(); ++i) {
        if (obList.at(i).strPath != strPath)
            continue;
        // Read before removeAt, which destroys the record. When no path matches, *pllSize is left
        // as it was.
        if (pllSize)
            *pllSize = obList.at(i).llSize;
        obList.removeAt(i);
        // Stops at the first match, so of two records with the same path one stays for a second
        // call.
        return true;
    }
    return false;
}

} // namespace

bool COneKeyKinds::TakeFile(int nKind, const QString& strPath, qint64* pllSize)
{
    if (nKind == OKT_PHOTO_EXPORT)
        return takeFrom(
            CGlobalData::GetInstance()->m_stScanResultset.m_obLExportPhotos, strPath, pllSize);
    QList<ScanResultInfo>* pList = FileList(nKind);
    // Apps and unknown kinds have no file list and give false here.
    return pList && takeFrom(*pList, strPath, pllSize);
}
