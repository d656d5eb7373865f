/*
 * Refills the store's Safari cookie list. Load runs the library's load object, brings each
 * cookie's floating-point times down to 32-bit seconds with cookieTime and inserts the record by
 * its creation time. The expiry time is kept only as text.
 */
#include "CProcessLoadSafariCookieTask.h"

#include <kzdriver/kzdriver.h>

#include <cmath>

#include "CDeviceTime.h"
#include "CGlobalData.h"
#include "LoaderTools.h"

namespace {

// Whole seconds toward zero, low 32 bits; 0 for what is no time.
quint32 cookieTime(double dTime)
{
    // The range is checked first because converting a NaN, an infinity or a double beyond 64 bits
    // to an integer is undefined. 9.2e18 lies just below the qint64 limit of about 9.22e18.
    if (!std::isfinite(dTime) || std::fabs(dTime) >= 9.2e18)
        return 0;
    // The signed step comes first because a negative double has no defined conversion to an
    // unsigned type. 1.9 gives 1, and -1.5 gives -1, which ends as 4294967295.
    return static_cast<quint32>(static_cast<quint64>(static_cast<qint64>(std::trunc(dTime))));
}

} // namespace

CProcessLoadSafariCookieTask::CProcessLoadSafariCookieTask(ReportFn pfnCallback)
    : CProcessLoadTask(pfnCallback, "CProcessLoadSafariCookieTask")
{
}

void CProcessLoadSafariCookieTask::ClearLists()
{
    CGlobalData::GetInstance()->m_obLSafariCookie.clear();
}

CProcessLoadTask::LoadResult CProcessLoadSafariCookieTask::Load(IPrivacyDataManager* pRoot)
{
    CGlobalData* pData = CGlobalData::GetInstance();
    ISafariCookieManager* pManager = nullptr;
    pRoot->GetSafariCookieManager(&pManager);
    if (!pManager || !RunLoad(pManager->LoadSafariCookieData()))
        return LR_DONE;
    const QString strPattern = QStringLiteral("yyyy-MM-dd hh:mm:ss");
    // The pattern can be captured by reference because ForEachItem calls the function before it
    // returns. With false the walk does not test the cancel; ProcessTask does so afterwards.
    return ForEachItem(pManager, false, [pData, &strPattern](CCookieContent* pCookie) {
        STSafariCookieData stCookie;
        stCookie.llId = reinterpret_cast<quint64>(pCookie);
        stCookie.nSize = pCookie->nSize;
        stCookie.strNamePart1 = QString::fromStdString(pCookie->strDomain);
        stCookie.strNamePart2 = QString::fromStdString(pCookie->strName);
        stCookie.strNamePart3 = QString::fromStdString(pCookie->strPath);
        stCookie.tmCreated = cookieTime(pCookie->dCreated);
        stCookie.strCreated = CDeviceTime::ToText(stCookie.tmCreated, strPattern);
        stCookie.strExpires = CDeviceTime::ToText(cookieTime(pCookie->dExpires), strPattern);
        InsertNewestFirst(pData->m_obLSafariCookie, stCookie,
            [](const STSafariCookieData& stRecord) { return stRecord.tmCreated; });
    });
}
