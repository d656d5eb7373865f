/*
 * Single entry point through which pages start, query and cancel work on the connected device.
 * Posting methods wrap the work in a task for the worker thread and return at once, with results
 * coming back through CTaskCallback; the query methods call the device directly on the caller's
 * thread. Cancels travel the other way as shared flags that running callbacks poll and consume.
 * Stop marks are kept apart from those flags, because they must still be readable after a callback
 * has taken its request.
 */
#include "CController.h"

#include <QTime>

#include <kzdriver/kzdriver.h>

#include "CBackupDevDataTask.h"
#include "CConnectTask.h"
#include "CCtrlCallback.h"
#include "CCtrlDevManager.h"
#include "CCtrlThread.h"
#include "CEraseAllTask.h"
#include "CFillDataTask.h"
#include "CGlobalData.h"
#include "CProcessTask.h"
#include "CResetStoreTask.h"
#include "CRestoreDevDataTask.h"
#include "CTaskCallback.h"
#include "CheckItunesThread.h"
#include "CommonTools.h"
#include "UtilityTool.h"

namespace {

// The library's backup helper, stopped when a backup or restore is cancelled.
const char kBackupProcess[] = "Teskavon";
// How long the exit waits for the worker's running task.
constexpr unsigned long kWorkerExitWaitMs = 3000;

// One bit per task type, so type 3 gives 8. The value must be a valid shift count for an int,
// which is why callers with unchecked types test the range first.
int cancelBit(ENTaskType eType)
{
    return 1 << static_cast<int>(eType);
}

} // namespace

// Built at the first call, so that call has to come from the GUI thread for the hub to belong
// there.
CController* CController::GetInstance()
{
    static CController s_obController;
    return &s_obController;
}

CController::CController()
{
    // The hub must belong to the GUI thread before any device event.
    CTaskCallback::GetInstance();
    m_pDevManager = new CCtrlDevManager;
    m_pCtrlThread = new CCtrlThread;
    m_bStopTask = false;
    m_pCheckItunesThread = new CheckItunesThread(&CTaskCallback::OnCloseiTunes, nullptr);
    m_pCheckItunesThread->start(QThread::InheritPriority);
    m_nCancelFlags = 0;
}

// The iTunes check ends first, then the worker gets a limited time to finish its running task.
CController::~CController()
{
    delete m_pCheckItunesThread; // asks it to stop and waits for the pass
    m_pCheckItunesThread = nullptr;
    // A task still inside a device operation ends with the process; the
    // thread object is then left alone rather than destroyed while it runs.
    if (m_pCtrlThread->Shutdown(kWorkerExitWaitMs))
        delete m_pCtrlThread;
    m_pCtrlThread = nullptr;
    // The device manager stays: the library may still report on its thread.
}

void CController::SetViewConnectCallback(DevNotifyFn pfnConnect, void* pUserData)
{
    m_pDevManager->SetViewConnectCallback(pfnConnect, pUserData);
}

void CController::SetViewDisconnectCallback(DevNotifyFn pfnDisconnect, void* pUserData)
{
    m_pDevManager->SetViewDisconnectCallback(pfnDisconnect, pUserData);
}

void CController::StartControllerListen()
{
    m_pDevManager->StartListen();
}

// Null means there is no usable device. Callers must check it at each use, since the device can go
// away between two calls.
IPhoneScrubCore* CController::GetFirstScrubCore() const
{
    return m_pDevManager->GetDeviceFromList(0).pScrubCore;
}

void CController::AddTask(CTask* pTask)
{
    m_pCtrlThread->AddTaskToList(pTask);
}

int CController::GetRemovalCount() const
{
    return m_pDevManager->GetRemovalCount();
}

int CController::GetActiveTaskKinds() const
{
    return m_pCtrlThread->GetActiveTaskKinds();
}

// False tells the caller that nothing was posted and no connect report will follow.
bool CController::PostConnectDevTask()
{
    if (!GetFirstScrubCore())
        return false;
    AddTask(new CConnectTask(&CTaskCallback::OnConnectTask));
    return true;
}

void CController::PostBackupDevDataTask()
{
    // A stop of an earlier backup says nothing about this one.
    m_nStopAsked &= ~cancelBit(TT_BACKUP);
    // The stop mark is already cleared here, so even a backup that is not posted leaves none
    // behind.
    if (!GetFirstScrubCore())
        return;
    // Contacts marked as loaded before this backup must not pass for the contents of the new one.
    CGlobalData::GetInstance()->m_obAddressBookManager.m_bContactLoaded = false;
    AddTask(new CBackupDevDataTask(&CTaskCallback::OnBackupDevDataTask));
    ClearCancelRequest(TT_BACKUP);
}

void CController::PostRestoreDevDataTask(int nRestoreType)
{
    m_nStopAsked &= ~cancelBit(TT_RESTORE);
    if (!GetFirstScrubCore())
        return;
    AddTask(new CRestoreDevDataTask(nRestoreType, &CTaskCallback::OnRestoreDevDataTask));
    ClearCancelRequest(TT_RESTORE);
}

void CController::PostFillDataTask()
{
    if (!GetFirstScrubCore())
        return;
    AddTask(new CFillDataTask(&CTaskCallback::OnFillDataTask));
    // A request left over from an earlier fill would otherwise end this one at its first
    // notification.
    ClearCancelRequest(TT_FILL);
}

void CController::PostEraseAllTask(ERASE_TASK_FLAG eFlag)
{
    if (!GetFirstScrubCore())
        return;
    AddTask(new CEraseAllTask(&CTaskCallback::OnEraseAllTask, eFlag));
}

// Needs no device, unlike the other posts, so it is queued in any case.
void CController::PostResetStoreTask()
{
    AddTask(new CResetStoreTask);
}

// Copies the device's details into the shared record, converting the library's UTF-8 strings.
// Without details only the name and storage are reset; the id, product type and activation state
// keep their last values.
void CController::GetIOSDeviceDetailInfo()
{
    DEVICE_DETAIL_INFO& stInfo = CGlobalData::GetInstance()->m_stDeviceDetailInfo;
    IPhoneScrubCore* pCore = GetFirstScrubCore();
    IOS_DEVICE_INFO* pDevInfo = nullptr;
    if (pCore)
        pCore->GetDeviceDetailInfo(&pDevInfo);
    if (!pDevInfo) {
        // Without a device: no name and no storage, so used space stays 0.
        stInfo.strDeviceName.clear();
        stInfo.ullFreeSpace = 0;
        stInfo.ullTotalSpace = 0;
        return;
    }
    stInfo.strDeviceId = QString::fromUtf8(pDevInfo->szDeviceId);
    stInfo.strDeviceName = QString::fromUtf8(pDevInfo->szDeviceName);
    stInfo.ullFreeSpace = pDevInfo->ullFreeSpace;
    stInfo.ullTotalSpace = pDevInfo->ullTotalSpace;
    stInfo.strProductType = QString::fromUtf8(pDevInfo->szProductType);
    stInfo.strActivationState = QString::fromUtf8(pDevInfo->szActivationState);
    UtilityTool::WriteToLogFile("device detail: name:%s free:%llu total:%llu type:%s",
        pDevInfo->szDeviceName, stInfo.ullFreeSpace, stInfo.ullTotalSpace, pDevInfo->szProductType);
}

// False means either unlocked or no device, so callers that need to tell these apart must check
// for a device themselves. The times logged around the call show how long the device took to
// answer.
bool CController::TestDevLockState()
{
    IPhoneScrubCore* pCore = GetFirstScrubCore();
    if (!pCore) {
        UtilityTool::WriteToLogFile("deviceInfo.pIDevice = NULL, reture false");
        return false;
    }
    UtilityTool::WriteToLogFile(
        "needInputPassword begin %s", qPrintable(QTime::currentTime().toString("hh:mm:ss:zzz")));
    const bool bLocked = pCore->needInputPassword();
    UtilityTool::WriteToLogFile(
        "needInputPassword end %s", qPrintable(QTime::currentTime().toString("hh:mm:ss:zzz")));
    return bLocked;
}

bool CController::TestDevFindMyiPhoneState()
{
    IPhoneScrubCore* pCore = GetFirstScrubCore();
    return pCore && pCore->findMyiPhoneIsOpen();
}

// False also when no device is connected, as in the Find My iPhone test.
bool CController::TestDevBackupEncryptionState()
{
    IPhoneScrubCore* pCore = GetFirstScrubCore();
    return pCore && pCore->IsBackupEncrypted();
}

bool CController::DecryptDevBackup(const QString& strPassword)
{
    IPhoneScrubCore* pCore = GetFirstScrubCore();
    if (!pCore)
        return false;
    return pCore->DecryptBackup(CommonTools::toStdTString(strPassword)) != 0;
}

// Two marks are needed. The flag is cleared again when a new cancellable callback is built, while
// the generation still marks the older ones: with A built, then a cancel, then B built, A stays
// cancelled and B runs.
void CController::PostCancalAllTask()
{
    CCancelGeneration::Advance();
    CCtrlCallback::CancelTask();
    CProcessTask::CancelTask();
}

// Stopping the helper makes a backup or restore end even if no further progress arrives to poll
// the request. A fill has no helper and relies on the request alone.
void CController::CancelTask(ENTaskType eType)
{
    if (eType == TT_BACKUP || eType == TT_RESTORE)
        StopBackupHelper();
    SetCancelRequest(eType);
}

// Does not depend on a task type: the flag goes to whichever callback asks TestForStopTask first.
void CController::CancelExecutingTask()
{
    StopBackupHelper();
    m_bStopTask = true;
}

void CController::StopBackupHelper()
{
    // The helper serves backups and restores alike: whichever runs stops.
    m_nStopAsked |= cancelBit(TT_BACKUP) | cancelBit(TT_RESTORE);
    CommonTools::KillProcess(QString::fromLatin1(kBackupProcess));
}

// Reads the mark without clearing it, so it can be asked repeatedly until the next post of that
// type. Cancelling a backup sets the mark for restores as well.
bool CController::WasStopAsked(ENTaskType eType) const
{
    return (m_nStopAsked & cancelBit(eType)) != 0;
}

void CController::SetCancelRequest(ENTaskType eType)
{
    // Types outside the range are ignored, matching the check in TestForCancelTask.
    if (eType >= TT_BACKUP && eType <= TT_FILL)
        m_nCancelFlags |= cancelBit(eType);
}

bool CController::TakeStopTaskRequest()
{
    // Reading and clearing in one step means that one stop is seen by one caller, even with
    // several threads asking.
    return m_bStopTask.exchange(false);
}

bool CController::TakeCancelRequest(ENTaskType eType)
{
    const int nBit = cancelBit(eType);
    // fetch_and returns the flags as they were before the clearing. With flags 5 and bit 4 it
    // returns 5 and leaves 1, so the result is true; a second call sees 1 and gives false.
    // Requests for other types stay untouched.
    return (m_nCancelFlags.fetch_and(~nBit) & nBit) != 0;
}

void CController::ClearCancelRequest(ENTaskType eType)
{
    m_nCancelFlags &= ~cancelBit(eType);
}
