/*
 * Listens to an app scan and records the sizes of the wanted apps, then logs the collected map and
 * signals the end. Found apps arrive one by one through OnAppFound; the map in CGlobalData is
 * shared and is not emptied here, so sizes from before this scan stay in it.
 */
#include "CCtrlLoadAppSizeCallback.h"

#include "CGlobalData.h"
#include "UtilityTool.h"

CCtrlLoadAppSizeCallback::CCtrlLoadAppSizeCallback(const QStringList& obLAppName, EndFn pfnCallback)
    : m_pfnCallback(pfnCallback)
    , m_obLAppName(obLAppName)
{
    ClearCallbackCancel();
}

int CCtrlLoadAppSizeCallback::OnStateChange(
    CallBackType nType, unsigned long long, unsigned long long, void* pData)
{
    // The lock question and the give-up that may follow it do not end the scan.
    const bool bFinal
        = nType != CBT_ITEM_FOUND && nType != CBT_DEVICE_LOCKED && nType != CBT_VIEW_RETURN;
    // A cancelled scan may still send notifications, so the object lives on until the closing one.
    // The end is not reported in that case.
    if (IsCallbackCancelled()) {
        if (bFinal)
            delete this;
        return CBR_CANCEL;
    }
    if (nType == CBT_ITEM_FOUND) {
        if (pData)
            OnAppFound(*static_cast<const CScanAppInfo*>(pData));
        return CBR_CONTINUE;
    }
    if (nType == CBT_DEVICE_LOCKED)
        return CBR_LOCK_GIVE_UP;
    if (!bFinal)
        return CBR_CONTINUE;
    const QMap<QString, qulonglong>& mapSize = CGlobalData::GetInstance()->m_mapAppSize;
    for (auto it = mapSize.cbegin(); it != mapSize.cend(); ++it)
        UtilityTool::WriteToLogFile("*******name:%s data size:%lld", qPrintable(it.key()),
            static_cast<long long>(it.value()));
    m_pfnCallback();
    delete this;
    return CBR_CONTINUE;
}

void CCtrlLoadAppSizeCallback::OnAppFound(const CScanAppInfo& stApp)
{
    AppResultInfo stInfo;
    CGlobalData::InfoTransferToViewType(stApp, stInfo);
    QString strName = stInfo.strName;
    // The name is unified before the lookup, because the wanted list and the map's readers would
    // otherwise need both spellings.
    if (strName == QStringLiteral("微信"))
        strName = QStringLiteral("WeChat");
    UtilityTool::WriteToLogFile(
        "name:%s data size:%lld", qPrintable(strName), static_cast<long long>(stInfo.llDataSize));
    // The comparison ignores case, but the map key keeps the scan's spelling: a wanted "wechat" is
    // stored under "WeChat". A second app of the same name replaces the first one's size.
    if (!m_obLAppName.contains(strName, Qt::CaseInsensitive))
        return;
    CGlobalData::GetInstance()->m_mapAppSize.insert(
        strName, static_cast<qulonglong>(stInfo.llDataSize));
    UtilityTool::WriteToLogFile(
        "name:%s data size:%lld", qPrintable(strName), static_cast<long long>(stInfo.llDataSize));
}
