/*
 * Refills the store's Safari cache groups. Load runs the library's load object, then turns each
 * group into a record with its size, its name and one entry per cached item, and appends it in the
 * order received. The entry texts are wide strings and go through fromCodePoints, while the group
 * names are plain strings.
 */
#include "CProcessLoadSafariCacheTask.h"

#include <kzdriver/kzdriver.h>

#include "CGlobalData.h"

namespace {

// The library's wide text holds 32-bit code points.
QString fromCodePoints(const std::wstring& strText)
{
    QString strResult;
    for (wchar_t chPoint : strText) {
        const auto nPoint = static_cast<uint>(chPoint);
        // Values above 0x10FFFF and single surrogates are not characters, so each becomes U+FFFD;
        // a negative wchar_t turns into a large uint and is caught here too. Points above 0xFFFF
        // need two QChars: 0x1F600 becomes 0xD83D and 0xDE00. The rest fit in one.
        if (nPoint > 0x10FFFF || (nPoint >= 0xD800 && nPoint <= 0xDFFF))
            strResult += QChar(QChar::ReplacementCharacter);
        else if (QChar::requiresSurrogates(nPoint))
            strResult.append(QChar(QChar::highSurrogate(nPoint)))
                .append(QChar(QChar::lowSurrogate(nPoint)));
        else
            strResult += QChar(static_cast<ushort>(nPoint));
    }
    return strResult;
}

} // namespace

CProcessLoadSafariCacheTask::CProcessLoadSafariCacheTask(ReportFn pfnCallback)
    : CProcessLoadTask(pfnCallback, "CProcessLoadSafariCacheTask")
{
}

void CProcessLoadSafariCacheTask::ClearLists()
{
    CGlobalData::GetInstance()->m_obLSafariCache.clear();
}

CProcessLoadTask::LoadResult CProcessLoadSafariCacheTask::Load(IPrivacyDataManager* pRoot)
{
    CGlobalData* pData = CGlobalData::GetInstance();
    ISafariCacheManager* pManager = nullptr;
    pRoot->GetSafariCacheManager(&pManager);
    if (!pManager || !RunLoad(pManager->LoadSafariCacheData()))
        return LR_DONE;
    // The cancel is tested before each group, not between entries, so a stored group has all its
    // entries. A group without entries is stored as well.
    return ForEachItem(pManager, true, [pData](CacheGroupsModel* pGroup) {
        STSafariCacheSession stGroup;
        stGroup.llId = reinterpret_cast<quint64>(pGroup);
        stGroup.nSize = pGroup->nSize;
        stGroup.strName = QString::fromStdString(pGroup->strName);
        for (const CCacheEntry& stEntry : pGroup->vecEntries) {
            STCacheData stData;
            stData.nSize = stEntry.nSize;
            stData.strName = fromCodePoints(stEntry.strText);
            stGroup.listCache.append(stData);
        }
        pData->m_obLSafariCache.append(stGroup);
    });
}
