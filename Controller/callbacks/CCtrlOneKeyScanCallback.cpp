/*
 * Follows one scan from its first item to its end: found items are converted, appended to the
 * result list of the scan's kind and announced to the page. A device lock is handled as a question
 * whose answer is polled: the page is told once, and later lock notifications read what
 * CTaskCallback holds by then. Cancelling changes only the answer given to the library; items and
 * the end are still reported.
 */
#include "CCtrlOneKeyScanCallback.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include "CGlobalData.h"
#include "COneKeyKinds.h"
#include "CTaskCallback.h"
#include "UtilityTool.h"

namespace {

// Pause per found app, so the app list fills at a pace the page can show.
constexpr int kAppPauseMs = 200;

// Keeps handling this thread's events while it waits, which a plain sleep would not. The short
// sleep in each round keeps an idle wait from using a full core. An event handler that runs long
// can stretch the pause beyond nMs.
void pauseProcessingEvents(int nMs)
{
    QElapsedTimer obTimer;
    obTimer.start();
    while (obTimer.elapsed() < nMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
}

} // namespace

CCtrlOneKeyScanCallback::CCtrlOneKeyScanCallback(
    EndFn pfnCallback, int nTaskFlag, ProcessFn pfnProcess, void* pUserData)
    : m_pfnCallback(pfnCallback)
    , m_nTaskFlag(nTaskFlag)
    , m_pfnProcess(pfnProcess)
    , m_pUserData(pUserData)
{
    ClearCallbackCancel();
}

int CCtrlOneKeyScanCallback::OnStateChange(
    CallBackType nType, unsigned long long, unsigned long long, void* pData)
{
    if (nType != CBT_DEVICE_LOCKED && m_bLockAsked) {
        // The scan went on without taking an answer (the device was
        // unlocked): the question is over and a late answer is dropped.
        m_bLockAsked = false;
        CTaskCallback::SetMakeSure(MAKE_SURE_NONE);
    }
    switch (nType) {
    case CBT_VIEW_RETURN:
        m_pfnProcess(QStringLiteral("VIEWRETURN"), -101, m_pUserData);
        return DefaultAnswer();
    case CBT_DEVICE_LOCKED:
        return OnDeviceLocked();
    case CBT_ITEM_FOUND:
        OnItemFound(pData);
        return DefaultAnswer();
    // The answer is worked out before the delete because it reads a member of this object.
    default: {
        // The closing notification: the library does not call again.
        const int nAnswer = DefaultAnswer();
        m_pfnCallback(m_nTaskFlag, COneKeyKinds::ListCount(m_nTaskFlag));
        delete this;
        return nAnswer;
    }
    }
}

// Runs at each lock notification. The first announces the question and normally finds no answer,
// so the scan is told to go on; a later one finds, say, MAKE_SURE_OK and returns CBR_LOCK_RETRY.
// Any other answer gives up. While no answer is there, a cancel of all tasks gets through by way
// of DefaultAnswer.
int CCtrlOneKeyScanCallback::OnDeviceLocked()
{
    if (!m_bLockAsked) {
        // A new question starts unanswered, whatever an earlier one left.
        CTaskCallback::SetMakeSure(MAKE_SURE_NONE);
        m_pfnProcess(QStringLiteral("DEVICE-LOCK"), 101, m_pUserData);
        m_bLockAsked = true;
    }
    const int nAnswer = CTaskCallback::GetMakeSure();
    if (nAnswer == MAKE_SURE_NONE)
        return DefaultAnswer();
    // Both the mark and the answer are reset, so a device that locks again leads to a new question
    // instead of reusing this answer.
    m_bLockAsked = false;
    CTaskCallback::SetMakeSure(MAKE_SURE_NONE);
    return nAnswer == MAKE_SURE_OK ? CBR_LOCK_RETRY : CBR_LOCK_GIVE_UP;
}

void CCtrlOneKeyScanCallback::OnItemFound(void* pData)
{
    ScanResultset& stSet = CGlobalData::GetInstance()->m_stScanResultset;
    if (m_nTaskFlag == OKT_APP) {
        // The pause comes before the app is stored and announced, and also applies to a
        // notification without data.
        pauseProcessingEvents(kAppPauseMs);
        if (!pData)
            return;
        AppResultInfo stApp;
        CGlobalData::InfoTransferToViewType(*static_cast<const CScanAppInfo*>(pData), stApp);
        stSet.m_obLApps.append(stApp);
        UtilityTool::WriteToLogFile("11CScanAppInfo() %s", qPrintable(stApp.strName));
        m_pfnProcess(stApp.strName, stApp.llTotalSize, m_pUserData);
        return;
    }
    if (!pData)
        return;
    const auto& stFile = *static_cast<const CScanFileInfo*>(pData);
    if (m_nTaskFlag == OKT_PHOTO_EXPORT) {
        PHOTO_INFO stPhoto;
        CGlobalData::InfoTransferToViewType(stFile, stPhoto);
        stSet.m_obLExportPhotos.append(stPhoto);
        m_pfnProcess(stPhoto.strName, stPhoto.llSize, m_pUserData);
        return;
    }
    // A kind without a file list yields null, and its items are then neither stored nor announced.
    QList<ScanResultInfo>* pList = COneKeyKinds::FileList(m_nTaskFlag);
    if (!pList)
        return;
    ScanResultInfo stInfo;
    CGlobalData::InfoTransferToViewType(stFile, stInfo);
    pList->append(stInfo);
    // Compressible photos are announced without a size.
    m_pfnProcess(
        stInfo.strName, m_nTaskFlag == OKT_PHOTO_COMPRESS ? 0 : stInfo.llSize, m_pUserData);
}
