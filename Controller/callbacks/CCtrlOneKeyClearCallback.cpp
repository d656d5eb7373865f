#include "CCtrlOneKeyClearCallback.h"

#include "CGlobalData.h"

CCtrlOneKeyClearCallback::CCtrlOneKeyClearCallback(ReportFn pfnCallback, int nTaskFlag)
    : m_pfnCallback(pfnCallback)
    , m_nTaskFlag(nTaskFlag)
{
    ClearCallbackCancel();
}

int CCtrlOneKeyClearCallback::OnStateChange(
    CallBackType nType, unsigned long long, unsigned long long, void* pData)
{
    const bool bItemDone = nType == CBT_PROGRESS || nType == CBT_ITEM_EXPORTED;
    if (IsCallbackCancelled()) {
        // Nothing is reported after a cancel; the closing call is the last.
        if (!bItemDone)
            delete this;
        return CBR_CANCEL;
    }
    if (bItemDone) {
        OnItemDone(static_cast<int>(nType), pData);
        return CBR_CONTINUE;
    }
    OnFinished(static_cast<int>(nType), pData);
    delete this;
    return CBR_CONTINUE;
}

void CCtrlOneKeyClearCallback::OnItemDone(int nCode, void* pData)
{
    if (m_nTaskFlag == OKT_CACHE)
        return;
    if (m_nTaskFlag == OKT_PHOTO_COMPRESS && nCode == CBT_PROGRESS) {
        if (!pData)
            return;
        auto* pInfo = new ScanResultInfo;
        // The receiver owns the record of the compressed photo and takes
        // it off the store's list on the GUI thread.
        CGlobalData::InfoTransferToViewType(*static_cast<const CScanFileInfo*>(pData), *pInfo);
        m_pfnCallback(m_nTaskFlag, nCode, pInfo, CBT_SUCCESS);
        return;
    }
    // The library keeps this record valid until the scanner's next scan.
    m_pfnCallback(m_nTaskFlag, nCode, pData, CBT_SUCCESS);
}

void CCtrlOneKeyClearCallback::OnFinished(int nCode, void* pData)
{
    if (!(m_nTaskFlag & OKT_APP)) {
        m_pfnCallback(m_nTaskFlag, ONE_KEY_CLEAR_FINISHED, nullptr, nCode);
        return;
    }
    // The receiver owns the record of the uninstalled app.
    auto* pApp = new AppResultInfo;
    if (pData)
        CGlobalData::InfoTransferToViewType(*static_cast<const CScanAppInfo*>(pData), *pApp);
    m_pfnCallback(OKT_APP, nCode, pApp, nCode);
}
